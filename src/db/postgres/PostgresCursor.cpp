#include "PostgresCursor.h"

#include "PostgresSession.h"
#include "PostgresValues.h"
#include "db/Errors.h"

#include <libpq-fe.h>

#include <utility>

namespace db::postgres {

PostgresCursor::PostgresCursor(PostgresSession& session, QString statementText)
    : session_(&session), statementText_(std::move(statementText)) {
    session.streaming_ = this;
    try {
        pending_ = nextResult();
    } catch (...) {
        session.streaming_ = nullptr;
        throw;
    }
}

PostgresCursor::PostgresCursor(pg_result* complete) : pending_(complete) {
    describe(complete);
}

PostgresCursor::~PostgresCursor() {
    if (session_) {
        // Left before its end (a grid closed after its first page): the server stops sending,
        // and what it sent already is thrown away unread, so the connection is free again.
        PGconn* conn = session_->conn_;
        if (PGcancel* cancel = PQgetCancel(conn)) {
            char error[256];
            PQcancel(cancel, error, int(sizeof error));
            PQfreeCancel(cancel);
        }
        while (PGresult* r = PQgetResult(conn)) PQclear(r);
        session_->streaming_ = nullptr;
    }
    PQclear(pending_);
}

void PostgresCursor::describe(const pg_result* result) {
    if (!columns_.empty())
        return;
    const int n = PQnfields(result);
    columns_.reserve(size_t(n));
    for (int c = 0; c < n; ++c) columns_.push_back({columnName(result, c), fieldType(result, c)});
}

pg_result* PostgresCursor::nextResult() {
    PGresult* r = PQgetResult(session_->conn_);
    if (r == nullptr) {
        session_->streaming_ = nullptr;
        session_ = nullptr;
        return nullptr;
    }
    const ExecStatusType status = PQresultStatus(r);
    if (status == PGRES_SINGLE_TUPLE) {
        describe(r);
        return r;
    }
    if (status == PGRES_TUPLES_OK) {
        // The end of the rows: still names the columns of an empty result.
        describe(r);
        PQclear(r);
        while ((r = PQgetResult(session_->conn_)) != nullptr) PQclear(r);
        session_->streaming_ = nullptr;
        session_ = nullptr;
        return nullptr;
    }
    PostgresSession* session = session_;
    session_->streaming_ = nullptr;
    session_ = nullptr;
    session->fail(r, statementText_);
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
    if (!drained_.empty()) {
        takeReadAhead(drained_, row);
        return true;
    }
    if (pending_ && pendingRow_ < PQntuples(pending_)) {
        readRow(pending_, pendingRow_++, row);
        return true;
    }
    PQclear(pending_);
    pending_ = nullptr;
    if (failure_)
        std::rethrow_exception(std::exchange(failure_, nullptr));
    if (!session_)
        return false;
    pending_ = nextResult();
    pendingRow_ = 0;
    if (!pending_)
        return false;
    readRow(pending_, pendingRow_++, row);
    return true;
}

bool PostgresCursor::fetch(QVector<QVariant>& row) {
    return next(row);
}

bool PostgresCursor::fetchPacked(PackedRow& row) {
    return next(row);
}

void PostgresCursor::drain() {
    if (pending_) {
        for (; pendingRow_ < PQntuples(pending_); ++pendingRow_) {
            QVector<QVariant> row;
            readRow(pending_, pendingRow_, row);
            drained_.push_back(std::move(row));
        }
        PQclear(pending_);
        pending_ = nullptr;
    }
    try {
        while (session_) {
            pg_result* r = nextResult();
            if (!r)
                break;
            QVector<QVariant> row;
            readRow(r, 0, row);
            drained_.push_back(std::move(row));
            PQclear(r);
        }
    } catch (...) {
        // Reported to the reader once it reaches the failure, not to whoever needed the connection.
        failure_ = std::current_exception();
    }
}

}  // namespace db::postgres
