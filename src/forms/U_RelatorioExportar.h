#pragma once
// TF_RelatorioExportar: asks for the format (Excel or PDF) and the path of an export and runs it
// through a hidden report parameter window. PDF appends ".pdf" to the path; Excel uses the path
// as typed. The file button's save dialog offers "xlsx" as default extension for both formats.
// The window stays open after an export.

#include "C_Consult_Form5.h"
#include "ui_C_RelatorioExportar.h"

#include <QPointer>
#include <memory>

namespace db {
class Query;
}
namespace report {
class Report;
}

namespace quaro {

class TF_Print_Form5;

// The format and path fields come from C_RelatorioExportar.ui.
class TF_RelatorioExportar : public TF_Consult_Form5, public Ui::TF_RelatorioExportar {
    Q_OBJECT
public:
    explicit TF_RelatorioExportar(QWidget* owner = nullptr);
    ~TF_RelatorioExportar() override;

    db::Query* Q_Registro = nullptr;
    report::Report* ppRelatorio = nullptr;
    int NumeroTotalColunas = 0;

    void b_arquivoClick();
    void B_SalvarClick();

    TF_Print_Form5* printForm() const { return print_.get(); }

protected:
    void shown() override;

private:
    std::unique_ptr<TF_Print_Form5> print_;
};

extern QPointer<TF_RelatorioExportar> F_RelatorioExportar;

}  // namespace quaro
