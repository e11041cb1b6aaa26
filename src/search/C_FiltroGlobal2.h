#pragma once
// The filter builder of the generation-5 list windows: a list of criterion rows (connector,
// column, operator, one or two values) kept only in memory in Q_Criterio. On OK it rewrites the
// main query's statement between the marker comments, proves the new statement against the
// database with "1 = 0" so no rows are fetched, and only then applies it and reopens the query.
// An ORDER BY block of the statement survives after the new WHERE block.

#include "forms/FilterDialogs.h"
#include "ui/Window.h"
#include "ui_C_FiltroGlobal2.h"

#include <QStringList>
#include <QVariantList>
#include <optional>
#include <vector>

namespace db {
class Query;
}
namespace ui {
class ToolButton;
}  // namespace ui

namespace quaro {

// One criterion row as the builder reads it.
struct CriterioFiltro {
    QString conector, campo, operador, valor1, valor2;
};

// Why building a filter stopped.
struct FalhaFiltro {
    QString mensagem;
};

// The criterion row, its navigator and the grid of criteria come from C_FiltroGlobal2.ui.
class TF_FiltroGlobal2 : public ui::Window, public Ui::TF_FiltroGlobal2, public forms::FiltroGlobal2Dialogo {
    Q_OBJECT
public:
    explicit TF_FiltroGlobal2(QWidget* owner = nullptr);

    void Filtro(db::Query* MTable) override;
    QWidget* janela() override { return this; }
    db::Query& linhasCriterio() override { return *Q_Criterio; }
    bool confirmado() const override { return OK; }

    // The statement lines for `criterios` over the main query's lines, with the ORDER BY block
    // kept at the end; the first element is the proof statement's lines, the second the new
    // statement's. A date that cannot be read fails with the date message.
    struct Linhas {
        QStringList prova;
        QStringList nova;
    };
    static Linhas MontaFiltro(const QStringList& sql, const std::vector<CriterioFiltro>& criterios,
                              db::Query& tipos);

    void B_OKClick();
    void B_CancelaClick();
    void NovoCriterio();
    void ExcluiCriterio();

    bool OK = false;
    QVariantList ParametersValues;
    QString CampoDefault;

    db::Query* Q_Criterio = nullptr;
    db::Query* QryTeste = nullptr;
    ui::ToolButton* B_OK = nullptr;
    ui::ToolButton* B_Cancela = nullptr;

private:
    void operadorAlterado();
    void ajustaValores();
    std::vector<CriterioFiltro> criterios();
};

}  // namespace quaro
