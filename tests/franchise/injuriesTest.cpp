// The season's injury roll, the injury log, healing and game credits.
#include <gtest/gtest.h>

#include "franchise/franchise.h"
#include "franchise/injuryKinds.h"
#include "franchise/season/injuries.h"
#include "franchiseTestWorld.h"

using testworld::Goaltender;
using testworld::Hurt;
using testworld::Skater;

namespace {

// Follows an injury from the roll through the log to the day the player is healthy again, and
// covers the games credited to those who dressed. RolledWorld dresses 18 skaters and two goalies,
// 20 in all, with one scratched skater who must stay out of the roll. A roll takes a start counter
// and a rate, writes the injury on the player's record and logs an event in the franchise; the
// same start gives the same result, which the paired comparisons rely on. Healing counts the days
// down and logs a return with zero days out.
Franchise RolledWorld() {
    Franchise f = testworld::World();
    for (uint64_t k = 1; k <= 18; ++k) f.roster.mainSkaters.push_back(Skater(k, k > 12 ? LineupRole::LeftDefence : LineupRole::Center));
    f.roster.mainGoalies = {Goaltender(30), Goaltender(31)};
    f.roster.scratchedSkaters = {Skater(40)};
    return f;
}

}  // namespace

TEST(Injuries, TableIsTheSharedSeventeenKinds) {
    int count = 0;
    const InjuryKind* table = InjuryTable(count);
    // Fatal, because the checks below index up to entry 16.
    ASSERT_EQ(count, 17);
    EXPECT_STREQ(table[0].name, "Illness");
    EXPECT_TRUE(table[1].illness);
    EXPECT_STREQ(table[16].name, "Herniated disc");
    EXPECT_EQ(table[15].shortestDays, 150);
    // The longest stay checked here, 180 days, is also the upper bound that the roll tests use.
    EXPECT_EQ(table[15].longestDays, 180);
}

TEST(Injuries, RateDecidesWhoIsHurt) {
    // A rate of 10000 hurts every dressed player, 18 + 2 = 20. Zero and negative rates hurt
    // nobody, and skipping the skaters leaves the two goalies.
    struct Case {
        int32_t rate;
        bool skipSkaters;
        int hurt;
    } cases[] = {{10000, false, 20}, {0, false, 0}, {-5, false, 0}, {10000, true, 2}};
    for (const Case& c : cases) {
        Franchise f = RolledWorld();
        // The roster is part of the same franchise that receives the events, so the roll changes
        // both through two references to one world.
        const int hurt = RollClubInjuries(f.roster, 77u, c.rate, f, 4, c.skipSkaters, CapSwitch::Off);
        EXPECT_EQ(hurt, c.hurt) << c.rate;
        EXPECT_EQ(static_cast<int>(f.injuryEvents.size()), c.hurt);
        EXPECT_TRUE(IsHealthy(f.roster.scratchedSkaters[0].injury)) << "scratched players are never rolled";
        for (const InjuryEvent& e : f.injuryEvents) {
            EXPECT_GE(e.daysOut, 1);
            EXPECT_LE(e.daysOut, 180);
            EXPECT_EQ(e.seasonYear, 2030);
            EXPECT_EQ(e.day, 4);
            // The roll is never told the club's name. It comes from looking up who holds the
            // player.
            EXPECT_EQ(e.club, "anaheim");
        }
    }
}

TEST(Injuries, LengthsStayWithinOneToOneEightyOverManyRolls) {
    Franchise f = RolledWorld();
    // Both start outside the valid range, so the first injury read replaces them.
    int minimum = 1000, maximum = 0;
    // The starts are 20 apart, one for each dressed player, giving 150 rolls and 2700 skater
    // lengths.
    for (uint32_t start = 0; start < 3000; start += 20) {
        // 1000 days is longer than any injury, so everyone is healthy before the next roll.
        // Without this the injured would be passed over and the old lengths read again.
        HealRoster(f.roster, 1000, nullptr);
        RollClubInjuries(f.roster, start, 10000, f, 1, false, CapSwitch::Off);
        for (const FranchisePlayer& p : f.roster.mainSkaters) {
            minimum = std::min(minimum, p.injury.daysLeft);
            maximum = std::max(maximum, p.injury.daysLeft);
            // A new injury has its full length still to run; only healing makes the two differ.
            EXPECT_EQ(p.injury.length, p.injury.daysLeft);
        }
    }
    EXPECT_GE(minimum, 1);
    EXPECT_LE(maximum, 180);
}

TEST(Injuries, InjuredPlayerStillMovesTheCounter) {
    Franchise a = RolledWorld();
    Franchise b = RolledWorld();
    // The single difference between the two worlds: in b the first skater is already out.
    b.roster.mainSkaters[0].injury = Hurt(5);
    RollClubInjuries(a.roster, 9u, 10000, a, 1, false, CapSwitch::Off);
    RollClubInjuries(b.roster, 9u, 10000, b, 1, false, CapSwitch::Off);
    EXPECT_EQ(b.roster.mainSkaters[0].injury.daysLeft, 5) << "not rolled again";
    // Starts at 1 to leave him out. Everyone after him must get the same injury in both worlds,
    // which fails if an injured player is skipped without using up his place in the count.
    for (size_t i = 1; i < a.roster.mainSkaters.size(); ++i)
        EXPECT_EQ(a.roster.mainSkaters[i].injury, b.roster.mainSkaters[i].injury) << i;
}

TEST(Injuries, CapExemptionFromFourteenDays) {
    // Find counters that give 13 and 14 days for a single dressed goalie.
    auto rollOne = [](uint32_t start, CapSwitch cap) {
        Franchise f = testworld::World();
        // The goalie is alone on the club and skaters are skipped, so each start gives one injury
        // and at most one exemption.
        f.roster.mainGoalies = {Goaltender(30, 60, 900)};
        RollClubInjuries(f.roster, start, 10000, f, 2, true, cap);
        return f;
    };
    bool saw13 = false, saw14 = false;
    // Tries one start after another until both lengths have turned up. The limit ends the search
    // if one never does.
    for (uint32_t start = 0; start < 20000 && !(saw13 && saw14); ++start) {
        const Franchise probe = rollOne(start, CapSwitch::On);
        const int days = probe.roster.mainGoalies[0].injury.daysLeft;
        // Only the two sides of the boundary matter: 13 days must give no exemption and 14 must
        // give one.
        if (days != 13 && days != 14) continue;
        size_t exempt = 0;
        for (const Transaction& t : probe.transactions) exempt += t.type == TransactionType::InjuryExempt ? 1 : 0;
        if (days == 13) {
            saw13 = true;
            EXPECT_EQ(exempt, 0u);
        } else {
            saw14 = true;
            EXPECT_EQ(exempt, 1u);
            // Repeats the start that gave 14 days, so the cap switch is the only thing that
            // changed.
            const Franchise off = rollOne(start, CapSwitch::Off);
            EXPECT_TRUE(off.transactions.empty()) << "no exemption with the cap off";
        }
    }
    // If a length was never found, its checks above never ran, and these two lines make that a
    // failure.
    EXPECT_TRUE(saw13);
    EXPECT_TRUE(saw14);
}

TEST(Injuries, HealingOneDayGivesOneReturn) {
    Franchise f = testworld::World();
    f.roster.mainSkaters = {Skater(1), Skater(2), Skater(3)};
    // One day left of nine: he returns today, while the next skater goes from 3 to 2 and stays
    // out.
    f.roster.mainSkaters[0].injury = Hurt(1, 9);
    f.roster.mainSkaters[1].injury = Hurt(3, 9);
    f.clubRosters["boston"].farmGoalies = {Goaltender(7)};
    f.clubRosters["boston"].farmGoalies[0].injury = Hurt(1);
    f.freeAgentPool.mainSkaters = {Skater(8)};
    // A negative count already means healthy, so it is set to 0 without a return. That leaves two
    // events, not three.
    f.freeAgentPool.mainSkaters[0].injury = Hurt(-4);
    HealFranchise(f, 1, 2030, 6);
    EXPECT_TRUE(IsHealthy(f.roster.mainSkaters[0].injury));
    // The whole record is reset, not just the days.
    EXPECT_EQ(f.roster.mainSkaters[0].injury, Injury{});
    EXPECT_EQ(f.roster.mainSkaters[1].injury.daysLeft, 2);
    ASSERT_EQ(f.injuryEvents.size(), 2u);
    EXPECT_EQ(f.injuryEvents[0].playerKey, 1u);
    EXPECT_EQ(f.injuryEvents[0].daysOut, 0);
    // The event still names the injury although the player's record is blank by now, so the name
    // has to be taken before the record is cleared.
    EXPECT_EQ(f.injuryEvents[0].injuryName, "Sprained ankle");
    EXPECT_EQ(f.injuryEvents[0].club, "anaheim");
    EXPECT_EQ(f.injuryEvents[1].playerKey, 7u);
    EXPECT_EQ(f.injuryEvents[1].club, "boston");
    EXPECT_EQ(f.freeAgentPool.mainSkaters[0].injury.daysLeft, 0) << "healthy: cleared, no return";
}

// A key listed twice (a damaged save) returns at the first club the world
// walk finds him at: the user's club, then the clubs by id, the pool as none.
TEST(Injuries, ReturnsAreLoggedAtTheFirstClubHoldingTheKey) {
    Franchise f = testworld::World();
    // Key 5 is hurt in Boston and healthy in Chicago. Only the hurt record gives a return, so he
    // is logged once.
    f.clubRosters["boston"].farmSkaters = {Skater(5)};
    f.clubRosters["boston"].farmSkaters[0].injury = Hurt(1);
    f.clubRosters["chicago"].mainSkaters = {Skater(5), Skater(6)};
    // Key 6 heals on Chicago's record but is also scratched at the user's club, so the log names a
    // club other than the one where he healed.
    f.clubRosters["chicago"].mainSkaters[1].injury = Hurt(1);
    f.roster.scratchedSkaters = {Skater(6)};
    f.freeAgentPool.mainSkaters = {Skater(9)};
    f.freeAgentPool.mainSkaters[0].injury = Hurt(1);
    HealFranchise(f, 1, 2030, 6);
    ASSERT_EQ(f.injuryEvents.size(), 3u);
    EXPECT_EQ(f.injuryEvents[0].playerKey, 5u);
    EXPECT_EQ(f.injuryEvents[0].club, "boston");
    EXPECT_EQ(f.injuryEvents[1].playerKey, 6u);
    EXPECT_EQ(f.injuryEvents[1].club, "anaheim") << "the user's club is walked first";
    EXPECT_EQ(f.injuryEvents[2].playerKey, 9u);
    EXPECT_EQ(f.injuryEvents[2].club, "");
}

// The healthy take a shortcut through the day's healing: whatever a save
// left on a healthy record is still cleared, and nobody is returned.
TEST(Injuries, AHealthyRecordIsClearedWholeWithoutAReturn) {
    const Injury stale[] = {
        Injury{},
        Injury{"Sprained ankle", 0, false, 9},
        Injury{"", -4, false, 0},
        Injury{"Flu", 0, true, 0},
        Injury{"", 0, false, 12},
    };
    // Each record counts as healthy because its days are zero or less, yet all but the first carry
    // something left over: a name, a flag, a length or a negative count. Testing the days alone
    // would leave those behind.
    for (const Injury& before : stale) {
        FranchiseRoster r;
        r.mainSkaters = {Skater(1)};
        r.farmGoalies = {Goaltender(2)};
        r.mainSkaters[0].injury = before;
        r.farmGoalies[0].injury = before;
        std::vector<InjuryReturn> returns;
        HealRoster(r, 1, &returns);
        EXPECT_EQ(r.mainSkaters[0].injury, Injury{}) << before.name << " " << before.daysLeft;
        EXPECT_EQ(r.farmGoalies[0].injury, Injury{}) << before.name << " " << before.daysLeft;
        // No days were served, so not even a record that still names an injury may be reported as
        // a return.
        EXPECT_TRUE(returns.empty()) << before.name << " " << before.daysLeft;
    }
}

TEST(Injuries, HealBelowOneDayChangesNoDays) {
    FranchiseRoster r;
    r.mainSkaters = {Skater(1)};
    r.mainSkaters[0].injury = Hurt(4);
    std::vector<InjuryReturn> returns;
    HealRoster(r, 0, &returns);
    // A negative number of days must not make an injury longer: 4 stays 4, not 7.
    HealRoster(r, -3, &returns);
    EXPECT_EQ(r.mainSkaters[0].injury.daysLeft, 4);
    EXPECT_TRUE(returns.empty());
    // Taking 5 from this value would fall below the smallest 32-bit integer, so the count must be
    // recognised as healthy before any subtraction.
    r.mainSkaters[0].injury.daysLeft = INT32_MIN + 1;
    HealRoster(r, 5, &returns);
    EXPECT_EQ(r.mainSkaters[0].injury.daysLeft, 0) << "a damaged count heals without wrapping";
}

TEST(Injuries, InjuredOfTypeCountsMainAndScratchedOnly) {
    FranchiseRoster r;
    r.mainSkaters = {Skater(1, LineupRole::Center), Skater(2, LineupRole::LeftDefence)};
    r.scratchedSkaters = {Skater(3, LineupRole::RightDefence)};
    r.farmSkaters = {Skater(4, LineupRole::LeftDefence)};
    r.mainGoalies = {Goaltender(5)};
    r.farmGoalies = {Goaltender(6)};
    // The loop goes over pointers so that the roster's own lists are changed and not copies.
    // Goalies need a second loop because their lists have a different type.
    for (auto* list : {&r.mainSkaters, &r.scratchedSkaters, &r.farmSkaters})
        for (auto& p : *list) p.injury = Hurt(3);
    for (auto* list : {&r.mainGoalies, &r.farmGoalies})
        for (auto& g : *list) g.injury = Hurt(3);
    // Type 0 counts forwards, 1 defenders and 2 goalies. The defenders are one in the main list
    // and one scratched, and the hurt farm defender is left out; the farm goalie is left out in
    // the same way.
    EXPECT_EQ(InjuredOfType(r, 0), 1);
    EXPECT_EQ(InjuredOfType(r, 1), 2);
    EXPECT_EQ(InjuredOfType(r, 2), 1);
}

TEST(Injuries, CreditFixtureByLeague) {
    Franchise f = testworld::World();
    f.roster.mainSkaters = {Skater(1)};
    f.roster.scratchedSkaters = {Skater(2)};
    f.clubRosters["abbotsford"].mainGoalies = {Goaltender(3)};
    // An opponent the world doesn't know, or an empty id, is passed over and the known club still
    // gets its credit.
    CreditFixture(f, "anaheim", "nowhere", "TOP_LEAGUE");
    CreditFixture(f, "abbotsford", "", "FARM_LEAGUE_TIER_1");
    // A junior fixture between two known clubs must add to neither count, so both totals below
    // stay at 1.
    CreditFixture(f, "anaheim", "abbotsford", "JUNIOR_TIER_1");
    EXPECT_EQ(f.roster.mainSkaters[0].topLeagueGames, 1);
    // A scratched player didn't dress and gets no game.
    EXPECT_EQ(f.roster.scratchedSkaters[0].topLeagueGames, 0);
    EXPECT_EQ(f.clubRosters["abbotsford"].mainGoalies[0].proGames, 1);
}

TEST(Injuries, ApplyToHolderAndClubOfInjured) {
    Franchise f = testworld::World();
    f.clubRosters["boston"].scratchedGoalies = {Goaltender(9)};
    Injury hurt = Hurt(12);
    // The holder is found by key alone, at any club and in any list, here a scratched goalie in
    // Boston.
    EXPECT_TRUE(ApplyInjuryToHolder(f, 9, hurt, 3));
    EXPECT_EQ(f.clubRosters["boston"].scratchedGoalies[0].injury.daysLeft, 12);
    EXPECT_EQ(f.clubRosters["boston"].scratchedGoalies[0].injury.length, 12);
    // Nobody holds key 99: applying reports false, and the lookup below gives an empty club.
    EXPECT_FALSE(ApplyInjuryToHolder(f, 99, hurt, 3));
    EXPECT_EQ(ClubOfInjured(f, 9), "boston");
    EXPECT_EQ(ClubOfInjured(f, 99), "");
}

TEST(Injuries, ClubsFoundTogetherAreTheClubsFoundOneByOne) {
    // Carolina's dressed players, each also held (or not) somewhere else:
    // the user's club and Boston are walked before Carolina, the pool after.
    struct Holder {
        // Key 0 means no player, so its event is still logged but with no club.
        uint64_t key;
        const char* alsoAt;  // "" for nowhere else
        const char* club;    // the club the log names
    } holders[] = {{101, "", "carolina"},        {102, "boston", "boston"}, {103, "anaheim", "anaheim"},
                   {104, "pool", "carolina"},    {0, "", ""},               {105, "dallas", "carolina"}};
    Franchise f = testworld::World();
    f.roster.scratchedSkaters.clear();
    // This reference stays in use while clubRosters[at] below adds Boston and Dallas, so the
    // container must keep references valid when clubs are inserted.
    FranchiseRoster& carolina = f.clubRosters["carolina"];
    for (const Holder& h : holders) {
        carolina.mainSkaters.push_back(Skater(h.key));
        const std::string at = h.alsoAt;
        if (at == "anaheim") f.roster.scratchedSkaters.push_back(Skater(h.key));
        else if (at == "pool") f.freeAgentPool.mainSkaters.push_back(Skater(h.key));
        else if (!at.empty()) f.clubRosters[at].farmSkaters.push_back(Skater(h.key));
    }
    // The goalie shares key 102 with a skater whom Boston also holds, so his event must name
    // Boston too.
    carolina.mainGoalies = {Goaltender(102)};
    // Six skaters and one goalie, so seven events are expected.
    const size_t rolled = carolina.mainSkaters.size() + carolina.mainGoalies.size();

    // Both copies are taken before any roll and use the same start, so only the way the club is
    // looked up differs.
    Franchise oneByOne = f;
    RollClubInjuries(oneByOne.clubRosters.at("carolina"), 5u, 10000, oneByOne, 3, false, CapSwitch::Off);
    Franchise together = f;
    PendingInjuryClubs pending;
    // With a pending list the events wait there without their clubs, and ResolveInjuryClubs later
    // finds all the clubs together.
    RollClubInjuries(together.clubRosters.at("carolina"), 5u, 10000, together, 3, false, CapSwitch::Off, &pending);
    EXPECT_EQ(pending.events.size(), rolled);
    ResolveInjuryClubs(together, pending);
    // Resolving empties the list, so the same events can't be logged twice.
    EXPECT_TRUE(pending.events.empty());

    ASSERT_EQ(oneByOne.injuryEvents.size(), rolled);
    ASSERT_EQ(together.injuryEvents.size(), rolled);
    for (size_t i = 0; i < rolled; ++i) {
        const InjuryEvent& a = oneByOne.injuryEvents[i];
        const InjuryEvent& b = together.injuryEvents[i];
        // Skaters are logged in roster order, so the first six events line up with holders. The
        // seventh is the goalie's.
        const std::string expected = i < std::size(holders) ? holders[i].club : "boston";
        EXPECT_EQ(a.club, expected) << i;
        EXPECT_EQ(b.club, expected) << i;
        EXPECT_EQ(b.playerKey, a.playerKey) << i;
        EXPECT_EQ(b.injuryName, a.injuryName) << i;
        EXPECT_EQ(b.daysOut, a.daysOut) << i;
    }
    // Putting off the lookup may change nothing on the players: every club's rosters must match,
    // injuries included.
    EXPECT_EQ(together.clubRosters, oneByOne.clubRosters);
}
