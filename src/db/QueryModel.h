#pragma once
// A Qt table model over a query, for grids. Rows are read from the query in pages as the view
// scrolls, so opening a very large result does not stall the window. The model follows the
// query's changes (posts, deletes, cancelled caches) through its signals. A row being inserted is
// shown where it will stand once posted, with the values typed so far; it leaves the model when the
// insert is cancelled and becomes an ordinary row when it is posted.
//
// Qt's views call the model from their own code (painting, scrolling, fetching the next page), so
// nothing thrown may leave an entry point: each runs its work under shielded(), which hands the
// error to failed() and leaves the model as it was. The database layer opens no dialogs; the
// toolkit's grid model routes the error to the user. A page that fails to read ends the reading:
// the rows read so far stay, and the view does not ask again until the query is reopened.

#include <QAbstractTableModel>
#include <QPointer>
#include <QString>
#include <exception>
#include <functional>
#include <utility>

namespace db {

class Query;
class Field;

class QueryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit QueryModel(Query* query, QObject* parent = nullptr);

    // Out of line: the guarded pointer needs the complete Query, which this header only declares.
    Query* query() const;

    // Text shown for a value (display formats live above the database layer).
    using Formatter = std::function<QString(const Field&, const QVariant&)>;
    void setFormatter(Formatter formatter) { formatter_ = std::move(formatter); }

    // Rows read per page.
    void setPageSize(int rows) { pageSize_ = rows; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    // Qt's entry points; a derived model extends the read/write functions below instead.
    QVariant data(const QModelIndex& index, int role) const final;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const final;
    Qt::ItemFlags flags(const QModelIndex& index) const final;
    bool setData(const QModelIndex& index, const QVariant& value, int role) final;
    bool canFetchMore(const QModelIndex& parent) const final;
    void fetchMore(const QModelIndex& parent) final;

    // A windowed list (Query::setWindowed) not counted yet, and counting it: the view shows every
    // row of the list from then on, read as it is painted.
    bool sizeToLearn() const;
    void learnSize();

    // Whether a model row is the row being inserted.
    bool isInsertRow(int modelRow) const { return insertRow_ >= 0 && modelRow == insertRow_; }
    // The query row shown at a model row (-1 for the row being inserted), and back.
    int queryRow(int modelRow) const;
    int modelRow(int queryRow) const;
    // The row the query stands on, as a model row (the row being inserted while inserting).
    int currentModelRow() const;
    // A value as shown at a model row: the typed value on the row being inserted.
    QVariant value(int modelRow, int column) const;

Q_SIGNALS:
    // An entry point failed (the message of what it threw), when failed() is not overridden.
    void errorOccurred(const QString& message) const;

protected:
    // The work of the entry points; they may throw.
    virtual QVariant readData(const QModelIndex& index, int role) const;
    virtual QVariant readHeaderData(int section, Qt::Orientation orientation, int role) const;
    virtual Qt::ItemFlags readFlags(const QModelIndex& index) const;
    virtual bool writeData(const QModelIndex& index, const QVariant& value, int role);
    // Where an error thrown under an entry point goes; must not throw.
    virtual void failed(const std::exception_ptr& error) const noexcept;

    // Runs `work`, handing anything it throws to failed(); true when it ran to the end.
    template <typename F>
    bool shielded(F&& work) const noexcept {
        try {
            work();
            return true;
        } catch (...) {
            failed(std::current_exception());
            return false;
        }
    }

private:
    void reset();
    void rowsFetched(int first, int last);
    void stateChanged();
    int queryRows() const { return rows_ - (insertRow_ >= 0 ? 1 : 0); }

    QPointer<Query> query_;
    Formatter formatter_;
    int pageSize_ = 256;
    int rows_ = 0;        // model rows, the row being inserted included
    int insertRow_ = -1;  // model row of the row being inserted, -1 when none
    int columns_ = 0;
    bool fetching_ = false;
    bool readingEnded_ = false;  // a page failed to read: no more fetching until reopened
};

}  // namespace db
