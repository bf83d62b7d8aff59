// A franchise club's squads turned into one game's line-up.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "franchise/autoLines.h"
#include "franchise/season/gameRoster.h"
#include "franchiseTestWorld.h"

namespace {

using testworld::Goaltender;
using testworld::Hurt;
using testworld::Skater;

// Forwards 101.., defencemen 201.., goalies 301..; ratings fall with the key.
FranchiseRoster Club(int forwards, int defence, int goalies) {
    return testworld::RatedClub(forwards, defence, goalies);
}

// Searches the main skaters only, so goalies and scratched players give null. The pointer leads
// into the vector and dies with the next push_back or erase there; the cases below use it up
// before they change the list.
FranchisePlayer* Find(FranchiseRoster& club, uint64_t key) {
    for (auto& p : club.mainSkaters)
        if (p.player.key == key) return &p;
    return nullptr;
}

// The saved lines of a 12/6/2 club in key order.
LineAssignment SavedInOrder() {
    LineAssignment a;
    for (int i = 0; i < 12; ++i) a.lines[static_cast<size_t>(i / 3)][static_cast<size_t>(i % 3)] = 101 + i;
    // Two keys to a pair: i = 5 lands on pair 2, slot 1, with key 206.
    for (int i = 0; i < 6; ++i) a.pairs[static_cast<size_t>(i / 2)][static_cast<size_t>(i % 2)] = 201 + i;
    a.goalies = {301, 302};
    return a;
}

// Keys of the 12 forward, 6 defence and 2 goalie places in placement order.
std::vector<uint64_t> PlacedKeys(const Roster& r) {
    // The result has fixed positions, which the table cases index directly: 0 to 11 are forwards,
    // 12 to 17 defencemen, 18 the starter and 19 the backup. An empty place still adds its key,
    // which is 0, so later positions don't shift.
    std::vector<uint64_t> keys;
    for (const auto& line : r.lines)
        for (const Player& p : line) keys.push_back(p.key);
    for (const auto& pair : r.pairs)
        for (const Player& p : pair) keys.push_back(p.key);
    for (const Goalie& g : r.goalies) keys.push_back(g.key);
    return keys;
}

// Walks the places in the same order as PlacedKeys, so position i means the same place in both
// lists. Empty places show up as negative ids.
std::vector<int32_t> PlacedIds(const Roster& r) {
    std::vector<int32_t> ids;
    for (const auto& line : r.lines)
        for (const Player& p : line) ids.push_back(p.id);
    for (const auto& pair : r.pairs)
        for (const Player& p : pair) ids.push_back(p.id);
    for (const Goalie& g : r.goalies) ids.push_back(g.id);
    return ids;
}

// What PlacedKeys gives when SavedInOrder is dressed unchanged. Position 14, for example, is pair
// 1, slot 0, and holds 203.
std::vector<uint64_t> InOrder() {
    std::vector<uint64_t> keys;
    for (int i = 0; i < 12; ++i) keys.push_back(101 + static_cast<uint64_t>(i));
    for (int i = 0; i < 6; ++i) keys.push_back(201 + static_cast<uint64_t>(i));
    keys.push_back(301);
    keys.push_back(302);
    return keys;
}

// Checks that hold for any input: placed ids count up from `first` with no
// gap, empty places are truly empty, forwards and defencemen stay in their
// kind of place with the place's role, only healthy main-squad players dress,
// and nobody dresses twice.
void ExpectSoundRoster(const Roster& r, const FranchiseRoster& club, int32_t first) {
    int64_t next = first;  // the id after the last may lie past the int range
    // Key and name together identify a skater, so two different players who share a key are not
    // taken for one dressed twice.
    std::set<std::pair<uint64_t, std::string>> seen;
    const auto mainSkater = [&](const Player& p) -> const FranchisePlayer* {
        for (const auto& f : club.mainSkaters)
            if (f.player.key == p.key && f.player.name == p.name) return &f;
        return nullptr;
    };
    for (int i = 0; i < 18; ++i) {
        // Places 12 to 17 map to the pairs: i = 15 gives 15 - 12 = 3, which is pair 1, slot 1.
        const bool defence = i >= 12;
        const Player& p = defence ? r.pairs[static_cast<size_t>((i - 12) / 2)][static_cast<size_t>((i - 12) % 2)]
                                  : r.lines[static_cast<size_t>(i / 3)][static_cast<size_t>(i % 3)];
        // An empty place is skipped without advancing the count, so the next filled place must
        // carry on with the very next id.
        if (p.id < 0) {
            EXPECT_EQ(p.key, 0u) << "place " << i;
            continue;
        }
        EXPECT_EQ(p.id, next++) << "place " << i;
        EXPECT_EQ(p.role, defence ? DefencePlaceRole((i - 12) % 2) : ForwardPlaceRole(i % 3)) << "place " << i;
        const FranchisePlayer* f = mainSkater(p);
        // A failed ASSERT leaves this helper at once, so the null pointer is not dereferenced
        // below. The calling test goes on.
        ASSERT_NE(f, nullptr) << "place " << i << " holds a player not on the main squad";
        EXPECT_TRUE(IsHealthy(f->injury)) << "place " << i;
        // Asks the squad's own entry what kind of player he is. The role on the placed copy can't
        // tell, since it was checked against the place just above.
        EXPECT_EQ(IsDefenceman(*f), defence) << "place " << i;
        EXPECT_TRUE(seen.insert({p.key, p.name}).second) << p.name << " dressed twice";
    }
    std::set<uint64_t> goalies;
    // Goalies carry on the id count where the skaters stopped. An empty net must show the default
    // jersey and ratings, so nothing of a goalie who was considered may stay behind in it.
    for (const Goalie& g : r.goalies) {
        if (g.id < 0) {
            EXPECT_EQ(g.key, 0u);
            EXPECT_EQ(g.jersey, 30);
            EXPECT_EQ(g.ratings, GoalieRatings{});
            continue;
        }
        EXPECT_EQ(g.id, next++);
        bool healthyMain = false;
        for (const auto& f : club.mainGoalies)
            if (f.player.key == g.key && IsHealthy(f.injury)) healthyMain = true;
        EXPECT_TRUE(healthyMain) << "goalie " << g.key;
        EXPECT_TRUE(goalies.insert(g.key).second) << "goalie " << g.key << " dressed twice";
    }
    // Two empty nets are allowed, and so is a starter alone; only a backup without a starter is
    // wrong.
    EXPECT_FALSE(r.goalies[0].id < 0 && r.goalies[1].id >= 0) << "a goalie waits on the backup place of an empty net";
}

}  // namespace

TEST(GameRoster, AutomaticLinesAreTheLineBuildersOverTheHealthyMainSquad) {
    FranchiseRoster club = Club(15, 8, 3);
    Find(club, 101)->injury = Hurt(5);
    Find(club, 203)->injury = Hurt(1);
    club.mainGoalies[0].injury = Hurt(9);
    // Both outsiders are rated 99, above what the lines should contain, so reading the scratched
    // or farm list by mistake would show in the comparison.
    club.scratchedSkaters.push_back(Skater(900, LineupRole::Center, 99));
    club.farmGoalies.push_back(Goaltender(950, 99));

    // The pool holds pointers into the club, so the club's lists must not change until the lines
    // have been generated. Players are added in squad order.
    AutoLinePool pool;
    for (const auto& p : club.mainSkaters)
        if (IsHealthy(p.injury)) pool.skaters.push_back(&p.player);
    for (const auto& g : club.mainGoalies)
        if (IsHealthy(g.injury)) pool.goalies.push_back(&g.player);
    // Calling the line builder directly gives the expected keys, so this test follows any change
    // in how lines are rated. Balanced style and 0 are the arguments that a build without saved
    // lines has to match.
    const LineAssignment expected = GenerateLines(pool, PlayStyle::Balanced, 0);

    const Roster r = BuildGameRoster(club, 1);
    for (size_t l = 0; l < 4; ++l)
        for (size_t s = 0; s < 3; ++s) EXPECT_EQ(r.lines[l][s].key, expected.lines[l][s]) << l << "/" << s;
    for (size_t l = 0; l < 3; ++l)
        for (size_t s = 0; s < 2; ++s) EXPECT_EQ(r.pairs[l][s].key, expected.pairs[l][s]) << l << "/" << s;
    // Goalie 301 is injured, so the next two in the list move up.
    EXPECT_EQ(r.goalies[0].key, 302u);
    EXPECT_EQ(r.goalies[1].key, 303u);
    // Hurt places come from saved lines that name an injured player. Without saved lines there are
    // none, although two skaters are injured.
    EXPECT_TRUE(r.hurt.empty());
    EXPECT_TRUE(r.teamId.empty());
    ExpectSoundRoster(r, club, 1);
}

TEST(GameRoster, IdsCountInPlacementOrderSkippingNothingForEmptyPlaces) {
    // 10 forwards, 5 defencemen, 1 goalie: two forward places, one defence
    // place and the backup stay empty and take no id.
    FranchiseRoster club = Club(10, 5, 1);
    const Roster r = BuildGameRoster(club, 1000);
    std::vector<int32_t> placed;
    int emptyForwards = 0;
    int emptyDefence = 0;
    const std::vector<int32_t> ids = PlacedIds(r);
    // The position tells which kind of place is empty. An empty backup net at position 19 falls
    // through uncounted and is checked by its id below.
    for (size_t i = 0; i < ids.size(); ++i) {
        if (ids[i] >= 0) {
            placed.push_back(ids[i]);
        } else if (i < 12) {
            ++emptyForwards;
        } else if (i < 18) {
            ++emptyDefence;
        }
    }
    std::vector<int32_t> expected;
    // Ten forwards, five defencemen and one goalie take 16 ids, 1000 to 1015, and the goalie gets
    // the last one.
    for (int32_t id = 1000; id < 1016; ++id) expected.push_back(id);
    EXPECT_EQ(placed, expected);
    EXPECT_EQ(emptyForwards, 2);
    EXPECT_EQ(emptyDefence, 1);
    EXPECT_EQ(r.goalies[0].id, 1015);
    EXPECT_EQ(r.goalies[1].id, -1);
    EXPECT_EQ(r.goalies[0].key, 301u);
    EXPECT_EQ(r.goalies[0].name, club.mainGoalies[0].player.name);
    EXPECT_EQ(r.goalies[0].jersey, club.mainGoalies[0].player.jersey);
    EXPECT_EQ(r.lines[0][0].name, Find(club, r.lines[0][0].key)->player.name);
    ExpectSoundRoster(r, club, 1000);
}

TEST(GameRoster, SavedLinesTable) {
    // An expected hurt place: the line or pair index, the slot in it, whether it is a pair, and
    // the key of the injured player saved there.
    struct Hurted {
        int line, slot;
        bool defence;
        uint64_t key;
    };
    struct Case {
        const char* name;
        // Runs on a fresh 12/6/2 club and its saved lines before the roster is built, and may
        // alter either.
        std::function<void(FranchiseRoster&, LineAssignment&)> change;
        std::function<void(std::vector<uint64_t>&)> expect;  // applied to InOrder()
        std::vector<Hurted> hurt;
    };
    const std::vector<Case> cases = {
        {"valid saved lines dress as saved", [](FranchiseRoster&, LineAssignment&) {},
         [](std::vector<uint64_t>&) {}, {}},
        {"an injured centre is replaced in his place by a spare forward",
         [](FranchiseRoster& c, LineAssignment&) {
             Find(c, 102)->injury = Hurt(3);
             c.mainSkaters.push_back(Skater(113, LineupRole::LeftWing, 50));
         },
         [](std::vector<uint64_t>& k) { k[1] = 113; }, {}},
        {"an injured centre with nobody left leaves a hurt place",
         [](FranchiseRoster& c, LineAssignment&) { Find(c, 102)->injury = Hurt(3); },
         [](std::vector<uint64_t>& k) { k[1] = 0; }, {{0, 1, false, 102}}},
        {"an injured defenceman with nobody left leaves a hurt place",
         [](FranchiseRoster& c, LineAssignment&) { Find(c, 206)->injury = Hurt(2); },
         [](std::vector<uint64_t>& k) { k[17] = 0; }, {{2, 1, true, 206}}},
        {"a defenceman saved in a forward place is not dressed there",
         [](FranchiseRoster&, LineAssignment& a) { a.lines[3][2] = 201; },
         [](std::vector<uint64_t>& k) { k[11] = 112; }, {}},
        {"a forward saved in a defence place is not dressed there",
         [](FranchiseRoster& c, LineAssignment& a) {
             // Pair 1, slot 0 is position 14. The forward's rating of 99 must not help him there;
             // defenceman 203, whom this entry pushed out, is the only one left and returns to his
             // place.
             a.pairs[1][0] = 113;
             c.mainSkaters.push_back(Skater(113, LineupRole::Center, 99));
         },
         [](std::vector<uint64_t>& k) { k[14] = 203; }, {}},
        {"the same key saved twice dresses once",
         [](FranchiseRoster&, LineAssignment& a) { a.lines[1][0] = 101; },
         [](std::vector<uint64_t>& k) { k[3] = 104; }, {}},
        {"unknown and empty keys are filled from the automatic lines",
         [](FranchiseRoster&, LineAssignment& a) {
             // The three overwritten entries belonged to 108, 206 and 302. They are the only
             // players left unplaced, so each comes back to his own place and the expected keys
             // stay unchanged.
             a.lines[2][1] = 987654321;
             a.pairs[2][1] = 0;
             a.goalies[1] = 77;
         },
         [](std::vector<uint64_t>&) {}, {}},
        {"a scratched player does not dress even when saved",
         [](FranchiseRoster& c, LineAssignment&) {
             // The player is copied before the erase, which would otherwise remove him first.
             // Index 4 of the main skaters is key 105, as forwards stand in key order from 101.
             c.scratchedSkaters.push_back(*Find(c, 105));
             c.mainSkaters.erase(c.mainSkaters.begin() + 4);
             c.mainSkaters.push_back(Skater(113, LineupRole::Center, 50));
         },
         [](std::vector<uint64_t>& k) { k[4] = 113; }, {}},
        {"an injured scratched player leaves no hurt place",
         [](FranchiseRoster& c, LineAssignment&) {
             // Here 105 is injured but found only among the scratched players. A hurt place needs
             // an injured main squad player, so place 4 is simply empty.
             c.scratchedSkaters.push_back(*Find(c, 105));
             c.scratchedSkaters.back().injury = Hurt(4);
             c.mainSkaters.erase(c.mainSkaters.begin() + 4);
         },
         [](std::vector<uint64_t>& k) { k[4] = 0; }, {}},
        {"an injured player saved twice is listed hurt once",
         [](FranchiseRoster& c, LineAssignment& a) {
             Find(c, 102)->injury = Hurt(3);
             a.lines[2][2] = 102;
             c.mainSkaters.erase(c.mainSkaters.begin() + 8);
         },
         [](std::vector<uint64_t>& k) {
             k[1] = 0;
             k[8] = 0;
         },
         {{0, 1, false, 102}}},
        {"an injured starter makes way for the spare goalie",
         [](FranchiseRoster& c, LineAssignment&) {
             // The spare takes the starter's own place while the saved backup 302 stays where he
             // was, even though he was next in line.
             c.mainGoalies[0].injury = Hurt(6);
             c.mainGoalies.push_back(Goaltender(303, 40));
         },
         [](std::vector<uint64_t>& k) { k[18] = 303; }, {}},
        {"with the starter out and no spare the saved backup starts",
         [](FranchiseRoster& c, LineAssignment&) { c.mainGoalies[0].injury = Hurt(6); },
         [](std::vector<uint64_t>& k) {
             // With nobody to bring in, 302 moves up from the backup place, since a backup may not
             // sit behind an empty net.
             k[18] = 302;
             k[19] = 0;
         },
         {}},
        {"no saved goalies take the first two healthy in list order",
         [](FranchiseRoster& c, LineAssignment& a) {
             // Goalie 303 is rated only 10 but stands first in the list, which shows that list
             // order decides here and not the rating.
             a.goalies = {0, 0};
             c.mainGoalies.insert(c.mainGoalies.begin(), Goaltender(303, 10));
         },
         [](std::vector<uint64_t>& k) {
             k[18] = 303;
             k[19] = 301;
         },
         {}},
        {"a saved starter and no backup takes the first unused goalie",
         [](FranchiseRoster& c, LineAssignment& a) {
             // The list reads 301, 302, 303. The starter 302 is used already, so 301 is the first
             // one free, ahead of the higher rated 303.
             a.goalies = {302, 0};
             c.mainGoalies.push_back(Goaltender(303, 99));
         },
         [](std::vector<uint64_t>& k) {
             k[18] = 302;
             k[19] = 301;
         },
         {}},
        {"a goalie saved in both places dresses once",
         [](FranchiseRoster&, LineAssignment& a) { a.goalies = {302, 302}; },
         [](std::vector<uint64_t>& k) {
             // The first mention counts, and the second leaves the backup place to be filled with
             // the first unused goalie, 301.
             k[18] = 302;
             k[19] = 301;
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Club, lines and expectation are built anew for each case, so no change leaks into the
        // next one.
        FranchiseRoster club = Club(12, 6, 2);
        LineAssignment saved = SavedInOrder();
        c.change(club, saved);
        std::vector<uint64_t> expected = InOrder();
        c.expect(expected);
        const Roster r = BuildGameRoster(club, 1, &saved);
        EXPECT_EQ(PlacedKeys(r), expected);
        // The loop below indexes both lists by the same i, so unequal sizes have to stop the test
        // here.
        ASSERT_EQ(r.hurt.size(), c.hurt.size());
        for (size_t i = 0; i < c.hurt.size(); ++i) {
            EXPECT_EQ(r.hurt[i].line, c.hurt[i].line);
            EXPECT_EQ(r.hurt[i].slot, c.hurt[i].slot);
            EXPECT_EQ(r.hurt[i].defence, c.hurt[i].defence);
            EXPECT_EQ(r.hurt[i].player.key, c.hurt[i].key);
            // The hurt player carries the role of the place he was saved in, just as a dressed
            // player does.
            EXPECT_EQ(r.hurt[i].player.role, c.hurt[i].defence ? DefencePlaceRole(c.hurt[i].slot)
                                                                : ForwardPlaceRole(c.hurt[i].slot));
        }
        ExpectSoundRoster(r, club, 1);
    }
}

TEST(GameRoster, OneHealthyGoalieStartsAndTheBackupStaysTheDefaultGoalie) {
    // Saved lines name the injured 301 as starter while automatic lines start from the squad, yet
    // both ways must end with the same two nets.
    for (bool withSaved : {false, true}) {
        SCOPED_TRACE(withSaved ? "saved lines" : "automatic lines");
        FranchiseRoster club = Club(12, 6, 2);
        club.mainGoalies[0].injury = Hurt(10);
        const LineAssignment saved = SavedInOrder();
        const Roster r = BuildGameRoster(club, 1, withSaved ? &saved : nullptr);
        EXPECT_EQ(r.goalies[0].key, 302u);
        // The 18 skaters take ids 1 to 18, so the only goalie gets 19.
        EXPECT_EQ(r.goalies[0].id, 19);
        // Compares the whole goalie with a default one, so any field left over from the injured
        // goalie would fail.
        EXPECT_EQ(r.goalies[1], Goalie{});
        ExpectSoundRoster(r, club, 1);
    }
}

TEST(GameRoster, EmptyOrOddSquadsStillGiveAValidRoster) {
    struct Case {
        const char* name;
        FranchiseRoster club;
        int32_t first;
        // The id the soundness check counts from, which differs from the requested one when that
        // can't be used. For a full roster of 20 starting at 2147483647, the ids have to begin at
        // 2147483628 so that the last one still fits.
        int32_t expectedFirst;
    };
    FranchiseRoster allHurt = Club(12, 6, 2);
    for (auto& p : allHurt.mainSkaters) p.injury = Hurt(1);
    for (auto& g : allHurt.mainGoalies) g.injury = Hurt(1);
    // Nine defencemen are more than the six defence places need. The spare three must not be moved
    // up into the empty forward places.
    FranchiseRoster onlyDefence = Club(0, 9, 0);
    FranchiseRoster duplicated = Club(12, 6, 2);
    // Repeats one forward, one defenceman and one goalie: index 0 is key 101, index 13 is 202,
    // after the twelve forwards, and goalie index 1 is 302.
    duplicated.mainSkaters.push_back(duplicated.mainSkaters[0]);
    duplicated.mainSkaters.push_back(duplicated.mainSkaters[13]);
    duplicated.mainGoalies.push_back(duplicated.mainGoalies[1]);
    // All 21 skaters share key 0, so a key can't tell them apart; the goalies keep theirs.
    FranchiseRoster keyless = Club(14, 7, 2);
    for (auto& p : keyless.mainSkaters) p.player.key = 0;
    const std::vector<Case> cases = {
        {"empty roster", FranchiseRoster{}, 1, 1},
        {"everybody injured", allHurt, 1, 1},
        {"defencemen only", onlyDefence, 1, 1},
        {"a key twice on the main squad", duplicated, 1, 1},
        {"a negative first id counts from 0", Club(12, 6, 2), -40, 0},
        {"a first id at the int limit still fits", Club(12, 6, 2), 2147483647, 2147483647 - 19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Roster r = BuildGameRoster(c.club, c.first);
        ExpectSoundRoster(r, c.club, c.expectedFirst);
        // The same squads are built again with saved lines that may name players who are injured,
        // of no use to the squad, or not in it at all.
        const LineAssignment saved = SavedInOrder();
        const Roster withSaved = BuildGameRoster(c.club, c.first, &saved);
        ExpectSoundRoster(withSaved, c.club, c.expectedFirst);
    }
    // Players without a key can still be dressed by the automatic lines.
    const Roster r = BuildGameRoster(keyless, 1);
    int dressed = 0;
    // The comparison adds 1 for each filled place and 0 for an empty one.
    for (int32_t id : PlacedIds(r)) dressed += id >= 0;
    EXPECT_EQ(dressed, 20);
    // A doubled player dresses once: the duplicates add nobody.
    const Roster d = BuildGameRoster(duplicated, 1);
    // Compared with a club that has no duplicates, so the second copies may neither dress nor
    // shift anybody else.
    EXPECT_EQ(PlacedKeys(d), PlacedKeys(BuildGameRoster(Club(12, 6, 2), 1)));
}

TEST(GameRoster, DamagedSavedLinesNeverBreakTheRoster) {
    // Saved keys drawn from the club's keys, unknown keys and 0, over squads
    // with random injuries and sizes.
    uint32_t x = 12345;
    // Gives a number from 0 to n - 1; n must not be 0. The fixed start value repeats the same
    // rounds on each run of a build. Unsigned overflow wraps by definition, and the shift drops
    // the low bits, which repeat soonest in such a generator.
    const auto draw = [&x](uint32_t n) {
        x = x * 1664525u + 1013904223u;
        return (x >> 8) % n;
    };
    for (int round = 0; round < 300; ++round) {
        // Up to 15 forwards, 9 defencemen and 3 goalies, but also none at all, so squads fall on
        // both sides of the 12, 6 and 2 a full roster needs.
        FranchiseRoster club = Club(static_cast<int>(draw(16)), static_cast<int>(draw(10)), static_cast<int>(draw(4)));
        // About one skater in four and one goalie in three is injured, so rounds mix healthy,
        // injured and absent players.
        for (auto& p : club.mainSkaters)
            if (draw(4) == 0) p.injury = Hurt(static_cast<int>(draw(20)) + 1);
        for (auto& g : club.mainGoalies)
            if (draw(3) == 0) g.injury = Hurt(2);
        // Each range runs one past the largest key a squad can have: 101 to 116, for example, when
        // forwards end at 115 at most. The kind of key is drawn without regard to the place, so
        // goalies land in lines, and the same key can turn up several times.
        const auto anyKey = [&]() -> uint64_t {
            switch (draw(5)) {
                case 0: return 0;
                case 1: return 101 + draw(16);
                case 2: return 201 + draw(10);
                case 3: return 301 + draw(4);
                default: return 5000 + draw(3);
            }
        };
        LineAssignment saved;
        for (auto& line : saved.lines)
            for (auto& k : line) k = anyKey();
        for (auto& pair : saved.pairs)
            for (auto& k : pair) k = anyKey();
        for (auto& k : saved.goalies) k = anyKey();
        // Styles run from -50 to 49, so values that name no style are tried too. The draw is made
        // signed before the subtraction, as an unsigned one would wrap for draws below 50.
        saved.style = static_cast<PlayStyle>(static_cast<int32_t>(draw(100)) - 50);
        const Roster r = BuildGameRoster(club, 1, &saved);
        SCOPED_TRACE(round);
        ExpectSoundRoster(r, club, 1);
        // A hurt place must be empty in the roster, and its player must be the one saved in
        // exactly that place. Without this link a hurt entry could point at a place that a
        // substitute had already filled.
        for (const Roster::HurtSlot& h : r.hurt) {
            const Player& place = h.defence ? r.pairs[static_cast<size_t>(h.line)][static_cast<size_t>(h.slot)]
                                            : r.lines[static_cast<size_t>(h.line)][static_cast<size_t>(h.slot)];
            EXPECT_LT(place.id, 0);
            const uint64_t savedKey = h.defence ? saved.pairs[static_cast<size_t>(h.line)][static_cast<size_t>(h.slot)]
                                                : saved.lines[static_cast<size_t>(h.line)][static_cast<size_t>(h.slot)];
            EXPECT_EQ(h.player.key, savedKey);
            // Find gives null for anyone outside the main skaters, so this line also depends on
            // hurt players coming from that list.
            EXPECT_FALSE(IsHealthy(Find(club, savedKey)->injury));
        }
    }
}
