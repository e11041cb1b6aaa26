// Links that came from a service's answer: only an absolute address of an allowed scheme with a
// host is handed to the desktop; anything else, and a link no program took, is told to the user
// with a message naming it.

#include "ui/GridLinks.h"
#include "ui/ScriptedDesktop.h"

#include <gtest/gtest.h>

namespace {

// The literals in this file are UTF-8, so accented Portuguese such as "endereço" survives the
// conversion.
QString q(const char* text) {
    return QString::fromUtf8(text);
}

TEST(GridLinksTest, OnlyAbsoluteLinksOfTheAllowedSchemesOpen) {
    struct Case {
        const char* link;
        bool opens;
    };
    const Case cases[] = {
        {"https://files.example/M3060.pdf", true},
        {"HTTPS://files.example/resultados/M3060.pdf?x=1", true},
        {"https://files.example/a/../M3060.pdf", false},
        {"http://files.example/M3060.pdf", false},
        {"file:///home/clerk/Downloads/x.desktop", false},
        {"file:///C:/Users/clerk/x.exe", false},
        {"smb://host/share/x.exe", false},
        {"javascript:alert(1)", false},
        {"data:text/html,<script>alert(1)</script>", false},
        {"M3060.pdf", false},
        {"files/M3060.pdf", false},
        {"../../x.exe", false},
        {"/etc/passwd", false},
        {"//files.example/M3060.pdf", false},
        {"https://clerk@files.example/x.pdf", false},
        {"https:///x.pdf", false},
        {" https://files.example/x.pdf", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        ui::ScriptedDesktop desk;
        // Declared after the desktop, so it ends before the desktop it refers to is destroyed.
        // Both are new for each case, which lets the checks below expect exactly one entry.
        const ui::ScriptedDesktop::Scope scope(desk);
        EXPECT_EQ(ui::openLink(q(c.link), {q("https")}), c.opens);
        if (c.opens) {
            // An ASSERT, because the next line indexes the list.
            ASSERT_EQ(desk.openedUrls.size(), 1u);
            EXPECT_EQ(desk.openedUrls[0].toString(QUrl::FullyEncoded),
                      QUrl(q(c.link), QUrl::StrictMode).toString(QUrl::FullyEncoded));
            EXPECT_TRUE(desk.messages.empty());
        } else {
            EXPECT_TRUE(desk.openedUrls.empty());
            ASSERT_EQ(desk.messages.size(), 1u);
            EXPECT_TRUE(desk.messages[0].text.contains(QLatin1Char('"') + q(c.link) + QLatin1Char('"')))
                << desk.messages[0].text.toStdString();
            EXPECT_EQ(desk.messages[0].kind, ui::MessageKind::Warning);
        }
    }
}

TEST(GridLinksTest, PlainHttpOpensWhereTheServiceItselfIsHttp) {
    ui::ScriptedDesktop desk;
    const ui::ScriptedDesktop::Scope scope(desk);
    EXPECT_TRUE(ui::openLink(q("http://files.example/x.pdf"), {q("https"), q("http")}));
    // Widening the list to http admits nothing else: ftp is still refused, and the count of one
    // below shows it never reached the desktop.
    EXPECT_FALSE(ui::openLink(q("ftp://files.example/x.pdf"), {q("https"), q("http")}));
    EXPECT_EQ(desk.openedUrls.size(), 1u);
}

TEST(GridLinksTest, ALinkNoProgramTookIsTold) {
    ui::ScriptedDesktop desk;
    const ui::ScriptedDesktop::Scope scope(desk);
    // The link itself is acceptable; here the desktop reports that nothing opened it, so openLink
    // must return false and say so.
    desk.opensUrls = false;
    EXPECT_FALSE(ui::openLink(q("https://files.example/M3060.pdf"), {q("https")}));
    ASSERT_EQ(desk.messages.size(), 1u);
    EXPECT_EQ(desk.messages[0].text,
              q("Nenhum programa abriu o endereço \"https://files.example/M3060.pdf\"."));
}

}  // namespace
