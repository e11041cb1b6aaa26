#include "PostgresCursor.h"

#include "PostgresSession.h"
#include "PostgresValues.h"
#include "ServerConnection.h"
#include "db/Errors.h"
#include "db/oracle/SchemaNames.h"

#include <libpq-fe.h>

#include <algorithm>
#include <utility>

namespace db::postgres {
namespace {

// The first batch is about a grid's first page; later ones grow, so that a list read to its end
// takes few round trips.
constexpr int kFirstBatch = 128;
constexpr int kLargestBatch = 8192;

}  // namespace

PostgresCursor::PostgresCursor(PostgresSession& session, ServerConnection& connection, QString statementText,
                               QStringList keptLabels)
    : session_(&session),
      connection_(&connection),
      statementText_(std::move(statementText)),
      keptLabels_(std::move(keptLabels)),
      batchSize_(kFirstBatch) {
    session.streaming_ = this;
    idle_.setSingleShot(true);
    idle_.setInterval(kIdleMs);
    QObject::connect(&idle_, &QTimer::timeout, [this] { readAhead(); });
    fetchBatch(batchSize_);
}

PostgresCursor::PostgresCursor(pg_result* complete, QStringList keptLabels)
    : keptLabels_(std::move(keptLabels)), batchSize_(0) {
    describe(complete);
    batches_.push_back(complete);
}

PostgresCursor::~PostgresCursor() {
    // Left before its end (a grid closed after its first page): the rest is never computed.
    if (session_)
        finish(false);
    for (pg_result* r : batches_) PQclear(r);
}

void PostgresCursor::describe(const pg_result* result) {
    if (!columns_.empty())
        return;
    const int n = PQnfields(result);
    columns_.reserve(size_t(n));
    for (int c = 0; c < n; ++c) {
        const QString name = columnName(result, c);
        columns_.push_back(
            {keptLabels_.contains(name) ? name : oracle::oracleCaseName(name), fieldType(result, c)});
    }
}

void PostgresCursor::fetchBatch(int count) {
    QByteArray command = "FETCH ";
    command += count > 0 ? QByteArray::number(count) : QByteArray("ALL");
    command += " FROM ";
    command += kName;
    PGresult* r = connection_->exec(command, statementText_);
    if (r == nullptr || PQresultStatus(r) != PGRES_TUPLES_OK) {
        // The failure is read before the rollback below runs on the connection.
        try {
            session_->fail(*connection_, r, statementText_);
        } catch (...) {
            finish(true);
            throw;
        }
    }
    describe(r);
    const bool last = count == 0 || PQntuples(r) < count;
    if (PQntuples(r) > 0)
        batches_.push_back(r);
    else
        PQclear(r);
    if (last)
        finish(false);
    else
        idle_.start();
}

void PostgresCursor::readAhead() {
    if (!session_)
        return;
    if (connection_->busy()) {  // a wait of this connection let the event loop run
        idle_.start();
        return;
    }
    try {
        fetchBatch(kLargestBatch);
    } catch (...) {
        // Reported to the reader once it reaches the failure.
        failure_ = std::current_exception();
        return;
    }
    if (session_)
        idle_.start(0);
}

void PostgresCursor::finish(bool failed) {
    idle_.stop();
    PostgresSession* session = std::exchange(session_, nullptr);
    ServerConnection* connection = std::exchange(connection_, nullptr);
    session->streaming_ = nullptr;
    if (!connection->usable())
        return;  // the server ended the transaction with the connection
    QByteArray command = "ROLLBACK";
    if (!failed)
        command = QByteArray("CLOSE ") + kName + "; COMMIT";
    else
        session->readerContext_.clear();  // the context set in the transaction is undone
    PQclear(connection->exec(command, QString::fromLatin1(command)));
}

void PostgresCursor::readRow(const pg_result* result, int row, QVector<QVariant>& out) const {
    const int n = int(columns_.size());
    out.resize(n);
    for (int c = 0; c < n; ++c) out[c] = readValue(result, row, c);
}

void PostgresCursor::readRow(const pg_result* result, int row, PackedRow& out) {
    const int n = int(columns_.size());
    for (int c = 0; c < n; ++c) packValue(result, row, c, packer_);
    out = packer_.finish();
}

template <typename Row>
bool PostgresCursor::next(Row& row) {
    while (!batches_.empty() && nextRow_ >= PQntuples(batches_.front())) {
        PQclear(batches_.front());
        batches_.pop_front();
        nextRow_ = 0;
    }
    if (batches_.empty()) {
        if (failure_)
            std::rethrow_exception(std::exchange(failure_, nullptr));
        if (!session_)
            return false;
        batchSize_ = std::min(batchSize_ * 2, kLargestBatch);
        fetchBatch(batchSize_);
        return next(row);
    }
    readRow(batches_.front(), nextRow_++, row);
    return true;
}

bool PostgresCursor::fetch(QVector<QVariant>& row) {
    return next(row);
}

bool PostgresCursor::fetchPacked(PackedRow& row) {
    return next(row);
}

void PostgresCursor::drain() {
    if (!session_)
        return;
    try {
        fetchBatch(0);
    } catch (...) {
        // Reported to the reader once it reaches the failure, not to whoever needed the connection.
        failure_ = std::current_exception();
    }
}

}  // namespace db::postgres
