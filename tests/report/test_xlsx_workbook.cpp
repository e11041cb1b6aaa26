// The spreadsheet writer: typed cells read back from the saved file, constant-memory mode, and
// failures reported as errors.

#include "XlsxReader.h"
#include "db/Errors.h"
#include "report/XlsxWorkbook.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

namespace {

// Saves a workbook and reads it back with a separate reader, so the checks cover what is in the
// file and not the writer's own state. Both memory modes have to give the same cells, formats and
// sheet names.
TEST(XlsxWorkbook, WritesTypedCellsThatReadBack) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("planilha.xlsx"));
    // Both passes use the same path, so the second save has to replace the workbook left by the
    // first.
    for (const bool constantMemory : {true, false}) {
        {
            // The inner block destroys the writer before the file is read.
            report::XlsxWorkbook xls(path, constantMemory);
            const int s = xls.addWorksheet(QStringLiteral("Relatório"));
            // Without a name, the sheet is called after its position: the second one reads back as
            // Sheet2.
            xls.addWorksheet();
            xls.writeText(s, 0, 0, QStringLiteral("Nome ção"));
            xls.writeFloat(s, 1, 0, 2.5);
            xls.writeInteger(s, 1, 1, 42);
            xls.writeDateTime(s, 1, 2, QDateTime(QDate(2024, 2, 1), QTime(0, 0)));
            xls.writeDateTime(s, 1, 3, QDateTime(QDate(2024, 2, 1), QTime(12, 0)));
            xls.writeDateTime(s, 1, 4, QDateTime());
            xls.writeNumber(s, 1, 5, 1234.5, QStringLiteral("#,##0.000"));
            xls.writeNumber(s, 1, 6, 7, QString());
            // Neither the two-part format here nor the missing one above reaches the file: both
            // cells come back with #,##0.00.
            xls.writeNumber(s, 1, 7, 8, QStringLiteral("0.00;(0.00)"));
            xls.setColumnWidth(s, 0, 20);
            xls.save();
        }
        const test_xlsx::Workbook wb = test_xlsx::read(path);
        EXPECT_EQ(wb.sheetNames, (QStringList{QStringLiteral("Relatório"), QStringLiteral("Sheet2")}));
        const test_xlsx::Sheet sheet = wb.sheet(0);
        EXPECT_EQ(sheet.at(0, 0)->text, QStringLiteral("Nome ção"));
        EXPECT_FALSE(sheet.at(1, 0)->isText);
        EXPECT_EQ(sheet.at(1, 0)->number, 2.5);
        EXPECT_EQ(sheet.at(1, 1)->number, 42);
        EXPECT_EQ(sheet.at(1, 1)->numberFormat, QStringLiteral("0"));
        // Days count from 30/12/1899, so 01/02/2024 is 45323 and noon adds 0.5. The time of day
        // also picks the format: midnight shows the date alone.
        EXPECT_EQ(sheet.at(1, 2)->number, 45323);  // 01/02/2024 as a spreadsheet date
        EXPECT_EQ(sheet.at(1, 2)->numberFormat, QStringLiteral("dd/mm/yyyy"));
        EXPECT_EQ(sheet.at(1, 3)->number, 45323.5);
        EXPECT_EQ(sheet.at(1, 3)->numberFormat, QStringLiteral("dd/mm/yyyy hh:mm:ss"));
        EXPECT_EQ(sheet.at(1, 4), nullptr) << "no date is an empty cell, never 30/12/1899";
        EXPECT_EQ(sheet.at(1, 5)->number, 1234.5);
        EXPECT_EQ(sheet.at(1, 5)->numberFormat, QStringLiteral("#,##0.000"));
        EXPECT_EQ(sheet.at(1, 6)->numberFormat, QStringLiteral("#,##0.00"));
        EXPECT_EQ(sheet.at(1, 7)->numberFormat, QStringLiteral("#,##0.00"));
        EXPECT_TRUE(wb.parts.value(QStringLiteral("xl/worksheets/sheet1.xml")).contains("<cols>"));
    }
}

TEST(XlsxWorkbook, AnUnwritablePathFailsOnSave) {
    QTemporaryDir dir;
    // The folder is missing, yet construction and writing have to succeed: they stand outside
    // EXPECT_THROW, so an error raised there would fail the test.
    report::XlsxWorkbook xls(dir.filePath(QStringLiteral("nao/existe/planilha.xlsx")));
    xls.addWorksheet(QStringLiteral("A"));
    xls.writeText(0, 0, 0, QStringLiteral("x"));
    EXPECT_THROW(xls.save(), db::Error);
}

}  // namespace
