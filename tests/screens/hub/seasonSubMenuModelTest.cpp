// The season sub-menus without a window: the entries of each menu for a
// single season and for franchises of several leagues, the titles, the
// league switch, another league's season and tables, the day handed to the
// move screens, the strategy cycle, the strategy names, the farm club and
// parents, the form list, what every entry opens and the keys of a frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/logger.h"
#include "franchise/franchise.h"
#include "franchise/season/chosenStrategy.h"
#include "franchise/season/seasonCalendar.h"
#include "franchise/rosterRules.h"
#include "franchise/season/teamForm.h"
#include "franchise/franchiseTestWorld.h"
#include "league/leagueTable.h"
#include "league/teamRepository.h"
#include "screens/hub/seasonSubMenuModel.h"
#include "support/tempBase.h"

namespace {

using Item = SeasonSubMenuItem;
using Screen = SubMenuOpen::Screen;

// Two game days of two games each; `played` of them recorded.
Season TwoDays(const std::string& league, int played) {
    // `played` must lie between 0 and 4, because it indexes the four-entry arrays below. It also
    // becomes nextGame, so the recorded results are a prefix of the schedule: with 2, both games
    // of day 3 are recorded and the next one is beta against alpha on day 5.
    Season s;
    s.league = league;
    s.playerTeam = "alpha";
    s.startYear = 2030;
    // Left at 0 on purpose for the tests: a viewed season that reports 17 must then have taken its
    // run id from the franchise.
    s.runId = 0;
    const char* homes[] = {"alpha", "gamma", "beta", "delta"};
    const char* aways[] = {"beta", "delta", "alpha", "gamma"};
    const int days[] = {3, 3, 5, 5};
    for (int i = 0; i < 4; ++i) s.schedule.push_back({days[i], homes[i], aways[i]});
    for (int i = 0; i < played; ++i) s.results.push_back({homes[i], aways[i], 2, 1, false, 3});
    s.nextGame = played;
    return s;
}

// Three default skaters and one goalie are enough for the roster to count as filled. With an empty
// one the team menu drops its entries 8, 9 and 10. These players cannot fill real lines, so tests
// that validate lines build their own roster.
FranchiseRoster SmallRoster() {
    FranchiseRoster r;
    r.mainSkaters.resize(3);
    r.mainGoalies.resize(1);
    return r;
}

// The roster is set on the franchise and not on its season, whose own roster stays at its default.
// A season index of 2 on a start year of 2030 gives the season year 2032, and two recorded games
// put the next one on day 5.
Franchise FranchiseIn(const std::string& league) {
    Franchise f;
    f.league = league;
    f.playerTeam = "alpha";
    f.startYear = 2030;
    f.seasonIndex = 2;
    f.runId = 17;
    f.roster = SmallRoster();
    f.season = TwoDays(league, 2);
    return f;
}

// alpha has a club on both tiers, while "shared" is the tier-1 club of two parents. Listing zeta
// before eta lets a test tell a sorted choice of parent from a first-come one.
AffiliationMap FarmMap() {
    AffiliationMap map;
    map.tier1 = {{"alpha", "alphafarm"}, {"zeta", "shared"}, {"eta", "shared"}};
    map.tier2 = {{"alpha", "alphalow"}, {"eta", "etalow"}, {"zeta", "zetalow"}};
    return map;
}

// Both lambdas capture their data by value, so the seams stay valid after the arguments are gone
// and give the same answer on every call. The defaults mean no affiliates and no custom plays.
SubMenuSeams Seams(AffiliationMap map = {}, std::vector<std::string> plays = {}) {
    SubMenuSeams seams;
    seams.affiliations = [map] { return map; };
    seams.customPlays = [plays] {
        std::vector<playlib::PlayEntry> entries;
        for (const std::string& id : plays) entries.push_back(playlib::PlayEntry{id, PlayStyle::Balanced, {}});
        return entries;
    };
    return seams;
}

// The season is stored as a copy, while the franchise and the live season are stored as pointers
// to the caller's objects. Those objects must outlive the model built from the result, and changes
// made through the menu show up in them.
SeasonMenuOpen OpenOf(const Season& season, SeasonMenu menu, Franchise* franchise, Season* live) {
    SeasonMenuOpen open;
    open.season = season;
    open.menu = menu;
    open.franchise = franchise;
    open.liveSeason = live;
    return open;
}

// The entries become plain integers in menu order, so one comparison checks both which entries are
// present and how they are arranged.
std::vector<int> Ids(const SeasonSubMenuModel& m) {
    std::vector<int> ids;
    for (Item item : m.items()) ids.push_back(static_cast<int>(item));
    return ids;
}

// Moves the cursor by entry instead of by index, since an entry's position depends on the menu and
// the league. ASSERT_NE returns from this helper alone: if the entry is absent the failure is
// recorded, the cursor stays where it was and the calling test goes on.
void Select(SeasonSubMenuModel& m, Item item) {
    const auto at = std::find(m.items().begin(), m.items().end(), item);
    ASSERT_NE(at, m.items().end()) << static_cast<int>(item);
    m.SetCursor(static_cast<int>(at - m.items().begin()));
}

using SeasonSubMenuModelTest = testsupport::TempBase;

}  // namespace

// The integers are the numeric values of the entries. Against the plain team menu, an affiliate
// adds 10, an empty roster takes away 8, 9 and 10, and having neither live season nor franchise
// leaves just 5 and 6. A playoff round adds 18 and 19 to the league information.
TEST_F(SeasonSubMenuModelTest, ASingleSeasonsMenus) {
    Season live = TwoDays("TOP_LEAGUE", 0);
    live.roster = SmallRoster();
    struct Case {
        const char* what;
        SeasonMenu menu;
        bool liveGiven;
        bool roster;
        bool bracket;
        AffiliationMap map;
        std::vector<int> ids;
    } cases[] = {
        {"around the league", SeasonMenu::AroundTheLeague, false, true, false, {}, {1, 2, 3}},
        {"league information", SeasonMenu::LeagueInformation, false, true, false, {}, {15, 16, 17, 20}},
        {"with a bracket", SeasonMenu::LeagueInformation, false, true, true, {}, {15, 16, 17, 18, 19, 20}},
        {"team management", SeasonMenu::TeamManagement, true, true, false, {}, {4, 5, 6, 7, 8, 9}},
        {"with a tier-1 affiliate", SeasonMenu::TeamManagement, true, true, false, FarmMap(), {4, 5, 6, 7, 8, 9, 10}},
        {"an empty roster block", SeasonMenu::TeamManagement, true, false, false, FarmMap(), {4, 5, 6, 7}},
        {"neither season nor franchise", SeasonMenu::TeamManagement, false, true, false, {}, {5, 6}},
    };
    for (const Case& c : cases) {
        Season copy = live;
        // The copy alone loses its roster, and `live` keeps its three skaters. The case expects 4
        // to 7 even though the live pointer is given, so the roster in the opened season decides
        // about the later entries.
        if (!c.roster) copy.roster = FranchiseRoster{};
        // One round holding one default series is enough for the bracket to count as present.
        if (c.bracket) copy.playoffs.rounds.push_back({PlayoffSeries{}});
        SeasonSubMenuModel m(OpenOf(copy, c.menu, nullptr, c.liveGiven ? &live : nullptr), Seams(c.map));
        EXPECT_EQ(Ids(m), c.ids) << c.what;
    }
}

// The expected order is not numeric: TOP_LEAGUE shows 12 before 11. Entry 11 appears in that
// league alone, 14 in FARM_LEAGUE_TIER_3 and WOMEN_EURO, and COLLEGE_TIER_1 lacks 12 and 25.
// Entries 18 and 19 are absent throughout because these seasons have no playoff round.
TEST_F(SeasonSubMenuModelTest, AFranchisesMenusFollowItsLeague) {
    AffiliationMap map;
    map.tier1 = {{"alpha", "alphafarm"}};
    struct Case {
        const char* league;
        std::vector<int> team;
        std::vector<int> information;
    } cases[] = {
        {"TOP_LEAGUE", {4, 5, 6, 7, 8, 9, 10, 12, 11, 13}, {0, 15, 16, 17, 20, 21, 22, 23, 24, 25}},
        {"WOMEN_TOP_LEAGUE", {4, 5, 6, 7, 8, 9, 10, 12, 13}, {0, 15, 16, 17, 20, 21, 22, 23, 24, 25}},
        {"COLLEGE_TIER_1", {4, 5, 6, 7, 8, 9, 10, 13}, {0, 15, 16, 17, 20, 21, 22, 23, 24}},
        {"FARM_LEAGUE_TIER_3", {4, 5, 6, 7, 8, 9, 10, 12, 13, 14}, {0, 15, 16, 17, 20, 21, 22, 23, 24, 25}},
        {"EURO", {4, 5, 6, 7, 8, 9, 10, 12, 13}, {0, 15, 16, 17, 20, 21, 22, 23, 24, 25}},
        {"WOMEN_EURO", {4, 5, 6, 7, 8, 9, 12, 13, 14}, {0, 15, 16, 17, 20, 21, 22, 23, 24, 25}},
    };
    for (const Case& c : cases) {
        Franchise f = FranchiseIn(c.league);
        // WOMEN_EURO gets an empty affiliation map, which is why its list lacks entry 10 while the
        // other five leagues have it.
        const bool farm = std::string(c.league) != "WOMEN_EURO";
        // Entries 8 and 9 appear although f.season has no roster of its own, so with a franchise
        // it is the franchise's roster that counts.
        SeasonSubMenuModel team(OpenOf(f.season, SeasonMenu::TeamManagement, &f, &f.season),
                                Seams(farm ? map : AffiliationMap{}));
        EXPECT_EQ(Ids(team), c.team) << c.league;
        SeasonSubMenuModel info(OpenOf(f.season, SeasonMenu::LeagueInformation, &f, nullptr), Seams());
        EXPECT_EQ(Ids(info), c.information) << c.league;
    }
}

TEST_F(SeasonSubMenuModelTest, TitlesAndNoneForAnotherMenu) {
    const Season s = TwoDays("TOP_LEAGUE", 0);
    EXPECT_EQ(SeasonSubMenuModel(OpenOf(s, SeasonMenu::AroundTheLeague, nullptr, nullptr)).Title(), "AROUND THE LEAGUE");
    EXPECT_EQ(SeasonSubMenuModel(OpenOf(s, SeasonMenu::TeamManagement, nullptr, nullptr), Seams()).Title(),
              "TEAM MANAGEMENT");
    EXPECT_EQ(SeasonSubMenuModel(OpenOf(s, SeasonMenu::LeagueInformation, nullptr, nullptr)).Title(),
              "LEAGUE INFORMATION");
    // A menu value beyond the three used elsewhere in these tests must give a model that is empty
    // but still usable: no title and no entries, with the season line intact.
    SeasonSubMenuModel other(OpenOf(s, static_cast<SeasonMenu>(7), nullptr, nullptr));
    EXPECT_EQ(other.Title(), "");
    EXPECT_TRUE(other.items().empty());
    FrameButtons keys;
    // Up and confirm together on an empty list are the awkward input: wrapping must not move the
    // cursor below 0, and confirming must not open an entry that does not exist.
    keys.up = keys.confirm = true;
    const SubMenuOutcome out = other.Handle(keys);
    EXPECT_EQ(out.open.screen, Screen::Nothing);
    EXPECT_EQ(other.cursor(), 0);
    // The underscore of the league code becomes a space, and the start year is followed by the
    // last two digits of the next: 2030 gives 2030-31.
    EXPECT_EQ(other.SeasonLine(), "TOP LEAGUE  2030-31");
}

TEST_F(SeasonSubMenuModelTest, TheLeagueCyclesWithinOneGenderAndWraps) {
    for (const char* league : {"TOP_LEAGUE", "WOMEN_TOP_LEAGUE"}) {
        Franchise f = FranchiseIn(league);
        SeasonSubMenuModel m(OpenOf(f.season, SeasonMenu::LeagueInformation, &f, nullptr), Seams());
        const bool women = IsWomenLeague(league);
        std::vector<std::string> seen;
        // The number of presses has to carry the cycle past the end of the gender's list and one
        // league further. If the list outgrew it, the two assertions below would stop the test.
        for (int i = 0; i < 40; ++i) {
            // The entry is looked up again before each press, because a switch can change the
            // menu: the bracket entry, for one, comes and goes with the viewed season.
            Select(m, Item::League);
            m.Activate();
            seen.push_back(m.viewLeague());
            EXPECT_EQ(IsWomenLeague(m.viewLeague()), women) << m.viewLeague();
        }
        // The expected cycle is LeagueOrder() filtered by gender with its order kept, so its front
        // and back mark the two sides of the wrap.
        std::vector<std::string> same;
        for (const std::string& code : LeagueOrder())
            if (IsWomenLeague(code) == women) same.push_back(code);
        // From the last of the list the next is the first.
        const auto last = std::find(seen.begin(), seen.end(), same.back());
        // The order of these checks matters: `last + 1` may be formed only once `last` is known
        // not to be the end, and read only once it is known not to be the end either.
        ASSERT_NE(last, seen.end());
        ASSERT_NE(last + 1, seen.end());
        EXPECT_EQ(*(last + 1), same.front());
        EXPECT_EQ(m.ItemLabel(Item::League), "LEAGUE: " + [&] {
            std::string spaced = m.viewLeague();
            std::replace(spaced.begin(), spaced.end(), '_', ' ');
            return spaced;
        }());
    }
}

// One model walks through four leagues in turn, so a table or season left over from the previous
// league would show up as a wrong name or league. The names Own, Euro and Cup mark which table was
// returned.
TEST_F(SeasonSubMenuModelTest, AnotherLeaguesSeasonAndTables) {
    Franchise f = FranchiseIn("TOP_LEAGUE");
    // All four games are recorded here against two in the franchise's own season, so nextGame
    // tells the two seasons apart. The playoff round makes the bracket entry appear after the
    // switch.
    Season euro = TwoDays("EURO", 4);
    euro.playoffs.rounds.push_back({PlayoffSeries{}});
    f.worldSeasons["EURO"] = euro;
    SeasonStatTable euroStats;
    euroStats.skaters.push_back(SeasonSkaterLine{});
    euroStats.skaters.back().name = "Euro";
    f.worldStats["EURO"] = euroStats;
    SeasonMenuOpen open = OpenOf(f.season, SeasonMenu::LeagueInformation, &f, nullptr);
    open.seasonStats.skaters.push_back(SeasonSkaterLine{});
    open.seasonStats.skaters.back().name = "Own";
    // This line needs no name: the own league must return one playoff skater and another league
    // none, so the size is enough.
    open.playoffStats.skaters.push_back(SeasonSkaterLine{});
    open.cupStats.skaters.push_back(SeasonSkaterLine{});
    open.cupStats.skaters.back().name = "Cup";
    SeasonSubMenuModel m(open, Seams());
    // f.season carries run id 0, and the viewed season reports the 17 set in FranchiseIn.
    EXPECT_EQ(m.ViewSeason().runId, 17) << "a run id of 0 takes the franchise's";
    EXPECT_EQ(m.ViewStats().skaters.at(0).name, "Own");
    EXPECT_EQ(m.ViewPlayoffStats().skaters.size(), 1u);
    EXPECT_EQ(std::count(m.items().begin(), m.items().end(), Item::PlayoffBracket), 0);

    // The loop ends when the switch reaches the league, so it relies on EURO being in the same
    // gender's cycle as TOP_LEAGUE. The two loops below rely on the same for INTL and
    // JUNIOR_TIER_1.
    while (m.viewLeague() != "EURO") {
        Select(m, Item::League);
        m.Activate();
    }
    EXPECT_EQ(m.ViewSeason().league, "EURO");
    EXPECT_EQ(m.ViewSeason().nextGame, 4);
    EXPECT_EQ(m.ViewStats().skaters.at(0).name, "Euro");
    EXPECT_TRUE(m.ViewPlayoffStats().skaters.empty()) << "another league's playoff table is empty";
    EXPECT_EQ(std::count(m.items().begin(), m.items().end(), Item::PlayoffBracket), 1) << "its bracket exists";
    Select(m, Item::Schedule);
    const SubMenuOpen schedule = m.Activate();
    ASSERT_EQ(schedule.screen, Screen::Schedule);
    EXPECT_EQ(std::get<Season>(schedule.argument).league, "EURO");

    while (m.viewLeague() != "INTL") {
        Select(m, Item::League);
        m.Activate();
    }
    // INTL shows the cup table handed over in the opening data and needs no entry in worldStats.
    EXPECT_EQ(m.ViewStats().skaters.at(0).name, "Cup");
    EXPECT_EQ(m.ViewSeason().league, "TOP_LEAGUE") << "no INTL season: the own one";
    while (m.viewLeague() != "JUNIOR_TIER_1") {
        Select(m, Item::League);
        m.Activate();
    }
    // A league without a stored table must give an empty one, neither the own league's nor the cup
    // table shown a moment before.
    EXPECT_TRUE(m.ViewStats().skaters.empty()) << "no stored table";
}

TEST_F(SeasonSubMenuModelTest, TheDayIsTheOneTheHubShows) {
    // Day 3 holds the first two games, day 5 the last two: the next game's
    // day while one is left, the last day played once none is.
    struct Case {
        int played;
        int32_t day;
    } cases[] = {{0, 3}, {1, 3}, {2, 5}, {3, 5}, {4, 5}};
    for (const Case& c : cases) {
        const Season s = TwoDays("TOP_LEAGUE", c.played);
        EXPECT_EQ(SeasonSubMenuModel(OpenOf(s, SeasonMenu::AroundTheLeague, nullptr, nullptr)).TransactionSimDay(),
                  c.day)
            << c.played << " played";
    }
    // The live season counts over the copy.
    Season copy = TwoDays("TOP_LEAGUE", 0);
    // With three games recorded the live season's next game is the fourth, on day 5. The copy has
    // none recorded and would give day 3, so the result shows which one was read.
    Season live = TwoDays("TOP_LEAGUE", 3);
    EXPECT_EQ(SeasonSubMenuModel(OpenOf(copy, SeasonMenu::TeamManagement, nullptr, &live), Seams()).TransactionSimDay(),
              5);
}

// Each case sets the lines of a franchise, presses the entry once and reads the name back from
// those same lines, which proves that the model writes through the franchise pointer and not into
// a copy.
TEST_F(SeasonSubMenuModelTest, TheStrategyCycles) {
    struct Case {
        const char* what;
        std::vector<std::string> plays;
        bool chosen;
        PlayStyle style;
        std::string custom;
        // The plays follow the CYCLE preset in name order, not in the order supplied: zone and
        // blitz are listed that way round, yet blitz comes first and zone is the last before
        // BALANCED. A custom name that is no longer among the plays also leads back to BALANCED.
        std::string next;
    } cases[] = {
        {"cycle to the first play", {"zone", "blitz"}, true, PlayStyle::Cycle, "", "blitz"},
        {"cycle without plays", {}, true, PlayStyle::Cycle, "", "BALANCED"},
        {"the last play", {"zone", "blitz"}, true, PlayStyle::Balanced, "zone", "BALANCED"},
        {"a play that vanished", {"blitz"}, true, PlayStyle::Balanced, "gone", "BALANCED"},
        {"a preset to the next", {}, true, PlayStyle::Forecheck, "", "TRAP"},
    };
    for (const Case& c : cases) {
        Franchise f = FranchiseIn("TOP_LEAGUE");
        f.lines.strategySet = c.chosen;
        f.lines.style = c.style;
        f.lines.customStrategy = c.custom;
        SeasonSubMenuModel m(OpenOf(f.season, SeasonMenu::TeamManagement, &f, &f.season), Seams({}, c.plays));
        Select(m, Item::Strategy);
        m.Activate();
        EXPECT_EQ(ui::StrategyNameFor(f.lines, f.playerTeam), c.next) << c.what;
        EXPECT_TRUE(f.lines.strategySet);
        // The label has to show the new strategy right after the press, with no new model built.
        EXPECT_EQ(m.ItemLabel(Item::Strategy), "STRATEGY: " + ui::StrategyRowText(c.next)) << c.what;
    }
    // A club that never chose starts from its own style and is marked as chosen.
    Season live = TwoDays("TOP_LEAGUE", 0);
    live.roster = SmallRoster();
    live.playerTeam = "florida";
    // Guards the premise: the step below reaches a custom play only if this club's own style is
    // the last preset. If that default changed, the test would stop here and not fail confusingly
    // further on.
    ASSERT_EQ(TeamDefaultStyle("florida"), PlayStyle::Cycle);
    SeasonSubMenuModel m(OpenOf(live, SeasonMenu::TeamManagement, nullptr, &live), Seams({}, {"alpha-play"}));
    // The lines still hold no choice, so the current strategy comes from the club's default style.
    EXPECT_EQ(m.CurrentStrategy(), PlayStyle::Cycle);
    Select(m, Item::Strategy);
    m.Activate();
    EXPECT_TRUE(live.lines.strategySet);
    EXPECT_EQ(live.lines.customStrategy, "alpha-play");
    // Picking a custom play sets the style back to BALANCED, so the stored style does not keep the
    // earlier CYCLE beside the play's name.
    EXPECT_EQ(live.lines.style, PlayStyle::Balanced);
}

// The presets match in exact capitals. The lower-case "trap" is therefore read as the name of a
// custom play with the style BALANCED, and an empty name means that nothing was chosen.
TEST_F(SeasonSubMenuModelTest, StrategyNamesReadBack) {
    struct Case {
        std::string name;
        StrategySelection selection;
    } cases[] = {
        {"", {false, PlayStyle::Balanced, ""}},
        {"BALANCED", {true, PlayStyle::Balanced, ""}},
        {"FORECHECK", {true, PlayStyle::Forecheck, ""}},
        {"TRAP", {true, PlayStyle::Trap, ""}},
        {"CYCLE", {true, PlayStyle::Cycle, ""}},
        {"trap", {true, PlayStyle::Balanced, "trap"}},
    };
    for (const Case& c : cases) EXPECT_EQ(StrategySelectionFromName(c.name), c.selection) << c.name;
}

TEST_F(SeasonSubMenuModelTest, TheFarmClubAndTheParents) {
    const AffiliationMap map = FarmMap();
    // alpha has clubs on both tiers and the tier-1 club wins. "shared" is itself a tier-1 club, so
    // the way goes up to its parents and down again: eta sorts before zeta, and eta's tier-2 club
    // is etalow.
    EXPECT_EQ(FarmClubOf(map, "alpha"), "alphafarm");
    EXPECT_EQ(FarmClubOf(map, "shared"), "etalow") << "the smaller of two parents";
    EXPECT_EQ(FarmClubOf(map, "nobody"), "");

    Season live = TwoDays("FARM_LEAGUE_TIER_1", 0);
    live.roster = SmallRoster();
    Franchise f = FranchiseIn("FARM_LEAGUE_TIER_1");
    // The franchise's club changes while f.season.playerTeam is still alpha. The farm and parents
    // expected below are those of "shared", so the franchise's club is the one that counts.
    f.playerTeam = "shared";
    SeasonSubMenuModel m(OpenOf(f.season, SeasonMenu::TeamManagement, &f, &f.season), Seams(map));
    Select(m, Item::CallUpDown);
    const SubMenuOpen open = m.Activate();
    ASSERT_EQ(open.screen, Screen::RosterMove);
    // std::get returns a reference into `open`, so the result of Activate() is kept in a local for
    // as long as the target is read.
    const auto& t = std::get<RosterMoveTarget>(open.argument);
    EXPECT_EQ(t.mode, RosterMoveMode::CallUpDown);
    EXPECT_EQ(t.farmId, "etalow");
    EXPECT_EQ(t.parents, (std::vector<std::string>{"eta", "zeta"}));
    EXPECT_EQ(t.parentsLabel, ClubNameFor("eta") + " / " + ClubNameFor("zeta"));

    // The same entry seen from the parent's side: alpha gets both its farm clubs and has no
    // parents, so the label is empty too.
    Franchise parent = FranchiseIn("TOP_LEAGUE");
    SeasonSubMenuModel top(OpenOf(parent.season, SeasonMenu::TeamManagement, &parent, &parent.season), Seams(map));
    Select(top, Item::CallUpDown);
    const SubMenuOpen topOpen = top.Activate();
    const auto& own = std::get<RosterMoveTarget>(topOpen.argument);
    EXPECT_EQ(own.farmId, "alphafarm");
    EXPECT_EQ(own.secondFarmId, "alphalow");
    EXPECT_TRUE(own.parents.empty());
    EXPECT_EQ(own.parentsLabel, "");
}

TEST_F(SeasonSubMenuModelTest, TheLineEditorGetsOnlyPlayersInForm) {
    Franchise f = FranchiseIn("TOP_LEAGUE");
    SeasonMenuOpen open = OpenOf(f.season, SeasonMenu::TeamManagement, &f, &f.season);
    auto skater = [](const char* club, const char* name, int points) {
        SeasonSkaterLine l;
        l.club = club;
        l.name = name;
        l.number = 9;
        l.gamesPlayed = 5;
        l.goals = points;
        // The first four games get 0 and the fifth gets all the points. For Hot that is 0, 0, 0,
        // 0, 12 against 12 goals in 5 games, a clear rise at the end, while Level has nothing in
        // any game.
        for (int i = 0; i < 5; ++i) l.recentGames.push_back({i == 4 ? points : 0, 0});
        return l;
    };
    // Of the three, Level is left out for having no form to show and Other for playing at beta,
    // although his numbers equal Hot's. One entry remains.
    open.seasonStats.skaters = {skater("alpha", "Hot", 12), skater("alpha", "Level", 0), skater("beta", "Other", 12)};
    SeasonSubMenuModel m(open, Seams());
    Select(m, Item::LineCombinations);
    const SubMenuOpen editor = m.Activate();
    ASSERT_EQ(editor.screen, Screen::LineCombinations);
    const auto& target = std::get<LineEditorTarget>(editor.argument);
    ASSERT_EQ(target.form.size(), 1u);
    EXPECT_EQ(target.form[0].name, "Hot");
    EXPECT_GT(target.form[0].form.grade, 0);
}

TEST_F(SeasonSubMenuModelTest, EveryEntryOpensItsScreenWithItsArgument) {
    Franchise f = FranchiseIn("TOP_LEAGUE");
    SeasonMenuOpen base = OpenOf(f.season, SeasonMenu::TeamManagement, &f, &f.season);
    // The round goes into the opened copy and not into f.season. Without it the league menu would
    // lack the two playoff entries of the table, and Select would fail on them.
    base.season.playoffs.rounds.push_back({PlayoffSeries{}});
    struct Case {
        SeasonMenu menu;
        Item item;
        Screen screen;
    } cases[] = {
        {SeasonMenu::AroundTheLeague, Item::YesterdaysResults, Screen::DayResults},
        {SeasonMenu::AroundTheLeague, Item::TodaysGames, Screen::DayResults},
        {SeasonMenu::AroundTheLeague, Item::TomorrowsGames, Screen::DayResults},
        {SeasonMenu::TeamManagement, Item::LineCombinations, Screen::LineCombinations},
        {SeasonMenu::TeamManagement, Item::TeamRosters, Screen::Rosters},
        {SeasonMenu::TeamManagement, Item::TeamRatingsScreen, Screen::TeamRatings},
        {SeasonMenu::TeamManagement, Item::Scratches, Screen::RosterMove},
        {SeasonMenu::TeamManagement, Item::TeamLeadershipScreen, Screen::TeamLeadership},
        {SeasonMenu::TeamManagement, Item::Trades, Screen::Trades},
        {SeasonMenu::TeamManagement, Item::Alumni, Screen::Alumni},
        {SeasonMenu::LeagueInformation, Item::Standings, Screen::Standings},
        {SeasonMenu::LeagueInformation, Item::Schedule, Screen::Schedule},
        {SeasonMenu::LeagueInformation, Item::LeagueLeaders, Screen::SeasonLeaders},
        {SeasonMenu::LeagueInformation, Item::PlayoffBracket, Screen::PlayoffBracket},
        {SeasonMenu::LeagueInformation, Item::PlayoffLeaders, Screen::SeasonLeaders},
        {SeasonMenu::LeagueInformation, Item::Awards, Screen::Awards},
        {SeasonMenu::LeagueInformation, Item::RetiredPlayers, Screen::RetiredPlayers},
        {SeasonMenu::LeagueInformation, Item::DraftHistory, Screen::DraftHistory},
        {SeasonMenu::LeagueInformation, Item::Transactions, Screen::Transactions},
        {SeasonMenu::LeagueInformation, Item::Injuries, Screen::Injuries},
        {SeasonMenu::LeagueInformation, Item::FreeAgents, Screen::FreeAgents},
    };
    for (const Case& c : cases) {
        SeasonMenuOpen open = base;
        open.menu = c.menu;
        if (c.menu != SeasonMenu::TeamManagement) open.liveSeason = nullptr;
        SeasonSubMenuModel m(open, Seams());
        Select(m, c.item);
        const SubMenuOpen out = m.Activate();
        const std::string what = m.ItemLabel(c.item);
        // The screen is asserted before the argument is read: on a mismatch the test ends here
        // with the entry's label, where std::get on another alternative would throw.
        ASSERT_EQ(out.screen, c.screen) << what;
        switch (c.item) {
            case Item::YesterdaysResults:
            case Item::TodaysGames:
            case Item::TomorrowsGames: {
                const auto& d = std::get<ScheduleDay>(out.argument);
                // The three entries have the values 1 to 3 and the days 0 to 2, so the day is the
                // entry minus one.
                EXPECT_EQ(static_cast<int>(d.day), static_cast<int>(c.item) - 1) << what;
                EXPECT_EQ(d.season.nextGame, 2);
                break;
            }
            case Item::LineCombinations: {
                const auto& t = std::get<LineEditorTarget>(out.argument);
                // The addresses are compared, not the contents: the editor must work on the
                // franchise's own roster and lines, or its changes would be lost with a copy.
                EXPECT_EQ(t.roster, &f.roster);
                EXPECT_EQ(t.lines, &f.lines);
                EXPECT_EQ(t.clubId, "alpha");
                EXPECT_TRUE(t.fromSeason);
                EXPECT_EQ(t.league, "TOP_LEAGUE");
                EXPECT_EQ(t.franchise, &f);
                break;
            }
            case Item::TeamRosters: {
                const auto& r = std::get<RostersBrowse>(out.argument);
                EXPECT_TRUE(r.popOnBack);
                EXPECT_EQ(r.franchise, &f);
                EXPECT_EQ(r.season, &f.season);
                break;
            }
            case Item::TeamRatingsScreen: {
                const auto& r = std::get<TeamRatingsSource>(out.argument);
                EXPECT_TRUE(r.pushed);
                EXPECT_EQ(r.franchise, &f);
                break;
            }
            case Item::Scratches: {
                const auto& t = std::get<RosterMoveTarget>(out.argument);
                EXPECT_EQ(t.mode, RosterMoveMode::Scratches);
                EXPECT_EQ(t.roster, &f.roster);
                EXPECT_EQ(t.farmId, "");
                EXPECT_EQ(t.day, 5) << "the next game's day";
                EXPECT_NE(t.seasonStats, nullptr);
                break;
            }
            case Item::TeamLeadershipScreen: {
                const auto& t = std::get<LeadershipTarget>(out.argument);
                EXPECT_EQ(t.roster, &f.roster);
                EXPECT_EQ(t.clubId, "alpha");
                // Start year 2030 plus season index 2.
                EXPECT_EQ(t.seasonYear, 2032);
                break;
            }
            case Item::Trades: {
                const auto& t = std::get<TradeDesk>(out.argument);
                EXPECT_EQ(t.franchise, &f);
                EXPECT_EQ(t.day, 5) << "the next game's day";
                // The last scheduled day is 5, and the count is one more, as days are counted from
                // 0.
                EXPECT_EQ(t.calendar.gameDays, 6);
                EXPECT_EQ(t.calendar.startYear, 2030);
                break;
            }
            case Item::Alumni:
            case Item::RetiredPlayers:
            case Item::DraftHistory: {
                const auto& p = std::get<FranchisePages>(out.argument);
                EXPECT_EQ(p.franchise, &f);
                EXPECT_TRUE(p.pushed);
                break;
            }
            case Item::Standings:
            case Item::LeagueLeaders:
            case Item::PlayoffLeaders:
            case Item::Transactions:
            case Item::Injuries: {
                const auto& r = std::get<SubMenuReport>(out.argument);
                EXPECT_EQ(r.franchise, &f) << what;
                // Five entries share this report type, and the flag separates the playoff leaders
                // from the season leaders, which open the same screen.
                EXPECT_EQ(r.playoffs, c.item == Item::PlayoffLeaders) << what;
                EXPECT_FALSE(r.cup);
                // The run id is checked just for standings and the two leader lists, which carry
                // the viewed season. 17 shows that the season was filled in from the franchise, as
                // f.season itself holds 0.
                if (c.menu == SeasonMenu::LeagueInformation && c.item != Item::Transactions && c.item != Item::Injuries) {
                    EXPECT_EQ(r.season.runId, 17) << what << ": the viewed season";
                }
                EXPECT_EQ(r.calendar.gameDays, 6);
                break;
            }
            case Item::Schedule:
            case Item::PlayoffBracket:
                EXPECT_EQ(std::get<Season>(out.argument).runId, 17) << what;
                break;
            case Item::Awards: {
                const auto& a = std::get<AwardsView>(out.argument);
                EXPECT_TRUE(a.pushed);
                EXPECT_EQ(a.ownLeague, "TOP_LEAGUE");
                EXPECT_EQ(a.franchise, &f);
                break;
            }
            case Item::FreeAgents: {
                const auto& market = std::get<FreeAgentMarket>(out.argument);
                EXPECT_EQ(market.read, &f);
                EXPECT_EQ(market.change, &f);
                EXPECT_TRUE(market.backToCaller);
                EXPECT_NE(market.affiliations, nullptr);
                break;
            }
            default: break;
        }
    }
}

TEST_F(SeasonSubMenuModelTest, InPlaceEntriesAndTheLoansDesk) {
    Franchise f = FranchiseIn("FARM_LEAGUE_TIER_3");
    SeasonSubMenuModel m(OpenOf(f.season, SeasonMenu::TeamManagement, &f, &f.season), Seams());
    Select(m, Item::Loans);
    const SubMenuOpen loans = m.Activate();
    ASSERT_EQ(loans.screen, Screen::Loans);
    const auto& desk = std::get<LoanDesk>(loans.argument);
    EXPECT_EQ(desk.franchise, &f);
    EXPECT_EQ(desk.seasonYear, SeasonYear(f));
    // The desk's day is compared with ActionDay and then with the plain number, so an error shared
    // by the model and ActionDay would still be caught.
    EXPECT_EQ(desk.day, ActionDay(f.season));
    EXPECT_EQ(desk.day, 5) << "the next game's day";

    Franchise top = FranchiseIn("TOP_LEAGUE");
    SeasonSubMenuModel waivers(OpenOf(top.season, SeasonMenu::TeamManagement, &top, &top.season), Seams());
    // The label is the inverse of the stored flag: ignoreWaivers starts out false and reads ON,
    // and one press sets it to true and reads OFF.
    EXPECT_EQ(waivers.ItemLabel(Item::WaiverNotices), "WAIVER NOTICES: ON");
    Select(waivers, Item::WaiverNotices);
    // An entry that acts in place reports that no screen is to be opened, so the caller stays on
    // the menu.
    EXPECT_EQ(waivers.Activate().screen, Screen::Nothing);
    EXPECT_TRUE(top.ignoreWaivers);
    EXPECT_EQ(waivers.ItemLabel(Item::WaiverNotices), "WAIVER NOTICES: OFF");
}

TEST_F(SeasonSubMenuModelTest, WithoutSeasonOrFranchiseOnlyTheBrowsersOpen) {
    const Season s = TwoDays("TOP_LEAGUE", 2);
    SeasonSubMenuModel m(OpenOf(s, SeasonMenu::TeamManagement, nullptr, nullptr), Seams());
    ASSERT_EQ(Ids(m), (std::vector<int>{5, 6}));
    // A new model starts on the first entry, which is the rosters here, so no selection is needed.
    const SubMenuOpen rosters = m.Activate();
    ASSERT_EQ(rosters.screen, Screen::Rosters);
    EXPECT_EQ(std::get<RostersBrowse>(rosters.argument).franchise, nullptr);
    EXPECT_EQ(std::get<RostersBrowse>(rosters.argument).season, nullptr);
    m.SetCursor(1);
    const SubMenuOpen ratings = m.Activate();
    ASSERT_EQ(ratings.screen, Screen::TeamRatings);
    EXPECT_EQ(std::get<TeamRatingsSource>(ratings.argument).franchise, nullptr);
    // The strategy line of a season with no live copy reads the season's own lines.
    EXPECT_EQ(m.ItemLabel(Item::Strategy), "STRATEGY: " + ui::StrategyRowText(ui::StrategyNameFor(s.lines, "alpha")));
}

TEST_F(SeasonSubMenuModelTest, KeysWrapAndConfirmComesBeforeBack) {
    const Season s = TwoDays("TOP_LEAGUE", 2);
    SeasonSubMenuModel m(OpenOf(s, SeasonMenu::AroundTheLeague, nullptr, nullptr), Seams());
    FrameButtons up;
    up.up = true;
    m.Handle(up);
    EXPECT_EQ(m.cursor(), 2) << "up on the first entry selects the last";
    FrameButtons down;
    down.down = true;
    m.Handle(down);
    EXPECT_EQ(m.cursor(), 0) << "down on the last selects the first";
    FrameButtons both;
    both.confirm = both.back = true;
    // Both keys in one frame take effect: the selected entry opens and the wish to leave is
    // reported in the same outcome, leaving the caller to act on both.
    const SubMenuOutcome out = m.Handle(both);
    EXPECT_EQ(out.open.screen, Screen::DayResults);
    EXPECT_TRUE(out.leave);
    FrameButtons quit;
    quit.quit = quit.confirm = true;
    EXPECT_TRUE(m.Handle(quit).quit);
}

TEST_F(SeasonSubMenuModelTest, TheLineEditorOpensOnTheLinesTheClubPlays) {
    // A new franchise, a single season and a franchise after a trade: the
    // editor's lines can be dressed, with no place vacant or held by a
    // player who left.
    Franchise f = FranchiseIn("TOP_LEAGUE");
    // Replaces the three default skaters, who could not fill the lines, with 12 forwards, 6
    // defenders and 2 goalies under distinct keys. Centers fall on i = 1, 4, 7 and 10, which makes
    // four.
    f.roster = FranchiseRoster{};
    for (int i = 0; i < 12; ++i)
        f.roster.mainSkaters.push_back(testworld::Skater(
            101 + static_cast<uint64_t>(i), i % 3 == 1 ? LineupRole::Center : LineupRole::LeftWing, 80 - i));
    for (int i = 0; i < 6; ++i)
        f.roster.mainSkaters.push_back(testworld::Skater(
            201 + static_cast<uint64_t>(i), i % 2 ? LineupRole::RightDefence : LineupRole::LeftDefence, 70 - i));
    for (int i = 0; i < 2; ++i) f.roster.mainGoalies.push_back(testworld::Goaltender(301 + static_cast<uint64_t>(i)));
    Season live = TwoDays("TOP_LEAGUE", 0);
    live.roster = f.roster;

    // ValidateRoster returns the problems it finds, so an empty result means the lines can be
    // dressed. The check inside is an EXPECT because gtest's ASSERT macros need a function
    // returning void, and this one returns a value.
    const auto editorLines = [](SeasonSubMenuModel& m) {
        Select(m, Item::LineCombinations);
        const SubMenuOpen open = m.Activate();
        EXPECT_EQ(open.screen, Screen::LineCombinations);
        const auto& target = std::get<LineEditorTarget>(open.argument);
        return ValidateRoster(*target.roster, *target.lines, RosterRules{});
    };
    // f.lines was never filled by the test, so valid lines here must have come from the model.
    SeasonSubMenuModel franchiseMenu(OpenOf(f.season, SeasonMenu::TeamManagement, &f, &f.season), Seams());
    EXPECT_TRUE(editorLines(franchiseMenu).empty());
    SeasonSubMenuModel seasonMenu(OpenOf(live, SeasonMenu::TeamManagement, nullptr, &live), Seams());
    EXPECT_TRUE(editorLines(seasonMenu).empty());

    // Read from the franchise after the first menu was used: a key other than 0 shows that the
    // lines were written back to f.lines and not just shown in the editor.
    const uint64_t traded = f.lines.lines[0][1];
    ASSERT_NE(traded, 0u);
    // erase needs an element that exists. The key comes from lines just checked against this
    // roster, so the search is expected to find its player. f.lines is left alone and still names
    // him, which is the state a trade leaves behind.
    f.roster.mainSkaters.erase(std::find_if(f.roster.mainSkaters.begin(), f.roster.mainSkaters.end(),
                                            [traded](const FranchisePlayer& p) { return p.player.key == traded; }));
    // The newcomer keeps the squad at 18 skaters, so there are enough players to fill the gap, and
    // his key 150 is in none of the stored lines.
    f.roster.mainSkaters.push_back(testworld::Skater(150, LineupRole::Center, 60));
    SeasonSubMenuModel afterTrade(OpenOf(f.season, SeasonMenu::TeamManagement, &f, &f.season), Seams());
    EXPECT_TRUE(editorLines(afterTrade).empty());
}
