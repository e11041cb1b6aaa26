/*
 * Compares a report's pages, written out as text, with a reference file and fails the running test
 * when they differ. The text goes one of three ways: it replaces the reference when a rewrite is
 * asked for, matches it, or is left beside it as a .new file. Rewriting and matching also remove
 * an older .new file, so one that remains comes from a failed comparison.
 */
#include "ReferencePages.h"

#include "report/PageModelText.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace testing_support {

namespace {

QString readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

bool writeAll(const QString& path, const QString& text) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) >= 0;
}

}  // namespace

void expectReferencePages(const report::PageModel& pages, const QString& reference,
                          const QSet<QString>& variable) {
    const QString path = QDir(QStringLiteral(QUARO_TESTS_DIR)).filePath(reference);
    const QString fresh = path + QStringLiteral(".new");
    const QString actual = report::pageModelText(pages, variable);
    if (qEnvironmentVariable("QUARO_REWRITE_REFERENCES") == QLatin1String("1")) {
        // ASSERT_TRUE leaves this function only; the calling test goes on after the failure.
        ASSERT_TRUE(writeAll(path, actual)) << "cannot write " << path.toStdString();
        QFile::remove(fresh);
        return;
    }
    // The existence check is needed because readAll returns an empty string for a file it cannot
    // open, which would equal an empty `actual`.
    if (QFileInfo::exists(path) && readAll(path) == actual) {
        QFile::remove(fresh);
        return;
    }
    ASSERT_TRUE(writeAll(fresh, actual)) << "cannot write " << fresh.toStdString();
    if (!QFileInfo::exists(path)) {
        ADD_FAILURE() << "no reference pages " << path.toStdString() << "; the pages made are in "
                      << fresh.toStdString() << " (make references writes them as the reference)";
        return;
    }
    QProcess diff;
    // With the reference given first, "-" lines are the reference and "+" lines the new pages.
    diff.start(QStringLiteral("diff"), {QStringLiteral("-u"), path, fresh});
    diff.waitForFinished(30000);
    ADD_FAILURE() << "the pages differ from " << path.toStdString() << " (new pages in "
                  << fresh.toStdString() << "; make references takes them after an intended change):\n"
                  << diff.readAllStandardOutput().toStdString();
}

}  // namespace testing_support
