// The reading rules decide which answers of the service are accepted: strict kinds, defaults for
// missing members, a BOM skipped, the list/object mismatch told apart.

#include "db/Formats.h"
#include "net/Json.h"

#include <gtest/gtest.h>

namespace json = net::json;

namespace {

// Decodes UTF-8, so the bytes EF BB BF at the start of a literal become the single character
// U+FEFF.
QString q(const char* text) {
    return QString::fromUtf8(text);
}

}  // namespace

TEST(JsonRead, ObjectWithByteOrderMarkReadsLikeOneWithout) {
    const json::Value plain = json::readObject(q("{\"status\":\"1\"}"));
    const json::Value marked = json::readObject(q("\xEF\xBB\xBF{\"status\":\"1\"}"));
    EXPECT_EQ(plain, marked);
    EXPECT_EQ(json::stringMember(marked, q("status")), q("1"));
}

TEST(JsonRead, TextsThatAreNotTheAskedKindFail) {
    // Malformed texts stand beside valid JSON of another kind, such as [1,2], 12 and false;
    // readObject refuses both with the same error type.
    for (const char* text : {"", "   ", "nope", "{\"a\":1", "[1,2]", "\"text\"", "12", "false"})
        EXPECT_THROW(json::readObject(q(text)), json::Error) << text;
    for (const char* text : {"", "false", "{\"a\":", "\"x\""}) {
        try {
            // Must throw an Error that is not a KindMismatch. The narrower handler comes first
            // because handlers are tried in order, and the general one could otherwise take its
            // exceptions.
            json::readList(q(text));
            ADD_FAILURE() << text;
        } catch (const json::KindMismatch&) {
            ADD_FAILURE() << "kind mismatch for " << text;
        } catch (const json::Error&) {
        }
    }
}

TEST(JsonRead, ObjectWhereAListIsAskedIsAKindMismatch) {
    // This separate type lets a caller recognise an error object sent in place of a list and read
    // its message.
    EXPECT_THROW(json::readList(q("{\"error\":true,\"message\":\"x\"}")), json::KindMismatch);
    EXPECT_EQ(json::readList(q("\xEF\xBB\xBF[]")).size(), 0u);
}

TEST(JsonRead, MembersKeepTheirOrderAndMatchCaseExactly) {
    const json::Value o = json::readObject(q("{\"PDF\":\"a\",\"pdf\":\"b\",\"zeta\":1,\"alfa\":2}"));
    // Fatal, because the positions below need four members. They count from 0 in the order of the
    // text: "alfa" stays at 3, where sorting would move it ahead of "zeta".
    ASSERT_EQ(json::memberCount(o), 4u);
    EXPECT_EQ(json::memberName(o, 2), q("zeta"));
    EXPECT_EQ(json::memberName(o, 3), q("alfa"));
    EXPECT_EQ(*json::indexOfMember(o, q("pdf")), 1u);
    EXPECT_FALSE(json::indexOfMember(o, q("Pdf")).has_value());
    EXPECT_EQ(json::stringMember(o, q("PDF")), q("a"));
    EXPECT_EQ(json::member(o, q("nada")), nullptr);
}

TEST(JsonRead, AByteOrderMarkInsideANameOrValueIsKept) {
    // Only the mark that starts the answer is skipped; one that starts a name or a text is part
    // of it, so the name finds its own member and not a later one without the mark.
    const json::Value o = json::readObject(q("{\"\\ufefft\":\"\\ufeffa\",\"t\":\"b\"}"));
    // Looking up a member's own name must lead back to its position. Were the mark ignored in
    // names, both members would be called "t" and one lookup would give the wrong index.
    for (std::size_t i = 0; i < json::memberCount(o); ++i)
        EXPECT_EQ(*json::indexOfMember(o, json::memberName(o, i)), i);
    const QChar mark(0xFEFF);
    EXPECT_EQ(json::stringMember(o, mark + q("t")), mark + q("a"));
    EXPECT_EQ(json::stringMember(o, q("t")), q("b"));
}

TEST(JsonRead, MemberKindsAreStrict) {
    const json::Value o =
        json::readObject(q("{\"s\":\"x\",\"n\":null,\"i\":15.0,\"f\":12.9,\"neg\":-12.9,\"is\":\"15\",\"b\":"
                           "true,\"bs\":\"false\","
                           "\"o\":{},\"l\":[],\"big\":1e12}"));
    EXPECT_EQ(json::stringMember(o, q("s")), q("x"));
    EXPECT_EQ(json::stringMember(o, q("missing")), QString());
    // "n" is null, which is not the same as missing: a missing member gives the default, a null
    // one throws.
    for (const char* name : {"n", "i", "b", "o", "l"})
        EXPECT_THROW(json::stringMember(o, q(name)), json::Error) << name;

    // A number with a fraction is cut towards zero: 12.9 gives 12 and -12.9 gives -12, where
    // rounding down would give -13.
    EXPECT_EQ(json::integerMember(o, q("i")), 15);
    EXPECT_EQ(json::integerMember(o, q("f")), 12);
    EXPECT_EQ(json::integerMember(o, q("neg")), -12);
    EXPECT_EQ(json::integerMember(o, q("missing")), 0);
    // 1e12 does not fit a 32-bit integer and is refused instead of being wrapped.
    for (const char* name : {"is", "n", "b", "big"})
        EXPECT_THROW(json::integerMember(o, q(name)), json::Error) << name;

    EXPECT_TRUE(json::booleanMember(o, q("b")));
    EXPECT_FALSE(json::booleanMember(o, q("missing")));
    for (const char* name : {"bs", "n", "i"})
        EXPECT_THROW(json::booleanMember(o, q(name)), json::Error) << name;
}

TEST(JsonRead, ValuesAsTextUseTheUsersDecimalSeparator) {
    const json::Value o =
        json::readObject(q("{\"s\":\"-20.5\",\"f\":-20.4697,\"i\":42,\"w\":15.0,\"t\":true,\"F\":false,\"n\":"
                           "null,\"o\":{\"a\":1},"
                           "\"l\":[1]}"));
    const struct {
        const char* member;
        const char* text;
    } cases[] = {{"s", "-20.5"}, {"f", "-20,4697"}, {"i", "42"}, {"w", "15"}, {"t", "True"},
                 {"F", "False"}, {"n", ""},         {"o", ""},   {"l", ""},   {"missing", ""}};
    // Only real numbers take the separator: -20.4697 becomes "-20,4697", while the text "-20.5"
    // keeps its point and 15.0 loses its fraction. Null, objects, lists and missing members give
    // empty text.
    for (const auto& c : cases)
        EXPECT_EQ(json::valueAsText(json::member(o, q(c.member))), q(c.text)) << c.member;

    // The formats are shared by the whole module, so they are saved here and put back below. The
    // check between is an EXPECT, which lets the restoring line run even when it fails.
    db::FormatSettings saved = db::moduleFormats();
    db::moduleFormats().decimalSeparator = QLatin1Char('.');
    EXPECT_EQ(json::valueAsText(json::member(o, q("f"))), q("-20.4697"));
    db::moduleFormats() = saved;
}

TEST(JsonRead, DatesFromUserFormatTextOrDayCounts) {
    const json::Value o = json::readObject(
        q("{\"t\":\"05/04/2023 13:45:10\",\"d\":\"05/04/2023\",\"iso\":\"2023-04-05 13:45:10\",\"n\":45021.5,"
          "\"z\":0,\"b\":true,\"nul\":null}"));
    EXPECT_EQ(*json::valueAsDateTime(json::member(o, q("t"))),
              QDateTime(QDate(2023, 4, 5), QTime(13, 45, 10)));
    // Read as day/month/year, so 05/04 is 5 April; without a time the result is midnight.
    EXPECT_EQ(*json::valueAsDateTime(json::member(o, q("d"))), QDateTime(QDate(2023, 4, 5), QTime(0, 0)));
    // A number counts days from 30 December 1899, with the fraction as time of day: 45021 is 5
    // April 2023 and .5 is noon.
    EXPECT_EQ(*json::valueAsDateTime(json::member(o, q("n"))), QDateTime(QDate(2023, 4, 5), QTime(12, 0)));
    // Zero is a date value of its own, distinct from the empty result given for text or kinds that
    // cannot be read as a date.
    EXPECT_TRUE(json::isZeroDateTime(*json::valueAsDateTime(json::member(o, q("z")))));
    for (const char* name : {"iso", "b", "nul", "missing"})
        EXPECT_FALSE(json::valueAsDateTime(json::member(o, q(name))).has_value()) << name;
}

TEST(JsonWrite, FlatStringObjectsKeepTheOrderAdded) {
    const QString text = json::ObjectWriter()
                             .addString(q("pecuarista"), q("P-1"))
                             .addString(q("propriedade"), q("Fazenda \"Boa\" \\ Água"))
                             .addString(q("alfa"), QString())
                             .text();
    // Read back instead of compared as text, so the test checks escaping and order without fixing
    // the spacing. The empty "alfa" is still written as a member.
    const json::Value back = json::readObject(text);
    EXPECT_EQ(json::memberName(back, 0), q("pecuarista"));
    EXPECT_EQ(json::memberName(back, 2), q("alfa"));
    EXPECT_EQ(json::stringMember(back, q("propriedade")), q("Fazenda \"Boa\" \\ Água"));
}
