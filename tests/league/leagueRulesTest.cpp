// Tests of the rules by league code over all 19 codes, an unknown code and
// the empty code.
#include "league/leagueRules.h"

#include "league/defaultTeams.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// One row of answers per league code. The rows fill it by position, so a field added or moved here
// must be moved in each row of Cases() too, or values of the same type land silently in the wrong
// check.
struct Expected {
    std::string code;
    int games;
    bool top;
    bool pro;
    bool mint;
    LeagueTalent talent;
    RatingBand skaters;
    RatingBand goalies;
    LeagueFinances finances;
};

// The money rules of a code without a cap, compared as a whole with operator==. Rows of real
// leagues and of unknown codes share it, so a change to the built-in fallback shows up in many
// rows at once.
const LeagueFinances kNoCap{false, 0, false, 0, 15000, 100};

// The first 19 rows stand in the order of LeagueOrder(), because another test compares them by
// index; a new real league goes at its place among them and a made-up code after them. The list is
// built at the first call, when kNoCap is already initialised.
const std::vector<Expected>& Cases() {
    static const std::vector<Expected> cases = {
        {"TOP_LEAGUE", 82, true, true, false, {7, 7, 5}, {62, 71, 78}, {66, 73, 80}, {true, 95000, true, 40000, 120000, 150}},
        {"FARM_LEAGUE_TIER_1", 72, false, true, false, {-7, 0, 5}, {48, 57, 71}, {50, 55, 63}, {true, 12000, false, 0, 15000, 30}},
        {"FARM_LEAGUE_TIER_2", 72, false, true, false, {-14, -7, 5}, {42, 51, 65}, {45, 49, 54}, {true, 4000, false, 0, 15000, 14}},
        {"FARM_LEAGUE_TIER_3", 56, false, true, false, {-21, -14, 5}, {36, 44, 58}, {35, 42, 47}, {true, 2000, false, 0, 15000, 11}},
        {"FARM_LEAGUE_TIER_4", 56, false, true, false, {-28, -21, 5}, {30, 39, 51}, {30, 36, 41}, {true, 1000, false, 0, 15000, 5}},
        {"JUNIOR_TIER_1", 62, false, false, true, {-28, -7, 5}, {29, 38, 64}, {29, 36, 40}, kNoCap},
        {"JUNIOR_TIER_2", 54, false, false, true, {-35, -28, 5}, {23, 32, 45}, {22, 29, 34}, kNoCap},
        {"COLLEGE_TIER_1", 34, false, false, false, {-21, -7, 5}, {36, 45, 64}, {36, 42, 48}, kNoCap},
        {"COLLEGE_TIER_2", 25, false, false, false, {-28, -21, 5}, {29, 38, 51}, {29, 35, 40}, kNoCap},
        {"EURO", 52, false, false, true, {-14, -7, 5}, {43, 51, 64}, {43, 49, 54}, {true, 8000, false, 0, 15000, 28}},
        {"OTHER", 30, false, false, false, {-28, -21, 5}, {29, 37, 53}, {31, 35, 38}, kNoCap},
        {"WOMEN_TOP_LEAGUE", 32, true, true, false, {3, 5, 5}, {59, 67, 75}, {60, 65, 70}, {true, 55000, true, 22000, 42000, 100}},
        {"WOMEN_JUNIOR_TIER_1", 50, false, false, true, {-32, -10, 5}, {26, 35, 62}, {27, 32, 37}, kNoCap},
        {"WOMEN_EURO", 36, false, false, true, {-18, -10, 5}, {39, 48, 62}, {37, 44, 50}, {true, 8000, false, 0, 15000, 35}},
        {"WOMEN_COLLEGE_TIER_1", 34, false, false, false, {-23, -8, 5}, {34, 42, 63}, {33, 37, 44}, kNoCap},
        {"WOMEN_COLLEGE_TIER_2", 25, false, false, false, {-30, -22, 5}, {28, 36, 51}, {27, 32, 38}, kNoCap},
        {"WOMEN_OTHER", 26, false, false, false, {-32, -24, 5}, {26, 34, 49}, {26, 30, 36}, kNoCap},
        {"INTL", 36, false, false, false, {-14, -7, 5}, {43, 51, 64}, {45, 49, 55}, kNoCap},
        {"WOMEN_INTL", 36, false, false, false, {-18, -10, 5}, {39, 47, 62}, {39, 45, 50}, kNoCap},
        // Unknown codes, the empty one included, and near misses of real codes.
        {"", 82, false, false, false, {0, 0, 5}, {0, 0, 0}, {0, 0, 0}, kNoCap},
        {"NOT_A_LEAGUE", 82, false, false, false, {0, 0, 5}, {0, 0, 0}, {0, 0, 0}, kNoCap},
        {"top_league", 82, false, false, false, {0, 0, 5}, {0, 0, 0}, {0, 0, 0}, kNoCap},
        {"TOP_LEAGUE ", 82, false, false, false, {0, 0, 5}, {0, 0, 0}, {0, 0, 0}, kNoCap},
        {"FARM_LEAGUE_TIER_9", 82, false, true, false, {0, 0, 5}, {0, 0, 0}, {0, 0, 0}, kNoCap},
        {"FARM_LEAGUE", 82, false, true, false, {0, 0, 5}, {0, 0, 0}, {0, 0, 0}, kNoCap},
        {"WOMEN_", 82, false, false, false, {0, 0, 5}, {0, 0, 0}, {0, 0, 0}, kNoCap},
    };
    return cases;
}

}  // namespace

// Runs each row through the separate rule functions. The made-up codes show which rules read a
// prefix and which need the exact code: "FARM_LEAGUE_TIER_9" still counts as professional, yet
// gets 82 games and all-zero rating bands like any unknown code.
TEST(LeagueRules, EveryCodeAnswersItsRules) {
    for (const Expected& e : Cases()) {
        // The quotes make the empty code and the trailing space of "TOP_LEAGUE " visible in a
        // failure message.
        SCOPED_TRACE("code '" + e.code + "'");
        EXPECT_EQ(LeagueSeasonGames(e.code), e.games);
        EXPECT_EQ(LeagueIsTop(e.code), e.top);
        EXPECT_EQ(LeagueIsProfessional(e.code), e.pro);
        EXPECT_EQ(LeagueMayMintPlayers(e.code), e.mint);
        const LeagueTalent talent = LeagueTalentFor(e.code);
        EXPECT_EQ(talent.depthDelta, e.talent.depthDelta);
        EXPECT_EQ(talent.topDelta, e.talent.topDelta);
        // Compared with a literal, so the third number of a row's talent is not read here;
        // changing it in Cases() alone changes no result.
        EXPECT_EQ(talent.topCount, 5);
        // The flag picks the band: false asks for skaters, true for goalies.
        EXPECT_EQ(BandFor(e.code, false), e.skaters);
        EXPECT_EQ(BandFor(e.code, true), e.goalies);
        EXPECT_EQ(DefaultLeagueFinances(e.code), e.finances);
    }
}

TEST(LeagueRules, OrderListsTheNineteenCodesOnce) {
    const std::vector<std::string>& order = LeagueOrder();
    // Stops the test on a wrong size, since the loop below uses the same index into Cases(), which
    // has only seven rows beyond the real codes.
    ASSERT_EQ(order.size(), 19u);
    for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(order[i], Cases()[i].code) << i;
    // Comparing addresses shows that a second call returns the same vector and not a rebuilt one,
    // so a caller may keep the reference.
    EXPECT_EQ(&LeagueOrder(), &order);
}

// Ties the fixed order to the club data. Moving clubs in the table so that another league appears
// first, or adding a club of a new league, fails here until LeagueOrder() agrees.
TEST(LeagueRules, OrderIsTheOrderOfFirstOccurrenceInTheClubTable) {
    std::vector<std::string> seen;
    for (const TeamInfo& team : DefaultTeams()) {
        // A vector with a linear search keeps the order of first sight, which a sorted set would
        // lose.
        if (std::find(seen.begin(), seen.end(), team.League) == seen.end()) seen.push_back(team.League);
    }
    EXPECT_EQ(seen, LeagueOrder());
}

// An id that is not in the table answers the empty string, and the match is exact: "ANAHEIM" is
// unknown while "anaheim" is found.
TEST(LeagueRules, LeagueForTeamAnswersFromTheBuiltInTable) {
    EXPECT_EQ(LeagueForTeam(""), "");
    EXPECT_EQ(LeagueForTeam("nowhere"), "");
    EXPECT_EQ(LeagueForTeam("ANAHEIM"), "");
    EXPECT_EQ(LeagueForTeam("anaheim"), "TOP_LEAGUE");
    EXPECT_EQ(LeagueForTeam("intl_can"), "INTL");
    EXPECT_EQ(LeagueForTeam("intlw_can"), "WOMEN_INTL");
    for (const TeamInfo& team : DefaultTeams()) {
        // Each row must get its own league back, so an id listed twice under two leagues would
        // fail for one of its rows. ASSERT stops at the first mismatch instead of printing one for
        // each club.
        ASSERT_EQ(LeagueForTeam(team.TeamID), team.League) << team.TeamID;
    }
}

// The 12 codes without the prefix and the 7 with it add up to the 19 of LeagueOrder(), and both
// lists keep that order.
TEST(LeagueRules, SameGenderLeaguesSplitsByTheWomenPrefix) {
    const std::vector<std::string> men = SameGenderLeagues("INTL");
    ASSERT_EQ(men.size(), 12u);
    EXPECT_EQ(men.front(), "TOP_LEAGUE");
    EXPECT_EQ(men.back(), "INTL");
    const std::vector<std::string> women = SameGenderLeagues("WOMEN_INTL");
    EXPECT_EQ(women, (std::vector<std::string>{"WOMEN_TOP_LEAGUE", "WOMEN_JUNIOR_TIER_1", "WOMEN_EURO",
                                               "WOMEN_COLLEGE_TIER_1", "WOMEN_COLLEGE_TIER_2", "WOMEN_OTHER",
                                               "WOMEN_INTL"}));
    // Only the prefix is read, so the code itself need not exist: the empty code has no prefix and
    // gets the men's list, while "WOMEN_UNKNOWN" gets the women's.
    EXPECT_EQ(SameGenderLeagues(""), men);
    EXPECT_EQ(SameGenderLeagues("WOMEN_UNKNOWN"), women);
}

// A ladder is a ranking and not the table order: EURO stands above FARM_LEAGUE_TIER_2 here. OTHER,
// INTL and their women's counterparts are on no ladder, which leaves 10 men's and 5 women's
// leagues.
TEST(LeagueRules, LaddersPutTheBestLeagueFirst) {
    EXPECT_EQ(LeagueLadderFor(false),
              (std::vector<std::string>{"TOP_LEAGUE", "FARM_LEAGUE_TIER_1", "EURO", "FARM_LEAGUE_TIER_2",
                                        "COLLEGE_TIER_1", "FARM_LEAGUE_TIER_3", "FARM_LEAGUE_TIER_4",
                                        "COLLEGE_TIER_2", "JUNIOR_TIER_1", "JUNIOR_TIER_2"}));
    EXPECT_EQ(LeagueLadderFor(true), (std::vector<std::string>{"WOMEN_TOP_LEAGUE", "WOMEN_COLLEGE_TIER_1",
                                                               "WOMEN_COLLEGE_TIER_2", "WOMEN_JUNIOR_TIER_1",
                                                               "WOMEN_EURO"}));
    EXPECT_EQ(&LeagueLadderFor(false), &LeagueLadderFor(false));
}

TEST(LeagueRules, FinancesForAnswersFromTheMapOrTheDefaultsAndNeverAdds) {
    std::map<std::string, LeagueFinances> finances;
    EXPECT_EQ(LeagueFinancesFor(finances, "OTHER"), kNoCap);
    EXPECT_EQ(LeagueFinancesFor(finances, "TOP_LEAGUE").capCeiling, 95000);
    // Unknown codes, the empty one included, get the last row of the defaults.
    EXPECT_EQ(LeagueFinancesFor(finances, ""), kNoCap);
    // The three lookups above must leave the map empty; reading through operator[] would have
    // added an entry for each code asked.
    EXPECT_TRUE(finances.empty());
    // A stored entry wins over the built-in rules.
    finances["TOP_LEAGUE"] = kNoCap;
    // The built-in rules give TOP_LEAGUE a cap, so a false here can only come from the stored
    // entry.
    EXPECT_FALSE(LeagueFinancesFor(finances, "TOP_LEAGUE").capEnabled);
    EXPECT_EQ(finances.size(), 1u);
}

// Unlike the plain lookup, seeding writes the default into the map and returns a reference to the
// stored entry, so the caller can edit it in place.
TEST(LeagueRules, SeedingAddsTheDefaultOnceAndKeepsChanges) {
    std::map<std::string, LeagueFinances> finances;
    LeagueFinances& other = SeedLeagueFinances(finances, "OTHER");
    EXPECT_EQ(other, kNoCap);
    ASSERT_EQ(finances.count("OTHER"), 1u);
    other.revenueBase = 999;
    // The second call finds the entry and must leave it alone; writing the default again would
    // lose the 999.
    EXPECT_EQ(SeedLeagueFinances(finances, "OTHER").revenueBase, 999);
    // Entries of a std::map stay where they are when others are added, so the reference from the
    // first call remains valid and must be the same object.
    EXPECT_EQ(&SeedLeagueFinances(finances, "OTHER"), &other);
    EXPECT_EQ(LeagueFinancesFor(finances, "OTHER").revenueBase, 999);
    finances["TOP_LEAGUE"] = kNoCap;
    EXPECT_FALSE(SeedLeagueFinances(finances, "TOP_LEAGUE").capEnabled);
    // One entry was seeded and one was stored by hand; the repeated calls added nothing.
    EXPECT_EQ(finances.size(), 2u);
}

namespace {
// The franchise overloads need no more than a member called leagueFinances, so this small struct
// stands in for a whole franchise.
struct FakeFranchise {
    std::map<std::string, LeagueFinances> leagueFinances;
};
}  // namespace

TEST(LeagueRules, FinancesForReadsTheFranchiseMap) {
    FakeFranchise f;
    // Reading has to work through a const reference. It refers to the same object as f, so the
    // change made through f below is visible here.
    const FakeFranchise& asked = f;
    EXPECT_EQ(LeagueFinancesFor(asked, "EURO").capCeiling, 8000);
    EXPECT_TRUE(f.leagueFinances.empty());
    SeedLeagueFinances(f, "EURO").capCeiling = 7000;
    EXPECT_EQ(LeagueFinancesFor(asked, "EURO").capCeiling, 7000);
}

// The input is unsorted on purpose, with "boston" before "atlanta". An id that is not in the club
// table is kept under the empty league, which is what LeagueForTeam answers for it.
TEST(LeagueRules, ClubsByLeagueSortsEachListAndSkipsTheUsersClub) {
    const auto byLeague = ClubsByLeague({"vegas", "boston", "madeup", "atlanta", "abbotsford"}, "vegas");
    EXPECT_EQ(byLeague.at("TOP_LEAGUE"), (std::vector<std::string>{"atlanta", "boston"}));
    EXPECT_EQ(byLeague.at("FARM_LEAGUE_TIER_1"), (std::vector<std::string>{"abbotsford"}));
    EXPECT_EQ(byLeague.at(""), (std::vector<std::string>{"madeup"}));
    // Exactly three keys: a league without a club in the input gets no empty list.
    EXPECT_EQ(byLeague.size(), 3u);
}

// ---- school prestige ----------------------------------------------------------

namespace {

// Clubs of one league with their strengths; every other club has no roster.
ClubStrengthFn Strengths(std::map<std::string, int> table) {
    // The lambda owns the table, so the returned function stays usable after the argument is gone.
    return [table = std::move(table)](const std::string& id) -> std::optional<int> {
        const auto it = table.find(id);
        // No value means the club has no roster at all, which is not the same as strength 0; the
        // tests below rely on the difference.
        if (it == table.end()) return std::nullopt;
        return it->second;
    };
}

// Ids come in the order of the club table. A league without clubs gives an empty list, so callers
// that take front() must pass a league that has some.
std::vector<std::string> LeagueClubs(const std::string& league) {
    std::vector<std::string> ids;
    for (const TeamInfo& t : DefaultTeams()) {
        if (t.League == league) ids.push_back(t.TeamID);
    }
    return ids;
}

}  // namespace

TEST(SchoolPrestige, StrongestAndBestFinishedGetsTheTopOfTheRange) {
    const std::vector<std::string> clubs = LeagueClubs("TOP_LEAGUE");
    ASSERT_GE(clubs.size(), 3u);
    std::map<std::string, int> table;
    // The fillers get strengths from 40 to 46, which leaves 90 the clear best and 10 the clear
    // worst.
    for (size_t i = 0; i < clubs.size(); ++i) table[clubs[i]] = 40 + static_cast<int>(i % 7);
    table[clubs[0]] = 90;
    table[clubs[1]] = 10;
    // Finish order from worst to best: clubs[1] last place, clubs[0] champion.
    std::vector<std::string> finish = clubs;
    std::swap(finish.front(), finish.back());
    // The first swap put clubs[0] last. This one brings clubs[1] to the front from wherever it
    // stands; with three clubs A B C the order goes C B A, then B C A. The two ASSERTs confirm
    // both ends.
    std::swap(finish.front(), *std::find(finish.begin(), finish.end(), clubs[1]));
    ASSERT_EQ(finish.back(), clubs[0]);
    ASSERT_EQ(finish.front(), clubs[1]);
    EXPECT_EQ(SchoolPrestige(clubs[0], finish, Strengths(table)), 100);
    EXPECT_EQ(SchoolPrestige(clubs[1], finish, Strengths(table)), 0);
    // Strongest but last: the mean of the two ranks.
    std::reverse(finish.begin(), finish.end());
    // Strength rank 100 and finish rank 0 give (100 + 0) / 2 = 50.
    EXPECT_EQ(SchoolPrestige(clubs[0], finish, Strengths(table)), 50);
}

// The expected values fit three ranges: 50 to 100 for first-tier school leagues, 0 to 50 for
// second-tier ones and 0 to 100 for the others. A club alone in its ranking lands in the middle, a
// club without a roster at the lower end.
TEST(SchoolPrestige, RangesFollowTheTier) {
    struct Case {
        std::string league;
        int alone;    // the only club with a roster, no finish order
        int missing;  // the club's own roster missing
    };
    const Case cases[] = {
        {"COLLEGE_TIER_1", 75, 50},       {"COLLEGE_TIER_2", 25, 0},     {"JUNIOR_TIER_1", 75, 50},
        {"JUNIOR_TIER_2", 25, 0},         {"WOMEN_JUNIOR_TIER_1", 75, 50}, {"WOMEN_COLLEGE_TIER_1", 75, 50},
        {"WOMEN_COLLEGE_TIER_2", 25, 0}, {"TOP_LEAGUE", 50, 0},         {"EURO", 50, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.league);
        // Copied into a string, because the vector that front() points into is gone at the end of
        // this statement.
        const std::string club = LeagueClubs(c.league).front();
        EXPECT_EQ(SchoolPrestige(club, {}, Strengths({{club, 60}})), c.alone);
        EXPECT_EQ(SchoolPrestige(club, {}, Strengths({})), c.missing);
    }
    // A club outside the table has no league and scores 0, even though a strength is supplied for
    // it.
    EXPECT_EQ(SchoolPrestige("notaclub", {}, Strengths({{"notaclub", 60}})), 0);
    // A null strength function is accepted and treated as an answer, not an error: the result is
    // 50.
    EXPECT_EQ(SchoolPrestige("barrie", {}, nullptr), 50);
}

TEST(SchoolPrestige, EmptyRostersElsewhereAreLeftOutButTiesShareTheMidRank) {
    const std::vector<std::string> clubs = LeagueClubs("TOP_LEAGUE");
    // Three clubs with skaters, the rest with empty rosters (strength 0).
    std::map<std::string, int> table;
    // Strength 0 stands for a roster without skaters, so each club has a value here and none is
    // missing.
    for (const std::string& id : clubs) table[id] = 0;
    table[clubs[0]] = 50;
    table[clubs[1]] = 50;
    table[clubs[2]] = 70;
    // clubs[0] ties clubs[1]: lo 0, hi 2, mid-rank (0+2-1)*0.5*100/2 = 25.
    EXPECT_EQ(SchoolPrestige(clubs[0], {}, Strengths(table)), 25);
    // The asked club counts even with strength 0: it is then the weakest of four.
    EXPECT_EQ(SchoolPrestige(clubs[5], {}, Strengths(table)), 0);
    // A finish order of one id is ignored; of two, the last adds 100.
    EXPECT_EQ(SchoolPrestige(clubs[2], {clubs[2]}, Strengths(table)), 100);
    // Integer division: 125 / 2 is 62, so the half is dropped.
    EXPECT_EQ(SchoolPrestige(clubs[0], {clubs[2], clubs[0]}, Strengths(table)), (25 + 100) / 2);
}
