// College recruiting: who may be recruited, the candidate list and the
// picks decided against prestige and free places.
#include <gtest/gtest.h>

#include "franchise/development/recruiting.h"
#include "franchise/franchise.h"
#include "franchiseTestWorld.h"
#include "leagueClubs.h"

using testworld::ClubIn;
using testworld::Goaltender;
using testworld::Skater;

namespace {

FranchisePlayer Young(uint64_t key, int32_t age, int rating = 50) {
    FranchisePlayer p = Skater(key, LineupRole::Center, rating);
    p.player.age = age;
    return p;
}

// The player's own offset, to pick keys at the ends of its range.
uint64_t OffsetOf(uint64_t key) { return (((key ^ 0x5bd1e9955bd1e995ull) * 0x9E3779B97F4A7C15ull) >> 40) % 11u; }

// Tries successive keys until one hashes to the wanted offset. The offset is a remainder of
// division by 11, so the argument must lie from 0 to 10; with 11 or more no key matches and the
// loop never ends.
uint64_t KeyWithOffset(uint64_t offset, uint64_t from) {
    while (OffsetOf(from) != offset) ++from;
    return from;
}

Franchise CollegeFranchise() {
    Franchise f = testworld::World(ClubIn("COLLEGE_TIER_1"));
    f.league = "COLLEGE_TIER_1";
    return f;
}

}  // namespace

TEST(Recruiting, EligibilityByAgeGamesContractsAndSeasons) {
    Franchise f = CollegeFranchise();
    f.collegeSeasons = {{3, 3}, {4, 4}};
    f.contractHistory.push_back({5, 9, ClubIn("FARM_LEAGUE_TIER_2"), Contract{9, 2, 800, 1, false, 0, 0, false,
                                                                              false, 2029, 2030}});
    f.contractHistory.push_back({6, 10, ClubIn("JUNIOR_TIER_1"), Contract{10, 2, 0, 1, false, 0, 0, false, false,
                                                                          2029, 2030}});
    struct Case {
        uint64_t key;
        int32_t age, games;
        bool eligible;
    } cases[] = {
        {1, 22, 0, false}, {1, 17, 0, false}, {1, 18, 0, true}, {1, 21, 0, true}, {1, 19, 1, false},
        {3, 19, 0, true},  // three seasons counted
        {4, 19, 0, false},  // four
        {5, 19, 0, false},  // a professional contract on record
        {6, 19, 0, true},   // a junior contract is none
    };
    // Ages 18 and 21 pass while 17 and 22 fail, so both ends of the range are included. One game
    // is enough to refuse a 19-year-old who otherwise qualifies.
    for (const Case& c : cases)
        EXPECT_EQ(RecruitEligible(f, c.key, c.age, c.games), c.eligible) << c.key << " at " << c.age;
}

TEST(Recruiting, ScoreFromOverall) {
    // The score rises in a straight line from 0 at overall 40 to 100 at 75 and is cut off at both
    // ends. The fraction is dropped: 50 gives (50 - 40) * 100 / 35 = 28.57, so 28, and 74 gives
    // 97.14, so 97.
    struct Case {
        int32_t overall, score;
    } cases[] = {{0, 0}, {39, 0}, {40, 0}, {41, 2}, {50, 28}, {74, 97}, {75, 100}, {99, 100}, {-500, 0}};
    for (const Case& c : cases) EXPECT_EQ(RecruitScore(c.overall), c.score) << c.overall;
}

TEST(Recruiting, CandidatesComeFromThePoolAndTheJuniorAndEuropeanClubs) {
    Franchise f = CollegeFranchise();
    const std::string junior = ClubIn("JUNIOR_TIER_1");
    const std::string euro = ClubIn("EURO");
    FranchiseRoster& j = f.clubRosters[junior];
    // Keys 1 and 2 fail on age. Keys 3 and 4 are alike in age and rating, so the four college
    // seasons given to key 4 further down are what keeps him off the list.
    j.mainSkaters = {Young(1, 22), Young(2, 17), Young(3, 19, 60), Young(4, 19, 60)};
    j.mainSkaters[0].player.archetype = Archetype::Sniper;
    j.scratchedSkaters = {Young(5, 20, 70), Young(6, 20)};
    j.scratchedSkaters[1].injury = testworld::Hurt(3);
    j.farmSkaters = {Young(7, 19)};
    j.farmSkaters[0].proGames = 1;
    j.farmGoalies = {Goaltender(8, 45)};
    j.farmGoalies[0].player.age = 18;
    f.clubRosters[euro].mainSkaters = {Young(9, 21, 41)};
    f.clubRosters[euro].mainSkaters[0].player.archetype = static_cast<Archetype>(-1);
    f.clubRosters[ClubIn("OTHER")].mainSkaters = {Young(10, 19)};
    f.clubRosters[ClubIn("COLLEGE_TIER_2")].mainSkaters = {Young(11, 19)};
    f.clubRosters[ClubIn("FARM_LEAGUE_TIER_3")].mainSkaters = {Young(12, 19)};
    f.clubRosters[ClubIn("WOMEN_JUNIOR_TIER_1")].mainSkaters = {Young(13, 18)};
    f.freeAgentPool.mainSkaters = {Young(14, 19, 60)};
    f.collegeSeasons[4] = 4;

    const std::vector<Recruit> rows = RecruitCandidates(f);
    std::vector<uint64_t> keys;
    for (const Recruit& r : rows) keys.push_back(r.key);
    // Ratings 70, 60, 60, 45 and 41 score 85, 57, 57, 14 and 2. Keys 3 and 14 tie, and the lower
    // key goes first although one comes from a club and the other from the pool.
    EXPECT_EQ(keys, (std::vector<uint64_t>{5, 3, 14, 8, 9})) << "score first, equal scores by key";
    EXPECT_EQ(rows[0].club, junior);
    EXPECT_EQ(rows[0].score, 85);
    EXPECT_EQ(rows[0].style, "2-Way F");
    EXPECT_EQ(rows[0].position, "C");
    EXPECT_EQ(rows[2].club, "");
    EXPECT_TRUE(rows[3].goalie);
    EXPECT_EQ(rows[3].position, "G");
    EXPECT_EQ(rows[3].style, "Goalie");
    EXPECT_EQ(rows[3].overall, 45);
    EXPECT_EQ(rows[4].style, "F");
    EXPECT_EQ(rows[4].club, euro);

    Franchise pro = f;
    pro.league = "TOP_LEAGUE";
    EXPECT_TRUE(RecruitCandidates(pro).empty());

    Franchise women = f;
    women.league = "WOMEN_COLLEGE_TIER_1";
    keys.clear();
    for (const Recruit& r : RecruitCandidates(women)) keys.push_back(r.key);
    // The pool is not divided between men and women: key 14 appears in both lists. His 57 puts him
    // ahead of key 13, whose rating of 50 scores 28.
    EXPECT_EQ(keys, (std::vector<uint64_t>{14, 13})) << "a women's franchise sees the women's clubs";
}

// Both limits fit the rule that a player joins when prestige is at least his score minus 25 plus
// his offset. Rating 40 with offset 0 gives 0 - 25 + 0 = -25; rating 80 with offset 10 gives 100 -
// 25 + 10 = 85. One point less and he declines.
TEST(Recruiting, PrestigeBoundsAtTheOffsetEnds) {
    const uint64_t low = KeyWithOffset(0, 100);
    const uint64_t high = KeyWithOffset(10, 100);
    struct Case {
        uint64_t key;
        int rating;
        int32_t prestige;
        bool joins;
    } cases[] = {
        {low, 40, -25, true}, {low, 40, -26, false}, {high, 80, 85, true}, {high, 80, 84, false},
    };
    for (const Case& c : cases) {
        Franchise f = CollegeFranchise();
        f.freeAgentPool.mainSkaters = {Young(c.key, 19, c.rating)};
        const RecruitingResult r = ResolveRecruiting(f, {c.key}, c.prestige, 2030, 5);
        EXPECT_EQ(r.signedKeys.size(), c.joins ? 1u : 0u) << c.key << " at " << c.prestige;
        EXPECT_EQ(r.declined.size(), c.joins ? 0u : 1u);
    }
}

TEST(Recruiting, SignedRecruitsJoinTheScratchedSquadWithoutAContract) {
    Franchise f = CollegeFranchise();
    const std::string junior = ClubIn("JUNIOR_TIER_1");
    FranchisePlayer pooled = Young(21, 19);
    // A leftover contract on the pool player lets the test see that signing replaces it, since a
    // college recruit must end up with the blank contract of type 1.
    pooled.contract = Contract{4, 3, 900, 2, false, 0, 0, false, false, 2029, 2031};
    f.freeAgentPool.mainSkaters = {pooled};
    f.clubRosters[junior].scratchedSkaters = {Young(22, 20)};
    f.clubRosters[junior].farmGoalies = {Goaltender(23, 40)};
    f.clubRosters[junior].farmGoalies[0].player.age = 19;

    // Prestige 100 is above the upper limit of 85, so nobody declines by choice. Key 999 exists
    // nowhere and is reported as declined rather than skipped, and the second 21 adds nothing to
    // either list.
    const RecruitingResult r = ResolveRecruiting(f, {21, 22, 21, 999, 23}, 100, 2030, 5);
    EXPECT_EQ(r.signedKeys, (std::vector<uint64_t>{21, 22, 23}));
    EXPECT_EQ(r.declined, (std::vector<uint64_t>{999})) << "a repeated key is decided once";
    ASSERT_EQ(f.roster.scratchedSkaters.size(), 2u);
    EXPECT_EQ(f.roster.scratchedSkaters[0].player.key, 21u);
    EXPECT_EQ(f.roster.scratchedGoalies.size(), 1u);
    Contract none;
    none.type = 1;
    EXPECT_EQ(f.roster.scratchedSkaters[0].contract, none);
    EXPECT_EQ(f.roster.scratchedSkaters[1].contract, none);
    EXPECT_TRUE(f.freeAgentPool.mainSkaters.empty());
    EXPECT_TRUE(f.clubRosters[junior].scratchedSkaters.empty());
    EXPECT_TRUE(f.clubRosters[junior].farmGoalies.empty()) << "taken from the list that held him";
    EXPECT_EQ(f.collegeSeasons.at(21), 0);
    EXPECT_EQ(f.collegeSeasons.at(23), 0);
    ASSERT_GE(f.transactions.size(), 3u);
    EXPECT_EQ(f.transactions[0].type, TransactionType::Signing);
    EXPECT_EQ(f.transactions[1].type, TransactionType::Transfer);
    EXPECT_EQ(f.transactions[1].fromClub, junior);
}

TEST(Recruiting, NoPlaceOrNoCollegeDeclinesEveryPick) {
    Franchise full = CollegeFranchise();
    // With 26 on the roster there is no place; 25 leaves exactly one. Prestige 100 keeps the
    // player's own choice out of the result.
    for (uint64_t k = 1; k <= 26; ++k) full.roster.mainSkaters.push_back(Young(1000 + k, 20));
    full.freeAgentPool.mainSkaters = {Young(1, 19)};
    RecruitingResult r = ResolveRecruiting(full, {1}, 100, 2030, 5);
    EXPECT_TRUE(r.signedKeys.empty());
    EXPECT_EQ(r.declined, (std::vector<uint64_t>{1}));

    Franchise spare = CollegeFranchise();
    for (uint64_t k = 1; k <= 25; ++k) spare.roster.mainSkaters.push_back(Young(1000 + k, 20));
    spare.freeAgentPool.mainSkaters = {Young(1, 19), Young(2, 19)};
    // The picks name key 2 first although key 1 stands first in the pool, so the order of the
    // picks, not of the pool or the keys, hands out the last place.
    r = ResolveRecruiting(spare, {2, 1}, 100, 2030, 5);
    EXPECT_EQ(r.signedKeys, (std::vector<uint64_t>{2})) << "one place, the first pick takes it";
    EXPECT_EQ(r.declined, (std::vector<uint64_t>{1}));

    Franchise pro = CollegeFranchise();
    pro.league = "TOP_LEAGUE";
    pro.freeAgentPool.mainSkaters = {Young(1, 19)};
    r = ResolveRecruiting(pro, {1}, 100, 2030, 5);
    EXPECT_EQ(r.declined, (std::vector<uint64_t>{1}));
}
