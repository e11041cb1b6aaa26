#include "C_PropriedadeRuralDetalhe.h"

#include "ui/ControlHelpers.h"
#include "ui/LanguageDispatcher.h"

#include <QMenu>

namespace quaro {
namespace {

constexpr const char* kContexto = "TF_PropriedadeRuralDetalhe";

// The choices of the producer's relation to the land, stored as the caption itself.
QStringList classificacoes() {
    return {QStringLiteral("Proprietário"), QStringLiteral("Condomínio"), QStringLiteral("Arrendatário"),
            QStringLiteral("Comodatário"),  QStringLiteral("Posseiro"),   QStringLiteral("Filiação"),
            QStringLiteral("Cônjude"),      QStringLiteral("Sócio"),      QStringLiteral("Outros")};
}

}  // namespace

TCF_PropriedadeRuralDetalhe::TCF_PropriedadeRuralDetalhe(QWidget* owner) : TF_DetailGrid5(owner, kContexto) {
    setObjectName(QStringLiteral("F_PropriedadeRuralDetalhe"));
    ui::bindText(this, "windowTitle", kContexto, "Detalhes das Propriedades Rurais");
    setupUi(content());
    resize(780, 640);
    DBComboBox1->setItems(classificacoes());
    // The first control of the window, focused by the template's showing.
    FirstTabField = DBEdit2;

    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    Adiciona2 = ui::addContextItem(*PopupMenu3, DBGrid2, "Adiciona2", kContexto, "&Adiciona",
                                   {QKeySequence(Qt::Key_Insert)});
    Exclui2 = ui::addContextItem(*PopupMenu3, DBGrid2, "Exclui2", kContexto, "&Exclui",
                                 {QKeySequence(Qt::CTRL | Qt::Key_Delete)});
}

}  // namespace quaro
