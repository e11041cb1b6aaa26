#pragma once
// TNumEdit: a one-line edit that holds a number. With the focus it edits plain fixed-point text
// ("1234567,50"); without it, it shows the value formatted ("1.234.567,50" with separators).
// Keystrokes are filtered so only a well-formed number can be typed: the comma or full stop is the
// decimal separator, minus toggles the sign keeping the caret on its digit, the decimal part never
// grows past Decimals digits. With a range set, the focus cannot leave while the value is outside
// it: OnOutOfRange runs (or the beep sounds), the text is selected and the exit event does not
// fire.

#include <QLineEdit>
#include <functional>
#include "ui/GuardedEvents.h"

namespace quaro {

class TNumEdit : public ui::GuardedEvents<QLineEdit> {
    Q_OBJECT
public:
    explicit TNumEdit(QWidget* parent = nullptr);

    Qt::Alignment Alignment() const { return alignment_; }
    void setAlignmentKind(Qt::Alignment alignment);
    int Decimals() const { return decimals_; }
    void setDecimals(int decimals);
    bool ShowSeparator() const { return showSeparator_; }
    void setShowSeparator(bool on);
    double Value() const;
    void setValue(double value);
    double MaxValue = 0;
    double MinValue = 0;
    std::function<void()> OnOutOfRange;

    // The text shown without the focus.
    QString formattedText() const;

    // Reads a number from text as the control does (digits and the first decimal separator; a
    // leading minus negates).
    static double parse(const QString& text);
    // The value in plain fixed-point notation with `decimals` places, no thousands separators.
    static QString fixed(double value, int decimals);

Q_SIGNALS:
    // The exit event: the focus left with the value in range.
    void exited();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool inRange(double value) const;
    // Handles a typed character; true when it was used up (refused or applied here).
    bool filterCharacter(QChar ch);
    void refuse();

    Qt::Alignment alignment_ = Qt::AlignRight;
    int decimals_ = 2;
    bool showSeparator_ = true;
};

}  // namespace quaro
