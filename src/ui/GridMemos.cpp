#include "GridMemos.h"

#include "DBGrid.h"
#include "ErrorRouting.h"

#include <QKeyEvent>
#include <QPlainTextEdit>

namespace ui {
namespace {

const QString kPopup = QStringLiteral("MemoPopup");

bool isColumnOf(const DBGrid& grid, const QString& fieldName, const QModelIndex& index) {
    db::Query* q = grid.dataSource();
    return index.isValid() && q != nullptr && q->isActive() && index.column() < q->fieldCount() &&
           q->field(index.column()).fieldName().compare(fieldName, Qt::CaseInsensitive) == 0;
}

// A read-only text box shown as a pop-up; Esc closes it as it closes any pop-up.
class MemoPopup final : public QPlainTextEdit {
public:
    explicit MemoPopup(QWidget* owner) : QPlainTextEdit(owner) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
            close();
            return;
        }
        QPlainTextEdit::keyPressEvent(event);
    }
};

void showMemo(DBGrid& grid, const QModelIndex& index, const QString& text) {
    if (QPlainTextEdit* open = openMemo(grid))
        open->close();
    // A window of its own (a pop-up), owned by the grid and gone when it closes.
    auto* memo = new MemoPopup(&grid);
    memo->setObjectName(kPopup);
    memo->setWindowFlags(Qt::Popup);
    memo->setAttribute(Qt::WA_DeleteOnClose);
    memo->setReadOnly(true);
    memo->setPlainText(text);
    const QRect cell = grid.visualRect(index);
    const QPoint below = grid.viewport()->mapToGlobal(cell.bottomLeft());
    memo->setGeometry(QRect(below, QSize(std::max(cell.width(), 360), 160)));
    memo->show();
    memo->setFocus();
}

}  // namespace

void setMemoColumn(DBGrid& grid, const QString& fieldName) {
    QObject::connect(&grid, &QAbstractItemView::doubleClicked, &grid,
                     guardedSlot([&grid, fieldName](const QModelIndex& index) {
                         if (!isColumnOf(grid, fieldName, index))
                             return;
                         // The stored text itself, every line of it, not the cell's shortened one.
                         showMemo(grid, index,
                                  rowValue(*grid.dataSource(), index.row(), fieldName).toString());
                     }));
}

QPlainTextEdit* openMemo(const DBGrid& grid) {
    for (QPlainTextEdit* memo : grid.findChildren<QPlainTextEdit*>(kPopup, Qt::FindDirectChildrenOnly))
        if (memo->isVisible())
            return memo;
    return nullptr;
}

}  // namespace ui
