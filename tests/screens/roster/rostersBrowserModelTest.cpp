// The rosters browser's model without a window: league labels, last names,
// the tabs a club offers, the leagues and clubs shown, the cursor on a
// column-major board, the board's fallback grid, the lists of each tab from
// a franchise, a season or the authored roster, rights and injuries, the
// sort and its ties, and the card's facts.
#include "screens/roster/rostersBrowserModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "franchise/franchise.h"
#include "franchise/season.h"
#include "league/teamRepository.h"
#include "screens/lineClub.h"
#include "support/frameButtonsSupport.h"

namespace {

using testsupport::Pressed;

using lineclub::DressedClub;
using lineclub::Goalie;
using lineclub::Skater;

std::vector<TeamInfo> Clubs() {
    // Fields are id, name, abbreviation, league and two colours. Calgary stands behind a club of
    // another league, so picking a league has to filter the whole list.
    return {
        {"anaheim", "Anaheim", "ANA", "TOP_LEAGUE", "#111111", "#F47A38"},
        {"boston", "Boston", "BOS", "TOP_LEAGUE", "#0C0C0C", "#FCB424"},
        {"sandiego", "San Diego", "SAN", "FARM_LEAGUE_TIER_1", "#F47A38", "#041E42"},
        {"calgary", "Calgary", "CGY", "TOP_LEAGUE", "#C8102E", "#F1BE48"},
        {"intl_swe", "Sweden", "SWE", "INTL", "#006AA7", "#FECC00"},
    };
}

// No database and no organisations: an authored roster is the small club.
BrowserSources TestSources(bool authored = true) {
    BrowserSources s;
    // The flag is captured by value, because the function object is called long after TestSources
    // has returned.
    s.authoredRoster = [authored](const std::string& club) {
        Roster r;
        r.teamId = club;
        // A roster with nothing but the club's id stands for a club nobody has written data for.
        if (!authored) return r;
        const lineclub::Club c = DressedClub();
        // The first twelve skaters fill four lines by l * 3 + k, indexes 0 to 11, and the next six
        // fill three pairs by 12 + d * 2 + k, indexes 12 to 17. DressedClub has to provide at
        // least 18 skaters and two goalies.
        for (int l = 0; l < 4; ++l)
            for (int k = 0; k < 3; ++k) r.lines[l][k] = c.roster.mainSkaters[static_cast<size_t>(l * 3 + k)].player;
        for (int d = 0; d < 3; ++d)
            for (int k = 0; k < 2; ++k) r.pairs[d][k] = c.roster.mainSkaters[static_cast<size_t>(12 + d * 2 + k)].player;
        r.goalies[0] = c.roster.mainGoalies[0].player;
        r.goalies[1] = c.roster.mainGoalies[1].player;
        return r;
    };
    s.affiliations = [] {
        AffiliationMap m;
        // Makes sandiego the farm club of anaheim, which is where the farm tab takes its players
        // from.
        m.tier1["anaheim"] = "sandiego";
        return m;
    };
    return s;
}

std::vector<std::string> Names(const RostersBrowserModel& m) {
    std::vector<std::string> out;
    for (const RosterEntry& e : m.entries()) out.push_back(e.fullName);
    return out;
}

const RosterEntry* Entry(const RostersBrowserModel& m, uint64_t key) {
    // The pointer leads into the model's own list, so it should not be kept across a Handle, which
    // may fill the list anew. Null means the player is not on the tab shown.
    for (const RosterEntry& e : m.entries())
        if (e.key == key) return &e;
    return nullptr;
}

// A franchise of anaheim with boston and the farm club in its world.
Franchise SmallFranchise() {
    Franchise f;
    f.league = "TOP_LEAGUE";
    f.playerTeam = "anaheim";
    f.roster = DressedClub().roster;
    FranchiseRoster boston = DressedClub().roster;
    // Both clubs start from the same dressed roster. Shifting boston's keys by 100 keeps them
    // apart: its fifth skater is 105, anaheim's is 5.
    for (FranchisePlayer& p : boston.mainSkaters) p.player.key += 100;
    for (FranchiseGoalie& g : boston.mainGoalies) g.player.key += 100;
    f.clubRosters["boston"] = boston;
    FranchiseRoster farm;
    // The three players sit in three different lists of the farm club, so a farm tab that read
    // only one of them would come up short.
    farm.mainSkaters.push_back(Skater(201, LineupRole::Center, "Owned Prospect"));
    farm.scratchedSkaters.push_back(Skater(202, LineupRole::LeftWing, "Farm Own"));
    farm.farmGoalies.push_back(Goalie(203, "Owned Goalie"));
    f.clubRosters["sandiego"] = farm;
    f.draftRights.push_back({201, "anaheim", 0, 0, 0});
    f.draftRights.push_back({203, "anaheim", 0, 0, 0});
    // The farm club holds this player's rights itself, so he must not appear among anaheim's farm
    // players.
    f.draftRights.push_back({202, "sandiego", 0, 0, 0});
    f.draftRights.push_back({5, "boston", 0, 0, 0});
    f.draftRights.push_back({5, "calgary", 0, 0, 0});  // a later record: not the holder
    return f;
}

TEST(RostersBrowserModel, LeagueLabelsAndLastNames) {
    // Underscores become spaces, and a league without the WOMEN prefix gets MEN in front.
    EXPECT_EQ(LeagueBrowseLabel("WOMEN_TOP_LEAGUE"), "WOMEN TOP LEAGUE");
    EXPECT_EQ(LeagueBrowseLabel("TOP_LEAGUE"), "MEN TOP LEAGUE");
    EXPECT_EQ(LeagueBrowseLabel("INTL"), "MEN INTL");
    EXPECT_EQ(LastName("Jean Marc Roy"), "Roy");
    EXPECT_EQ(LastName("Pele"), "Pele");
    EXPECT_EQ(LastName(""), "");
    // Height is stored in inches: 66 is 5 * 12 + 6 and 73 is 6 * 12 + 1.
    EXPECT_EQ(HeightText(66), "5'6");
    EXPECT_EQ(HeightText(73), "6'1");
}

TEST(RostersBrowserModel, TheClubsNameItsLeagueTheTabsAndTheColumnsStandClearOfEachOther) {
    // Line heights about 1.2 of the 52- and 24-point fonts at each size.
    struct Case {
        int h, title, line;
    } cases[] = {{1080, 63, 29}, {900, 53, 24}, {720, 42, 19}};
    for (const Case& c : cases) {
        for (const bool tabs : {false, true}) {
            SCOPED_TRACE(std::to_string(c.h) + (tabs ? " with tabs" : ""));
            // Takes the measured heights of the title and of a text line, since fixed places alone
            // would let large fonts run into the line below.
            const RosterListHeads t = RosterListHeadsFor(c.h, c.title, c.line, tabs);
            EXPECT_EQ(t.title, c.h / 18);
            EXPECT_GT(t.league, t.title + c.title);
            // The column heads follow whichever line is lowest, the tabs if there are any and
            // otherwise the league.
            const int aboveColumns = tabs ? t.tabs : t.league;
            if (tabs) {
                EXPECT_GT(t.tabs, t.league + c.line);
            }
            EXPECT_GT(t.columns, aboveColumns + c.line);
        }
    }
    // Lines short enough keep their places.
    const RosterListHeads small = RosterListHeadsFor(1080, 30, 20, true);
    // At 1080 the title starts at 1080 / 18 = 60. With a title of 30 and lines of 20 nothing
    // collides, so the fixed distances hold.
    EXPECT_EQ(small.league, 60 + 44);
    EXPECT_EQ(small.tabs, 60 + 76);
    EXPECT_EQ(small.columns, 180 + 50);
}

// One tab shows the dressed players, a second adds the scratched and a third the farm.
TEST(RostersBrowserModel, TheTabsAClubOffers) {
    Franchise f;
    Season s;
    s.playerTeam = "anaheim";
    s.roster.scratchedGoalies.push_back(Goalie(9, "Spare"));
    s.clubRosters["boston"].farmSkaters.push_back(Skater(8, LineupRole::Center, "Farm"));
    // Puts the club into the season's map with an empty roster: known to the season, but without
    // farm players to show.
    s.clubRosters["calgary"];
    // No season: three with a franchise, else one.
    EXPECT_EQ(OfferedTabs(&f, nullptr, "boston"), 3);
    EXPECT_EQ(OfferedTabs(nullptr, nullptr, "boston"), 1);
    // A club of the season's map: farm skaters (or a franchise) give three.
    EXPECT_EQ(OfferedTabs(nullptr, &s, "boston"), 3);
    // Being in the map is not enough for more tabs. Without a franchise it takes farm players, and
    // calgary has none.
    EXPECT_EQ(OfferedTabs(nullptr, &s, "calgary"), 1);
    EXPECT_EQ(OfferedTabs(&f, &s, "calgary"), 3);
    // The season's own club: a scratched goalie gives two.
    EXPECT_EQ(OfferedTabs(nullptr, &s, "anaheim"), 2);
    // Any other club.
    EXPECT_EQ(OfferedTabs(nullptr, &s, "vegas"), 1);
    EXPECT_EQ(OfferedTabs(&f, &s, "vegas"), 3);
}

TEST(RostersBrowserModel, LeaguesInTheirFixedOrderAndClubsByName) {
    RostersBrowserModel m(false, nullptr, nullptr, 0, Clubs(), TestSources());
    // Only leagues that have a club are listed, which is why no women's league appears with these
    // five clubs.
    EXPECT_EQ(m.leagues(), (std::vector<std::string>{"TOP_LEAGUE", "FARM_LEAGUE_TIER_1", "INTL"}));
    ASSERT_EQ(m.clubs().size(), 3u);
    EXPECT_EQ(m.clubs()[1].Name, "Boston");
    EXPECT_EQ(m.clubs()[2].Name, "Calgary");
    // LB from the first league wraps round to the last one, and the cursor starts again at the
    // first club.
    m.Handle(Pressed(&FrameButtons::lb), 1);
    EXPECT_EQ(m.leagues()[static_cast<size_t>(m.league())], "INTL");
    EXPECT_EQ(m.cursor(), 0);
    RostersBrowserModel none(false, nullptr, nullptr, 0, {}, TestSources());
    // With no clubs there is still one league, an empty string, so the index 0 stays valid.
    // Confirm then has no club to open and the mode remains the board.
    EXPECT_EQ(none.leagues(), std::vector<std::string>{""});
    none.Handle(Pressed(&FrameButtons::confirm), 1);
    EXPECT_EQ(none.mode(), 0);
}

TEST(RostersBrowserModel, FromASeasonOrAFranchiseTheBoardOpensOnTheUsersLeagueAndClub) {
    std::vector<TeamInfo> clubs = Clubs();
    clubs.push_back({"w_toronto", "Toronto", "TOR", "WOMEN_TOP_LEAGUE", "#00205B", "#FFFFFF"});
    clubs.push_back({"w_boston", "Boston", "BOS", "WOMEN_TOP_LEAGUE", "#0C0C0C", "#FCB424"});
    clubs.push_back({"w_vancouver", "Vancouver", "VAN", "WOMEN_TOP_LEAGUE", "#00205B", "#00843D"});

    Season women;
    women.league = "WOMEN_TOP_LEAGUE";
    women.playerTeam = "w_toronto";
    RostersBrowserModel season(true, nullptr, &women, 0, clubs, TestSources());
    EXPECT_EQ(season.leagues()[static_cast<size_t>(season.league())], "WOMEN_TOP_LEAGUE");
    ASSERT_EQ(season.clubs().size(), 3u);
    // Sorted by name the women's clubs are Boston, Toronto, Vancouver, so the cursor has to be
    // looked up by id and cannot stay at 0.
    EXPECT_EQ(season.clubs()[static_cast<size_t>(season.cursor())].TeamID, "w_toronto");
    season.Handle(Pressed(&FrameButtons::confirm), 3);
    EXPECT_EQ(season.selectedClub().TeamID, "w_toronto");

    Franchise calgary = SmallFranchise();
    calgary.playerTeam = "calgary";
    // Both sources are given and they disagree about the league; the franchise is the one that
    // counts.
    RostersBrowserModel franchise(true, &calgary, &women, 0, clubs, TestSources());
    EXPECT_EQ(franchise.leagues()[static_cast<size_t>(franchise.league())], "TOP_LEAGUE") << "the franchise's league";
    EXPECT_EQ(franchise.clubs()[static_cast<size_t>(franchise.cursor())].TeamID, "calgary");

    // From the main menu, or for a league no club plays in: the first league's first club.
    RostersBrowserModel menu(false, nullptr, nullptr, 0, clubs, TestSources());
    EXPECT_EQ(menu.league(), 0);
    EXPECT_EQ(menu.cursor(), 0);
    Season nowhere;
    nowhere.league = "WOMEN_EURO";
    // This club exists, but in a different league. The lookup does not go after it there once the
    // season's own league is not on the board.
    nowhere.playerTeam = "w_toronto";
    RostersBrowserModel lost(true, nullptr, &nowhere, 0, clubs, TestSources());
    EXPECT_EQ(lost.league(), 0);
    EXPECT_EQ(lost.cursor(), 0);
}

TEST(RostersBrowserModel, RightOnAThreeRowBoardMovesOneColumnAndWrapsByTheClubCount) {
    std::vector<TeamInfo> many;
    for (int i = 0; i < 7; ++i)
        many.push_back({"c" + std::to_string(i), "Club " + std::to_string(i), "C", "TOP_LEAGUE", "", ""});
    RostersBrowserModel m(false, nullptr, nullptr, 0, many, TestSources());
    // The board is filled column by column, so down adds 1 and right adds the number of rows: 0 to
    // 1, then 1 + 3 = 4.
    m.Handle(Pressed(&FrameButtons::down), 3);
    m.Handle(Pressed(&FrameButtons::right), 3);
    EXPECT_EQ(m.cursor(), 4);
    m.Handle(Pressed(&FrameButtons::right), 3);
    EXPECT_EQ(m.cursor(), 0);  // 7 mod 7
    // From 0 left gives -3, and adding the seven clubs makes it 4. Up then takes off 1.
    m.Handle(Pressed(&FrameButtons::left), 3);
    EXPECT_EQ(m.cursor(), 4);
    m.Handle(Pressed(&FrameButtons::up), 3);
    EXPECT_EQ(m.cursor(), 3);
    // The first constructor argument decides what back does on the board: false returns to the
    // main menu, true pops to the screen that opened it.
    EXPECT_EQ(m.Handle(Pressed(&FrameButtons::back), 3).kind, BrowserAction::Kind::MainMenu);
    RostersBrowserModel popped(true, nullptr, nullptr, 0, many, TestSources());
    EXPECT_EQ(popped.Handle(Pressed(&FrameButtons::back), 3).kind, BrowserAction::Kind::Pop);
}

TEST(RostersBrowserModel, WithoutAFranchiseEveryClubHasOneTabAndLbRbWalkTheClubs) {
    RostersBrowserModel m(false, nullptr, nullptr, 0, Clubs(), TestSources());
    m.Handle(Pressed(&FrameButtons::confirm), 1);
    ASSERT_EQ(m.mode(), 1);
    EXPECT_EQ(m.selectedClub().TeamID, "anaheim");
    // Eighteen skaters from the lines and pairs plus two goalies.
    EXPECT_EQ(m.entries().size(), 20u);
    EXPECT_EQ(m.TabHint(), "LB/RB  OTHER TEAM");
    for (const RosterEntry& e : m.entries()) {
        EXPECT_TRUE(e.rightsAbbrev.empty());
        EXPECT_TRUE(e.injuryText.empty());
    }
    // With one tab there is nothing to switch, so RB and LB change the club instead.
    m.Handle(Pressed(&FrameButtons::rb), 1);
    EXPECT_EQ(m.selectedClub().TeamID, "boston");
    EXPECT_EQ(m.tab(), 0);
    m.Handle(Pressed(&FrameButtons::lb), 1);
    // The first LB goes from Boston back to Anaheim, the second wraps from Anaheim to Calgary, the
    // last club of the league.
    m.Handle(Pressed(&FrameButtons::lb), 1);
    EXPECT_EQ(m.selectedClub().TeamID, "calgary");
    // Back leaves the list for the board, same league and club.
    m.Handle(Pressed(&FrameButtons::back), 1);
    EXPECT_EQ(m.mode(), 0);
    // Calgary is the third club. The cursor has followed the walk through the lists and is not put
    // back on Anaheim, where the list was opened.
    EXPECT_EQ(m.cursor(), 2);
}

TEST(RostersBrowserModel, AnAuthoredRosterListsItsLinePlayersWithTheirSpecialUnitPlaces) {
    RostersBrowserModel m(false, nullptr, nullptr, 0, Clubs(), TestSources());
    m.Handle(Pressed(&FrameButtons::confirm), 1);
    const RosterEntry* g = Entry(m, 31);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->position, "G");
    EXPECT_EQ(g->typeCode, "GOL");
    EXPECT_TRUE(g->archetypeText.empty());
    EXPECT_EQ(g->ratings[14], 60);
    const RosterEntry* lw = Entry(m, 4);
    ASSERT_NE(lw, nullptr);
    EXPECT_EQ(lw->position, "LW");
    EXPECT_EQ(lw->typeCode, "2WF");
    EXPECT_EQ(lw->archetypeText, "2-Way F");
    // The last name is whatever follows the last space, here the number in the made-up name.
    EXPECT_EQ(lw->lastName, "4");
    EXPECT_TRUE(lw->rated);
    // Some skater plays another place in a special unit, never his own.
    int alternates = 0;
    for (const RosterEntry& e : m.entries()) {
        if (e.altPosition.empty()) continue;
        EXPECT_NE(e.altPosition, e.position) << e.fullName;
        ++alternates;
    }
    // Guards the loop above, which would pass without checking anything if no player had a second
    // position.
    EXPECT_GT(alternates, 0);
    // A club without roster data lists nobody.
    RostersBrowserModel empty(false, nullptr, nullptr, 0, Clubs(), TestSources(false));
    empty.Handle(Pressed(&FrameButtons::confirm), 1);
    EXPECT_EQ(empty.mode(), 1);
    // The list still opens for such a club. With no row selected there are no facts, and Y does
    // nothing.
    EXPECT_TRUE(empty.entries().empty());
    CardFacts facts;
    EXPECT_FALSE(empty.CardFactsForSelected(facts));
    EXPECT_EQ(empty.Handle(Pressed(&FrameButtons::y), 1).kind, BrowserAction::Kind::Nothing);
}

TEST(RostersBrowserModel, InAFranchiseTheDressedTabLeavesInjuredPlayersOutAndRightsAndInjuriesAreFilled) {
    Franchise f = SmallFranchise();
    // Index 4 is the fifth skater, whose key 5 was shifted to 105.
    f.clubRosters["boston"].mainSkaters[4].injury = Injury{"Ankle", 12, false, 12};  // key 105
    f.roster.mainSkaters[2].injury = Injury{"Back", 3, false, 3};                     // anaheim's key 3
    RostersBrowserModel m(true, &f, nullptr, 7, Clubs(), TestSources());
    m.Handle(Pressed(&FrameButtons::down), 1);  // Boston
    m.Handle(Pressed(&FrameButtons::confirm), 1);
    ASSERT_EQ(m.selectedClub().TeamID, "boston");
    EXPECT_EQ(m.TabHint(), "LB/RB  TABS");
    EXPECT_EQ(Entry(m, 105), nullptr);  // hurt: not dressed
    // One of the twenty dressed players is hurt and drops out.
    EXPECT_EQ(m.entries().size(), 19u);
    // Anaheim's list: key 5's rights lie with boston (the first record).
    m.Handle(Pressed(&FrameButtons::back), 1);
    m.Handle(Pressed(&FrameButtons::up), 1);
    m.Handle(Pressed(&FrameButtons::confirm), 1);
    ASSERT_EQ(m.selectedClub().TeamID, "anaheim");
    ASSERT_NE(Entry(m, 5), nullptr);
    // Two records exist for key 5, boston's first and calgary's after it. The first one found
    // decides.
    EXPECT_EQ(Entry(m, 5)->rightsAbbrev, ClubAbbrFor("boston"));
    EXPECT_EQ(Entry(m, 3), nullptr);
    // The scratched tab: nobody; the farm tab: the farm club's players whose
    // rights anaheim holds, from all three of its squads.
    m.Handle(Pressed(&FrameButtons::rb), 1);
    EXPECT_EQ(m.tab(), 1);
    EXPECT_TRUE(m.entries().empty());
    m.Handle(Pressed(&FrameButtons::rb), 1);
    EXPECT_EQ(m.tab(), 2);
    // Both players are held by anaheim, one from the main list and one from the farm goalies; Farm
    // Own is missing because his rights lie with the farm club. Sorted by last name, Goalie comes
    // before Prospect.
    EXPECT_EQ(Names(m), (std::vector<std::string>{"Owned Goalie", "Owned Prospect"}));
    // From the last tab RB wraps to the first one.
    m.Handle(Pressed(&FrameButtons::rb), 1);
    EXPECT_EQ(m.tab(), 0);
    // An injured player listed on another tab shows his days.
    f.roster.scratchedSkaters.push_back(Skater(60, LineupRole::Center, "Hurt Spare", 9));
    m.Handle(Pressed(&FrameButtons::rb), 1);
    ASSERT_NE(Entry(m, 60), nullptr);
    EXPECT_EQ(Entry(m, 60)->injuryText, "9d");
    EXPECT_EQ(Entry(m, 60)->injuryDays, 9);
    EXPECT_EQ(Entry(m, 60)->injuryName, "Knee");
}

TEST(RostersBrowserModel, RowsWithARightsOrInjuryTextStayOnTopInBothDirections) {
    std::vector<RosterEntry> rows(4);
    const char* names[] = {"A Zed", "B Young", "C Xu", "D Wu"};
    const char* rights[] = {"", "BOS", "", "ANA"};
    // Each row has either a rights text or an injury text, so in either column two rows are filled
    // and two are empty.
    const char* injuries[] = {"3d", "", "12d", ""};
    for (size_t i = 0; i < 4; ++i) {
        rows[i].fullName = names[i];
        rows[i].lastName = LastName(names[i]);
        rows[i].rightsAbbrev = rights[i];
        rows[i].injuryText = injuries[i];
    }
    const auto order = [&rows] {
        std::string out;
        for (const RosterEntry& e : rows) out += e.fullName.substr(0, 1);
        return out;
    };
    // Column 3 sorts by the rights text and column 10 by the injury text. Empty texts go to the
    // bottom whichever way the sort runs.
    SortRosterEntries(rows, 3, true);
    EXPECT_EQ(order(), "DBCA");  // ANA, BOS, then the empty ones by last name
    SortRosterEntries(rows, 3, false);
    EXPECT_EQ(order(), "BDAC");  // BOS, ANA, then Zed before Xu
    SortRosterEntries(rows, 10, true);
    EXPECT_EQ(order(), "CADB");  // "12d" < "3d" by bytes
    SortRosterEntries(rows, 10, false);
    // The filled rows turn round to 3d, 12d. The empty ones stay below but turn round too: Young
    // before Wu.
    EXPECT_EQ(order(), "ACBD");
}

TEST(RostersBrowserModel, EqualKeysFallBackToTheLastNameThenTheFullName) {
    std::vector<RosterEntry> rows(3);
    const char* names[] = {"Bo Lund", "Al Lund", "Cy Berg"};
    for (size_t i = 0; i < 3; ++i) {
        rows[i].fullName = names[i];
        rows[i].lastName = LastName(names[i]);
        // With one value for all three rows the overall column, 9, decides nothing and the order
        // comes from the names alone.
        rows[i].overall = 70;
    }
    SortRosterEntries(rows, 9, true);
    EXPECT_EQ(rows[0].fullName, "Cy Berg");
    // Two players share the last name Lund, so the full name decides and Al goes before Bo.
    EXPECT_EQ(rows[1].fullName, "Al Lund");
    EXPECT_EQ(rows[2].fullName, "Bo Lund");
    // Turning the direction round also reverses the ties, so the result is the exact opposite of
    // the ascending order.
    SortRosterEntries(rows, 9, false);
    EXPECT_EQ(rows[0].fullName, "Bo Lund");
    EXPECT_EQ(rows[2].fullName, "Cy Berg");
}

TEST(RostersBrowserModel, SortKeysOfTheListAndTheirDirection) {
    RostersBrowserModel m(false, nullptr, nullptr, 0, Clubs(), TestSources());
    m.Handle(Pressed(&FrameButtons::confirm), 1);
    EXPECT_EQ(m.sortColumn(), 2);
    EXPECT_TRUE(m.ascending());
    // Two steps left lead from column 2 to column 0.
    m.Handle(Pressed(&FrameButtons::left), 1);
    m.Handle(Pressed(&FrameButtons::left), 1);
    // Moves the selection off the first row; changing the sort has to bring it back to 0, as the
    // check further down shows.
    m.Handle(Pressed(&FrameButtons::down), 1);
    m.Handle(Pressed(&FrameButtons::x), 1);
    EXPECT_EQ(m.sortColumn(), 0);
    EXPECT_FALSE(m.ascending());
    EXPECT_EQ(m.selected(), 0);
    EXPECT_EQ(m.entries().front().number, 32);
    // From column 0 left wraps to 10, the last of the eleven columns.
    m.Handle(Pressed(&FrameButtons::left), 1);
    EXPECT_EQ(m.sortColumn(), 10);
    FrameButtons both;
    // Left and right pressed together cancel each other and the column stays.
    both.left = both.right = true;
    m.Handle(both, 1);
    EXPECT_EQ(m.sortColumn(), 10);
    // Up from the first row wraps to the last one.
    m.Handle(Pressed(&FrameButtons::up), 1);
    EXPECT_EQ(m.selected(), static_cast<int>(m.entries().size()) - 1);
}

TEST(RostersBrowserModel, NoFittingColumnCountFallsBackToTwelvePixelNamesOverPages) {
    std::vector<TeamInfo> many;
    for (int i = 0; i < 60; ++i)
        many.push_back({"c" + std::to_string(i), "Club " + std::to_string(i), "C", "TOP_LEAGUE", "", ""});
    RostersBrowserModel m(false, nullptr, nullptr, 0, many, TestSources());
    // Names far wider than the window at any size.
    const ui::PointMeasure wide = [](const std::string&, int pt) { return 100 * pt; };
    const ui::TeamBoardLayout& layout = m.Board(1280, 720, wide);
    // The size stops at 12 and is not reduced further; clubs that do not fit go to more pages. The
    // cards themselves are still made for all sixty.
    EXPECT_EQ(layout.cardSize, 12);
    EXPECT_GT(layout.pageCount, 1);
    EXPECT_EQ(m.BoardCards().size(), 60u);
    // A colour text that is not "#RRGGBB" gives its card no swatch.
    std::vector<TeamInfo> coloured = {{"a", "A", "A", "TOP_LEAGUE", "000000", "#FFFFFF"},
                                      {"b", "B", "B", "TOP_LEAGUE", "#12345G", ""},
                                      {"c", "C", "C", "TOP_LEAGUE", "#102030", ""}};
    RostersBrowserModel swatches(false, nullptr, nullptr, 0, coloured, TestSources());
    swatches.Board(1280, 720, wide);
    ASSERT_EQ(swatches.BoardCards().size(), 3u);
    // The first text lacks the #, the second ends in a letter that is no hex digit. Both give -1,
    // which cannot be confused with a colour, as those are 0 or more.
    EXPECT_EQ(swatches.BoardCards()[0].color, -1);
    EXPECT_EQ(swatches.BoardCards()[1].color, -1);
    EXPECT_EQ(swatches.BoardCards()[2].color, 0x102030);
    // The layout is kept for the league until the league changes.
    const ui::PointMeasure narrow = [](const std::string& t, int pt) { return static_cast<int>(t.size()) * pt / 3; };
    EXPECT_EQ(m.Board(1280, 720, narrow).pageCount, layout.pageCount);
}

TEST(RostersBrowserModel, TheCardFactsComeFromTheRowAndTheClubWithTheSingleSeasonsLetters) {
    Season s;
    s.playerTeam = "anaheim";
    s.roster = DressedClub().roster;
    // Leadership holds player keys: the captain is the goalie 31, one of the alternates skater 12.
    s.roster.leadership.captain = 31;
    s.roster.leadership.alternates[1] = 12;
    s.roster.mainSkaters[11].injury = Injury{"Hip", 4, false, 4};  // key 12
    RostersBrowserModel m(true, nullptr, &s, 42, Clubs(), TestSources());
    m.Handle(Pressed(&FrameButtons::confirm), 1);
    ASSERT_EQ(m.selectedClub().TeamID, "anaheim");
    // The season's club dresses its automatic lines: the hurt player is out.
    EXPECT_EQ(Entry(m, 12), nullptr);
    // Down to the goalie 31's row.
    const size_t rows = m.entries().size();
    // The number of rows limits the loop. Down wraps at the end, so without that limit a missing
    // goalie would keep it going forever.
    for (size_t i = 0; i < rows && m.entries()[static_cast<size_t>(m.selected())].key != 31; ++i)
        m.Handle(Pressed(&FrameButtons::down), 1);
    const BrowserAction a = m.Handle(Pressed(&FrameButtons::y), 1);
    ASSERT_EQ(a.kind, BrowserAction::Kind::OpenCard);
    EXPECT_EQ(a.card.key, 31u);
    EXPECT_EQ(a.card.name, "Goalie 31");
    EXPECT_EQ(a.card.position, "G");
    EXPECT_EQ(a.card.clubId, "anaheim");
    EXPECT_EQ(a.card.clubName, "Anaheim");
    EXPECT_EQ(a.card.league, "TOP_LEAGUE");
    EXPECT_EQ(a.card.runId, 42);
    EXPECT_EQ(a.card.archetypeCode, "GOL");
    EXPECT_TRUE(a.card.hasRatings);
    // The letter travels beside the card's facts and is read from the season's roster.
    EXPECT_EQ(a.seasonCaptaincy, "CAPTAIN");
    // The letter is found by key in the season's leadership, so this player has one even though
    // his injury keeps him off the list.
    EXPECT_EQ(m.SeasonCaptaincy(12), "ALTERNATE CAPTAIN");
    // Key 0 also marks an empty place among the letters. It must not match one of those and come
    // back as an alternate.
    EXPECT_EQ(m.SeasonCaptaincy(0), "");
    Franchise f;
    RostersBrowserModel withFranchise(true, &f, &s, 0, Clubs(), TestSources());
    // With a franchise present the season's letters are left out, even for the player who is the
    // season's captain.
    EXPECT_EQ(withFranchise.SeasonCaptaincy(31), "");
}

}  // namespace
