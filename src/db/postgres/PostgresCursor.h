#pragma once
// Forward reader over the rows of one statement on a PostgreSQL session: either over a server
// cursor on the session's list connection, read a batch at a time (a query run outside a
// transaction of the module's, so that a grid shows its first page while the server has not
// computed the rest), or over a result read whole (inside a transaction, where each statement is
// closed before the next). A server cursor nobody reads from for a while (a browse window left
// open on its first page) reads the rest in the background, a batch per turn of the event loop,
// and ends its transaction: no session stays "idle in transaction" for a window left open.

#include "db/DoneCursor.h"
#include "db/Driver.h"
#include "db/Errors.h"
#include "db/PackedRow.h"

#include <QStringList>
#include <QTimer>
#include <deque>
#include <exception>
#include <vector>

struct pg_result;

namespace db::postgres {

class PostgresSession;
class ServerConnection;

class PostgresCursor final : public Cursor {
public:
    // The server cursor `kName`, declared by the session on `connection` (its list connection) in
    // a transaction of the cursor's own that the cursor ends (when it has read the last row, or is
    // closed before). Fetches the first batch.
    // The columns are named as Oracle names them (oracle::oracleCaseName), but for `keptLabels`
    // (oracle::Translation::keptLabels), which keep the server's names.
    PostgresCursor(PostgresSession& session, ServerConnection& connection, QString statementText,
                   QStringList keptLabels);
    // Over a complete result (owned).
    PostgresCursor(pg_result* complete, QStringList keptLabels);
    ~PostgresCursor() override;

    static constexpr char kName[] = "ora_rows";
    // How long a server cursor waits for its reader before it reads the rest in the background.
    static constexpr int kIdleMs = 1000;

    int columnCount() const override { return int(columns_.size()); }
    const ColumnInfo& column(int index) const override { return columns_[size_t(index)]; }
    bool fetch(QVector<QVariant>& row) override;
    bool fetchPacked(PackedRow& row) override;
    qint64 rowsAffected() const override { return 0; }

    // Fetches every row the server cursor still holds and ends its transaction, so the session
    // may run other statements. A failure is reported to the reader when it reaches it.
    void drain();

private:
    void describe(const pg_result* result);
    // Fetches `count` more rows (0: all the rest) into the batches; at the end closes the cursor.
    void fetchBatch(int count);
    // Closes the cursor and commits its transaction; with `failed`, rolls it back instead.
    void finish(bool failed);
    // Reads one more batch in the background (the reader is away); again on the next turn until
    // the last row.
    void readAhead();
    void readRow(const pg_result* result, int row, QVector<QVariant>& out) const;
    void readRow(const pg_result* result, int row, PackedRow& out);
    // What fetch() and fetchPacked() share.
    template <typename Row>
    bool next(Row& row);

    PostgresSession* session_ = nullptr;      // while the server cursor is open
    ServerConnection* connection_ = nullptr;  // the same
    QTimer idle_;
    QString statementText_;
    QStringList keptLabels_;
    std::vector<ColumnInfo> columns_;
    std::deque<pg_result*> batches_;  // results not yet handed out; the front one is being read
    int nextRow_ = 0;                 // in the front batch
    int batchSize_;
    std::exception_ptr failure_;  // a fetch of drain() failed
    PackedRow::Builder packer_;
};

using db::DoneCursor;

}  // namespace db::postgres
