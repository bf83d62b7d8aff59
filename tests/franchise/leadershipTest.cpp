// A club's skaters as captaincy candidates: who stands, in which order, and
// what this season's lines, the seasons counters and the joining year give
// each of them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "franchise/leadership.h"
#include "franchise/seasonStats.h"
#include "franchiseTestWorld.h"

using testworld::Goaltender;
using testworld::Skater;

namespace {

SeasonSkaterLine Line(const std::string& club, const std::string& name, int goals, int assists, float toi) {
    SeasonSkaterLine l;
    l.club = club;
    l.name = name;
    l.goals = goals;
    l.assists = assists;
    l.timeOnIce = toi;
    return l;
}

}  // namespace

TEST(Leadership, CandidatesAreTheMainThenTheScratchedSkatersWithTheirClubLines) {
    FranchiseRoster r;
    r.mainSkaters = {Skater(7), Skater(3)};
    r.scratchedSkaters = {Skater(9)};
    r.farmSkaters = {Skater(11)};
    r.mainGoalies = {Goaltender(30)};
    SeasonStatTable stats;
    stats.skaters = {Line("boston", "Skater 3", 50, 50, 1.0f),   // another club's line of the same name
                     Line("calgary", "Skater 3", 10, 22, 119.9f),
                     Line("calgary", "Skater 3", 40, 40, 6000.0f),  // a second line: the first one counts
                     Line("calgary", "Skater 11", 30, 30, 600.0f)};
    const std::vector<LeadershipCandidate> c = ClubCandidates(r, &stats, "calgary", 2030);
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0].key, 7u);
    EXPECT_EQ(c[1].key, 3u);
    EXPECT_EQ(c[2].key, 9u) << "goalies and farm players never stand";
    EXPECT_EQ(c[0].points, -1);
    EXPECT_EQ(c[0].iceMinutes, -1);
    EXPECT_EQ(c[1].points, 32);
    EXPECT_EQ(c[1].iceMinutes, 1) << "119.9 seconds are one whole minute";
    EXPECT_EQ(c[1].spare, -1);
    EXPECT_FALSE(c[1].ineligible);
    EXPECT_TRUE(ClubSeasonFacts(r, nullptr, "calgary").empty());
    EXPECT_EQ(ClubCandidates(r, nullptr, "calgary", 2030)[1].points, -1);
}

TEST(Leadership, ExperienceAndTenureOfACandidate) {
    struct Case {
        int32_t seasons, ownRecord, seasonYear, joined;
        int32_t experience, tenure;
    } cases[] = {
        {6, 2, 2030, 2027, 6, 3},   // the franchise's count wins
        {0, 4, 2030, 2030, 4, 0},   // the record's count when the franchise has none; joined this year
        {-1, 5, 2030, 2032, 5, 0},  // a joining year after the season stays at 0
        {3, 0, 0, 2027, 3, -1},     // no season year
        {3, 0, 2030, 0, 3, -1},     // no joining year
    };
    for (const Case& k : cases) {
        FranchisePlayer p = Skater(5, LineupRole::Center, 71);
        p.seasons = k.seasons;
        p.player.experienceYears = k.ownRecord;
        p.player.age = 29;
        p.contract.firstSeason = k.joined;
        const LeadershipCandidate c = ClubCandidate(p, k.seasonYear, {});
        EXPECT_EQ(c.seasons, k.experience) << k.seasons << " " << k.ownRecord;
        EXPECT_EQ(c.tenure, k.tenure) << k.seasonYear << " " << k.joined;
        EXPECT_EQ(c.overall, 71);
        EXPECT_EQ(c.age, 29);
    }
}

TEST(Leadership, DamagedLinesStayInsideTheIntRange) {
    FranchiseRoster r;
    r.mainSkaters = {Skater(1), Skater(2), Skater(3)};
    SeasonStatTable stats;
    stats.skaters = {Line("x", "Skater 1", INT32_MAX, INT32_MAX, std::numeric_limits<float>::quiet_NaN()),
                     Line("x", "Skater 2", -5, 1, 1e30f), Line("x", "Skater 3", 0, 0, -125.0f)};
    const std::vector<SeasonFacts> facts = ClubSeasonFacts(r, &stats, "x");
    ASSERT_EQ(facts.size(), 3u);
    EXPECT_EQ(facts[0].points, INT32_MAX);
    EXPECT_EQ(facts[0].iceMinutes, 0);
    EXPECT_EQ(facts[1].points, 0);
    EXPECT_EQ(facts[1].iceMinutes, INT32_MAX);
    EXPECT_EQ(facts[2].iceMinutes, -2);
}
