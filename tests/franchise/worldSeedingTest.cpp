// World seeding on small worlds: the contract terms by league, age, draft
// mark and scale, default rights with tier-1 parents, depth skaters, the
// European goalies, the pay floor of top-owned minor leaguers, and a second
// run that changes nothing.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "franchise/affiliations.h"
#include "franchise/franchise.h"
#include "franchise/save/franchiseFile.h"
#include "franchise/leagueWorld.h"
#include "franchise/worldSeeding.h"
#include "franchiseTestWorld.h"
#include "league/defaultTeams.h"
#include "league/leagueRules.h"
#include "league/rosterGenerator.h"

namespace {

using testworld::Goaltender;
using testworld::Skater;

// Runs the seeding steps for contracts, draft rights, depth players, pay floors and league
// finances on hand-made worlds, and checks the fields they write. Each test places a few players
// with chosen ages, ratings and deals in f.clubRosters or f.roster, calls one step, and reads the
// same franchise back. The steps build on each other: depth skaters arrive without a deal, and
// draft rights decide both the kind of contract and who counts as owned by a top club. Every step
// must leave alone what is already there, which one test checks by running the whole sequence
// again on a seeded world.
std::vector<std::string> ClubsOf(const std::string& league, size_t count) {
    std::vector<std::string> ids;
    for (const TeamInfo& team : DefaultTeams()) {
        if (team.League == league && ids.size() < count) ids.push_back(team.TeamID);
    }
    return ids;
}
// Throws when the league has no club, so a test fails at once instead of going on with an empty
// id.
std::string ClubOf(const std::string& league) { return ClubsOf(league, 1).at(0); }

// Works on a copy and returns it, which lets the calls be nested inside the roster lists below.
FranchisePlayer Aged(FranchisePlayer p, int age) {
    p.player.age = age;
    return p;
}
FranchiseGoalie AgedGoalie(FranchiseGoalie g, int age) {
    g.player.age = age;
    return g;
}

// Finds the first entry for the key, or null if there is none. The pointer leads into
// f.draftRights and is good only until that list changes.
const DraftRight* RightOf(const Franchise& f, uint64_t key) {
    for (const DraftRight& r : f.draftRights) {
        if (r.playerKey == key) return &r;
    }
    return nullptr;
}

}  // namespace

TEST(WorldSeeding, ContractTermsFollowLeagueAgeDraftMarkAndScale) {
    Franchise f = testworld::World("anaheim");  // start year 2028
    // The scale is set for the top league alone. The farm prospect's 1125 further down therefore
    // shows that he was priced on the top league's terms and not on those of the league he plays
    // in.
    SeedLeagueFinances(f, "TOP_LEAGUE").salaryScale = 150;
    const std::string farm = ClubOf("FARM_LEAGUE_TIER_1");
    const std::string junior = ClubOf("JUNIOR_TIER_1");
    const std::string college = ClubOf("COLLEGE_TIER_2");
    const std::string euro = ClubOf("EURO");

    // The first two skaters are alike in age, role and rating and differ only in their draft mark
    // below: 2027 for key 11, 0 for key 12. The third already has a deal at 900, which seeding
    // must not touch.
    f.clubRosters["boston"].mainSkaters = {Aged(Skater(11, LineupRole::LeftWing, 58), 21),
                                           Aged(Skater(12, LineupRole::LeftWing, 58), 21),
                                           Aged(Skater(13, LineupRole::Center, 70, 900), 27)};
    f.clubRosters[farm].mainSkaters = {Aged(Skater(21, LineupRole::Center, 58), 21)};
    f.clubRosters[junior].mainSkaters = {Aged(Skater(31), 24)};
    f.clubRosters[college].mainSkaters = {Aged(Skater(41), 24)};
    FranchisePlayer held = Aged(Skater(51, LineupRole::Center, 60), 26);
    // A rights-only entry does not count as a deal in a professional league, so this one must be
    // replaced although it runs for 3 years. The preference is already set and has to survive.
    held.contract = Contract{-1, 3, 0, static_cast<int32_t>(ContractType::RightsOnly)};
    held.preference = 4;
    f.clubRosters[euro].mainSkaters = {held};
    // The fields are player key, holder, draft year, pick number and round. A draft year of 0
    // means no draft mark.
    f.draftRights = {{11, "boston", 2027, 0, 0}, {12, "boston", 0, 0, 0}, {21, "boston", 2028, 0, 0}};
    // Has to be a copy, because seeding writes to the contracts in place.
    const Contract kept = f.clubRosters["boston"].mainSkaters[2].contract;

    SeedInitialContracts(f);

    const Contract& entry = f.clubRosters["boston"].mainSkaters[0].contract;
    // The draft mark of 2027 makes this an entry-level deal; the twin without a mark gets a
    // standard one.
    EXPECT_EQ(entry.type, static_cast<int32_t>(ContractType::EntryLevel));
    EXPECT_EQ(entry.salary, 1125);
    EXPECT_EQ(entry.minorSalary, 80);
    EXPECT_TRUE(entry.twoWay);
    EXPECT_EQ(entry.firstSeason, 2028);
    // The first season counts as one of the years: a deal of 3 years from 2028 ends with 2030.
    EXPECT_EQ(entry.lastSeason, 2028 + entry.years - 1);
    EXPECT_GE(entry.years, 1);
    EXPECT_LE(entry.years, 3);

    const Contract& standard = f.clubRosters["boston"].mainSkaters[1].contract;
    EXPECT_EQ(standard.type, static_cast<int32_t>(ContractType::Standard));
    EXPECT_EQ(standard.salary, 1050);
    EXPECT_FALSE(standard.twoWay);

    EXPECT_EQ(f.clubRosters["boston"].mainSkaters[2].contract, kept);

    // Priced on the top club's terms, then floored at 700 in the minors.
    const Contract& prospect = f.clubRosters[farm].mainSkaters[0].contract;
    EXPECT_EQ(prospect.type, static_cast<int32_t>(ContractType::EntryLevel));
    EXPECT_EQ(prospect.salary, 1125);
    EXPECT_EQ(prospect.minorSalary, 700);

    const Contract& juniorDeal = f.clubRosters[junior].mainSkaters[0].contract;
    EXPECT_EQ(juniorDeal.type, static_cast<int32_t>(ContractType::Standard));
    EXPECT_GT(juniorDeal.id, 0);

    const Contract& rights = f.clubRosters[college].mainSkaters[0].contract;
    // College players sign no professional deal. They get a one-year rights entry without pay, and
    // its id of -1 means that no contract number was used.
    EXPECT_EQ(rights.type, static_cast<int32_t>(ContractType::RightsOnly));
    EXPECT_EQ(rights.id, -1);
    EXPECT_EQ(rights.years, 1);
    EXPECT_EQ(rights.salary, 0);
    EXPECT_EQ(rights.lastSeason, 2028);

    const FranchisePlayer& euroPlayer = f.clubRosters[euro].mainSkaters[0];
    EXPECT_EQ(euroPlayer.contract.type, static_cast<int32_t>(ContractType::Standard));
    EXPECT_GT(euroPlayer.contract.id, 0);
    EXPECT_EQ(euroPlayer.preference, 4);

    // Five professional deals, numbered in seeding order from 1: the
    // clubs by id, players in squad order.
    std::set<int32_t> ids = {entry.id, standard.id, prospect.id, juniorDeal.id, euroPlayer.contract.id};
    EXPECT_EQ(ids, (std::set<int32_t>{1, 2, 3, 4, 5}));
    // Seven players were placed but five numbers used: the deal that was kept and the college
    // rights entry take none.
    EXPECT_EQ(f.nextContractId, 6);
    // The college league gets its finances entry even though its player is not paid.
    EXPECT_EQ(f.leagueFinances.count(LeagueForTeam(college)), 1u);
}

TEST(WorldSeeding, ArrivalContractKeepsADealAndTellsWhetherItWroteOne) {
    Franchise f = testworld::World();
    // The fields are id, years, salary and type, so this is a running deal of two years at 1500.
    Contract c{9, 2, 1500, 1};
    PlayerPreference pref = 3;
    // False means the deal was left as it is, and then no contract number may be used up either.
    EXPECT_FALSE(AssignArrivalContract(f, c, pref, 77, 28, 70, "TOP_LEAGUE", 100, 2030));
    EXPECT_EQ(c.id, 9);
    EXPECT_EQ(f.nextContractId, 1);

    Contract fresh;
    fresh.type = 0;
    // The 35 is the player's age, which here leads to a veteran deal. The return value of true
    // goes with the step of the counter from 1 to 2.
    EXPECT_TRUE(AssignArrivalContract(f, fresh, pref, 77, 35, 70, "TOP_LEAGUE", 100, 2030));
    EXPECT_EQ(fresh.type, static_cast<int32_t>(ContractType::Veteran));
    EXPECT_EQ(fresh.salary, 800);
    EXPECT_EQ(fresh.id, 1);
    EXPECT_EQ(f.nextContractId, 2);

    // A counter at the largest id (a damaged save) hands it out without
    // running over into negative ids.
    f.nextContractId = 2147483647;
    Contract last;
    EXPECT_TRUE(AssignArrivalContract(f, last, pref, 78, 28, 70, "EURO", 100, 2030));
    EXPECT_EQ(last.id, 2147483647);
    // The counter stays at the largest 32-bit value, since adding 1 to it would overflow.
    EXPECT_EQ(f.nextContractId, 2147483647);
}

TEST(WorldSeeding, DefaultRightsGoToTheFirstTier1ParentForYoungSkatersAndTheSecondForYoungGoalies) {
    Franchise f = testworld::World("anaheim");
    const std::string farm = ClubOf("FARM_LEAGUE_TIER_1");
    const std::string junior = ClubOf("JUNIOR_TIER_1");
    FranchiseRoster& r = f.clubRosters[farm];
    // The ages sit on both sides of the limits: a skater of 25 still goes to a parent and one of
    // 26 does not, and for the goalies below the same holds at 30 and 31.
    r.mainSkaters = {Aged(Skater(1), 26), Aged(Skater(2), 25)};
    r.scratchedSkaters = {Aged(Skater(3), 19), Aged(Skater(4), 22)};
    r.mainGoalies = {AgedGoalie(Goaltender(5), 30)};
    r.scratchedGoalies = {AgedGoalie(Goaltender(6), 31)};
    r.farmSkaters = {Aged(Skater(7), 20)};
    f.clubRosters[junior].mainSkaters = {Aged(Skater(8), 18)};
    f.roster.mainSkaters = {Aged(Skater(9), 20)};
    // Key 3 has a holder and must stay as it is. Key 4 has an entry with an empty holder, which
    // counts as not yet given out.
    f.draftRights = {{3, "carolina", 2025, 4, 2}, {4, "", 2020, 9, 9}};
    AffiliationMap aff;
    // Parents rank by club id and not as listed here, so anaheim is the first and takes the young
    // skaters, while boston is the second and takes the young goalies. The vegas entry names
    // another farm club and must have no effect.
    aff.tier1 = {{"boston", farm}, {"anaheim", farm}, {"vegas", "someone-else"}};

    SeedDefaultRights(f, aff, 2030);

    // A null holder stands for the farm club itself. The mark is the seeding year when the right
    // goes to a parent, and 0 when the player's own club keeps it, as with key 9 on the user's
    // roster.
    struct Expect {
        uint64_t key;
        const char* holder;
        int32_t mark;
    } cases[] = {{1, nullptr, 0}, {2, "anaheim", 2030}, {3, "carolina", 2025},
                 {4, "anaheim", 2030}, {5, "boston", 2030}, {6, nullptr, 0}, {9, "anaheim", 0}};
    for (const Expect& e : cases) {
        const DraftRight* right = RightOf(f, e.key);
        ASSERT_NE(right, nullptr) << e.key;
        EXPECT_EQ(right->holder, e.holder != nullptr ? std::string(e.holder) : farm) << e.key;
        EXPECT_EQ(right->draftYear, e.mark) << e.key;
    }
    // Filling an empty holder rewrites the whole entry, so the old 9s for pick and round must be
    // gone.
    EXPECT_EQ(RightOf(f, 4)->pickNumber, 0);
    EXPECT_EQ(RightOf(f, 4)->round, 0);
    EXPECT_EQ(RightOf(f, 3)->pickNumber, 4);
    EXPECT_EQ(RightOf(f, 7), nullptr);  // farm lists are not visited
    EXPECT_EQ(RightOf(f, 8), nullptr);  // nor amateur clubs
    // Keys 1 to 6 and 9, once each: the two entries that existed are updated or kept, never
    // doubled.
    EXPECT_EQ(f.draftRights.size(), 7u);
}

TEST(WorldSeeding, Tier1ClubWithoutParentsKeepsItsPlayersRightsAndWithOneParentSendsAllToIt) {
    const std::string farm = ClubOf("FARM_LEAGUE_TIER_1");
    // Without a parent the club keeps both rights and no mark is set. With one parent there is no
    // second to take the goalie, so he goes to boston like the skater, marked 2030.
    for (const bool withParent : {false, true}) {
        Franchise f = testworld::World("anaheim");
        f.clubRosters[farm].mainSkaters = {Aged(Skater(1), 19)};
        f.clubRosters[farm].mainGoalies = {AgedGoalie(Goaltender(2), 22)};
        AffiliationMap aff;
        if (withParent) aff.tier1 = {{"boston", farm}};
        SeedDefaultRights(f, aff, 2030);
        for (uint64_t key : {1u, 2u}) {
            ASSERT_NE(RightOf(f, key), nullptr) << key;
            EXPECT_EQ(RightOf(f, key)->holder, withParent ? "boston" : farm) << key;
            EXPECT_EQ(RightOf(f, key)->draftYear, withParent ? 2030 : 0) << key;
        }
    }
}

TEST(WorldSeeding, DepthSkatersTakeFreeNumbersAndEuropeanClubsWithOneOrTwoGoaliesGetAWeakOne) {
    Franchise f = testworld::World("anaheim");
    const std::vector<std::string> euros = ClubsOf("EURO", 4);
    ASSERT_EQ(euros.size(), 4u);
    // The four clubs start alike and are then changed to hold two, three, no and one goalie. Only
    // those with one or two may get another.
    for (const std::string& club : euros) f.clubRosters[club] = FromGameRoster(GenerateRoster(club, TeamTemplate(club), 1, nullptr));
    f.clubRosters[euros[1]].mainGoalies.push_back(f.clubRosters[euros[1]].mainGoalies[0]);  // three
    f.clubRosters[euros[2]].mainGoalies.clear();                                             // none
    f.clubRosters[euros[3]].mainGoalies.resize(1);                                           // one
    // One scratched skater is enough for a club to be passed over, so boston must still have one
    // afterwards and not three or four.
    f.clubRosters["boston"].scratchedSkaters = {Skater(900)};
    f.roster = FromGameRoster(GenerateRoster("anaheim", TeamTemplate("anaheim"), 1, nullptr));
    // New goalies take their keys from this counter, which is raised before use: 42 comes first.
    f.mintCounter = 41;

    SeedScratchedSkaters(f);

    EXPECT_EQ(f.clubRosters["boston"].scratchedSkaters.size(), 1u);
    // One world club and the user's own roster, which is stored apart from clubRosters and could
    // be missed by a walk over the clubs.
    for (const FranchiseRoster* r : {&f.clubRosters[euros[0]], &f.roster}) {
        ASSERT_EQ(r->scratchedSkaters.size(), 3u);
        const LineupRole roles[3] = {LineupRole::LeftWing, LineupRole::Center, LineupRole::LeftDefence};
        std::set<int> numbers;
        for (const FranchisePlayer& p : r->mainSkaters) numbers.insert(p.player.jersey);
        for (const FranchiseGoalie& g : r->mainGoalies) numbers.insert(g.player.jersey);
        for (int i = 0; i < 3; ++i) {
            const FranchisePlayer& p = r->scratchedSkaters[static_cast<size_t>(i)];
            EXPECT_EQ(p.player.role, roles[i]);
            EXPECT_GE(p.player.jersey, 2);
            EXPECT_LE(p.player.jersey, 97);
            // The set starts with the numbers of the dressed skaters and goalies and grows with
            // each depth skater, so two new ones sharing a number are caught as well.
            EXPECT_TRUE(numbers.insert(p.player.jersey).second) << "number " << p.player.jersey << " worn twice";
            EXPECT_EQ(p.seasons, p.player.experienceYears);
            // Depth skaters come without a deal; writing one is left to the contract step.
            EXPECT_EQ(p.contract, Contract{});
        }
    }

    EXPECT_EQ(f.clubRosters[euros[1]].mainGoalies.size(), 3u);
    EXPECT_TRUE(f.clubRosters[euros[2]].mainGoalies.empty());
    // Clubs by id: the two that qualify get the keys 42 and 43 with the top bit set.
    std::vector<std::string> qualifying = {euros[0], euros[3]};
    std::sort(qualifying.begin(), qualifying.end());
    for (size_t c = 0; c < qualifying.size(); ++c) {
        const FranchiseRoster& r = f.clubRosters[qualifying[c]];
        // The first club had two goalies and now has three, the other goes from one to two. Being
        // last in the list marks the new one.
        ASSERT_EQ(r.mainGoalies.size(), qualifying[c] == euros[0] ? 3u : 2u);
        const FranchiseGoalie& added = r.mainGoalies.back();
        EXPECT_EQ(added.player.key, (42u + c) | (1ull << 63));
        // Builds the expected goalie again from the same generator. The added one must have each
        // rating lowered by 14 and held within 1 to 99, so 70 becomes 56 and 10 becomes 1.
        const Goalie plain = GenerateGoalieAtSlot(qualifying[c], TeamTemplate(qualifying[c]), "EURO", false, 1,
                                                  105 + static_cast<int>(c), nullptr);
        for (int j = 0; j < GoalieRatings::kCount; ++j)
            EXPECT_EQ(added.player.ratings[j], std::clamp(plain.ratings[j] - 14, 1, 99));
        // Stops before the last goalie, who is the added one and would otherwise be compared with
        // himself.
        for (size_t g = 0; g + 1 < r.mainGoalies.size(); ++g)
            EXPECT_NE(r.mainGoalies[g].player.jersey, added.player.jersey);
    }
    // Two keys were handed out from 41, so the clubs that were passed over used none.
    EXPECT_EQ(f.mintCounter, 43u);
}

TEST(WorldSeeding, ASecondRunOverASeededSmallWorldChangesNothing) {
    std::vector<TeamInfo> clubs;
    const std::set<std::string> wanted = {"anaheim", "boston", ClubOf("FARM_LEAGUE_TIER_1"), ClubOf("EURO"),
                                          ClubOf("JUNIOR_TIER_1"), ClubOf("COLLEGE_TIER_1"), ClubOf("COLLEGE_TIER_2")};
    for (const TeamInfo& t : DefaultTeams()) {
        if (wanted.count(t.TeamID) != 0) clubs.push_back(t);
    }
    AffiliationMap aff;
    aff.tier1 = {{"boston", ClubOf("FARM_LEAGUE_TIER_1")}};
    const ClubRosterLoader load = [](const std::string& club) {
        return FromGameRoster(GenerateRoster(club, TeamTemplate(club), 1, nullptr));
    };
    Franchise f = testworld::World("anaheim");
    f.roster = load("anaheim");
    BuildLeagueWorldFrom(f, clubs, load, aff, {});
    // One less than the wanted clubs, because the user's club is kept in f.roster and has no entry
    // among the world clubs.
    ASSERT_EQ(f.clubRosters.size(), wanted.size() - 1);
    // Together with the draft rights this shows that the first build did seed something; otherwise
    // an unchanged second run would mean little.
    EXPECT_GT(f.nextContractId, 50);
    EXPECT_FALSE(f.draftRights.empty());

    // Comparing the saved form covers every field that a save holds, including the counters for
    // contract ids and new player keys.
    const std::string once = SerializeFranchise(f);
    // Each step is repeated by itself before the whole build is, so all of them have to recognise
    // their own earlier work. Depth skaters come first, as any new ones would also need rights and
    // contracts.
    SeedScratchedSkaters(f);
    SeedDefaultRights(f, aff, SeasonYear(f));
    SeedInitialContracts(f);
    BuildLeagueWorldFrom(f, clubs, load, aff, {});
    EXPECT_EQ(SerializeFranchise(f), once);
}

TEST(WorldSeeding, TopOwnedMinorLeaguersArePaidAtLeast700) {
    Franchise f = testworld::World("anaheim");
    const std::vector<std::string> farms = ClubsOf("FARM_LEAGUE_TIER_2", 1);
    const std::string farm = farms.at(0);
    const std::string otherFarm = ClubOf("FARM_LEAGUE_TIER_1");
    // On a two-way deal the floor applies to the minor-league salary: 80 rises to 700 and the 900
    // stays. On a one-way deal the salary itself is raised, as with the 300 of the next skater.
    FranchisePlayer twoWay = Skater(1, LineupRole::Center, 60, 900);
    twoWay.contract.twoWay = true;
    twoWay.contract.minorSalary = 80;
    FranchisePlayer oneWay = Skater(2, LineupRole::Center, 60, 300);
    FranchisePlayer noDeal = Skater(3);  // years 0: not touched
    FranchisePlayer farmOwned = Skater(4, LineupRole::Center, 60, 300);
    FranchisePlayer noRight = Skater(5, LineupRole::Center, 60, 300);
    FranchiseGoalie farmGoalie = Goaltender(6, 60, 650);
    f.clubRosters[farm].mainSkaters = {twoWay, oneWay, noDeal};
    // Neither of these may be raised: the right to key 4 belongs to a farm club, and key 5 has no
    // right at all. They also sit on the farm lists, which this step does visit, as the goalie
    // below shows.
    f.clubRosters[farm].farmSkaters = {farmOwned, noRight};
    f.clubRosters[farm].farmGoalies = {farmGoalie};
    f.clubRosters["boston"].mainSkaters = {Skater(7, LineupRole::Center, 60, 300)};  // not a farm club
    f.draftRights = {{1, "boston", 2027, 0, 0}, {2, "anaheim", 0, 0, 0}, {3, "boston", 0, 0, 0},
                     {4, otherFarm, 0, 0, 0},   {6, "boston", 0, 0, 0},  {7, "boston", 0, 0, 0},
                     {2, otherFarm, 0, 0, 0}};  // only the first entry of key 2 counts

    FloorTopOwnedMinors(f);

    const FranchiseRoster& r = f.clubRosters[farm];
    EXPECT_EQ(r.mainSkaters[0].contract.salary, 900);
    EXPECT_EQ(r.mainSkaters[0].contract.minorSalary, 700);
    EXPECT_EQ(r.mainSkaters[1].contract.salary, 700);
    EXPECT_EQ(r.mainSkaters[2].contract, Contract{});
    EXPECT_EQ(r.farmSkaters[0].contract.salary, 300);
    EXPECT_EQ(r.farmSkaters[1].contract.salary, 300);
    // Raised from 650, so the floor covers goalies too.
    EXPECT_EQ(r.farmGoalies[0].contract.salary, 700);
    EXPECT_EQ(f.clubRosters["boston"].mainSkaters[0].contract.salary, 300);

    // Salaries already at the floor must not move again in a second run.
    const std::string once = SerializeFranchise(f);
    FloorTopOwnedMinors(f);
    EXPECT_EQ(SerializeFranchise(f), once);
}

TEST(WorldSeeding, FinancesEntriesForTheOwnLeagueAndEveryWorldClubsLeagueOnly) {
    Franchise f = testworld::World("anaheim");
    f.league = "TOP_LEAGUE";
    const std::string farm = ClubOf("FARM_LEAGUE_TIER_2");
    const std::string junior = ClubOf("JUNIOR_TIER_2");
    // The rosters created below are empty; a league gets its finances entry because a club of it
    // exists, whether or not it has players.
    f.clubRosters[farm];
    f.clubRosters[junior];
    f.clubRosters["not_in_the_table"];  // no league code: no entry the save could not read back
    LeagueFinances edited = DefaultLeagueFinances("TOP_LEAGUE");
    // An edited ceiling tells an entry that was kept from one that was written again with the
    // defaults.
    edited.capCeiling = 80000;
    f.leagueFinances["TOP_LEAGUE"] = edited;

    SeedWorldLeagueFinances(f);
    // The top league, the farm league and the junior league; the club without a league code adds
    // nothing.
    EXPECT_EQ(f.leagueFinances.size(), 3u);
    EXPECT_EQ(f.leagueFinances.at("TOP_LEAGUE").capCeiling, 80000);  // kept as it was
    EXPECT_EQ(f.leagueFinances.at("FARM_LEAGUE_TIER_2"), DefaultLeagueFinances("FARM_LEAGUE_TIER_2"));
    EXPECT_EQ(f.leagueFinances.count("JUNIOR_TIER_2"), 1u);
    EXPECT_EQ(f.leagueFinances.count(""), 0u);

    Franchise own = testworld::World("anaheim");
    own.clubRosters[farm];
    // Looks at the user's league alone, so the farm club added above must not bring in an entry
    // for its league.
    SeedOwnLeagueFinances(own);
    EXPECT_EQ(own.leagueFinances.size(), 1u);
    EXPECT_EQ(own.leagueFinances.count("TOP_LEAGUE"), 1u);
}
