// The exhibition line session file: what a crafted file reads as, what a
// session writes, and that a failed write keeps the old file.
#include "franchise/save/lineSessionFile.h"

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "engine/logger.h"
#include "support/tempBase.h"

namespace {

LineAssignment Full() {
    LineAssignment a;
    uint64_t k = 100;
    for (auto& line : a.lines)
        for (auto& key : line) key = ++k;
    for (auto& pair : a.pairs)
        for (auto& key : pair) key = ++k;
    for (auto& unit : a.powerPlay)
        for (auto& key : unit) key = ++k;
    for (auto& unit : a.penaltyKill)
        for (auto& key : unit) key = ++k;
    a.goalies = {++k, ++k};
    a.style = PlayStyle::Trap;
    a.strategySet = true;
    return a;
}

TEST(LineSession, CraftedLinesReadOrAreSkippedOneByOne) {
    const std::string text =
        "xline=0,1,2,3\n"            // before any team: ignored
        "team=vegas\n"
        "xline=1,11,12,13\n"
        "xline=1,21,,23\n"           // the later line of a unit wins; empty field is key 0
        "xpair=2,31,32\n"
        "xpp=1,41,42,43,44,45\n"
        "xpk=0,51,52,53,54\n"
        "xgoalies=0,61,62\n"
        "xline=4,1,2,3\n"            // index out of range
        "xgoalies=1,7,8\n"
        "xline=33,1,2,3\n"           // index above 32
        "xpair=0,1\n"                // a field too few
        "xpair=0,1,2,3\n"            // a field too many
        "xpair=1,-1,2\n"             // a sign
        "xpair=1, 1,2\n"             // a space
        "xpair=1,18446744073709551616,2\n"  // beyond 64 bits
        "line=2,1,2,3\n"             // no prefix
        "xLINE=2,1,2,3\n"            // case matters
        "=nothing\n"
        "no equals sign\n"
        "\n"
        "xstrategy=\n"               // empty strategy changes nothing
        "team=\n"                    // the empty club id is a club too
        "xgoalies=0,5,\n"
        "team=vegas\n"               // a second block goes on with the same club
        "xpair=0,71,72";             // the piece after the last line feed is a line
    const LineSession s = ParseLineSession(text);
    ASSERT_EQ(s.size(), 2u);
    const LineAssignment& v = s.at("vegas");
    EXPECT_EQ(v.lines[0], (std::array<uint64_t, 3>{}));
    EXPECT_EQ(v.lines[1], (std::array<uint64_t, 3>{21, 0, 23}));
    EXPECT_EQ(v.lines[2], (std::array<uint64_t, 3>{}));
    EXPECT_EQ(v.pairs[0], (std::array<uint64_t, 2>{71, 72}));
    EXPECT_EQ(v.pairs[1], (std::array<uint64_t, 2>{}));
    EXPECT_EQ(v.pairs[2], (std::array<uint64_t, 2>{31, 32}));
    EXPECT_EQ(v.powerPlay[1], (std::array<uint64_t, 5>{41, 42, 43, 44, 45}));
    EXPECT_EQ(v.penaltyKill[0], (std::array<uint64_t, 4>{51, 52, 53, 54}));
    EXPECT_EQ(v.goalies, (std::array<uint64_t, 2>{61, 62}));
    EXPECT_FALSE(v.strategySet);
    EXPECT_EQ(s.at("").goalies, (std::array<uint64_t, 2>{5, 0}));
}

TEST(LineSession, StrategyLines) {
    struct Case {
        const char* lines;
        PlayStyle style;
        const char* custom;
    };
    const Case cases[] = {
        {"xstrategy=CYCLE\n", PlayStyle::Cycle, ""},
        {"xstrategy=trap\n", PlayStyle::Balanced, "trap"},  // not a preset: a play id
        {"xstrategy=power-play=2\n", PlayStyle::Balanced, "power-play=2"},
        // A preset after a play id sets the style and keeps the play.
        {"xstrategy=rush\nxstrategy=FORECHECK\n", PlayStyle::Forecheck, "rush"},
    };
    for (const Case& c : cases) {
        const LineSession s = ParseLineSession(std::string("team=a\n") + c.lines);
        const LineAssignment& a = s.at("a");
        EXPECT_TRUE(a.strategySet) << c.lines;
        EXPECT_EQ(a.style, c.style) << c.lines;
        EXPECT_EQ(a.customStrategy, c.custom) << c.lines;
    }
}

TEST(LineSession, WrittenTextParsesBackToTheSameMap) {
    LineSession session;
    session["vegas"] = Full();
    LineAssignment oneGoalie;
    oneGoalie.goalies[0] = 9;
    session["boston"] = oneGoalie;
    LineAssignment preset;
    preset.style = PlayStyle::Cycle;
    preset.strategySet = true;
    session["calgary"] = preset;
    LineAssignment custom;
    custom.customStrategy = "my-play";
    custom.strategySet = true;
    session["dallas"] = custom;
    session["empty"] = LineAssignment{};

    const std::string text = LineSessionText(session);
    // Blocks in club order; an untouched club is left out.
    EXPECT_LT(text.find("team=boston\n"), text.find("team=calgary\n"));
    EXPECT_LT(text.find("team=dallas\n"), text.find("team=vegas\n"));
    EXPECT_EQ(text.find("team=empty"), std::string::npos);
    // One goalie alone still writes every unit line, the empty ones too.
    const std::string boston = text.substr(0, text.find("team=calgary"));
    EXPECT_NE(boston.find("xline=3,,,\n"), std::string::npos);
    EXPECT_NE(boston.find("xgoalies=0,9,\n"), std::string::npos);

    LineSession back = ParseLineSession(text);
    session.erase("empty");
    EXPECT_EQ(back, session);
}

// The log lines that name a skipped line, in order.
std::vector<std::string> SkipLines(size_t from) {
    std::vector<std::string> out;
    for (size_t i = from; i < norvik::Logger::messages.size(); ++i)
        if (norvik::Logger::messages[i].message.find("LINE SESSION: ") != std::string::npos)
            out.push_back(norvik::Logger::messages[i].message);
    return out;
}

bool Names(const std::string& line, const std::string& what) { return line.find(what) != std::string::npos; }

TEST(LineSession, EachLineThatDoesNotParseIsSkippedWithOneLogLine) {
    const size_t from = norvik::Logger::messages.size();
    const LineSession s = ParseLineSession(
        "xgoalies=0,1,2\n"          // 1: before the first club
        "team=vegas\n"              // 2
        "xgoalies=0,61,62\n"        // 3
        "xpair=0,1\n"               // 4: a field too few
        "\n"                        // 5: blank, not damage
        "\x01\xff garbage\n"        // 6: no key=value
        "xwhatever=1\n"             // 7: no such unit
        "xstrategy=CYCLE");         // 8
    const std::vector<std::string> logged = SkipLines(from);
    ASSERT_EQ(logged.size(), 4u);
    EXPECT_TRUE(Names(logged[0], "line 1 skipped")) << logged[0];
    EXPECT_TRUE(Names(logged[1], "line 4 skipped")) << logged[1];
    EXPECT_TRUE(Names(logged[2], "line 6 skipped")) << logged[2];
    EXPECT_TRUE(Names(logged[3], "line 7 skipped")) << logged[3];
    // The rest of the file is read all the same.
    const LineAssignment& vegas = s.at("vegas");
    EXPECT_EQ(vegas.goalies, (std::array<uint64_t, 2>{61, 62}));
    EXPECT_EQ(vegas.style, PlayStyle::Cycle);
    EXPECT_TRUE(vegas.strategySet);
}

TEST(LineSession, AFileOfManyBadLinesNamesTheFirstTenAndCountsTheRest) {
    std::string text = "team=vegas\n";
    for (int i = 0; i < 50; ++i) text += "xline=9,9,9,9\n";
    const size_t from = norvik::Logger::messages.size();
    ParseLineSession(text);
    const std::vector<std::string> logged = SkipLines(from);
    ASSERT_EQ(logged.size(), 11u);
    EXPECT_TRUE(Names(logged[9], "line 11 skipped")) << logged[9];
    EXPECT_TRUE(Names(logged[10], "40 more lines skipped")) << logged[10];
}

TEST(LineSession, TheKeyboardsSeatReadsBackAndABadOneIsForgotten) {
    const KeyboardSeat seat{true, "edmonton", false, 2, 0};
    LineSession session;
    session["vegas"] = Full();
    const std::string text = LineSessionText(session, seat);
    EXPECT_EQ(text.rfind("seat=away,2,0,edmonton\nteam=vegas\n", 0), 0u) << text;
    const size_t from = norvik::Logger::messages.size();
    EXPECT_EQ(ParseLineSession(text), session);  // the blocks read as before
    EXPECT_TRUE(SkipLines(from).empty());         // and the seat line is no skipped line
    EXPECT_EQ(KeyboardSeatOf(text), seat);
    EXPECT_FALSE(KeyboardSeatOf(LineSessionText(session)).known);  // a file of an earlier build

    struct Case {
        const char* value;
        bool known;
    } cases[] = {
        {"home,0,-2,a,b", true},  // the club id takes the rest
        {"home,5,5,", true},
        {"side,0,0,boston", false}, {"home,6,0,boston", false}, {"home,0,6,boston", false},
        {"home,-1,0,boston", false}, {"home,0,-3,boston", false}, {"home, 0,0,boston", false},
        {"home,0,0", false},        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseKeyboardSeat(c.value).known, c.known) << c.value;
    EXPECT_EQ(ParseKeyboardSeat("home,0,-2,a,b").clubId, "a,b");
    // Only a seat line ahead of the club blocks counts.
    EXPECT_FALSE(KeyboardSeatOf("team=vegas\nseat=home,1,1,vegas\n").known);
}

class LineSessionFile : public testsupport::TempBase {};

TEST_F(LineSessionFile, TheKeyboardsSeatIsSavedAndLoadedWithTheSessions) {
    LineSession session;
    session["vegas"] = Full();
    const KeyboardSeat seat{true, "vegas", false, 4, -1};
    ASSERT_TRUE(SaveLineSessionFile(session, seat));
    KeyboardSeat read;
    EXPECT_EQ(LoadLineSessionFile(&read), session);
    EXPECT_EQ(read, seat);
    ASSERT_TRUE(SaveLineSessionFile(session));  // no seat to keep
    EXPECT_FALSE(KeyboardSeatOf(ReadFile("data/custom/exhibition-lines.cfg")).known);
}

TEST_F(LineSessionFile, SavesLoadsAndEmptiesTheFile) {
    EXPECT_TRUE(LoadLineSessionFile().empty());
    LineSession session;
    session["vegas"] = Full();
    ASSERT_TRUE(SaveLineSessionFile(session));
    EXPECT_EQ(LoadLineSessionFile(), session);
    // Only untouched clubs left: the file is truncated to nothing.
    session["vegas"] = LineAssignment{};
    ASSERT_TRUE(SaveLineSessionFile(session));
    EXPECT_TRUE(Exists("data/custom/exhibition-lines.cfg"));
    EXPECT_EQ(ReadFile("data/custom/exhibition-lines.cfg"), "");
}

TEST_F(LineSessionFile, AFailedWriteKeepsTheOldBytesAndLeavesNoTemporary) {
    LineSession session;
    session["vegas"] = Full();
    ASSERT_TRUE(SaveLineSessionFile(session));
    const std::string before = ReadFile("data/custom/exhibition-lines.cfg");
    const size_t logged = norvik::Logger::messages.size();
    session["boston"] = Full();
    // A file-size limit makes the write fail part-way, as a full disk would.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved = SaveLineSessionFile(session);
    setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_FALSE(saved);
    EXPECT_EQ(ReadFile("data/custom/exhibition-lines.cfg"), before);
    EXPECT_FALSE(Exists("data/custom/exhibition-lines.cfg.tmp"));
    EXPECT_GT(norvik::Logger::messages.size(), logged);
    EXPECT_EQ(session.size(), 2u);  // the session in memory is the caller's, untouched
}

}  // namespace
