/*
 * Sets up the report window with a fixed size, the first layout chosen and both producer codes at
 * zero. On a language change it retranslates the form while keeping the names of chosen producers.
 */
#include "C_RPropriedadeRural.h"

#include "ui/LanguageDispatcher.h"

namespace quaro {

TCF_RPropriedadeRural::TCF_RPropriedadeRural(QWidget* owner) : TF_Print_Form5(owner, "TF_RPropriedadeRural") {
    setObjectName(QStringLiteral("F_RPropriedadeRural"));
    ui::bindText(this, "windowTitle", "TF_RPropriedadeRural", "Relação de Propriedades Rurais");
    setupUi(content());
    // The captions follow the language; a producer's name in place of "< Todos >" stays.
    connect(&ui::languageDispatcher(), &ui::LanguageDispatcher::languageChanged, this, [this] {
        // retranslateUi resets these labels to their designer captions, so the current texts are
        // saved first. They are put back only where the code is not 0; with 0 the newly translated
        // caption stays.
        const QString inicial = lbpecuaristaInicial->text();
        const QString ultimo = lbpecuaristafinal->text();
        retranslateUi(content());
        if (edtPecuaristaInicial->Value() != 0)
            lbpecuaristaInicial->setText(inicial);
        if (edtPecuaristaFinal->Value() != 0)
            lbpecuaristafinal->setText(ultimo);
    });
    rgImprimir->setItemIndex(0);  // "Dados Gerais"
    for (TNumEdit* codigo : {edtPecuaristaInicial, edtPecuaristaFinal}) {
        codigo->setAlignmentKind(Qt::AlignRight);
        codigo->setDecimals(0);
        codigo->setShowSeparator(true);
        codigo->setValue(0);
    }
    adjustSize();
    setFixedSize(size());
}

}  // namespace quaro
