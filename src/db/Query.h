#pragma once
// A statement on a named connection and the rows it returns: the object every window and helper
// of the module works through. Rows are read on demand (a grid over 200 000 rows reads only what
// it shows); edits either go straight to the database through the update statements or, with
// cached updates, stay in memory until applyUpdates() writes them in the caller's transaction.

#include "Driver.h"
#include "Field.h"
#include "KeptRow.h"
#include "UpdateSql.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace db {

class Connection;

enum class DataSetState { Inactive, Browse, Edit, Insert };

struct Param {
    QString name;  // as first written in the statement
    QVariant value;
};

class Query : public QObject {
    Q_OBJECT
public:
    using Event = std::function<void(Query&)>;

    explicit Query(QObject* parent = nullptr, const QString& databaseName = QStringLiteral("Data_Base"));
    ~Query() override;

    // --- statement and parameters -------------------------------------------------------------
    const QStringList& sql() const { return sql_; }
    // Replacing the statement closes the query; values of parameters whose names still occur
    // are kept, the others are dropped.
    void setSql(const QStringList& lines);
    void setSql(const QString& text) { setSql(QStringList{text}); }
    void addSql(const QString& line);
    void removeSqlLine(int index);
    void clearSql() { setSql(QStringList{}); }
    QString sqlText() const { return sql_.join(QLatin1Char('\n')); }

    const std::vector<Param>& params() const { return params_; }
    Param& paramByName(const QString& name);  // throws db::Error when the statement has no such name
    Param* findParam(const QString& name);
    void setParam(const QString& name, const QVariant& value) { paramByName(name).value = value; }

    QString databaseName() const { return databaseName_; }
    Connection& connection() const;

    // --- opening ------------------------------------------------------------------------------
    void open();
    void close();
    void execSql();  // runs a statement that returns no rows
    qint64 rowsAffected() const { return rowsAffected_; }
    bool isActive() const { return state_ != DataSetState::Inactive; }
    DataSetState state() const { return state_; }

    // --- fields -------------------------------------------------------------------------------
    int fieldCount() const { return int(fields_.size()); }
    Field& field(int index) { return *fields_.at(size_t(index)); }
    Field* findField(const QString& name);
    Field& fieldByName(const QString& name);  // throws db::Error "Campo 'X' não encontrado"
    QVariant value(int row, int column);      // for grids: value at a row without moving to it

    // --- navigation ---------------------------------------------------------------------------
    void first();
    void next();
    void prior();
    void last();
    void moveTo(int row);  // 0-based; posts a pending edit or insert first
    bool eof() const { return eof_; }
    bool bof() const { return bof_; }
    bool isEmpty() const;
    int recNo() const { return current_; }  // 0-based current row, -1 when empty
    // Where the row being inserted will stand once posted (0-based), -1 outside insert state.
    int insertPosition() const;
    int recordCount();  // reads every row (a windowed list counts them instead)
    int fetchedCount() const { return int(rows_.size()); }
    bool allFetched() const { return cursor_ == nullptr; }
    int fetchMore(int count);  // reads up to count more rows; returns how many were read

    // --- a list larger than what is shown (a grid's) ----------------------------------------------
    // A windowed list reads its first rows as any other; once it is asked for its size (learnSize(),
    // recordCount(), last(), a row far past those read) the database counts it, and a list of more
    // than kWholeListRows rows reads from then on only the rows asked for, a block of kBlockRows
    // around each, keeping at most kHeldBlocks blocks besides the first rows read - and the current
    // row's block and every block holding a change not yet applied: a list of a million rows costs
    // the memory of a few thousand, and its last row is read without the rows before it. Rows
    // inserted or deleted there with cached updates stand in the list until applied
    // (QueryWindow.cpp). A smaller list goes on reading in order.
    void setWindowed(bool on) { windowed_ = on; }
    bool windowed() const { return windowed_; }
    static constexpr int kBlockRows = 256;
    static constexpr int kHeldBlocks = 16;
    static constexpr int kWholeListRows = 4096;
    // Counts the list when it is windowed, open, not read to its end nor counted yet; no-op
    // otherwise. Only a list of more than kWholeListRows rows then shows every row (sizeLearned).
    void learnSize();
    bool countPending() const { return windowed_ && isActive() && cursor_ && !counted_; }
    // Whether the list's size is known without reading it (counted, or read to its end).
    bool sizeKnown() const { return total_ >= 0 || cursor_ == nullptr; }
    // Rows of the list as far as known: every row once counted, else the rows read so far.
    int knownCount() const { return total_ >= 0 ? total_ : int(rows_.size()); }
    // Rows held in memory now, and rows read from the database since the list opened.
    int rowsHeld() const;
    qint64 rowsRead() const { return rowsRead_; }

    // --- editing ------------------------------------------------------------------------------
    void insert();  // new row before the current one
    void append();  // new row at the end
    void edit();
    void post();
    void cancel();
    void deleteRecord();
    // Whether the row being edited holds values other than those it started with (a new row: the
    // values its new-record handlers gave it).
    bool isModified() const;
    bool canModify() const { return cachedUpdates_ || updateSql_.has_value(); }

    bool cachedUpdates() const { return cachedUpdates_; }
    void setCachedUpdates(bool on);
    void setUpdateSql(std::optional<UpdateSql> statements) { updateSql_ = std::move(statements); }
    const std::optional<UpdateSql>& updateSql() const { return updateSql_; }
    bool updatesPending() const;
    // Writes the cache; on failure the cache stays as it was. A modified or deleted row that another
    // session changed or deleted since it was read is refused (ConcurrentChange.h).
    void applyUpdates();
    // Posts a pending edit and writes the current row alone, with the update statement for its
    // state in the cache; the row then counts as stored while the other rows' cached changes stay
    // pending. On failure the row stays cached as posted.
    void applyCurrentRow();
    void commitUpdates();  // forgets the written changes
    void cancelUpdates();  // discards the cache, restoring the rows as fetched

    // --- the current record across a re-read (KeptRow.h) ---------------------------------------
    // The next time the list closes and opens again with the same statement and parameter values,
    // the record current when it closed is the current row again, found by its key. A record
    // window calls it when it closes on the list's row.
    void keepRecordOnReread() { keepOnReread_ = true; }
    // The fields that tell the list's records apart: those named here, else the key of the update
    // statements (keyFieldsOf). Without any, a re-read starts on the first row.
    void setKeyFields(const QStringList& fields) { keyFields_ = fields; }
    QStringList keyFields() const;

    // --- events (plain callbacks; the handler that throws cancels the operation) ---------------
    Event beforeOpen, afterOpen, beforeClose, afterClose;
    Event beforeInsert, afterInsert, onNewRecord;
    Event beforeEdit, afterEdit, beforePost, afterPost, beforeCancel, afterCancel;
    Event beforeDelete, afterDelete, beforeScroll, afterScroll;

    // A row status in the cache.
    enum class RowStatus { Unmodified, Modified, Inserted };

Q_SIGNALS:
    void opened();
    void closed();
    void stateChanged(db::DataSetState state);
    void currentChanged(int row);
    void rowChanged(int row);   // values of a row changed (post, cancel of an edit)
    void rowInserted(int row);  // a row entered the visible rows
    void rowRemoved(int row);   // a row left the visible rows
    void rowsFetched(int first, int last);
    // A windowed list was counted: it holds `rows` rows, read or not.
    void sizeLearned(int rows);
    // Rows past a windowed list's first rows changed places at once (cached changes undone): the
    // list is to be shown again, knownCount() rows.
    void rowsRearranged();
    void fieldChanged(int fieldIndex);  // a field of the edit buffer was written
    // post() is about to run: what a control holds but has not written yet (a grid's open cell
    // editor) goes into the edit buffer now, so the checks before posting see it.
    void aboutToPost();

private:
    // Reads every row the open cursor still holds.
    void readToTheEnd();
    friend class Field;
    // A row as fetched stays in its compact form (`fetched`, with `values` and `original` empty)
    // until it is edited; from then on `values` and `original` hold it. A row inserted here has
    // no `original` until it is committed.
    struct Row {
        PackedRow fetched;
        QVector<QVariant> values;
        QVector<QVariant> original;  // as fetched or last committed
        RowStatus status = RowStatus::Unmodified;

        QVariant value(int field) const { return values.isEmpty() ? fetched.value(field) : values[field]; }
        QVariant originalValue(int field) const;
        // Gives `values` and `original` their own copies of the fetched values.
        void unpack();
    };
    struct DeletedRow {
        int position;
        Row row;
        qint64 dbOffset = -1;  // a row of a windowed list past its first rows: where the database has it
    };
    // A change, with cached updates, of a windowed list past its first rows: a row inserted before
    // the database's row at dbOffset, or (without `added`) that row deleted from the list.
    struct FarEdit {
        qint64 dbOffset = 0;
        std::unique_ptr<Row> added;
    };
    // Where a position past the first rows stands: the database's row at dbOffset, or the row
    // inserted by farEdits_[edit].
    struct FarPlace {
        qint64 dbOffset = 0;
        int edit = -1;
    };
    struct HeldBlock {
        std::vector<Row> rows;
        quint64 lastUse = 0;
    };

    QVariant currentValue(int field) const;
    QVariant startValue(int field) const;
    QVariant storedValue(int field) const;
    void writeValue(int field, const QVariant& value);
    void requireBrowse(const char* operation) const;
    void requireActive() const;
    void fetchUpTo(int row);
    // Whether the list has a row at `row`, reading up to it (a windowed list counts itself first when
    // the row lies past a block beyond the rows read).
    bool hasRow(int row);
    // The row at a position the list has, read when it is not in memory (a windowed list's block).
    Row& rowAt(int row);
    // The row at a position when it is in memory, else nullptr.
    const Row* heldRow(int row) const;
    ParamValues boundValues() const;
    // Past the first rows of a windowed list read by blocks: the block holding a position past them.
    std::map<int, HeldBlock>::iterator readBlock(int block);
    // Forgets every block (rows moved in the database's order: read again when asked).
    void dropBlocks();
    void clearWindow();
    FarPlace farPlace(int row) const;
    // A row enters, or leaves, the list at a position past its first rows.
    void insertFar(int row, Row&& inserted);
    void removeFar(int row);
    // The writing of cached changes past the first rows, and their undoing.
    void applyFarUpdates();
    void commitFarUpdates();
    bool cancelFarUpdates();  // whether any change was undone
    bool farUpdatesPending() const;
    static bool blockHasChanges(const HeldBlock& block);
    void setCurrent(int row);
    void setState(DataSetState state);
    void startNewRow(int position);
    // A new row is inserted; a stored row is modified or deleted, and checked first.
    enum class RowWrite { NewRow, StoredRow };
    void writeRow(const QStringList& statement, const Row& row, RowWrite kind);
    ParamValues rowValues(const QString& statement, const Row& row);
    void reparseParams();
    void typeFieldsFromCursor();
    // What close() keeps of the current record for the next open(), and where open() finds it.
    void keepCurrentRecord();
    int rowOfKeptRecord(const QVector<QVariant>& params);
    void fire(const Event& event) {
        if (event)
            event(*this);
    }

    QString databaseName_;
    QPointer<Connection> registeredWith_;  // the connection this query is registered with
    QStringList sql_;
    std::vector<Param> params_;
    std::vector<std::unique_ptr<Field>> fields_;
    std::vector<QString> foldedNames_;  // foldName of each field's name, built on first lookup
    std::unique_ptr<Cursor> cursor_;
    std::vector<Row> rows_;
    std::vector<DeletedRow> deleted_;
    Row buffer_;                         // the row being edited or inserted
    QVector<QVariant> editStart_;        // values when the edit began
    QVector<QVariant> newRecordValues_;  // a new row's values once its new-record handlers ran
    int current_ = -1;
    int insertPosition_ = -1;
    bool bof_ = true, eof_ = true;
    bool untypedFields_ = false;  // some field waits for a value to tell its type
    DataSetState state_ = DataSetState::Inactive;
    bool cachedUpdates_ = false;
    std::optional<UpdateSql> updateSql_;
    qint64 rowsAffected_ = 0;
    QStringList keyFields_;
    bool keepOnReread_ = false;
    std::optional<KeptRow> kept_;
    int keptRowsRead_ = 0;   // rows read when the kept record's list closed
    int keptPosition_ = -1;  // the kept record's row when its list closed

    bool windowed_ = false;
    int total_ = -1;                   // the list's rows once counted, -1 before
    bool counted_ = false;             // learnSize() ran since the list opened
    bool byBlocks_ = false;            // rows past rows_ are read by blocks (the cursor is closed)
    int headFromDb_ = 0;               // the database's rows rows_ stands for (where the first block starts)
    qint64 dbRows_ = 0;                // the database's rows of the list, as counted and changed since
    std::map<int, HeldBlock> blocks_;  // by block number past rows_, from headFromDb_ on
    std::vector<FarEdit> farEdits_;    // in the list's order
    quint64 blockUses_ = 0;            // clock of the blocks' last use
    qint64 rowsRead_ = 0;
    Row missing_;  // what a row the database no longer has reads as
};

// Closes a query when the scope ends, however it ends (a close failing then has nothing left to
// undo and is not reported over the failure that may be unwinding).
class ClosesAtEnd {
public:
    explicit ClosesAtEnd(Query& query) : query_(query) {}
    ~ClosesAtEnd() {
        try {
            query_.close();
        } catch (...) {
        }
    }
    ClosesAtEnd(const ClosesAtEnd&) = delete;
    ClosesAtEnd& operator=(const ClosesAtEnd&) = delete;

private:
    Query& query_;
};

}  // namespace db
