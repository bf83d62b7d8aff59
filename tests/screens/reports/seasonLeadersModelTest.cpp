// The season leaders without a window: a traded player's lines merged into
// one row, the position groups, the club filter, the six tabs and their
// comparators, the cell texts and the keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "league/teamRepository.h"
#include "screens/player/cardRecordsModel.h"
#include "screens/reports/seasonLeadersModel.h"
#include "support/tempBase.h"
#include "support/frameButtonsSupport.h"

namespace {

using testsupport::Pressed;

using Model = SeasonLeadersModel;

// Keys made as kForward + 1 and + 2 have the low bytes 6 and 7, still forwards, so a test can have
// several players of one group whose lines stay apart.
constexpr uint64_t kForward = 0x1005;  // low byte 5: a forward's slot

// Fills a line with round defaults so that a test gives only the goals and, where it matters, the
// jersey. With 2 assists and 10 shots, 3 goals make 5 points and a shooting rate of 30 %. The
// expected points, orders and percentages below rest on these defaults.
SeasonSkaterLine Line(const std::string& club, const std::string& name, uint64_t key, int32_t goals,
                      int32_t number = 9) {
    SeasonSkaterLine l;
    l.club = club;
    l.name = name;
    l.key = key;
    l.number = number;
    l.gamesPlayed = 10;
    l.goals = goals;
    l.assists = 2;
    l.shots = 10;
    l.faceoffsTaken = 10;
    l.faceoffsWon = 4;
    l.powerPlayTimeOnIce = 600.0f;  // seconds
    return l;
}

// Shots against are fixed at 100, so the save percentage is 100 minus the goals against: 10
// against gives 90 %. The minutes are the caller's because the average divides by them: 18 against
// in 600 minutes is 18 * 60 / 600 = 1.80. Zero minutes are a valid input here.
SeasonGoalieLine Keeper(const std::string& club, const std::string& name, uint64_t key, int32_t against,
                        float minutes) {
    SeasonGoalieLine g;
    g.club = club;
    g.name = name;
    g.key = key;
    g.gamesPlayed = 5;
    g.wins = 3;
    g.shotsAgainst = 100;
    g.saves = 100 - against;
    g.goalsAgainst = against;
    g.minutesPlayed = minutes;
    return g;
}

// The user plays for boston, so a row shown at boston has userClub set and a row shown at calgary
// does not.
Season UserSeason() {
    Season s;
    s.league = "TOP_LEAGUE";
    s.playerTeam = "boston";
    s.startYear = 2030;
    return s;
}

// The table is taken by value and moved on, so a caller can build a second model from its own
// table. The franchise is a bare pointer and may be null; a test that gives one declares it before
// the model, so it outlives the model.
Model Make(SeasonStatTable table, bool playoffs = false, const Franchise* franchise = nullptr, bool cup = false) {
    return Model(UserSeason(), std::move(table), playoffs, franchise, cup);
}

// Presses Start until the filter shows the club (or wraps back to all clubs).
void Choose(Model& m, const std::string& clubName) {
    // The presses are capped at the length of the filter list, so a name that is not in it ends
    // the loop instead of hanging the test. An empty name means all clubs, since ChosenClub is
    // empty there.
    for (size_t i = 0; i < m.teamFilter().size() && m.ChosenClub() != clubName; ++i) m.Handle(Pressed(&FrameButtons::menu));
}

struct Shown {
    std::string shortName;
    std::string clubLabel;
    int32_t goals;
    int32_t number;
    bool operator==(const Shown&) const = default;
};

// Keeps the model's order, so comparing the result with a list also checks the default sort:
// points, high to low.
std::vector<Shown> AllSkaters(const Model& m) {
    std::vector<Shown> out;
    for (const Model::SkaterRow& r : m.allSkaters()) out.push_back({r.shortName, r.clubLabel, r.goals, r.number});
    return out;
}

class SeasonLeadersModelTest : public testsupport::TempBase {};

}  // namespace

// Lines merge only if the key is not 0, key and name both agree, and the table is not the cup's.
// Goals are added (3 + 4 = 7), the jersey comes from the later line (22), and the label becomes a
// team count only when the clubs differ. In the cup both rows stay, and calgary leads with 4 + 2 =
// 6 points against 5.
TEST_F(SeasonLeadersModelTest, TradedPlayersLinesMergeOnlyWhereTheyShould) {
    const std::string boston = ClubNameFor("boston"), calgary = ClubNameFor("calgary");
    struct Case {
        const char* what;
        std::vector<SeasonSkaterLine> lines;
        bool cup;
        std::string club;  // the filter's choice; empty for all clubs
        std::vector<Shown> rows;
    } cases[] = {
        {"traded once: one row of both clubs",
         {Line("boston", "Ann Berg", kForward, 3, 11), Line("calgary", "Ann Berg", kForward, 4, 22)},
         false, "", {{"A. Berg", "2 TEAMS", 7, 22}}},
        {"the same key with two names",
         {Line("boston", "Ann Berg", kForward, 3), Line("calgary", "Bo Berg", kForward, 1)},
         false, "", {{"A. Berg", boston, 3, 9}, {"B. Berg", calgary, 1, 9}}},
        {"key 0 never merges",
         {Line("boston", "Ann Berg", 0, 3), Line("boston", "Ann Berg", 0, 1)},
         false, "", {{"A. Berg", boston, 3, 9}, {"A. Berg", boston, 1, 9}}},
        {"a second line of the same club adds without a second club",
         {Line("boston", "Ann Berg", kForward, 3), Line("boston", "Ann Berg", kForward, 1)},
         false, "", {{"A. Berg", boston, 4, 9}}},
        {"a club filter shows the club's own line",
         {Line("boston", "Ann Berg", kForward, 3, 11), Line("calgary", "Ann Berg", kForward, 4, 22)},
         false, calgary, {{"A. Berg", calgary, 4, 22}}},
        {"an empty name and negative counts show as they stand",
         {Line("boston", "", kForward, -4)}, false, "", {{"", boston, -4, 9}}},
        {"the cup never merges",
         {Line("boston", "Ann Berg", kForward, 3, 11), Line("calgary", "Ann Berg", kForward, 4, 22)},
         true, "", {{"A. Berg", calgary, 4, 22}, {"A. Berg", boston, 3, 11}}},
    };
    for (const Case& c : cases) {
        SeasonStatTable table;
        table.skaters = c.lines;
        Model m = Make(table, false, nullptr, c.cup);
        // A new model starts on all clubs, so a case without a club needs no presses.
        if (!c.club.empty()) Choose(m, c.club);
        EXPECT_EQ(AllSkaters(m), c.rows) << c.what;
    }
}

// Rates have to come from the summed counts, not from the mean of the two lines' rates. Shooting 3
// of 10 and 1 of 30 is 4 of 40, or 10 %, while the mean of 30 % and 3.3 % would be 16.7 %. Draws
// work the same way: 4 of 10 and 26 of 30 make 30 of 40.
TEST_F(SeasonLeadersModelTest, AMergedRowRecomputesItsRatesAndLeavesOnceAClubIsChosen) {
    SeasonStatTable table;
    SeasonSkaterLine a = Line("boston", "Ann Berg", kForward, 3, 11), b = Line("calgary", "Ann Berg", kForward, 1, 22);
    b.shots = 30;
    b.faceoffsTaken = 30;
    b.faceoffsWon = 26;
    b.gamesPlayed = 20;
    b.powerPlayTimeOnIce = 1200.0f;
    table.skaters = {a, b};
    table.goalies = {Keeper("boston", "Cy Hall", 8, 10, 300.0f), Keeper("calgary", "Cy Hall", 8, 20, 600.0f)};
    Model m = Make(table);
    ASSERT_EQ(m.allSkaters().size(), 1u);
    const Model::SkaterRow& row = m.allSkaters()[0];
    // 3 + 1 goals and 2 + 2 assists.
    EXPECT_EQ(row.points, 8);
    EXPECT_FLOAT_EQ(row.shootingPct, 10.0f);  // 4 of 40
    EXPECT_EQ(row.faceoffsLost, 10);
    EXPECT_FLOAT_EQ(row.faceoffPct, 75.0f);  // 30 of 40
    EXPECT_FALSE(row.userClub);              // shown at the later club
    ASSERT_EQ(m.specialTeams().size(), 1u);
    EXPECT_FLOAT_EQ(m.specialTeams()[0].powerPlayMinutes, 1.0f);  // 1800 s over 30 games
    ASSERT_EQ(m.goalies().size(), 1u);
    EXPECT_EQ(m.goalies()[0].clubLabel, "2 TEAMS");
    // The two lines add up to 90 + 80 = 170 saves on 200 shots.
    EXPECT_FLOAT_EQ(m.goalies()[0].savePct, 85.0f);
    EXPECT_FLOAT_EQ(m.goalies()[0].goalsAgainstAvg, 2.0f);  // 30 against in 900 minutes

    Choose(m, ClubNameFor("boston"));
    // Both lists hold skaters of every position, so both must swap the merged row for boston's own
    // line once the club is chosen. Checking one alone would miss a list left with its old rows.
    for (const std::vector<Model::SkaterRow>* list : {&m.allSkaters(), &m.additional()}) {
        ASSERT_EQ(list->size(), 1u);
        EXPECT_EQ((*list)[0].clubLabel, ClubNameFor("boston"));
        EXPECT_TRUE((*list)[0].userClub);
    }
    ASSERT_EQ(m.goalies().size(), 1u);
    EXPECT_EQ(m.goalies()[0].clubLabel, ClubNameFor("boston"));
    // The label of a merged row is no club's name, so it fails the filter. Filtering merged rows
    // by label would drop the player altogether, which is why his own line at the chosen club has
    // to take their place.
    EXPECT_FALSE(m.PassesTeamFilter("2 TEAMS"));
    Choose(m, "");  // back to all clubs: merged again
    EXPECT_EQ(m.allSkaters()[0].clubLabel, "2 TEAMS");
}

// Dallas has no line in the table: the club id comes from the roster that holds the player's key,
// while the label still counts the clubs of the lines. The roster also overrules the key for the
// position: the low byte 5 alone would make him a forward, but his archetype puts him in group 1
// and on the defencemen's tab.
TEST_F(SeasonLeadersModelTest, AMergedLineIsShownAtThePlayersClubOfToday) {
    Franchise f;
    f.playerTeam = "boston";
    FranchisePlayer p;
    p.player.key = kForward;
    p.player.name = "Ann Berg";
    p.player.archetype = Archetype::DefensiveDefence;
    f.clubRosters["dallas"].mainSkaters.push_back(p);
    SeasonStatTable table;
    table.skaters = {Line("boston", "Ann Berg", kForward, 3), Line("calgary", "Ann Berg", kForward, 1)};
    const Model m = Make(table, false, &f);
    ASSERT_EQ(m.allSkaters().size(), 1u);
    EXPECT_EQ(m.allSkaters()[0].clubId, "dallas");
    EXPECT_EQ(m.allSkaters()[0].clubLabel, "2 TEAMS");
    EXPECT_EQ(m.allSkaters()[0].position, 1);  // the franchise knows him as a defenceman
    EXPECT_EQ(m.defencemen().size(), 1u);
    EXPECT_TRUE(m.forwards().empty());
}

// The groups are 0 for forwards, 1 for defencemen, 2 for goalies and 3 for none. With a franchise
// the roster list that holds the key decides: 0x2005 ends in 5 and would be a forward, but it is
// found among the goalies of dallas.
TEST_F(SeasonLeadersModelTest, PositionsComeFromTheFranchiseThenTheKeysLowByte) {
    Franchise f;
    FranchiseGoalie g;
    g.player.key = 0x2005;
    f.clubRosters["dallas"].mainGoalies.push_back(g);
    const Model withFranchise = Make({}, false, &f);
    EXPECT_EQ(withFranchise.ResolvePosition(0x2005), 2);
    // Many keys sit in pairs at the edge of a group, such as 26 (a forward) and 27 (none). Higher
    // bytes are ignored: 0x14C has the low byte 0x4C, which is 76 and lies between 60 and 77, so
    // it is a defenceman. The top bit is the exception: a key with it set has no group even though
    // its low byte is 5.
    struct Case {
        uint64_t key;
        int32_t group;
    } cases[] = {{0, 0},     {26, 0},     {27, 3},    {30, 3},           {40, 2},   {41, 2},    {42, 3},
                 {60, 1},    {77, 1},     {78, 3},    {100, 0},          {103, 1},  {104, 1},   {105, 2},
                 {106, 3},   {0x2005, 0}, {0x14C, 1}, {(1ull << 63) | 5, 3}};
    const Model alone = Make({});
    for (const Case& c : cases) EXPECT_EQ(alone.ResolvePosition(c.key), c.group) << c.key;
}

// Key 30 has no group, so Ann Berg is on neither position tab but still counts in the lists that
// take every skater. Key 60 puts Bo Dahl with the defencemen.
TEST_F(SeasonLeadersModelTest, AnUnplacedSkaterShowsOnlyUnderAllSkatersAndAdditional) {
    SeasonStatTable table;
    table.skaters = {Line("boston", "Ann Berg", 30, 3), Line("boston", "Bo Dahl", 60, 1)};
    const Model m = Make(table);
    EXPECT_EQ(m.allSkaters().size(), 2u);
    EXPECT_EQ(m.additional().size(), 2u);
    EXPECT_TRUE(m.forwards().empty());
    ASSERT_EQ(m.defencemen().size(), 1u);
    EXPECT_EQ(m.defencemen()[0].fullName, "Bo Dahl");
}

// Dallas has two lines but one entry, and the club names are sorted behind the fixed first entry.
TEST_F(SeasonLeadersModelTest, TheFilterListIsMadeOnceFromTheSkatersClubs) {
    SeasonStatTable table;
    table.skaters = {Line("dallas", "Ann Berg", 1, 3), Line("boston", "Bo Dahl", 2, 1),
                     Line("dallas", "Cy Ek", 3, 1)};
    table.goalies = {Keeper("calgary", "Di Fo", 4, 10, 60.0f)};  // goalies add no club
    Model m = Make(table);
    std::vector<std::string> names{ClubNameFor("dallas"), ClubNameFor("boston")};
    std::sort(names.begin(), names.end());
    names.insert(names.begin(), "ALL TEAMS");
    EXPECT_EQ(m.teamFilter(), names);
    // The list is already filled, so this call adds nothing, and rebuilding the rows leaves it
    // alone too: all clubs, boston and dallas make three entries. The filter index counts into
    // this list, so a list that changed could move the choice to another club.
    m.BuildTeamFilter({"Zebras"});
    m.BuildRows();
    EXPECT_EQ(m.teamFilter().size(), 3u);
    EXPECT_EQ(m.Hints()[4], "START  FILTER");

    Model lone = Make({});
    EXPECT_EQ(lone.teamFilter(), (std::vector<std::string>{"ALL TEAMS"}));
    // With a single entry Start has nowhere to go: the index stays at 0 and the hint for the
    // filter is left out.
    lone.Handle(Pressed(&FrameButtons::menu));
    EXPECT_EQ(lone.filterIndex(), 0);
    EXPECT_EQ(lone.Hints(), (std::vector<std::string>{"LB/RB  TABS", "", "B  BACK"}));
}

// The tabs are numbered 0 to 5: a step left from 0 gives 5, and a step right from 5 gives 0. Both
// bumpers in one frame cancel out, so neither wins.
TEST_F(SeasonLeadersModelTest, TabsWrapBothWaysAndBothBumpersStay) {
    Model m = Make({});
    m.Handle(Pressed(&FrameButtons::lb));
    EXPECT_EQ(m.tab(), Model::Additional);
    m.Handle(Pressed(&FrameButtons::rb));
    EXPECT_EQ(m.tab(), Model::AllSkaters);
    FrameButtons both;
    both.lb = both.rb = true;
    m.Handle(both);
    EXPECT_EQ(m.tab(), Model::AllSkaters);
    EXPECT_EQ(m.TabLine(), "[ ALL SKATERS ]   FORWARDS   DEFENSEMEN   GOALIES   SPECIAL TEAMS   ADDITIONAL");
}

// In column 9 a clear ascending flag puts the lowest average first. The averages are 25 * 60 / 600
// = 2.50, twice 18 * 60 / 600 = 1.80, and 0.00 for the goalie without minutes.
TEST_F(SeasonLeadersModelTest, GoalsAgainstHighToLowListsTheLowestFirst) {
    SeasonStatTable table;
    table.goalies = {Keeper("boston", "Zed Lo", 1, 25, 600.0f), Keeper("boston", "Amy Hi", 2, 18, 600.0f),
                     Keeper("boston", "Bea Eq", 3, 18, 600.0f), Keeper("boston", "Cal No", 4, 0, 0.0f)};
    // Keeper gives 100 shots against. Clearing shots and saves takes away the divisor of the save
    // percentage as well as that of the average, and both rates must then come out as 0, not as
    // NaN.
    table.goalies[3].shotsAgainst = 0;
    table.goalies[3].saves = 0;
    // The rows are copied because the model is a temporary that ends with this statement.
    std::vector<Model::GoalieRow> rows = Make(table).goalies();
    ui::TableState gaa{Model::kGoalieColumns, 9, false};
    Model::SortGoalies(rows, gaa);
    std::vector<std::string> names;
    for (const Model::GoalieRow& r : rows) names.push_back(r.shortName);
    // 1.80 before 2.50, and the goalie without minutes at 0.00 first of all;
    // equal averages fall back to the name in the same (descending) direction.
    EXPECT_EQ(names, (std::vector<std::string>{"C. No", "B. Eq", "A. Hi", "Z. Lo"}));
    EXPECT_FLOAT_EQ(rows[0].savePct, 0.0f);
    EXPECT_FLOAT_EQ(rows[0].goalsAgainstAvg, 0.0f);
    gaa.ascending = true;
    Model::SortGoalies(rows, gaa);
    EXPECT_EQ(rows.front().shortName, "Z. Lo");
}

// With an empty table the mode picks the text, and the cup wins over the playoffs when both are
// set. Once the table has a line, the tab picks it. EmptyText does not ask whether that tab has
// rows: it gives a text for the tab that lists the one skater as well.
TEST_F(SeasonLeadersModelTest, EmptyTablesSayWhyByModeAndTab) {
    EXPECT_EQ(Make({}, true).EmptyText(), "NO PLAYOFF GAMES YET");
    EXPECT_EQ(Make({}, true, nullptr, true).EmptyText(), "NO CUP GAMES YET");
    EXPECT_EQ(Make({}).EmptyText(), "NO GAMES PLAYED YET");
    SeasonStatTable forwardsOnly;
    forwardsOnly.skaters = {Line("boston", "Ann Berg", kForward, 1)};
    Model m = Make(forwardsOnly);
    const char* expected[] = {"NO SKATER STATS YET",  "NO FORWARD STATS YET",      "NO DEFENSEMAN STATS YET",
                              "NO GOALIE STATS YET",  "NO SPECIAL-TEAM STATS YET", "NO SKATER STATS YET"};
    // The expected texts stand in tab order. Each pass ends with a step right, so the index and
    // the model's tab move together from 0.
    for (int tab = 0; tab < Model::kTabCount; ++tab) {
        EXPECT_EQ(m.EmptyText(), expected[tab]) << tab;
        m.Handle(Pressed(&FrameButtons::rb));
    }
    EXPECT_EQ(Make(forwardsOnly, true).Title(), "PLAYOFF LEADERS");
    EXPECT_EQ(Make(forwardsOnly, true).Subtitle(), "TOP LEAGUE  2030-31   POSTSEASON");
    EXPECT_EQ(Make(forwardsOnly, false, nullptr, true).Title(), "CUP LEADERS");
    EXPECT_EQ(Make(forwardsOnly).Subtitle(), "TOP LEAGUE  2030-31   SEASON TO DATE");
}

// Cells are checked by their position in the row, so a column put in ahead of them shifts the
// numbers used here.
TEST_F(SeasonLeadersModelTest, CellsShowJerseysSignsFaceoffsAndClocks) {
    SeasonStatTable table;
    SeasonSkaterLine plain = Line("boston", "Ann Berg", kForward, 3, 87);
    // Without draws there is nothing to divide by: the record shows 0-0 and the percentage a dash,
    // not 0.0.
    plain.faceoffsTaken = 0;
    plain.faceoffsWon = 0;
    plain.plusMinus = 3;
    plain.powerPlayTimeOnIce = 1500.0f;  // 2:30 a game over 10 games
    table.skaters = {plain};
    Model m = Make(table);
    std::vector<std::string> cells = m.Cells(0);
    ASSERT_EQ(cells.size(), Model::kSkaterColumns.size());
    EXPECT_EQ(cells[0], "87");  // the jersey, never a rank
    EXPECT_EQ(cells[1], "A. Berg");
    EXPECT_EQ(cells[7], "+3");
    EXPECT_EQ(cells[10], "30.0");
    // Four steps right lead to the special teams, where 1500 s over 10 games is 150 s a game,
    // shown as 2:30. One more step leads to the additional tab.
    for (int i = 0; i < 4; ++i) m.Handle(Pressed(&FrameButtons::rb));
    cells = m.Cells(0);
    EXPECT_EQ(cells[6], "2:30");
    m.Handle(Pressed(&FrameButtons::rb));
    cells = m.Cells(0);
    ASSERT_EQ(cells.size(), Model::kAdditionalColumns.size());
    EXPECT_EQ(cells[8], "0-0");
    EXPECT_EQ(cells[9], "-");
    // Only row 0 exists. A row past the end gives an empty list, so a caller has to check the size
    // before it takes a cell.
    EXPECT_EQ(m.Cells(5).size(), 0u);

    struct Sign {
        int32_t value;
        const char* text;
    } signs[] = {{0, "0"}, {-2, "-2"}, {3, "+3"}};
    for (const Sign& s : signs) {
        SeasonStatTable one;
        one.skaters = {Line("boston", "Ann Berg", kForward, 1)};
        one.skaters[0].plusMinus = s.value;
        EXPECT_EQ(Make(one).Cells(0)[7], s.text);
    }
}

// The points are 7, 3 and 5, so the list opens as Berg, Ek, Dahl and X turns it into Dahl, Ek,
// Berg. Sorting puts the cursor back on 0, from where Up wraps to the last row, 2. The sort
// belongs to the tab on show, so the forwards still begin with Berg.
TEST_F(SeasonLeadersModelTest, KeysSortTheTabOnShowAndYWinsOverBack) {
    SeasonStatTable table;
    table.skaters = {Line("boston", "Ann Berg", kForward, 5), Line("boston", "Bo Dahl", kForward + 1, 1),
                     Line("boston", "Cy Ek", kForward + 2, 3)};
    Model m = Make(table);
    m.Handle(Pressed(&FrameButtons::down));
    EXPECT_EQ(m.TableForTab().cursor, 1);
    EXPECT_EQ(m.CursorClubId(), "boston");
    m.Handle(Pressed(&FrameButtons::x));  // PTS low to high
    EXPECT_EQ(m.allSkaters()[0].shortName, "B. Dahl");
    EXPECT_EQ(m.TableForTab().cursor, 0);
    EXPECT_FALSE(m.forwards()[0].shortName == "B. Dahl");  // the other tabs keep their order
    m.Handle(Pressed(&FrameButtons::up));
    EXPECT_EQ(m.TableForTab().cursor, 2);
    FrameButtons yAndB;
    yAndB.y = yAndB.back = true;
    // With Y and B in one frame only the card is asked for. The outcome is just a report: after
    // the leave below, the model goes on taking keys.
    const SeasonLeadersOutcome out = m.Handle(yAndB);
    EXPECT_TRUE(out.openCard);
    EXPECT_FALSE(out.leave);
    EXPECT_TRUE(m.Handle(Pressed(&FrameButtons::back)).leave);
    m.Handle(Pressed(&FrameButtons::rb));
    m.Handle(Pressed(&FrameButtons::rb));
    // SkaterRowsForTab is null on the goalies' tab, not an empty list, so a caller must test it
    // before use. Without a row under the cursor the club id is empty.
    m.Handle(Pressed(&FrameButtons::rb));  // goalies: none
    EXPECT_EQ(m.CursorClubId(), "");
    EXPECT_EQ(m.SkaterRowsForTab(), nullptr);
}

// Without a franchise the card is put together from the season's own rosters, matched by key: the
// skater from calgary's club roster, the goalie from the farm goalies of season.roster. Age, hand,
// ratings and captaincy come from there, while the goals of the season come from the table.
TEST_F(SeasonLeadersModelTest, TheCardOfASingleSeasonFindsItsPlayerInItsRosters) {
    SeasonStatTable table;
    table.skaters = {Line("calgary", "Ann Berg", kForward, 3, 17)};
    table.goalies = {Keeper("boston", "Cy Hall", 40, 10, 600.0f)};
    Season season = UserSeason();
    season.league.clear();  // a season that names no league: the club's league
    FranchisePlayer ann;
    ann.player.key = kForward;
    ann.player.name = "Ann Berg";
    ann.player.jersey = 17;
    ann.player.age = 28;
    ann.player.hand = 'L';
    ann.player.nationality = Nationality::SWE;
    ann.player.ratings.Speed = 91;
    season.clubRosters["calgary"].mainSkaters.push_back(ann);
    // The letter is held as a player key in the roster's leadership, so finding it here means
    // looking as far as the third slot.
    season.clubRosters["calgary"].leadership.alternates[2] = kForward;
    FranchiseGoalie cy;
    cy.player.key = 40;
    cy.player.name = "Cy Hall";
    cy.player.ratings.Glove = 88;
    season.roster.farmGoalies.push_back(cy);
    season.roster.leadership.captain = 40;
    Model m(season, table, false, nullptr, false);
    // Points at the season the model holds, so the model has to outlive these records.
    const CardRecords records{.season = &m.season()};

    CardFacts facts;
    ASSERT_TRUE(m.CardFactsForCursor(facts));
    EXPECT_EQ(facts.key, kForward);
    EXPECT_EQ(facts.name, "Ann Berg");
    EXPECT_EQ(facts.clubName, ClubNameFor("calgary"));
    EXPECT_EQ(facts.league, ClubLeagueFor("calgary"));
    // The address is compared, not the content: the facts refer to the model's own table and are
    // good only as long as the model lives.
    EXPECT_EQ(facts.seasonTable, &m.table());
    CardSubject card = ResolveCardSubject(records, facts);
    EXPECT_TRUE(card.bioKnown) << "the row's number alone does not make a card";
    EXPECT_EQ(card.number, 17);
    EXPECT_EQ(card.age, 28);
    EXPECT_EQ(card.nationality, "SWE");
    EXPECT_EQ(card.shoots, 'L');
    EXPECT_TRUE(card.hasRatings);
    EXPECT_EQ(card.skaterRatings.Speed, 91);
    EXPECT_EQ(card.captaincy, "ALTERNATE CAPTAIN");
    EXPECT_EQ(card.seasonGoals, 3);

    for (int i = 0; i < 3; ++i) m.Handle(Pressed(&FrameButtons::rb));
    ASSERT_TRUE(m.CardFactsForCursor(facts));
    EXPECT_EQ(facts.position, "G");
    card = ResolveCardSubject(records, facts);
    EXPECT_EQ(card.archetypeCode, "GOL");
    EXPECT_EQ(card.goalieRatings.Glove, 88);
    EXPECT_EQ(card.captaincy, "CAPTAIN");

    Choose(m, ClubNameFor("calgary"));  // the only goalie plays for boston
    // The goalies' tab is still on show, so the count is 0 although calgary has a skater. With no
    // row under the cursor there are no facts to give.
    EXPECT_EQ(m.SkaterRowCount(), 0);
    EXPECT_FALSE(m.CardFactsForCursor(facts));
}

// By rate alone a handful of shots would beat a full season: Lu Cky has 3 of 5 (60 %), Reg Ular 12
// of 120 (10 %). Rows that do not qualify stay in the list but go behind those that do. A count
// such as goals takes no notice of this and ranks 12 before 3.
TEST_F(SeasonLeadersModelTest, ARateRanksOnlyThoseWhoQualifyAndACountRanksEveryone) {
    // Boston has played 40 games and taken 1000 draws.
    SeasonStatTable table;
    SeasonSkaterLine regular = Line("boston", "Reg Ular", kForward, 12);
    regular.gamesPlayed = 40;
    regular.shots = 120;  // 10 %
    regular.faceoffsTaken = 900;
    regular.faceoffsWon = 500;  // 55.6 %
    SeasonSkaterLine lucky = Line("boston", "Lu Cky", kForward + 1, 3);
    lucky.gamesPlayed = 6;
    lucky.shots = 5;  // 60 %
    lucky.faceoffsTaken = 100;
    lucky.faceoffsWon = 80;  // 80 %
    // The lines that do not qualify are stored first, here and for the goalies, so the stored
    // order alone cannot give the expected leaders.
    table.skaters = {lucky, regular};
    SeasonGoalieLine starter = Keeper("boston", "Sta Rter", 40, 0, 0.0f);
    starter.gamesPlayed = 18;
    starter.shotsAgainst = 500;
    starter.saves = 457;  // .914
    starter.goalsAgainst = 43;
    starter.minutesPlayed = 1080.0f;
    SeasonGoalieLine hot = Keeper("boston", "Ho T", 41, 0, 0.0f);
    hot.gamesPlayed = 5;
    hot.shotsAgainst = 125;
    hot.saves = 121;  // .968
    hot.goalsAgainst = 4;
    hot.minutesPlayed = 300.0f;
    table.goalies = {hot, starter};
    const Model m = Make(table);

    // Shown by default: skaters by points (a count: everyone), goalies by SV%.
    ASSERT_EQ(m.goalies().size(), 2u);
    EXPECT_EQ(m.goalies()[0].shortName, "S. Rter");
    EXPECT_TRUE(m.goalies()[0].qualifies);
    EXPECT_FALSE(m.goalies()[1].qualifies);
    struct Case {
        int tab;
        int column;
        const char* leader;  // in both directions of a rate; the count's high-to-low leader
    } cases[] = {
        {Model::AllSkaters, 10, "R. Ular"},  // S%
        {Model::Additional, 9, "R. Ular"},   // FO%
        {Model::AllSkaters, 4, "R. Ular"},   // G, a count
    };
    // The skater tabs share one row type, so a copy of the same list serves each case and the tab
    // only picks the columns.
    for (const Case& c : cases) {
        for (bool ascending : {false, true}) {
            std::vector<Model::SkaterRow> rows = m.allSkaters();
            const std::vector<ui::TableColumn>& columns =
                c.tab == Model::Additional ? Model::kAdditionalColumns : Model::kSkaterColumns;
            Model::SortSkaterRows(rows, ui::TableState{columns, c.column, ascending});
            // Only the count turns round, with 3 goals before 12 when sorted low to high. For a
            // rate the qualifying row stays in front whichever way the flag points.
            const bool count = c.column == 4;
            EXPECT_EQ(rows.front().shortName, count && ascending ? "L. Cky" : c.leader)
                << columns[static_cast<size_t>(c.column)].header << (ascending ? " low to high" : " high to low");
        }
    }
    // By value alone Ho T would lead both columns with the flag clear: .968 beats .914, and 4 * 60
    // / 300 = 0.80 beats 43 * 60 / 1080 = 2.39. Qualifying is what puts Sta Rter ahead of him.
    for (int column : {8, 9}) {  // SV%, GAA
        for (bool ascending : {false, true}) {
            std::vector<Model::GoalieRow> rows = m.goalies();
            Model::SortGoalies(rows, ui::TableState{Model::kGoalieColumns, column, ascending});
            EXPECT_EQ(rows.front().shortName, "S. Rter") << column << ascending;
        }
    }
}
