#include "Report.h"

#include "DeviceSink.h"
#include "PageSelection.h"
#include "ProgressIndicator.h"
#include "db/Errors.h"
#include "ui/Desktop.h"
#include "ui/LanguageDispatcher.h"

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QWidget>
#include <limits>
#include <optional>

namespace report {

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
    beginPages();
    producePagesUntil(std::numeric_limits<int>::max());
    return pages_;
}

void Report::beginPages() {
    production_.reset();
    pages_.clear();
    pagesStarted_ = true;
    production_ = std::make_unique<Production>(definition_, source_, pages_, options_);
}

bool Report::producePagesUntil(int count) {
    if (!production_) {
        if (pagesStarted_ && count <= pages_.pageCount())
            return false;
        beginPages();
    }
    bool more = false;
    try {
        more = production_->advance(count);
    } catch (...) {
        // A layout that failed half way cannot go on; the pages it made stay for what they are.
        production_.reset();
        throw;
    }
    if (!more) {
        production_.reset();
        Q_EMIT produced(pages_.pageCount());
    }
    return more;
}

void Report::endPages() {
    production_.reset();
}

int Report::withProgress(const std::function<int()>& job) {
    std::optional<ProgressIndicator> indicator;
    if (progressDelay_ >= 0)
        indicator.emplace(qobject_cast<QWidget*>(parent()), definition_.title, progressDelay_);
    const ProgressHandler own = options_.progress;
    options_.progress = [&](int pages) {
        return (!own || own(pages)) && (!indicator || indicator->update(pages));
    };
    struct Restore {
        ProduceOptions& options;
        ProgressHandler handler;
        ~Restore() { options.progress = std::move(handler); }
    } restore{options_, own};
    return job();
}

int Report::writePdf(const QString& path) {
    // The document goes to a temporary file that replaces `path` only when it is complete, so a
    // failed or cancelled report leaves no file behind, nor a half-written one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw db::Error(QStringLiteral("Não foi possível gravar o arquivo ") + path);
    int n = 0;
    {
        QPdfWriter writer(&file);
        writer.setResolution(600);
        writer.setCreator(QStringLiteral("QUARO - Sistemas Corporativos"));
        writer.setTitle(definition_.title);
        // The pages are written in a thread of their own while the next ones are laid out.
        BackgroundDeviceSink sink(writer, writer.resolution());
        n = withProgress([&] { return produceTo(sink); });
        sink.finish();
        if (n == 0) {
            // An empty report still leaves a valid file behind: one blank page.
            QPainter blank;
            if (!blank.begin(&writer))
                throw db::Error(QStringLiteral("Não foi possível gravar o arquivo ") + path);
        }
    }
    if (!file.commit())
        throw db::Error(QStringLiteral("Não foi possível gravar o arquivo ") + path);
    return n;
}

int Report::printOn(QPrinter& printer) {
    printer.setFullPage(true);
    printer.setDocName(definition_.title);
    const PageSelection selection = PageSelection::of(printer, currentPage_);
    // Collated copies are whole runs one after the other; uncollated ones repeat each page.
    const int runs = selection.collate ? selection.copies : 1;
    const int repeat = selection.collate ? 1 : selection.copies;
    DeviceSink sink(printer, printer.resolution());
    int n = 0;
    try {
        n = withProgress([&] {
            int produced = 0;
            for (int run = 0; run < runs; ++run) {
                PageSelectionSink selected(sink, selection, repeat);
                produced = produceTo(selected);
            }
            return produced;
        });
    } catch (...) {
        // The pages already sent do not go out as if the job were complete, and a job printed to a
        // file leaves no file.
        printer.abort();
        sink.finish();
        if (!printer.outputFileName().isEmpty())
            QFile::remove(printer.outputFileName());
        throw;
    }
    sink.finish();
    if (sink.drawn() == 0 && n > 0)
        throw db::Error(ui::tr("report::Report", "Nenhuma página do relatório está no intervalo escolhido."));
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
            dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, currentPage_ > 0);
            if (ui::desktop().runModal(dialog) != QDialog::Accepted)
                return 0;
        }
        return printOn(printer);
    }
    return producePages().pageCount();
}

}  // namespace report
