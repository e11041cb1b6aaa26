/*
 * Assembles the browse window: the block button joins the template's tool bar behind a separator,
 * and the designer form fills the content area.
 */
#include "C_PropriedadeRural.h"

#include "ui/FormText.h"
#include "ui/LanguageDispatcher.h"
#include "ui/ToolButton.h"

namespace quaro {
namespace {

constexpr const char* kContexto = "TF_PropriedadeRural";

}  // namespace

TCF_PropriedadeRural::TCF_PropriedadeRural(QWidget* owner) : TF_EntryGrid5(owner, kContexto) {
    setObjectName(QStringLiteral("F_PropriedadeRural"));
    ui::bindText(this, "windowTitle", kContexto, "Propriedades Rurais");
    resize(1010, 560);

    addSeparator(QStringLiteral("Separator_Bloquear"), 8);
    B_Bloquear =
        addButton(QStringLiteral("B_Bloquear"), "&Bloquear", "Bloquear ou Desbloquear a Propriedade", 90);

    // Creates the form's widgets, so it precedes followLanguage, which is handed the same content
    // area.
    setupUi(content());
    ui::followLanguage(*this, content());
}

}  // namespace quaro
