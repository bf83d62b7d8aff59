// The top league's built-in alignment, the default dealing and the choice a
// new season makes between them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "franchise/season/leagueAlignment.h"

namespace {

// The order carries meaning: the first 8 ids are division 0, the next 9 division 1, the next 9
// division 2 and the last 8 division 3, and the first test compares position by position. It
// starts with boston, while a list sorted by id starts with anaheim, which is how the tests tell
// the table from a dealt alignment.
const std::vector<std::string> kTable = {
    "boston",    "buffalo",    "detroit",   "florida",  "montreal",     "ottawa",     "tampabay",
    "toronto",   "atlanta",    "carolina",  "columbus", "longisland",   "newjersey",  "newyork",
    "philadelphia", "pittsburgh", "washington", "chicago", "colorado",   "dallas",     "houston",
    "minnesota", "nashville",  "stlouis",   "utah",     "winnipeg",     "anaheim",    "calgary",
    "edmonton",  "losangeles", "sanjose",   "seattle",  "vancouver",    "vegas"};

std::vector<int> DivisionSizes(const LeagueAlignment& a) {
    std::vector<int> sizes(static_cast<size_t>(a.divisions), 0);
    // at() throws for a division number outside 0 to divisions - 1. A negative one turns into a
    // huge size_t and throws too, so a bad number fails the test instead of writing past the
    // vector.
    for (const TeamAlignment& t : a.teams) ++sizes.at(static_cast<size_t>(t.division));
    return sizes;
}

// The zero padding makes text order equal number order: club09 sorts before club10, where club9
// would sort after it. This holds up to n = 100.
std::vector<std::string> Numbered(int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.push_back("club" + std::string(i < 10 ? "0" : "") + std::to_string(i));
    return out;
}

}  // namespace

TEST(LeagueAlignment, TopLeagueTableInAnyOrder) {
    std::vector<std::string> shuffled = kTable;
    std::reverse(shuffled.begin(), shuffled.end());
    // Reversed and then rotated by 11, the list starts with nashville and follows neither the
    // table nor the alphabet, so the result cannot simply echo its input.
    std::rotate(shuffled.begin(), shuffled.begin() + 11, shuffled.end());
    const LeagueAlignment a = AlignLeague("TOP_LEAGUE", shuffled);
    EXPECT_EQ(a.conferences, 2);
    EXPECT_EQ(a.divisions, 4);
    ASSERT_EQ(a.teams.size(), 34u);
    for (size_t i = 0; i < kTable.size(); ++i) EXPECT_EQ(a.teams[i].club, kTable[i]);
    EXPECT_EQ(a.teams.front().division, 0);
    EXPECT_EQ(a.teams.front().conference, 0);
    EXPECT_EQ(a.teams.back().club, "vegas");
    EXPECT_EQ(a.teams.back().division, 3);
    EXPECT_EQ(a.teams.back().conference, 1);
    // Dealing 34 clubs into four divisions would give 9, 9, 8, 8, so these sizes show that the
    // table was used.
    EXPECT_EQ(DivisionSizes(a), (std::vector<int>{8, 9, 9, 8}));
}

TEST(LeagueAlignment, FallsBackToDealingByIdWhenTheTableDoesNotFit) {
    std::vector<std::string> thirtyThree(kTable.begin(), kTable.end() - 1);
    LeagueAlignment a = AlignLeague("TOP_LEAGUE", thirtyThree);
    EXPECT_EQ(DivisionSizes(a), (std::vector<int>{9, 8, 8, 8}));
    EXPECT_EQ(a.teams.front().club, "anaheim");  // sorted by id now
    for (const TeamAlignment& t : a.teams) EXPECT_EQ(t.conference, t.division >= 2 ? 1 : 0);

    std::vector<std::string> oneOff = kTable;
    // The list still has 34 entries, one of them unknown to the table, so comparing the count
    // alone would not be enough to reject it.
    oneOff[5] = "hartford";
    a = AlignLeague("TOP_LEAGUE", oneOff);
    EXPECT_EQ(DivisionSizes(a), (std::vector<int>{9, 9, 8, 8}));

    a = AlignLeague("FARM_LEAGUE_TIER_1", kTable);  // other leagues never take the table
    EXPECT_EQ(DivisionSizes(a), (std::vector<int>{9, 9, 8, 8}));
    EXPECT_EQ(a.teams.front().club, "anaheim");

    std::vector<std::string> doubled = kTable;
    doubled[0] = "buffalo";  // 34 entries, but not the table's ids
    a = AlignLeague("TOP_LEAGUE", doubled);
    EXPECT_EQ(a.teams.size(), 34u);
    // A repeated id is neither merged nor dropped: both entries come back as teams.
    EXPECT_EQ(std::count_if(a.teams.begin(), a.teams.end(), [](const TeamAlignment& t) { return t.club == "buffalo"; }),
              2);
}

TEST(LeagueAlignment, DefaultDivisionCounts) {
    struct Case {
        int clubs;
        std::vector<int> sizes;
        int conferences;
    };
    // Two conferences appear with four divisions, while 12 clubs in two divisions still share one.
    // The made-up ids do not fit the table, so TOP_LEAGUE must give the same result as EURO.
    const Case cases[] = {
        {1, {1}, 1}, {2, {2}, 1}, {3, {3}, 1}, {12, {6, 6}, 1}, {28, {7, 7, 7, 7}, 2}, {11, {11}, 1},
    };
    for (const Case& c : cases) {
        for (const char* league : {"TOP_LEAGUE", "EURO"}) {
            const LeagueAlignment a = AlignLeague(league, Numbered(c.clubs));
            EXPECT_EQ(DivisionSizes(a), c.sizes) << c.clubs;
            EXPECT_EQ(a.conferences, c.conferences) << c.clubs;
        }
    }
    for (const char* league : {"TOP_LEAGUE", "EURO", ""}) {
        const LeagueAlignment empty = AlignLeague(league, {});
        EXPECT_EQ(empty.conferences, 0);
        EXPECT_EQ(empty.divisions, 0);
        EXPECT_TRUE(empty.teams.empty());
    }
    // The count for no clubs is 1, yet the empty alignments above report 0 divisions, so an empty
    // club list has to be handled apart from this count.
    EXPECT_EQ(DefaultDivisionCount(0), 1);
    EXPECT_EQ(DefaultDivisionCount(4), 1);
    EXPECT_EQ(DefaultDivisionCount(34), 4);
}

TEST(LeagueAlignment, DerivedAlignmentDealsSortedIds) {
    const std::vector<std::string> ten = {"j", "b", "a", "i", "c", "h", "d", "g", "e", "f"};
    LeagueAlignment a = DeriveAlignmentWith(ten, 3);
    EXPECT_EQ(a.conferences, 1);
    EXPECT_EQ(a.divisions, 3);
    // 10 clubs over 3 divisions is 3 each with 1 left over, and the leftovers go to the lowest
    // division numbers. Over 4 divisions, 2 are left over, giving 3, 3, 2, 2.
    EXPECT_EQ(DivisionSizes(a), (std::vector<int>{4, 3, 3}));
    std::string order;
    for (const TeamAlignment& t : a.teams) {
        order += t.club;
        EXPECT_EQ(t.conference, 0);
    }
    EXPECT_EQ(order, "abcdefghij");

    a = DeriveAlignmentWith(ten, 4);
    EXPECT_EQ(a.conferences, 2);
    EXPECT_EQ(DivisionSizes(a), (std::vector<int>{3, 3, 2, 2}));
    for (const TeamAlignment& t : a.teams) EXPECT_EQ(t.conference, t.division >= 2 ? 1 : 0);

    // The requested count is held between 1 and the number of clubs, so no division is left empty.
    EXPECT_EQ(DeriveAlignmentWith(ten, 0).divisions, 1);
    EXPECT_EQ(DeriveAlignmentWith(ten, -9).divisions, 1);
    EXPECT_EQ(DeriveAlignmentWith(ten, 99).divisions, 10);
    a = DeriveAlignmentWith(ten, 5);  // an odd count: the larger half is conference 0
    for (const TeamAlignment& t : a.teams) EXPECT_EQ(t.conference, t.division >= 3 ? 1 : 0);
    EXPECT_TRUE(DeriveAlignmentWith({}, 3).teams.empty());
    EXPECT_EQ(DeriveAlignmentWith({}, 3).divisions, 0);
}

TEST(LeagueAlignment, NewSeasonsTakeTheBuiltInAlignmentUnlessAnotherCountIsChosen) {
    struct Case {
        const char* league;
        int divisions;
        bool table;
        int wantDivisions;
    };
    // Zero or a negative count means no choice was made. An explicit 4 equals the table's own
    // count and keeps the table, while 2 or 6 forces a dealing. EURO is dealt even though it gets
    // the table's ids.
    const Case cases[] = {
        {"TOP_LEAGUE", 0, true, 4},  {"TOP_LEAGUE", -3, true, 4}, {"TOP_LEAGUE", 4, true, 4},
        {"TOP_LEAGUE", 2, false, 2}, {"TOP_LEAGUE", 6, false, 6}, {"EURO", 0, false, 4},
        {"EURO", 4, false, 4},
    };
    for (const Case& c : cases) {
        const LeagueAlignment a = SeasonAlignmentFor(c.league, kTable, c.divisions);
        EXPECT_EQ(a.divisions, c.wantDivisions) << c.league << " " << c.divisions;
        EXPECT_EQ(a.teams.front().club == "boston", c.table) << c.league << " " << c.divisions;
    }
}
