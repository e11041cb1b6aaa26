#include "DBMemo.h"

#include "db/Field.h"

#include <QTextBlock>
#include <QTextCursor>

namespace ui {

DBMemo::DBMemo(QWidget* parent) : GuardedScrollEvents(parent), link_(this) {
    setTabChangesFocus(true);  // Tab goes on to the next control; a memo takes line breaks only
    connect(&link_, &FieldLink::changed, this, &DBMemo::refresh);
    connect(this, &QPlainTextEdit::textChanged, this, &DBMemo::edited);
}

void DBMemo::refresh() {
    if (link_.busy())
        return;
    const db::Field* f = link_.field();
    QString text = f != nullptr ? f->asString() : QString();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (text == toPlainText())
        return;
    updating_ = true;
    setPlainText(text);
    updating_ = false;
}

void DBMemo::edited() {
    if (updating_)
        return;
    QString text = toPlainText();
    if (maxLength_ > 0 && text.size() > maxLength_) {
        // Refuse what went past the limit: drop the excess just before the cursor.
        const int excess = int(text.size()) - maxLength_;
        QTextCursor cursor = textCursor();
        updating_ = true;
        cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, std::min(excess, cursor.position()));
        cursor.removeSelectedText();
        if (toPlainText().size() > maxLength_) {  // pasted at the start: cut the end
            QString kept = toPlainText().left(maxLength_);
            setPlainText(kept);
            moveCursor(QTextCursor::End);
        }
        updating_ = false;
        text = toPlainText();
    }
    if (!link_.writeFromUser(text)) {
        updating_ = true;
        const db::Field* f = link_.field();
        setPlainText(f != nullptr ? f->asString() : QString());
        updating_ = false;
    }
}

}  // namespace ui
