/*
 * Runs the text helpers used around the service's JSON on small tables of input and expected
 * output: finding and cutting at the last brace, reordering dates and wrapping an error message.
 * The last one is checked by parsing its result.
 */
#include "net/Json.h"
#include "net/TextHelpers.h"

#include <gtest/gtest.h>

namespace {
QString q(const char* text) {
    return QString::fromUtf8(text);
}
}  // namespace

TEST(TextHelpers, UltimaPosicao) {
    // Positions count from 1, so the last brace of "{a}{b}" is at 6, and 0 means not found.
    EXPECT_EQ(net::UltimaPosicao(q("{a}{b}"), q("}")), 6);
    EXPECT_EQ(net::UltimaPosicao(q("{a}x"), q("}")), 3);
    EXPECT_EQ(net::UltimaPosicao(q("abc"), q("}")), 0);
    EXPECT_EQ(net::UltimaPosicao(QString(), q("}")), 0);
}

TEST(TextHelpers, AteUltimaChaveCutsWhatFollowsTheClosingBrace) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {{"{\"insert_id\":7}\n<!-- 0.01s -->", "{\"insert_id\":7}"},
                 {"{\"a\":{\"b\":1}}  ", "{\"a\":{\"b\":1}}"},
                 {"no braces here", ""},
                 {"", ""}};
    for (const auto& c : cases) EXPECT_EQ(net::AteUltimaChave(q(c.in)), q(c.out)) << c.in;
}

TEST(TextHelpers, ConverteDataJSON) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {{"2023-04-05 13:45:10", "05/04/2023 13:45:10"},
                 {"2023-04-05", "05/04/2023"},
                 {"2023-04-05T13:45:10", "05/04/2023T13:45:10"},
                 {"   ", ""},
                 {"", ""}};
    // Only the date part is reordered; the separator and time after it stay, as the "T" shows.
    for (const auto& c : cases) EXPECT_EQ(net::ConverteDataJSON(q(c.in)), q(c.out)) << c.in;
}

TEST(TextHelpers, JSONErroIsValidJsonForAnyMessage) {
    for (const char* message : {"simples", "aspas \"duplas\" e \\ barra", "linha\nnova", ""}) {
        const net::json::Value o = net::json::readObject(net::JSONErro(q(message)));
        EXPECT_EQ(net::json::memberCount(o), 1u);
        EXPECT_EQ(net::json::stringMember(o, q("Erro")), q(message));
    }
}
