#pragma once
// The shared data module: the module's one database connection (alias "Data_Base"), the
// language dispatcher every translated window follows, and the hand-over of the host's session.

#include <QObject>
#include <QString>
#include <optional>

namespace db {
class Connection;
class NativeSession;
}  // namespace db
namespace ui {
class LanguageDispatcher;
}

namespace quaro {

class TDataModule_Library : public QObject {
    Q_OBJECT
public:
    explicit TDataModule_Library(QObject* owner = nullptr);
    ~TDataModule_Library() override;

    db::Connection* Database1 = nullptr;
    ui::LanguageDispatcher& siLangDispatcher_Main;

    // Adopts the host's open session: closes everything, reads and deletes the host's parameter
    // rows, takes them as the connection's parameter list and selects the language they name.
    void AdotaSessaoHospedeiro(db::NativeSession* handle);

    // Makes the given company current in whichever session is attached.
    void SetEmpresa(double empresa);

    // Runs when the connection logs in by itself (never when the host's session is attached).
    void Database1AfterConnect(db::Connection& sender);

    // Loads the toolkit's own translations for the active language; a missing file is no error.
    void DataModuleCreate();
};

// Interface language from a connection parameter value: 1 when missing or not an integer.
int idiomaDoParametro(const std::optional<QString>& value);

}  // namespace quaro
