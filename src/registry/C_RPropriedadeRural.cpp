#include "C_RPropriedadeRural.h"

#include "ui/LanguageDispatcher.h"

namespace quaro {

TCF_RPropriedadeRural::TCF_RPropriedadeRural(QWidget* owner) : TF_Print_Form5(owner, "TF_RPropriedadeRural") {
    setObjectName(QStringLiteral("F_RPropriedadeRural"));
    ui::bindText(this, "windowTitle", "TF_RPropriedadeRural", "Relação de Propriedades Rurais");
    setupUi(content());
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
