#pragma once
// Delphi's FormatFloat patterns with the module's separators (db::moduleFormats()):
//   '0' a digit always written, '#' a digit written when significant, '.' the decimal separator's
//   place, ',' anywhere in the integer part groups thousands, text in quotes and other characters
//   before or after the digits are copied; up to three sections "positive;negative;zero".
// "##,###,##0.00" writes 1234567.891 as "1.234.567,89"; "0.00" writes -0.5 as "-0,50".
// Rounding is half away from zero on the decimal digits (2.675 with "0.00" gives "2,68"); a value
// that rounds to zero is written without a minus sign. An empty pattern writes the number as the
// module writes numbers in text (db::formatNumber).

#include <QString>

namespace ui {

QString formatFloat(const QString& delphiFormat, double value);

}  // namespace ui
