#pragma once
// The filter builder of the generation-2 list windows: a free criterion text the user types or
// assembles with operator buttons from the main query's column names, plus an ordering list. On
// OK it builds the whole new statement, proves it with "1 = 0" against the database (so no rows
// are fetched) and returns it; the list window applies it. The criterion is SQL the user writes
// by design; the values the buttons add are written as literals of the column's type.

#include "db/Driver.h"
#include "forms/FilterDialogs.h"
#include "ui/Window.h"
#include "ui_C_FiltroGlobal.h"

#include <QStringList>
#include <QVariant>
#include <vector>

namespace db {
class Query;
}
namespace ui {
class ToolButton;
}

namespace quaro {

// The pages of criterion and ordering come from C_FiltroGlobal.ui.
class TF_FiltroGlobal : public ui::Window, public Ui::TF_FiltroGlobal, public forms::FiltroGlobalDialogo {
    Q_OBJECT
public:
    explicit TF_FiltroGlobal(QWidget* owner = nullptr);

    QString Filtro(db::Query* MainTable, bool Oculto) override;

    // What the list windows hand over and take back (forms::FiltroGlobalDialogo).
    QWidget* janela() override { return this; }
    void preparaFiltro(const QString& sqlMainTable, const QString& criterio, const QString& condicaoExtra,
                       const QString& ordem) override;
    std::vector<QVariantList> tiraParametros() override;
    QString criterio() const override;
    QString ordem() const override;
    QString condicaoExtra() const override { return CONDICAO_EXTRA; }

    // One comparison with a typed value for the selected column, or empty.
    QString Expressao(const QString& titulo, const QString& operador);
    // One LIKE comparison (1 starts with, 2 contains, 3 ends with), or empty.
    QString ExpressaoLike(int opcao);

    void B_OKClick();
    void B_CancelaClick();
    void B_PeriodoClick();
    void B_LimparClick();
    void B_RestaurarClick();
    void B_AdicionaClick();
    void B_RemoveClick();

    // The statement the confirmation builds: the new one and the proof.
    struct Comandos {
        QString resultado;
        QString prova;
    };
    static Comandos MontaComandos(const QString& sqlMainTable, const QString& criterio,
                                  const QString& condicaoExtra, const QStringList& ordem);
    // The ordering list as comma text, with a descending column written as its quoted name and desc.
    static QString TextoOrdem(const QStringList& ordem);
    // The ordering list back from that comma text ("NOME", "\"PESO\" desc" → "NOME", "PESO desc").
    static QStringList ItensOrdem(const QString& texto);

    QString SQL_MAINTABLE;
    QString CONDICAO_EXTRA;
    QString ResultCommand;
    int ParametersCount = 0;
    // Per parameter: value, name, data type (as the number of db::FieldType).
    std::vector<QVariantList> ParametersValues;
    db::Query* MTable = nullptr;
    QString StrWhere;

    db::Query* QryTeste = nullptr;
    ui::ToolButton* B_OK = nullptr;
    ui::ToolButton* B_Cancela = nullptr;
    // The operator buttons by caption ("=", "Iniciado por", "E", ...).
    QPushButton* botao(const QString& legenda) const;

private:
    // Confirms: builds and proves; false (after the message) when the proof failed.
    bool confirma();
    void acrescenta(const QString& texto);
    QString campoSelecionado() const;
    db::FieldType tipoDoCampo(const QString& campo) const;
};

}  // namespace quaro
