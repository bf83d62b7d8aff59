// National squads inside a franchise world: rosters from squads, the user's
// men, short nations, fillers and the mending of older fillers.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "franchise/cupWorldSquads.h"
#include "franchise/franchise.h"

namespace {

using season::IntlCandidate;
using season::NationShortfall;

// Builds small franchise worlds by hand and checks how the cup finds, counts and creates national
// players in them. Players are known by their key, and the same key may stand in several rosters,
// so the tests name the copies or place them to show which one was used. A nation needs 12
// forwards, 6 defencemen and 2 goalies to be viable. Fillers make up what is lacking, and their
// keys have the top bit set, as this constant has, which keeps them apart from the small keys
// given here.
constexpr uint64_t kMinted = 1ull << 63;

FranchisePlayer Skater(uint64_t key, Nationality nation, LineupRole role, const std::string& name = "",
                       int32_t jersey = 0, int32_t injuredDays = 0) {
    FranchisePlayer p;
    p.player.id = static_cast<int32_t>(key);
    p.player.key = key;
    p.player.name = name;
    p.player.jersey = jersey;
    p.player.nationality = nation;
    p.player.role = role;
    p.injury.daysLeft = injuredDays;
    return p;
}

// Goalies wear 30 unless told otherwise, so goalies made without a number share one.
FranchiseGoalie Goalie(uint64_t key, Nationality nation, const std::string& name = "", int32_t jersey = 30) {
    FranchiseGoalie g;
    g.player.id = static_cast<int32_t>(key);
    g.player.key = key;
    g.player.name = name;
    g.player.jersey = jersey;
    g.player.nationality = nation;
    return g;
}

// A club of one nation with the given numbers of forwards, defencemen and
// goalies, keys from firstKey upward.
FranchiseRoster NationClub(Nationality nation, int forwards, int defence, int goalies, uint64_t firstKey) {
    FranchiseRoster roster;
    // The counter runs on through all three loops: 12 forwards, 6 defencemen and 2 goalies from
    // 1000 get the keys 1000 to 1011, 1012 to 1017, and 1018 and 1019.
    uint64_t key = firstKey;
    for (int i = 0; i < forwards; ++i) roster.mainSkaters.push_back(Skater(key++, nation, LineupRole::Center));
    for (int i = 0; i < defence; ++i) roster.mainSkaters.push_back(Skater(key++, nation, LineupRole::LeftDefence));
    for (int i = 0; i < goalies; ++i) roster.mainGoalies.push_back(Goalie(key++, nation));
    return roster;
}

// The counts follow the lists, so every key given is in use. The lists may not be longer than the
// 18 and 2 places of a squad.
season::NationalSquad SquadOf(std::vector<uint64_t> skaters, std::vector<uint64_t> goalies) {
    season::NationalSquad squad;
    for (size_t i = 0; i < skaters.size(); ++i) squad.skaters[i] = skaters[i];
    for (size_t i = 0; i < goalies.size(); ++i) squad.goalies[i] = goalies[i];
    squad.skaterCount = static_cast<int32_t>(skaters.size());
    squad.goalieCount = static_cast<int32_t>(goalies.size());
    return squad;
}

std::vector<std::string> Names(const std::vector<FranchisePlayer>& list) {
    std::vector<std::string> out;
    for (const FranchisePlayer& p : list) out.push_back(p.player.name);
    return out;
}

TEST(CupWorldSquads, ASquadBecomesTheHealthyPlayersOfTheirFirstCopy) {
    Franchise f;
    f.playerTeam = "own";
    f.roster.farmSkaters.push_back(Skater(1, Nationality::SWE, LineupRole::Center, "own copy", 10));
    f.freeAgentPool.mainSkaters.push_back(Skater(1, Nationality::SWE, LineupRole::Center, "pool copy", 11));
    f.freeAgentPool.mainSkaters.push_back(Skater(2, Nationality::SWE, LineupRole::Center, "pool two", 12));
    f.clubRosters["alpha"].mainSkaters.push_back(Skater(2, Nationality::SWE, LineupRole::Center, "club two", 12));
    f.clubRosters["alpha"].scratchedSkaters.push_back(
        Skater(3, Nationality::SWE, LineupRole::Center, "hurt", 13, 3));
    f.clubRosters["beta"].mainSkaters.push_back(Skater(4, Nationality::SWE, LineupRole::LeftDefence, "fit", 10, 0));
    f.clubRosters["beta"].farmGoalies.push_back(Goalie(5, Nationality::SWE, "keeper"));
    // Key 3 is hurt, and skater 77 and goalie 6 are in no roster; such keys are left out without a
    // substitute.
    const FranchiseRoster out = season::FranchiseSquadFor(f, SquadOf({1, 2, 3, 4, 77}, {5, 6}));
    // The user's own roster comes before the free agents, and these before the other clubs. Farm
    // and scratched lists are searched too, and the result follows the order of the squad.
    EXPECT_EQ(Names(out.mainSkaters), (std::vector<std::string>{"own copy", "pool two", "fit"}));
    ASSERT_EQ(out.mainGoalies.size(), 1u);
    EXPECT_EQ(out.mainGoalies[0].player.name, "keeper");
    // The own copy and the defenceman both wore 10: one of them moves.
    EXPECT_NE(out.mainSkaters[0].player.jersey, out.mainSkaters[2].player.jersey);
    EXPECT_TRUE(out.scratchedSkaters.empty() && out.farmSkaters.empty() && out.farmGoalies.empty());
}

TEST(CupWorldSquads, TheUsersMenOnASquadCountGoaliesAndSkipUnknownKeys) {
    Franchise f;
    f.playerTeam = "own";
    f.roster.mainSkaters.push_back(Skater(1, Nationality::FIN, LineupRole::Center));
    f.roster.scratchedGoalies.push_back(Goalie(7, Nationality::FIN));
    f.clubRosters["alpha"].mainSkaters.push_back(Skater(2, Nationality::FIN, LineupRole::Center));
    f.freeAgentPool.mainSkaters.push_back(Skater(3, Nationality::FIN, LineupRole::Center));
    // Skater 1 and goalie 7 belong to the user. Skater 2 is with another club, 3 is a free agent
    // and 99 is unknown, so the count is 2.
    EXPECT_EQ(season::PlayerClubMenOnSquad(f, SquadOf({1, 2, 3, 99}, {7})), 2);
    // Keys past the used places do not count.
    season::NationalSquad squad = SquadOf({2, 1}, {7});
    // Key 1 is the user's man but sits in the second place, outside a count of 1; with no goalie
    // place in use, goalie 7 does not count either.
    squad.skaterCount = 1;
    squad.goalieCount = 0;
    EXPECT_EQ(season::PlayerClubMenOnSquad(f, squad), 0);
}

// The third field marks a goalie and the fourth a defenceman; a forward has neither. The first
// field is the same in every entry, so a nation is measured by its number of entries.
std::vector<IntlCandidate> Pool(Nationality nation, int forwards, int defence, int goalies) {
    std::vector<IntlCandidate> pool;
    for (int i = 0; i < forwards; ++i) pool.push_back({1, nation, false, false, 50});
    for (int i = 0; i < defence; ++i) pool.push_back({1, nation, false, true, 50});
    for (int i = 0; i < goalies; ++i) pool.push_back({1, nation, true, false, 50});
    return pool;
}

TEST(CupWorldSquads, ShortNationsComeFewestMissingFirst) {
    std::vector<IntlCandidate> candidates;
    for (const auto& part : {Pool(Nationality::CAN, 10, 6, 2),    // 2 forwards short
                             Pool(Nationality::USA, 12, 6, 2),    // viable
                             Pool(Nationality::SWE, 12, 6, 1),    // 1 goalie short
                             Pool(Nationality::NOR, 12, 5, 2),    // 1 defenceman short
                             Pool(Nationality::FIN, 0, 0, 1)})    // 18 skaters and a goalie short
        candidates.insert(candidates.end(), part.begin(), part.end());
    // The order goes by the sum of the three gaps: SWE and NOR lack one each, CAN two and FIN 12 +
    // 6 + 1 = 19. USA lacks nothing and is left out, as are nations without a single candidate.
    EXPECT_EQ(season::ShortNations(candidates),
              (std::vector<NationShortfall>{{Nationality::SWE, 0, 0, 1},
                                            {Nationality::NOR, 0, 1, 0},
                                            {Nationality::CAN, 2, 0, 0},
                                            {Nationality::FIN, 12, 6, 1}}));
    EXPECT_TRUE(season::ShortNations({}).empty());
}

// Seven viable nations (USA to GER), CAN one forward, one defenceman and one
// goalie short, PRK four short.
Franchise SevenNationWorld() {
    Franchise f;
    f.playerTeam = "own";
    f.league = "TOP_LEAGUE";
    // The counter is raised before it is used, so the first filler made in this world gets 501.
    f.mintCounter = 500;
    for (int n = 1; n <= 7; ++n)
        f.clubRosters["club" + std::to_string(n)] = NationClub(static_cast<Nationality>(n), 12, 6, 2, 1000u * n);
    f.clubRosters["cana"] = NationClub(Nationality::CAN, 11, 5, 1, 50000);
    // Two forwards and two goalies are lacking, one man more than CAN lacks, so CAN is completed
    // first.
    f.clubRosters["korea"] = NationClub(Nationality::PRK, 10, 6, 0, 60000);
    return f;
}

TEST(CupWorldSquads, FillersGoToTheNationClosestToASquadExactlyAsManyAsItLacks) {
    Franchise f = SevenNationWorld();
    const std::string club = "own";
    const TeamRosterTemplate tmpl = TeamTemplate(club);
    // The pool already wears the first filler's hashed number.
    const Player firstForward = GenerateSkaterAtSlot(club, tmpl, "TOP_LEAGUE", false, LineupRole::LeftWing, 10,
                                                     24300, nullptr);
    // Brings the number into 0 to 95, which stands for the jerseys 2 to 97. Adding 96 before the
    // second remainder keeps it from going negative: a jersey of 1 would give -1 and becomes 95.
    const int32_t b = ((firstForward.jersey - 2) % 96 + 96) % 96;
    // This goalie sits in the scratched list, so he takes the number without adding to the main
    // goalies counted below. GER was viable already, so he changes no gap.
    f.freeAgentPool.scratchedGoalies.push_back(Goalie(9, Nationality::GER, "", b + 2));

    // Seven nations are viable and eight are wanted, so only CAN is filled: one forward, one
    // defenceman, one goalie. PRK stays short.
    EXPECT_EQ(season::MintInternationalFillers(f, "TOP_LEAGUE", club, 8), 3);
    const FranchiseRoster& pool = f.freeAgentPool;
    ASSERT_EQ(pool.mainSkaters.size(), 2u);
    ASSERT_EQ(pool.mainGoalies.size(), 1u);
    const Player& forward = pool.mainSkaters[0].player;
    EXPECT_EQ(forward.name, firstForward.name);
    EXPECT_EQ(forward.age, firstForward.age);
    EXPECT_EQ(forward.role, LineupRole::LeftWing);
    EXPECT_EQ(forward.nationality, Nationality::CAN);
    EXPECT_EQ(forward.key, 501u | kMinted);
    // The wanted number is taken, so the next one is used, and 97 is followed by 2: with b at 95,
    // (95 + 1) % 96 + 2 is 2.
    EXPECT_EQ(forward.jersey, (b + 1) % 96 + 2);
    // The generator supplies the name, age and role, but the ratings are set to 12 throughout, so
    // they are not compared with the generated player.
    for (int i = 0; i < SkaterRatings::kCount; ++i) EXPECT_EQ(forward.ratings[i], 12) << i;
    EXPECT_EQ(pool.mainSkaters[0].injury, Injury{});
    const Player& defenceman = pool.mainSkaters[1].player;
    EXPECT_EQ(defenceman.name,
              GenerateSkaterAtSlot(club, tmpl, "TOP_LEAGUE", false, LineupRole::LeftDefence, 10, 24400, nullptr).name);
    EXPECT_EQ(defenceman.key, 502u | kMinted);
    // The helper function Goalie hides the type of that name here, so the type has to be written
    // with its global scope.
    const ::Goalie& goalie = pool.mainGoalies[0].player;
    EXPECT_EQ(goalie.name, GenerateGoalieAtSlot(club, tmpl, "TOP_LEAGUE", false, 10, 24500, nullptr).name);
    EXPECT_EQ(goalie.nationality, Nationality::CAN);
    EXPECT_EQ(goalie.key, 503u | kMinted);
    for (int i = 0; i < GoalieRatings::kCount; ++i) EXPECT_EQ(goalie.ratings[i], 12) << i;
    EXPECT_EQ(f.mintCounter, 503u);
    // Three fillers and the goalie from the pool wear four different numbers, so each new number
    // is also kept clear of those given just before it.
    std::set<int32_t> numbers{forward.jersey, defenceman.jersey, goalie.jersey, b + 2};
    EXPECT_EQ(numbers.size(), 4u);

    EXPECT_EQ(season::IntlFieldSizeForWorld(f), 8);
    // Eight viable nations: nothing more to make.
    const Franchise before = f;
    EXPECT_EQ(season::MintInternationalFillers(f, "TOP_LEAGUE", club, 8), 0);
    // A call with nothing to do must not even move the mint counter, or later keys would depend on
    // how often it was made.
    EXPECT_EQ(f, before);
}

TEST(CupWorldSquads, FillersForMoreNationsThanAreShortMakeWhatTheyCan) {
    Franchise f = SevenNationWorld();
    // Ten nations are asked for but only two are short, so both are filled: three men for CAN and
    // four for PRK.
    EXPECT_EQ(season::MintInternationalFillers(f, "WOMEN_TOP_LEAGUE", "own", 10), 3 + 4);
    // Nine viable nations are not enough for a field of ten, so the size falls back to eight.
    EXPECT_EQ(season::IntlFieldSizeForWorld(f), 8);  // only nine nations exist at all
}

TEST(CupWorldSquads, OnlyTheLowestRatedPlayersAreMendedAsOlderFillers) {
    Franchise f;
    f.playerTeam = "own";
    // The list must hold one value for each rating, as the loop reads kCount of them.
    auto skater = [](uint64_t key, std::vector<int32_t> ratings) {
        FranchisePlayer p = Skater(key, Nationality::SWE, LineupRole::Center);
        for (int i = 0; i < SkaterRatings::kCount; ++i) p.player.ratings[i] = ratings[static_cast<size_t>(i)];
        return p;
    };
    auto goalie = [](uint64_t key, std::vector<int32_t> ratings) {
        FranchiseGoalie g = Goalie(key, Nationality::SWE);
        for (int i = 0; i < GoalieRatings::kCount; ++i) g.player.ratings[i] = ratings[static_cast<size_t>(i)];
        return g;
    };
    // The two lists add up to 20 + 7 = 27 and 20 + 2 + 6 = 28 and lie on either side of the limit:
    // 27 is mended and 28 is left alone.
    const std::vector<int32_t> sum27 = {20, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0};
    const std::vector<int32_t> sum28 = {20, 2, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0};
    f.clubRosters["alpha"].farmSkaters.push_back(skater(1, sum27));
    f.roster.scratchedSkaters.push_back(skater(2, sum28));
    // Goalies have their own limit: 1 + 4 * 2 = 9 is mended, and 5 * 2 = 10 is not.
    f.freeAgentPool.mainGoalies.push_back(goalie(3, {1, 2, 2, 2, 2}));
    f.freeAgentPool.mainGoalies.push_back(goalie(4, {2, 2, 2, 2, 2}));
    EXPECT_EQ(season::RepairLegacyInternationalFillers(f), 2);
    const SkaterRatings& raised = f.clubRosters["alpha"].farmSkaters[0].player.ratings;
    // Mending lifts low ratings to 12 but lowers nothing, so the 20 stays.
    EXPECT_EQ(raised[0], 20);
    for (int i = 1; i < SkaterRatings::kCount; ++i) EXPECT_EQ(raised[i], 12) << i;
    EXPECT_EQ(f.roster.scratchedSkaters[0].player.ratings[1], 2);
    for (int i = 0; i < GoalieRatings::kCount; ++i) EXPECT_EQ(f.freeAgentPool.mainGoalies[0].player.ratings[i], 12);
    EXPECT_EQ(f.freeAgentPool.mainGoalies[1].player.ratings[0], 2);
    // Raised ratings are well above the limit, so a second pass finds nobody and repeating the
    // repair changes nothing.
    EXPECT_EQ(season::RepairLegacyInternationalFillers(f), 0);
}

}  // namespace
