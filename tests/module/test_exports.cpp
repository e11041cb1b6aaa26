// The module library as the host uses it: loaded by file name, its C exports called in order,
// the host's session still working after the module let it go.

#include "TestDatabase.h"

#include <gtest/gtest.h>
#include <QLibrary>
#include <QProcess>

#include <cstdint>

namespace {

// The loaded library and three of its C exports. The function pointers are usable only while this
// object lives, since the destructor unloads the library.
struct Module {
    QLibrary library{QStringLiteral(MODULE_LIBRARY)};
    void (*dbSync)(std::uintptr_t, std::uintptr_t, std::uintptr_t) = nullptr;
    void (*libExit)() = nullptr;
    const char* (*lastError)() = nullptr;

    Module() {
        // EXPECT is used because gtest's ASSERT macros return from the function, which a
        // constructor doesn't allow. After a failed load the pointers are null, and the test's own
        // ASSERT lines stop it.
        EXPECT_TRUE(library.load()) << library.errorString().toStdString();
        dbSync = reinterpret_cast<decltype(dbSync)>(library.resolve("DBSync"));
        libExit = reinterpret_cast<decltype(libExit)>(library.resolve("LibExit"));
        lastError = reinterpret_cast<decltype(lastError)>(library.resolve("UltimoErroExportacao"));
    }
    ~Module() { library.unload(); }
};

TEST(Exports, TheHostHandsItsSessionOverAndKeepsUsingIt) {
    testing_support::TestDatabase database;
    // Gives the first hand-over a parameter row to consume, so that the count of 0 below shows it
    // worked on this very session.
    database.exec(QStringLiteral(
        "insert into quaro.quaro_session (name, c_value, n_value) values ('*BDE*LANGUAGE', '3', 1)"));
    {
        // The inner block ends before the host's last statements, which therefore run after the
        // module was unloaded.
        Module module;
        ASSERT_NE(module.dbSync, nullptr);
        ASSERT_NE(module.libExit, nullptr);
        ASSERT_NE(module.lastError, nullptr);
        EXPECT_EQ(module.library.resolve("_ZN5quaro13CarregaModuloEv"), nullptr)
            << "only the C exports are visible";

        module.dbSync(0, database.handle(), 0);
        EXPECT_STREQ(module.lastError(), "");
        EXPECT_EQ(database.scalar(QStringLiteral("select count(*) from quaro.quaro_session")).toInt(), 0);

        // With the table renamed, the next hand-over cannot read its rows and has to fail. The
        // name is changed back below because the host uses the table again.
        database.session().executeNative(
            QStringLiteral("ALTER TABLE \"QUARO.QUARO_SESSION\" RENAME TO SESSAO_ANTIGA"));
        module.dbSync(0, database.handle(), 0);
        EXPECT_STRNE(module.lastError(), "")
            << "a failed hand-over reaches the host as text, not as an exception";
        database.session().executeNative(
            QStringLiteral("ALTER TABLE SESSAO_ANTIGA RENAME TO \"QUARO.QUARO_SESSION\""));

        module.libExit();
        // The text left by the failed hand-over must be gone after a successful exit.
        EXPECT_STREQ(module.lastError(), "");
    }
    database.exec(
        QStringLiteral("insert into quaro.quaro_session (name, c_value, n_value) values ('depois', 'x', 1)"));
    // The hand-over had emptied the table, so 1 counts just the row inserted after the unload.
    EXPECT_EQ(database.scalar(QStringLiteral("select count(*) from quaro.quaro_session")).toInt(), 1);
}

// Everything the library defines in its dynamic symbol table, as the host's loader sees it.
QStringList definedDynamicSymbols() {
    QProcess nm;
    nm.start(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("--defined-only"),
                                    QStringLiteral("--format=just-symbols"), QStringLiteral(MODULE_LIBRARY)});
    // False when nm cannot be started or takes over 30 seconds; the list is then likely empty and
    // the comparison fails too.
    EXPECT_TRUE(nm.waitForFinished(30000)) << "nm (binutils) must be there";
    QStringList names = QString::fromUtf8(nm.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    // Sorting makes the result independent of nm's order, so the expected list must be sorted as
    // well.
    names.sort();
    return names;
}

// Compares the whole list, so an extra export fails just as a missing one does.
TEST(Exports, OnlyTheFourCNamesLeaveTheLibrary) {
    EXPECT_EQ(definedDynamicSymbols(),
              (QStringList{QStringLiteral("DBSync"), QStringLiteral("Ex_F_PropriedadeRural"),
                           QStringLiteral("LibExit"), QStringLiteral("UltimoErroExportacao")}));
}

}  // namespace
