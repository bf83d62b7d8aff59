// The squad choice: group split, ranking with its tie-breaks, fill order.
#include <gtest/gtest.h>

#include "league/nationalSquad.h"

using season::IntlCandidate;
using season::SelectSquad;

namespace {

// A pool of one nation: `forwards`, `defence` and `goalies` players with keys
// from `firstKey` upward and ratings that fall with the key.
std::vector<IntlCandidate> Pool(Nationality nation, int forwards, int defence, int goalies, std::uint64_t firstKey) {
    // Ratings drop by one per player inside each group, so within a group the ranking equals key
    // order and the expected squads can be read off the keys.
    std::vector<IntlCandidate> pool;
    std::uint64_t key = firstKey;
    // One key counter runs on through all three loops, so the groups hold consecutive keys. With
    // 10, 9 and 3 players from key 100, forwards get 100 to 109, defencemen 110 to 118 and goalies
    // 119 to 121.
    for (int i = 0; i < forwards; ++i, ++key) pool.push_back({key, nation, false, false, 80 - i});
    for (int i = 0; i < defence; ++i, ++key) pool.push_back({key, nation, false, true, 70 - i});
    for (int i = 0; i < goalies; ++i, ++key) pool.push_back({key, nation, true, false, 75 - i});
    return pool;
}

}  // namespace

TEST(NationalSquad, FewForwardsLetDefencemenMoveUpToEighteenSkaters) {
    const auto squad = SelectSquad(Pool(Nationality::SWE, 10, 9, 3, 100), Nationality::SWE);
    EXPECT_EQ(squad.nation, Nationality::SWE);
    EXPECT_EQ(squad.skaterCount, 18);
    EXPECT_EQ(squad.goalieCount, 2);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(squad.skaters[i], 100u + i) << i;  // forwards, best first
    // Ten forwards leave eight of the eighteen skater places, filled by keys 110 to 117. Key 118,
    // the lowest rated defenceman at 62, stays out.
    for (int i = 10; i < 18; ++i) EXPECT_EQ(squad.skaters[i], 110u + (i - 10)) << i;  // then 8 of 9 defence
    EXPECT_EQ(squad.goalies[0], 119u);
    EXPECT_EQ(squad.goalies[1], 120u);
}

TEST(NationalSquad, AtMostTwelveForwardsAndOtherNationsIgnored) {
    auto pool = Pool(Nationality::FIN, 15, 3, 1, 1);
    const auto others = Pool(Nationality::SWE, 12, 6, 2, 500);
    // The other nation goes in front, so a choice that took the first players without checking the
    // nation would fail here.
    pool.insert(pool.begin(), others.begin(), others.end());
    const auto squad = SelectSquad(pool, Nationality::FIN);
    EXPECT_EQ(squad.skaterCount, 15);  // 12 forwards + all 3 defencemen
    EXPECT_EQ(squad.goalieCount, 1);
    EXPECT_EQ(squad.skaters[11], 12u);
    // Finnish forwards hold keys 1 to 15 and the best twelve end at key 12, so the first
    // defenceman, key 16, follows directly.
    EXPECT_EQ(squad.skaters[12], 16u);
    // Places past the counts keep key 0.
    EXPECT_EQ(squad.skaters[15], 0u);
    EXPECT_EQ(squad.goalies[1], 0u);
}

// The four players rated 70 come in the order 9, 5, large key, 5, so the result must come from
// sorting. Both entries with key 5 are kept, as duplicates are not merged.
TEST(NationalSquad, TiesGoToTheSmallerKeyThenToInputOrder) {
    const std::vector<IntlCandidate> pool = {
        {9, Nationality::CAN, false, false, 70},
        {5, Nationality::CAN, false, false, 70},
        {0xC000000000000001ull, Nationality::CAN, false, false, 70},  // large unsigned key sorts last
        {5, Nationality::CAN, false, false, 70},
        {7, Nationality::CAN, false, false, 71},
    };
    const auto squad = SelectSquad(pool, Nationality::CAN);
    ASSERT_EQ(squad.skaterCount, 5);
    // Read as signed, the large key would be negative and come before 5; its last place shows that
    // keys compare as unsigned.
    const std::uint64_t expected[] = {7, 5, 5, 9, 0xC000000000000001ull};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(squad.skaters[i], expected[i]) << i;
}

TEST(NationalSquad, NoCandidatesGiveAnEmptySquad) {
    const auto squad = SelectSquad({}, Nationality::PRK);
    season::NationalSquad empty;
    empty.nation = Nationality::PRK;
    // Comparing whole objects also checks the counts and every unused place against their
    // defaults.
    EXPECT_EQ(squad, empty);
}
