#pragma once
// Reads back what the spreadsheet writer wrote, for tests: the sheet names of a workbook and the
// cells of a sheet with their kind (inline or shared text, number), value and number format.

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <utility>

namespace test_xlsx {

struct Cell {
    bool isText = false;
    QString text;
    double number = 0;
    QString numberFormat;  // formatCode of the cell's style ("General" when none)
};

struct Sheet {
    QMap<std::pair<int, int>, Cell> cells;  // (row, column), zero-based
    int rowCount() const;
    const Cell* at(int row, int column) const;
};

struct Workbook {
    QStringList sheetNames;
    Sheet sheet(int index) const;
    QMap<QString, QByteArray> parts;  // zip entries by name
};

// Throws std::runtime_error when the file is not a readable workbook.
Workbook read(const QString& path);

}  // namespace test_xlsx
