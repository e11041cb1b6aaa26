/*
 * Wraps one libxlsxwriter workbook behind zero-based sheet, row and column numbers and turns the
 * library's error codes into db::Error. The constructor opens the workbook and creates the formats
 * that the cell writers share; addWorksheet hands out the index each writer takes first. Sheets
 * and formats are raw pointers owned by the workbook, so they are valid only until save() or the
 * destructor releases it. The file appears when save() runs.
 */
#include "XlsxWorkbook.h"

#include "db/Errors.h"

#include <xlsxwriter.h>
#include <QRegularExpression>

namespace report {

XlsxWorkbook::XlsxWorkbook(const QString& path, bool constantMemory) : path_(path) {
    lxw_workbook_options options{};
    options.constant_memory = constantMemory ? LXW_TRUE : LXW_FALSE;
    const QByteArray file = path.toUtf8();
    workbook_ = workbook_new_opt(file.constData(), &options);
    // Throwing here skips the destructor, which is fine because there is no workbook to free yet.
    if (workbook_ == nullptr)
        throw db::Error(QStringLiteral("Não foi possível criar a planilha ") + path);
    dateFormat_ = workbook_add_format(workbook_);
    format_set_num_format(dateFormat_, "dd/mm/yyyy");
    dateTimeFormat_ = workbook_add_format(workbook_);
    format_set_num_format(dateTimeFormat_, "dd/mm/yyyy hh:mm:ss");
    integerFormat_ = workbook_add_format(workbook_);
    format_set_num_format(integerFormat_, "0");
}

XlsxWorkbook::~XlsxWorkbook() {
    // A workbook never saved is discarded without writing anything.
    if (workbook_ != nullptr)
        lxw_workbook_free(workbook_);
}

int XlsxWorkbook::addWorksheet(const QString& name) {
    const QByteArray utf8 = name.toUtf8();
    lxw_worksheet* ws = workbook_add_worksheet(workbook_, name.isEmpty() ? nullptr : utf8.constData());
    // The library refuses a name that is longer than 31 characters, already used or holding
    // characters such as / or ?, and returns null.
    if (ws == nullptr)
        throw db::Error(QStringLiteral("Não foi possível criar a planilha ") + name);
    sheets_.push_back(ws);
    return int(sheets_.size()) - 1;
}

lxw_worksheet* XlsxWorkbook::sheet(int index) const {
    // at() throws std::out_of_range for a bad index; a negative one becomes a huge size_t and is
    // caught the same way.
    return sheets_.at(size_t(index));
}

// Takes the code as int because the header only forward-declares the library's structs and does
// not include its enum.
void XlsxWorkbook::check(int error, const char* operation) const {
    if (error != LXW_NO_ERROR)
        throw db::Error(QString::fromUtf8(operation) + QStringLiteral(": ") +
                        QString::fromUtf8(lxw_strerror(lxw_error(error))));
}

void XlsxWorkbook::writeText(int s, int row, int column, const QString& text) {
    if (text.isEmpty())
        return;  // an empty text is an empty cell
    const QByteArray utf8 = text.toUtf8();
    check(worksheet_write_string(sheet(s), lxw_row_t(row), lxw_col_t(column), utf8.constData(), nullptr),
          "worksheet_write_string");
}

void XlsxWorkbook::writeFloat(int s, int row, int column, double value) {
    check(worksheet_write_number(sheet(s), lxw_row_t(row), lxw_col_t(column), value, nullptr),
          "worksheet_write_number");
}

void XlsxWorkbook::writeInteger(int s, int row, int column, qint64 value) {
    // The "0" format keeps long integers readable: under the default General format a spreadsheet
    // shows 123456789012 as 1.23457E+11.
    check(worksheet_write_number(sheet(s), lxw_row_t(row), lxw_col_t(column), double(value), integerFormat_),
          "worksheet_write_number");
}

void XlsxWorkbook::writeNumber(int s, int row, int column, double value, const QString& numberFormat) {
    // Only the digit placeholders, grouping and decimal point carry over; anything else (sections,
    // quoted text) falls back to two decimals.
    static const QRegularExpression plain(QStringLiteral("^[#0]*(,[#0]+)*(\\.[#0]+)?$"));
    // "#,##0.00" passes as "#", ",##0" and ".00"; "0.00;-0.00" does not, because of the semicolon.
    // An empty string would match too, hence the separate test.
    const QString format = !numberFormat.isEmpty() && plain.match(numberFormat).hasMatch()
                               ? numberFormat
                               : QStringLiteral("#,##0.00");
    // One library format per distinct pattern, however many cells use it. The reference points
    // into the map, so the assignment below fills the entry just inserted as null.
    lxw_format*& f = numberFormats_[format];
    if (f == nullptr) {
        f = workbook_add_format(workbook_);
        format_set_num_format(f, format.toLatin1().constData());
    }
    check(worksheet_write_number(sheet(s), lxw_row_t(row), lxw_col_t(column), value, f),
          "worksheet_write_number");
}

void XlsxWorkbook::writeDateTime(int s, int row, int column, const QDateTime& value) {
    lxw_datetime dt{};
    lxw_format* format = dateFormat_;
    if (value.isValid()) {
        dt.year = value.date().year();
        dt.month = value.date().month();
        dt.day = value.date().day();
        dt.hour = value.time().hour();
        dt.min = value.time().minute();
        // Milliseconds become a fraction of the second: 30 s and 250 ms give 30.25.
        dt.sec = value.time().second() + value.time().msec() / 1000.0;
        if (value.time() != QTime(0, 0))
            format = dateTimeFormat_;
    } else {
        return;  // no date: an empty cell
    }
    check(worksheet_write_datetime(sheet(s), lxw_row_t(row), lxw_col_t(column), &dt, format),
          "worksheet_write_datetime");
}

void XlsxWorkbook::setColumnWidth(int s, int column, double width) {
    check(worksheet_set_column(sheet(s), lxw_col_t(column), lxw_col_t(column), width, nullptr),
          "worksheet_set_column");
}

void XlsxWorkbook::save() {
    lxw_workbook* wb = workbook_;
    // Cleared before closing, since workbook_close frees the workbook even when it fails;
    // otherwise the destructor would free it a second time.
    workbook_ = nullptr;
    const lxw_error error = workbook_close(wb);  // writes the file and frees the workbook
    if (error != LXW_NO_ERROR)
        throw db::Error(QStringLiteral("Erro ao gravar a planilha ") + path_ + QStringLiteral(": ") +
                        QString::fromUtf8(lxw_strerror(error)));
}

}  // namespace report
