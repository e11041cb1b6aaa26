#pragma once
// Forward reader over the rows of one statement on a PostgreSQL session: either streaming (rows
// arrive one by one in libpq's single-row mode while the server still sends the rest) or over a
// result read whole (inside a transaction, where each statement is closed before the next).

#include "db/DoneCursor.h"
#include "db/Driver.h"
#include "db/PackedRow.h"

#include <deque>
#include <exception>
#include <vector>

struct pg_result;

namespace db::postgres {

class PostgresSession;

class PostgresCursor final : public Cursor {
public:
    // Streaming: the statement was sent in single-row mode; reads up to its first row.
    PostgresCursor(PostgresSession& session, QString statementText);
    // Over a complete result (owned).
    explicit PostgresCursor(pg_result* complete);
    ~PostgresCursor() override;

    int columnCount() const override { return int(columns_.size()); }
    const ColumnInfo& column(int index) const override { return columns_[size_t(index)]; }
    bool fetch(QVector<QVariant>& row) override;
    bool fetchPacked(PackedRow& row) override;
    qint64 rowsAffected() const override { return 0; }

    // Reads every row the server still sends into memory, so the session may run other statements.
    void drain();

private:
    void describe(const pg_result* result);
    // The next result of the stream: a row, or nullptr at its end. Throws on failure.
    pg_result* nextResult();
    void readRow(const pg_result* result, int row, QVector<QVariant>& out) const;
    void readRow(const pg_result* result, int row, PackedRow& out);
    // What fetch() and fetchPacked() share.
    template <typename Row>
    bool next(Row& row);

    PostgresSession* session_ = nullptr;  // while streaming
    QString statementText_;
    std::vector<ColumnInfo> columns_;
    pg_result* pending_ = nullptr;  // a result not yet handed out (first row, or the whole one)
    int pendingRow_ = 0;
    ReadAhead drained_;
    std::exception_ptr failure_;  // the stream failed after the rows drained
    PackedRow::Builder packer_;
};

using db::DoneCursor;

}  // namespace db::postgres
