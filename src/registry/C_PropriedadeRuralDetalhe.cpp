/*
 * Lays out the property detail window by placing the designer form in the record template's
 * content area and completing what is set in code. That is the classification combo, the control
 * that takes the first focus, and the context menu of the second grid. All of these use widgets
 * that setupUi creates, so it has to run before them.
 */
#include "C_PropriedadeRuralDetalhe.h"

#include "ui/ControlHelpers.h"
#include "ui/LanguageDispatcher.h"

#include <QMenu>

namespace quaro {
namespace {

constexpr const char* kContexto = "TF_PropriedadeRuralDetalhe";

// The choices of the producer's relation to the land, stored as the Portuguese caption itself
// whatever the language the clerk reads them in.
constexpr const char* kClassificacoes[] = {QT_TRANSLATE_NOOP("TF_PropriedadeRuralDetalhe", "Proprietário"),
                                           QT_TRANSLATE_NOOP("TF_PropriedadeRuralDetalhe", "Condomínio"),
                                           QT_TRANSLATE_NOOP("TF_PropriedadeRuralDetalhe", "Arrendatário"),
                                           QT_TRANSLATE_NOOP("TF_PropriedadeRuralDetalhe", "Comodatário"),
                                           QT_TRANSLATE_NOOP("TF_PropriedadeRuralDetalhe", "Posseiro"),
                                           QT_TRANSLATE_NOOP("TF_PropriedadeRuralDetalhe", "Filiação"),
                                           QT_TRANSLATE_NOOP("TF_PropriedadeRuralDetalhe", "Cônjude"),
                                           QT_TRANSLATE_NOOP("TF_PropriedadeRuralDetalhe", "Sócio"),
                                           QT_TRANSLATE_NOOP("TF_PropriedadeRuralDetalhe", "Outros")};

}  // namespace

TCF_PropriedadeRuralDetalhe::TCF_PropriedadeRuralDetalhe(QWidget* owner) : TF_DetailGrid5(owner, kContexto) {
    setObjectName(QStringLiteral("F_PropriedadeRuralDetalhe"));
    ui::bindText(this, "windowTitle", kContexto, "Detalhes das Propriedades Rurais");
    setupUi(content());
    resize(780, 640);
    // Parallel lists: the same index is the same choice in both, with the translated caption in
    // one and the Portuguese literal in the other. Editing a literal in kClassificacoes therefore
    // changes the stored value as well as the translation key, and records saved with the old text
    // would no longer match it.
    QStringList classificacoes, valores;
    for (const char* c : kClassificacoes) {
        classificacoes << ui::tr(kContexto, c);
        valores << QString::fromUtf8(c);
    }
    DBComboBox1->setValues(valores);
    DBComboBox1->setItems(classificacoes);
    // The first control of the window, focused by the template's showing.
    FirstTabField = DBEdit2;

    // The window is the menu's parent, so Qt deletes the menu with it.
    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    Adiciona2 = ui::addContextItem(*PopupMenu3, DBGrid2, "Adiciona2", kContexto, "&Adiciona",
                                   {QKeySequence(Qt::Key_Insert)});
    Exclui2 = ui::addContextItem(*PopupMenu3, DBGrid2, "Exclui2", kContexto, "&Exclui",
                                 {QKeySequence(Qt::CTRL | Qt::Key_Delete)});
}

}  // namespace quaro
