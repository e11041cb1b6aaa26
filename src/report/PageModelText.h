#pragma once
// The laid-out pages as plain text, one primitive a line: what a reference file of a report holds,
// so that a band that moves, a column that runs into its neighbour or a total on the wrong page
// shows in a diff. Each page starts with a line of its own; its primitives follow sorted by their
// top, then left edge, in millimetres with two decimals, with kind, font and text:
//
//   page 1 210.00x297.00
//   text 10.00 5.00 100.00 6.00 font="Arial,8,bold" align=left|top "Relação"
//   line 10.00 12.00 190.00 0.00 pen=0.20
//
// Texts that change from run to run (the print date, say) are written as <variable> when their
// element's name is in `variable`.

#include "PageModel.h"

#include <QSet>
#include <QString>

namespace report {

QString pageModelText(const PageModel& model, const QSet<QString>& variable = {});

}  // namespace report
