#pragma once
// Delphi edit masks ("99999\-999;1;_") read into Qt's input mask syntax.
//
// A Delphi mask has up to three parts separated by ';': the mask itself, whether literal
// characters are saved with the value ('1', the default) or dropped ('0'), and the blank
// character (default '_'). Mask characters: 'L'/'l' letter required/optional, 'A'/'a' letter or
// digit required/optional, 'C'/'c' any character required/optional, '0'/'9' digit
// required/optional, '#' digit or sign optional, '>' upper case, '<' lower case, '<>' no case
// conversion, '\' the next character is a literal, ':' and '/' the time and date separators,
// '_' a blank written as a space, '!' (trim blanks) has no equivalent and is dropped. Everything
// else is a literal.

#include <QString>

namespace ui {

struct EditMask {
    QString qtMask;            // for QLineEdit::setInputMask, blank character included
    bool saveLiterals = true;  // literals are part of the stored value
    QChar blank = QLatin1Char('_');
    bool isEmpty() const { return qtMask.isEmpty(); }
};

EditMask translateEditMask(const QString& delphiMask);

// The value a masked text stores: the text with its literals when the mask saves them, only the
// typed characters otherwise; empty when nothing was typed.
QString maskedValue(const EditMask& mask, const QString& displayText);

}  // namespace ui
