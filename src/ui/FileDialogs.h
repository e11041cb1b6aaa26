#pragma once
// The module's file dialogs never read a file of the folders they show. Qt's dialog (never a
// platform dialog running in this process) lists names, sizes and dates, and tells a file's icon
// and type by its name alone: the usual guess by content opens and closes every file listed, and
// closing any descriptor of the embedded database file drops the process's locks on it
// (db/DatabaseFiles.h).

class QFileDialog;
class QString;

namespace ui {

// Sets up a file dialog as above.
void prepareFileDialog(QFileDialog& dialog);

// The message for a chosen file that a session of the module keeps open as its database.
QString databaseFileChosenMessage(const QString& path);

}  // namespace ui
