#pragma once
// The search dialog of report parameter windows: as the generation-5 key search it lists a
// caller's SELECT and narrows it by a word, and it can also let the user tick several rows
// (the statement then starts with the selection flag SEL) and split the list into active and
// inactive rows by an activity flag column. The caller fills parametrosPesquisa and calls Open,
// which returns the chosen key values as texts (no list when the user cancels); the parameters
// go back to their defaults after every call.

#include "WordSearchDialog.h"
#include "ui_C_PesquisaGlobal5Report.h"

#include <QVariant>
#include <optional>

class QAction;
class QCheckBox;
class QPushButton;

namespace quaro {

struct TParametrosPesquisa {
    QString Sql;
    QVariant ResultField = 1;
    QVariant DefaultField = 2;
    QVariant DefaultOperator = 3;
    QString nomeCampoAtivo;
    search::pgStyle Style = search::pgWordSearch;
    bool utilizaMultiplasSelecao = false;
};

class TF_PesquisaGlobal5Report : public WordSearchDialog {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5Report(QWidget* owner = nullptr);

    std::optional<QStringList> Open();

    void B_LocalizaClick();
    void FormShow();
    void SelecionarTodosClick();
    void DesmarcarTodosClick();
    void InverterSelecaoClick();
    void DBGrid1DblClick();

    TParametrosPesquisa parametrosPesquisa;

    ui::ToolButton* B_Localiza = nullptr;
    QWidget* pnlAtivo = nullptr;
    QCheckBox* chkAtivos = nullptr;
    QCheckBox* chkInativos = nullptr;
    QWidget* pnlMultiplasSelecao = nullptr;
    QPushButton* B_SelecionarTodos = nullptr;
    QPushButton* B_DesmarcarTodos = nullptr;
    QPushButton* B_InverterSelecao = nullptr;
    QAction* Localizar1 = nullptr;

protected:
    bool enterPressed(QWidget* focus) override;

private:
    QStringList sqlBase() const;
    bool pesquisa();
    void marca(int modo);  // 1 tick, 0 untick, -1 invert
    QStringList resultado();

    Ui::TF_PesquisaGlobal5Report partes_;  // the activity panel and the selection buttons
    QString campoAtivo_;
};

}  // namespace quaro
