#pragma once
// The module's one error dialog: every error that escapes an event handler ends here. It shows
// the database's translation of the raw message and keeps the raw text for support.

#include <QDialog>
#include <QString>

class QLabel;
class QPlainTextEdit;
class QMenu;
class QAction;
class QToolButton;

namespace quaro {

class TF_Erro : public QDialog {
    Q_OBJECT
public:
    explicit TF_Erro(QWidget* owner = nullptr);

    // Shows the translated message of an error (the error's text is `message`).
    void Translate(const QString& message);

    void SpeedButton1Click();
    void Copiarinformaestcnicas1Click();

    QString sMensagemTecnica;

    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Copiarinformaestcnicas1 = nullptr;
    QAction* Fechar1 = nullptr;

private:
    QString mensagemDoBanco(const QString& message);
};

// The clipboard text of the technical information: each item followed by a line break.
QString textoInformacoesTecnicas(const QString& mensagemExibida, const QString& mensagemTecnica);

}  // namespace quaro
