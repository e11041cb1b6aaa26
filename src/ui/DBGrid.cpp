#include "DBGrid.h"

#include "ControlHelpers.h"
#include "ErrorRouting.h"
#include "GridHeader.h"
#include "GridIndicator.h"
#include "db/Field.h"
#include "db/Query.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <iterator>
#include <utility>

namespace ui {

DBGrid::DBGrid(QWidget* parent) : GuardedScrollEvents(parent) {
    setVerticalHeader(new GridIndicator(this));
    header_ = new GridHeader(this);
    setHorizontalHeader(header_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        if (!fitting_ && horizontalHeader()->sectionsClickable() &&
            QApplication::mouseButtons() != Qt::NoButton)
            userSized_ = true;
    });
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        if (query_ && section < query_->fieldCount())
            guarded([&] { Q_EMIT titleClicked(query_->field(section).fieldName()); });
    });
}

DBGrid::~DBGrid() {
    setModel(nullptr);
}

void DBGrid::setDataSource(db::Query* query) {
    for (const auto& c : queryConnections_) disconnect(c);
    queryConnections_.clear();
    setModel(nullptr);
    model_.reset();
    query_ = query;
    if (query == nullptr)
        return;
    // A grid shows a list by windows of rows: however long the list, it reads the rows it shows.
    query->setWindowed(true);
    model_ = std::make_unique<GridModel>(query, this);
    // Rows come and go because the query says so (reading, inserting, deleting); the view moving
    // its current row meanwhile must not move the query. The guard goes up before the view takes
    // the model, so before the view reacts, and comes down after it.
    connect(model_.get(), &QAbstractItemModel::rowsAboutToBeRemoved, this, [this] { syncing_ = true; });
    connect(model_.get(), &QAbstractItemModel::rowsAboutToBeInserted, this, [this] { syncing_ = true; });
    setModel(model_.get());
    const auto segueAConsulta = [this] {
        syncing_ = false;
        followQuery();
    };
    connect(model_.get(), &QAbstractItemModel::rowsRemoved, this, segueAConsulta);
    connect(model_.get(), &QAbstractItemModel::rowsInserted, this, segueAConsulta);
    connect(model_.get(), &QAbstractItemModel::modelReset, this, &DBGrid::applyColumns);
    queryConnections_ << connect(query, &db::Query::aboutToPost, this, &DBGrid::commitOpenEditor)
                      << connect(query, &db::Query::currentChanged, this, &DBGrid::followQuery)
                      << connect(query, &db::Query::opened, this, &DBGrid::followQuery)
                      << connect(query, &db::Query::stateChanged, this, &DBGrid::followQuery);
    applyColumns();
}

void DBGrid::setColumns(std::vector<GridColumn> columns) {
    columns_ = std::move(columns);
    applyColumns();
}

GridColumn* DBGrid::column(const QString& fieldName) {
    for (GridColumn& c : columns_)
        if (c.fieldName.compare(fieldName, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

void DBGrid::setColumnTitle(int position, const QString& title) {
    if (position < 0 || position >= int(columns_.size()))
        return;
    columns_[size_t(position)].title = title;
    if (model_)
        Q_EMIT model_->headerDataChanged(Qt::Horizontal, 0, model_->columnCount() - 1);
}

void DBGrid::setReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    // Tab goes round the columns the user types into; a read-only grid has none, and Tab leaves it
    // for the next control (the buttons beside it), as it leaves any other control.
    setTabKeyNavigation(!readOnly);
    setEditTriggers(readOnly ? QAbstractItemView::NoEditTriggers
                             : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                   QAbstractItemView::AnyKeyPressed);
}

void DBGrid::setRowStyle(RowStyleFunction style) {
    rowStyle_ = std::move(style);
    viewport()->update();
}

const GridColumn* DBGrid::listed(int fieldIndex) const {
    if (!query_ || fieldIndex < 0 || fieldIndex >= query_->fieldCount())
        return nullptr;
    const QString name = query_->field(fieldIndex).fieldName();
    for (const GridColumn& c : columns_)
        if (c.fieldName.compare(name, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

QString DBGrid::titleOf(int fieldIndex) const {
    if (const GridColumn* c = listed(fieldIndex); c != nullptr && !c->title.isEmpty())
        return c->title;
    return query_ && fieldIndex < query_->fieldCount() ? query_->field(fieldIndex).displayLabel() : QString();
}

bool DBGrid::columnEditable(int fieldIndex) const {
    if (readOnly_ || !query_ || fieldIndex < 0 || fieldIndex >= query_->fieldCount())
        return false;
    if (query_->field(fieldIndex).isReadOnly() || !query_->canModify())
        return false;
    const GridColumn* c = listed(fieldIndex);
    return c == nullptr || !c->readOnly;
}

void DBGrid::applyColumns() {
    if (!model_ || !query_)
        return;
    QHeaderView* header = horizontalHeader();
    const int count = model_->columnCount();
    if (count == 0 || !query_->isActive())
        return;
    if (columns_.empty()) {
        for (int i = 0; i < count; ++i) {
            header->moveSection(header->visualIndex(i), i);
            header->setSectionHidden(i, !query_->field(i).isVisible());
        }
    } else {
        std::vector<bool> placed(size_t(count), false);
        int position = 0;
        for (const GridColumn& c : columns_) {
            const db::Field* f = query_->findField(c.fieldName);
            if (f == nullptr || f->index() >= count || placed[size_t(f->index())])
                continue;
            const int logical = f->index();
            placed[size_t(logical)] = true;
            header->moveSection(header->visualIndex(logical), position++);
            header->setSectionHidden(logical, !c.visible);
            if (c.width >= 0)
                header->resizeSection(logical, listedWidth(c));
        }
        for (int i = 0; i < count; ++i)
            if (!placed[size_t(i)])
                header->setSectionHidden(i, true);
    }
    applyBands();
    followQuery();
    fitPending_ = true;
}

void DBGrid::setBands(std::vector<GridBand> bands) {
    bands_ = std::move(bands);
    applyBands();
}

void DBGrid::applyBands() {
    // Bands follow the column list; the sections under them are the fields' columns of the
    // statement now open, found again at every opening.
    std::vector<GridHeader::Band> bands;
    size_t position = 0;
    for (const GridBand& b : bands_) {
        GridHeader::Band band{b.caption, {}};
        for (int i = 0; i < b.columns && position < columns_.size(); ++i, ++position) {
            const db::Field* f =
                query_ && query_->isActive() ? query_->findField(columns_[position].fieldName) : nullptr;
            if (f != nullptr)
                band.sections.push_back(f->index());
        }
        bands.push_back(std::move(band));
    }
    header_->setBands(std::move(bands));
}

std::vector<int> DBGrid::shownColumns() const {
    std::vector<int> shown;
    const QHeaderView* header = horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (!header->isSectionHidden(logical))
            shown.push_back(logical);
    }
    return shown;
}

int DBGrid::selectedIndex() const {
    const std::vector<int> shown = shownColumns();
    const int column = currentIndex().isValid() ? currentIndex().column() : -1;
    for (size_t i = 0; i < shown.size(); ++i)
        if (shown[i] == column)
            return int(i);
    return shown.empty() ? -1 : 0;
}

void DBGrid::setSelectedIndex(int position) {
    const std::vector<int> shown = shownColumns();
    if (!model_ || position < 0 || position >= int(shown.size()))
        return;
    const int row = currentIndex().isValid() ? currentIndex().row() : model_->currentModelRow();
    if (row < 0 || row >= model_->rowCount())
        return;
    setCurrentIndex(model_->index(row, shown[size_t(position)]));
}

QString DBGrid::selectedField() const {
    const std::vector<int> shown = shownColumns();
    const int position = selectedIndex();
    if (!query_ || position < 0)
        return {};
    return query_->field(shown[size_t(position)]).fieldName();
}

void DBGrid::selectNextColumn() {
    stepColumn(true);
}

// The columns Enter and Tab stop at: in an editable grid those the user can type into (a grid
// with none of them, like a read-only one, stops at every shown column).
std::vector<int> DBGrid::stopColumns() const {
    const std::vector<int> shown = shownColumns();
    if (readOnly_)
        return shown;
    std::vector<int> editable;
    std::copy_if(shown.begin(), shown.end(), std::back_inserter(editable),
                 [this](int column) { return columnEditable(column); });
    return editable.empty() ? shown : editable;
}

// The next (or previous) stop column after the current one in screen order, from the last back to
// the first; -1 when there is none.
int DBGrid::neighbourColumn(bool forward) const {
    const std::vector<int> shown = shownColumns();
    const std::vector<int> stops = stopColumns();
    if (stops.empty())
        return -1;
    const auto at = std::find(shown.begin(), shown.end(), currentIndex().column());
    const int count = int(shown.size());
    int position = at == shown.end() ? (forward ? -1 : count) : int(at - shown.begin());
    for (int step = 0; step < count; ++step) {
        position = (position + (forward ? 1 : count - 1)) % count;
        if (std::find(stops.begin(), stops.end(), shown[size_t(position)]) != stops.end())
            return shown[size_t(position)];
    }
    return -1;
}

void DBGrid::stepColumn(bool forward) {
    const int column = neighbourColumn(forward);
    if (!model_ || column < 0)
        return;
    const int row = currentIndex().isValid() ? currentIndex().row() : model_->currentModelRow();
    if (row >= 0 && row < model_->rowCount())
        setCurrentIndex(model_->index(row, column));
}

QModelIndex DBGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    // Tab and Shift+Tab go round the row's stop columns instead of on to the next row.
    if ((action == MoveNext || action == MovePrevious) && model_ && currentIndex().isValid()) {
        const int column = neighbourColumn(action == MoveNext);
        return column < 0 ? currentIndex() : model_->index(currentIndex().row(), column);
    }
    return QTableView::moveCursor(action, modifiers);
}

bool DBGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    if (!QTableView::edit(index, trigger, event))
        return false;
    // Watching the editor after the delegate does puts this filter first: Enter and Tab are the
    // grid's before the delegate would close the editor on its own (later, queued).
    if (QWidget* editor = indexWidget(index))
        editor->installEventFilter(this);
    return true;
}

bool DBGrid::eventFilter(QObject* watched, QEvent* event) {
    // A cell editor handing the focus back to its grid is not the grid being entered.
    if (event->type() == QEvent::FocusOut && QApplication::focusWidget() == this)
        focusFromEditor_ = true;
    if (event->type() != QEvent::KeyPress || state() != QAbstractItemView::EditingState ||
        watched != indexWidget(currentIndex()))
        return QTableView::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    const bool enter =
        (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && modifiers == Qt::NoModifier;
    const bool tab = key->key() == Qt::Key_Tab && modifiers == Qt::NoModifier;
    const bool backtab = key->key() == Qt::Key_Backtab;
    if (!enter && !tab && !backtab)
        return QTableView::eventFilter(watched, event);
    guarded([&] {
        commitOpenEditor();
        setFocus();
        stepColumn(!backtab);
    });
    return true;
}

void DBGrid::followQuery() {
    if (!model_ || !query_ || syncing_)
        return;
    const int row = model_->currentModelRow();
    if (row < 0 || row >= model_->rowCount())
        return;
    if (currentIndex().isValid() && currentIndex().row() == row)
        return;
    const std::vector<int> shown = shownColumns();
    if (shown.empty())
        return;
    int column = currentIndex().isValid() ? currentIndex().column() : shown.front();
    if (isColumnHidden(column))
        column = shown.front();
    syncing_ = true;
    setCurrentIndex(model_->index(row, column));
    syncing_ = false;
}

// Whatever posts the row (a save, a new row, leaving, a tab change, a tool bar key) must see what
// the user typed into the cell being edited: the editor writes it before the row is posted. The
// editor is the focused widget inside the viewport while the grid edits (tool bar buttons and
// shortcuts leave the focus where it is).
void DBGrid::commitOpenEditor() {
    if (state() != QAbstractItemView::EditingState)
        return;
    QWidget* editor = QApplication::focusWidget();
    while (editor != nullptr && editor->parentWidget() != viewport()) editor = editor->parentWidget();
    if (editor == nullptr)
        return;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void DBGrid::updateGeometries() {
    QTableView::updateGeometries();
    fillViewport();
    if (fitPending_ && isVisible() && viewport()->width() > 0 && model_ && model_->columnCount() > 0)
        fitColumns();
}

void DBGrid::resizeEvent(QResizeEvent* event) {
    GuardedScrollEvents::resizeEvent(event);
    if (!userSized_)
        fitPending_ = true;
}

// Columns given no width share the grid: each as wide as its title and the values on screen (up to
// a limit); listed columns whose values are cut widen into the room left, and what is left after
// that goes to the text columns without a width, so long names are read whole instead of beside an
// empty half of the grid. Widths the user has dragged stay.
void DBGrid::fitColumns() {
    fitPending_ = false;
    if (!query_ || !query_->isActive() || userSized_)
        return;
    const QScopedValueRollback<bool> fitting(fitting_, true);
    QHeaderView* header = horizontalHeader();
    std::vector<int> autoColumns;
    int used = 0;
    for (int column : shownColumns()) {
        const GridColumn* c = listed(column);
        if (c != nullptr && c->width >= 0) {
            used += header->sectionSize(column);
            continue;
        }
        const int width = std::clamp(std::max(titleWidth(column), shownValuesWidth(column)), kMinimumFitWidth,
                                     kMaximumFitWidth);
        header->resizeSection(column, width);
        used += width;
        autoColumns.push_back(column);
    }
    int left = viewport()->width() - used;
    // Listed columns whose values are cut take what they need of the room left.
    for (int column : shownColumns()) {
        const GridColumn* c = listed(column);
        if (left <= 0 || c == nullptr || c->width < 0)
            continue;
        const int cut = std::min(shownValuesWidth(column), kMaximumFitWidth) - header->sectionSize(column);
        if (cut > 0) {
            header->resizeSection(column, header->sectionSize(column) + std::min(cut, left));
            left -= std::min(cut, left);
        }
    }
    std::vector<int> textColumns;
    std::copy_if(autoColumns.begin(), autoColumns.end(), std::back_inserter(textColumns), [this](int column) {
        const db::FieldType type = query_->field(column).dataType();
        return type == db::FieldType::Text || type == db::FieldType::Memo || type == db::FieldType::Unknown;
    });
    if (textColumns.empty() && !autoColumns.empty())
        textColumns.push_back(autoColumns.back());
    if (left <= 0 || textColumns.empty())
        return;
    int textWidth = 0;
    for (int column : textColumns) textWidth += header->sectionSize(column);
    const int extra = left;
    for (size_t i = 0; i < textColumns.size(); ++i) {
        const int column = textColumns[i];
        const int share =
            i + 1 == textColumns.size() ? left : extra * header->sectionSize(column) / std::max(textWidth, 1);
        header->resizeSection(column, header->sectionSize(column) + share);
        left -= share;
    }
}

// The width the values of a column need on the rows in view (not the whole result read so far:
// the fit runs at every opening and must cost next to nothing).
int DBGrid::shownValuesWidth(int column) const {
    if (!model_ || model_->rowCount() == 0)
        return 0;
    const int first = std::max(rowAt(0), 0);
    int last = rowAt(viewport()->height() - 1);
    if (last < 0)
        last = model_->rowCount() - 1;
    const QFontMetrics metrics = fontMetrics();
    int width = 0;
    for (int row = first; row <= last; ++row) {
        const QString text = model_->index(row, column).data(Qt::DisplayRole).toString();
        width =
            std::max(width, textWidths_.width(font(), text, [&] { return metrics.horizontalAdvance(text); }));
    }
    return width + 2 * kCellPadding;
}

// The width the header asks for a column's title, measured once per title and font.
int DBGrid::titleWidth(int column) const {
    const QHeaderView* header = horizontalHeader();
    const bool marked = header->isSortIndicatorShown() && header->sortIndicatorSection() == column;
    const QString key =
        model_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString() + (marked ? u'\1' : u'\0');
    return titleWidths_.width(header->font(), key, [&] { return header->sectionSizeHint(column); });
}

// Qt's view reads more rows only while the first column of the last row is on screen, which never
// happens when that column is hidden. Rows are read here until they fill the visible area or the
// result ends; scrolling reads the rest.
bool DBGrid::viewportEvent(QEvent* event) {
    const bool handled = GuardedScrollEvents::viewportEvent(event);
    // Once the first rows are on screen the list is counted, so the scroll bar gives its size and a
    // jump anywhere reads only the rows it shows.
    if (event->type() == QEvent::Paint && !sizePending_ && model_ && model_->sizeToLearn()) {
        sizePending_ = true;
        QTimer::singleShot(0, this, [this] {
            sizePending_ = false;
            if (model_)
                model_->learnSize();
        });
    }
    return handled;
}

void DBGrid::fillViewport() {
    if (fillingViewport_ || model_ == nullptr || !isVisible())
        return;
    const QScopedValueRollback<bool> filling(fillingViewport_, true);
    for (int rows = model_->rowCount(); model_->canFetchMore({}); rows = model_->rowCount()) {
        if (rows > 0 && rowViewportPosition(rows - 1) + rowHeight(rows - 1) > viewport()->height())
            break;
        model_->fetchMore({});
        if (model_->rowCount() == rows)
            break;
    }
}

void DBGrid::setTitlesBold(bool bold) {
    QFont font = horizontalHeader()->font();
    font.setBold(bold);
    horizontalHeader()->setFont(font);
    applyColumns();  // the titles' widths changed
}

// A listed column is never narrower than its title.
int DBGrid::listedWidth(const GridColumn& column) const {
    const QString title = column.title.isEmpty() ? column.fieldName : column.title;
    const int titleWidth = horizontalHeader()->fontMetrics().horizontalAdvance(title) + kTitlePadding;
    return std::max(column.width, titleWidth);
}

// With listed columns the grid would be as wide as they are, its row indicator and scroll bar.
QSize DBGrid::sizeHint() const {
    QSize hint = GuardedScrollEvents::sizeHint();
    if (columns_.empty())
        return hint;
    int width =
        2 * frameWidth() + verticalHeader()->sizeHint().width() + verticalScrollBar()->sizeHint().width();
    for (const GridColumn& c : columns_)
        if (c.visible)
            width += listedWidth(c);
    hint.setWidth(width);
    return hint;
}

bool DBGrid::event(QEvent* event) {
    // Claiming the key keeps the window's shortcut map from seeing it (two items on one key would
    // make it ambiguous and neither would run); the key then arrives here as a key press.
    if (event->type() == QEvent::ShortcutOverride &&
        actionForKey(actions(), *static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return GuardedScrollEvents::event(event);
}

void DBGrid::keyPressEvent(QKeyEvent* event) {
    if (QAction* action = actionForKey(actions(), *event)) {
        event->accept();
        action->trigger();
        return;
    }
    // Ctrl+Tab and Ctrl+Shift+Tab change the page of the page control the grid is on: the table
    // would take them as Tab.
    if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) &&
        (event->modifiers() & Qt::ControlModifier)) {
        event->ignore();
        return;
    }
    if (event->key() == Qt::Key_Down && event->modifiers() == Qt::NoModifier && onLastRowOfEditableList()) {
        event->accept();
        appendFromLastRow();
        return;
    }
    // Ctrl+Home and Ctrl+End go to the first and last row in the current column, as a data grid
    // does (Qt's table goes to the first or last cell of the row).
    const bool control = event->modifiers() == Qt::ControlModifier;
    if (control && (event->key() == Qt::Key_Home || event->key() == Qt::Key_End) && query_ &&
        query_->isActive()) {
        event->accept();
        if (event->key() == Qt::Key_Home)
            query_->first();
        else
            query_->last();
        return;
    }
    QTableView::keyPressEvent(event);
}

bool DBGrid::onLastRowOfEditableList() const {
    return !readOnly_ && query_ && query_->isActive() && query_->canModify() && model_ &&
           currentIndex().isValid() && currentIndex().row() == model_->rowCount() - 1 &&
           !model_->canFetchMore({});
}

// Down from the last row starts a new row, as a data grid does: the row being typed is posted
// first (a refused post keeps it), and a new row nothing was typed into stays the only one.
void DBGrid::appendFromLastRow() {
    commitOpenEditor();
    if (query_->state() == db::DataSetState::Insert && !query_->isModified())
        return;
    query_->append();
}

void DBGrid::focusInEvent(QFocusEvent* event) {
    const bool fromEditor = std::exchange(focusFromEditor_, false);
    GuardedScrollEvents::focusInEvent(event);
    if (!fromEditor && focusMovesWithinWindow(*event))
        Q_EMIT entered();
}

void DBGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    verticalHeader()->viewport()->update();
    if (syncing_ || !query_ || !current.isValid() || !query_->isActive())
        return;
    const int row = current.row();
    if (row == model_->currentModelRow())
        return;
    syncing_ = true;
    // Moving posts a pending edit; when that fails the grid goes back to the query's row.
    const bool moved = guarded([&] { query_->moveTo(row); });
    syncing_ = false;
    if (!moved || query_->recNo() != row)
        QTimer::singleShot(0, this, &DBGrid::followQuery);
}

QVariant rowValue(db::Query& query, int row, const QString& fieldName) {
    const db::Field* f = query.findField(fieldName);
    return f != nullptr ? query.value(row, f->index()) : QVariant();
}

}  // namespace ui
