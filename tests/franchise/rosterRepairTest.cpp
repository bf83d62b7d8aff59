// Chain pulls, main-squad room, the women's supply and roster normalisation.
#include <gtest/gtest.h>

#include <algorithm>

#include "franchise/affiliations.h"
#include "franchise/development/chainPulls.h"
#include "franchise/development/generatedPlayers.h"
#include "franchise/development/rosterNormalisation.h"
#include "franchise/development/womenSupply.h"
#include "franchise/franchise.h"
#include "franchise/rosterMoves.h"
#include "marketTestWorld.h"

using markettest::Aged;
using markettest::AgedGoalie;
using markettest::kYear;
using testworld::Hurt;

namespace {

// A full, legal lineup of one club: 12 forwards, 6 defencemen, 2 goalies.
FranchiseRoster FullClub(uint64_t firstKey, int rating = 60) {
    // Keys run on from firstKey in roster order, so the skater at index i has key firstKey + i.
    // FullClub(1) gives forwards 1 to 12, defencemen 13 to 18 and goalies 19 and 20. A club takes
    // twenty keys, so a test that adds clubs or reserves has to start them outside that range, or
    // a lookup by key could find the wrong player.
    FranchiseRoster r;
    for (uint64_t k = 0; k < 18; ++k)
        r.mainSkaters.push_back(Aged(firstKey + k, 25, k < 12 ? LineupRole::Center : LineupRole::LeftDefence, rating));
    r.mainGoalies = {AgedGoalie(firstKey + 18, 27, rating), AgedGoalie(firstKey + 19, 27, rating)};
    return r;
}

// Anyone who is not a defenceman counts as a forward, and injured players are left out. The result
// is therefore the number of forwards able to play, which can be lower than the number on the main
// squad.
int HealthyForwards(const FranchiseRoster& r) {
    int n = 0;
    for (const auto& p : r.mainSkaters) n += IsHealthy(p.injury) && !IsDefenceman(p) ? 1 : 0;
    return n;
}

}  // namespace

// The two counts sit on either side of the limit. With 18 healthy skaters the user's club would
// drop to 17 by giving one up, so the pull is refused. With 19 it can spare one and still have 18.
TEST(ChainPulls, UserClubGivesOnlyAboveEighteen) {
    for (int healthy : {18, 19}) {
        Franchise f = testworld::World("abbotsford");
        f.league = "FARM_LEAGUE_TIER_1";
        const AffiliationMap map = ParseAffiliations("boston,abbotsford,glensfalls\n");
        for (uint64_t k = 0; k < static_cast<uint64_t>(healthy); ++k) f.roster.mainSkaters.push_back(Aged(100 + k, 22));
        // The right covers key 100, the first skater added, so in both rounds there is a candidate
        // whom boston may claim. Only the head count differs between the refused pull and the
        // granted one.
        f.draftRights.push_back({100, "boston", 2029, 1, 1});
        f.clubRosters["boston"];
        FranchiseRoster& boston = f.clubRosters["boston"];
        const bool pulled =
            PullSkaterFromChain(f, boston, map, "boston", "TOP_LEAGUE", false, true, kYear, 2, true);
        EXPECT_EQ(pulled, healthy > 18) << healthy;
    }
}

// Three calls run on the same world, so each one sees what the earlier ones moved. The order
// matters: the second call is refused only because the first has already taken the one skater with
// rights.
TEST(ChainPulls, TopClubNeedsRightsAndTheTierOneFloor) {
    Franchise f = testworld::World();
    const AffiliationMap map = ParseAffiliations("boston,abbotsford,glensfalls\n");
    f.clubRosters["boston"];
    // Key 1 comes first in the list, is younger and has the same rating as key 2. If rights were
    // ignored he would be the natural choice, so finding key 2 at boston shows that the rights
    // decide.
    f.clubRosters["abbotsford"].mainSkaters = {Aged(1, 21, LineupRole::Center, 90), Aged(2, 23, LineupRole::Center, 90)};
    f.draftRights.push_back({2, "boston", 2029, 1, 1});
    FranchiseRoster& boston = f.clubRosters["boston"];
    // Abbotsford is not the user's club here and gives up a skater although it has just two. The
    // limit of eighteen from the test above does not protect it.
    ASSERT_TRUE(PullSkaterFromChain(f, boston, map, "boston", "TOP_LEAGUE", false, true, kYear, 2, true));
    EXPECT_EQ(f.clubRosters["boston"].mainSkaters.at(0).player.key, 2u) << "the younger one has no rights";
    EXPECT_FALSE(PullSkaterFromChain(f, boston, map, "boston", "TOP_LEAGUE", false, true, kYear, 2, true));
    EXPECT_FALSE(PullSkaterFromChain(f, boston, map, "barrie", "JUNIOR_TIER_1", false, false, kYear, 2, true));
}

// The affiliation map is empty and nobody holds draft rights, so this pull rests on the scan of
// the tier alone. All three candidates are 22, which leaves position and club order to decide
// between them.
TEST(ChainPulls, TierScanLoansTheYoungestEarliestClubFirst) {
    Franchise f = testworld::World();
    f.clubRosters["glensfalls"];
    // Pelham is filled before batonrouge on purpose. The second pull still takes from batonrouge,
    // so the scan follows the order of the club names and not the order in which the clubs were
    // added.
    f.clubRosters["pelham"].mainSkaters = {Aged(1, 22)};
    f.clubRosters["batonrouge"].mainSkaters = {Aged(2, 22, LineupRole::LeftDefence), Aged(3, 22)};
    FranchiseRoster& g = f.clubRosters["glensfalls"];
    // The first pull passes over nobody of the wanted kind: key 2 is the only defenceman in the
    // tier. The second call is identical, but he has gone, so it falls back to the remaining
    // skaters. Each success adds one entry to the loans, which is why the entries can be read by
    // index.
    ASSERT_TRUE(PullSkaterFromChain(f, g, {}, "glensfalls", "FARM_LEAGUE_TIER_2", true, false, kYear, 2, true));
    ASSERT_EQ(f.loans.size(), 1u);
    EXPECT_EQ(f.loans[0].playerKey, 2u);
    ASSERT_TRUE(PullSkaterFromChain(f, g, {}, "glensfalls", "FARM_LEAGUE_TIER_2", true, false, kYear, 2, true));
    EXPECT_EQ(f.loans[1].playerKey, 3u) << "no defenceman left: any skater, batonrouge before pelham";
}

TEST(ChainPulls, OpenMainSpotStopsAtDepthFive) {
    Franchise f = testworld::World();
    f.clubRosters["boston"] = FullClub(1);
    // One result object is shared by all three calls. The later check for exactly one released
    // skater therefore also proves that the two refused calls released nobody.
    ProspectSigningResult result;
    // The last argument is the depth already reached. Boston has twelve forwards to choose from,
    // yet the call at depth 5 gives up, which bounds a chain of moves where opening one place
    // needs another opened below it.
    EXPECT_FALSE(OpenMainSpotFor(f, {}, "boston", PositionGroup::Forwards, {}, kYear, 1, result, 5));
    EXPECT_TRUE(OpenMainSpotFor(f, {}, "nowhere", PositionGroup::Forwards, {}, kYear, 1, result, 0) == false);
    // A women's top club never sends down: it releases the weakest.
    f.clubRosters["wtl_boston"] = FullClub(100);
    // Index 4 holds key 104, because this club's keys start at 100. Lowering one rating makes him
    // the weakest of twelve otherwise equal forwards, so the release has a single right answer and
    // 18 skaters become 17.
    f.clubRosters["wtl_boston"].mainSkaters[4].player.ratings.Speed = 1;
    ASSERT_TRUE(OpenMainSpotFor(f, {}, "wtl_boston", PositionGroup::Forwards, {}, kYear, 1, result, 0));
    ASSERT_EQ(result.releasedSkaters.size(), 1u);
    EXPECT_EQ(result.releasedSkaters[0].player.player.key, 104u);
    EXPECT_EQ(f.clubRosters["wtl_boston"].mainSkaters.size(), 17u);
}

// Keys 1, 2 and 3 get speeds 1, 2 and 3 while the rest stay at 60, so they rank as the three
// weakest in that order. With movable players only, the enforcer (key 1) and the skater on the
// deal set below (key 2) are passed over and key 3 is found. Without that condition key 1 is the
// answer.
TEST(ChainPulls, WeakestOfGroupMovableOnly) {
    FranchiseRoster r = FullClub(1);
    r.mainSkaters[0].player.ratings.Speed = 1;
    r.mainSkaters[0].player.archetype = Archetype::Enforcer;
    r.mainSkaters[1].player.ratings.Speed = 2;
    r.mainSkaters[1].contract = markettest::Paid(3, 1600);
    r.mainSkaters[2].player.ratings.Speed = 3;
    // Both variables are filled in by the call, and the second call overwrites what the first one
    // left. The key has to be checked before the next call.
    uint64_t key = 0;
    int32_t overall = 0;
    ASSERT_TRUE(WeakestOfGroup(r, PositionGroup::Forwards, true, key, overall));
    EXPECT_EQ(key, 3u);
    ASSERT_TRUE(WeakestOfGroup(r, PositionGroup::Forwards, false, key, overall));
    EXPECT_EQ(key, 1u);
}

TEST(WomenSupply, TopClubDrawsOnlyReservesCollegeTakesASpareMainGoalie) {
    Franchise f = testworld::World("anaheim");
    f.clubRosters["wtl_boston"];
    f.clubRosters["wc1_madison"];
    // Both goalies are on the main squad and lulea_w has none in reserve. A top club that may draw
    // on reserves alone finds nobody, while the college club can take one of the two and leave the
    // other.
    f.clubRosters["lulea_w"].mainGoalies = {AgedGoalie(1, 21, 70), AgedGoalie(2, 21, 70)};
    EXPECT_EQ(FindEligibleWomanGoalieForRoster(f, {}, "wtl_boston", 0, 18, 40, kYear, CapSwitch::Off).goalie, nullptr);
    const WomanGoalieFound found = FindEligibleWomanGoalieForRoster(f, {}, "wc1_madison", 0, 18, 24, kYear, CapSwitch::Off);
    // The goalie is a pointer that is null when nobody qualifies, so the test stops here before
    // reading the club and squad that go with a find.
    ASSERT_NE(found.goalie, nullptr);
    EXPECT_EQ(found.club, "lulea_w");
    EXPECT_EQ(found.squad, Squad::Main);
    EXPECT_FALSE(PullWomanGoalieFromSupply(f, {}, "boston", kYear, 1, CapSwitch::Off)) << "men's clubs never";
}

// Two shortages are set up, and only one of them comes from an injury. The club starts with 11
// healthy forwards and 5 defencemen. A reserve forward restores the twelve, but no healthy
// defenceman is in reserve, so that place is the one unmet need.
TEST(RosterRepair, CoverOnlyReplacesExactlyTheInjured) {
    Franchise f = testworld::World();
    f.roster = FullClub(1);
    f.roster.mainSkaters.pop_back();  // already one defenceman short before the day
    f.roster.mainSkaters[0].injury = Hurt(5);
    f.roster.scratchedSkaters = {Aged(50, 25, LineupRole::Center), Aged(51, 25, LineupRole::Center),
                                 Aged(52, 25, LineupRole::LeftDefence)};
    f.roster.scratchedSkaters[2].injury = Hurt(9);  // the only reserve defenceman cannot play either
    const int unmet = NormalizeRoster(f, {}, "anaheim", f.roster, 3, true, nullptr, CapSwitch::Off);
    EXPECT_EQ(HealthyForwards(f.roster), 12);
    // Three players are scratched before the call. One centre goes up and the injured forward
    // takes his place among the scratches, so the count is again 3 - 1 + 1 = 3.
    EXPECT_EQ(f.roster.scratchedSkaters.size(), 3u) << "one forward up, the injured one down";
    EXPECT_EQ(unmet, 1) << "the defence place short before the day stays open";
}

// A trade, a release or a retirement can leave the user's main squad a
// skater short while a healthy one of the same kind sits scratched: he steps
// up, as he would for an injury, so the club can dress for its next game.
// Nobody from outside the club is brought in for such a place.
TEST(RosterRepair, CoverOnlyFillsAnEmptiedPlaceFromTheClubsOwnReserve) {
    struct Case {
        const char* what;
        // Indexes 0 to 11 are forwards and 12 to 17 are defencemen, following the order in
        // FullClub. Dropping 0 therefore opens a forward's place and dropping 17 a defenceman's.
        size_t dropped;  // index of the main skater who left
        LineupRole reserveRole;
        bool reserveHurt;
        // These are the healthy players of each kind after the repair, and the places still open.
        // A reserve of the other kind does not help: with a forward gone and only a defenceman
        // scratched, 11 forwards remain and one need is unmet.
        int forwards, defence, unmet;
    };
    const Case cases[] = {
        {"a forward traded away, a forward in reserve", 0, LineupRole::Center, false, 12, 6, 0},
        {"a defenceman released, a defenceman in reserve", 17, LineupRole::LeftDefence, false, 12, 6, 0},
        {"a forward gone, only a defenceman in reserve", 0, LineupRole::LeftDefence, false, 11, 6, 1},
        {"a forward gone, the reserve forward injured", 0, LineupRole::Center, true, 11, 6, 1},
    };
    for (const Case& c : cases) {
        Franchise f = testworld::World();
        f.roster = FullClub(1);
        f.roster.mainSkaters.erase(f.roster.mainSkaters.begin() + static_cast<std::ptrdiff_t>(c.dropped));
        f.roster.scratchedSkaters = {Aged(60, 25, c.reserveRole, 70)};
        if (c.reserveHurt) f.roster.scratchedSkaters[0].injury = Hurt(4);
        // The size is taken before the repair because moving a scratched player up writes no
        // transaction. An unchanged log shows that the place was filled from within the club or
        // left open.
        const size_t logged = f.transactions.size();
        const int unmet = NormalizeRoster(f, {}, "anaheim", f.roster, 3, true, nullptr, CapSwitch::Off);
        int defence = 0;
        for (const auto& p : f.roster.mainSkaters) defence += IsHealthy(p.injury) && IsDefenceman(p) ? 1 : 0;
        EXPECT_EQ(HealthyForwards(f.roster), c.forwards) << c.what;
        EXPECT_EQ(defence, c.defence) << c.what;
        EXPECT_EQ(unmet, c.unmet) << c.what;
        EXPECT_EQ(f.transactions.size(), logged) << c.what << ": nobody signed or pulled";
    }
}

// The user scratched a better forward and a third goalie: a day with no
// injury leaves both where the user put them; a computer club's repair
// still brings its better reserve up.
TEST(RosterRepair, TheUsersOwnScratchesStandUnlessTheClubCannotDressWithoutThem) {
    // The same roster is repaired once as the user's club and once as a computer club, in a fresh
    // world each time, so the flag is the only difference between the two results.
    for (const bool user : {true, false}) {
        Franchise f = testworld::World();
        f.roster = FullClub(1, 60);
        f.roster.scratchedSkaters = {Aged(70, 25, LineupRole::Center, 85)};  // scratched by the user
        f.roster.scratchedGoalies = {AgedGoalie(71, 27, 80)};
        NormalizeRoster(f, {}, "anaheim", f.roster, 3, user, nullptr, CapSwitch::Off);
        ASSERT_EQ(f.roster.scratchedSkaters.size(), 1u) << user;
        // Both sides of the comparison are truth values. For the user key 70 must still be
        // scratched. For a computer club he must have gone up, and since the list still has one
        // entry, a weaker skater has come down in exchange.
        EXPECT_EQ(f.roster.scratchedSkaters[0].player.key == 70, user) << user;
        EXPECT_EQ(f.roster.scratchedGoalies.size() == 1, user) << user;
    }
    // Without him the user's club could not dress two healthy goalies.
    Franchise f = testworld::World();
    f.roster = FullClub(1, 60);
    // One of the two main goalies is now hurt, leaving a single healthy one. That is what lets the
    // repair override the user's scratch, and goalie 71 ends up in the second place.
    f.roster.mainGoalies[1].injury = Hurt(6);
    f.roster.scratchedGoalies = {AgedGoalie(71, 27, 80)};
    NormalizeRoster(f, {}, "anaheim", f.roster, 3, true, nullptr, CapSwitch::Off);
    ASSERT_EQ(f.roster.mainGoalies.size(), 2u);
    EXPECT_EQ(f.roster.mainGoalies[1].player.key, 71u);
}

// A free agent the day signs to cover an injury at the user's club comes on
// a deal for this season, and the log says why; a computer club signs him
// on the terms the market gives.
TEST(RosterRepair, ACoverSigningForTheUsersClubIsForThisSeasonAndSaysWhy) {
    for (const bool user : {true, false}) {
        Franchise f = testworld::World();
        f.roster = FullClub(1, 60);
        // Nobody is scratched at this club, so the cover has to come from the free agents. An
        // injury allows that, whereas a place emptied by a trade or release does not.
        f.roster.mainSkaters[0].injury = Hurt(20);
        f.freeAgentPool.mainSkaters = {Aged(80, 23, LineupRole::Center, 75)};
        const size_t logged = f.transactions.size();
        NormalizeRoster(f, {}, "anaheim", f.roster, 3, user, nullptr, CapSwitch::Off);
        const auto signedHere = std::find_if(f.roster.mainSkaters.begin(), f.roster.mainSkaters.end(),
                                             [](const FranchisePlayer& p) { return p.player.key == 80; });
        // If the signing did not happen the iterator is the end of the list, and reading a
        // contract through it would be undefined, so the test must stop here.
        ASSERT_NE(signedHere, f.roster.mainSkaters.end()) << user;
        ASSERT_EQ(f.transactions.size(), logged + 1) << user;
        if (user) {
            EXPECT_EQ(signedHere->contract.years, 1);
            EXPECT_EQ(signedHere->contract.lastSeason, signedHere->contract.firstSeason);
            EXPECT_EQ(f.transactions.back().notes, "To cover for an injured player, for this season only");
        } else {
            EXPECT_GT(signedHere->contract.years, 1) << "the market's own term";
            EXPECT_TRUE(f.transactions.back().notes.empty());
        }
    }
    // An emergency deal the day ends at the user's club says why too.
    Franchise f = testworld::World();
    f.roster = FullClub(1, 60);
    // He is a thirteenth forward on an emergency deal while all twelve others are healthy. With
    // nobody left to cover for, the repair releases him and logs the reason.
    f.roster.mainSkaters.push_back(Aged(81, 30, LineupRole::Center, 50));
    f.roster.mainSkaters.back().contract.type = static_cast<int32_t>(ContractType::Emergency);
    NormalizeRoster(f, {}, "anaheim", f.roster, 3, true, nullptr, CapSwitch::Off);
    ASSERT_FALSE(f.transactions.empty());
    EXPECT_EQ(f.transactions.back().type, TransactionType::Release);
    EXPECT_EQ(f.transactions.back().playerKey, 81u);
    EXPECT_EQ(f.transactions.back().notes, "The emergency deal ended: the players it covered for are back");
}

TEST(RosterRepair, JuniorClubFillsWithGeneratedPlayers) {
    Franchise f = testworld::World();
    // Reading the entry creates an empty roster for the club. Everything found there afterwards
    // was put there by the repair: 18 skaters, 2 goalies and 3 scratched skaters, 23 in all.
    f.clubRosters["barrie"];
    // Starting at 10 instead of zero shows that the repair counts on from the stored value.
    // Twenty-three new players take it to 33, and the second repair must leave it there.
    f.mintCounter = 10;
    std::set<std::string> names;
    const int unmet = NormalizeRoster(f, {}, "barrie", f.clubRosters["barrie"], 2, false, &names, CapSwitch::Off);
    const FranchiseRoster& r = f.clubRosters["barrie"];
    EXPECT_EQ(unmet, 0);
    EXPECT_EQ(r.mainSkaters.size(), 18u);
    EXPECT_EQ(r.mainGoalies.size(), 2u);
    EXPECT_EQ(r.scratchedSkaters.size(), 3u);
    EXPECT_EQ(f.mintCounter, 10u + 23u);
    EXPECT_EQ(names.size(), 23u) << "every generated name is new";
    // A set keeps one copy of each number. Collecting the jerseys from all three lists and finding
    // 23 entries proves that no two players share one, scratched players included.
    std::set<int> numbers;
    for (const auto& p : r.mainSkaters) numbers.insert(p.player.jersey);
    for (const auto& g : r.mainGoalies) numbers.insert(g.player.jersey);
    for (const auto& p : r.scratchedSkaters) numbers.insert(p.player.jersey);
    EXPECT_EQ(numbers.size(), 23u);
    EXPECT_EQ(f.transactions.size(), 23u);
    EXPECT_EQ(NormalizeRoster(f, {}, "barrie", f.clubRosters["barrie"], 2, false, &names, CapSwitch::Off), 0);
    EXPECT_EQ(f.mintCounter, 33u) << "a legal roster is left alone";
}

TEST(RosterRepair, NeverMintsAPlayerWhoseNameStandsElsewhere) {
    // Barrie's own generated starter now plays in Moscow: a repair called
    // without a name set of its own must not mint him a second time.
    for (const bool wholeWorld : {false, true}) {
        Franchise f = testworld::World();
        f.clubRosters["barrie"];
        // The goalie is generated on a copy because the generator may change the franchise it is
        // given. The real world stays as it was, so its own repair starts from the same state that
        // produced this starter.
        Franchise scratch = f;
        const FranchiseGoalie starter = GenerateClubGoalie(scratch, "barrie", FranchiseRoster{}, 0, nullptr);
        f.clubRosters["moscow"].mainGoalies.push_back(starter);
        if (wholeWorld)
            NormalizeAllRosters(f, {}, 2, nullptr, CapSwitch::Off);
        else
            NormalizeRoster(f, {}, "barrie", f.clubRosters["barrie"], 2, false, nullptr, CapSwitch::Off);
        const FranchiseRoster& r = f.clubRosters["barrie"];
        ASSERT_EQ(r.mainGoalies.size(), 2u) << wholeWorld;
        // The comparison is by name, since a second copy of the same person could carry a
        // different key.
        for (const FranchiseGoalie& g : r.mainGoalies) EXPECT_NE(g.player.name, starter.player.name) << wholeWorld;
    }
}

TEST(RosterRepair, ClubsThatCannotMintCountUnmetNeeds) {
    Franchise f = testworld::World();
    f.clubRosters["coloradosprings"];
    // The roster is empty, so all twenty places of a lineup are open, yet the result is 4. The
    // return value must not be read as the number of missing players.
    EXPECT_EQ(NormalizeRoster(f, {}, "coloradosprings", f.clubRosters["coloradosprings"], 2, false, nullptr,
                              CapSwitch::Off),
              4);
}

TEST(RosterRepair, CrowdedMainSquadAndReservesUp) {
    Franchise f = testworld::World();
    FranchiseRoster& r = f.clubRosters["moscow"] = FullClub(1);
    // With key 40 the squad has 13 healthy forwards, one too many, while a much better centre
    // waits among the scratches. The repair has to bring him up and still finish with twelve.
    r.mainSkaters.push_back(Aged(40, 25, LineupRole::Center, 30));  // a 13th forward
    r.scratchedSkaters = {Aged(41, 25, LineupRole::Center, 90), Aged(42, 25, LineupRole::LeftDefence, 20),
                          Aged(43, 25, LineupRole::Center, 20)};
    r.mainSkaters[3].player.archetype = Archetype::Enforcer;
    for (auto& p : r.mainSkaters) p.player.ratings.Speed = 40;
    // This must come after the loop, which sets every speed to 40 and would wipe out the 1. The
    // low value puts key 4 behind the other regulars, so only his archetype keeps him in the
    // squad.
    r.mainSkaters[3].player.ratings.Speed = 1;  // an enforcer stays
    NormalizeRoster(f, {}, "moscow", r, 2, false, nullptr, CapSwitch::Off);
    EXPECT_EQ(HealthyForwards(r), 12);
    bool hasBest = false, hasEnforcer = false;
    for (const auto& p : r.mainSkaters) {
        hasBest |= p.player.key == 41;
        hasEnforcer |= p.player.key == 4;
    }
    EXPECT_TRUE(hasBest);
    EXPECT_TRUE(hasEnforcer);
}

TEST(RosterRepair, WomensTopClubSendsDownWithoutWaivers) {
    Franchise f = testworld::World("wtl_boston");
    f.league = "WOMEN_TOP_LEAGUE";
    f.roster = FullClub(500);
    const AffiliationMap map = ParseAffiliations("wtl_minnesota,abbotsford\n");
    // The club's keys start at 1 and its reserves at 100, while the user's club uses 500 and up,
    // so no player stands in two rosters. With six reserves it holds 18 + 2 + 6 = 26 players, and
    // one call moves just one of them to abbotsford.
    FranchiseRoster& r = f.clubRosters["wtl_minnesota"] = FullClub(1);
    for (uint64_t k = 0; k < 6; ++k) r.scratchedSkaters.push_back(Aged(100 + k, 25, LineupRole::Center));
    f.clubRosters["abbotsford"];
    NormalizeRoster(f, map, "wtl_minnesota", r, 2, false, nullptr, CapSwitch::Off);
    EXPECT_EQ(f.clubRosters["abbotsford"].mainSkaters.size(), 1u) << "one send-down a call";
    EXPECT_TRUE(f.waivers.empty());
}

TEST(RosterRepair, LowerLeagueCapReleasesSurplus) {
    Franchise f = testworld::World();
    FranchiseRoster& r = f.clubRosters["moscow"] = FullClub(1);
    // Ten reserves on top of the twenty regulars make 30 players. The repair has to shed four to
    // reach 26, and the released skaters go to the free agents instead of vanishing.
    for (uint64_t k = 0; k < 10; ++k) r.scratchedSkaters.push_back(Aged(100 + k, 25, LineupRole::Center, 30));
    NormalizeRoster(f, {}, "moscow", r, 2, false, nullptr, CapSwitch::Off);
    EXPECT_EQ(OrganisationCount(r), 26);
    EXPECT_FALSE(f.freeAgentPool.mainSkaters.empty());
}

TEST(RosterRepair, FarmTabClubsForTwoParents) {
    // Each row names a top club, its first farm club and its second. Abbotsford stands in two rows
    // and so gets the second farm clubs of both parents. They come back sorted by name, allen
    // before glensfalls, although the rows list them the other way round.
    const AffiliationMap map = ParseAffiliations("boston,abbotsford,glensfalls\natlanta,abbotsford,allen\nbuffalo,x,\n");
    EXPECT_EQ(FarmTabClubsFor(map, "boston"), (std::vector<std::string>{"abbotsford", "glensfalls"}));
    EXPECT_EQ(FarmTabClubsFor(map, "abbotsford"), (std::vector<std::string>{"allen", "glensfalls"}));
    EXPECT_TRUE(FarmTabClubsFor(map, "glensfalls").empty());
    EXPECT_TRUE(FarmTabClubsFor(map, "nowhere").empty());
}

TEST(RosterRepair, WorldPassIsSafeOnMissingRosters) {
    Franchise f = testworld::World();
    f.clubRosters["barrie"];
    // The entry with an empty name matches no club. The pass over all rosters must get past it and
    // still fill barrie, which starts empty.
    f.clubRosters[""];  // a damaged entry
    NormalizeAllRosters(f, {}, 1, nullptr, CapSwitch::On);
    EXPECT_EQ(f.clubRosters["barrie"].mainSkaters.size(), 18u);
}
