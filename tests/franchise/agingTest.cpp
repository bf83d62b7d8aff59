// The yearly birthday of a club: phases, the development ranges, the goalie
// damping, the retirement rules and what a retirement leaves behind.
#include <gtest/gtest.h>

#include "franchise/development/aging.h"
#include "franchise/franchise.h"
#include "franchise/save/franchiseFile.h"
#include "franchiseTestWorld.h"
#include "upkeepWorld.h"

using testworld::Goaltender;
using testworld::Skater;

namespace {

// Age and seasons are the values before the birthday. Only the season counter is set here, not
// experienceYears, which the birthday brings into line with it. Three contract years by default
// keep the rule for ending contracts out of a test that does not ask for it.
FranchisePlayer Aged(uint64_t key, int32_t age, int32_t seasons, int rating = 60, int32_t years = 3) {
    FranchisePlayer p = Skater(key, LineupRole::Center, rating);
    p.player.age = age;
    p.seasons = seasons;
    p.contract.years = years;
    return p;
}

FranchiseGoalie AgedGoalie(uint64_t key, int32_t age, int32_t seasons, int rating = 60, int32_t years = 3) {
    FranchiseGoalie g = Goaltender(key, rating);
    g.player.age = age;
    g.seasons = seasons;
    g.contract.years = years;
    return g;
}

// Runs the birthday over a user roster holding the players, with a report.
struct Year {
    // Each Year owns a fresh world, so tests can change the roster and run the birthday without
    // affecting one another.
    Franchise f = testworld::World();
    OffSeasonResult report;
    AgeDevelopResult result;

    // Season 4 and day 200 are fixed here, and the retirement test finds them again in the record
    // and in the log line. Only the seed varies between runs.
    void Run(uint32_t seed = 7) {
        result = AgeDevelopRetire(f, f.roster, f.playerTeam, 4, seed, 200, &report);
    }
};

}  // namespace

TEST(Aging, PhaseFollowsTheCountersAfterTheBirthday) {
    // Leaving phase 0 takes both an age of 25 and a fifth season: 22 with 6 seasons and 25 with 4
    // both stay in it. After that the seasons decide in these cases: 10 is still phase 1, 11 is
    // phase 2, and 16 is phase 3.
    struct Case {
        int32_t age, seasons;  // before the birthday
        int phase;
    } cases[] = {
        {21, 5, 0},   // 22 with 6 seasons: still young
        {24, 3, 0},   // 25 with 4
        {24, 4, 1},   // 25 with 5
        {29, 9, 1},   // 10 seasons
        {29, 10, 2},  // 11
        {33, 14, 2},  // 15
        {33, 15, 3},  // 16
    };
    for (const Case& c : cases) {
        Year y;
        // The rating of 70 matters for the player who turns 34 with 15 seasons: a weak one would
        // retire, and the look-up in the squad below would find nobody.
        y.f.roster.mainSkaters = {Aged(11, c.age, c.seasons, 70)};
        y.Run();
        ASSERT_EQ(y.report.developments.size(), 1u);
        EXPECT_EQ(y.report.developments[0].phase, c.phase) << c.age << "/" << c.seasons;
        const FranchisePlayer& p = y.f.roster.mainSkaters.at(0);
        EXPECT_EQ(p.player.age, c.age + 1);
        EXPECT_EQ(p.seasons, c.seasons + 1);
        EXPECT_EQ(p.player.experienceYears, c.seasons + 1);
    }
}

TEST(Aging, SkaterChangesStayInsideEachPhaseRange) {
    struct Range {
        int lo, hi;
    };
    // The four rows stand for phases 0 to 3. ApplyDevelopment is called directly, with no birthday
    // before it, so these ages and seasons are used as they are.
    struct Phase {
        int32_t age, seasons;
        Range main, shooting, physical, defence;  // slots 0-6, 7-8, 9-11, 12-13
    } phases[] = {
        {20, 2, {1, 4}, {0, 3}, {1, 4}, {1, 4}},
        {28, 7, {0, 1}, {0, 0}, {0, 1}, {0, 1}},
        {31, 13, {-1, 0}, {0, 0}, {0, 0}, {-1, 0}},
        {36, 18, {-4, 1}, {-3, 0}, {0, 0}, {-4, 1}},
    };
    for (const Phase& ph : phases) {
        // Both start outside any possible change, so the first draw replaces them.
        int seenLo = 99, seenHi = -99;
        for (uint32_t seed = 0; seed < 300; ++seed) {
            Player p = Skater(1 + seed).player;
            p.age = ph.age;
            p.experienceYears = ph.seasons;
            const SkaterRatings before = p.ratings;
            // The multiplication spreads neighbouring seeds over the 32-bit range. It may
            // overflow, which for unsigned numbers is a defined wrap.
            const DevDelta d = ApplyDevelopment(p, seed * 2654435761u);
            int total = 0;
            for (int i = 0; i < 14; ++i) {
                const Range r = i < 7 ? ph.main : i < 9 ? ph.shooting : i < 12 ? ph.physical : ph.defence;
                EXPECT_GE(d.changes[i], r.lo) << "slot " << i << " age " << ph.age;
                EXPECT_LE(d.changes[i], r.hi) << "slot " << i << " age " << ph.age;
                // This holds only while no rating reaches a limit, because the reported change is
                // the one drawn before the clamp.
                EXPECT_EQ(p.ratings[i], before[i] + d.changes[i]);
                total += d.changes[i];
                if (i < 7) {
                    seenLo = std::min(seenLo, d.changes[i]);
                    seenHi = std::max(seenHi, d.changes[i]);
                }
            }
            EXPECT_EQ(d.total, total);
        }
        EXPECT_EQ(seenLo, ph.main.lo) << "the draws reach both ends, age " << ph.age;
        EXPECT_EQ(seenHi, ph.main.hi) << "age " << ph.age;
    }
}

TEST(Aging, RatingsStayWithinOneToNinetyNine) {
    for (uint32_t seed = 0; seed < 50; ++seed) {
        Player young = Skater(3).player;
        young.age = 19;
        young.experienceYears = 1;
        // Even slots start on the ceiling and odd ones far above it. A young player's changes are
        // never negative, so each slot has to end at exactly 99.
        for (int i = 0; i < 14; ++i) young.ratings[i] = i % 2 == 0 ? 99 : 150;
        const DevDelta up = ApplyDevelopment(young, seed);
        Player old = Skater(4).player;
        old.age = 38;
        old.experienceYears = 20;
        // Old players move by -4 to +1. A slot at 1 can therefore end at 1 or 2, and one at -40 is
        // lifted to the floor.
        for (int i = 0; i < 14; ++i) old.ratings[i] = i % 2 == 0 ? 1 : -40;
        ApplyDevelopment(old, seed);
        for (int i = 0; i < 14; ++i) {
            EXPECT_EQ(young.ratings[i], 99);
            EXPECT_GE(old.ratings[i], 1);
            EXPECT_LE(old.ratings[i], 2) << "at most one up from the floor";
        }
        EXPECT_GT(up.total, 0) << "the total is the changes as drawn, before the clamp";
    }
}

TEST(Aging, GoalieGainsAreDampedTowardNinety) {
    bool sawNine = false;
    for (uint32_t seed = 0; seed < 200; ++seed) {
        Goalie free = Goaltender(5, 60).player;  // undamped: the raw draw
        free.age = 20;
        free.experienceYears = 2;
        // The copy is taken before either goalie develops, so both have the same age and
        // experience. With the same seed they get the same raw draws, and any difference comes
        // from the damping.
        Goalie high = free;
        // One rating for each case: inside the damped range, at 90, one below 90, just under the
        // start of the damping, and already past 90.
        high.ratings = {84, 90, 89, 77, 95};
        const DevDelta raw = ApplyGoalieDevelopment(free, seed);
        const DevDelta damped = ApplyGoalieDevelopment(high, seed);
        for (int i = 0; i < 5; ++i) {
            EXPECT_GE(raw.changes[i], 4);
            EXPECT_LE(raw.changes[i], 9);
        }
        // The damped gain depends on the raw draw, so the two ends are checked when they come up:
        // from 84 a raw 9 leaves 5 and a raw 4 leaves 2.
        if (raw.changes[0] == 9) {
            sawNine = true;
            EXPECT_EQ(damped.changes[0], 5) << "84 with a raw +9";
        }
        if (raw.changes[0] == 4) {
            EXPECT_EQ(damped.changes[0], 2);
        }
        EXPECT_EQ(damped.changes[1], 0) << "nothing from 90";
        EXPECT_EQ(damped.changes[2], 1) << "89 reaches 90 and stops";
        EXPECT_EQ(damped.changes[3], raw.changes[3]) << "below 78 nothing is damped";
        EXPECT_EQ(damped.changes[4], 0);
        EXPECT_EQ(high.ratings[1], 90);
        EXPECT_EQ(high.ratings[2], 90);
        EXPECT_EQ(high.ratings[4], 95) << "development never lowers a young goalie above 90";
        EXPECT_EQ(damped.total, damped.changes[0] + damped.changes[1] + damped.changes[2] + damped.changes[3] +
                                    damped.changes[4]);
        // Skaters and goalies share the 14-slot change list. A goalie has five ratings, so the
        // other slots have to stay zero.
        for (int i = 5; i < 14; ++i) EXPECT_EQ(damped.changes[i], 0);
    }
    // Without this the check for a raw 9 could be skipped on every seed and the test would still
    // pass.
    EXPECT_TRUE(sawNine);
}

TEST(Aging, GoaliePhaseTwoKeepsPositioning) {
    for (uint32_t seed = 0; seed < 50; ++seed) {
        Goalie g = Goaltender(6, 70).player;
        g.age = 31;
        g.experienceYears = 12;
        const DevDelta d = ApplyGoalieDevelopment(g, seed);
        EXPECT_EQ(d.phase, 2);
        // Slot 1 is left out of this phase's decline, while the other four ratings lose at most
        // one point each.
        EXPECT_EQ(d.changes[1], 0);
        for (int i : {0, 2, 3, 4}) {
            EXPECT_GE(d.changes[i], -1);
            EXPECT_LE(d.changes[i], 0);
        }
    }
}

TEST(Aging, DeterministicRetirementRules) {
    // Each rule gets a case just inside it and, for the 15-season rule, one just outside. Age and
    // seasons are one lower than in the rule because the birthday comes first. For the goalies
    // with 15 seasons, five ratings of 62 make 310, and phase 2 takes off at most 4, so the sum
    // stays above 299. Five of 59 make at most 295.
    struct Case {
        const char* what;
        bool goalie;
        int32_t age, seasons;  // before the birthday
        int rating;
        int32_t years;
        bool retires;
    } cases[] = {
        {"40 after the birthday, however good", false, 39, 5, 99, 5, true},
        {"a goalie of 40", true, 39, 5, 99, 5, true},
        {"36, contract ending, weak", false, 35, 5, 64, 1, true},
        {"36 goalie, contract ending, weak", true, 35, 5, 63, 1, true},
        {"15 seasons at 34, weak", false, 33, 14, 59, 3, true},
        {"15 seasons at 34, good", false, 33, 14, 70, 3, false},
        {"14 seasons at 34, weak", false, 33, 13, 59, 3, false},
        {"goalie, 15 seasons at 34, sum at most 299", true, 33, 14, 59, 3, true},
        {"goalie, 15 seasons at 34, sum above 299", true, 33, 14, 62, 3, false},
        {"34 with 14 seasons, weak, contract ending", false, 33, 13, 40, 0, false},
    };
    for (const Case& c : cases) {
        Year y;
        if (c.goalie)
            y.f.roster.mainGoalies = {AgedGoalie(21, c.age, c.seasons, c.rating, c.years)};
        else
            y.f.roster.mainSkaters = {Aged(21, c.age, c.seasons, c.rating, c.years)};
        y.Run();
        // The squad holds one person, so the list has one entry or none.
        EXPECT_EQ(y.result.retired.size(), c.retires ? 1u : 0u) << c.what;
    }
}

TEST(Aging, ContractYearsLeftSpareOldSkatersFromTheSecondRule) {
    // At 36 only the chance roll can retire a player with two years left.
    int spared = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        Year ending;
        // With one contract year before the birthday the contract is ending, and the weak player
        // goes whatever the seed.
        ending.f.roster.mainSkaters = {Aged(31, 35, 5, 60, 1)};
        ending.Run(seed);
        EXPECT_EQ(ending.result.retired.size(), 1u);
        // The same player and seed again, with one more contract year as the only difference.
        Year signed_;
        signed_.f.roster.mainSkaters = {Aged(31, 35, 5, 60, 2)};
        signed_.Run(seed);
        if (signed_.result.retired.empty()) ++spared;
    }
    // Together the two bounds ask for 21 to 39 spared out of 40: the roll has to take somebody,
    // but fewer than half.
    EXPECT_GT(spared, 20);
    EXPECT_LT(spared, 40) << "the chance roll still takes some";
}

TEST(Aging, RetirementLeavesARecordALogLineAndNoLetters) {
    Year y;
    // He turns 40, which makes his retirement certain. So does the goalie of 39 below, and the
    // players of 25 are there to stay.
    FranchisePlayer veteran = Aged(41, 39, 20, 70, 1);
    veteran.player.role = LineupRole::LeftDefence;
    veteran.player.archetype = Archetype::DefensiveDefence;
    veteran.player.nationality = Nationality::SWE;
    y.f.roster.mainSkaters = {Aged(40, 25, 6), veteran, Aged(42, 25, 6)};
    y.f.roster.mainGoalies = {AgedGoalie(50, 39, 18, 70)};
    // The weaker reserve is listed first, so promoting in list order would give a different squad
    // from promoting by rating.
    y.f.roster.scratchedGoalies = {AgedGoalie(51, 25, 5, 55), AgedGoalie(52, 25, 5, 65)};
    y.f.roster.leadership.captain = 40;
    // The retiring player is the first alternate, between a captain and a second alternate who
    // both stay. That shows his letter being taken away and the gap being closed.
    y.f.roster.leadership.alternates[0] = 41;
    y.f.roster.leadership.alternates[1] = 42;
    // One right belongs to the retiring player and one to a player who stays, so the test can tell
    // removing his right from clearing the list.
    y.f.draftRights.push_back({41, "anaheim", 2012, 3, 1});
    y.f.draftRights.push_back({40, "anaheim", 2020, 3, 1});
    y.Run();

    ASSERT_EQ(y.result.retired.size(), 2u);
    // Skaters are handled before goalies, so the veteran comes first here and in the transaction
    // log.
    const RetiredPlayer& r = y.result.retired[0];
    EXPECT_EQ(r.key, 41u);
    EXPECT_EQ(r.club, "anaheim");
    EXPECT_EQ(r.age, 40);
    // The record holds the counters after the birthday: 39 and 20 have become 40 and 21.
    EXPECT_EQ(r.seasons, 21);
    EXPECT_EQ(r.season, 4);
    EXPECT_EQ(r.nationality, Nationality::SWE);
    EXPECT_EQ(r.role, 3);
    EXPECT_EQ(r.archetype, Archetype::DefensiveDefence);
    EXPECT_FALSE(r.goalie);
    EXPECT_GE(r.overall, 67) << "the overall after this year's decline";
    EXPECT_LE(r.overall, 70);
    const RetiredPlayer& g = y.result.retired[1];
    EXPECT_TRUE(g.goalie);
    EXPECT_EQ(g.role, 1);
    EXPECT_EQ(g.archetype, Archetype::TwoWayForward);
    // The report carries the same records as the returned result, in the same order.
    EXPECT_EQ(y.report.retired, y.result.retired);

    ASSERT_EQ(y.f.transactions.size(), 2u);
    const Transaction& t = y.f.transactions[0];
    EXPECT_EQ(t.type, TransactionType::Retirement);
    EXPECT_EQ(t.playerKey, 41u);
    EXPECT_EQ(t.position, "LD");
    EXPECT_EQ(t.fromClub, "anaheim");
    EXPECT_EQ(t.toClub, "");
    EXPECT_EQ(t.seasonYear, 2030);
    EXPECT_EQ(t.day, 200);
    EXPECT_EQ(y.f.transactions[1].position, "G");

    ASSERT_EQ(y.f.draftRights.size(), 1u);
    EXPECT_EQ(y.f.draftRights[0].playerKey, 40u);
    EXPECT_EQ(y.f.roster.leadership.captain, 40u);
    EXPECT_EQ(y.f.roster.leadership.alternates[0], 42u) << "later alternates move up";
    EXPECT_EQ(y.f.roster.leadership.alternates[1], 0u);

    ASSERT_EQ(y.f.roster.mainSkaters.size(), 2u);
    EXPECT_EQ(y.f.roster.mainSkaters[0].player.key, 40u);
    EXPECT_EQ(y.f.roster.mainSkaters[1].player.key, 42u) << "the squad keeps its order";
    // The retired goalie's place goes to the better reserve; the skater
    // squad has nobody below it to promote.
    ASSERT_EQ(y.f.roster.mainGoalies.size(), 2u);
    EXPECT_EQ(y.f.roster.mainGoalies[0].player.key, 52u);
    EXPECT_EQ(y.f.roster.mainGoalies[1].player.key, 51u);
    // The main squad has two goalie places and began with only one goalie. His retirement leaves
    // both open, and both reserves move up.
    EXPECT_EQ(y.report.promoted.size(), 2u);
    // A full squad has 18 skater places and two skaters are left, so 16 remain open.
    EXPECT_EQ(y.report.openSkaterPlaces, 16);
    EXPECT_EQ(y.report.openGoaliePlaces, 0);
    EXPECT_EQ(y.result.openSkaterPlaces, 16);
    // Three skaters and three goalies are listed: reserves develop too, and those who retire are
    // still reported.
    EXPECT_EQ(y.report.developments.size(), 6u);
}

TEST(Aging, WorldClubWithoutReportAndEmptyRoster) {
    Franchise f = testworld::World();
    FranchiseRoster& r = f.clubRosters["boston"];
    // The report is optional. Without one, the open places still come back in the result, and an
    // empty roster shows the full squad size of 18 skaters and 2 goalies.
    const AgeDevelopResult empty = AgeDevelopRetire(f, r, "boston", 1, 3, 0, nullptr);
    EXPECT_TRUE(empty.retired.empty());
    EXPECT_EQ(empty.openSkaterPlaces, 18);
    EXPECT_EQ(empty.openGoaliePlaces, 2);

    r.mainSkaters = {Aged(61, 39, 20)};
    // The captain is set on the roster that is passed in, so the check below shows that letters
    // are cleared there and not just in the user's own club.
    r.leadership.captain = 61;
    const AgeDevelopResult one = AgeDevelopRetire(f, r, "boston", 1, 3, 0, nullptr);
    EXPECT_EQ(one.retired.size(), 1u);
    EXPECT_EQ(r.leadership.captain, 0u) << "the world club's letters";
    EXPECT_TRUE(r.mainSkaters.empty());
}

TEST(Aging, SameRosterAndSeedGiveTheSameYear) {
    Year a, b;
    for (Year* y : {&a, &b}) {
        // Skaters run from age 19 with 0 seasons to age 48 with 15, and those who are 39 or older
        // are certain to retire. The comparison therefore covers development and retirement
        // together.
        for (uint64_t k = 1; k <= 30; ++k) y->f.roster.mainSkaters.push_back(Aged(k, 18 + int32_t(k), int32_t(k) / 2));
        for (uint64_t k = 31; k <= 34; ++k) y->f.roster.mainGoalies.push_back(AgedGoalie(k, 20 + int32_t(k % 18), 3));
        y->Run(12345);
    }
    EXPECT_EQ(a.f, b.f);
    EXPECT_EQ(a.report.developments, b.report.developments);
    // The third year leaves the goalies out because only its main skaters are compared.
    Year c;
    for (uint64_t k = 1; k <= 30; ++k) c.f.roster.mainSkaters.push_back(Aged(k, 18 + int32_t(k), int32_t(k) / 2));
    c.Run(54321);
    EXPECT_NE(c.f.roster.mainSkaters, a.f.roster.mainSkaters) << "another seed, another year";
}

TEST(Aging, GeneratedWorldAgesTheSameTwice) {
    const Franchise base = upkeep::MensWorld();
    auto year = [&base] {
        // Each call works on its own copy, so the second year starts from the same world as the
        // first.
        Franchise f = base;
        OffSeasonResult report;
        AgeDevelopRetire(f, f.roster, f.playerTeam, f.seasonIndex, 99, 240, &report);
        uint32_t n = 0;
        for (auto& [club, roster] : f.clubRosters) {
            // Each club gets its own seed from its place in the loop: the first uses 100, the next
            // 101, and the user's club has 99. Two runs agree only if the clubs are visited in the
            // same order.
            const AgeDevelopResult r = AgeDevelopRetire(f, roster, club, f.seasonIndex, 99 + ++n, 240, nullptr);
            // The call hands back a world club's retirements in its result, and here the caller
            // adds them to that club's own list.
            roster.retired.insert(roster.retired.end(), r.retired.begin(), r.retired.end());
        }
        // Comparing the saved text covers whatever the save format writes, without naming single
        // fields.
        return SerializeFranchise(f);
    };
    const std::string first = year();
    EXPECT_EQ(first, year());
    // This rules out a year that repeats itself simply because it changes nothing.
    EXPECT_NE(first, SerializeFranchise(base));
}

TEST(Aging, ABadYearQuadruplesTheRetirementChance) {
    // At 37 the chance is 25 % times k: certain after a year below -5, not
    // for a player who improved. Good ratings and long contracts keep the
    // other rules out of it.
    int improvedStayed = 0;
    int badYears = 0;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        Year improving;
        // He turns 37 with only 3 seasons, which is still phase 0. Each such year adds at least 12
        // points: 7 from slots 0 to 6, 3 from slots 9 to 11 and 2 from the last two. His total is
        // therefore above zero for any seed.
        improving.f.roster.mainSkaters = {Aged(71, 36, 2, 80, 4)};
        improving.Run(seed);
        ASSERT_GT(improving.report.developments.at(0).total, 0);
        if (improving.result.retired.empty()) ++improvedStayed;

        Year declining;
        // The same age, rating and contract, but 21 seasons after the birthday put him in the
        // declining phase.
        declining.f.roster.mainSkaters = {Aged(71, 36, 20, 80, 4)};
        declining.Run(seed);
        // The total runs over all 14 slots, so small losses in several of them are enough to pass
        // -5. Then 25 % x 4 = 100 %, and he has to retire whatever the roll.
        if (declining.report.developments.at(0).total < -5) {
            ++badYears;
            EXPECT_EQ(declining.result.retired.size(), 1u) << seed;
        }
    }
    EXPECT_GT(improvedStayed, 30);
    // The check inside the loop runs only in bad years, so this makes sure that more than half of
    // the 60 seeds reached it.
    EXPECT_GT(badYears, 30);
}
