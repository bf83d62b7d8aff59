/*
 * Checks the text layer under the save files with small tables of input and expected output.
 * Escaping has to undo itself and splitting must not lose fields, because number and unit lines
 * are cut at the same separators that escaping hides. The number parsers are held to one strict
 * rule, with refused text leaving the caller's variable as it was. The last test covers the
 * renaming of old team ids. The tests share no state and may run in any order.
 */
#include "franchise/save/saveText.h"

#include <gtest/gtest.h>

#include <limits>

#include "franchise/save/saveLine.h"
#include "league/teamIdRenames.h"

// The percent sign has to be escaped along with the separators and line breaks, or a literal "%2C"
// in a name would come back as a comma. Bytes above 127 pass through, so UTF-8 text stays
// readable.
TEST(SaveText, EscapeCoversTheSixBytesOnly) {
    EXPECT_EQ(EscapeSaveField("a,b/c|d%"), "a%2Cb%2Fc%7Cd%25");
    EXPECT_EQ(EscapeSaveField("x=y - \xc3\xa9"), "x=y - \xc3\xa9");
    EXPECT_EQ(EscapeSaveField(""), "");
    EXPECT_EQ(EscapeSaveField("two\nlines\r"), "two%0Alines%0D");
}

// Only the exact upper-case codes decode; lower case, other codes and cut-off codes stay as
// written. In "%%2C" the first percent starts no known code and is kept, then "%2C" becomes the
// comma.
TEST(SaveText, UnescapeTable) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"%2C", ","}, {"%2c", "%2c"}, {"%41", "%41"}, {"%2", "%2"}, {"%", "%"},
        {"%%2C", "%,"}, {"a%0Ab%0Dc%7C%2F%25", "a\nb\rc|/%"}, {"100%", "100%"},
    };
    for (const auto& c : cases) EXPECT_EQ(UnescapeSaveField(c.in), c.out) << c.in;
}

TEST(SaveText, EscapeThenUnescapeGivesEveryByteStringBack) {
    std::string all;
    // Includes the zero byte, so neither function may treat its input as a C string.
    for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
    all += "%2C%%,,//||\n\r";
    EXPECT_EQ(UnescapeSaveField(EscapeSaveField(all)), all);
    EXPECT_EQ(EscapeSaveField(all).find_first_of("\n\r,/|"), std::string::npos);
}

TEST(SaveText, SplitKeepsEveryField) {
    using V = std::vector<std::string>;
    EXPECT_EQ(SeasonSplit("", ','), (V{""}));
    EXPECT_EQ(SeasonSplit("a,", ','), (V{"a", ""}));
    EXPECT_EQ(SeasonSplit(",", ','), (V{"", ""}));
    EXPECT_EQ(SeasonSplit("a,,b", ','), (V{"a", "", "b"}));
    EXPECT_EQ(RosterSplit("a|b,c", '|'), (V{"a", "b,c"}));
}

// 4242 marks an output that was not written: a refused text must leave it there, so callers can
// preset a default.
TEST(SaveText, SignedParsersAreStrict) {
    const struct {
        const char* text;
        bool ok;
        int value;
    } cases[] = {
        {"-12", true, -12}, {"007", true, 7}, {"-0", true, 0}, {"2147483647", true, 2147483647},
        {"", false, 0}, {"-", false, 0}, {"+5", false, 0}, {" 5", false, 0}, {"5 ", false, 0},
        {"1.0", false, 0}, {"--5", false, 0}, {"2147483648", false, 0}, {"99999999999", false, 0},
        {"1-", false, 0}, {"-2147483648", true, std::numeric_limits<int>::min()}, {"-2147483649", false, 0},
    };
    for (const auto& c : cases) {
        int out = 4242;
        EXPECT_EQ(SeasonParseInt(c.text, out), c.ok) << c.text;
        EXPECT_EQ(out, c.ok ? c.value : 4242) << c.text;
        int out2 = 4242;
        EXPECT_EQ(RosterParseInt(c.text, out2), c.ok) << c.text;
    }
}

// The line reader takes short numbers on a path of its own: it must keep the
// strict rule of the shared parser at every length, the nine- and ten-digit
// edges included.
TEST(SaveText, LineReaderIntsKeepTheStrictRule) {
    const char* const texts[] = {"0", "-0", "7", "-7", "007", "999999999", "-999999999", "0000000001",
                                 "1000000000", "-1000000000", "2147483647", "2147483648", "-2147483648",
                                 "-2147483649", "", "-", "--1", "+1", " 1", "1 ", "1a", "a1", "12-3",
                                 "99999999999", "-00000000000"};
    // The shared parser supplies the expected result, so the two paths are compared rather than
    // checked against a second table.
    for (const char* text : texts) {
        int32_t expected = 4242;
        const bool ok = norvik::ParseStrictInt32(text, expected);
        int32_t read = 4242;
        SaveLineReader line = SaveLineReader::Whole(text);
        line.Int(read);
        // End reports the whole line: it is true only if the field parsed and nothing is left
        // over, as "1a" would leave.
        EXPECT_EQ(line.End(), ok) << '"' << text << '"';
        EXPECT_EQ(read, ok ? expected : 4242) << '"' << text << '"';
        // The same field in the middle of a line.
        int32_t before = 0, middle = 4242, after = 0;
        const std::string value = "1," + std::string(text) + ",2";
        SaveLineReader fields(value, ',');
        fields.Int(before).Int(middle).Int(after);
        EXPECT_EQ(fields.End(), ok) << '"' << text << '"';
        if (ok) {
            EXPECT_EQ(middle, expected) << '"' << text << '"';
        }
    }
}

// The signed range is symmetric here: the lowest int64 value is refused, though the 32-bit parser
// takes its own lowest. 18446744073709551616 is 2 to the 64th, which would wrap to 0 without an
// overflow check.
TEST(SaveText, SixtyFourBitRanges) {
    int64_t s = 1;
    EXPECT_TRUE(SeasonParseInt64("9223372036854775807", s));
    EXPECT_EQ(s, std::numeric_limits<int64_t>::max());
    EXPECT_TRUE(SeasonParseInt64("-9223372036854775807", s));
    EXPECT_EQ(s, -std::numeric_limits<int64_t>::max());
    s = 1;
    EXPECT_FALSE(SeasonParseInt64("9223372036854775808", s));
    EXPECT_FALSE(SeasonParseInt64("-9223372036854775808", s));
    EXPECT_FALSE(SeasonParseInt64("18446744073709551616", s));
    EXPECT_EQ(s, 1);

    uint64_t u = 1;
    EXPECT_TRUE(RosterParseUint64("18446744073709551615", u));
    EXPECT_EQ(u, std::numeric_limits<uint64_t>::max());
    u = 1;
    EXPECT_FALSE(RosterParseUint64("18446744073709551616", u));
    EXPECT_FALSE(RosterParseUint64("-1", u));
    EXPECT_FALSE(RosterParseUint64("", u));
    EXPECT_FALSE(RosterParseUint64("99999999999999999999999", u));
    EXPECT_EQ(u, 1u);
}

TEST(SaveText, LineUnitParsing) {
    uint64_t ids[3] = {};
    int unit = 0;
    ASSERT_TRUE(LineParseUnit("2,11,,13", 3, unit, ids));
    EXPECT_EQ(unit, 2);
    EXPECT_EQ(ids[0], 11u);
    EXPECT_EQ(ids[1], 0u);
    EXPECT_EQ(ids[2], 13u);
    // Too few ids, too many, a unit above 32, a missing unit, a non-numeric id, an empty line and
    // a negative unit.
    for (const char* bad : {"2,11,12", "2,1,2,3,4", "33,1,2,3", ",1,2,3", "2,1,x,3", "", "-1,1,2,3"}) {
        uint64_t scratch[3] = {};
        EXPECT_FALSE(LineParseUnit(bad, 3, unit, scratch)) << bad;
    }
    EXPECT_FALSE(LineParseUnit("0", -1, unit, ids));
    EXPECT_EQ(unit, -1);
    EXPECT_TRUE(LineParseUnit("32", 0, unit, ids));
    EXPECT_EQ(unit, 32);
}

// Each key brings its own leading comma and 0 is written as nothing, so the list can be put
// straight after the unit number.
TEST(SaveText, LineKeyListRoundTrips) {
    const uint64_t ids[3] = {5, 0, 7};
    EXPECT_EQ(LineKeyList(ids, 3), ",5,,7");
    const uint64_t zeros[3] = {};
    EXPECT_EQ(LineKeyList(zeros, 3), ",,,");
    EXPECT_EQ(LineKeyList(ids, 0), "");
    // The nines show that an empty field writes 0 and does not just skip its slot.
    uint64_t back[3] = {9, 9, 9};
    int unit = -5;
    ASSERT_TRUE(LineParseUnit("1" + LineKeyList(ids, 3), 3, unit, back));
    EXPECT_EQ(unit, 1);
    EXPECT_EQ(back[0], 5u);
    EXPECT_EQ(back[1], 0u);
    EXPECT_EQ(back[2], 7u);
}

TEST(SaveText, MigratedTeamIdRenamesOnlyOldIds) {
    for (int i = 0; i < kTeamIdRenameCount; ++i) {
        EXPECT_EQ(MigratedTeamId(kTeamIdRenames[i].oldId), kTeamIdRenames[i].newId);
        EXPECT_EQ(MigratedTeamId(kTeamIdRenames[i].newId), kTeamIdRenames[i].newId) << "a current id stays";
    }
    EXPECT_EQ(MigratedTeamId(""), "");
    EXPECT_EQ(MigratedTeamId("no_such_club"), "no_such_club");
    // The whole id must match; an old id as a mere prefix renames nothing.
    EXPECT_EQ(MigratedTeamId(std::string(kTeamIdRenames[0].oldId) + "x"), std::string(kTeamIdRenames[0].oldId) + "x");
}
