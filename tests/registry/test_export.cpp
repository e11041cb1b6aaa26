// The window export: the clock check of a modal opening, and modeless openings.

#include "RegistryFixture.h"
#include "module/ExPropriedadeRural.h"
#include "module/ModuleLifecycle.h"
#include "registry/U_PropriedadeRural.h"

#include <QApplication>

using namespace quaro;

namespace registry_test {
namespace {

// Drives Ex_F_PropriedadeRural in both modes against a scripted desktop that records messages and
// modal runs. With true, the opening weighs clockOffsetSeconds, in either direction, against a
// limit that the cases place between 2 h 59 min and 3 h 1 min; past it, a warning takes the place
// of the window. With false, the window opens whatever the offset. Both tests reach the window
// opened last through the shared pointer F_PropriedadeRural.
TEST_F(RegistryTest, ModalOpeningChecksTheServerClock) {
    const struct {
        qint64 diferenca;  // server minus local, seconds
        bool abre;
    } casos[] = {
        {2 * 3600 + 59 * 60, true},
        {-(2 * 3600 + 59 * 60), true},
        {-(3 * 3600 + 60), false},
        {3 * 3600 + 60, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.diferenca);
        database.session().context().clockOffsetSeconds = c.diferenca;
        desk.messages.clear();
        desk.modalRuns.clear();
        bool visivel = false;
        QPointer<TF_PropriedadeRural> aberta;
        // The step runs while the modal window is up, the one moment its visibility and pointer
        // can be read; after the call the window is already gone.
        desk.queueModal([&](QDialog& d) {
            visivel = d.isVisible();
            aberta = F_PropriedadeRural;
            return int(QDialog::Rejected);
        });
        Ex_F_PropriedadeRural(true);
        EXPECT_EQ(visivel, c.abre);
        if (c.abre) {
            EXPECT_TRUE(desk.messages.empty());
            EXPECT_EQ(desk.modalRuns, std::vector<QString>{QStringLiteral("F_PropriedadeRural")});
        } else {
            ASSERT_EQ(desk.messages.size(), 1u);
            EXPECT_EQ(desk.messages[0].text,
                      QStringLiteral("Data/hora do servidor é muito diferente do computador local."));
            EXPECT_EQ(desk.messages[0].kind, ui::MessageKind::Warning);
            EXPECT_TRUE(desk.modalRuns.empty());
            // A refused opening never runs the queued step, which would otherwise carry over into
            // the next case.
            desk = ui::ScriptedDesktop();  // drop the unused script
        }
        EXPECT_TRUE(aberta.isNull()) << "a modal window is freed before the call returns";
        EXPECT_TRUE(F_PropriedadeRural.isNull());
    }
}

TEST_F(RegistryTest, TwoModelessOpeningsGiveTwoWindowsWithoutAClockCheck) {
    // A whole day apart, far past the offset at which the modal opening refuses.
    database.session().context().clockOffsetSeconds = 24 * 3600;
    Ex_F_PropriedadeRural(false);
    QPointer<TF_PropriedadeRural> primeira = F_PropriedadeRural;
    Ex_F_PropriedadeRural(false);
    QPointer<TF_PropriedadeRural> segunda = F_PropriedadeRural;
    EXPECT_TRUE(desk.messages.empty());
    ASSERT_FALSE(primeira.isNull());
    ASSERT_FALSE(segunda.isNull());
    EXPECT_NE(primeira, segunda);
    EXPECT_TRUE(primeira->isVisible());
    EXPECT_TRUE(segunda->isVisible());
    EXPECT_EQ(aplicacao().findChildren<TF_PropriedadeRural*>().size(), 2);
    primeira->close();
    EXPECT_FALSE(primeira.isNull()) << "closing hides a modeless window";
    // Closing does not free these windows, so the test deletes both itself.
    delete primeira.data();
    delete segunda.data();
}

}  // namespace
}  // namespace registry_test
