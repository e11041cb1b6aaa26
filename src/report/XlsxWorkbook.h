#pragma once
// A spreadsheet file in the 2007 workbook format, written with libxlsxwriter. Only what the
// exports need: worksheets by name, cells as text, floating-point number, integer or date-time by
// zero-based row and column, column widths, and saving. In constant-memory mode each row is
// written to disk as soon as the next one starts, so memory stays flat whatever the number of
// rows; rows must then be written in order.

#include <QDateTime>
#include <QString>
#include <map>
#include <memory>
#include <vector>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

namespace report {

class XlsxWorkbook {
public:
    // Starts a workbook that will be written to `path` when saved. Throws db::Error.
    explicit XlsxWorkbook(const QString& path, bool constantMemory = true);
    ~XlsxWorkbook();
    XlsxWorkbook(const XlsxWorkbook&) = delete;
    XlsxWorkbook& operator=(const XlsxWorkbook&) = delete;

    // Appends a worksheet; an empty name lets the writer name it ("Sheet2").
    int addWorksheet(const QString& name = {});
    int worksheetCount() const { return int(sheets_.size()); }

    void writeText(int sheet, int row, int column, const QString& text);
    void writeFloat(int sheet, int row, int column, double value);
    void writeInteger(int sheet, int row, int column, qint64 value);
    // A number shown with `numberFormat` ("#,##0.00"); an empty format shows two decimals.
    void writeNumber(int sheet, int row, int column, double value, const QString& numberFormat);
    // A real spreadsheet date: the serial number with a date format (with the time unless it is
    // midnight). An invalid date-time leaves the cell empty.
    void writeDateTime(int sheet, int row, int column, const QDateTime& value);
    // Width in characters.
    void setColumnWidth(int sheet, int column, double width);

    // Writes the file. Throws db::Error on failure; the workbook cannot be used afterwards.
    void save();

private:
    lxw_worksheet* sheet(int index) const;
    void check(int error, const char* operation) const;

    QString path_;
    lxw_workbook* workbook_ = nullptr;
    std::vector<lxw_worksheet*> sheets_;
    lxw_format* dateFormat_ = nullptr;
    lxw_format* dateTimeFormat_ = nullptr;
    lxw_format* integerFormat_ = nullptr;
    std::map<QString, lxw_format*> numberFormats_;
};

}  // namespace report
