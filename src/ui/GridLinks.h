#pragma once
// A grid column whose values are links: shown as links, and a single click on a value opens it
// with the desktop's default handler (Desktop::openUrl), exactly as stored, no scheme added. The
// values come from outside (a service's answer), so only an absolute address of one of the allowed
// schemes, with a host, is handed to the desktop; anything else (a file, a share, a script, a bare
// or relative path, an empty value) is shown to the user with a message naming it, and not opened.
// The grid's item delegate is replaced by the one that draws the links.

#include <QString>
#include <QStringList>
#include <functional>

namespace ui {

class DBGrid;

// The schemes a link may have, asked at each click (lower case, e.g. {"https"}).
using LinkSchemes = std::function<QStringList()>;

void setLinkColumn(DBGrid& grid, const QString& fieldName, LinkSchemes schemes);

// Whether `link` may be handed to the desktop under `schemes`.
bool isOpenableLink(const QString& link, const QStringList& schemes);
// Opens `link` when it may be opened; otherwise, or when no program took it, tells the user with a
// message naming the link. True when a program took it.
bool openLink(const QString& link, const QStringList& schemes);

}  // namespace ui
