#pragma once
// Grid over a query: one row per result row, read in pages as it scrolls.
//
// Columns: with no column list every field shows in query order under its display label;
// with one, only the listed fields show, in the list's order, with their titles and widths. The
// list is applied again every time the query opens, so it survives reopening with new columns.
// A click on a title emits titleClicked with the column's field name (title sorting is the
// window's). The grid's current row and the query's current row follow each other. Rows can be
// coloured per row. Read-only by default; editable, a cell edit puts the query into edit state
// and writes the field, and leaving the row posts it (as moving the query does); Down on the last
// row starts a new one.
// The keys of actions added to the grid (its popup menu's items) belong to the grid while it has
// the focus, even where the window's menu uses the same key.

#include "GridModel.h"
#include "GuardedEvents.h"
#include "db/Query.h"

#include <QFont>
#include <QHash>
#include <QPointer>
#include <QTableView>
#include <functional>
#include <memory>
#include <vector>

namespace ui {

struct GridColumn {
    QString fieldName;
    QString title;   // empty: the field's display label
    int width = -1;  // pixels; -1 keeps the default
    bool visible = true;
    bool readOnly = false;
    // How a value reads on screen when it is not the value itself (a coded state the database
    // describes in Portuguese, shown in the window's language); empty: the field's display text.
    std::function<QString(const QVariant&)> shownAs = {};
};

// A band of titles over a run of consecutive listed columns (GridColumn list order).
struct GridBand {
    QString caption;  // empty: a blank band
    int columns = 1;
};

class GridHeader;

class DBGrid : public GuardedScrollEvents<QTableView> {
    Q_OBJECT
    Q_PROPERTY(bool readOnly READ isReadOnly WRITE setReadOnly)
public:
    explicit DBGrid(QWidget* parent = nullptr);
    ~DBGrid() override;
    using QTableView::edit;

    void setDataSource(db::Query* query);
    db::Query* dataSource() const { return query_; }

    void setColumns(std::vector<GridColumn> columns);
    const std::vector<GridColumn>& columns() const { return columns_; }
    // The listed column of a field, or nullptr.
    GridColumn* column(const QString& fieldName);
    // Sets a listed column's title (0-based position in the list).
    void setColumnTitle(int position, const QString& title);
    // A row of bands above the column titles, each over the next `columns` listed columns; none
    // (the default) leaves one row of titles.
    void setBands(std::vector<GridBand> bands);
    const std::vector<GridBand>& bands() const { return bands_; }
    GridHeader* header() const { return header_; }

    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return readOnly_; }

    void setRowStyle(RowStyleFunction style);
    const RowStyleFunction& rowStyle() const { return rowStyle_; }

    // Shown columns in screen order, as model column numbers (field indexes).
    std::vector<int> shownColumns() const;
    // Position of the selected column among the shown ones (-1 when none), and its field name.
    int selectedIndex() const;
    void setSelectedIndex(int position);
    QString selectedField() const;
    // The selected column moves to the next one the user can type into (any shown column in a
    // read-only grid), from the last back to the first: Enter, and Tab inside an editable grid (Tab
    // leaves a read-only one; Ctrl+Tab changes the page of the page control it is on).
    void selectNextColumn();

    void setTitlesBold(bool bold);
    QSize sizeHint() const override;

    // Title of a model column as the grid shows it.
    QString titleOf(int fieldIndex) const;
    // The listed column of a model column, or nullptr.
    const GridColumn* listed(int fieldIndex) const;
    // Whether a model column may be edited in this grid.
    bool columnEditable(int fieldIndex) const;

Q_SIGNALS:
    void titleClicked(const QString& fieldName);
    // The focus came into the grid from another control of its window (not from one of its own
    // cell editors, nor with the window's activation).
    void entered();

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void updateGeometries() override;
    void resizeEvent(QResizeEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyColumns();
    void applyBands();
    void followQuery();
    void commitOpenEditor();
    bool onLastRowOfEditableList() const;
    void appendFromLastRow();
    std::vector<int> stopColumns() const;
    int neighbourColumn(bool forward) const;
    void stepColumn(bool forward);
    void fillViewport();
    void fitColumns();
    int listedWidth(const GridColumn& column) const;
    int shownValuesWidth(int column) const;
    int titleWidth(int column) const;

    QPointer<db::Query> query_;
    std::unique_ptr<GridModel> model_;
    std::vector<GridColumn> columns_;
    std::vector<GridBand> bands_;
    GridHeader* header_ = nullptr;
    RowStyleFunction rowStyle_;
    bool readOnly_ = true;
    bool syncing_ = false;
    bool fillingViewport_ = false;
    bool sizePending_ = false;  // the list's count is due once the event loop turns
    bool fitPending_ = false;   // columns without a width are fitted at the next layout
    bool fitting_ = false;
    // Widths already measured, by text, in one font (forgotten when the font changes or they grow
    // many): the fit measures the titles and the values on screen at every opening, and shaping a
    // text is the dearest part of it.
    class MeasuredWidths {
    public:
        template <typename Measure>
        int width(const QFont& font, const QString& key, Measure measure) {
            if (font_ != font || widths_.size() > 4096) {
                widths_.clear();
                font_ = font;
            }
            auto it = widths_.constFind(key);
            if (it == widths_.constEnd())
                it = widths_.insert(key, measure());
            return *it;
        }

    private:
        QHash<QString, int> widths_;
        QFont font_;
    };
    mutable MeasuredWidths textWidths_;   // values, in the grid's font
    mutable MeasuredWidths titleWidths_;  // titles (with or without the sort mark), in the header's
    bool userSized_ = false;
    bool focusFromEditor_ = false;  // the focus is coming back from a cell editor  // the user dragged a
                                    // column: widths are theirs from then on
    static constexpr int kMinimumFitWidth = 40;
    static constexpr int kMaximumFitWidth = 400;
    static constexpr int kTitlePadding = 12;
    static constexpr int kCellPadding = 5;  // each side of a value
    QList<QMetaObject::Connection> queryConnections_;
};

// A value of a row without moving the query (for row colours): the field by name, null when the
// query has no such field.
QVariant rowValue(db::Query& query, int row, const QString& fieldName);

}  // namespace ui
