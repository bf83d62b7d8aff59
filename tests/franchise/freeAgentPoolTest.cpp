// Who is a free agent: the rule with and without its index, the market list,
// the two look-ups and the pool's expiry.
#include <gtest/gtest.h>

#include <functional>

#include "franchise/market/freeAgentPool.h"
#include "franchiseTestWorld.h"

using namespace testworld;

namespace {

// Checks who counts as a free agent by placing players with known keys and ages in a small World
// and asking the market functions about them. The rule tests run every case with and without the
// prebuilt index, the market tests check the order and duplicates of the gathered list, and the
// expiry tests check who leaves the pool for the retired list. The index is built from the
// franchise, so each test completes its world first. Ages and draft years are chosen on both sides
// of a limit, so a shifted comparison fails.
constexpr int32_t kSeason = 2030;  // the season year of World()

// No salary is passed, so the player has no contract unless a case gives him one.
FranchisePlayer Aged(uint64_t key, int age) {
    FranchisePlayer p = Skater(key);
    p.player.age = age;
    return p;
}

void Drafted(Franchise& f, uint64_t key) {
    DraftRecord d;
    d.year = kSeason;
    d.club = "boston";
    d.playerKey = key;
    f.draftPicks.push_back(d);
}

// The draft year is what the cases vary: they count it back from kSeason, or pass 0 for rights
// that did not come from a draft.
void Rights(Franchise& f, uint64_t key, const std::string& holder, int32_t draftYear) {
    f.draftRights.push_back({key, holder, draftYear, 0, 0});
}

// One row of the rule table. The setup must use key 1, since the loop asks about that key and no
// other.
struct FreeAgentCase {
    const char* what;
    std::function<void(Franchise&)> setup;  // places player 1
    bool free;
};

}  // namespace

TEST(FreeAgentRule, IndexedAndScanningFormsAgreeOnEveryCase) {
    const FreeAgentCase cases[] = {
        {"a 25-year-old in the pool", [](Franchise& f) { f.freeAgentPool.mainSkaters.push_back(Aged(1, 25)); }, true},
        {"on a top-league roster",
         [](Franchise& f) { f.clubRosters["boston"].farmSkaters.push_back(Aged(1, 25)); }, false},
        {"on the user's top-league club", [](Franchise& f) { f.roster.scratchedSkaters.push_back(Aged(1, 25)); }, false},
        {"top rights drafted five seasons ago, uncontracted at a farm club",
         [](Franchise& f) {
             // Rights from 2025 no longer hold him in 2030. The next case, one year younger, still
             // does, and the two together fix the limit.
             f.clubRosters["abbotsford"].mainSkaters.push_back(Aged(1, 25));
             Rights(f, 1, "boston", kSeason - 5);
         },
         true},
        {"top rights drafted four seasons ago",
         [](Franchise& f) {
             f.clubRosters["abbotsford"].mainSkaters.push_back(Aged(1, 25));
             Rights(f, 1, "boston", kSeason - 4);
         },
         false},
        {"top rights that came with a signing (season 0)",
         [](Franchise& f) {
             // Year 0 must not be read as a date: counted as one, it would be 2030 seasons old and
             // long lapsed, yet these rights block.
             f.freeAgentPool.mainSkaters.push_back(Aged(1, 25));
             Rights(f, 1, "boston", 0);
         },
         false},
        {"old top rights of a player contracted at a farm club",
         [](Franchise& f) {
             // Rights of 2024 would have lapsed; the contract alone keeps him from being free.
             FranchisePlayer p = Aged(1, 25);
             p.contract.id = 40;
             f.clubRosters["abbotsford"].mainSkaters.push_back(p);
             Rights(f, 1, "boston", kSeason - 6);
         },
         false},
        {"old top rights of a loaned player",
         [](Franchise& f) {
             // Here too the rights are old enough to lapse, and the loan record is what blocks.
             f.clubRosters["moscow"].mainSkaters.push_back(Aged(1, 25));
             Rights(f, 1, "boston", kSeason - 6);
             f.loans.push_back({1, "boston", "moscow", kSeason, 3});
         },
         false},
        {"young top rights block after a farm record",
         [](Franchise& f) {
             // The order of the two records matters: a search that stopped at the player's first
             // one would see only the farm club and call him free.
             f.clubRosters["moscow"].mainSkaters.push_back(Aged(1, 25));
             Rights(f, 1, "abbotsford", kSeason - 1);
             Rights(f, 1, "boston", kSeason - 2);
         },
         false},
        {"farm rights never block",
         [](Franchise& f) {
             // Drafted this very season, the rights would block if a top-league club held them.
             f.clubRosters["moscow"].mainSkaters.push_back(Aged(1, 25));
             Rights(f, 1, "abbotsford", kSeason);
         },
         true},
        {"junior rights never block",
         [](Franchise& f) {
             // The same year 0 that blocks for boston has no effect when a junior club is the
             // holder.
             f.clubRosters["tokyo"].mainSkaters.push_back(Aged(1, 25));
             Rights(f, 1, "barrie", 0);
         },
         true},
        {"a pending qualifying offer",
         [](Franchise& f) {
             // As in the first case he is 25 and in the pool, so only the offer can make the
             // difference.
             f.freeAgentPool.mainSkaters.push_back(Aged(1, 25));
             f.qualifyingOffers[1] = {"boston", 900};
         },
         false},
        {"on a junior roster at 25", [](Franchise& f) { f.clubRosters["barrie"].mainSkaters.push_back(Aged(1, 25)); },
         false},
        {"on a college roster", [](Franchise& f) { f.clubRosters["coloradosprings"].mainSkaters.push_back(Aged(1, 24)); },
         false},
        {"EURO, 21, no rights, no games", [](Franchise& f) { f.clubRosters["moscow"].mainSkaters.push_back(Aged(1, 21)); },
         false},
        {"EURO, 22", [](Franchise& f) { f.clubRosters["moscow"].mainSkaters.push_back(Aged(1, 22)); }, true},
        {"EURO, 21, with professional games",
         [](Franchise& f) {
             // At 21 he is below the age that passes without games, so the three professional
             // games decide.
             FranchisePlayer p = Aged(1, 21);
             p.proGames = 3;
             f.clubRosters["moscow"].mainSkaters.push_back(p);
         },
         true},
        {"WOMEN_EURO, 22", [](Franchise& f) { f.clubRosters["lulea_w"].mainSkaters.push_back(Aged(1, 22)); }, false},
        {"WOMEN_EURO, 23", [](Franchise& f) { f.clubRosters["lulea_w"].mainSkaters.push_back(Aged(1, 23)); }, true},
        {"WOMEN_EURO, 19 and drafted",
         [](Franchise& f) {
             // Being drafted does not help here, although the same age and draft record free a
             // player at tokyo further down.
             f.clubRosters["lulea_w"].mainSkaters.push_back(Aged(1, 19));
             Drafted(f, 1);
         },
         false},
        {"EURO, 17 and drafted",
         [](Franchise& f) {
             f.clubRosters["moscow"].mainSkaters.push_back(Aged(1, 17));
             Drafted(f, 1);
         },
         false},
        {"OTHER, 19 and undrafted", [](Franchise& f) { f.clubRosters["tokyo"].mainSkaters.push_back(Aged(1, 19)); },
         false},
        {"OTHER, 19 and drafted",
         [](Franchise& f) {
             // Differs from the case before only in the draft record, which turns the answer to
             // free.
             f.clubRosters["tokyo"].mainSkaters.push_back(Aged(1, 19));
             Drafted(f, 1);
         },
         true},
        {"a negative age reads as 0 for the draft floor",
         [](Franchise& f) {
             // Converted to unsigned, -3 would be a huge age and clear every floor; taken as 0 it
             // stays below.
             f.clubRosters["moscow"].mainSkaters.push_back(Aged(1, -3));
             Drafted(f, 1);
         },
         false},
        {"nowhere at all", [](Franchise&) {}, false},
    };
    for (const FreeAgentCase& c : cases) {
        Franchise f = World();
        // Creates boston with an empty roster, so the holder of the top rights is a club of the
        // world even where the setup does not place anyone there.
        f.clubRosters["boston"];
        c.setup(f);
        // Built after the setup, so the index covers the player just placed.
        const FreeAgentWorldIndex index = BuildFreeAgentWorldIndex(f);
        EXPECT_EQ(IsUnrestrictedFreeAgent(f, 1, kSeason), c.free) << c.what;
        // Both forms are held to the same expected answer, so a difference between them fails one
        // of the two lines.
        EXPECT_EQ(IsUnrestrictedFreeAgent(f, 1, kSeason, &index), c.free) << c.what << " (indexed)";
        // Key 0 means no player and is refused whatever the case has set up.
        EXPECT_FALSE(IsUnrestrictedFreeAgent(f, 0, kSeason, &index));
    }
}

TEST(FreeAgentRule, TheUsersClubCountsAsTopOnlyInATopLeagueFranchise) {
    Franchise f = World("abbotsford");  // the user runs a farm club
    f.league = "FARM_LEAGUE_TIER_1";
    f.roster.mainSkaters.push_back(Aged(1, 25));
    // The roster stays the same through the test and only the league changes. As a farm club,
    // abbotsford leaves its 25-year-old free; as a top-league club it holds him.
    const FreeAgentWorldIndex index = BuildFreeAgentWorldIndex(f);
    EXPECT_TRUE(IsUnrestrictedFreeAgent(f, 1, kSeason));
    EXPECT_TRUE(IsUnrestrictedFreeAgent(f, 1, kSeason, &index));
    f.league = "TOP_LEAGUE";
    // The index has to be built again, since the first one was made while the franchise was still
    // in the farm league.
    const FreeAgentWorldIndex topIndex = BuildFreeAgentWorldIndex(f);
    EXPECT_FALSE(IsUnrestrictedFreeAgent(f, 1, kSeason));
    EXPECT_FALSE(IsUnrestrictedFreeAgent(f, 1, kSeason, &topIndex));
}

TEST(FreeAgentMarket, GathersInOrderEachKeyOnceThePoolFirst) {
    Franchise f = World();
    f.clubRosters["moscow"].mainSkaters.push_back(Aged(4, 28));
    f.clubRosters["moscow"].scratchedGoalies.push_back(Goaltender(5));
    f.clubRosters["moscow"].scratchedGoalies.back().player.age = 30;
    f.clubRosters["abbotsford"].farmSkaters.push_back(Aged(6, 27));
    f.clubRosters["abbotsford"].mainSkaters.push_back(Aged(2, 26));  // also in the pool
    f.clubRosters["boston"].mainSkaters.push_back(Aged(7, 27));      // top roster: never
    f.freeAgentPool.mainGoalies.push_back(Goaltender(3));
    f.freeAgentPool.mainGoalies.back().player.age = 29;
    f.freeAgentPool.mainSkaters.push_back(Aged(2, 26));
    f.freeAgentPool.mainSkaters.push_back(Aged(0, 26));  // keyless: skipped

    const std::vector<FreeAgentCandidate> list = GatherFreeAgentCandidates(f, kSeason, false);
    ASSERT_EQ(list.size(), 5u);
    // Pool skaters come first, then pool goalies, then the clubs by id, so abbotsford precedes
    // moscow although it was added later. Key 2 is also at abbotsford but appears once, as the
    // pool's record with an empty club.
    const uint64_t keys[] = {2, 3, 6, 4, 5};
    const char* clubs[] = {"", "", "abbotsford", "moscow", "moscow"};
    const Squad squads[] = {Squad::Main, Squad::Main, Squad::Farm, Squad::Main, Squad::Scratched};
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].key, keys[i]) << i;
        EXPECT_EQ(list[i].club, clubs[i]) << i;
        EXPECT_EQ(list[i].squad, squads[i]) << i;
    }
    EXPECT_TRUE(list[1].isGoalie);
    EXPECT_EQ(list[1].goalie.player.key, 3u);
    // A goalie's entry leaves its skater part at the default, so readers must look at isGoalie
    // before choosing a part.
    EXPECT_EQ(list[1].skater.player.key, 0u);
    EXPECT_FALSE(list[0].isGoalie);
    EXPECT_EQ(list[0].skater.player.age, 26);
}

TEST(FreeAgentMarket, OffSeasonTakesEveryPoolPlayerWithoutTheTest) {
    Franchise f = World();
    f.freeAgentPool.mainSkaters.push_back(Aged(1, 19));  // undrafted 19-year-old
    f.clubRosters["tokyo"].mainSkaters.push_back(Aged(2, 19));
    // During the season both 19-year-olds fail the rule, being undrafted and too young.
    EXPECT_TRUE(GatherFreeAgentCandidates(f, kSeason, false).empty());
    // The off-season flag lifts the test for the pool alone: key 1 gets in, while key 2 at tokyo
    // is still judged and stays out.
    const std::vector<FreeAgentCandidate> offSeason = GatherFreeAgentCandidates(f, kSeason, true);
    ASSERT_EQ(offSeason.size(), 1u);
    EXPECT_EQ(offSeason[0].key, 1u);
}

TEST(FreeAgentLookups, ProfessionalGamesAndClubMembership) {
    Franchise f = World();
    FranchisePlayer p = Skater(1);
    p.topLeagueGames = 30;
    p.proGames = 12;
    f.clubRosters["abbotsford"].farmSkaters.push_back(p);
    FranchiseGoalie g = Goaltender(2);
    g.proGames = 5;
    f.freeAgentPool.farmGoalies.push_back(g);  // the pool's other lists count here
    f.freeAgentPool.mainSkaters.push_back(Skater(3));

    // Top-league and professional games are added: 30 + 12.
    EXPECT_EQ(FindProGames(f, 1), 42);
    EXPECT_EQ(FindProGames(f, 2), 5);
    // Key 0 and an unknown key both give 0, so the result does not tell a missing player from one
    // without games.
    EXPECT_EQ(FindProGames(f, 0), 0);
    EXPECT_EQ(FindProGames(f, 77), 0);
    EXPECT_TRUE(PlayerOnAnyClub(f, 1, "Skater 1"));
    EXPECT_FALSE(PlayerOnAnyClub(f, 1, "Skater 1 "));  // the name must match exactly
    EXPECT_FALSE(PlayerOnAnyClub(f, 3, "Skater 3"));   // the pool is no club
    // Key 0 matches nobody, even together with an empty name.
    EXPECT_FALSE(PlayerOnAnyClub(f, 0, ""));
}

TEST(FreeAgentExpiry, RetiresAfterThreeSeasonsOrTwoWithAContractHistory) {
    // He entered the pool in 2030. Without a contract history 2032 is two seasons and he stays,
    // 2033 is three and he goes; with one, 2031 is too soon and 2032 is enough.
    struct Case {
        int32_t season;
        bool contracted;
        bool retires;
    } cases[] = {{2032, false, false}, {2033, false, true}, {2031, true, false}, {2032, true, true}};
    for (const Case& c : cases) {
        Franchise f = World();
        // Every rating is 70, which lets the test expect an overall of 70 on the retired record.
        FranchisePlayer p = Skater(1, LineupRole::RightDefence, 70);
        p.player.archetype = Archetype::DefensiveDefence;
        p.player.age = 33;
        p.seasons = 12;
        f.freeAgentPool.mainSkaters.push_back(p);
        f.freeAgentPool.mainSkaters.push_back(Skater(2));  // no since entry: stays
        f.freeAgentSince[1] = 2030;
        // One record under his key is enough to count as a contract history.
        if (c.contracted) f.contractHistory.push_back({1, 9, "boston", Contract{}});
        EXPECT_EQ(ExpireFreeAgents(f, c.season), c.retires ? 1 : 0) << c.season;
        ASSERT_EQ(f.freeAgentPool.mainSkaters.size(), c.retires ? 1u : 2u);
        EXPECT_EQ(f.freeAgentPool.mainSkaters.back().player.key, 2u);
        EXPECT_EQ(f.freeAgentSince.count(1), c.retires ? 0u : 1u);
        ASSERT_EQ(f.retiredPlayers.size(), c.retires ? 1u : 0u);
        // Retired free agents go to the franchise-wide list, not to the one on the user's roster.
        EXPECT_TRUE(f.roster.retired.empty());
        if (!c.retires) continue;
        const RetiredPlayer& r = f.retiredPlayers[0];
        EXPECT_EQ(r.key, 1u);
        EXPECT_EQ(r.name, "Skater 1");
        EXPECT_EQ(r.club, "");
        EXPECT_EQ(r.age, 33);
        EXPECT_EQ(r.seasons, 12);
        EXPECT_EQ(r.overall, 70);
        EXPECT_FALSE(r.goalie);
        EXPECT_EQ(r.season, c.season);
        // The record stores the role as a number; 4 is RightDefence.
        EXPECT_EQ(r.role, 4);
        EXPECT_EQ(r.archetype, Archetype::DefensiveDefence);
    }
}

TEST(FreeAgentExpiry, AFreeAgentPastThePlayingAgeRetiresWhateverHisTimeInThePool) {
    struct Case {
        int32_t age;
        bool hasSince;
        bool retires;
    } cases[] = {{39, true, false}, {40, true, true}, {40, false, true}, {44, true, true}, {39, false, false}};
    for (const Case& c : cases) {
        Franchise f = World();
        FranchisePlayer p = Skater(1);
        p.player.age = c.age;
        f.freeAgentPool.mainSkaters.push_back(p);
        FranchiseGoalie g = Goaltender(2, 60);
        g.player.age = c.age;
        f.freeAgentPool.mainGoalies.push_back(g);
        // Entered in the season being checked, so neither waiting time can have passed and age
        // alone decides. The rows without an entry show that 40 retires a player even when the
        // pool has no date for him.
        if (c.hasSince) f.freeAgentSince[1] = f.freeAgentSince[2] = 2031;  // entered this season
        EXPECT_EQ(ExpireFreeAgents(f, 2031), c.retires ? 2 : 0) << c.age;
        EXPECT_EQ(f.freeAgentPool.mainSkaters.empty(), c.retires) << c.age;
        EXPECT_EQ(f.freeAgentPool.mainGoalies.empty(), c.retires) << c.age;
        // Retiring removes the entry too, so two entries remain only where they were set and
        // nobody retired.
        EXPECT_EQ(f.freeAgentSince.size(), (c.hasSince && !c.retires) ? 2u : 0u) << c.age;
        ASSERT_EQ(f.retiredPlayers.size(), c.retires ? 2u : 0u) << c.age;
        if (c.retires) {
            EXPECT_EQ(f.retiredPlayers[0].age, c.age);
        }
    }
}

TEST(FreeAgentExpiry, AGoalieKeepsTheDefaultRoleAndArchetypeAndOthersKeepTheirOrder) {
    Franchise f = World();
    for (uint64_t key : {1, 2, 3}) {
        f.freeAgentPool.mainGoalies.push_back(Goaltender(key, 65));
        // Only the middle goalie is due: 2020 is 11 seasons before 2031, 2030 just one. Taking him
        // out must leave 1 before 3.
        f.freeAgentSince[key] = key == 2 ? 2020 : 2030;
    }
    EXPECT_EQ(ExpireFreeAgents(f, 2031), 1);
    ASSERT_EQ(f.freeAgentPool.mainGoalies.size(), 2u);
    EXPECT_EQ(f.freeAgentPool.mainGoalies[0].player.key, 1u);
    EXPECT_EQ(f.freeAgentPool.mainGoalies[1].player.key, 3u);
    ASSERT_EQ(f.retiredPlayers.size(), 1u);
    EXPECT_TRUE(f.retiredPlayers[0].goalie);
    EXPECT_EQ(f.retiredPlayers[0].overall, 65);
    // For a goalie, role and archetype say nothing about how he played; the goalie flag is what
    // marks the record.
    EXPECT_EQ(f.retiredPlayers[0].role, 1);
    EXPECT_EQ(f.retiredPlayers[0].archetype, Archetype::TwoWayForward);
}

TEST(FreeAgentExpiry, ASecondRecordOfAnExpiredKeyFindsHisEntryGoneAndStays) {
    // Keys 1 and 2 expire; key 1 stands twice among the skaters and key 2 as
    // a skater and a goalie. Only each key's first record retires with it.
    Franchise f = World();
    f.freeAgentPool.mainSkaters = {Skater(1), Skater(5), Skater(1), Skater(2)};
    f.freeAgentPool.mainGoalies = {Goaltender(2, 60), Goaltender(6, 60)};
    // Keys below 5 have waited 11 seasons, the others one.
    for (uint64_t key : {1, 2, 5, 6}) f.freeAgentSince[key] = key < 5 ? 2020 : 2030;
    // Skater 1 retires and his entry is erased, so the second record of key 1 finds no date and
    // stays. Skater 2 retires the same way, which leaves goalie 2 in the pool. That result depends
    // on the skaters being handled before the goalies.
    EXPECT_EQ(ExpireFreeAgents(f, 2031), 2);
    std::vector<uint64_t> skaters, goalies;
    for (const FranchisePlayer& p : f.freeAgentPool.mainSkaters) skaters.push_back(p.player.key);
    for (const FranchiseGoalie& g : f.freeAgentPool.mainGoalies) goalies.push_back(g.player.key);
    EXPECT_EQ(skaters, (std::vector<uint64_t>{5, 1}));
    EXPECT_EQ(goalies, (std::vector<uint64_t>{2, 6}));
    // No entry is left for the expired keys although a record of each is still in the pool.
    EXPECT_EQ(f.freeAgentSince.count(1) + f.freeAgentSince.count(2), 0u);
    EXPECT_EQ(f.freeAgentSince.size(), 2u);
    ASSERT_EQ(f.retiredPlayers.size(), 2u);
    EXPECT_EQ(f.retiredPlayers[0].key, 1u);
    EXPECT_EQ(f.retiredPlayers[1].key, 2u);
}
