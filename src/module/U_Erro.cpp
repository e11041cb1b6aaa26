#include "U_Erro.h"

#include "ModuleLifecycle.h"
#include "accounting/U_ProcessarContabilizacaoInconsistencia.h"
#include "db/Query.h"
#include "ui/Desktop.h"
#include "ui/ErrorRouting.h"
#include "ui/FormText.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>
#include <exception>
#include <memory>

namespace quaro {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The background: a white card with a navy frame and a light band behind the icon.
QPixmap backgroundPicture(QSize size) {
    QPixmap picture(size);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.fillRect(QRect(0, 0, 150, size.height()), QColor(0xE8, 0xEE, 0xF7));
    p.setPen(QPen(QColor(0x00, 0x00, 0x80), 2));
    p.drawRect(QRect(QPoint(1, 1), size - QSize(2, 2)));
    return picture;
}

}  // namespace

QString textoInformacoesTecnicas(const QString& mensagemExibida, const QString& mensagemTecnica) {
    // The shown message is one item holding its lines, each ended by a line break.
    QString exibida;
    QString normalised = mensagemExibida;
    normalised.replace(kCrLf, QStringLiteral("\n"));
    QStringList linhas = normalised.split(QLatin1Char('\n'));
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    for (const QString& linha : linhas) exibida += linha + kCrLf;

    const QStringList itens{QStringLiteral("****** Mensagem Exibida ******"), exibida, QString(),
                            QStringLiteral("****** Mensagem Técnica ******"), mensagemTecnica};
    QString texto;
    for (const QString& item : itens) texto += item + kCrLf;
    return texto;
}

TF_Erro::TF_Erro(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("F_Erro"));
    setupUi(this);
    ui::followLanguage(*this, this);
    setFixedSize(479, 208);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    Image1->setPixmap(backgroundPicture(size()));
    Image2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(48, 48));

    // The memo's menu: copying the technical information, and closing (Enter) anywhere in the dialog.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->addAction(Copiarinformaestcnicas1);
    PopupMenu1->addAction(Fechar1);
    addAction(Fechar1);

    ui::onClick(SpeedButton1, this, &TF_Erro::SpeedButton1Click);
    ui::onTriggered(Fechar1, this, &TF_Erro::SpeedButton1Click);
    ui::onTriggered(Copiarinformaestcnicas1, this, &TF_Erro::Copiarinformaestcnicas1Click);
    connect(Memo1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(Memo1->mapToGlobal(at)); });
    Memo1->setFocus();
}

namespace {

// The "CTB_ONLINE" case: the package records the inconsistencies, the window lists them when there
// are any, and the package and the table are cleared in every case.
void inconsistenciasContabeis() {
    auto executa = [](const QStringList& linhas) {
        db::Query q(nullptr, QStringLiteral("Data_Base"));
        q.setSql(linhas.join(QString()));
        q.execSql();
    };
    executa({QStringLiteral("BEGIN"),
             QStringLiteral("  QUARO_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;"),
             QStringLiteral("END;")});
    std::exception_ptr falha;
    try {
        auto janela = std::make_unique<TF_ProcessarContabilizacaoInconsistencia>(&aplicacao());
        janela->Q_Inconsistencia->close();
        janela->Q_Inconsistencia->open();
        if (!janela->Q_Inconsistencia->isEmpty())
            janela->showModal();
    } catch (...) {
        falha = std::current_exception();
    }
    // The window is gone by now; the inconsistencies are cleared whether it could be shown or not.
    executa({QStringLiteral("BEGIN"),
             QStringLiteral("  QUARO_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;"),
             QStringLiteral("  DELETE QUARO_FIS.INCONSISTENCIA_CONTABILIZACAO;"), QStringLiteral("END;")});
    if (falha)
        std::rethrow_exception(falha);
}

}  // namespace

QString TF_Erro::mensagemDoBanco(const QString& message) {
    db::Query q(nullptr, QStringLiteral("Data_Base"));
    q.setSql(QStringLiteral("select quaro.pkg_erro.mensagem_erro(:1) mensagem from dual"));
    q.setParam(QStringLiteral("1"), message);
    q.open();
    return q.fieldByName(QStringLiteral("mensagem")).asString();
}

void TF_Erro::Translate(const QString& message) {
    // An on-line accounting rejection is not an error to show: its inconsistencies are listed.
    if (message.contains(QStringLiteral("CTB_ONLINE"))) {
        inconsistenciasContabeis();
        return;
    }
    sMensagemTecnica = message;
    QString shown;
    try {
        shown = mensagemDoBanco(message);
    } catch (const std::exception&) {
        // Without the database's translation the raw text is the best the user can be shown.
        shown = message;
    }
    Memo1->setPlainText(shown);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    Memo1->setFocus();
    ui::desktop().runModal(*this);
}

void TF_Erro::SpeedButton1Click() {
    done(QDialog::Accepted);
}

void TF_Erro::Copiarinformaestcnicas1Click() {
    ui::desktop().setClipboardText(textoInformacoesTecnicas(Memo1->toPlainText(), sMensagemTecnica));
}

}  // namespace quaro
