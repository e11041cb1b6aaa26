#pragma once
// The postal code lookup at the product's postal code web service, and its address search
// window "Pesquisa CEP".
//
// Consulta looks one code up, keeps the answer in Dados and makes sure the code and its city are
// in the local tables QUARO_FIN.CEP and QUARO_FIN.CIDADE (inserting what is missing, at once, on
// the shared connection). Pesquisa shows the window, where the user searches the service by state,
// city, district and street, and then runs Consulta on the chosen code.
//
// The rural property detail window creates one TF_CEP and keeps it for its own lifetime, so Dados
// holds the last code found.

#include "forms/C_Global_Form5.h"
#include "ui_C_CEP.h"

#include <QString>

class QAction;
class QMenu;

namespace db {
class Query;
}

namespace quaro {

class ResultadosCep;

// A postal code found (at the service or, in the detail window's local mode, in the local tables).
struct TDadosCEP {
    double IDCidade = 0;      // QUARO_FIN.CIDADE.ID_CIDADE
    QString CodigoMunicipio;  // the city's IBGE code as the service gives it
    QString CEP;              // nine characters, hyphen after the fifth digit
    QString Endereco;
    QString UF;
    QString Municipio;
    QString Bairro;
};

// The search panel, the result count's caption and the result list come from C_CEP.ui.
class TF_CEP : public TF_Global_Form5, public Ui::TF_CEP {
    Q_OBJECT
public:
    // Results of Consulta and Pesquisa.
    static constexpr int kEncontrado = 0;
    static constexpr int kNaoEncontrado = -1;
    static constexpr int kCancelado = -2;
    static constexpr int kFalha = 9;

    explicit TF_CEP(QWidget* owner = nullptr);
    ~TF_CEP() override;

    // Looks a code up at the service: 0 found (Dados filled, local tables synchronised), -1 unknown
    // to the service, -2 when the clerk gave the wait up (nothing written), 9 any failure (Dados
    // keeps what was filled before it; inserts done before it stay). Never raises. "99999-999" is sent as its
    // eight digits, any other text unchanged.
    int Consulta(const QString& pCEP);
    // Shows the search window modally: -2 when it was cancelled, otherwise Consulta of the chosen
    // row's code (of an empty text when the list is empty).
    int Pesquisa();
    // Empties Dados.
    void Inicializa();
    // Writes Dados into QUARO_FIN.CIDADE and QUARO_FIN.CEP where missing; an existing code is never
    // changed. Raises db::Error on failure.
    void SincronizaTabelas();

    TDadosCEP Dados;

    // --- event handlers ---
    void B_OKClick();
    void B_CancelaClick();
    // The address search; its failures reach the error dialog and the list keeps its rows.
    void B_LocalizaClick();
    void DBGrid1DblClick();

    // --- controls (the form's; the list and the menus are set up in code) ---
    ResultadosCep* cdsResultado = nullptr;  // the result list, recreated by every search
    ui::ToolButton* B_OK = nullptr;
    ui::ToolButton* B_Cancela = nullptr;
    ui::ToolButton* B_Localiza = nullptr;
    QMenu* PopupMenu1 = nullptr;  // the grid's context menu
    QAction* Localizar1 = nullptr;
    QAction* OK1 = nullptr;
    QAction* Cancela1 = nullptr;
    db::Query* Q_Cidade = nullptr;
    db::Query* Q_CEP = nullptr;

    // The code of the result list's current row; empty when the list is empty.
    QString cepAtual() const;

private:
    void montaTela();
};

}  // namespace quaro
