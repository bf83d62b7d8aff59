// The team ratings board without a window: each club's ratings from its
// template or the franchise, its style and colour, the leagues offered, the
// keys that change the league, the sort and the cursor, and the texts of the
// board around the table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "franchise/franchise.h"
#include "league/rosterGenerator.h"
#include "screens/reports/teamRatingsModel.h"
#include "support/frameButtonsSupport.h"

namespace {

using testsupport::Pressed;

// The third field is the first three characters of the id as they stand: "boston" gives "bos" in
// lower case, and an id shorter than three characters is used whole. The default primary colour is
// a valid one and the secondary is empty, so tests that ignore colours need not pass any.
TeamInfo Club(const std::string& id, const std::string& name, const std::string& league,
              const std::string& primary = "#204080", const std::string& secondary = "") {
    return {id, name, id.substr(0, 3), league, primary, secondary};
}

// Five leagues, three clubs in the first and one in each other. The farm league comes last here
// although the board offers it second, so the test of the league order can't pass by keeping the
// order of the input.
std::vector<TeamInfo> Clubs() {
    return {Club("anaheim", "Anaheim", "TOP_LEAGUE"),        Club("boston", "Boston", "TOP_LEAGUE"),
            Club("carolina", "Carolina", "TOP_LEAGUE"),      Club("wolves", "Wolves", "WOMEN_TOP_LEAGUE"),
            Club("intl_can", "Canada", "INTL"),              Club("intlw_swe", "Sweden", "WOMEN_INTL"),
            Club("hershey", "Hershey", "FARM_LEAGUE_TIER_1")};
}

std::vector<std::string> Names(const TeamRatingsModel& m) {
    std::vector<std::string> names;
    for (const ui::TeamRatingsRow& r : m.rows()) names.push_back(r.name);
    return names;
}

}  // namespace

TEST(TeamRatingsModel, RatingsComeFromTheTemplateOrTheFranchise) {
    const TeamInfo boston = Club("boston", "Boston", "TOP_LEAGUE");
    // The expected values are read from the template itself; only their order is fixed here:
    // offense, physical, passing, skating, defense, goaltending.
    const TeamRosterTemplate t = TeamTemplate("boston");
    EXPECT_EQ(TeamRatingsRowFor(boston, nullptr).ratings,
              (std::array<int32_t, 6>{t.offense, t.physical, t.passing, t.skating, t.defense, t.goaltending}));
    Franchise f;
    // Six different numbers, so two ratings that changed places would fail the comparison.
    f.teamRatings["boston"] = TeamRatings{91, 52, 63, 74, 85, 96};
    EXPECT_EQ(TeamRatingsRowFor(boston, &f).ratings, (std::array<int32_t, 6>{91, 52, 63, 74, 85, 96}));
    const TeamInfo anaheim = Club("anaheim", "Anaheim", "TOP_LEAGUE");
    EXPECT_EQ(TeamRatingsRowFor(anaheim, &f).ratings, (std::array<int32_t, 6>{70, 68, 72, 82, 70, 72}))
        << "a club the franchise map lacks keeps its template";
    EXPECT_EQ(TeamRatingsRowFor(anaheim, nullptr).styleText, "TRAP");
    // The club now has an entry in the franchise map, with default ratings, and its style must
    // still be the one it had without a franchise.
    f.teamRatings["anaheim"] = TeamRatings{};
    EXPECT_EQ(TeamRatingsRowFor(anaheim, &f).styleText, "TRAP") << "the style never depends on the franchise";
    const ui::TeamRatingsRow row = TeamRatingsRowFor(boston, nullptr);
    EXPECT_EQ(row.clubId, "boston");
    EXPECT_EQ(row.name, "Boston");
    EXPECT_EQ(row.abbreviation, "bos");
}

// The styles are looked up by club id, since name and league are the same in each case. An empty
// id still gets a style, CYCLE.
TEST(TeamRatingsModel, FixedStyles) {
    struct Case {
        const char* club;
        const char* style;
    } cases[] = {{"carolina", "FORECHECK"}, {"vegas", "BALANCED"}, {"florida", "CYCLE"}, {"anaheim", "TRAP"},
                 {"", "CYCLE"}};
    for (const Case& c : cases)
        EXPECT_EQ(TeamRatingsRowFor(Club(c.club, "X", "TOP_LEAGUE"), nullptr).styleText, c.style) << c.club;
}

// A colour is one number with red in the high byte, so "#1A2b3C" reads 0x1A2B3C, and -1 stands for
// none. The primary decides first: when it can't be read the result is -1 even beside a valid
// "#FFFFFF". The secondary replaces only a dark primary, and only when it is valid and lighter.
TEST(TeamRatingsModel, ColourCases) {
    struct Case {
        const char* primary;
        const char* secondary;
        int colour;
    } cases[] = {
        {"#1A2b3C", "", 0x1A2B3C},       // either case
        {"#12345G", "#FFFFFF", -1},      // a digit that is not hexadecimal
        {"123456", "#FFFFFF", -1},       // no "#"
        {"#1234567", "", -1},            // eight characters
        {"#101010", "#F0E0D0", 0xF0E0D0},  // a dark primary with a lighter valid secondary
        {"#101010", "#F0E0DZ", 0x101010},  // the secondary is not valid
        {"#101010", "#050505", 0x101010},  // the secondary is darker
        {"#808080", "#FFFFFF", 0x808080},  // a primary light enough
    };
    for (const Case& c : cases)
        EXPECT_EQ(TeamRatingsRowFor(Club("boston", "Boston", "TOP_LEAGUE", c.primary, c.secondary), nullptr).colour,
                  c.colour)
            << c.primary << " " << c.secondary;
}

TEST(TeamRatingsModel, LeaguesWithClubsInTheFixedOrderAndTheirKeys) {
    TeamRatingsModel m(false, nullptr, Clubs());
    EXPECT_EQ(m.leagues(), (std::vector<std::string>{"TOP_LEAGUE", "FARM_LEAGUE_TIER_1", "WOMEN_TOP_LEAGUE", "INTL",
                                                     "WOMEN_INTL"}));
    EXPECT_EQ(m.League(), "TOP_LEAGUE");
    EXPECT_EQ(Names(m), (std::vector<std::string>{"Anaheim", "Boston", "Carolina"}));
    EXPECT_EQ(m.LeagueLine(), "MEN TOP LEAGUE");
    // LB steps back from index 0 to index 4, and RB then steps on from 4 to 0.
    m.Handle(Pressed(&FrameButtons::lb));
    EXPECT_EQ(m.League(), "WOMEN_INTL") << "LB on the first league selects the last";
    EXPECT_EQ(m.LeagueLine(), "WOMEN INTL");
    EXPECT_EQ(Names(m), (std::vector<std::string>{"Sweden"}));
    m.Handle(Pressed(&FrameButtons::rb));
    EXPECT_EQ(m.League(), "TOP_LEAGUE");
    FrameButtons both;
    // With both held on TOP_LEAGUE the result tells which key counted: RB leads to the farm
    // league, LB would lead to WOMEN_INTL.
    both.lb = both.rb = true;
    m.Handle(both);
    EXPECT_EQ(m.League(), "FARM_LEAGUE_TIER_1") << "RB wins";
    EXPECT_EQ(m.LeagueLine(), "MEN FARM LEAGUE TIER 1");

    const std::vector<ui::RailChip> chips = m.RailChips();
    ASSERT_EQ(chips.size(), 5u);
    EXPECT_EQ(chips[0].label, "TOP");
    EXPECT_EQ(chips[1].label, "FM1");
    EXPECT_TRUE(chips[1].selected);
    EXPECT_EQ(chips[2].label, "WTOP");
    EXPECT_TRUE(chips[2].women);
    EXPECT_FALSE(chips[3].women);
    EXPECT_EQ(chips[3].label, "INT") << "a code the short table lacks shows its first three characters";
    EXPECT_EQ(chips[4].label, "WOM");

    // Without clubs the list still holds one league with an empty name, so there is an entry to
    // select. Keys on the single league and on zero rows must leave the cursor at 0, and the page
    // text is empty.
    TeamRatingsModel none(false, nullptr, {});
    EXPECT_EQ(none.leagues(), (std::vector<std::string>{""}));
    EXPECT_TRUE(none.rows().empty());
    none.Handle(Pressed(&FrameButtons::rb));
    none.Handle(Pressed(&FrameButtons::down));
    EXPECT_EQ(none.table().cursor, 0);
    EXPECT_EQ(none.PageText(10), "");
}

TEST(TeamRatingsModel, SortKeysCursorAndPageText) {
    std::vector<TeamInfo> clubs;
    for (const char* id : {"d", "b", "e", "a", "c"}) clubs.push_back(Club(id, std::string(id) + " club", "EURO"));
    Franchise f;
    // Matched to the clubs by position: d 70, b 80, e 80, a 60, c 90. The two eighties are there
    // to test ties. Upwards b comes before e by name; reversed, the tie turns round too and e
    // comes before b.
    const int32_t scoring[] = {70, 80, 80, 60, 90};
    for (size_t i = 0; i < clubs.size(); ++i) f.teamRatings[clubs[i].TeamID] = TeamRatings{scoring[i], 1, 1, 1, 1, 1};
    TeamRatingsModel m(true, &f, clubs);
    EXPECT_EQ(Names(m), (std::vector<std::string>{"a club", "b club", "c club", "d club", "e club"}));
    EXPECT_EQ(m.SortMarker(), " ^");
    m.Handle(Pressed(&FrameButtons::down));
    // The cursor was moved to row 1 just before, so the 0 checked below comes from the new order
    // and not from the start.
    m.Handle(Pressed(&FrameButtons::right));
    EXPECT_EQ(m.table().sortColumn, 1);
    EXPECT_EQ(m.table().cursor, 0) << "a new order puts the cursor on the first row";
    EXPECT_EQ(Names(m), (std::vector<std::string>{"a club", "d club", "b club", "e club", "c club"}));
    m.Handle(Pressed(&FrameButtons::x));
    EXPECT_EQ(m.SortMarker(), " v");
    EXPECT_EQ(Names(m), (std::vector<std::string>{"c club", "e club", "b club", "d club", "a club"}));
    // The first press goes from column 1 to column 0, the second wraps to column 7, the last. Each
    // new order also resets the cursor, which is why the Up that follows starts at row 0 and wraps
    // to row 4.
    m.Handle(Pressed(&FrameButtons::left));
    m.Handle(Pressed(&FrameButtons::left));
    EXPECT_EQ(m.table().sortColumn, 7) << "left wraps to STYLE";
    m.Handle(Pressed(&FrameButtons::up));
    EXPECT_EQ(m.table().cursor, 4) << "up wraps to the last row";
    // With two rows in sight and the cursor on row 4, the scroll becomes 4 - 2 + 1 = 3. The text
    // counts from one, so rows 3 and 4 read "4-5 / 5".
    m.FollowCursor(2);
    EXPECT_EQ(m.table().scroll, 3);
    EXPECT_EQ(m.PageText(2), "4-5 / 5");
    EXPECT_EQ(TeamRatingsModel::Hints(), (std::vector<std::string>{"D-PAD U/D  SCROLL", "D-PAD L/R  SORT",
                                                                   "X  REVERSE", "LB/RB  LEAGUE", "B  BACK"}));
    EXPECT_TRUE(m.Handle(Pressed(&FrameButtons::back)).leave);
    EXPECT_TRUE(m.Handle(Pressed(&FrameButtons::quit)).quit);
}

// The layout is checked by its relations, not by fixed pixels, so sizes may change as long as the
// table stays inside the panel, the panel ends above the footer and the column edges rise
// strictly.
TEST(TeamRatingsModel, TheTableFitsInsideThePanel) {
    TeamRatingsModel m(false, nullptr, Clubs());
    for (const auto& [w, h] : {std::pair{1920, 1080}, std::pair{1280, 720}, std::pair{800, 600}}) {
        const ui::TeamBoardLayout frame = m.BoardFrame(w, h, 300);
        const ui::TeamRatingsGridLayout g = TeamRatingsModel::Grid(frame, w, h);
        EXPECT_GE(g.columnEdges[0], frame.panelX) << w;
        EXPECT_LE(g.trackX + g.trackW, frame.panelX + frame.panelW) << w;
        for (size_t i = 1; i < g.columnEdges.size(); ++i) EXPECT_GT(g.columnEdges[i], g.columnEdges[i - 1]) << w;
        EXPECT_GE(g.headerTop, frame.panelY) << w;
        EXPECT_GT(g.visibleRows, 5) << w;
        EXPECT_LE(g.firstRowTop + g.visibleRows * g.rowHeight, frame.panelY + frame.panelH) << w;
        EXPECT_LE(frame.panelY + frame.panelH, frame.footerY) << w;
        // The scroll track is exactly as high as the visible rows together, with no part row at
        // the end.
        EXPECT_EQ(g.trackH, g.visibleRows * g.rowHeight) << w;
    }
}
