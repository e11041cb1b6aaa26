#pragma once
// Poppler's command-line tools (poppler-utils) read the PDF files the reports write, in the tests
// of the report engine and of the windows that print.

#include <gtest/gtest.h>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace testing_support {

// Runs `program` and returns what it wrote on standard output; a tool that fails fails the test.
inline QString runTool(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    EXPECT_TRUE(p.waitForFinished(30000)) << program.toStdString() << " must be installed (poppler-utils)";
    EXPECT_EQ(p.exitCode(), 0) << QString::fromUtf8(p.readAllStandardError()).toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace testing_support
