#pragma once
// The translation of the texts of the module's Designer forms (.ui files).
//
// uic would look a form's texts up with QCoreApplication::translate, which knows only the
// translators installed into the host's application, never the module's own (see
// LanguageDispatcher.h). So cmake/QuaroLayer.cmake has uic write every translatable text of a form
// as FormText{"<form class>"}(source, disambiguation): the text comes from the language
// dispatcher under the form's class name as context, the context lupdate gives the texts of a
// .ui file. A window whose form is named after the window's class (its translation context) finds
// the form's texts and those set in code in the same context of the .ts files. A form shared by
// windows of several contexts has its texts looked up in the context of the window it is set up in
// (windowContext, chosen per form in cmake/QuaroLayer.cmake).
//
// followLanguage() runs the form's retranslateUi again after every language change.

#include "LanguageDispatcher.h"

#include <QWidget>

namespace ui {

struct FormText {
    const char* context;

    QString operator()(const char* sourceText, const char* disambiguation = nullptr) const {
        return languageDispatcher().translate(context, sourceText, disambiguation);
    }
};

// The translation context of the window holding `widget` (the nearest ui::Window among the widget
// and its parents); "ui" when it is in none.
const char* windowContext(const QWidget* widget);

// Retranslates `form` (set up on `root`) whenever the module's language changes, for as long as
// root lives.
template <class Form, class Root>
void followLanguage(Form& form, Root* root) {
    QObject::connect(&languageDispatcher(), &LanguageDispatcher::languageChanged, root,
                     [&form, root] { form.retranslateUi(root); });
}

}  // namespace ui
