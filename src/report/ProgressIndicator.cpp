#include "ProgressIndicator.h"

#include "ui/LanguageDispatcher.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QProgressDialog>
#include <QWidget>

namespace report {

namespace {
constexpr int kTitleBarControls = 140;  // a title bar's icon, buttons and margins, in pixels
}  // namespace

ProgressIndicator::ProgressIndicator(QWidget* parent, const QString& title, int delayMs)
    : parent_(parent), title_(title), delayMs_(delayMs) {
    running_.start();
}

ProgressIndicator::~ProgressIndicator() = default;

bool ProgressIndicator::update(int pages) {
    if (!dialog_) {
        if (running_.elapsed() < delayMs_)
            return true;
        dialog_ = std::make_unique<QProgressDialog>(parent_);
        dialog_->setObjectName(QStringLiteral("ProgressoRelatorio"));
        dialog_->setWindowTitle(title_.isEmpty() ? ui::tr("report::ProgressIndicator", "Relatório") : title_);
        dialog_->setCancelButtonText(ui::tr("report::ProgressIndicator", "&Cancelar"));
        dialog_->setRange(0, 0);  // the number of pages is not known before the end
        dialog_->setMinimumDuration(0);
        dialog_->setWindowModality(Qt::ApplicationModal);
        dialog_->setAutoClose(false);
        dialog_->setAutoReset(false);
        // Over the window it reports for: the work holds the events back, so the window system
        // would not place it before it first shows.
        dialog_->adjustSize();
        // The window manager writes the title in its own, usually bold, font between its icon and
        // its buttons: a window only as wide as its text would show "Relação ... s Rurais".
        QFont negrito = dialog_->font();
        negrito.setBold(true);
        const int titulo =
            QFontMetrics(negrito).horizontalAdvance(dialog_->windowTitle()) + kTitleBarControls;
        if (dialog_->width() < titulo)
            dialog_->resize(titulo, dialog_->height());
        if (parent_ != nullptr)
            dialog_->move(parent_->window()->frameGeometry().center() - dialog_->rect().center());
        dialog_->show();
    }
    dialog_->setLabelText(
        ui::tr("report::ProgressIndicator", "Gerando o relatório: %1 página(s)").arg(pages));
    // A page takes far longer to lay out than a look at the events when none is waiting.
    QCoreApplication::processEvents();
    return !dialog_->wasCanceled();
}

}  // namespace report
