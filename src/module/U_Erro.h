#pragma once
// The module's one error dialog: every error that escapes an event handler ends here. It shows
// the database's translation of the raw message and keeps the raw text for support.

#include "ui_C_Erro.h"

#include <QDialog>
#include <QString>

class QMenu;

namespace quaro {

// The card, the icon, the message, the button and the menu's items come from C_Erro.ui.
class TF_Erro : public QDialog, public Ui::TF_Erro {
    Q_OBJECT
public:
    explicit TF_Erro(QWidget* owner = nullptr);

    // Shows the translated message of an error (the error's text is `message`).
    void Translate(const QString& message);

    void SpeedButton1Click();
    void Copiarinformaestcnicas1Click();

    QString sMensagemTecnica;

    QMenu* PopupMenu1 = nullptr;

private:
    QString mensagemDoBanco(const QString& message);
};

// The clipboard text of the technical information: each item followed by a line break.
QString textoInformacoesTecnicas(const QString& mensagemExibida, const QString& mensagemTecnica);

}  // namespace quaro
