// The custom play file: number text and number reading, the key=value split,
// the format version, every reading rule of a play's text and a written play
// read back.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/gameSettings.h"
#include "match/plays/playFile.h"

namespace {

// Values are turned into whole hundredths first, with halves going away from zero: 0.125 becomes
// 13 hundredths and -0.125 becomes -13. The cap of 9e16 is 9e18 hundredths, which still fits a
// signed 64-bit integer. A result of zero loses its sign.
TEST(PlayFile, NumberTextRoundsToHundredthsHalvesAwayFromZero) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {0.125f, "0.13"},  // an exact half
        {0.005f, "0.00"},  // that float lies just below the half
        {55.004f, "55.00"},
        {150.0f, "150.00"},
        {0.45f, "0.45"},
        {-1.5f, "-1.50"},
        {-0.004f, "0.00"},  // never "-0.00"
        {-0.125f, "-0.13"},
        {0.0f, "0.00"},
        {1e30f, "90000000000000000.00"},  // past 64-bit hundredths: held at the cap
    };
    for (const Case& c : cases) EXPECT_EQ(playio::NumberText(c.value), c.text) << c.value;
    // NaN has no hundredths and is written as zero, so the file always holds a number that can be
    // read again.
    EXPECT_EQ(playio::NumberText(std::nanf("")), "0.00");
}

// The whole text must be one number, apart from blanks around it. A trailing point is refused, as
// in "5.", but "5.e2" is read as 500. Exponents too large are held at plus or minus 1e30 and tiny
// ones become 0, and both count as success.
TEST(PlayFile, ParseFloatAcceptsOnlyWholeNumbers) {
    struct Case {
        const char* text;
        bool ok;
        float value;
    };
    const Case cases[] = {
        {".5", true, 0.5f},       {"5.", false, 0.0f},       {"1e", false, 0.0f},     {"5.e2", true, 500.0f},
        {"5.25", true, 5.25f},    {"-.5", true, -0.5f},      {"+7", true, 7.0f},      {" \t12\r", true, 12.0f},
        {"1e2", true, 100.0f},    {"1E+2", true, 100.0f},    {"25e-1", true, 2.5f},   {"", false, 0.0f},
        {".", false, 0.0f},       {"-", false, 0.0f},        {"1.2.3", false, 0.0f},  {"12abc", false, 0.0f},
        {"abc", false, 0.0f},     {"1 2", false, 0.0f},      {"e5", false, 0.0f},     {"1e+", false, 0.0f},
        {"0x10", false, 0.0f},    {"1e400", true, 1e30f},    {"-1e99999999", true, -1e30f},
        {"1e-400", true, 0.0f},   {"1e-99999999", true, 0.0f},
    };
    for (const Case& c : cases) {
        // A start value that no row produces. Refused text must leave it alone, which lets a
        // caller keep its earlier setting after a bad number.
        float v = -42.0f;
        EXPECT_EQ(playio::ParseFloat(c.text, v), c.ok) << '"' << c.text << '"';
        EXPECT_FLOAT_EQ(v, c.ok ? c.value : -42.0f) << '"' << c.text << '"';
    }
    // Three hundred and fifty digits overflow double precision: still the limit.
    float big = 0.0f;
    EXPECT_TRUE(playio::ParseFloat(std::string(350, '9') + "e-2", big));
    EXPECT_FLOAT_EQ(big, 1e30f);
}

// The output strings start filled, so the checks can tell a value that was left alone from one
// that was set to empty.
TEST(PlayFile, SplitKeyValueCutsAtTheFirstEqualsSign) {
    std::string key = "k";
    std::string value = "v";
    EXPECT_FALSE(cfg::SplitKeyValue("no equals here", key, value));
    EXPECT_EQ(key, "k");
    EXPECT_EQ(value, "v");
    // A line with an empty key is refused, but key has been cleared by then while value is
    // untouched. Callers must not rely on key after a false result.
    EXPECT_FALSE(cfg::SplitKeyValue("  \t= lonely", key, value));
    EXPECT_EQ(key, "");
    EXPECT_EQ(value, "v");
    // Blanks, tabs and the carriage return are trimmed from both parts. Only the first equals sign
    // cuts, so the value keeps its own.
    EXPECT_TRUE(cfg::SplitKeyValue(" name \t=  a=b \r", key, value));
    EXPECT_EQ(key, "name");
    EXPECT_EQ(value, "a=b");
    // An empty value is accepted; it is up to the caller what that means.
    EXPECT_TRUE(cfg::SplitKeyValue("empty=", key, value));
    EXPECT_EQ(value, "");
}

// The version is the whole part of the first line whose number is at least 1, so 2.7 gives 2,
// while 0 and letters are passed over. With 4 and then 5 the 4 counts. No usable line means 1, and
// huge numbers stop at the largest 32-bit integer.
TEST(PlayFile, TheFirstUsableVersionLineCounts) {
    struct Case {
        const char* text;
        int version;
    };
    const Case cases[] = {
        {"", 1},
        {"formatVersion=2", 2},
        {"formatVersion=2.7", 2},
        {"formatVersion=0\nformatVersion=letters", 1},
        {"formatVersion=0\nformatVersion=3", 3},
        {"formatVersion=abc\nformatVersion=4\nformatVersion=5", 4},
        {"# formatVersion=9\nformatVersion=1", 1},
        {"formatversion=7", 1},  // keys match case
        {"formatVersion=1e20", 2147483647},
    };
    for (const Case& c : cases) EXPECT_EQ(playio::ScanFormatVersion(c.text), c.version) << c.text;
}

TEST(PlayFile, AnEmptyFileGivesTheBalancedPresetUnderTheFallbackName) {
    // Starts from a different preset to show that parsing replaces the whole strategy and does not
    // build on what the caller passed in.
    Strategy s = StrategyFor(PlayStyle::Trap);
    const playio::PlayParseResult r = playio::ParsePlayInto("", "fallback", s);
    Strategy expected = StrategyFor(PlayStyle::Balanced);
    expected.name = "fallback";
    EXPECT_EQ(s, expected);
    // A result is ok only when the file supplied a name or at least one knob; the fallback name
    // does not count.
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.named);
    EXPECT_EQ(r.formatVersion, 1);
    EXPECT_EQ(r.applied, 0);
    EXPECT_EQ(r.templateStyle, PlayStyle::Balanced);
}

// Template names are trimmed and matched without regard to case, so " trap " selects TRAP. The
// preset is loaded, but without a name or a knob the file still isn't ok.
TEST(PlayFile, ATemplateAloneIsNotUsable) {
    Strategy s;
    const playio::PlayParseResult r = playio::ParsePlayInto("template= trap \n", "x", s);
    Strategy expected = StrategyFor(PlayStyle::Trap);
    expected.name = "x";
    EXPECT_EQ(s, expected);
    EXPECT_EQ(r.templateStyle, PlayStyle::Trap);
    EXPECT_FALSE(r.ok);
    // A name that matches no template changes nothing.
    playio::ParsePlayInto("template=sideways\n", "x", s);
    // The strategy held Trap before this second parse. It comes out Balanced because every parse
    // begins from that preset, and an unknown template name leaves it there.
    EXPECT_EQ(s.dBack, StrategyFor(PlayStyle::Balanced).dBack);
}

// A value out of range is pulled to the nearest bound and counts as both applied and clamped: 95
// becomes 90 and 5 becomes 20. A bad number counts as neither and leaves an earlier good line
// standing, so 150 followed by "oops" stays 150.
TEST(PlayFile, KnobValuesAreClampedAndBadNumbersIgnored) {
    struct Case {
        const char* text;
        float leadAttack;
        float dBack;
        int applied;
        int clamped;
    };
    const float base = StrategyFor(PlayStyle::Balanced).leadAttack;
    const float baseBack = StrategyFor(PlayStyle::Balanced).dBack;
    const Case cases[] = {
        {"shape.leadAttack=95", 90.0f, baseBack, 1, 1},
        {"shape.leadAttack=5", 20.0f, baseBack, 1, 1},
        {"shape.leadAttack=letters", base, baseBack, 0, 0},
        {"shape.dBack=1e2", base, 100.0f, 1, 0},
        {"shape.dBack=1e", base, baseBack, 0, 0},
        {"shape.dBack=5.", base, baseBack, 0, 0},
        {"shape.dBack=150\nshape.dBack=oops", base, 150.0f, 1, 0},
        {"Shape.dBack=150\nwingSpread=1\nholdDepth=2", base, baseBack, 0, 0},  // not knobs
        {"  shape.dBack  =  70  # deep\r", base, 70.0f, 1, 0},
    };
    for (const Case& c : cases) {
        Strategy s;
        const playio::PlayParseResult r = playio::ParsePlayInto(c.text, "f", s);
        EXPECT_FLOAT_EQ(s.leadAttack, c.leadAttack) << c.text;
        EXPECT_FLOAT_EQ(s.dBack, c.dBack) << c.text;
        EXPECT_EQ(r.applied, c.applied) << c.text;
        EXPECT_EQ(r.clamped, c.clamped) << c.text;
        // No row has a name line, so ok depends on the applied knobs alone.
        EXPECT_EQ(r.ok, c.applied > 0) << c.text;
        // wingSpread belongs to the strategy but is not a knob a file may set, so it must keep the
        // preset's value in every row.
        EXPECT_FLOAT_EQ(s.wingSpread, StrategyFor(PlayStyle::Balanced).wingSpread) << c.text;
    }
}

// Lines work in file order, and a template line loads the full preset over whatever came before.
// The dBack of 200 is lost, while leadLoose, set after the template, survives.
TEST(PlayFile, ALaterTemplateLineResetsEarlierKnobs) {
    Strategy s;
    const playio::PlayParseResult r =
        playio::ParsePlayInto("shape.dBack=200\ntemplate=FORECHECK\nshape.leadLoose=10\n", "f", s);
    EXPECT_FLOAT_EQ(s.dBack, StrategyFor(PlayStyle::Forecheck).dBack);
    EXPECT_FLOAT_EQ(s.leadLoose, 10.0f);
    EXPECT_EQ(r.applied, 2) << "the overridden line still counts";
    EXPECT_EQ(r.templateStyle, PlayStyle::Forecheck);
    EXPECT_EQ(s.name, "f");
}

// A later format may give the knobs another meaning, so their lines are counted in skippedNewer
// and not applied. The name and template are still read, and the name alone makes the result ok.
TEST(PlayFile, ANewerFileKeepsOnlyItsNameAndTemplate) {
    Strategy s;
    const playio::PlayParseResult r = playio::ParsePlayInto(
        "formatVersion=2\nname=Later\ntemplate=CYCLE\nshape.dBack=200\ndefense.stepUp=1\n", "f", s);
    Strategy expected = StrategyFor(PlayStyle::Cycle);
    expected.name = "Later";
    EXPECT_EQ(s, expected);
    EXPECT_EQ(r.skippedNewer, 2);
    EXPECT_EQ(r.applied, 0);
    EXPECT_EQ(r.formatVersion, 2);
    EXPECT_TRUE(r.ok);
    // The same newer format without a name leaves nothing usable, so ok is false although the file
    // holds a knob line.
    EXPECT_FALSE(playio::ParsePlayInto("formatVersion=3\nshape.dBack=200\n", "f", s).ok);
    // Version lines that are no version leave the file at 1: knobs apply.
    EXPECT_EQ(playio::ParsePlayInto("formatVersion=0\nformatVersion=x\nshape.dBack=200\n", "f", s).applied, 1);
}

// A # opens a comment only at the start of a line or after a blank or tab. "Fast #2" is cut to
// "Fast", while "Fast#2" keeps its sign. An empty name line doesn't wipe out an earlier name.
TEST(PlayFile, NamesFollowTheCommentRuleAndTheLastNonEmptyLineWins) {
    struct Case {
        const char* text;
        const char* name;
        bool named;
    };
    const Case cases[] = {
        {"name=Fast #2", "Fast", true},
        {"name=Fast#2", "Fast#2", true},
        {"  name  =  Quick Up  ", "Quick Up", true},
        {"name=One\nname=Two\nname=", "Two", true},
        {"name=", "fallback", false},
        {"#name=Hidden", "fallback", false},
        {"name=\tTabbed\t#x", "Tabbed", true},
        {"shape.dBack=100\nname=After", "After", true},  // the name's place does not matter
    };
    for (const Case& c : cases) {
        Strategy s;
        const playio::PlayParseResult r = playio::ParsePlayInto(c.text, "fallback", s);
        EXPECT_EQ(s.name, c.name) << c.text;
        EXPECT_EQ(r.named, c.named) << c.text;
    }
}

// Pins the written text from its header to the closing newline, because players edit these files
// by hand and the reader depends on the same keys.
TEST(PlayFile, AWrittenPlayHasTheFixedLayout) {
    Strategy s = StrategyFor(PlayStyle::Trap);
    s.name = "Power Play 2";
    s.dBack = 150.0f;
    const std::string text = playio::SerializePlay(s, "power-play-2", PlayStyle::Trap);
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // a prefix.
    EXPECT_EQ(text.rfind("# Velmora - custom play (power-play-2)\n#\n# One play per file.", 0), 0u);
    EXPECT_NE(text.find("\n# meaning this file was written against.\n\nformatVersion=1\nname=Power Play 2\n"
                        "template=TRAP\nshape.leadAttack="),
              std::string::npos);
    EXPECT_NE(text.find("\nshape.dBack=150.00\n"), std::string::npos);
    EXPECT_EQ(text.back(), '\n');
    // Each key is searched for with a newline before it and an equals sign after it, so a mention
    // of the knob in the header's comments isn't counted.
    int knobLines = 0;
    for (const playio::EditableKnob& k : playio::kEditable)
        knobLines += text.find("\n" + std::string(k.key) + "=") != std::string::npos ? 1 : 0;
    EXPECT_EQ(knobLines, 9);
    EXPECT_NE(text.find("defense.zoneBias="), std::string::npos);
    EXPECT_LT(text.find("shape.leadAttack="), text.find("defense.zoneBias="));
    // Styles outside the four are written as the first.
    EXPECT_NE(playio::SerializePlay(s, "x", static_cast<PlayStyle>(7)).find("\ntemplate=BALANCED\n"),
              std::string::npos);
}

// Tabs and carriage returns turn into spaces, while the two bytes of the accented letter and the
// control characters are dropped. A line break left in a name would split its line and spoil the
// file.
TEST(PlayFile, NamesAreFilteredToPrintableAscii) {
    Strategy s;
    s.name = "Caf\xC3\xA9\tNo\r1\x01\x7F";
    const std::string text = playio::SerializePlay(s, "x", PlayStyle::Balanced);
    EXPECT_NE(text.find("\nname=Caf No 1\n"), std::string::npos);
}

TEST(PlayFile, AWrittenPlayReadsBack) {
    Strategy s = StrategyFor(PlayStyle::Cycle);
    s.name = "Round Trip";
    // This value and the next have more than two decimals, so the file can't hold them exactly.
    // That is why the knobs are compared below by their written text and not as floats.
    s.leadAttack = 33.333f;
    s.gapScale = 1.255f;
    s.strongSide = 0.7f;
    s.zoneBias = 1.0f;
    const std::string text = playio::SerializePlay(s, "round-trip", PlayStyle::Cycle);
    Strategy back;
    const playio::PlayParseResult r = playio::ParsePlayInto(text, "other", back);
    EXPECT_TRUE(r.ok);
    EXPECT_TRUE(r.named);
    EXPECT_EQ(r.applied, 9);
    // All the chosen values lie within their knobs' bounds, so reading back must not change any of
    // them.
    EXPECT_EQ(r.clamped, 0);
    EXPECT_EQ(r.templateStyle, PlayStyle::Cycle);
    EXPECT_EQ(back.name, "Round Trip");
    for (const playio::EditableKnob& k : playio::kEditable)
        EXPECT_EQ(playio::NumberText(k.get(back)), playio::NumberText(k.get(s))) << k.key;
    EXPECT_FLOAT_EQ(back.wingSpread, s.wingSpread) << "the rest comes from the template";
}

TEST(PlayFile, TheKnobTableHoldsItsBoundsInFileOrder) {
    const char* keys[] = {"shape.leadAttack", "shape.leadDefend", "shape.leadLoose",  "shape.dBack",
                          "shape.strongSide", "defense.stepUp",   "defense.gapScale", "defense.enterBand",
                          "defense.zoneBias"};
    // The order of the table is also the order of the lines in a written file, so moving an entry
    // changes the file's layout.
    for (std::size_t i = 0; i < playio::kEditableCount; ++i) EXPECT_STREQ(playio::kEditable[i].key, keys[i]);
    EXPECT_FLOAT_EQ(playio::kEditable[6].min, 0.4f);
    EXPECT_FLOAT_EQ(playio::kEditable[6].max, 1.6f);
    EXPECT_FLOAT_EQ(playio::kEditable[5].min, 0.25f);
    // Each accessor pair reaches its own field and nothing else.
    for (const playio::EditableKnob& k : playio::kEditable) {
        // A fresh preset for every knob keeps one setter's change from hiding another's.
        Strategy s = StrategyFor(PlayStyle::Balanced);
        const Strategy before = s;
        // Far outside any knob's bounds: the setter stores what it is given, and clamping is left
        // to the reader of the file.
        k.set(s, 12345.0f);
        EXPECT_FLOAT_EQ(k.get(s), 12345.0f) << k.key;
        int changed = 0;
        // Counts the differences across all of the strategy's values, so a setter wired to a
        // neighbour's field as well as its own gives 2 and fails.
        for (int v = 0; v < Strategy::kValueCount; ++v) changed += s.Values()[v] != before.Values()[v] ? 1 : 0;
        EXPECT_EQ(changed, 1) << k.key;
    }
}

}  // namespace
