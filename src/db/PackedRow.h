#pragma once
// A row as fetched, held compactly: one allocation with a tag byte per column followed by the
// value's bytes - integers in as few bytes as hold them, a floating-point number in 8, texts as
// UTF-8 and blobs as their bytes after their length. A date and time is kept as the QDateTime
// the cursor made: building one again costs a time zone lookup on every read. A list of 100 000 rows of 60
// columns would otherwise hold 60 QVariants per row and a heap block per text. Values come back as the
// QVariants the cursor would have given (qlonglong, double, QString, QByteArray, QDateTime, null); a value of
// any other kind is kept as it is, beside the bytes.

#include <QByteArray>
#include <QDateTime>
#include <QVariant>
#include <QVector>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace db {

class PackedRow {
public:
    // Writes the values of one row, column by column.
    class Builder {
    public:
        void addNull();
        void addInteger(qint64 value);
        void addDouble(double value);
        void addText(std::string_view utf8);
        void addBlob(std::string_view bytes);
        void addDateTime(const QDateTime& value);
        void add(const QVariant& value);  // any value, by its type
        // The row written so far; the builder starts a new one.
        PackedRow finish();

    private:
        void addSized(char tag, std::string_view bytes);
        std::string data_;  // reused from row to row
        std::vector<QVariant> others_;
    };

    static PackedRow pack(const QVector<QVariant>& values);

    bool isEmpty() const { return data_.isEmpty(); }
    QVariant value(int column) const;
    QVector<QVariant> values() const;
    // Bytes this row holds beyond its own object.
    qsizetype heapBytes() const { return data_.capacity(); }

private:
    QVariant decode(const char*& p) const;
    static void skip(const char*& p);

    QByteArray data_;
    // Values without a compact form, in column order, referred to by their tag.
    std::shared_ptr<const std::vector<QVariant>> others_;
};

}  // namespace db
