// The free-agent market's model without a window: the rows and their asks,
// the filters, the sort, the summary and payroll lines, the sign prompt with
// its in-season tier rule, and the keys of each prompt state.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "franchise/franchise.h"
#include "franchise/franchiseTestWorld.h"
#include "franchise/save/franchiseFile.h"
#include "league/leagueRules.h"
#include "league/moneyLabel.h"
#include "screens/market/freeAgentsModel.h"
#include "support/frameButtonsSupport.h"

using namespace testworld;
using Model = FreeAgentsModel;

namespace {

using testsupport::Pressed;

// The game-wide cap switch handed to the model. It is separate from the league's own rules: a
// league without a cap shows none even with the switch on.
constexpr CapSwitch kOn = CapSwitch::On;
constexpr CapSwitch kOff = CapSwitch::Off;

// Eight seasons put Ames, at 27, outside the restricted age. A test that wants a restricted player
// lowers both, as with Dunn at 25 with three seasons.
FranchisePlayer Free(uint64_t key, const std::string& name, int rating = 60, int age = 27,
                     LineupRole role = LineupRole::Center) {
    FranchisePlayer p = Skater(key, role, rating);
    p.player.name = name;
    p.player.age = age;
    p.seasons = 8;
    return p;
}

FranchiseGoalie FreeGoalie(uint64_t key, const std::string& name) {
    FranchiseGoalie g = Goaltender(key);
    g.player.name = name;
    g.player.age = 27;
    g.seasons = 8;
    // The five ratings run from 60 to 64, so the overall comes out at their average, 62.
    for (int i = 0; i < GoalieRatings::kCount; ++i) g.player.ratings[i] = 60 + i;
    return g;
}

// The user at anaheim with room under the cap and two players in the pool.
Franchise Market() {
    Franchise f = World("anaheim");
    // The ratings 60, 70 and 62 all differ, so the overall sort of this pool never falls back on
    // names.
    f.freeAgentPool.mainSkaters = {Free(11, "Ames"), Free(12, "Berg", 70, 24, LineupRole::LeftWing)};
    f.freeAgentPool.mainGoalies = {FreeGoalie(13, "Cole")};
    return f;
}

// Reads the shown rows, after filters and sort. rows() keeps the unfiltered list in its building
// order.
std::vector<std::string> Names(const Model& m) {
    std::vector<std::string> out;
    for (const auto& row : m.shown()) out.push_back(row.name);
    return out;
}

// Moves the cursor onto the shown row of the key.
void Select(Model& m, uint64_t key) {
    // Steps down at most once per shown row. The cursor wraps from the last row to the first, so
    // every row is reached from wherever it starts.
    for (size_t i = 0; i < m.shown().size(); ++i) {
        if (m.shown()[static_cast<size_t>(m.cursor())].key == key) return;
        m.Handle(Pressed(&FrameButtons::down));
    }
    // FAIL returns from this helper only; the calling test records the failure and runs on.
    FAIL() << "no shown row for " << key;
}

// Gives the user's club a standings row, from which the in-season rule sees that games have been
// played. With 0 games the row is there but the rule still waits.
void AddGamesPlayed(Franchise& f, int games) {
    StandingsRow row;
    row.club = f.playerTeam;
    row.gamesPlayed = games;
    f.season.standings.rows.push_back(row);
}

}  // namespace

TEST(FreeAgentsModel, RowsOfThePoolAndOfClubs) {
    Franchise f = Market();
    f.freeAgentSince[12] = 2029;
    FranchisePlayer listed = Free(21, "Dunn", 64, 25);
    listed.seasons = 3;
    // A player on another club's roster is listed as well, with that club and its league as his
    // status in place of the pool's "Waiting...".
    f.clubRosters["glensfalls"].mainSkaters.push_back(listed);
    // The second argument is the franchise to sign into; null makes the market browse-only. The
    // third says whether back pops to the caller (true) or goes to the menu (false).
    const Model m(f, &f, true, kOff);
    // The order the indexes below rely on: the pool's skaters, the pool's goalies, then the
    // players at clubs.
    ASSERT_EQ(m.rows().size(), 4u);
    const Model::FreeAgentRow& ames = m.rows()[0];
    EXPECT_EQ(ames.status, "Waiting...");
    EXPECT_EQ(ames.club, "");
    EXPECT_EQ(ames.since, 0) << "no entry in the since map";
    EXPECT_EQ(ames.position, "C");
    EXPECT_EQ(ames.archetype, "2WF");
    EXPECT_FALSE(ames.restrictedAge);
    EXPECT_EQ(m.rows()[1].since, 2029);
    EXPECT_EQ(m.rows()[1].position, "LW");
    const Model::FreeAgentRow& cole = m.rows()[2];
    EXPECT_TRUE(cole.goalie);
    EXPECT_EQ(cole.position, "G");
    EXPECT_EQ(cole.archetype, "");
    EXPECT_EQ(cole.overall, 62) << "the five ratings averaged";
    const Model::FreeAgentRow& dunn = m.rows()[3];
    EXPECT_EQ(dunn.status, "Glens Falls (FARM T2)");
    EXPECT_EQ(dunn.club, "glensfalls");
    EXPECT_TRUE(dunn.restrictedAge);
}

TEST(FreeAgentsModel, LeagueLabels) {
    // A WOMEN_ prefix becomes "W " and TIER_n becomes Tn, so WOMEN_JUNIOR_TIER_1 gives "W JUNIOR
    // T1". A code the model does not know, the empty one included, comes back unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"TOP_LEAGUE", "TOP"},
        {"FARM_LEAGUE_TIER_3", "FARM T3"},
        {"JUNIOR_TIER_2", "JUNIOR T2"},
        {"COLLEGE_TIER_1", "COLLEGE T1"},
        {"EURO", "EURO"},
        {"OTHER", "OTHER"},
        {"WOMEN_TOP_LEAGUE", "W TOP"},
        {"WOMEN_JUNIOR_TIER_1", "W JUNIOR T1"},
        {"WOMEN_EURO", "W EURO"},
        {"WOMEN_COLLEGE_TIER_2", "W COLLEGE T2"},
        {"WOMEN_OTHER", "W OTHER"},
        {"INTL", "INTL"},
        {"WOMEN_INTL", "W INTL"},
        {"MOON_LEAGUE", "MOON_LEAGUE"},
        {"", ""},
    };
    for (const auto& [code, label] : cases) EXPECT_EQ(Model::LeagueLabel(code), label) << code;
}

TEST(FreeAgentsModel, FiltersAndTheirLabels) {
    Franchise f = Market();
    Model m(f, &f, true, kOff);
    // With the filters untouched the count stands alone; "OF 3" appears once a filter has been
    // changed.
    EXPECT_EQ(m.SummaryText(), "3 FREE AGENTS   POS ALL   ARCH ALL   ELIG ON");
    EXPECT_FALSE(m.FiltersChanged());
    // LB steps forward from ALL at 0. G is the sixth step, so the seventh press wraps to ALL.
    for (int i = 0; i < 6; ++i) m.Handle(Pressed(&FrameButtons::lb));
    EXPECT_EQ(m.PosFilterLabel(), "G");
    EXPECT_EQ(Names(m), (std::vector<std::string>{"Cole"}));
    EXPECT_EQ(m.SummaryText(), "1 FREE AGENT OF 3   POS G   ARCH ALL   ELIG ON");
    m.Handle(Pressed(&FrameButtons::lb));
    EXPECT_EQ(m.PosFilterLabel(), "ALL") << "after G comes ALL";

    m.Handle(Pressed(&FrameButtons::rb));
    EXPECT_EQ(m.ArchFilterLabel(), "SNP");
    // A goalie's archetype is empty, so no archetype filter can match him.
    EXPECT_TRUE(m.shown().empty()) << "no sniper, and never a goalie";
    EXPECT_EQ(m.EmptyText(), "NOBODY MATCHES THAT FILTER - LB / RB TO WIDEN IT");
    m.Handle(Pressed(&FrameButtons::rb));
    m.Handle(Pressed(&FrameButtons::rb));
    // 2WF is the third step. Six more presses make nine, one past DDF at eight, and land on ALL.
    EXPECT_EQ(m.ArchFilterLabel(), "2WF");
    EXPECT_EQ(Names(m), (std::vector<std::string>{"Berg", "Ames"}));
    for (int i = 0; i < 6; ++i) m.Handle(Pressed(&FrameButtons::rb));
    EXPECT_EQ(m.ArchFilterLabel(), "ALL") << "after DDF comes ALL";

    m.Handle(Pressed(&FrameButtons::menu));
    EXPECT_FALSE(m.eligibleOnly());
    // All three rows are still shown, yet the total is named: the changed eligibility filter
    // brings in "OF 3", not a difference between the counts.
    EXPECT_EQ(m.SummaryText(), "3 FREE AGENTS OF 3   POS ALL   ARCH ALL   ELIG OFF");
    EXPECT_EQ(m.FooterHints()[5], "START  ALL");

    Franchise empty = World("anaheim");
    // An empty pool has its own sentence, since no filter change could bring rows back.
    EXPECT_EQ(Model(empty, &empty, true, kOn).EmptyText(), "NO FREE AGENTS - THE POOL IS EMPTY");
}

TEST(FreeAgentsModel, TheOverallSortBothWaysWithNameTies) {
    Franchise f = World("anaheim");
    // Alpha and Beta tie at 80. The descending sort is the exact reverse of the ascending one,
    // names included, so Beta comes before Alpha here and after him once X is pressed.
    f.freeAgentPool.mainSkaters = {Free(1, "Gamma", 79), Free(2, "Alpha", 80), Free(3, "Beta", 80)};
    Model m(f, &f, true, kOff);
    EXPECT_EQ(m.sortColumn(), Model::kOvr);
    EXPECT_EQ(m.ColumnLabel(Model::kOvr), "OVR v");
    EXPECT_EQ(Names(m), (std::vector<std::string>{"Beta", "Alpha", "Gamma"})) << "ties in reverse name order";
    // Moves off the first row, so that the cursor at 0 after X proves a reset and not just a
    // cursor that never moved.
    m.Handle(Pressed(&FrameButtons::down));
    m.Handle(Pressed(&FrameButtons::x));
    EXPECT_EQ(m.ColumnLabel(Model::kOvr), "OVR ^");
    EXPECT_EQ(Names(m), (std::vector<std::string>{"Gamma", "Alpha", "Beta"}));
    EXPECT_EQ(m.cursor(), 0) << "a re-sort goes back to the first row";

    FrameButtons both;
    both.left = both.right = true;
    m.Handle(both);
    EXPECT_EQ(m.sortColumn(), Model::kOvr) << "left and right together cancel";
    m.Handle(Pressed(&FrameButtons::left));
    EXPECT_EQ(m.sortColumn(), Model::kAge);
    EXPECT_TRUE(m.ascending()) << "the column keeps the direction";
    EXPECT_EQ(m.ColumnLabel(Model::kOvr), "OVR");
    // From AGE two steps left reach PLAYER, the first column, and the third wraps to the last.
    for (int i = 0; i < 3; ++i) m.Handle(Pressed(&FrameButtons::left));
    EXPECT_EQ(m.sortColumn(), Model::kSince) << "from PLAYER back to SINCE";
}

TEST(FreeAgentsModel, CursorWrapAndScroll) {
    Franchise f = Market();
    Model m(f, &f, true, kOff);
    // Up from row 0 of three wraps to row 2.
    m.Handle(Pressed(&FrameButtons::up));
    EXPECT_EQ(m.cursor(), 2);
    // With two rows visible and the cursor on 2, the first visible row is 2 - 2 + 1 = 1. Scrolling
    // moves the window only as the cursor demands, so back on row 0 it returns to 0.
    m.ScrollToCursor(2);
    EXPECT_EQ(m.firstVisible(), 1) << "the cursor is the last visible row";
    m.Handle(Pressed(&FrameButtons::down));
    EXPECT_EQ(m.cursor(), 0);
    m.ScrollToCursor(2);
    EXPECT_EQ(m.firstVisible(), 0);
}

TEST(FreeAgentsModel, AsksComeFromTheOfferAndTwoBuildsAgree) {
    Franchise f = Market();
    Model m(f, &f, true, kOn);
    ASSERT_EQ(m.rows().size(), 3u);
    for (const auto& row : m.rows()) {
        EXPECT_GT(row.ask, 0) << row.name;
        EXPECT_GT(row.years, 0) << row.name;
    }
    // Copied before the second build, so that its asks and years can be set against the first
    // build's.
    const std::vector<Model::FreeAgentRow> first = m.rows();
    m.BuildRows();
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(m.rows()[i].ask, first[i].ask);
        EXPECT_EQ(m.rows()[i].years, first[i].years);
    }
    EXPECT_EQ(Model::AskText(first[0]), MoneyLabel(first[0].ask) + " x" + std::to_string(first[0].years));
    // Indexing this map would insert an entry for a missing league, so an empty map shows that the
    // build only reads the franchise.
    EXPECT_TRUE(f.leagueFinances.empty()) << "building the rows adds no finances";
}

TEST(FreeAgentsModel, ABrowseOnlyMarket) {
    // The user's club is over the cap: only an emergency deal could be made.
    Franchise f = Market();
    // 96,000 against the 95,000 ceiling leaves the club 1,000 over, so no normal offer can be made
    // and every ask is 0.
    f.roster.mainSkaters.push_back(Skater(90, LineupRole::Center, 60, 96000));
    Model m(f, nullptr, true, kOn);
    for (const auto& row : m.rows()) {
        EXPECT_EQ(row.ask, 0);
        EXPECT_EQ(Model::AskText(row), "--");
    }
    // Berg (70) and Cole (62) are worth more than an emergency deal may pay.
    EXPECT_EQ(Names(m), (std::vector<std::string>{"Ames"})) << "only the emergency-signable one";
    EXPECT_EQ(m.FooterHints()[6], "") << "no A hint";
    // The line is left out because there is no franchise to sign into. Being over the cap does not
    // hide it: with one given, it is shown in red.
    EXPECT_FALSE(m.PayrollLineText().has_value());
    // The serialized franchise is compared as a whole, so a change to any saved field by the
    // refused confirm would show.
    const std::string before = SerializeFranchise(f);
    m.Handle(Pressed(&FrameButtons::confirm));
    EXPECT_EQ(m.prompt(), Model::Prompt::Closed);
    EXPECT_EQ(SerializeFranchise(f), before);

    // With the game-wide switch off every row is eligible.
    const Model off(f, nullptr, true, kOff);
    EXPECT_EQ(off.shown().size(), 3u);
}

TEST(FreeAgentsModel, PayrollLines) {
    struct Case {
        const char* why;
        const char* club;
        int32_t pay;          // one main skater
        int32_t injuredPay;   // one scratched skater out long (0: none)
        CapSwitch capSwitch;
        const char* text;
        // Red starts strictly below a limit that depends on the league: at 699 but not at 700 in
        // the top league, at 9 but not at 10 for the tier-1 club.
        bool red;
    } cases[] = {
        {"the first example", "anaheim", 92650, 0, kOn, "CAP SPACE $2.3M   -   PAYROLL $92.6M / $95.0M", false},
        {"the example with relief", "anaheim", 88650, 4000, kOn,
         "CAP SPACE $6.3M   -   PAYROLL $92.6M / $99.0M (+$4.0M INJURY RELIEF)", false},
        {"699 of space", "anaheim", 94301, 0, kOn, "CAP SPACE $699K   -   PAYROLL $94.3M / $95.0M", true},
        {"700 of space", "anaheim", 94300, 0, kOn, "CAP SPACE $700K   -   PAYROLL $94.3M / $95.0M", false},
        {"over by 1,200", "anaheim", 96200, 0, kOn, "CAP SPACE -$1.2M   -   PAYROLL $96.2M / $95.0M", true},
        {"a tier-1 club with 9 of space", "abbotsford", 11991, 0, kOn,
         "CAP SPACE $9K   -   PAYROLL $11.9M / $12.0M", true},
        {"a tier-1 club with 10 of space", "abbotsford", 11990, 0, kOn,
         "CAP SPACE $10K   -   PAYROLL $11.9M / $12.0M", false},
        {"the cap switched off", "anaheim", 88650, 4000, kOff,
         "NO SALARY CAP IN THIS LEAGUE   -   PAYROLL $92.6M", false},
        {"a league without a cap", "barrie", 300, 0, kOn, "NO SALARY CAP IN THIS LEAGUE   -   PAYROLL $300K", false},
    };
    for (const Case& c : cases) {
        Franchise f = World(c.club);
        f.roster.mainSkaters.push_back(Skater(1, LineupRole::Center, 60, c.pay));
        // The hurt player's pay counts in the payroll and lifts the ceiling by as much: 88,650 +
        // 4,000 = 92,650 against 95,000 + 4,000 = 99,000. The space is 6,350, shown as $6.3M
        // because the labels cut the digits off and do not round.
        if (c.injuredPay > 0) {
            FranchisePlayer hurt = Skater(2, LineupRole::Center, 60, c.injuredPay);
            hurt.injury = Hurt(20, 30);
            f.roster.scratchedSkaters.push_back(hurt);
        }
        const Model m(f, &f, true, c.capSwitch);
        const auto line = m.PayrollLineText();
        // Stops the test here when there is no line, since the checks below dereference it.
        ASSERT_TRUE(line.has_value()) << c.why;
        EXPECT_EQ(line->text, c.text) << c.why;
        EXPECT_EQ(line->red, c.red) << c.why;
    }
}

TEST(FreeAgentsModel, ThePromptTexts) {
    struct Case {
        const char* why;
        const char* club;
        int32_t pay;
        int32_t injuredPay;
        CapSwitch capSwitch;
        const char* title;
        const char* detail;
        // True when the room is used up: 96,000 is 1,000 over the top league's ceiling, and 12,000
        // leaves exactly nothing under the tier-1 club's $12.0M.
        bool emergency;
    } cases[] = {
        {"an emergency deal in the top league", "anaheim", 96000, 0, kOn, "EMERGENCY SIGN Ames?",
         "NO ROOM FOR A NORMAL DEAL   1 YEAR, OUTSIDE THE CAP, UP TO $1.5M", true},
        {"an emergency deal at salary scale 30", "abbotsford", 12000, 0, kOn, "EMERGENCY SIGN Ames?",
         "NO ROOM FOR A NORMAL DEAL   1 YEAR, OUTSIDE THE CAP, UP TO $300K", true},
        {"an ordinary deal with relief", "anaheim", 1000, 4000, kOn, "SIGN Ames?",
         "CAP ROOM $94.0M   RELIEF $4.0M   THEY LAND SCRATCHED", false},
        {"an ordinary deal without relief", "anaheim", 1000, 0, kOn, "SIGN Ames?",
         "CAP ROOM $94.0M   THEY LAND SCRATCHED", false},
        {"no cap", "anaheim", 1000, 0, kOff, "SIGN Ames?", "NO CAP IN THIS LEAGUE   THEY LAND SCRATCHED", false},
    };
    for (const Case& c : cases) {
        Franchise f = World(c.club);
        f.league = LeagueForTeam(c.club);
        f.freeAgentPool.mainSkaters = {Free(11, "Ames")};
        f.roster.mainSkaters.push_back(Skater(1, LineupRole::Center, 60, c.pay));
        // Relief cancels the hurt player's pay in the room: 95,000 + 4,000 - 1,000 - 4,000 is
        // 94,000, the same $94.0M as in the case without him. Only the RELIEF part of the text
        // differs.
        if (c.injuredPay > 0) {
            FranchisePlayer hurt = Skater(2, LineupRole::Center, 60, c.injuredPay);
            hurt.injury = Hurt(20, 30);
            f.roster.scratchedSkaters.push_back(hurt);
        }
        Model m(f, &f, true, c.capSwitch);
        // The eligibility filter is on, so the single row also shows that Ames may be signed in
        // each case, by an emergency deal in the first two.
        ASSERT_EQ(m.shown().size(), 1u) << c.why;
        m.Handle(Pressed(&FrameButtons::confirm));
        EXPECT_EQ(m.prompt(), Model::Prompt::Asking) << c.why;
        EXPECT_EQ(m.promptTitle(), c.title) << c.why;
        EXPECT_EQ(m.promptDetail(), c.detail) << c.why;
        EXPECT_EQ(m.emergency(), c.emergency) << c.why;
        EXPECT_EQ(m.pendingKey(), 11u) << c.why;
        // Cancelling has to clear the key and the emergency mark with the prompt, or they would
        // carry over to the next player asked about.
        m.Handle(Pressed(&FrameButtons::back));
        EXPECT_EQ(m.prompt(), Model::Prompt::Closed) << c.why;
        EXPECT_EQ(m.pendingKey(), 0u) << c.why;
        EXPECT_FALSE(m.emergency()) << c.why;
    }
}

TEST(FreeAgentsModel, TheOpenPromptSwallowsEveryOtherKey) {
    Franchise f = Market();
    Model m(f, &f, true, kOn);
    m.Handle(Pressed(&FrameButtons::confirm));
    ASSERT_EQ(m.prompt(), Model::Prompt::Asking);
    // These keys would sort, filter, move the cursor or open the card if the prompt were closed.
    // The checks after the loop find the model in its starting state.
    for (auto button : {&FrameButtons::lb, &FrameButtons::rb, &FrameButtons::menu, &FrameButtons::left,
                        &FrameButtons::right, &FrameButtons::x, &FrameButtons::up, &FrameButtons::down,
                        &FrameButtons::y}) {
        const FreeAgentsOutcome out = m.Handle(Pressed(button));
        EXPECT_FALSE(out.openCard || out.pop || out.toMenu);
    }
    EXPECT_EQ(m.prompt(), Model::Prompt::Asking);
    EXPECT_EQ(m.posFilter(), 0);
    EXPECT_EQ(m.archFilter(), 0);
    EXPECT_TRUE(m.eligibleOnly());
    EXPECT_EQ(m.sortColumn(), Model::kOvr);
    EXPECT_FALSE(m.ascending());
    EXPECT_EQ(m.cursor(), 0);
    // Quit is the exception and is passed on even while the prompt is asking.
    const FreeAgentsOutcome quit = m.Handle(Pressed(&FrameButtons::quit));
    EXPECT_TRUE(quit.quit);
}

TEST(FreeAgentsModel, ASigningRebuildsTheListKeepingFiltersAndSort) {
    Franchise f = Market();
    f.freeAgentPool.mainSkaters.push_back(Free(14, "Dahl"));
    // Ten games are scheduled and none is played, so the signing falls on day 0 with the whole
    // season ahead.
    f.season.schedule.resize(10);
    Model m(f, &f, true, kOn);
    // Two steps from ALL reach C at index 2, which drops Berg, a left wing, and the goalie Cole.
    // Ames and Dahl remain, tied at 60, and go by name.
    m.Handle(Pressed(&FrameButtons::lb));
    m.Handle(Pressed(&FrameButtons::lb));  // C
    m.Handle(Pressed(&FrameButtons::x));   // OVR ascending
    ASSERT_EQ(Names(m), (std::vector<std::string>{"Ames", "Dahl"}));
    // Dahl is the last shown row. Once he is signed his place no longer exists, so the cursor has
    // to go back to 0.
    Select(m, 14);
    m.Handle(Pressed(&FrameButtons::confirm));
    // The first confirm only opened the prompt; this one signs and rebuilds the list.
    const FreeAgentsOutcome out = m.Handle(Pressed(&FrameButtons::confirm));
    EXPECT_TRUE(out.cashSound);
    EXPECT_EQ(m.prompt(), Model::Prompt::Result);
    EXPECT_EQ(m.promptTitle(), "SIGNED.");
    ASSERT_FALSE(f.roster.scratchedSkaters.empty());
    // Taken from the roster, so the prompt's text is checked against the contract that was really
    // written.
    const Contract& deal = f.roster.scratchedSkaters.back().contract;
    EXPECT_EQ(m.promptDetail(), MoneyLabel(deal.salary) + " x " + std::to_string(deal.years) + " YEARS" +
                                    "   THEY ARE SCRATCHED");
    EXPECT_GE(deal.years, 3) << "a 27-year-old early in the season signs for three years or more";
    EXPECT_EQ(Names(m), (std::vector<std::string>{"Ames"}));
    EXPECT_EQ(m.posFilter(), 2);
    EXPECT_TRUE(m.ascending());
    EXPECT_EQ(m.cursor(), 0);
    EXPECT_EQ(m.pendingKey(), 0u);
    EXPECT_EQ(f.transactions.back().day, 0) << "no day played yet: day 0";
    m.Handle(Pressed(&FrameButtons::back));
    EXPECT_EQ(m.prompt(), Model::Prompt::Closed);
}

TEST(FreeAgentsModel, AnEmergencySigningDressesForOneYear) {
    Franchise f = Market();
    // Puts the club 1,000 over the ceiling, which leaves only the emergency deal open.
    f.roster.mainSkaters.push_back(Skater(90, LineupRole::Center, 60, 96000));
    Model m(f, &f, true, kOn);
    Select(m, 11);
    m.Handle(Pressed(&FrameButtons::confirm));
    ASSERT_TRUE(m.emergency());
    m.Handle(Pressed(&FrameButtons::confirm));
    EXPECT_EQ(m.promptTitle(), "SIGNED.");
    // An emergency signing goes to the end of the main skaters, behind player 90, where an
    // ordinary one lands among the scratched.
    const Contract& deal = f.roster.mainSkaters.back().contract;
    EXPECT_EQ(f.roster.mainSkaters.back().player.key, 11u) << "he dresses";
    EXPECT_EQ(m.promptDetail(), MoneyLabel(deal.salary) + " x 1 YEAR   EMERGENCY, THEY DRESS");
}

TEST(FreeAgentsModel, APoolThatChangedUnderThePromptAnswersWithTheSigningsSentence) {
    Franchise f = Market();
    Model m(f, &f, true, kOn);
    Select(m, 11);
    m.Handle(Pressed(&FrameButtons::confirm));
    // Removes Ames, the pool's first skater, without rebuilding the model's rows. The prompt holds
    // his key and not a place in the pool, so the confirm finds him gone and does not sign Berg,
    // who has moved up into his place.
    f.freeAgentPool.mainSkaters.erase(f.freeAgentPool.mainSkaters.begin());  // signed elsewhere meanwhile
    // Saved after the removal, so the comparison covers only what the failed signing does.
    const std::string before = SerializeFranchise(f);
    const FreeAgentsOutcome out = m.Handle(Pressed(&FrameButtons::confirm));
    EXPECT_FALSE(out.cashSound);
    EXPECT_EQ(m.prompt(), Model::Prompt::Result);
    EXPECT_EQ(m.promptTitle(), "COULD NOT SIGN THEM.");
    EXPECT_EQ(m.promptDetail(), "They are no longer a free agent.");
    EXPECT_EQ(SerializeFranchise(f), before);
}

TEST(FreeAgentsModel, TheInSeasonTierRule) {
    struct Case {
        const char* why;
        const char* user;
        const char* listedAt;  // "" for the pool
        int games;
        // True where the signing is turned down: from tier 2 a player at tier 3 may be taken, but
        // not one at tier 1, in Europe or in the user's own league. Pool players are exempt.
        bool refused;
    } cases[] = {
        {"tier 2 takes from tier 3", "glensfalls", "pelham", 5, false},
        {"tier 2 may not take from tier 1", "glensfalls", "abbotsford", 5, true},
        {"tier 2 may not take from Europe", "glensfalls", "moscow", 5, true},
        {"nobody takes from its own league", "glensfalls", "allen", 5, true},
        {"tier 4 takes from nobody", "athens", "moscow", 5, true},
        {"tier 4 still takes from the pool", "athens", "", 5, false},
        {"the top league takes from Europe", "anaheim", "moscow", 5, false},
        {"Europe takes from tier 1", "moscow", "abbotsford", 5, false},
        {"before any game the rule waits", "glensfalls", "abbotsford", 0, false},
    };
    for (const Case& c : cases) {
        Franchise f = World(c.user);
        f.league = LeagueForTeam(c.user);
        AddGamesPlayed(f, c.games);
        FranchisePlayer target = Free(31, "Target", 60, 26);
        if (std::string(c.listedAt).empty()) {
            f.freeAgentPool.mainSkaters.push_back(target);
        } else {
            f.clubRosters[c.listedAt].scratchedSkaters.push_back(target);
        }
        // Indexing adds an empty roster for a club that has none and leaves the target's club as
        // it is. The user's club is skipped, as its players are in f.roster.
        for (const char* other : {"pelham", "abbotsford", "moscow", "allen"})
            if (std::string(other) != c.user) f.clubRosters[other];
        // With the cap switched off, no lack of cap room can stop a signing and be mistaken for
        // the tier rule.
        Model m(f, &f, true, kOff);
        m.Handle(Pressed(&FrameButtons::menu));  // eligibility off: every row shown
        Select(m, 31);
        // The prompt opens even for a player the rule forbids; the refusal comes with the second
        // confirm.
        m.Handle(Pressed(&FrameButtons::confirm));
        const std::string before = SerializeFranchise(f);
        m.Handle(Pressed(&FrameButtons::confirm));
        EXPECT_EQ(m.prompt(), Model::Prompt::Result) << c.why;
        if (c.refused) {
            EXPECT_EQ(m.promptTitle(), "CANNOT SIGN.") << c.why;
            EXPECT_EQ(m.promptDetail(),
                      "They play in this league. In-season, a player only moves to a higher tier or to Europe.")
                << c.why;
            EXPECT_EQ(SerializeFranchise(f), before) << c.why;
        } else {
            // Checks only that the tier rule did not refuse. The detail is printed to tell which
            // answer came instead.
            EXPECT_NE(m.promptTitle(), "CANNOT SIGN.") << c.why << ": " << m.promptDetail();
        }
    }
}

TEST(FreeAgentsModel, BackAndCard) {
    Franchise f = Market();
    // The two models differ only in the third argument, which decides where back leads.
    Model toCaller(f, &f, true, kOn);
    EXPECT_TRUE(toCaller.Handle(Pressed(&FrameButtons::back)).pop);
    Model toMenu(f, &f, false, kOn);
    const FreeAgentsOutcome out = toMenu.Handle(Pressed(&FrameButtons::back));
    EXPECT_TRUE(out.toMenu);
    EXPECT_FALSE(out.pop);
    EXPECT_TRUE(toMenu.Handle(Pressed(&FrameButtons::y)).openCard);
    Franchise empty = World("anaheim");
    Model none(empty, &empty, true, kOn);
    EXPECT_FALSE(none.Handle(Pressed(&FrameButtons::y)).openCard) << "no card without rows";
    // Without rows the cursor, though at 0, stands on nobody, so there is no club to give.
    EXPECT_FALSE(none.CursorClub().has_value());
}

TEST(FreeAgentsModel, TheSigningDayIsTheLastPlayedDay) {
    Franchise f = Market();
    EXPECT_EQ(Model(f, &f, true, kOn).SigningDay(), 0) << "before the first game";
    ScheduledGame a;
    a.day = 0;
    ScheduledGame b;
    b.day = 3;
    f.season.schedule = {a, b};
    // nextGame is the index of the first unplayed game, so the last played one is schedule[1] and
    // the signing day is its day, 3.
    f.season.nextGame = 2;
    EXPECT_EQ(Model(f, &f, true, kOn).SigningDay(), 3);
}
