#pragma once
// Forward reader over the rows of one prepared SQLite statement.

#include "SqliteSession.h"
#include "db/DoneCursor.h"
#include "db/Driver.h"

#include <deque>
#include <exception>
#include <vector>

struct sqlite3_stmt;

namespace db::sqlite {

class SqliteCursor final : public Cursor {
public:
    // Takes `statement`, prepared from the translated `text` and bound but not stepped yet, and
    // hands it back to the session at its end. Reads the first row at once so that columns
    // without a declared type take the type of their first value.
    SqliteCursor(SqliteSession& session, const SqliteSession::KeptStatement& statement, QByteArray text,
                 QString statementText);
    ~SqliteCursor() override;

    int columnCount() const override { return int(columns_.size()); }
    const ColumnInfo& column(int index) const override { return columns_[size_t(index)]; }
    bool fetch(QVector<QVariant>& row) override;
    bool fetchPacked(PackedRow& row) override;
    qint64 rowsAffected() const override { return 0; }

    // Reads every remaining row into memory and releases the statement.
    void drain();

private:
    bool step();  // advances the statement; false at the end
    void readRow(QVector<QVariant>& row) const;
    void readRow(PackedRow& row);
    // What fetch() and fetchPacked() share; `read` takes the row the statement stands on.
    template <typename Row>
    bool next(Row& row);
    void typeFromRow();
    void finish();

    SqliteSession& session_;
    sqlite3_stmt* stmt_;
    int schemaVersion_;  // the statement was prepared on
    QByteArray text_;    // the translated text, the statement's key in the session
    QString statementText_;
    std::vector<ColumnInfo> columns_;
    bool hasRow_ = false;  // stmt_ stands on a row not yet handed out
    int untyped_ = 0;      // columns whose type no value has told yet
    ReadAhead drained_;
    std::exception_ptr failure_;  // stepping past the last row handed out failed
    PackedRow::Builder packer_;
};

using db::DoneCursor;

}  // namespace db::sqlite
