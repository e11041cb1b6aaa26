#include "Report.h"

#include "Renderer.h"
#include "db/Errors.h"
#include "ui/Desktop.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>

namespace report {

namespace {

QPageLayout layoutOf(const Page& page) {
    const QPageSize a4(QSizeF(std::min(page.widthMm, page.heightMm), std::max(page.widthMm, page.heightMm)),
                       QPageSize::Millimeter);
    return QPageLayout(a4, page.landscape() ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

// Draws every page on a paged device as soon as it is laid out, and forgets it.
class DeviceSink final : public PageSink {
public:
    DeviceSink(QPagedPaintDevice& device, double dpi) : device_(device), dpi_(dpi) {}
    void addPage(Page&& page) override {
        const QPageLayout layout = layoutOf(page);
        if (!painter_.isActive()) {
            device_.setPageLayout(layout);
            if (!painter_.begin(&device_))
                throw db::Error(QStringLiteral("Não foi possível iniciar a impressão."));
        } else {
            if (!(device_.pageLayout().pageSize().isEquivalentTo(layout.pageSize()) &&
                  device_.pageLayout().orientation() == layout.orientation()))
                device_.setPageLayout(layout);
            device_.newPage();
        }
        drawPage(painter_, page, dpi_);
    }
    void finish() {
        if (painter_.isActive())
            painter_.end();
    }

private:
    QPagedPaintDevice& device_;
    double dpi_;
    QPainter painter_;
};

}  // namespace

Report::Report(QObject* parent) : QObject(parent) {}
Report::~Report() = default;

void Report::setQuery(db::Query* query) {
    ownSource_ = query != nullptr ? std::make_unique<QueryDataSource>(*query) : nullptr;
    source_ = ownSource_.get();
}

int Report::produceTo(PageSink& sink) {
    const int n = produce(definition_, source_, sink, options_);
    Q_EMIT produced(n);
    return n;
}

const PageModel& Report::producePages() {
    pages_.clear();
    produceTo(pages_);
    return pages_;
}

int Report::writePdf(const QString& path) {
    QPdfWriter writer(path);
    writer.setResolution(600);
    writer.setCreator(QStringLiteral("QUARO - Sistemas Corporativos"));
    writer.setTitle(definition_.title);
    DeviceSink sink(writer, writer.resolution());
    const int n = produceTo(sink);
    if (n == 0) {
        // An empty report still leaves a valid file behind: one blank page.
        QPainter blank;
        if (!blank.begin(&writer))
            throw db::Error(QStringLiteral("Não foi possível gravar o arquivo ") + path);
    }
    sink.finish();
    // QPdfWriter reports no write error of its own: a file that is not there was not written.
    if (!QFileInfo::exists(path))
        throw db::Error(QStringLiteral("Não foi possível gravar o arquivo ") + path);
    return n;
}

int Report::printOn(QPrinter& printer) {
    printer.setFullPage(true);
    printer.setDocName(definition_.title);
    DeviceSink sink(printer, printer.resolution());
    const int n = produceTo(sink);
    sink.finish();
    return n;
}

int Report::print() {
    if (device_ == QLatin1String("PDFFile")) {
        if (fileName_.isEmpty())
            throw db::Error(QStringLiteral("Nome do arquivo PDF não informado."));
        return writePdf(fileName_);
    }
    if (device_ == QLatin1String("Printer")) {
        QPrinter printer(QPrinter::HighResolution);
        if (showPrintDialog_) {
            QPrintDialog dialog(&printer);
            dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
            dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
            if (ui::desktop().runModal(dialog) != QDialog::Accepted)
                return 0;
        }
        return printOn(printer);
    }
    return producePages().pageCount();
}

}  // namespace report
