#pragma once
// The federal numbers of a rural property: the NIRF (the revenue's property number, N.NNN.NNN-D)
// and the CIB that replaces it (seven characters of Crockford's base 32 and a check character;
// every NIRF is a valid CIB), and the INCRA property code of the national rural register (13
// digits, XXX.XXX.XXX.XXX-X).

#include "Severity.h"

#include <QString>

namespace identifiers {

enum class CibFinding {
    Empty,
    ValidNirf,     // eight digits, the NIRF check digit holds
    ValidCib,      // letters among the characters, the CIB check character holds
    BadLength,     // not eight characters once separators are dropped
    BadCharacter,  // a character outside Crockford's base 32 (U and symbols)
    AllZeros,      // 00000000
    WrongCheck,    // the check digit or character does not match
};

struct CibVerdict {
    CibFinding finding = CibFinding::Empty;
    Severity severity = Severity::Empty;
    QString normalised;   // upper case, hyphen, dots and blanks dropped, I and L read as 1, O as 0
    QChar expectedCheck;  // the check the seven characters give (WrongCheck)
    QChar badCharacter;   // the first character refused (BadCharacter)
};

QString normaliseCib(const QString& typed);
// The check of seven normalised characters: a digit by the NIRF rule when all seven are digits,
// else the base-32 character of the CIB rule. Null when a character is not of the alphabet.
QChar cibCheckCharacter(QStringView seven);
CibVerdict checkCib(const QString& typed);

enum class IncraFinding {
    Empty,
    Valid,
    BadLength,      // not 13 digits once separators are dropped
    CheckMismatch,  // a check digit does not match the unconfirmed rule: only a warning
};

struct IncraVerdict {
    IncraFinding finding = IncraFinding::Empty;
    Severity severity = Severity::Empty;
    QString digits;          // the digits typed
    QString expectedChecks;  // digits 6, 12 and 13 as the rule gives them (CheckMismatch)
};

// The three check digits (positions 6, 12 and 13) of the first 11 digits with positions 6 and 12
// already placed; taken from a public validator and never confirmed on a real code.
QString incraCheckDigits(QStringView thirteenDigits);
IncraVerdict checkIncra(const QString& typed);

}  // namespace identifiers
