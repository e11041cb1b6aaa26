#pragma once
// TF_Print_Form5: the template of the report parameter windows. A descendant puts its parameter
// controls in content() and its preview and print handlers in EventoVisualizaFilho and
// EventoImprimeFilho; the template runs them guarded (the focused control finishes its edit first;
// a click while a previous one is still running is dropped). It also carries the exports: the
// report to a PDF file, the rows of a query to a spreadsheet file (typed cells, or cells typed by
// how their text reads), the opening of a saved spreadsheet, and the export window.

#include "C_Global_Form5.h"

#include <QPointer>
#include <functional>

namespace db {
class Query;
}
namespace report {
class Report;
}
namespace ui {
class ToolButton;
}

namespace quaro {

class TF_Preview;

class TF_Print_Form5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Print_Form5(QWidget* owner = nullptr, const char* context = "TF_Print_Form5");
    ~TF_Print_Form5() override;

    using Evento = std::function<void(QObject* Sender)>;
    Evento EventoVisualizaFilho;
    Evento EventoImprimeFilho;
    bool BotaoClicado = false;

    // The guarded click of B_Visualiza / B_Imprime.
    void B_VisualizaClick(QObject* Sender);
    void B_ImprimeClick(QObject* Sender);

    void Preview(QObject* Sender, report::Report* Report);
    void exportar_relatorio(db::Query* Q_Registro, report::Report* ppRelatorio, int NumeroTotalColunas);
    void exportar_pdf(report::Report* ppRelatorio, const QString& caminho);
    void exportar_excel2(db::Query* Q_Registro, const QString& caminho);
    void exportar_excel(db::Query* Q_Registro, const QString& caminho, int NumeroTotalColunas);
    void AbrePlanilha(const QString& caminho);

    ui::ToolButton* B_Visualiza = nullptr;
    ui::ToolButton* B_Imprime = nullptr;
    ui::ToolButton* B_Exportar = nullptr;
    ui::ToolButton* B_Envia = nullptr;
    ui::ToolButton* B_Sair = nullptr;

private:
    void runGuarded(const Evento& handler, QObject* sender);
    // The overwrite question of the exports; false when the user keeps the existing file.
    bool podeSobrescrever(const QString& caminho);
};

extern QPointer<TF_Preview> F_Preview;
extern QPointer<TF_Print_Form5> F_Print_Form5;

}  // namespace quaro
