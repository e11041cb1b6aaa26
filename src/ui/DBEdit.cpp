/*
 * Carries text between a one-line edit and its field. A keystroke reaches edited, which tries to
 * write at once; text refused there sets pending_ and gets its second try in updateRecord when the
 * focus leaves. In the other direction refresh reapplies the mask, shows the field's value and
 * clears pending_, so it must not run while refused text is still wanted.
 */
#include "DBEdit.h"

#include "Desktop.h"
#include "ErrorRouting.h"
#include "FieldText.h"
#include "db/Errors.h"
#include "db/Field.h"

#include <QTimer>
#include <QValidator>

namespace ui {
namespace {

// Turns typed letters into capitals as they are typed (undo and cursor keep working).
class UpperCaseValidator final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        input = input.toUpper();
        return Acceptable;
    }
};

}  // namespace

DBEdit::DBEdit(QWidget* parent) : GuardedEvents(parent), link_(this) {
    connect(&link_, &FieldLink::changed, this, &DBEdit::refresh);
    connect(this, &QLineEdit::textEdited, this, &DBEdit::edited);
}

void DBEdit::setUpperCase(bool on) {
    upperCase_ = on;
    applyMask();
}

void DBEdit::setEditMask(const QString& delphiMask) {
    ownMask_ = delphiMask;
    applyMask();
}

void DBEdit::applyMask() {
    QString wanted = ownMask_;
    if (wanted.isEmpty()) {
        if (const db::Field* f = link_.field())
            wanted = f->editMask();
    }
    // Worked out before the two assignments below, while appliedMask_ and mask_ still describe the
    // previous mask.
    const bool changed = wanted != appliedMask_ || mask_.isEmpty() != wanted.isEmpty();
    appliedMask_ = wanted;
    mask_ = translateEditMask(wanted);
    if (!mask_.isEmpty()) {
        // The capitals validator gives way to the mask, where a leading '>' makes Qt turn the
        // letters after it into capitals.
        setValidator(nullptr);
        const QString qt = upperCase_ ? QLatin1Char('>') + mask_.qtMask : mask_.qtMask;
        if (changed || inputMask() != qt)
            setInputMask(qt);
    } else {
        if (!inputMask().isEmpty())
            setInputMask(QString());
        if (upperCase_ && validator() == nullptr)
            setValidator(new UpperCaseValidator(this));
        else if (!upperCase_ && validator() != nullptr)
            setValidator(nullptr);
    }
}

QString DBEdit::valueText() const {
    // Under a mask, displayText keeps the blanks of unfilled positions, which text() leaves out.
    return mask_.isEmpty() ? text() : maskedValue(mask_, displayText());
}

void DBEdit::refresh() {
    if (link_.busy())
        return;
    applyMask();
    const QSignalBlocker block(this);
    const db::Field* f = link_.field();
    QString value;
    if (f != nullptr)
        value = hasFocus() || !mask_.isEmpty() ? f->asString() : ui::displayText(*f);
    updating_ = true;
    setText(value);
    updating_ = false;
    setModified(false);
    pending_ = false;
}

void DBEdit::edited(const QString&) {
    if (updating_)
        return;
    const bool ok = guarded([this] {
        // This throw lies outside the inner try, so a row that cannot be edited ends in the beep
        // below and is not taken for pending text.
        if (!link_.canModify() || !link_.edit())
            throw db::Abort();
        try {
            link_.write(valueText());
            pending_ = false;
        } catch (const db::Error&) {
            // Not a value the field takes yet; written (and reported) on leaving the edit.
            pending_ = true;
        }
    });
    if (!ok) {
        // The row cannot be edited: the typed key is refused as a read-only data control does.
        desktop().beep();
        refresh();
    }
}

void DBEdit::updateRecord() {
    if (!pending_)
        return;
    // If this throws, pending_ stays true and the next loss of focus tries the same text again.
    link_.write(valueText());
    pending_ = false;
}

void DBEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (!pending_ && !isModified()) {
        const int position = cursorPosition();
        refresh();
        // setText has moved the cursor to the end. A cursor that stood at 8 in the formatted text
        // lands at 6 when the plain value has 6 characters.
        setCursorPosition(std::min(position, int(text().size())));
    }
}

void DBEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (pending_) {
        if (!guarded([this] { updateRecord(); })) {
            // The field refused the text: keep the user in the edit to correct it.
            QTimer::singleShot(0, this, [this] { setFocus(); });
            // Returning before refresh keeps the refused text on screen and pending_ set.
            return;
        }
    }
    refresh();
}

}  // namespace ui
