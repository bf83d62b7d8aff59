// Roster and injury snapshots and the logging of unrecorded changes.
#include <gtest/gtest.h>

#include <iterator>

#include "franchise/franchise.h"
#include "franchise/season/rosterSnapshots.h"
#include "franchiseTestWorld.h"

using testworld::Goaltender;
using testworld::Skater;

namespace {

// The name, position, season and day stay at their defaults, since the chain tests below turn on
// the key and the two clubs alone.
Transaction Move(uint64_t key, const std::string& from, const std::string& to) {
    Transaction t;
    t.playerKey = key;
    t.fromClub = from;
    t.toClub = to;
    t.type = TransactionType::Trade;
    return t;
}

}  // namespace

TEST(RosterSnapshots, LastListWinsAndKeyZeroIsSkipped) {
    Franchise f = testworld::World();
    // Key 1 stands on two clubs' lists, and a snapshot holds one club for a key, so the list
    // walked later overwrites the earlier one: boston's farm goalies come after the user's main
    // skaters. Key 0 must add no entry.
    f.roster.mainSkaters = {Skater(1), Skater(0)};
    f.clubRosters["boston"].farmGoalies = {Goaltender(1)};
    f.clubRosters["anaheim"].mainSkaters = {Skater(5)};  // shadowed by the user's roster
    f.freeAgentPool.mainSkaters = {Skater(6)};
    const RosterSnapshot s = TakeRosterSnapshot(f);
    // A size of 1 also shows that key 5 of the shadowed roster and key 6 of the pool were left
    // out.
    EXPECT_EQ(s.size(), 1u);
    EXPECT_EQ(s.at(1), "boston");
}

TEST(RosterSnapshots, ChainsExplainMoves) {
    struct Case {
        const char* what;
        std::vector<Transaction> log;
        std::string from, to;
        // How many entries DiffUnrecorded returns for the row: 0 when the log links the old club
        // to the new one, 1 when it does not. Links are followed from club to club, so b to d
        // written before a to b still gives a, b, d. In the cycle row the way leads back to a, and
        // the search has to end without reaching c.
        size_t unlogged;
    } cases[] = {
        {"direct", {Move(1, "a", "b")}, "a", "b", 0},
        {"A to B to D", {Move(1, "a", "b"), Move(1, "b", "d")}, "a", "d", 0},
        {"chain in wrong order still found", {Move(1, "b", "d"), Move(1, "a", "b")}, "a", "d", 0},
        {"another player's entry", {Move(2, "a", "b")}, "a", "b", 1},
        {"broken chain", {Move(1, "a", "b"), Move(1, "c", "d")}, "a", "d", 1},
        {"cycle", {Move(1, "a", "b"), Move(1, "b", "a")}, "a", "c", 1},
        {"empty log", {}, "a", "b", 1},
    };
    const Franchise f = testworld::World();
    for (const Case& c : cases) {
        const RosterSnapshot before{{1, c.from}};
        const RosterSnapshot after{{1, c.to}};
        EXPECT_EQ(DiffUnrecorded(before, after, c.log, f, 2030, 3).size(), c.unlogged) << c.what;
    }
}

TEST(RosterSnapshots, OneEntryNeverExplainsTwoKeys) {
    // A corrupt log entry shared by two keys: only key 1's own entry counts.
    const Franchise f = testworld::World();
    const std::vector<Transaction> log{Move(1, "a", "b")};
    // Both keys go from a to b, but the one entry carries key 1, so key 2 comes back as
    // unrecorded.
    const RosterSnapshot before{{1, "a"}, {2, "a"}};
    const RosterSnapshot after{{1, "b"}, {2, "b"}};
    const auto out = DiffUnrecorded(before, after, log, f, 2030, 3);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].playerKey, 2u);
    // Two moves of one key cannot both lean on one entry.
    const std::vector<Transaction> twice{Move(5, "a", "b")};
    // One flag for each log entry, so both lists must be as long as the log, here 1.
    std::vector<bool> consumed(1, false), path(1, false);
    std::set<std::string> visited{"a"};
    EXPECT_TRUE(ChainExplainsFrom(twice, consumed, path, 5, "a", "b", visited));
    std::set<std::string> again{"a"};
    // With path cleared and a fresh visited set, the refusal below rests on consumed alone, which
    // the first success has marked.
    std::fill(path.begin(), path.end(), false);
    EXPECT_FALSE(ChainExplainsFrom(twice, consumed, path, 5, "a", "b", again));
}

TEST(RosterSnapshots, PoolMovesLogEmptyClubsWithNameAndPosition) {
    Franchise f = testworld::World();
    f.roster.mainSkaters = {Skater(1, LineupRole::RightDefence)};
    f.freeAgentPool.mainGoalies = {Goaltender(2)};
    // A signing shows as a key missing before, a release as a key missing after. Key 1 arrives
    // from no club and key 2 leaves boston for none; his name and position are looked up in f,
    // where the pool holds him.
    const RosterSnapshot before{{2, "boston"}};
    const RosterSnapshot after{{1, "anaheim"}};
    const auto out = DiffUnrecorded(before, after, {}, f, 2030, 9);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].playerKey, 1u);
    EXPECT_EQ(out[0].fromClub, "");
    EXPECT_EQ(out[0].toClub, "anaheim");
    EXPECT_EQ(out[0].position, "RD");
    EXPECT_EQ(out[0].type, TransactionType::RosterMove);
    EXPECT_EQ(out[0].seasonYear, 2030);
    EXPECT_EQ(out[0].day, 9);
    EXPECT_EQ(out[1].fromClub, "boston");
    EXPECT_EQ(out[1].toClub, "");
    EXPECT_EQ(out[1].position, "G");
    EXPECT_EQ(out[1].playerName, "Goalie 2");
}

// Several unlogged moves at once, keys held twice or nowhere: each is named
// as a search of the world for that key alone names it.
TEST(RosterSnapshots, UnloggedMovesAreNamedFromEachKeysFirstEntry) {
    Franchise f = testworld::World();
    auto named = [](FranchisePlayer p, const char* name) {
        p.player.name = name;
        return p;
    };
    // Key 4 is held twice. The user's roster is met before boston's, so the move is named First
    // Four and not Later Four.
    f.roster.farmSkaters = {named(Skater(4, LineupRole::LeftWing), "First Four")};
    f.clubRosters["boston"].mainSkaters = {named(Skater(4, LineupRole::RightDefence), "Later Four"),
                                           named(Skater(8, LineupRole::Center), "Eight")};
    // Key 5 is a goalie here and a skater in the pool. Clubs are searched before the pool, which
    // is why his position must come out as G.
    f.clubRosters["chicago"].scratchedGoalies = {Goaltender(5)};
    f.freeAgentPool.mainSkaters = {named(Skater(5), "Pool Five"), named(Skater(7), "Seven")};
    // Five keys change, but key 8's move is in the log, so four come back. Key 6 is on no list at
    // all and key 7 stands in the pool alone.
    const RosterSnapshot before{{4, "chicago"}, {5, "anaheim"}, {6, "boston"}, {7, "boston"}, {8, "chicago"}};
    const RosterSnapshot after{{4, "anaheim"}, {5, "chicago"}, {8, "boston"}};
    const auto out = DiffUnrecorded(before, after, {Move(8, "chicago", "boston")}, f, 2030, 9);
    const uint64_t keys[] = {4, 5, 6, 7};
    ASSERT_EQ(out.size(), std::size(keys));
    for (size_t i = 0; i < out.size(); ++i) {
        EXPECT_EQ(out[i].playerKey, keys[i]);
        // The marker shows whether the search wrote anything. For a key found nowhere it stays,
        // and the diff is then expected to give empty strings.
        std::string name = "unset", position = "unset";
        FindNameAndPosForUnrecorded(f, keys[i], name, position);
        if (name == "unset") name = position = "";
        EXPECT_EQ(out[i].playerName, name) << keys[i];
        EXPECT_EQ(out[i].position, position) << keys[i];
    }
    EXPECT_EQ(out[0].playerName, "First Four");
    EXPECT_EQ(out[1].position, "G");
    EXPECT_EQ(out[2].playerName, "");
    EXPECT_EQ(out[3].playerName, "Seven");
}

TEST(RosterSnapshots, InjurySnapshotCoversPoolAndEveryList) {
    Franchise f = testworld::World();
    // Unlike the roster snapshot, which leaves the pool out, this one must hold the pool's players
    // as well as a farm list's.
    f.roster.farmSkaters = {Skater(1)};
    f.roster.farmSkaters[0].injury.daysLeft = 4;
    f.freeAgentPool.mainGoalies = {Goaltender(2)};
    f.freeAgentPool.mainGoalies[0].injury.daysLeft = 7;
    const InjurySnapshot s = TakeInjurySnapshot(f);
    EXPECT_EQ(s.at(1), 4);
    EXPECT_EQ(s.at(2), 7);
}

TEST(RosterSnapshots, HurtSnapshotReadsLikeTheFullOneAndLastCountStillWins) {
    Franchise f = testworld::World();
    // The user's lists come before the world clubs' and the pool's.
    f.roster.mainSkaters = {Skater(1), Skater(2), Skater(3), Skater(4)};
    // Key 1 has 4 days here and 0 on boston's later list, so his count is 0. Key 2 goes the other
    // way, 0 here and 3 there, and counts 3. Key 3 keeps his -2, since a negative count is not
    // zero.
    f.roster.mainSkaters[0].injury.daysLeft = 4;
    f.roster.mainSkaters[2].injury.daysLeft = -2;
    f.clubRosters["boston"].mainSkaters = {Skater(1), Skater(2)};
    f.clubRosters["boston"].mainSkaters[1].injury.daysLeft = 3;
    f.freeAgentPool.mainGoalies = {Goaltender(5)};
    f.freeAgentPool.mainGoalies[0].injury.daysLeft = 7;
    const InjurySnapshot full = TakeInjurySnapshot(f);
    const InjurySnapshot hurt = TakeHurtSnapshot(f);
    struct Case {
        uint64_t key;
        int32_t days;
    };
    for (const Case& c : {Case{1, 0}, Case{2, 3}, Case{3, -2}, Case{4, 0}, Case{5, 7}}) {
        EXPECT_EQ(full.at(c.key), c.days) << c.key;
        // A key left out of the hurt snapshot reads as zero days, which is what makes it
        // comparable with the full one.
        const int32_t* kept = hurt.Find(c.key);
        EXPECT_EQ(kept != nullptr ? *kept : 0, c.days) << c.key << " (a later zero count must hide an earlier one)";
    }
    EXPECT_EQ(hurt.Find(4), nullptr) << "never hurt, so left out";

    Franchise later = f;
    later.clubRosters["boston"].mainSkaters[0].injury.daysLeft = 2;  // key 1 now hurt at his last list
    later.clubRosters["boston"].mainSkaters[1].injury.daysLeft = 0;  // key 2 healed
    later.roster.mainSkaters[3].injury.daysLeft = 5;                 // key 4 hurt
    const auto text = [](const std::vector<InjuryEvent>& events) {
        std::string out;
        for (const InjuryEvent& e : events) out += std::to_string(e.playerKey) + ":" + std::to_string(e.daysOut) + " ";
        return out;
    };
    // Keys 3 and 5 keep their counts of -2 and 7, so they give no event. Pinning the text first
    // keeps the comparison after it from passing on two empty results.
    const std::string expected = text(DiffInjured(full, TakeInjurySnapshot(later), later, 2030, 4));
    EXPECT_EQ(expected, "1:2 2:0 4:5 ");
    EXPECT_EQ(text(DiffInjured(hurt, TakeHurtSnapshot(later), later, 2030, 4)), expected);
}

TEST(RosterSnapshots, DiffInjuredComparesSeasonYearAndDay) {
    Franchise f = testworld::World();
    // Key 1 falls from 0 to 6 days hurt, but today's event already covers him. Key 2 heals, and
    // his logged event is of 2029, so a new one is due. Key 3 merely counts down from 2 to 1. Key
    // 4 is missing afterwards with 5 days left, which closes his injury with 0 days and no club.
    const InjurySnapshot before{{1, 0}, {2, 3}, {3, 2}, {4, 5}};
    const InjurySnapshot after{{1, 6}, {2, 0}, {3, 1}};
    // Key 1 was logged today; key 2's event of the same day index belongs to last season.
    f.injuryEvents.push_back({1, "", "Flu", 6, true, 2030, 4, ""});
    f.injuryEvents.push_back({2, "", "", 0, false, 2029, 4, ""});
    const auto out = DiffInjured(before, after, f, 2030, 4);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].playerKey, 2u);
    EXPECT_EQ(out[0].daysOut, 0);
    EXPECT_EQ(out[1].playerKey, 4u) << "left the world while injured";
    EXPECT_EQ(out[1].daysOut, 0);
    EXPECT_TRUE(out[1].club.empty());
}

TEST(RosterSnapshots, WorldPlayerNamesSkipsPoolFarmAndEmptyNames) {
    Franchise f = testworld::World();
    f.roster.farmSkaters = {Skater(1)};
    f.clubRosters["boston"].farmGoalies = {Goaltender(2)};
    f.clubRosters["boston"].mainSkaters = {Skater(3)};
    f.clubRosters["boston"].mainSkaters[0].player.name.clear();
    f.freeAgentPool.mainSkaters = {Skater(4)};
    // A club's farm lists count while the pool's do not, so Skater 5 is missing from the expected
    // names. Key 3's cleared name must not enter as an empty string.
    f.freeAgentPool.farmSkaters = {Skater(5)};
    const auto names = WorldPlayerNames(f);
    EXPECT_EQ(names, (std::set<std::string>{"Skater 1", "Goalie 2", "Skater 4"}));
}
