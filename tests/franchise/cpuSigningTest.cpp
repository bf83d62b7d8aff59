// The computer clubs' signings: the daily market pass, the roster repair's
// pool and European signers, the emergency-deal test and the shedding of
// emergency players.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "franchise/affiliations.h"
#include "franchise/franchiseContracts.h"
#include "franchise/franchiseLeagueRules.h"
#include "franchise/leagueRosters.h"
#include "franchise/market/clubKeysScope.h"
#include "franchise/market/cpuSignings.h"
#include "franchise/market/poolScanScope.h"
#include "franchise/rightsIndex.h"
#include "marketTestWorld.h"

using namespace markettest;
using testworld::Goaltender;
using testworld::Hurt;
using testworld::Skater;

namespace {

// forwards, defencemen and goalies of one rating on the club's main squad.
void Dress(FranchiseRoster& r, uint64_t base, int forwards, int defence, int goalies, int rating = 60,
           int32_t salary = 500) {
    // The base is the function's own copy and goes up with each player, so the keys run on through
    // forwards, defencemen and goalies. Base 100 with 12, 6 and 2 gives 100 to 111, 112 to 117 and
    // 118 to 119. Callers need bases far enough apart to keep the keys unique.
    for (int i = 0; i < forwards; ++i) r.mainSkaters.push_back(Skater(base++, LineupRole::Center, rating, salary));
    for (int i = 0; i < defence; ++i) r.mainSkaters.push_back(Skater(base++, LineupRole::LeftDefence, rating, salary));
    for (int i = 0; i < goalies; ++i) r.mainGoalies.push_back(Goaltender(base++, rating, salary));
}

FranchisePlayer PoolSkater(uint64_t key, LineupRole role, int rating) { return Aged(key, 27, role, rating); }

// Boston starts with exactly 12 forwards, 6 defencemen and 2 goalies, all rated 60 at 500 each, so
// its payroll is 10000. A test changes one thing and sees what that alone does. The member f is
// filled before the constructor body adds the players.
struct Market {
    Franchise f = MarketWorld();
    AffiliationMap affiliations;
    Market() {
        Dress(f.clubRosters["boston"], 100, 12, 6, 2);
        Dress(f.roster, 500, 11, 6, 2);  // the user's club is short, but never signs here
    }
    // Runs one day's pass and returns the number of signings. The market keeps its state, so a
    // second call acts as the next attempt on the same clubs and pool.
    int Run() { return SignCpuFreeAgents(f, affiliations, kYear, 3, CapSwitch::On); }
    FranchiseRoster& Boston() { return f.clubRosters["boston"]; }
};

}  // namespace

TEST(CpuSignings, AShortGroupTakesAnyFitPlayerWhateverHisOverall) {
    Market m;
    // Filling the gap comes before improving another group. The defenceman rated 90 would be a
    // large gain over a 60, yet the winger rated 30 is signed because boston has only 11 forwards.
    m.Boston().mainSkaters.erase(m.Boston().mainSkaters.begin());  // 11 forwards
    m.f.freeAgentPool.mainSkaters.push_back(PoolSkater(1, LineupRole::LeftWing, 30));
    m.f.freeAgentPool.mainSkaters.push_back(PoolSkater(2, LineupRole::LeftDefence, 90));
    EXPECT_EQ(m.Run(), 1);
    ASSERT_EQ(m.Boston().scratchedSkaters.size(), 1u);
    EXPECT_EQ(m.Boston().scratchedSkaters[0].player.key, 1u);
    // The user's club is a forward short as well and must still be left alone by the pass.
    EXPECT_TRUE(m.f.roster.scratchedSkaters.empty());
    EXPECT_EQ(m.f.transactions.back().type, TransactionType::FreeAgent);
}

TEST(CpuSignings, EqualSlotsGoGoalieDefenceForwardsAndOneSigningADay) {
    Market m;
    m.f.freeAgentPool.mainSkaters.push_back(PoolSkater(1, LineupRole::Center, 70));
    m.f.freeAgentPool.mainSkaters.push_back(PoolSkater(2, LineupRole::RightDefence, 70));
    m.f.freeAgentPool.mainGoalies.push_back(AgedGoalie(3, 27, 70));
    // Every candidate is rated 70 against slots of 60, so the gain is the same for all three and
    // only the order of the groups decides. Each run signs one player and leaves the rest for the
    // next.
    const uint64_t expected[] = {3, 2, 1};
    for (uint64_t key : expected) {
        EXPECT_EQ(m.Run(), 1);
        EXPECT_EQ(m.f.transactions.back().playerKey, key);
    }
}

TEST(CpuSignings, OnlyMoreThanTwoAboveTheSlotAndTheLowerKeyFirst) {
    Market m;
    // 62 is exactly two above the 60 in the slot and is not enough. 63 is the first rating that
    // is.
    m.f.freeAgentPool.mainGoalies.push_back(AgedGoalie(9, 27, 62));
    EXPECT_EQ(m.Run(), 0);
    m.f.freeAgentPool.mainGoalies.push_back(AgedGoalie(8, 27, 63));
    // Key 7 is added after key 8, so picking 7 shows that ties go by the key and not by the place
    // in the pool.
    m.f.freeAgentPool.mainGoalies.push_back(AgedGoalie(7, 27, 63));
    EXPECT_EQ(m.Run(), 1);
    EXPECT_EQ(m.f.transactions.back().playerKey, 7u);
}

TEST(CpuSignings, ThePlayersTheRulesLeaveOut) {
    struct Case {
        const char* what;
        std::function<void(Market&)> setup;
    } cases[] = {
        {"held to a contract worth more than his market salary",
         [](Market& m) {
             FranchisePlayer p = PoolSkater(1, LineupRole::Center, 70);
             // Overall 70 is worth 4800 on this market, far less than the 20000 he is held to.
             p.contract = Paid(9, 20000);
             m.f.freeAgentPool.mainSkaters.push_back(p);
         }},
        {"more than the cap room",
         [](Market& m) {
             // The other 19 players cost 9500, so the payroll becomes 100500 against a cap of
             // 95000.
             m.Boston().mainGoalies[0].contract.salary = 91000;  // over the cap: room 0
             m.f.freeAgentPool.mainSkaters.push_back(PoolSkater(1, LineupRole::Center, 70));
         }},
        {"a player with a pending qualifying offer",
         [](Market& m) {
             m.f.freeAgentPool.mainSkaters.push_back(PoolSkater(1, LineupRole::Center, 85));
             // The offer comes from calgary, and boston may not sign him while it is pending,
             // although 85 would be a clear gain.
             m.f.qualifyingOffers[1] = {"calgary", 3000};
         }},
        {"injured", [](Market& m) {
             FranchisePlayer p = PoolSkater(1, LineupRole::Center, 70);
             p.injury = Hurt(2);
             m.f.clubRosters["moscow"].mainSkaters.push_back(p);
         }},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh market, so a setup cannot hide or cause the result of the next.
        Market m;
        c.setup(m);
        EXPECT_EQ(m.Run(), 0) << c.what;
    }
}

TEST(CpuSignings, AFullOrganisationSignsOnlyIntoAnOpenGroupAndSendsSomeoneDown) {
    {
        Market m;
        // The goalie rated 80 would be far better than a 60, but with 23 healthy players and no
        // group short there is no place for him.
        Dress(m.Boston(), 200, 3, 0, 0, 50);  // 23 healthy: full, every group filled
        m.f.freeAgentPool.mainGoalies.push_back(AgedGoalie(1, 27, 80));
        EXPECT_EQ(m.Run(), 0);
    }
    Market m;
    // The farm club is needed as a destination: the signing makes 24 players and somebody has to
    // go down.
    m.affiliations.tier1["boston"] = "abbotsford";
    m.Boston().mainSkaters.erase(m.Boston().mainSkaters.begin());     // 11 forwards
    Dress(m.Boston(), 200, 0, 4, 0, 50);                               // 10 defencemen: 23 in all
    m.f.freeAgentPool.mainSkaters.push_back(PoolSkater(1, LineupRole::Center, 65));
    // Remembers the length of the log so that the entries of this run can be read by position:
    // first the signing, then the send-down.
    const size_t logged = m.f.transactions.size();
    EXPECT_EQ(m.Run(), 1);
    ASSERT_EQ(m.f.transactions.size(), logged + 2);
    const Transaction& signing = m.f.transactions[logged];
    EXPECT_EQ(signing.playerKey, 1u);
    EXPECT_NE(signing.contractId, 0);  // patched before the send-down was logged
    EXPECT_EQ(signing.contractId, m.Boston().scratchedSkaters.back().contract.id);
    const Transaction& down = m.f.transactions[logged + 1];
    EXPECT_EQ(down.type, TransactionType::SendDown);
    // Keys 200 to 203 are the four defencemen rated 50, while everyone else on the club is rated
    // 60 or more. Among those four the smallest key goes.
    EXPECT_EQ(down.playerKey, 200u);  // the weakest defenceman, smallest key
    EXPECT_EQ(m.f.clubRosters["abbotsford"].mainSkaters.at(0).player.key, 200u);
}

TEST(CpuSignings, WhoNeverSigns) {
    {
        Market m;  // the user's club is short a forward; boston is full
        m.f.freeAgentPool.mainSkaters.push_back(PoolSkater(1, LineupRole::Center, 30));
        EXPECT_EQ(m.Run(), 0);
    }
    {
        Market m;  // a short club of another league
        // Five forwards make the gap obvious, so a signing here could be prevented only by the
        // league check.
        Dress(m.f.clubRosters["abbotsford"], 300, 5, 6, 2);
        m.f.freeAgentPool.mainSkaters.push_back(PoolSkater(1, LineupRole::Center, 30));
        EXPECT_EQ(m.Run(), 0);
    }
    {
        Market m;  // a league that is not professional
        // Changing the league and the user's club turns the same world into a junior one. The
        // player is 18, so his age fits a junior club and is not what keeps him out.
        m.f.league = "JUNIOR_TIER_1";
        m.f.playerTeam = "barrie";
        Dress(m.f.clubRosters["brampton"], 300, 5, 6, 2);
        m.f.freeAgentPool.mainSkaters.push_back(Aged(1, 18, LineupRole::Center, 30));
        EXPECT_EQ(m.Run(), 0);
    }
    // A world without the market setup has to return 0 and not fail on what it lacks.
    Franchise empty = testworld::World();
    EXPECT_EQ(SignCpuFreeAgents(empty, AffiliationMap{}, kYear, 0, CapSwitch::On), 0);
}

TEST(CpuSignings, AFailedSigningEndsTheClubsTurnAndLeavesThePlayerForTheNext) {
    Market m;
    Dress(m.f.clubRosters["calgary"], 300, 12, 6, 2);
    // boston's pending qualifying offers leave its deal no room, though its cap room shows plenty.
    m.f.qualifyingOffers[77] = {"boston", 90000};
    // Boston's payroll leaves 85000 of room, but 90000 is promised to key 77, so the deal itself
    // finds nothing to pay with. Boston is tried and fails, and the goalie must still be in the
    // pool for calgary.
    m.f.freeAgentPool.mainGoalies.push_back(AgedGoalie(1, 27, 70));
    EXPECT_EQ(m.Run(), 1);
    EXPECT_EQ(m.f.clubRosters["calgary"].scratchedGoalies.size(), 1u);
    EXPECT_TRUE(m.Boston().scratchedGoalies.empty());
}

TEST(CpuSignings, AFarmClubTakesOnlyPlayersOfALowerFarmTierOrThePool) {
    struct Case {
        const char* listedWith;  // "" for the pool
        bool signs;
    } cases[] = {{"", true}, {"glensfalls", true}, {"belleville", false}, {"moscow", false}, {"tokyo", false}};
    for (const Case& c : cases) {
        Franchise f = testworld::World("abbotsford");
        f.league = "FARM_LEAGUE_TIER_1";
        // Naming a club with the index operator creates an empty roster for it. Without an entry
        // the club would not exist in this world.
        for (const char* club : {"bakersfield", "belleville", "glensfalls", "moscow", "tokyo"}) f.clubRosters[club];
        // 11 forwards leave bakersfield one short. The candidate is therefore wanted in every
        // case, and only the place where he is listed decides.
        Dress(f.clubRosters["bakersfield"], 100, 11, 6, 2);
        FranchisePlayer p = Aged(1, 27, LineupRole::Center, 50);
        // An empty name puts the player into the pool. Otherwise he goes to the spares of that
        // club, and glensfalls is the one club in the table that must give him up.
        if (*c.listedWith) {
            f.clubRosters[c.listedWith].scratchedSkaters.push_back(p);
        } else {
            f.freeAgentPool.mainSkaters.push_back(p);
        }
        EXPECT_EQ(SignCpuFreeAgents(f, AffiliationMap{}, kYear, 0, CapSwitch::On), c.signs ? 1 : 0) << c.listedWith;
    }
}

TEST(PoolSigners, TheBestFitPlayerOfThePoolSignsToTheMainSquad) {
    Franchise f = MarketWorld();
    f.freeAgentPool.mainSkaters = {PoolSkater(1, LineupRole::Center, 70), PoolSkater(2, LineupRole::LeftDefence, 90),
                                   PoolSkater(3, LineupRole::LeftWing, 75), PoolSkater(4, LineupRole::RightWing, 75)};
    FranchisePlayer hurt = PoolSkater(5, LineupRole::Center, 95);
    hurt.injury = Hurt(1);
    f.freeAgentPool.mainSkaters.push_back(hurt);
    FranchisePlayer drafted = PoolSkater(6, LineupRole::Center, 95);
    // A record with a real draft ties him to calgary. Rated 95, he would be first choice for
    // boston if rights were not checked, just as the injured player would be.
    f.draftRights.push_back({6, "calgary", 2027, 1, 1});
    f.freeAgentPool.mainSkaters.push_back(drafted);
    ASSERT_TRUE(SignBestFreeAgentSkater(f, "boston", false, kYear, 0, kUnlimitedCapRoom));
    ASSERT_EQ(f.clubRosters["boston"].mainSkaters.size(), 1u);
    EXPECT_EQ(f.clubRosters["boston"].mainSkaters[0].player.key, 3u);  // 75, met first
    // One of six has left. The injured and the drafted player are passed over but stay in the
    // pool.
    EXPECT_EQ(f.freeAgentPool.mainSkaters.size(), 5u);
    // The cap room passed in limits the market salary (overall 70 at 150: 4800).
    EXPECT_FALSE(SignBestFreeAgentSkater(f, "anaheim", false, kYear, 0, 4799 - 1950));
    // 6675 is exactly the market salary of overall 75, so a room equal to the price is enough.
    EXPECT_TRUE(SignBestFreeAgentSkater(f, "anaheim", false, kYear, 0, 6675));
    EXPECT_EQ(f.roster.mainSkaters.at(0).player.key, 4u);
    // The flag asks for a defenceman, so the player rated 90, ignored by the calls for a forward,
    // is now the one to sign.
    EXPECT_TRUE(SignBestFreeAgentSkater(f, "anaheim", true, kYear, 0, kUnlimitedCapRoom));
    EXPECT_FALSE(SignBestFreeAgentGoalie(f, "anaheim", kYear, 0, kUnlimitedCapRoom));  // no goalies at all
}

TEST(PoolSigners, ARoomBelowTheFloorOfTheMarketSignsNobody) {
    Franchise f = MarketWorld();
    f.freeAgentPool.mainSkaters = {PoolSkater(1, LineupRole::Center, 50)};  // asks the floor: 700 x 150 / 100
    // The price is 1050, so 1049 fails by one. A failed attempt must also leave the pool as it
    // was.
    EXPECT_FALSE(SignBestFreeAgentSkater(f, "boston", false, kYear, 0, 1049));
    EXPECT_EQ(f.freeAgentPool.mainSkaters.size(), 1u);
    EXPECT_TRUE(SignBestFreeAgentSkater(f, "boston", false, kYear, 0, 1050));
    EXPECT_TRUE(f.freeAgentPool.mainSkaters.empty());
}

TEST(PoolSigners, JuniorClubsTakeTheirAgeBandAndNoProfessionals) {
    Franchise f = MarketWorld();
    FranchisePlayer pro = Aged(1, 18, LineupRole::Center, 80);
    pro.topLeagueGames = 1;
    // The two stronger players are ruled out, one by a single top-league game and the other by
    // being 22. The 17-year-old rated 50 is all that remains.
    f.freeAgentPool.mainSkaters = {pro, Aged(2, 22, LineupRole::Center, 80), Aged(3, 17, LineupRole::Center, 50)};
    ASSERT_TRUE(SignBestFreeAgentSkater(f, "barrie", false, kYear, 0, kUnlimitedCapRoom));
    EXPECT_EQ(f.clubRosters["barrie"].mainSkaters.at(0).player.key, 3u);
    // A junior club signs rights and not a professional deal, hence type 5.
    EXPECT_EQ(f.clubRosters["barrie"].mainSkaters.at(0).contract.type, 5);
}

TEST(PoolSigners, EmergencySignersTakeOnlyWhomAnEmergencyDealCanPay) {
    Franchise f = MarketWorld();
    f.freeAgentPool.mainGoalies = {AgedGoalie(1, 27, 62), AgedGoalie(2, 27, 61)};
    ASSERT_TRUE(SignEmergencyGoalie(f, "boston", kYear, 0));
    const FranchiseGoalie& g = f.clubRosters["boston"].mainGoalies.at(0);
    EXPECT_EQ(g.player.key, 2u);  // 62 is worth 1800, over the 1500 limit
    EXPECT_EQ(g.contract.type, 4);
    EXPECT_EQ(g.contract.salary, 1425);
    EXPECT_TRUE(f.draftRights.empty());  // no rights on an emergency deal
    // The goalie rated 62 is still in the pool, so the refusal comes from his price and not from
    // an empty list.
    EXPECT_FALSE(SignEmergencyGoalie(f, "boston", kYear, 0));
    EXPECT_FALSE(SignEmergencySkater(f, "boston", true, kYear, 0));  // an empty pool
}

namespace {

// One move of a run of roster repairs: a pool signing (F forward, D
// defenceman, G goalie, E emergency forward) and the key it should take (0:
// nobody), or R, the club releasing that key back into the pool.
struct PoolMove {
    // The club's letter move and the expected key are checked one by one, so a wrong choice is
    // reported at the move where it happens and not only in the final pool.
    char act;
    const char* club;
    uint64_t key;
};

struct PoolRun {
    const char* what;
    std::vector<FranchisePlayer> skaters;
    std::vector<FranchiseGoalie> goalies;
    std::vector<PoolMove> moves;
    // The order counts as well as the keys: those who stayed keep their places, and a released
    // player goes to the end.
    std::vector<uint64_t> poolAfter;  // skaters then goalies, in pool order
    // Changes the world before the first move. The default does nothing, so a run without special
    // rights or college records can leave it out.
    std::function<void(Franchise&)> world = [](Franchise&) {};
};

FranchiseRoster& RosterOf(Franchise& f, const std::string& club) {
    // The user's club is kept in f.roster. Looking it up in clubRosters would create an empty
    // second roster and the test would watch the wrong one.
    return club == f.playerTeam ? f.roster : f.clubRosters[club];
}

// Lists the main squad only, which is where the pool signers put their players.
std::vector<uint64_t> KeysOn(const FranchiseRoster& r) {
    std::vector<uint64_t> keys;
    for (const FranchisePlayer& p : r.mainSkaters) keys.push_back(p.player.key);
    for (const FranchiseGoalie& g : r.mainGoalies) keys.push_back(g.player.key);
    return keys;
}

}  // namespace

TEST(PoolSigners, ARunOfSigningsAndReleasesTakesTheFirstOfTiesAndKeepsThePoolsOrder) {
    FranchisePlayer hurt = PoolSkater(9, LineupRole::Center, 95);
    hurt.injury = Hurt(1);
    FranchisePlayer held = PoolSkater(28, LineupRole::Center, 95);
    // The contract is worth far more than any market salary, so this player stays in the pool
    // through the whole run although his 95 is the best rating in it.
    held.contract = Paid(900, 999999);
    FranchisePlayer professional = Aged(23, 19, LineupRole::Center, 86);
    // Professional games bar him from the junior and college clubs, so he is still there when
    // boston asks, at 86 against the 70 of key 27.
    professional.proGames = 5;
    const std::vector<PoolRun> runs = {
        {"ties go to the earlier place, whatever the position asked",
         {PoolSkater(1, LineupRole::Center, 80), PoolSkater(2, LineupRole::LeftDefence, 80), hurt,
          PoolSkater(3, LineupRole::LeftWing, 80), PoolSkater(4, LineupRole::Center, 70),
          PoolSkater(5, LineupRole::RightDefence, 80)},
         {},
         {{'F', "boston", 1}, {'D', "boston", 2}, {'F', "anaheim", 3}, {'D', "anaheim", 5}, {'F', "boston", 4},
          {'F', "boston", 0}, {'D', "anaheim", 0}},
         {9}},
        {"a player released in the run stands at the end of the pool and signs again",
         {PoolSkater(1, LineupRole::Center, 75), PoolSkater(2, LineupRole::Center, 80),
          PoolSkater(3, LineupRole::Center, 75)},
         {},
         {{'F', "boston", 2}, {'R', "boston", 2}, {'F', "anaheim", 2}, {'F', "boston", 1}},
         {3}},
        {"released players lose ties to those who stayed",
         {PoolSkater(1, LineupRole::Center, 72), PoolSkater(2, LineupRole::LeftDefence, 72),
          PoolSkater(3, LineupRole::Center, 72), PoolSkater(4, LineupRole::Center, 60)},
         {},
         {{'F', "boston", 1}, {'D', "boston", 2}, {'R', "boston", 1}, {'F', "anaheim", 3}, {'R', "boston", 2},
          {'F', "anaheim", 1}, {'D', "boston", 2}},
         {4}},
        {"goalies and emergency deals in the same run",
         {PoolSkater(1, LineupRole::Center, 61), PoolSkater(2, LineupRole::Center, 62),
          PoolSkater(3, LineupRole::Center, 61)},
         {AgedGoalie(11, 27, 70), AgedGoalie(12, 27, 70), AgedGoalie(13, 27, 65)},
         {{'E', "boston", 1}, {'G', "boston", 11}, {'F', "anaheim", 2}, {'G', "anaheim", 12}, {'E', "boston", 3},
          {'E', "boston", 0}},
         {13}},
        {"a graduate or a player of four college seasons signs for a junior club only, one with professional "
         "games for a professional club only, and nobody takes a player held to a dearer contract",
         {held, Aged(21, 19, LineupRole::Center, 90), Aged(22, 19, LineupRole::Center, 88), professional,
          Aged(25, 19, LineupRole::Center, 80), Aged(26, 19, LineupRole::Center, 80),
          Aged(27, 19, LineupRole::Center, 70)},
         {},
         {{'F', "coloradosprings", 25}, {'F', "barrie", 21}, {'F', "coloradosprings", 26}, {'F', "barrie", 22},
          {'F', "boston", 23}, {'F', "coloradosprings", 27}, {'F', "barrie", 0}},
         {28},
         [](Franchise& f) {
             // Key 21 is out of college as a graduate and key 22 by his four counted seasons. Both
             // are rated above the others the college club may take, so a missed check would show
             // in its first signing.
             f.alumni.push_back({kYear - 1, 21, "Skater 21", "C", 19, AlumniReason::Graduated});
             f.collegeSeasons[22] = 4;
         }},
        {"a drafted player stays in the pool, whichever of his rights records names the draft",
         {PoolSkater(31, LineupRole::Center, 90), PoolSkater(32, LineupRole::Center, 85),
          PoolSkater(33, LineupRole::Center, 80)},
         {},
         {{'F', "boston", 32}, {'F', "anaheim", 33}, {'F', "boston", 0}},
         {31},
         [](Franchise& f) {
             // Rights held by boston without a draft do not keep key 32 from signing there.
             f.draftRights.push_back({32, "boston", 0, 0, 0});
             // This record alone would not mark key 31 as drafted, but the next one does. A search
             // that stops at the player's first record would wrongly let him sign.
             f.draftRights.push_back({31, "calgary", 0, 0, 0});
             f.draftRights.push_back({31, "calgary", 2027, 1, 1});
         }},
    };
    for (const PoolRun& run : runs) {
        // Every run is played twice and must give the same signings and the same pool, once from
        // the plain lists and once through the kept rows and index. The second form has to follow
        // each signing and release as it happens.
        for (const bool kept : {false, true}) {
            SCOPED_TRACE(run.what);
            SCOPED_TRACE(kept ? "with the pool's rows and the rights index kept across the run"
                              : "reading the lists themselves");
            Franchise f = MarketWorld();
            f.freeAgentPool.mainSkaters = run.skaters;
            f.freeAgentPool.mainGoalies = run.goalies;
            run.world(f);
            // As in the off-season's repairs, where the pool signings are most.
            const ClubKeysScope clubKeys(f);
            // Optional values let one loop body run with or without the scopes, and they allow the
            // pool scope to be closed before the pool is read.
            std::optional<PoolScanScope> poolScan;
            std::optional<RightsIndexScope> rights;
            if (kept) {
                poolScan.emplace(f);
                rights.emplace(f);
            }
            for (size_t i = 0; i < run.moves.size(); ++i) {
                const PoolMove& m = run.moves[i];
                SCOPED_TRACE("move " + std::to_string(i));
                FranchiseRoster& roster = RosterOf(f, m.club);
                if (m.act == 'R') {
                    auto& list = roster.mainSkaters;
                    const auto it = std::find_if(list.begin(), list.end(),
                                                 [&](const FranchisePlayer& p) { return p.player.key == m.key; });
                    ASSERT_NE(it, list.end());
                    // The player is moved out before the entry is erased, since erasing destroys
                    // what the iterator points to. The release then takes over the moved copy.
                    FranchisePlayer p = std::move(*it);
                    list.erase(it);
                    ReleaseSkaterToFreeAgency(f, std::move(p), kYear, m.club, 0);
                    continue;
                }
                // The keys from before the signing are compared with those after it, so the
                // newcomer is found without relying on where in the squad he was put.
                const std::vector<uint64_t> before = KeysOn(roster);
                bool signedOne = false;
                switch (m.act) {
                case 'F': signedOne = SignBestFreeAgentSkater(f, m.club, false, kYear, 0, kUnlimitedCapRoom); break;
                case 'D': signedOne = SignBestFreeAgentSkater(f, m.club, true, kYear, 0, kUnlimitedCapRoom); break;
                case 'G': signedOne = SignBestFreeAgentGoalie(f, m.club, kYear, 0, kUnlimitedCapRoom); break;
                case 'E': signedOne = SignEmergencySkater(f, m.club, false, kYear, 0); break;
                }
                // A key of 0 means that nobody may sign. Such a move ends here because there is no
                // newcomer to compare.
                ASSERT_EQ(signedOne, m.key != 0);
                if (m.key == 0) continue;
                std::vector<uint64_t> added;
                for (uint64_t key : KeysOn(roster))
                    if (std::find(before.begin(), before.end(), key) == before.end()) added.push_back(key);
                // Comparing whole lists also catches a signing that adds two players or none.
                EXPECT_EQ(added, std::vector<uint64_t>{m.key});
            }
            // The signings' entries leave the pool when the scope closes.
            poolScan.reset();
            std::vector<uint64_t> pool;
            for (const FranchisePlayer& p : f.freeAgentPool.mainSkaters) pool.push_back(p.player.key);
            for (const FranchiseGoalie& g : f.freeAgentPool.mainGoalies) pool.push_back(g.player.key);
            EXPECT_EQ(pool, run.poolAfter);
        }
    }
}

TEST(EmergencyDeals, TheScreensTestAnswersWithOneSentence) {
    struct Case {
        const char* what;
        std::function<void(Franchise&)> setup;
        const char* club;
        uint64_t key;
        CapSwitch cap;
        // The rows also fix the order of the checks. Two goalies at 5000 leave plenty of room, yet
        // the answer names the goaltenders, and an unknown key is reported before the room for an
        // ordinary contract is looked at.
        const char* reason;  // "" when allowed
    } cases[] = {
        {"unknown club", [](Franchise&) {}, "calgary", 1, CapSwitch::On, "That club is not in this league."},
        {"the cap switched off", [](Franchise&) {}, "boston", 1, CapSwitch::Off, "There is no salary cap in this league."},
        {"a league without a cap", [](Franchise&) {}, "barrie", 1, CapSwitch::On, "There is no salary cap in this league."},
        {"enough skaters, even without goalies",
         [](Franchise& f) { Dress(f.clubRosters["boston"], 100, 12, 6, 0, 60, 5000); }, "boston", 1, CapSwitch::On,
         "The club already dresses enough skaters."},
        {"not in the pool", [](Franchise&) {}, "boston", 9, CapSwitch::On, "They are no longer a free agent."},
        {"enough goalies", [](Franchise& f) { Dress(f.clubRosters["boston"], 100, 0, 0, 2, 60, 5000); }, "boston", 3,
         CapSwitch::On, "The club already dresses enough goaltenders."},
        {"room for an ordinary contract", [](Franchise&) {}, "boston", 1, CapSwitch::On,
         "There is room for an ordinary contract."},
        {"worth more than an emergency deal (62: 1800)",
         [](Franchise& f) { Dress(f.clubRosters["boston"], 100, 1, 0, 0, 60, 95000); }, "boston", 2, CapSwitch::On,
         "They are worth more than an emergency deal may pay."},
        {"affordable (61: 1425)", [](Franchise& f) { Dress(f.clubRosters["boston"], 100, 1, 0, 0, 60, 95000); },
         "boston", 1, CapSwitch::On, ""},
    };
    for (const Case& c : cases) {
        Franchise f = MarketWorld();
        // 61 and 62 stand on either side of the limit for an emergency deal: 1425 can be paid and
        // 1800 cannot.
        f.freeAgentPool.mainSkaters = {PoolSkater(1, LineupRole::Center, 61), PoolSkater(2, LineupRole::Center, 62)};
        f.freeAgentPool.mainGoalies = {AgedGoalie(3, 27, 61)};
        c.setup(f);
        // A marker shows whether the text was written. When the signing is allowed, the string
        // must still hold it.
        std::string reason = "untouched";
        const bool allowed = EmergencySigningAllowed(f, c.club, c.key, kYear, reason, c.cap);
        // A row with an empty reason expects permission. The first character of an empty string is
        // the zero that ends it, which is what this compares.
        EXPECT_EQ(allowed, *c.reason == 0) << c.what;
        EXPECT_EQ(reason, *c.reason ? c.reason : "untouched") << c.what;
    }
}

TEST(EmergencyDeals, SurplusEmergencyPlayersGoOnlyWhenTheyOutnumberTheInjured) {
    // Builds 12 regulars and two emergency forwards at 1000 each. The regulars' salary sets how
    // tight the cap is: at 7000 the whole squad costs 86000 of 95000.
    auto world = [](int32_t otherSalary) {
        Franchise f = MarketWorld();
        FranchiseRoster& r = f.clubRosters["boston"];
        Dress(r, 100, 12, 0, 0, 60, otherSalary);
        for (uint64_t key : {1, 2}) {
            // The ratings 50 and 55 make key 1 the weaker of the two, so the test can tell which
            // one is let go first.
            FranchisePlayer e = Skater(key, LineupRole::Center, key == 1 ? 50 : 55, 1000);
            e.contract.type = 4;
            r.mainSkaters.push_back(e);
        }
        return f;
    };
    {
        // Room to spare, two emergency forwards and one injured regular.
        Franchise f = world(7000);
        // One injured regular justifies one emergency player, so one of the two is surplus.
        f.clubRosters["boston"].mainSkaters[0].injury = Hurt(5);
        ReleaseSurplusEmergency(f, f.clubRosters["boston"], "boston", kYear, 2, CapSwitch::On);
        // The weaker emergency player goes; the other covers the injured one.
        EXPECT_EQ(f.freeAgentPool.mainSkaters.size(), 1u);
        EXPECT_EQ(f.freeAgentPool.mainSkaters.at(0).player.key, 1u);
        EXPECT_EQ(f.transactions.back().type, TransactionType::Release);
    }
    {
        // The cap is tight and the group is down to its lineup size: nobody goes, though nobody is injured.
        Franchise f = world(9450);  // ten regulars leave 500 of room: tight
        FranchiseRoster& r = f.clubRosters["boston"];
        // Two regulars are removed, which leaves ten and the two emergency players: exactly the 12
        // forwards of a lineup. Releasing anyone would open a gap that the club could not pay to
        // fill.
        r.mainSkaters.erase(r.mainSkaters.begin(), r.mainSkaters.begin() + 2);
        ReleaseSurplusEmergency(f, r, "boston", kYear, 2, CapSwitch::On);
        EXPECT_TRUE(f.freeAgentPool.mainSkaters.empty());
        // With the cap switched off both go.
        ReleaseSurplusEmergency(f, r, "boston", kYear, 2, CapSwitch::Off);
        // The roster is the same as before, so the cap switch alone changes the answer.
        EXPECT_EQ(f.freeAgentPool.mainSkaters.size(), 2u);
    }
    {
        // Room to spare, but the group is at its lineup size with a regular
        // hurt: the repair would sign an emergency forward straight back, so
        // both stay; healed, the room is for ordinary deals and both go.
        Franchise f = world(7000);
        FranchiseRoster& r = f.clubRosters["boston"];
        r.mainSkaters.erase(r.mainSkaters.begin(), r.mainSkaters.begin() + 2);
        // The payroll is now ten times 7000 and there is ample room. Only the injury differs from
        // the healed case below, so it alone keeps both players on the club.
        r.mainSkaters[0].injury = Hurt(5);
        ReleaseSurplusEmergency(f, r, "boston", kYear, 2, CapSwitch::On);
        EXPECT_TRUE(f.freeAgentPool.mainSkaters.empty());
        // An empty injury makes the player fit again.
        r.mainSkaters[0].injury = Injury{};
        ReleaseSurplusEmergency(f, r, "boston", kYear, 2, CapSwitch::On);
        EXPECT_EQ(f.freeAgentPool.mainSkaters.size(), 2u);
    }
}

TEST(EuropeSigners, OnlyAEuropeanClubsSparesAndAThirdDressedGoalie) {
    Franchise f = MarketWorld();
    f.clubRosters["stpetersburg"];
    // He is the best defenceman in Europe here, but he dresses for his club and only spares may be
    // taken. The search must settle for key 2, rated 70.
    f.clubRosters["moscow"].mainSkaters.push_back(Aged(1, 27, LineupRole::LeftDefence, 90));
    f.clubRosters["moscow"].scratchedSkaters.push_back(Aged(2, 27, LineupRole::LeftDefence, 70));
    f.clubRosters["stpetersburg"].scratchedSkaters.push_back(Aged(3, 27, LineupRole::RightWing, 65));
    f.clubRosters["tokyo"].scratchedSkaters.push_back(Aged(4, 27, LineupRole::Center, 80));  // not European
    ASSERT_TRUE(SignFromEurope(f, AffiliationMap{}, "boston", true, kYear, 1, CapSwitch::On));
    ASSERT_EQ(f.clubRosters["boston"].mainSkaters.size(), 1u);
    EXPECT_EQ(f.clubRosters["boston"].mainSkaters[0].player.key, 2u);
    // A player taken from another club is logged as a signing, not as a free agent like those the
    // daily pass takes from the pool.
    EXPECT_EQ(f.transactions.back().type, TransactionType::Signing);
    EXPECT_EQ(f.transactions.back().contractId, f.clubRosters["boston"].mainSkaters[0].contract.id);
    // The rights move with the player, so boston holds them afterwards.
    EXPECT_EQ(f.draftRights.back().holder, "boston");
    ASSERT_TRUE(SignFromEurope(f, AffiliationMap{}, "boston", false, kYear, 1, CapSwitch::On));
    EXPECT_EQ(f.clubRosters["boston"].mainSkaters.back().player.key, 3u);
    // Both European spares are gone. The centre rated 80 in Tokyo is still available and must not
    // be taken.
    EXPECT_FALSE(SignFromEurope(f, AffiliationMap{}, "boston", false, kYear, 1, CapSwitch::On));

    for (int dressed : {2, 3}) {
        Franchise g = MarketWorld();
        for (int i = 0; i < dressed; ++i) g.clubRosters["moscow"].mainGoalies.push_back(AgedGoalie(10 + i, 27, 70));
        // Two goalies are what the club dresses and neither can be spared. The third is free to go
        // even though he is on the main squad.
        EXPECT_EQ(SignGoalieFromEurope(g, AffiliationMap{}, "boston", kYear, 1, CapSwitch::On), dressed == 3);
    }
}

TEST(EuropeSigners, RightsAndPayDecide) {
    struct Case {
        const char* what;
        std::function<void(Franchise&, AffiliationMap&)> setup;
        bool signs;
    } cases[] = {
        {"rights held by a European club", [](Franchise& f, AffiliationMap&) { f.draftRights.push_back({1, "moscow", 0, 0, 0}); }, false},
        {"rights held by the signing club", [](Franchise& f, AffiliationMap&) { f.draftRights.push_back({1, "boston", 0, 0, 0}); }, true},
        {"rights held by another club", [](Franchise& f, AffiliationMap&) { f.draftRights.push_back({1, "calgary", 0, 0, 0}); }, false},
        {"rights within the organisation",
         [](Franchise& f, AffiliationMap& a) {
             // Abbotsford becomes boston's farm club, so rights held there count as boston's own.
             a.tier1["boston"] = "abbotsford";
             f.draftRights.push_back({1, "abbotsford", 0, 0, 0});
         },
         true},
        {"a salary over the room", [](Franchise& f, AffiliationMap&) {
             // He is held to 2000, and with a payroll of 93500 boston has 1500 left.
             f.clubRosters["moscow"].scratchedSkaters[0].contract = Paid(5, 2000);
             Dress(f.clubRosters["boston"], 100, 1, 0, 0, 60, 93500);
         }, false},
        {"too young for the league", [](Franchise& f, AffiliationMap&) { f.clubRosters["moscow"].scratchedSkaters[0].player.age = 18; }, false},
    };
    for (const Case& c : cases) {
        Franchise f = MarketWorld();
        AffiliationMap a;
        f.clubRosters["moscow"].scratchedSkaters.push_back(Aged(1, 27, LineupRole::Center, 70));
        // The setup runs after the player has been placed, because some cases change the first
        // entry of that list.
        c.setup(f, a);
        EXPECT_EQ(SignFromEurope(f, a, "boston", false, kYear, 1, CapSwitch::On), c.signs) << c.what;
    }
}

TEST(EuropeSigners, TheRunsRostersSignAsTheWalkOfTheWorld) {
    // Rosters found before the first signing serve every one after it, with
    // the European lists changed by the signings and by moves between them.
    Franchise walked = MarketWorld();
    walked.clubRosters["stpetersburg"];
    walked.clubRosters["moscow"].scratchedSkaters = {Aged(1, 27, LineupRole::LeftDefence, 70),
                                                     Aged(2, 27, LineupRole::Center, 75)};
    walked.clubRosters["stpetersburg"].scratchedSkaters = {Aged(3, 27, LineupRole::LeftDefence, 72)};
    walked.clubRosters["stpetersburg"].scratchedGoalies = {AgedGoalie(4, 27, 66)};
    // The copy is made before anything is indexed, so both worlds start equal and the found
    // rosters belong to this copy alone.
    Franchise found = walked;
    const LeagueClubLists lists = ClubsByLeagueIn(found);
    // Serves all the steps from here on. It must keep reading the live lists, since players are
    // added to and removed from them between the calls.
    LeagueRosters rosters(found, lists);
    const struct {
        const char* what;
        std::function<bool(Franchise&, LeagueRosters*)> step;
    } steps[] = {
        {"a defenceman", [](Franchise& f, LeagueRosters* r) {
             return SignFromEurope(f, AffiliationMap{}, "boston", true, kYear, 1, CapSwitch::On, r);
         }},
        {"a better defenceman sent to Moscow's spares", [](Franchise& f, LeagueRosters*) {
             // Adding a player may move the list's storage. He is rated above everyone left, so
             // the next call signs him only if it sees the change.
             f.clubRosters["moscow"].scratchedSkaters.push_back(Aged(5, 27, LineupRole::RightDefence, 80));
             return true;
         }},
        {"the next defenceman", [](Franchise& f, LeagueRosters* r) {
             return SignFromEurope(f, AffiliationMap{}, "boston", true, kYear, 1, CapSwitch::On, r);
         }},
        {"a forward", [](Franchise& f, LeagueRosters* r) {
             return SignFromEurope(f, AffiliationMap{}, "boston", false, kYear, 1, CapSwitch::On, r);
         }},
        {"a goalie", [](Franchise& f, LeagueRosters* r) {
             return SignGoalieFromEurope(f, AffiliationMap{}, "boston", kYear, 1, CapSwitch::On, r);
         }},
        {"none left", [](Franchise& f, LeagueRosters* r) {
             return SignFromEurope(f, AffiliationMap{}, "boston", false, kYear, 1, CapSwitch::On, r);
         }},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        // Each step runs on both worlds, with the found rosters in one and a null pointer, meaning
        // the full walk, in the other. A change made by a step therefore reaches both.
        EXPECT_EQ(s.step(found, &rosters), s.step(walked, nullptr));
        // Compares the entire franchise, so a difference in the log, the rights or the contract
        // ids would show as well as a different player.
        EXPECT_TRUE(found == walked);
    }
    // Keys 3, 5 and 2 signed in that order. Key 1 is a defenceman and cannot answer the last call
    // for a forward, and the goalie is on a list of his own.
    EXPECT_EQ(found.clubRosters["boston"].mainSkaters.size(), 3u);
}
