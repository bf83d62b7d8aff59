// The team board without a window: the frame at 1080 and at the rail and
// strip limits, the grid fit over a fake text measure (sizes tried, the
// fallback with pages, one club), card colours, rail labels and the longest
// row texts.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ui/teamBoardLayout.h"

namespace {

using ui::TeamBoardRow;

// Every character is pt / 2 pixels wide; each measured point size is kept.
struct FakeMeasure {
    // A pointer, because the call operator is const and because copies of the measure then still
    // write into the caller's set.
    std::set<int>* sizes;
    int perChar = 1;
    int operator()(const std::string& text, int pt) const {
        sizes->insert(pt);
        return static_cast<int>(text.size()) * pt * perChar / 2;
    }
};

// The appended number makes each name different, and -1 stands for no card colour.
std::vector<TeamBoardRow> Rows(int n, const std::string& name = "Club") {
    std::vector<TeamBoardRow> rows;
    for (int i = 0; i < n; ++i) rows.push_back({name + std::to_string(i), false, -1});
    return rows;
}

// The last argument affects the width of the league box: 300 gives 560 in the test below, and 500
// gives 650.
ui::TeamBoardLayout Frame(int w, int h, bool wantRail = false) {
    return ui::TeamBoardFrameFor(w, h, {true, true}, wantRail, 300);
}

}  // namespace

TEST(TeamBoardLayout, FrameAt1080WithAndWithoutRailAndStrip) {
    const ui::TeamBoardLayout rail = Frame(1920, 1080, true);
    EXPECT_EQ(rail.sideMargin, 70);
    EXPECT_EQ(rail.pad, 16);
    EXPECT_EQ(rail.leagueBoxW, 560);
    EXPECT_EQ(rail.leagueBoxY, 104);
    EXPECT_EQ(rail.panelY, 206);
    EXPECT_TRUE(rail.railShown);
    EXPECT_EQ(rail.hintLineH, 26);
    EXPECT_EQ(rail.footerH, 86);
    EXPECT_EQ(rail.stripH, 58);
    EXPECT_EQ(rail.gridBottom, 908);
    EXPECT_EQ(Frame(1920, 1080, false).panelY, 168);
    EXPECT_EQ(ui::TeamBoardFrameFor(1920, 1080, {true, true}, false, 500).leagueBoxW, 650);

    // The rail needs a height of 600 even when it is asked for, and at 539 the strip is gone and
    // takes no height.
    EXPECT_FALSE(Frame(1000, 599, true).railShown);
    EXPECT_TRUE(Frame(1000, 600, true).railShown);
    EXPECT_FALSE(Frame(1000, 539).stripShown);
    EXPECT_EQ(Frame(1000, 539).stripH, 0);
    // A height of 0 falls back to the unscaled sizes, hence the same panelY as at 1080, but the
    // rail stays hidden. The inner width loses the side margin and the pad on both sides: 2 * (70
    // + 16) = 172.
    const ui::TeamBoardLayout fixed = Frame(1000, 0, true);
    EXPECT_FALSE(fixed.railShown);
    EXPECT_EQ(fixed.panelY, 168);
    EXPECT_EQ(fixed.innerW, 1000 - 172);
}

TEST(TeamBoardLayout, OneClubGetsOneCellAtTheLargestSizeThatFits) {
    std::set<int> sizes;
    const auto l = ui::FitTeamBoardGrid(Frame(1920, 1080), 1920, 1080, Rows(1), FakeMeasure{&sizes});
    EXPECT_EQ(l.columns, 1);
    EXPECT_EQ(l.rows, 1);
    EXPECT_EQ(l.namePointSize, 30);
    EXPECT_EQ(l.cardSize, 30);
    EXPECT_EQ(l.pageCount, 1);
    EXPECT_GE(l.columnWidth, 520);
    // Rows are 1.75 times the point size, rounded down: 30 gives 52.
    EXPECT_EQ(l.rowHeight, 30 * 175 / 100);
    EXPECT_EQ(l.panelX, (1920 - l.panelW) / 2);
}

TEST(TeamBoardLayout, SizesTriedDependOnTheHeightAndFallBackToPages) {
    struct Case {
        int height;
        int smallestTried;
        int fallbackPoint;
    } cases[] = {{1080, 12, 12}, {720, 19, 19}};
    for (const Case& c : cases) {
        // Names far too wide for any column: nothing fits, every size is tried.
        std::set<int> sizes;
        // A name of 401 characters measures 2406 pixels even at 12 points, wider than the whole
        // screen, so the search has to go through all its sizes before it gives up.
        const auto few = ui::FitTeamBoardGrid(Frame(1920, c.height), 1920, c.height, Rows(8, std::string(400, 'W')),
                                              FakeMeasure{&sizes});
        // Sizes are tried one point apart from 30 downwards: 19 of them down to 12 at a height of
        // 1080, and 12 of them down to 19 at 720. The assert also keeps the set from being empty
        // when its ends are read below.
        ASSERT_EQ(sizes.size(), static_cast<size_t>(30 - c.smallestTried + 1)) << c.height;
        EXPECT_EQ(*sizes.rbegin(), 30) << c.height;
        EXPECT_EQ(*sizes.begin(), c.smallestTried) << c.height;
        EXPECT_EQ(few.namePointSize, c.fallbackPoint) << c.height;
        // The fallback fixes the card at 12 at both heights, while the name keeps the smallest
        // size tried.
        EXPECT_EQ(few.cardSize, 12);
        EXPECT_EQ(few.columns, 1);
        EXPECT_EQ(few.pageCount, 1);

        std::set<int> more;
        const auto many = ui::FitTeamBoardGrid(Frame(1920, c.height), 1920, c.height, Rows(200, std::string(400, 'W')),
                                               FakeMeasure{&more});
        EXPECT_EQ(many.namePointSize, c.fallbackPoint);
        const int perPage = many.rows * many.columns;
        // A fallback row takes 1.21 times the card size, 14.52 pixels. Multiplying the height by
        // 100 before dividing keeps that fraction, which a row height rounded first would lose.
        EXPECT_EQ(many.rows, many.innerH * 100 / (12 * 121));
        // Rounds up, so that a last page that is only partly filled still counts.
        EXPECT_EQ(many.pageCount, (200 + perPage - 1) / perPage);
        EXPECT_GT(many.pageCount, 1);
    }
}

TEST(TeamBoardLayout, ManyShortNamesSpreadOverColumnsOnOnePage) {
    std::set<int> sizes;
    const auto l = ui::FitTeamBoardGrid(Frame(1920, 1080), 1920, 1080, Rows(34), FakeMeasure{&sizes});
    EXPECT_GT(l.columns, 1);
    EXPECT_EQ(l.pageCount, 1);
    EXPECT_GE(l.columns * l.rows, 34);
    // The columns share the inner width by integer division, so a few pixels can be left over at
    // the right.
    EXPECT_EQ(l.columnWidth, l.innerW / l.columns);
    EXPECT_TRUE(l.stripShown);
    EXPECT_EQ(l.stripY, l.panelY + l.panelH + 14);
    EXPECT_GE(l.stripW, l.panelW);
}

// The primary colour must be '#' and exactly six hex digits of either case, otherwise the result
// is -1 whatever the secondary is. Pure black gives way to the secondary, but stays if that one
// cannot be read; #101010 is dark yet not black and is kept.
TEST(TeamBoardLayout, CardColourRule) {
    struct Case {
        const char* primary;
        const char* secondary;
        int colour;
    } cases[] = {
        {"#000000", "#FFFFFF", 0xFFFFFF}, {"#000000", "#zz0000", 0x000000}, {"000000", "#FFFFFF", -1},
        {"#12aB9f", "#000000", 0x12AB9F}, {"#101010", "#050505", 0x101010}, {"#1234567", "#FFFFFF", -1},
        {"", "", -1},                      {"#GG0000", "#FFFFFF", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(ui::CardColor(c.primary, c.secondary), c.colour) << c.primary;
}

// A tier becomes F and its number, and a leading WOMEN_ is dropped. Most of the rest is cut to
// three letters, CUSTOM to CUS, while INTL keeps four and XY stays as short as it is.
TEST(TeamBoardLayout, RailLabelsFromThreeTabs) {
    EXPECT_EQ(ui::LeagueRailLabel("TOP_LEAGUE"), "TOP");
    EXPECT_EQ(ui::LeagueRailLabel("FARM_LEAGUE_TIER_3"), "F3");
    EXPECT_EQ(ui::LeagueRailLabel("WOMEN_EURO"), "EUR");
    EXPECT_EQ(ui::LeagueRailLabel("WOMEN_INTL"), "INTL");
    EXPECT_EQ(ui::LeagueRailLabel("XY"), "XY");
    EXPECT_EQ(ui::LeagueRailLabel("CUSTOM"), "CUS");
}

TEST(TeamBoardLayout, WidestRowTextsAreTheFourLongestByCharacters) {
    const std::vector<TeamBoardRow> rows{{"ab", false, -1},    {"abcdef", false, -1}, {"\xC3\xA9\xC3\xA9\xC3\xA9", false, -1},
                                         {"abcd", false, -1}, {"abcde", false, -1},  {"xyzw", false, -1}};
    // The three-character accented name is 6 bytes but only 3 characters.
    EXPECT_EQ(ui::WidestRowTexts(rows), (std::vector<std::string>{"abcdef", "abcde", "abcd", "xyzw"}));
    EXPECT_TRUE(ui::WidestRowTexts({}).empty());
}
