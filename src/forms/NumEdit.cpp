/*
 * Edits a number whose only storage is the text of the line: Value parses that text, and setValue
 * and setDecimals write it back through fixed. A typed key goes from keyPressEvent to
 * filterCharacter, which refuses it, applies it, or leaves it to QLineEdit. Gaining the focus
 * rewrites the text in plain form; losing it checks the range and either emits exited or schedules
 * the focus to come back. Without the focus, paintEvent draws formattedText and the stored text
 * stays as it is.
 */
#include "NumEdit.h"

#include "db/Formats.h"
#include "ui/ControlHelpers.h"
#include "ui/Desktop.h"
#include "ui/FormatFloat.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>
#include <cmath>

namespace quaro {

namespace {
QChar separator() {
    return db::moduleFormats().decimalSeparator;
}
}  // namespace

TNumEdit::TNumEdit(QWidget* parent) : GuardedEvents(parent) {
    QLineEdit::setAlignment(alignment_ | Qt::AlignVCenter);
    setText(fixed(0, decimals_));
}

// The leading "0" gives empty text the value 0. Characters that are neither digits nor the first
// separator are skipped, so with a comma as separator "1.234,50" collects "01234.50" and yields
// 1234.5.
double TNumEdit::parse(const QString& text) {
    QString collected = QStringLiteral("0");
    bool hasSeparator = false;
    for (const QChar c : text) {
        if (c.isDigit()) {
            collected.append(c);
        } else if (c == separator() && !hasSeparator) {
            collected.append(QLatin1Char('.'));
            hasSeparator = true;
        }
    }
    double value = collected.toDouble();
    if (collected != QLatin1String("0") && text.startsWith(QLatin1Char('-')))
        value = -value;
    return value;
}

QString TNumEdit::fixed(double value, int decimals) {
    QString s = QString::number(value, 'f', decimals);
    // s still has a full stop here, which parse may skip as a foreign character. The test holds
    // all the same, because only zero digits can give 0: "-0.00" loses its sign, "-0.01" keeps it.
    if (s.startsWith(QLatin1Char('-')) && parse(s) == 0)
        s.remove(0, 1);  // no "-0,00"
    return s.replace(QLatin1Char('.'), separator());
}

double TNumEdit::Value() const {
    // Text equal to the object's own name counts as zero; otherwise the digit in a name like
    // "NumEdit1" would be read as 1.
    if (!objectName().isEmpty() && text() == objectName())
        return 0;
    return parse(text());
}

void TNumEdit::setValue(double value) {
    setText(fixed(value, decimals_));
    if (hasFocus())
        selectAll();
    update();
}

// Since the text is the value, lowering the number of places rounds for good: 12,34 set to 0
// decimals becomes 12, and going back to 2 gives 12,00.
void TNumEdit::setDecimals(int decimals) {
    const double v = Value();
    decimals_ = std::clamp(decimals, 0, 255);
    setText(fixed(v, decimals_));
}

void TNumEdit::setShowSeparator(bool on) {
    showSeparator_ = on;
    update();
}

void TNumEdit::setAlignmentKind(Qt::Alignment alignment) {
    // Only the horizontal part is kept; the vertical one is always centred, here and in
    // paintEvent.
    alignment_ = alignment & Qt::AlignHorizontal_Mask;
    QLineEdit::setAlignment(alignment_ | Qt::AlignVCenter);
    if (hasFocus())
        selectAll();
    update();
}

QString TNumEdit::formattedText() const {
    // With separators and 2 decimals the pattern is "#,##0.00"; with 0 decimals it ends before the
    // full stop.
    QString pattern = showSeparator_ ? QStringLiteral("#,##0") : QStringLiteral("0");
    if (decimals_ > 0)
        pattern += QLatin1Char('.') + QString(decimals_, QLatin1Char('0'));
    return ui::formatFloat(pattern, Value());
}

bool TNumEdit::inRange(double value) const {
    // Both limits at 0, their defaults, mean no range at all. Otherwise both ends are included.
    if (MinValue == 0 && MaxValue == 0)
        return true;
    return value <= MaxValue && value >= MinValue;
}

void TNumEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (!ui::focusMovesWithinWindow(*event))
        return;
    setText(fixed(Value(), decimals_));
    selectAll();
}

void TNumEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (!ui::focusMovesWithinWindow(*event)) {
        update();
        return;
    }
    if (inRange(Value())) {
        update();
        Q_EMIT exited();
        return;
    }
    // The focus is already on its way elsewhere; it is taken back once that has happened, also
    // when the handler below fails.
    selectAll();
    // Passing this as the context drops the pending call if the edit is destroyed before the event
    // loop runs it.
    QTimer::singleShot(0, this, [this] {
        setFocus(Qt::OtherFocusReason);
        selectAll();
    });
    if (OnOutOfRange)
        OnOutOfRange();
    else
        ui::desktop().beep();
}

void TNumEdit::mousePressEvent(QMouseEvent* event) {
    const bool hadFocus = hasFocus();
    QLineEdit::mousePressEvent(event);
    if (!hadFocus && event->button() == Qt::LeftButton)
        selectAll();
}

void TNumEdit::refuse() {
    ui::desktop().beep();
}

// Steps that change the text here also place the caret themselves, because setText moves it to the
// end.
bool TNumEdit::filterCharacter(QChar ch) {
    const QChar sep = separator();
    if (ch == QLatin1Char(',') || ch == QLatin1Char('.'))
        ch = sep;
    const bool minus = ch == QLatin1Char('-');
    if (!ch.isDigit() && ch != sep && !minus && ch != QChar(8)) {
        refuse();
        return true;
    }
    QString t = text();
    const int caret = cursorPosition();
    const bool wholeSelected = !t.isEmpty() && selectedText().length() == t.length();
    // Nothing may be typed in front of the minus sign, so the key is swallowed without a beep.
    if (Value() < 0 && caret == 0 && !hasSelectedText() && !minus)
        return true;
    if (ch == sep && decimals_ == 0) {
        refuse();
        return true;
    }
    if (minus) {
        // insert replaces the selection, so a minus over a fully selected text starts a new
        // negative number.
        if (wholeSelected || t.isEmpty()) {
            insert(QStringLiteral("-"));
            return true;
        }
        // The caret shifts by one with the sign and so stays beside the same digit. A zero value
        // has no sign to toggle, and the key is used up without effect.
        const double v = Value();
        if (v > 0) {
            t.prepend(QLatin1Char('-'));
            setText(t);
            setCursorPosition(caret + 1);
        } else if (v < 0 && t.startsWith(QLatin1Char('-'))) {
            t.remove(0, 1);
            setText(t);
            setCursorPosition(std::max(0, caret - 1));
        }
        return true;
    }
    if (ch == sep && !wholeSelected) {
        const int at = t.indexOf(sep);
        // A second separator is not inserted; the caret jumps behind the existing one, ready for
        // the decimals.
        if (at >= 0) {
            deselect();
            setCursorPosition(at + 1);
            return true;
        }
        // The digits after the caret become the decimals, so the surplus is cut first. With 2
        // decimals and the caret after the 1, "12345" becomes "123" and then "1,23".
        if (t.length() - caret > decimals_)
            t.truncate(caret + decimals_);
        t.insert(caret, sep);
        setText(t);
        setCursorPosition(caret + 1);
        return true;
    }
    if (ch.isDigit() && !hasSelectedText()) {
        const int at = t.indexOf(sep);
        // Once the decimals are full, a digit typed among them pushes the last one out: "12,34"
        // with the caret after the comma and a 9 typed becomes "12,3", then "12,93". At the end of
        // the text there is no room and the digit is refused.
        if (at >= 0 && caret > at && t.length() - at - 1 >= decimals_) {
            if (caret >= t.length()) {
                refuse();
                return true;
            }
            t.chop(1);
            t.insert(caret, ch);
            setText(t);
            setCursorPosition(caret + 1);
            return true;
        }
    }
    // Reached only with the whole text selected. Inserting sep here, not the typed key, turns a
    // full stop into the configured separator.
    if (ch == sep) {
        insert(QString(sep));
        return true;
    }
    return false;
}

void TNumEdit::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    // Keys without text, such as the arrows, must leave here because typed.at(0) below needs a
    // character.
    if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Paste) ||
        event->matches(QKeySequence::Cut) || event->matches(QKeySequence::SelectAll) || typed.isEmpty()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QChar ch = typed.at(0);
    // Enter, Tab and Esc belong to the window; other control keys (arrows, Delete) edit as usual.
    if (ch == QLatin1Char('\r') || ch == QLatin1Char('\n') || ch == QLatin1Char('\t') || ch == QChar(27) ||
        ch == QChar(127) || (ch.unicode() < 32 && ch != QChar(8))) {
        if (ch.unicode() < 32 && ch != QLatin1Char('\r') && ch != QLatin1Char('\n') &&
            ch != QLatin1Char('\t') && ch != QChar(27)) {
            refuse();
            return;
        }
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (ch == QChar(8) || event->key() == Qt::Key_Backspace) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (filterCharacter(ch)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TNumEdit::paintEvent(QPaintEvent* event) {
    if (hasFocus()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter p(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &p, this);
    const QRect area = style()
                           ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
                           .marginsRemoved(textMargins())
                           .adjusted(2, 0, -3, 0);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    p.drawText(area, int(alignment_ | Qt::AlignVCenter), formattedText());
}

}  // namespace quaro
