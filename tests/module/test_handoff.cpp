// The hand-over of the host's session: parameter rows, language, repeated hand-overs.

#include "TestDatabase.h"
#include "base/U_Datamodule_Library.h"
#include "db/Connection.h"
#include "db/Errors.h"
#include "db/Query.h"
#include "module/ModuleLifecycle.h"
#include "ui/LanguageDispatcher.h"

#include <gtest/gtest.h>
#include <QCoreApplication>

using namespace quaro;

namespace {

// Loads the module but leaves DBSync to each test, because the parameter rows have to be in the
// table before the hand-over reads them.
class HandOffTest : public ::testing::Test {
protected:
    void SetUp() override { CarregaModulo(); }
    void TearDown() override { LibExit(); }

    // The order goes into n_value, which decides the place in the parameter list whatever the
    // order of insertion. A null QVariant stores a null value.
    void row(const QString& name, const QVariant& value, double order) {
        database.exec(
            QStringLiteral("insert into quaro.quaro_session (name, c_value, n_value) values (:n, :c, :o)"),
            {{QStringLiteral("n"), name}, {QStringLiteral("c"), value}, {QStringLiteral("o"), order}});
    }
    QStringList params() { return DataModule_Library->Database1->params(); }
    int remaining() {
        return database.scalar(QStringLiteral("select count(*) from quaro.quaro_session")).toInt();
    }

    testing_support::TestDatabase database;
};

TEST_F(HandOffTest, WithoutRowsTheListIsEmptyAndTheLanguagePortuguese) {
    // Starting from 2 shows that the hand-over sets the language to 1 and doesn't just leave it
    // alone.
    ui::languageDispatcher().setLanguage(2);
    DBSync(database.handle());
    EXPECT_TRUE(params().isEmpty());
    EXPECT_EQ(ui::languageDispatcher().language(), 1);
    EXPECT_TRUE(DataModule_Library->Database1->isAttached());
}

// The rows are inserted out of order and come out by n_value. The marker is removed wherever it
// occurs in a name that starts with it, so "*BDE*X*BDE*Y" gives "XY"; a null value gives "VAZIO=",
// and both LANGUAGE lines are kept. The HOST row has order 0 and would come first if it were
// taken.
TEST_F(HandOffTest, RowsBecomeTheParameterListInOrderAndAreDeleted) {
    row(QStringLiteral("*BDE*DEFAULT COMPANY"), QStringLiteral("2"), 2);
    row(QStringLiteral("*BDE*LANGUAGE"), QStringLiteral("3"), 1);
    row(QStringLiteral("*BDE*LANGUAGE"), QStringLiteral("2"), 3);
    row(QStringLiteral("*BDE*VAZIO"), QVariant(), 4);
    row(QStringLiteral("*BDE*X*BDE*Y"), QStringLiteral("v"), 5);
    row(QStringLiteral("HOST*BDE*KEEP"), QStringLiteral("k"), 0);
    DBSync(database.handle());
    EXPECT_EQ(params(),
              (QStringList{QStringLiteral("LANGUAGE=3"), QStringLiteral("DEFAULT COMPANY=2"),
                           QStringLiteral("LANGUAGE=2"), QStringLiteral("VAZIO="), QStringLiteral("XY=v")}));
    EXPECT_EQ(ui::languageDispatcher().language(), 3) << "the first LANGUAGE line wins";
    EXPECT_EQ(remaining(), 1) << "a row whose name only contains the marker stays";
    EXPECT_EQ(database.scalar(QStringLiteral("select name from quaro.quaro_session")).toString(),
              QStringLiteral("HOST*BDE*KEEP"));
}

// "3.5" falls back to 1 and is not cut to 3. Each round needs a new row, because the hand-over
// deletes the one it read, and a language of 3 beforehand, so that 1 can only come from the
// hand-over.
TEST_F(HandOffTest, ALanguageThatIsNotAnIntegerIsPortuguese) {
    for (const char* value : {"ingles", "3.5", ""}) {
        row(QStringLiteral("*BDE*LANGUAGE"), QString::fromUtf8(value), 1);
        ui::languageDispatcher().setLanguage(3);
        DBSync(database.handle());
        EXPECT_EQ(ui::languageDispatcher().language(), 1) << value;
    }
}

// The first hand-over consumed the row, so the second replaces the list with an empty one and the
// language goes from 3 back to 1. A query left open on the connection is closed on the way.
TEST_F(HandOffTest, ASecondHandOverClosesTheQueriesAndFindsNoRows) {
    row(QStringLiteral("*BDE*LANGUAGE"), QStringLiteral("3"), 1);
    DBSync(database.handle());
    db::Query open;
    open.setSql(QStringLiteral("select 1 X from dual"));
    open.open();
    DBSync(database.handle());
    EXPECT_FALSE(open.isActive());
    EXPECT_TRUE(params().isEmpty());
    EXPECT_EQ(ui::languageDispatcher().language(), 1);
}

TEST_F(HandOffTest, AFailedReadLeavesTheHostSessionAttachedWithTheOldParameters) {
    row(QStringLiteral("*BDE*LANGUAGE"), QStringLiteral("2"), 1);
    DBSync(database.handle());
    // Makes the read of the second hand-over fail; the parameters of the first must survive, so
    // the list may be replaced only after a successful read.
    database.session().executeNative(QStringLiteral("DROP TABLE \"QUARO.QUARO_SESSION\""));
    EXPECT_THROW(DBSync(database.handle()), db::Error);
    EXPECT_TRUE(DataModule_Library->Database1->isAttached());
    EXPECT_EQ(params(), QStringList{QStringLiteral("LANGUAGE=2")});
}

// Qt's own dialogs (file chooser, print dialog, standard buttons) read the application's
// translators: from the hand-over until LibExit they speak the session's language, and a language
// change follows; after LibExit the application keeps nothing of the module.
TEST_F(HandOffTest, QtsOwnDialogsSpeakTheSessionsLanguageUntilTheModuleExits) {
    // Looks the text up anew at each call. A text without a translation comes back as its source,
    // "Cancel", which is also what language 3 gives; only "Cancelar" proves that a translator is
    // at work.
    const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    ASSERT_EQ(cancel(), QStringLiteral("Cancel"));
    row(QStringLiteral("*BDE*LANGUAGE"), QStringLiteral("2"), 1);
    DBSync(database.handle());
    ASSERT_TRUE(ui::languageDispatcher().hasToolkitTranslation()) << "qt6-translations-l10n is a dependency";
    EXPECT_EQ(cancel(), QStringLiteral("Cancelar"));
    ui::languageDispatcher().setLanguage(3);
    EXPECT_EQ(cancel(), QStringLiteral("Cancel"));
    ui::languageDispatcher().setLanguage(1);
    EXPECT_EQ(cancel(), QStringLiteral("Cancelar"));
    // The exit must start from a language that shows "Cancelar", otherwise the check after it
    // would prove nothing.
    ui::languageDispatcher().setLanguage(2);
    LibExit();
    EXPECT_EQ(cancel(), QStringLiteral("Cancel"));
    // Loads the module again so that TearDown's LibExit has something to release.
    CarregaModulo();
}

// No parameter and a text that is no number both give 1. The conversion needs no loaded module,
// hence the plain TEST.
TEST(LanguageParameter, Conversion) {
    EXPECT_EQ(idiomaDoParametro(std::nullopt), 1);
    EXPECT_EQ(idiomaDoParametro(QStringLiteral("2")), 2);
    EXPECT_EQ(idiomaDoParametro(QStringLiteral("x")), 1);
}

}  // namespace
