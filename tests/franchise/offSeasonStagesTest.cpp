// The small off-season steps: progress reporting, finding a player by key and
// name, the club's books, the captaincy archive, off-season healing, rights
// holds for paid amateurs and the checks on generated newcomers.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "franchise/affiliations.h"
#include "franchise/development/captaincyArchive.h"
#include "franchise/development/clubFinances.h"
#include "franchise/development/leagueOffSeason.h"
#include "franchise/development/leagueOffSeasonCompletion.h"
#include "franchise/development/offSeasonProgress.h"
#include "franchise/franchise.h"
#include "franchise/playerLocation.h"
#include "franchiseTestWorld.h"

using season::OffSeasonStage;
using testworld::Goaltender;
using testworld::Hurt;
using testworld::Skater;

namespace {

// One call of the hook as a recorder saw it. `tag` tells which recorder took it, so a test can see
// which scope was in force.
struct Report {
    int tag;
    OffSeasonStage stage;
    int done;
    int total;
};

// The listener keeps a reference to `out` and a copy of `tag`, so the vector must outlive every
// scope that holds the listener. The tests declare `seen` before their scopes for this reason.
season::OffSeasonListener Recorder(std::vector<Report>& out, int tag) {
    return [&out, tag](OffSeasonStage s, int d, int t) { out.push_back({tag, s, d, t}); };
}

}  // namespace

TEST(OffSeasonProgress, ReportWithoutHookDoesNothing) {
    // The hook is shared state, so the test empties it first and doesn't depend on what ran
    // before.
    season::OffSeasonProgressHook() = nullptr;
    EXPECT_NO_THROW(season::ReportOffSeason(OffSeasonStage::CapTrading, 3, 6));
    EXPECT_FALSE(season::OffSeasonProgressHook());
}

// An inner scope replaces the outer listener and doesn't add to it: the FreeAgency report is
// recorded once, with tag 2, and tag 1 hears again only after the inner block ends.
TEST(OffSeasonProgress, NestedScopesRestoreWhatTheyFound) {
    std::vector<Report> seen;
    season::OffSeasonProgressHook() = nullptr;
    {
        season::OffSeasonProgressScope outer(Recorder(seen, 1));
        season::ReportOffSeason(OffSeasonStage::WrappingUp, 0, 0);
        {
            season::OffSeasonProgressScope inner(Recorder(seen, 2));
            season::ReportOffSeason(OffSeasonStage::FreeAgency, 0, 0);
        }
        season::ReportOffSeason(OffSeasonStage::BuildingSeason, 1, 1);
    }
    // Both scopes are gone and the hook is empty again, as it was set at the start, so this fourth
    // report reaches nobody and `seen` stays at three.
    season::ReportOffSeason(OffSeasonStage::BuildingSeason, 0, 0);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].tag, 1);
    EXPECT_EQ(seen[1].tag, 2);
    EXPECT_EQ(seen[1].stage, OffSeasonStage::FreeAgency);
    EXPECT_EQ(seen[2].tag, 1);
    EXPECT_EQ(seen[2].done, 1);
    EXPECT_FALSE(season::OffSeasonProgressHook());
}

TEST(OffSeasonProgress, ScopeLeftByExceptionRestoresTheHook) {
    std::vector<Report> seen;
    season::OffSeasonProgressScope outer(Recorder(seen, 1));
    try {
        season::OffSeasonProgressScope inner(Recorder(seen, 2));
        // Unwinding destroys `inner` before the handler is entered, so the report after the catch
        // goes to the outer recorder alone.
        throw std::runtime_error("stop");
    } catch (const std::runtime_error&) {
    }
    season::ReportOffSeason(OffSeasonStage::CapTrading, 2, 6);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].tag, 1);
}

// A stage covers a span of the bar, and done/total moves through it. CapTrading runs from 60 to
// 80: 5 of 6 gives 60 + 20 x 5 / 6 = 76.67, cut to 76, and 7 of 6 is held at 80. A total of 0
// gives the start of the stage, whatever `done` says.
TEST(OffSeasonProgress, PercentAndCaptions) {
    struct Case {
        OffSeasonStage stage;
        int done, total, percent;
    } cases[] = {
        {OffSeasonStage::CapTrading, 5, 6, 76},   {OffSeasonStage::BuildingSeason, 1, 1, 100},
        {OffSeasonStage::FreeAgency, 0, 0, 40},   {OffSeasonStage::CapTrading, 0, 6, 60},
        {OffSeasonStage::CapTrading, 7, 6, 80},   {OffSeasonStage::WrappingUp, 3, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(season::OffSeasonPercent(c.stage, c.done, c.total), c.percent) << c.done << "/" << c.total;
    EXPECT_STREQ(season::OffSeasonStageCaption(OffSeasonStage::CapTrading), "CLUBS TRADING TO GET UNDER THE CAP");
    EXPECT_STREQ(season::OffSeasonStageCaption(OffSeasonStage::ContractsAndDraft),
                 "CONTRACTS, RETIREMENTS AND THE DRAFT");
}

TEST(PlayerLocation, FindsByKeyAndNameInSearchOrder) {
    Franchise f = testworld::World();
    // Key 5 stands in two clubs on purpose. Boston must win even though its skater is on the farm
    // list and Chicago's on the main one, so the order of clubs counts before the kind of list.
    f.clubRosters["boston"].farmSkaters = {Skater(5)};
    f.clubRosters["chicago"].mainSkaters = {Skater(5)};
    f.freeAgentPool.mainGoalies = {Goaltender(9)};
    // The retired player is put in both retired lists with a matching key and name, so the failed
    // lookup below shows that neither list is searched.
    RetiredPlayer gone;
    gone.key = 12;
    gone.name = "Skater 12";
    f.roster.retired = {gone};
    f.retiredPlayers = {gone};

    std::string club = "unchanged";
    EXPECT_TRUE(LocateByKeyAndName(f, 5, "Skater 5", club));
    EXPECT_EQ(club, "boston");
    EXPECT_TRUE(LocateByKeyAndName(f, 9, "Goalie 9", club));
    // A free agent is found, but with an empty club name; callers must tell this from a failure by
    // the return value.
    EXPECT_EQ(club, "");
    // The last lookup left the name empty, so it is set again to show that a failed search doesn't
    // write to it.
    club = "unchanged";
    EXPECT_FALSE(LocateByKeyAndName(f, 12, "Skater 12", club));
    EXPECT_FALSE(LocateByKeyAndName(f, 5, "Skater 5 ", club));  // the name must match whole
    EXPECT_EQ(club, "unchanged");
    // The user's own roster is searched before the other clubs, so the same key now gives anaheim
    // and no longer boston.
    f.roster.scratchedSkaters = {Skater(5)};
    EXPECT_TRUE(LocateByKeyAndName(f, 5, "Skater 5", club));
    EXPECT_EQ(club, "anaheim");
}

// The place factor runs from 0.9 for last to 1.2 for first, then is multiplied for playoff rounds
// and for the title. The champion's case gives 20000 x 1.2 x 1.3 x 1.15 = 35880. Costs stay at
// 5000 in every case, so the operating result moves with revenue alone.
TEST(ClubFinances, RevenueByPlaceRoundsAndTitle) {
    const AffiliationMap none;
    struct Case {
        int place, rows, rounds;
        bool champion;
        double factor;
    } cases[] = {
        {0, 0, 0, false, 0.9},                  // an empty table: share 0, divisor 1
        {0, 0, 3, false, 0.9 * 1.2},
        {10, 10, 0, false, 0.9},                // last place
        {1, 10, 0, false, 1.2},                 // first place
        {1, 10, 4, true, 1.2 * 1.3 * 1.15},     // champion through four rounds
        {1, 10, 9, false, 1.2 * 1.3},           // more than four counts as four
        {12, 10, 0, false, 0.9},                // below the table
    };
    for (const Case& c : cases) {
        Franchise f = testworld::World();
        f.leagueFinances["TOP_LEAGUE"].revenueBase = 20000;
        UpdateFranchiseFinances(f, none, c.place, c.rows, c.rounds, c.champion);
        EXPECT_NEAR(static_cast<double>(f.finances.revenue), 20000 * c.factor, 1.0) << c.place << " " << c.rounds;
        EXPECT_EQ(f.finances.costs, 5000);
        EXPECT_EQ(f.finances.operatingResult, f.finances.revenue - 5000);
    }
}

// Payroll comes off the balance but not off the profit that the status is measured against. With a
// payroll of 6600 the balance is 13000 - 6600 = 6400, under half of 13000 (6500), hence status 2;
// with 10000 it is 3000, under a quarter (3250), hence 3.
TEST(ClubFinances, BalanceAndStatus) {
    const AffiliationMap none;
    // Last of two: revenue 0.9 x 20000 = 18000, costs 5000, profit 13000.
    struct Case {
        int64_t balanceBefore;
        int32_t salary;
        int64_t balance;
        int status;
    } cases[] = {
        {0, 0, 13000, 0},      // exactly the profit
        {0, 1, 12999, 1},      // just below
        {0, 6600, 6400, 2},    // below half the profit
        {0, 10000, 3000, 3},   // below a quarter
        {0, 14000, -1000, 4},  // negative
    };
    for (const Case& c : cases) {
        Franchise f = testworld::World();
        f.leagueFinances["TOP_LEAGUE"].revenueBase = 20000;
        f.finances.balance = c.balanceBefore;
        if (c.salary > 0) f.roster.mainSkaters = {Skater(1, LineupRole::Center, 60, c.salary)};
        UpdateFranchiseFinances(f, none, 2, 2, 0, false);
        EXPECT_EQ(f.finances.payroll, c.salary);
        EXPECT_EQ(f.finances.balance, c.balance);
        EXPECT_EQ(f.finances.moneyStatus, c.status) << c.salary;
    }
}

TEST(ClubFinances, SeasonFinishReadsTableAndBracket) {
    Season s;
    for (const char* club : {"anaheim", "boston", "chicago"}) s.standings.rows.push_back({club});
    // Boston stands second in the rows as stored, so place 1 can only come from ranking by
    // results.
    s.standings.rows[1].wins = 5;  // boston first
    s.playoffs.rounds = {{{"boston", "anaheim", 4, 1, 4}}, {{"boston", "chicago", 4, 0, 4}}};
    s.playoffs.currentRound = 2;
    const SeasonFinish boston = SeasonFinishFor(s, "boston");
    EXPECT_EQ(boston.place, 1);
    EXPECT_EQ(boston.rows, 3);
    EXPECT_EQ(boston.playoffRounds, 2);
    EXPECT_TRUE(boston.champion);
    const SeasonFinish anaheim = SeasonFinishFor(s, "anaheim");
    // Anaheim lost its only series 1-4 and still gets one round: rounds played are counted, not
    // rounds won.
    EXPECT_EQ(anaheim.playoffRounds, 1);
    EXPECT_FALSE(anaheim.champion);
    EXPECT_EQ(SeasonFinishFor(s, "detroit").place, 3);  // missing: the number of rows
}

TEST(CaptaincyArchive, ReplacesTheYearAndSkipsClubsWithoutLetters) {
    Franchise f = testworld::World();
    f.roster.leadership.captain = 1;
    f.clubRosters["chicago"].leadership.alternates[2] = 7;
    f.clubRosters["boston"].leadership.captain = 3;
    f.clubRosters["detroit"];  // no letters
    f.captaincyHistory = {{2029, "boston", {}}, {2030, "old", {}}, {2031, "next", {}}};
    // The old 2030 entry goes, the 2029 and 2031 ones keep their order, and the new entries are
    // added at the end, the user's club first. Two kept and three new make five; one alternate is
    // enough for Chicago to be archived.
    ArchiveCaptaincySeason(f, 2030);
    ASSERT_EQ(f.captaincyHistory.size(), 5u);
    EXPECT_EQ(f.captaincyHistory[0].season, 2029);
    EXPECT_EQ(f.captaincyHistory[1].club, "next");
    EXPECT_EQ(f.captaincyHistory[2].club, "anaheim");
    EXPECT_EQ(f.captaincyHistory[3].club, "boston");
    EXPECT_EQ(f.captaincyHistory[4].club, "chicago");
    EXPECT_EQ(f.captaincyHistory[4].leadership.alternates[2], 7u);
}

TEST(LeagueOffSeason, LongInjuriesShortenOthersHeal) {
    Franchise f = testworld::World();
    struct Case {
        int days, after;
    } cases[] = {{121, 1}, {120, 0}, {300, 180}, {5, 0}, {0, 0}};
    for (const Case& c : cases) {
        f.roster.farmSkaters.push_back(Skater(f.roster.farmSkaters.size() + 1));
        f.roster.farmSkaters.back().injury = Hurt(c.days, c.days);
    }
    f.freeAgentPool.mainGoalies = {Goaltender(50)};
    f.freeAgentPool.mainGoalies[0].injury = Hurt(40, 40);
    f.freeAgentPool.mainGoalies[0].injury.illness = true;
    f.clubRosters["boston"].scratchedGoalies = {Goaltender(60)};
    f.clubRosters["boston"].scratchedGoalies[0].injury = Hurt(130, 130);
    // The summer takes 120 days off an injury: 121 leaves 1 and 300 leaves 180. The cases are
    // spread over the user's farm list, the free agents and another club, so each of these must be
    // walked.
    HealForNewSeason(f);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Injury& injury = f.roster.farmSkaters[i].injury;
        EXPECT_EQ(injury.daysLeft, cases[i].after) << cases[i].days;
        if (cases[i].after == 0) {
            // A healed player must equal a default Injury in full; checking only the days would
            // miss a name or illness flag left behind.
            EXPECT_EQ(injury, Injury{});
        } else {
            EXPECT_EQ(injury.name, "Sprained ankle");
        }
    }
    EXPECT_EQ(f.freeAgentPool.mainGoalies[0].injury, Injury{});
    EXPECT_EQ(f.clubRosters["boston"].scratchedGoalies[0].injury.daysLeft, 10);
}

// A salary of either kind at a junior club turns the contract into a rights hold. The expected
// years fit 23 minus the age, but at least 1: age 18 gets 5 (2030 to 2034), 21 gets 2, and 23 and
// 26 get 1.
TEST(LeagueOffSeason, PaidAmateursGetRightsHolds) {
    Franchise f = testworld::World();
    struct Case {
        int age;
        int32_t salary, minorSalary;
        int years;  // 0: untouched
    } cases[] = {{21, 80, 0, 2}, {23, 80, 0, 1}, {26, 50, 0, 1}, {18, 0, 30, 5}, {19, 0, 0, 0}};
    FranchiseRoster& junior = f.clubRosters["barrie"];      // JUNIOR_TIER_1
    FranchiseRoster& pro = f.clubRosters["boston"];         // TOP_LEAGUE
    for (const Case& c : cases) {
        FranchisePlayer p = Skater(junior.scratchedSkaters.size() + 1, LineupRole::Center, 60, c.salary);
        p.player.age = c.age;
        p.contract.minorSalary = c.minorSalary;
        if (c.minorSalary > 0) p.contract.id = 99;
        junior.scratchedSkaters.push_back(p);
    }
    pro.mainSkaters = {Skater(40, LineupRole::Center, 60, 900)};
    RightsForWorldAmateurs(f, 2030);
    size_t archived = 0;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Contract& c = junior.scratchedSkaters[i].contract;
        if (cases[i].years == 0) {
            // The unpaid amateur keeps id 0 and isn't counted, so the history must hold four old
            // contracts for five players.
            EXPECT_EQ(c.id, 0);
            continue;
        }
        ++archived;
        EXPECT_EQ(c.id, -1);
        EXPECT_EQ(c.type, static_cast<int32_t>(ContractType::RightsOnly));
        EXPECT_EQ(c.salary, 0);
        EXPECT_EQ(c.years, cases[i].years) << cases[i].age;
        EXPECT_EQ(c.firstSeason, 2030);
        EXPECT_EQ(c.lastSeason, 2030 + cases[i].years - 1);
    }
    EXPECT_EQ(f.contractHistory.size(), archived);
    EXPECT_EQ(f.contractHistory.front().club, "barrie");
    EXPECT_EQ(pro.mainSkaters[0].contract.salary, 900);
}

TEST(LeagueOffSeasonCompletion, YoungNewcomersAreCappedHalfway) {
    SkaterRatings high;
    for (int i = 0; i < SkaterRatings::kCount; ++i) high[i] = 80;
    struct Case {
        int age;
        const char* league;
        int overall;
    } cases[] = {
        {17, "JUNIOR_TIER_1", 71},    // cap 62.35: 62.35 + 17.65 / 2 + 0.5 = 71.675 -> 71
        {17, "WOMEN_JUNIOR_TIER_1", 70},  // cap 59.35
        {17, "TOP_LEAGUE", 80},
        {23, "JUNIOR_TIER_1", 80},
    };
    for (const Case& c : cases) {
        // The cap changes the ratings in place, so each case works on its own copy of `high`.
        SkaterRatings r = high;
        CapNewcomerOverall(r, c.age, c.league);
        EXPECT_EQ(SkaterOverall(r), c.overall) << c.league << " " << c.age;
    }
    SkaterRatings low;  // 60 is below the cap of a 17-year-old
    CapNewcomerOverall(low, 17, "JUNIOR_TIER_1");
    // All the ratings are compared, not just the overall, so a player under the cap must come back
    // wholly untouched.
    EXPECT_EQ(low, SkaterRatings{});
}

TEST(LeagueOffSeasonCompletion, SecondPlayerOfATakenNameIsRenamed) {
    LeagueOffSeasonPlan plan;
    // The maker ignores its seed and returns one name forever, so drawing again can't settle the
    // clash; the second player has to be given another name. Each call also adds the final name to
    // `used`, which the next call relies on.
    plan.makeSkater = [](const std::string&, uint32_t, bool) {
        FranchisePlayer p;
        p.player.name = "Sam Same";
        return p;
    };
    std::set<std::string> used;
    const FranchisePlayer first = MakeUniqueSkater(plan, "barrie", 1, false, used);
    const FranchisePlayer second = MakeUniqueSkater(plan, "barrie", 2, false, used);
    EXPECT_EQ(first.player.name, "Sam Same");
    EXPECT_NE(second.player.name, "Sam Same");
    EXPECT_EQ(used.size(), 2u);
    EXPECT_TRUE(used.count(second.player.name));
}

// The men's and women's lists differ: JUNIOR_TIER_2 turns over yearly but WOMEN_JUNIOR_TIER_2
// doesn't, so the answer can't be taken from the name without its prefix.
TEST(LeagueOffSeasonCompletion, YearlyTurnoverLeagues) {
    for (const char* league : {"JUNIOR_TIER_1", "JUNIOR_TIER_2", "COLLEGE_TIER_1", "COLLEGE_TIER_2",
                               "WOMEN_JUNIOR_TIER_1", "WOMEN_COLLEGE_TIER_1", "WOMEN_COLLEGE_TIER_2"})
        EXPECT_TRUE(TurnsOverYearly(league)) << league;
    for (const char* league : {"TOP_LEAGUE", "EURO", "WOMEN_JUNIOR_TIER_2", "WOMEN_EURO", ""})
        EXPECT_FALSE(TurnsOverYearly(league)) << league;
}
