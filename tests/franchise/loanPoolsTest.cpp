// The loan pools: who the user's club may borrow from its paired leagues,
// who it has on loan, what a borrowed contract costs against the cap, and
// the rights rule that a top-league organisation pays a farm player.
#include <gtest/gtest.h>

#include <algorithm>

#include "franchise/development/loanPools.h"
#include "franchise/franchise.h"
#include "franchise/salaryCap.h"
#include "franchiseTestWorld.h"
#include "leagueClubs.h"

using testworld::ClubIn;
using testworld::Goaltender;
using testworld::Hurt;
using testworld::Skater;

namespace {

// Everyone built here is a centre, so skater rows are expected to show position C. The default
// salary of 500 is read back by the last test.
FranchisePlayer Aged(uint64_t key, int32_t age, int rating = 60, int32_t salary = 500) {
    FranchisePlayer p = Skater(key, LineupRole::Center, rating, salary);
    p.player.age = age;
    return p;
}

FranchiseGoalie AgedGoalie(uint64_t key, int32_t age = 25, int rating = 60) {
    FranchiseGoalie g = Goaltender(key, rating, 400);
    g.player.age = age;
    return g;
}

// `skaters` healthy main skaters aged 25 with keys from `first`, two goalies.
FranchiseRoster Lender(uint64_t first, int skaters, int goalies = 2) {
    FranchiseRoster r;
    for (int i = 0; i < skaters; ++i) r.mainSkaters.push_back(Aged(first + static_cast<uint64_t>(i), 25));
    // Goalie keys start 50 above the first skater key, so Lender(100, 19) holds skaters 100 to 118
    // and goalies 150 and 151. Lenders whose first keys lie 100 apart never share a key at these
    // sizes.
    for (int i = 0; i < goalies; ++i) r.mainGoalies.push_back(AgedGoalie(first + 50 + static_cast<uint64_t>(i)));
    return r;
}

// The world is built around a club of the given league and its league field is then set to match,
// because most tests pass f.league on as the borrowing league.
Franchise In(const std::string& league) {
    Franchise f = testworld::World(ClubIn(league));
    f.league = league;
    return f;
}

// The rows' order is kept, so a comparison with a literal list also checks the ranking.
std::vector<uint64_t> Keys(const std::vector<LoanCandidate>& rows) {
    std::vector<uint64_t> keys;
    for (const LoanCandidate& r : rows) keys.push_back(r.key);
    return keys;
}

// Each club is named once and the names are sorted, so the result tells who lends but nothing
// about the ranking of the players.
std::vector<std::string> Lenders(const std::vector<LoanCandidate>& rows) {
    std::vector<std::string> clubs;
    for (const LoanCandidate& r : rows)
        if (std::find(clubs.begin(), clubs.end(), r.lender) == clubs.end()) clubs.push_back(r.lender);
    std::sort(clubs.begin(), clubs.end());
    return clubs;
}

}  // namespace

// Each lender has 19 healthy skaters and two goalies, enough to lend from a main list, so a club
// absent from the answer was ruled out by its league and not by a thin roster.
TEST(LoanPools, ATierThreeClubBorrowsFromTiersFourAndTwoOnly) {
    const std::string t4 = ClubIn("FARM_LEAGUE_TIER_4");
    const std::string t2 = ClubIn("FARM_LEAGUE_TIER_2");
    const std::string t1 = ClubIn("FARM_LEAGUE_TIER_1");
    const std::string otherT3 = ClubIn("FARM_LEAGUE_TIER_3", 1);
    auto world = [&](const std::string& league) {
        Franchise f = In(league);
        f.clubRosters[t4] = Lender(100, 19);
        f.clubRosters[t2] = Lender(200, 19);
        f.clubRosters[t1] = Lender(300, 19);
        f.clubRosters[otherT3] = Lender(400, 19);
        f.clubRosters["boston"] = Lender(500, 19);
        return f;
    };
    std::vector<std::string> expected{t4, t2};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Lenders(BorrowableLoansFor(world("FARM_LEAGUE_TIER_3"), "FARM_LEAGUE_TIER_3", CapSwitch::On)), expected);
    for (const char* league : {"FARM_LEAGUE_TIER_1", "TOP_LEAGUE", "JUNIOR_TIER_1", "COLLEGE_TIER_1"}) {
        EXPECT_TRUE(BorrowableLoansFor(world(league), league, CapSwitch::On).empty()) << league;
        EXPECT_FALSE(LeagueBorrowsOnLoan(league)) << league;
    }
    for (const char* league : {"FARM_LEAGUE_TIER_2", "FARM_LEAGUE_TIER_3", "FARM_LEAGUE_TIER_4", "WOMEN_EURO"})
        EXPECT_TRUE(LeagueBorrowsOnLoan(league)) << league;
}

// The counted players are 20 healthy main skaters, 3 scratched skaters and 3 main goalies, 26 in
// all, and at 26 nobody is offered. The injured skater, the farm skater and the scratched goalie
// are there to show that they do not count.
TEST(LoanPools, AFullUserClubGetsNobodyWhateverItsOtherLists) {
    Franchise f = In("FARM_LEAGUE_TIER_3");
    f.clubRosters[ClubIn("FARM_LEAGUE_TIER_4")] = Lender(100, 19);
    FranchiseRoster& r = f.roster;
    for (uint64_t k = 1; k <= 20; ++k) r.mainSkaters.push_back(Aged(k, 25));
    for (uint64_t k = 21; k <= 23; ++k) r.scratchedSkaters.push_back(Aged(k, 25));
    for (uint64_t k = 24; k <= 26; ++k) r.mainGoalies.push_back(AgedGoalie(k));
    FranchisePlayer hurt = Aged(27, 25);
    hurt.injury = Hurt(9);
    r.mainSkaters.push_back(hurt);
    r.farmSkaters.push_back(Aged(28, 25));
    r.scratchedGoalies.push_back(AgedGoalie(29));
    EXPECT_TRUE(BorrowableLoansFor(f, f.league, CapSwitch::On).empty());
    // Taking out one healthy skater is the only change between the two questions, so the lender's
    // roster cannot be what opens the list.
    r.mainSkaters.erase(r.mainSkaters.begin());  // 25 counted
    EXPECT_FALSE(BorrowableLoansFor(f, f.league, CapSwitch::On).empty());
}

// Eighteen main skaters with none scratched close the whole club, goalies included. A nineteenth
// skater or a single scratched one opens the entire main list, so one spare yields 19 candidates
// and not one. Goalies then need a spare of their own: a third main goalie, or a scratched one
// behind the two.
TEST(LoanPools, AMainListLenderNeedsASpareSkaterAndKeepsTwoGoalies) {
    const std::string t3 = ClubIn("FARM_LEAGUE_TIER_3");
    struct Case {
        int skaters;
        int scratched;
        int goalies;
        int scratchedGoalies;
        size_t skatersLent;
        size_t goaliesLent;
    } cases[] = {
        {18, 0, 3, 0, 0, 0},   // nobody, not even a goalie
        {19, 0, 2, 0, 19, 0},  // the two goalies stay
        {19, 0, 3, 0, 19, 3},
        {19, 0, 2, 1, 19, 2},  // a scratched goalie frees the main ones
        {18, 1, 2, 0, 18, 0},  // a scratched skater opens the main list, not the scratched one
    };
    for (const Case& c : cases) {
        Franchise f = In("FARM_LEAGUE_TIER_4");
        FranchiseRoster lender = Lender(100, c.skaters, c.goalies);
        // Keys from 180 and 190 stay clear of those Lender gave out, which end at 118 for skaters
        // and 152 for goalies in these cases.
        for (int i = 0; i < c.scratched; ++i) lender.scratchedSkaters.push_back(Aged(180 + static_cast<uint64_t>(i), 25));
        for (int i = 0; i < c.scratchedGoalies; ++i) lender.scratchedGoalies.push_back(AgedGoalie(190 + static_cast<uint64_t>(i)));
        f.clubRosters[t3] = lender;
        const std::vector<LoanCandidate> rows = BorrowableLoansFor(f, f.league, CapSwitch::On);
        const size_t goalies = static_cast<size_t>(std::count_if(rows.begin(), rows.end(), [](const LoanCandidate& r) {
            return r.goalie;
        }));
        EXPECT_EQ(rows.size() - goalies, c.skatersLent) << c.skaters << "/" << c.scratched << "/" << c.goalies;
        EXPECT_EQ(goalies, c.goaliesLent) << c.skaters << "/" << c.scratched << "/" << c.goalies;
        for (const LoanCandidate& r : rows) {
            // Even where a scratched player opened the list, the rows must come from the main
            // squad.
            EXPECT_EQ(r.squad, Squad::Main);
            EXPECT_FALSE(r.scratchedOnly);
        }
    }
}

// Ten skaters and one goalie would be too few for a main-list lender without scratched players,
// but here size plays no part: the two scratched players are offered and the main list never is.
// Both are rated 60, so the smaller key comes first.
TEST(LoanPools, AWomensTopClubLendsOnlyItsScratchedPlayers) {
    Franchise f = In("WOMEN_EURO");
    FranchiseRoster lender = Lender(100, 10, 1);
    lender.scratchedSkaters = {Aged(150, 25)};
    lender.scratchedGoalies = {AgedGoalie(151)};
    f.clubRosters[ClubIn("WOMEN_TOP_LEAGUE")] = lender;
    const std::vector<LoanCandidate> rows = BorrowableLoansFor(f, f.league, CapSwitch::On);
    EXPECT_EQ(Keys(rows), (std::vector<uint64_t>{150, 151}));
    for (const LoanCandidate& r : rows) {
        EXPECT_EQ(r.squad, Squad::Scratched);
        EXPECT_TRUE(r.scratchedOnly);
    }
    EXPECT_EQ(rows[0].position, "C");
    EXPECT_EQ(rows[1].position, "G");
}

TEST(LoanPools, AgesInjuriesAndLoansHoldPlayersBack) {
    struct Case {
        const char* borrower;
        const char* lenderLeague;
        bool scratched;
    } leagues[] = {{"WOMEN_EURO", "WOMEN_TOP_LEAGUE", true}, {"FARM_LEAGUE_TIER_3", "FARM_LEAGUE_TIER_4", false}};
    for (const Case& c : leagues) {
        Franchise f = In(c.borrower);
        FranchiseRoster lender = Lender(100, 19, 2);
        // The five special players must stand on the list this lender lends from, or they would be
        // missing for the wrong reason. The reference changes the local roster, so it has to be
        // filled before that roster is copied into the world.
        auto& list = c.scratched ? lender.scratchedSkaters : lender.mainSkaters;
        FranchisePlayer hurt = Aged(3, 25);
        hurt.injury = Hurt(4);
        list.insert(list.end(), {Aged(1, 19), Aged(2, 40), hurt, Aged(4, 25), Aged(5, 25)});
        const std::string club = ClubIn(c.lenderLeague);
        f.clubRosters[club] = lender;
        f.loans.push_back({4, club, "elsewhere", 2030, 3});     // lent to another club
        f.loans.push_back({5, "elsewhere", club, 2030, 3});     // borrowed by the lender itself
        const std::vector<uint64_t> keys = Keys(BorrowableLoansFor(f, f.league, CapSwitch::On));
        const bool euro = std::string(c.borrower) == "WOMEN_EURO";
        // The nineteen-year-old separates the two borrowers: the euro club may have him and the
        // farm club may not. The forty-year-old is open to both.
        EXPECT_EQ(std::count(keys.begin(), keys.end(), 1u), euro ? 1 : 0) << c.borrower;
        EXPECT_EQ(std::count(keys.begin(), keys.end(), 2u), 1) << c.borrower;
        for (uint64_t held : {3u, 4u, 5u}) EXPECT_EQ(std::count(keys.begin(), keys.end(), held), 0) << held;
    }
}

// The roster order is 9, 3, 7 and the expected order 7, 3, 9: rating 71 leads, and the tie at 70
// goes to the smaller key. Three main skaters are enough for lending here because a scratched one
// stands behind them; rated 75, he would head the list if he were offered.
TEST(LoanPools, BestOverallFirstThenKey) {
    Franchise f = In("FARM_LEAGUE_TIER_3");
    FranchiseRoster lender = Lender(100, 0, 0);
    lender.mainSkaters = {Aged(9, 25, 70), Aged(3, 25, 70), Aged(7, 25, 71)};
    lender.scratchedSkaters = {Aged(50, 25, 75)};  // opens the main list; not lent itself
    f.clubRosters[ClubIn("FARM_LEAGUE_TIER_4")] = lender;
    EXPECT_EQ(Keys(BorrowableLoansFor(f, f.league, CapSwitch::On)), (std::vector<uint64_t>{7, 3, 9}));
}

// For a farm borrower the contract is free when a top league club, men's or women's, holds the
// player's rights; a farm holder, a blank holder or no record leaves the full 800. The euro
// borrower pays 800 even for key 1, whose rights boston holds. With the cap off or an emergency
// contract the charge is 0.
TEST(LoanPools, CapChargeOfABorrowedContract) {
    const std::string farm = ClubIn("FARM_LEAGUE_TIER_3");
    const std::string euro = ClubIn("WOMEN_EURO");
    Contract plain;
    plain.salary = 800;
    Contract emergency = plain;
    emergency.type = static_cast<int32_t>(ContractType::Emergency);
    Franchise f = In("FARM_LEAGUE_TIER_3");
    f.draftRights.push_back({1, "boston", 2028, 3, 1});
    f.draftRights.push_back({2, ClubIn("WOMEN_TOP_LEAGUE"), 2028, 3, 1});
    f.draftRights.push_back({3, ClubIn("FARM_LEAGUE_TIER_2"), 2028, 3, 1});
    f.draftRights.push_back({4, "", 2028, 3, 1});
    f.draftRights.push_back({4, "boston", 2029, 3, 1});  // only the first record counts
    struct Case {
        std::string borrower;
        uint64_t key;
        const Contract* contract;
        CapSwitch cap;
        int64_t charge;
    } cases[] = {
        {farm, 1, &plain, CapSwitch::On, 0},       {farm, 2, &plain, CapSwitch::On, 0},
        {farm, 3, &plain, CapSwitch::On, 800},     {farm, 4, &plain, CapSwitch::On, 800},
        {farm, 5, &plain, CapSwitch::On, 800},     {euro, 1, &plain, CapSwitch::On, 800},
        {farm, 5, &plain, CapSwitch::Off, 0},      {farm, 5, &emergency, CapSwitch::On, 0},
        {euro, 5, &emergency, CapSwitch::On, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LoanCapChargeFor(f, c.borrower, c.key, *c.contract, c.cap), c.charge)
            << c.borrower << " " << c.key << " " << static_cast<bool>(c.cap);
    EXPECT_TRUE(TopLeagueHolds(f, 1));
    EXPECT_TRUE(TopLeagueHolds(f, 2));
    EXPECT_FALSE(TopLeagueHolds(f, 3));
    // Key 4 has a later record naming boston, but the blank holder in his first one settles the
    // answer, just as it does for the charge.
    EXPECT_FALSE(TopLeagueHolds(f, 4));
    EXPECT_FALSE(TopLeagueHolds(f, 5));
    EXPECT_TRUE(f.leagueFinances.empty());  // the questions add nothing
}

TEST(LoanPools, CandidatesCarryTheirCapCharge) {
    Franchise f = In("FARM_LEAGUE_TIER_3");
    FranchiseRoster lender = Lender(100, 0, 0);
    // Ratings 70 and 60 fix the order, so on[0] is key 1 and on[1] is key 2. Key 1 is charged his
    // whole salary of 650, while key 2 costs nothing despite his 700, since boston holds his
    // rights.
    lender.mainSkaters = {Aged(1, 25, 70, 650), Aged(2, 25, 60, 700)};
    // He opens the lender's main list and is not a candidate himself, hence two rows and not
    // three.
    lender.scratchedSkaters = {Aged(50, 25, 40)};
    f.clubRosters[ClubIn("FARM_LEAGUE_TIER_4")] = lender;
    f.draftRights.push_back({2, "boston", 2028, 3, 1});
    const std::vector<LoanCandidate> on = BorrowableLoansFor(f, f.league, CapSwitch::On);
    ASSERT_EQ(on.size(), 2u);
    EXPECT_EQ(on[0].salary, 650);
    EXPECT_EQ(on[0].capCharge, 650);
    EXPECT_EQ(on[1].capCharge, 0);
    for (const LoanCandidate& c : BorrowableLoansFor(f, f.league, CapSwitch::Off)) EXPECT_EQ(c.capCharge, 0);
}

// The borrower's farm and scratched lists are searched as well as the main one, and the rows come
// best first: 72, 66, 60. A loan record alone is not enough, since the player must still be on the
// roster, and key 1's second loan, to another club, must not give him a second row.
TEST(LoanPools, BorrowedPlayersStillOnTheBorrowersRoster) {
    Franchise f = In("FARM_LEAGUE_TIER_3");
    const std::string user = f.playerTeam;
    f.roster.mainSkaters = {Aged(1, 25, 60)};
    f.roster.farmSkaters = {Aged(2, 25, 72)};
    f.roster.scratchedGoalies = {AgedGoalie(3, 25, 66)};
    f.loans = {{1, "lenderA", user, 2030, 1}, {2, "lenderB", user, 2030, 2}, {3, "lenderC", user, 2030, 3},
               {4, "lenderD", user, 2030, 4},   // he has left the user's club
               {1, "lenderE", "other", 2030, 5}};  // a loan to another club
    const std::vector<LoanedIn> rows = LoansBorrowedBy(f, user);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].key, 2u);
    EXPECT_EQ(rows[0].owner, "lenderB");
    EXPECT_EQ(rows[1].key, 3u);
    EXPECT_TRUE(rows[1].goalie);
    EXPECT_EQ(rows[1].position, "G");
    EXPECT_EQ(rows[2].key, 1u);
    EXPECT_EQ(rows[2].salary, 500);
    EXPECT_TRUE(LoansBorrowedBy(f, "nowhere").empty());
}
