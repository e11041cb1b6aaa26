#pragma once
// A report's pages compared with the reference kept under tests/ (report::pageModelText, one
// primitive a line). A difference fails the test with a unified diff and leaves the new pages
// beside the reference as <reference>.new for a reviewer; with QUARO_REWRITE_REFERENCES=1 in the
// environment the reference is rewritten instead (`make references`, after an intended change).

#include "report/PageModel.h"

#include <QSet>
#include <QString>

namespace testing_support {

// `reference` is a path under tests/ ("registry/reference-pages/layout-1.pages").
void expectReferencePages(const report::PageModel& pages, const QString& reference,
                          const QSet<QString>& variable = {});

}  // namespace testing_support
