#pragma once
// Thin RAII access to the raw SQLite handle of a session, for the schema installer, the stored
// routines and the demo data generator. Failures throw db::Error with SQLite's message.

#include <QByteArray>
#include <QString>
#include <QVariant>

struct sqlite3;
struct sqlite3_stmt;

namespace productdb::detail {

class Statement {
public:
    Statement(sqlite3* db, const char* sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Binding by 1-based index. Integral doubles are bound as integers, null QVariants as NULL,
    // empty strings as NULL (the product database is Oracle, where '' is NULL).
    void bindNull(int index);
    void bind(int index, qint64 value);
    void bind(int index, int value) { bind(index, qint64(value)); }
    void bind(int index, double value);
    void bind(int index, const QString& value);
    void bindUtf8(int index, const QByteArray& utf8);
    void bindBlob(int index, const QByteArray& bytes);
    void bind(int index, const QVariant& value);

    // Runs one step; true while a row is available.
    bool step();
    // Runs a statement that returns no rows (or whose rows are not wanted) and resets it.
    void run();
    void reset();

    bool isNull(int column) const;
    qint64 int64(int column) const;
    double real(int column) const;
    QString text(int column) const;
    QVariant value(int column) const;

    sqlite3_stmt* get() const { return stmt_; }

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

// Runs a script of statements without results.
void execScript(sqlite3* db, const QByteArray& script);
[[noreturn]] void throwSqliteError(sqlite3* db, const QString& context = {});

// Draws the next value of a sequence of the sequence table (the same rule as NEXTVAL).
qint64 nextSequenceValue(sqlite3* db, const char* sequenceName);

// The text form of database date-times.
QString dateTimeText(const class QDateTime& value);

}  // namespace productdb::detail
