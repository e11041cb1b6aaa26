#pragma once
// The rural property browse window, entry to the whole registry: the user picks one cattle
// producer by code; the list shows that producer's properties with city, district, state and
// distance to the current plant (blocked ones in red), and from it the user creates, alters and
// deletes properties in the detail window and blocks or unblocks them.
//
// MainTable is at the same time the edit buffer of the current property row: the detail window
// edits that row in place and the record template's Grava writes it. Posting the row runs the save
// checks (MainTableBeforePost), whichever window posts it.
//
// The handlers live in four files by responsibility: U_PropriedadeRural.cpp (producer, list,
// new/alter/delete), U_PropriedadeRural_Validacao.cpp (save checks), U_PropriedadeRural_Bloqueio.cpp
// (blocking and the block history), U_PropriedadeRural_Identificadores.cpp (the listing of the
// registry's suspicious identifiers).

#include "C_PropriedadeRural.h"
#include "db/Query.h"
#include "ui/GridModel.h"

#include <QPointer>

namespace db {
class Query;
}

namespace quaro {

class TF_PropriedadeRuralDetalhe;
class TF_RPropriedadeRural;

class TF_PropriedadeRural : public TCF_PropriedadeRural {
    Q_OBJECT
public:
    explicit TF_PropriedadeRural(QWidget* owner = nullptr);
    ~TF_PropriedadeRural() override;

    void FormCreate() override;
    void FormShow() override;
    void FormDestroy() override;
    void MainTableAfterOpen() override;

    // --- producer ---
    void Edit1Change();
    void Edit1Exit();
    void SpeedButton12Click();
    void B_LocalizaClick() override;

    // --- rows ---
    void MainTableAfterInsert();
    // New, alter and delete (and a double click on the list) share one handler; the sender tells.
    void B_NovoClick(QObject* sender) override;
    void B_AlteraClick(QObject* sender) override;
    void B_ExcluiClick(QObject* sender) override;
    void B_PrintClick() override;
    // The text colour of a list cell of `row` (red for blocked properties).
    ui::RowStyle DBGrid1DrawColumnCell(db::Query& query, int row) const;

    // --- save checks ---
    void MainTableBeforePost();
    static bool ValidaTotalDigitosIE(const QString& IE);
    bool ValidaCNPJ(const QString& CNPJ);
    bool VerificaIEPecuarista(double Pecuarista, const QString& IE);

    // --- blocking ---
    void MainTableAfterScroll();
    void B_BloquearClick();
    void Q_HistoricoBloqueioPropriedadeAfterInsert();
    void Q_HistoricoBloqueioPropriedadeAfterPost();

    // --- suspicious identifiers ---
    // Previews the listing of every property whose CAR, NIRF/CIB or coordinates fail a check.
    void IdentificadoresSuspeitos1Click();
    QAction* IdentificadoresSuspeitos1 = nullptr;  // popup menu item, Ctrl+Shift+P

    // The configured caption of the registration number, or empty when the rule of the country
    // decides by the producer (Brazil, or no nomenclature configured).
    QString NomenclaturaInscricao() const;

    db::Query* Q_Entidade = nullptr;
    db::Query* Q_Tipo_Entidade = nullptr;
    db::Query* Q_ConfigQuaro = nullptr;
    db::Query* Q_HistoricoBloqueioPropriedade = nullptr;
    db::Query* Q_Permissao = nullptr;
    db::Query* Q_VerificaBloqueio = nullptr;
    QString MASK_CNPJ;
    QPointer<TF_PropriedadeRuralDetalhe> F_PropriedadeRuralDetalhe;

protected:
    bool filterEvent(QObject* watched, QEvent* event) override;

private:
    void NovoAlteraExclui(QObject* sender);
    void configuraIdentificadoresSuspeitos();
    // Puts the detail window's "Dados Gerais" page forward and focuses `edit` when it can.
    void PaginaEFoco(QWidget* edit);
    // Blocking: the database user's permission, the history row, the latest kind by date, and
    // the situation shown on the button and on the list row.
    bool PodeBloquear();
    void GravaHistoricoBloqueio(bool bloqueando, const QString& motivo);
    QVariant UltimoTipoBloqueio();
    void MostraSituacaoNoBotao(bool propriedadeBloqueada);
    void MostraSituacaoNaLista(const QVariant& tipo);
    // The registration column's title: as the configuration names it (written there), or by the
    // producer's kind in the active language.
    void traduzTituloInscricao();
    QString nomenclaturaInscricao_;
    const char* tituloInscricao_ = "Inscrição Produtor";
    bool saindoDoCodigo_ = false;
    // The report window, created and released with this window (F_RPropriedadeRural names it).
    QPointer<TF_RPropriedadeRural> relatorio_;
};

// The browse window of the latest Ex_F_PropriedadeRural call; valid while that window exists.
extern QPointer<TF_PropriedadeRural> F_PropriedadeRural;

}  // namespace quaro
