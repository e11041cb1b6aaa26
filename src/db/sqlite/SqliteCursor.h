#pragma once
// Forward reader over the rows of one prepared SQLite statement. A list on the session's list
// connection that nobody reads from for a while (a browse window left open on its first page)
// reads the rest in the background, a few thousand rows per turn of the event loop, and so ends
// its read of the file: the file's log is not held back for a window left open.

#include "SqliteSession.h"
#include "db/DoneCursor.h"
#include "db/Driver.h"

#include <QTimer>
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

    // How long a list waits for its reader before it reads the rest in the background.
    static constexpr int kIdleMs = 1000;

private:
    bool step();  // advances the statement; false at the end
    void readRow(QVector<QVariant>& row) const;
    void readRow(PackedRow& row);
    // What fetch() and fetchPacked() share; `read` takes the row the statement stands on.
    template <typename Row>
    bool next(Row& row);
    void typeFromRow();
    void finish();
    // The reader was away for a while: reads some rows ahead, and again on the next turn.
    void readAhead();
    // The set of open cursors of the connection the statement runs on.
    QSet<SqliteCursor*>& openCursors() const;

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
    bool onList_;                 // on the session's list connection
    bool readSinceIdle_ = false;  // a row was fetched since the idle timer last ran
    QTimer idle_;
};

using db::DoneCursor;

}  // namespace db::sqlite
