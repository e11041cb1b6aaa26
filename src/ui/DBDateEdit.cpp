#include "DBDateEdit.h"

#include "ControlHelpers.h"
#include "Desktop.h"
#include "ErrorRouting.h"
#include "LanguageDispatcher.h"
#include "db/Errors.h"
#include "db/Field.h"
#include "db/Formats.h"

#include <QAction>
#include <QCalendarWidget>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

namespace ui {
namespace {

// What a typed date is made of; any other character is not taken.
bool dateCharacter(QChar c) {
    return c.isDigit() || c == QLatin1Char('/') || c == QLatin1Char(' ');
}

// The date a text stands for: an invalid date for empty text, nothing when it is not a date.
std::optional<QDate> dateOf(const QString& text) {
    if (text.trimmed().isEmpty())
        return QDate();
    return db::parseTypedDate(text);
}

}  // namespace

DBDateEdit::DBDateEdit(QWidget* parent) : GuardedEvents(parent), link_(this) {
    setMaxLength(10);  // "dd/mm/yyyy"
    QAction* calendario = addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    calendario->setObjectName(QStringLiteral("calendarButton"));
    connect(calendario, &QAction::triggered, this, guardedSlot([this] { showCalendar(); }));
    connect(&link_, &FieldLink::changed, this, &DBDateEdit::refresh);
    connect(this, &QLineEdit::textEdited, this, &DBDateEdit::edited);
}

DBDateEdit::~DBDateEdit() {
    delete popup_;
}

QString DBDateEdit::invalidDateMessage() {
    return ui::tr("ui", QT_TRANSLATE_NOOP("ui", "Data inválida! Informe a data no formato dd/mm/aaaa."));
}

void DBDateEdit::setValue(const QDate& date) {
    updating_ = true;
    value_ = date.isValid() ? date : QDate();
    setText(value_.isValid() ? db::formatDate(value_) : QString());
    updating_ = false;
    pending_ = false;
}

void DBDateEdit::refresh() {
    if (link_.busy())
        return;
    const db::Field* f = link_.field();
    QDate date;
    if (f != nullptr && !f->isNull()) {
        try {
            date = f->asDateTime().date();
        } catch (const db::Error&) {
            // Not a date: shown empty rather than failing the repaint.
        }
    }
    const QDate before = value_;
    setValue(date);
    if (before != date)
        Q_EMIT valueChanged(date);
}

void DBDateEdit::takeDate(const QDate& date) {
    if (link_.field() != nullptr) {
        if (!link_.canModify() || !link_.edit())
            throw db::Abort();
        link_.write(date.isValid() ? QVariant(date.startOfDay()) : QVariant());
    }
    pending_ = false;
    if (value_ != date) {
        value_ = date;
        Q_EMIT valueChanged(date);
    }
}

void DBDateEdit::edited(const QString& text) {
    if (updating_)
        return;
    const bool ok = guarded([&] {
        if (link_.field() != nullptr && (!link_.canModify() || !link_.edit()))
            throw db::Abort();
        if (const std::optional<QDate> date = dateOf(text))
            takeDate(*date);
        else
            pending_ = true;  // written, or refused, when the edit is left
    });
    if (!ok) {
        // The row cannot be edited: the typed key is refused as a read-only data control does.
        desktop().beep();
        refresh();
    }
}

void DBDateEdit::updateRecord() {
    if (!pending_)
        return;
    const std::optional<QDate> date = dateOf(text());
    if (!date) {
        desktop().message(invalidDateMessage(), MessageKind::Error, Buttons::Ok);
        throw db::Abort();
    }
    takeDate(*date);
    setValue(*date);  // "31122026" reads "31/12/2026" from now on
}

void DBDateEdit::keyPressEvent(QKeyEvent* event) {
    const bool alt = event->modifiers() == Qt::AltModifier;
    if ((alt && event->key() == Qt::Key_Down) ||
        (event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_F4)) {
        event->accept();
        showCalendar();
        return;
    }
    const QString typed = event->text();
    const bool printable = !typed.isEmpty() && typed.at(0).isPrint() &&
                           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (printable && !std::all_of(typed.begin(), typed.end(), dateCharacter)) {
        event->accept();
        desktop().beep();  // a letter is never part of a date
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void DBDateEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Opening the calendar, or another window coming forward, is not leaving the edit.
    if (!focusMovesWithinWindow(*event))
        return;
    if (pending_ && !guarded([this] { updateRecord(); })) {
        // Not a date: the clerk stays in the edit to correct it.
        QTimer::singleShot(0, this, [this] {
            setFocus();
            selectAll();
        });
        return;
    }
    // Shown again as the module writes dates ("31122026" becomes "31/12/2026").
    if (link_.field() != nullptr)
        refresh();
    else
        setValue(value_);
}

void DBDateEdit::showCalendar() {
    if (!isEnabled() || isReadOnly())
        return;
    if (popup_ == nullptr) {
        popup_ = new QFrame(this, Qt::Popup);
        popup_->setObjectName(QStringLiteral("calendarPopup"));
        popup_->setFrameShape(QFrame::Box);
        auto* layout = new QVBoxLayout(popup_);
        layout->setContentsMargins(1, 1, 1, 1);
        calendar_ = new QCalendarWidget(popup_);
        calendar_->setObjectName(QStringLiteral("calendar"));
        calendar_->setGridVisible(true);
        layout->addWidget(calendar_);
        connect(calendar_, &QCalendarWidget::clicked, this, guardedSlot([this](QDate d) { pick(d); }));
        connect(calendar_, &QCalendarWidget::activated, this, guardedSlot([this](QDate d) { pick(d); }));
    }
    // On the date being typed when it is one, else on the edit's date, else on today.
    const std::optional<QDate> typed = dateOf(text());
    QDate start = typed && typed->isValid() ? *typed : value_;
    if (!start.isValid())
        start = QDate::currentDate();
    calendar_->setSelectedDate(start);
    calendar_->setCurrentPage(start.year(), start.month());
    popup_->adjustSize();
    popup_->move(mapToGlobal(QPoint(0, height())));
    popup_->show();
    calendar_->setFocus(Qt::PopupFocusReason);
}

QCalendarWidget* DBDateEdit::openCalendar() const {
    return popup_ != nullptr && popup_->isVisible() ? calendar_ : nullptr;
}

void DBDateEdit::pick(const QDate& date) {
    popup_->hide();
    setFocus(Qt::PopupFocusReason);
    if (!guarded([&] { takeDate(date); })) {
        refresh();
        return;
    }
    updating_ = true;
    setText(db::formatDate(date));
    updating_ = false;
}

}  // namespace ui
