/*
 * Places the document form in the record template's content area and gives the description the
 * first focus, which is possible only once setupUi has created that field.
 */
#include "C_PropriedadeRuralDetalheDocumentos.h"

#include "ui/LanguageDispatcher.h"

namespace quaro {

TCF_PropriedadeRuralDetalheDocumentos::TCF_PropriedadeRuralDetalheDocumentos(QWidget* owner)
    : TF_DetailGrid5(owner, "TF_PropriedadeRuralDetalheDocumentos") {
    setObjectName(QStringLiteral("F_PropriedadeRuralDetalheDocumentos"));
    ui::bindText(this, "windowTitle", "TF_PropriedadeRuralDetalheDocumentos", "Documentos Propriedade Rural");
    setupUi(content());
    FirstTabField = edtDescricao;
}

}  // namespace quaro
