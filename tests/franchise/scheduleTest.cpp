// Schedules: every league of both worlds, the small cases, the planner's
// steps on their own, and requests that cannot be met.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "franchise/season/leagueAlignment.h"
#include "franchise/season/schedule.h"
#include "league/defaultTeams.h"
#include "league/leagueRules.h"

namespace {

// Padding to two digits keeps alphabetical order equal to number order up to 99: "c09" comes
// before "c10".
std::vector<std::string> Clubs(int n, const std::string& prefix = "c") {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.push_back(prefix + (i < 10 ? "0" : "") + std::to_string(i));
    return out;
}

std::map<std::string, std::vector<std::string>> BuiltInLeagues() {
    std::map<std::string, std::vector<std::string>> leagues;
    for (const TeamInfo& club : DefaultTeams()) leagues[club.League].push_back(club.TeamID);
    return leagues;
}

struct Tally {
    int home = 0;
    int away = 0;
};

// Every rule a schedule keeps; returns the games' home and away counts.
std::map<std::string, Tally> ExpectSound(const std::vector<ScheduledGame>& games, const LeagueAlignment& alignment,
                                         int gamesPerClub, const std::string& label) {
    std::map<std::string, Tally> tally;
    std::set<std::string> aligned;
    for (const TeamAlignment& t : alignment.teams) aligned.insert(t.club);
    std::set<std::pair<int, std::string>> busy;
    for (size_t i = 0; i < games.size(); ++i) {
        const ScheduledGame& g = games[i];
        // Needs both names in the alignment, so a made-up club cannot slip into the counts below.
        EXPECT_TRUE(aligned.count(g.home) && aligned.count(g.away)) << label;
        EXPECT_NE(g.home, g.away) << label;
        // The insert reports false when the pair of day and club is already there, which means a
        // second game on that day.
        EXPECT_TRUE(busy.insert({g.day, g.home}).second) << label << " " << g.home << " twice on day " << g.day;
        EXPECT_TRUE(busy.insert({g.day, g.away}).second) << label << " " << g.away << " twice on day " << g.day;
        if (i == 0) {
            EXPECT_EQ(g.day, 0) << label;
        } else {
            const ScheduledGame& p = games[i - 1];
            // Days start at 0 and rise by at most one, so there is no day without a game.
            EXPECT_TRUE(g.day == p.day || g.day == p.day + 1) << label << " day gap after " << p.day;
            // The order is strict by day, home club and away club, so the same game listed twice
            // on a day fails as well.
            EXPECT_TRUE(p.day < g.day || (p.day == g.day && (p.home < g.home || (p.home == g.home && p.away < g.away))))
                << label << " out of order at " << i;
        }
        ++tally[g.home].home;
        ++tally[g.away].away;
    }
    // A club without a game has no entry in the tally, so the per-club checks below would miss it;
    // comparing the sizes catches it.
    EXPECT_EQ(tally.size(), aligned.size()) << label;
    for (const auto& [club, t] : tally) {
        EXPECT_EQ(t.home + t.away, gamesPerClub) << label << " " << club;
        // Home and away counts add up to gamesPerClub, so for an even number a difference of at
        // most 1 means exactly half each, 41 and 41 for 82 games. An odd number leaves one game
        // over.
        EXPECT_LE(std::abs(t.home - t.away), 1) << label << " " << club;
    }
    return tally;
}

// Compares in list order, which is enough because schedules come out sorted.
bool SameSchedule(const std::vector<ScheduledGame>& a, const std::vector<ScheduledGame>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].day != b[i].day || a[i].home != b[i].home || a[i].away != b[i].away) return false;
    return true;
}

}  // namespace

TEST(Schedule, EveryLeagueOfBothWorldsGetsASoundSchedule) {
    const auto leagues = BuiltInLeagues();
    int built = 0;
    for (const std::string& league : LeagueOrder()) {
        const auto it = leagues.find(league);
        ASSERT_NE(it, leagues.end()) << league;
        const std::vector<std::string>& clubs = it->second;
        const int games = LeagueSeasonGames(league);
        const LeagueAlignment alignment = AlignLeague(league, clubs);
        for (uint32_t seed : {1u, 20310917u, 0xDEADBEEFu}) {
            const auto schedule = GenerateSchedule(alignment, games, seed);
            const std::string label = league + " (" + std::to_string(clubs.size()) + " clubs, " +
                                      std::to_string(games) + " games, seed " + std::to_string(seed) + ")";
            // Every game uses up one game of two clubs, so clubs times games has to be even. Three
            // clubs with one game each would need one and a half games; such a request must give
            // an empty list.
            if (clubs.size() * games % 2 != 0) {
                EXPECT_TRUE(schedule.empty()) << label;
                continue;
            }
            ASSERT_FALSE(schedule.empty()) << label;
            ExpectSound(schedule, alignment, games, label);
            ++built;
        }
    }
    // Guards against a run in which each league took the odd-total branch and nothing was checked.
    EXPECT_GT(built, 0);
}

TEST(Schedule, TopLeagueMeetsDivisionRivalsMostOften) {
    const auto leagues = BuiltInLeagues();
    const LeagueAlignment alignment = AlignLeague("TOP_LEAGUE", leagues.at("TOP_LEAGUE"));
    ASSERT_EQ(alignment.divisions, 4);
    std::map<std::string, const TeamAlignment*> of;
    // The pointers go into the alignment's own list, which is const and outlives the map.
    for (const TeamAlignment& t : alignment.teams) of[t.club] = &t;
    std::map<std::pair<std::string, std::string>, int> met;
    // The smaller name goes first, so home and away games of two clubs count towards one pair.
    for (const ScheduledGame& g : GenerateSchedule(alignment, 82, 7))
        ++met[{std::min(g.home, g.away), std::max(g.home, g.away)}];
    // The minima start at the largest int and the maxima at 0, so the first pair of a kind
    // replaces them.
    int division = std::numeric_limits<int>::max();
    int conference = 0;
    int conferenceMin = std::numeric_limits<int>::max();
    int other = 0;
    for (const auto& [pair, times] : met) {
        const TeamAlignment& a = *of[pair.first];
        const TeamAlignment& b = *of[pair.second];
        if (a.division == b.division) {
            division = std::min(division, times);
        } else if (a.conference == b.conference) {
            conference = std::max(conference, times);
            conferenceMin = std::min(conferenceMin, times);
        } else {
            other = std::max(other, times);
        }
    }
    // Compares extremes and not averages: the division pair that met least must still reach the
    // conference pair that met most, and likewise one level further out. Pairs that did not meet
    // are absent from the map and do not enter the minima.
    EXPECT_GE(division, conference);
    EXPECT_GE(conferenceMin, other);
    EXPECT_GT(other, 0);
}

TEST(Schedule, SmallLeagues) {
    const LeagueAlignment two = DeriveAlignmentWith({"alpha", "beta"}, 1);
    const auto one = GenerateSchedule(two, 1, 5);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].day, 0);
    EXPECT_EQ(std::set<std::string>({one[0].home, one[0].away}), std::set<std::string>({"alpha", "beta"}));
    // Both orientations occur, decided by the seed's club order.
    std::set<std::string> hosts;
    // With two clubs and one game the host is the only thing left to the seed; across 39 seeds
    // each club must host at least once.
    for (uint32_t seed = 1; seed < 40; ++seed) hosts.insert(GenerateSchedule(two, 1, seed)[0].home);
    EXPECT_EQ(hosts.size(), 2u);

    EXPECT_TRUE(GenerateSchedule(DeriveAlignmentWith({"a", "b", "c"}, 1), 1, 5).empty());  // odd total
    const LeagueAlignment three = DeriveAlignmentWith({"a", "b", "c"}, 1);
    // 3 x 2 = 6 is even, so three games exist. Each club plays both others, once at home and once
    // away.
    ExpectSound(GenerateSchedule(three, 2, 5), three, 2, "three clubs, two games");
}

// Each club has 31 rivals, so two meetings with each make 62 games and the other 20 have to be
// third meetings. No rival may be met once or four times.
TEST(Schedule, ThirtyTwoClubsInOneDivision) {
    const LeagueAlignment one = DeriveAlignmentWith(Clubs(32), 1);
    ASSERT_EQ(one.divisions, 1);
    const auto games = GenerateSchedule(one, 82, 99);
    const auto tally = ExpectSound(games, one, 82, "32 x 82");
    for (const auto& [club, t] : tally) {
        EXPECT_EQ(t.home, 41) << club;
        EXPECT_EQ(t.away, 41) << club;
    }
    std::map<std::pair<std::string, std::string>, int> met;
    for (const ScheduledGame& g : games) ++met[{std::min(g.home, g.away), std::max(g.home, g.away)}];
    // 496 pairs: every club meets every other one.
    EXPECT_EQ(met.size(), 32u * 31u / 2u);
    std::map<std::string, int> thirdMeetings;
    for (const auto& [pair, times] : met) {
        ASSERT_TRUE(times == 2 || times == 3) << pair.first << "-" << pair.second << ": " << times;
        if (times == 3) {
            ++thirdMeetings[pair.first];
            ++thirdMeetings[pair.second];
        }
    }
    // 62 + 20 = 82. Each third meeting was counted for both of its clubs.
    for (const auto& [club, count] : thirdMeetings) EXPECT_EQ(count, 20) << club;
}

TEST(Schedule, SeedZeroIsSeedOneAndSeedsDiffer) {
    const LeagueAlignment a = DeriveAlignmentWith(Clubs(20), 2);
    // A seed of 0 is a legal input with the same result as 1, so a caller may pass an unset seed.
    EXPECT_TRUE(SameSchedule(GenerateSchedule(a, 60, 0), GenerateSchedule(a, 60, 1)));
    // The same seed must give the same games on each call; the generator may keep no state between
    // calls.
    EXPECT_TRUE(SameSchedule(GenerateSchedule(a, 60, 4242), GenerateSchedule(a, 60, 4242)));
    EXPECT_FALSE(SameSchedule(GenerateSchedule(a, 60, 1), GenerateSchedule(a, 60, 2)));
}

TEST(Schedule, DivisionAndConferenceNumbersAreOnlyCompared) {
    const LeagueAlignment a = DeriveAlignmentWith(Clubs(16), 4);
    LeagueAlignment renumbered = a;
    // Ascending like the original numbers 0 to 3, with both ends of the int32 range included. Code
    // that used a division number as an index or subtracted two of them would break on these.
    const int32_t divisionNumbers[] = {std::numeric_limits<int32_t>::min(), -7, 40,
                                       std::numeric_limits<int32_t>::max()};
    for (TeamAlignment& t : renumbered.teams) {
        t.division = divisionNumbers[t.division];
        t.conference = t.conference == 0 ? -900 : 900;
    }
    renumbered.conferences = -3;  // read by nobody here
    renumbered.divisions = 0;
    const auto games = GenerateSchedule(renumbered, 40, 3);
    ASSERT_FALSE(games.empty());
    ExpectSound(games, renumbered, 40, "renumbered");
    // Numbers in the same ascending order form the same groups, so the same
    // schedule comes out.
    EXPECT_TRUE(SameSchedule(games, GenerateSchedule(a, 40, 3)));
}

TEST(Schedule, ImpossibleRequestsGiveNoGames) {
    const LeagueAlignment ten = DeriveAlignmentWith(Clubs(10), 2);
    EXPECT_TRUE(GenerateSchedule(ten, 0, 1).empty());
    // Counts that are zero, negative or above the limit are refused with an empty list. The
    // largest int also shows that the size check cannot depend on a product that overflows.
    EXPECT_TRUE(GenerateSchedule(ten, -4, 1).empty());
    EXPECT_TRUE(GenerateSchedule(ten, std::numeric_limits<int>::max(), 1).empty());
    EXPECT_TRUE(GenerateSchedule(ten, season_schedule::kMaxGamesPerClub + 1, 1).empty());
    EXPECT_TRUE(GenerateSchedule(LeagueAlignment{}, 82, 1).empty());
    EXPECT_TRUE(GenerateSchedule(DeriveAlignmentWith({"solo"}, 1), 82, 1).empty());
    EXPECT_TRUE(GenerateSchedule(DeriveAlignmentWith(Clubs(5), 1), 3, 1).empty());  // odd total

    // One club per division leaves no division rounds to plan.
    EXPECT_TRUE(GenerateSchedule(DeriveAlignmentWith(Clubs(12), 12), 82, 1).empty());

    LeagueAlignment twice = ten;
    // Two entries with one name. The total, 10 x 18 = 180, is even, so the refusal comes from the
    // names and not from the parity rule; the same holds for the empty name below.
    twice.teams[3].club = twice.teams[4].club;
    EXPECT_TRUE(GenerateSchedule(twice, 18, 1).empty());
    LeagueAlignment unnamed = ten;
    unnamed.teams[0].club.clear();
    EXPECT_TRUE(GenerateSchedule(unnamed, 18, 1).empty());

    // One club above the limit, with only two games each, so that the number of clubs is the
    // reason for the refusal.
    LeagueAlignment crowd = DeriveAlignmentWith(Clubs(season_schedule::kMaxClubs + 1, "x"), 8);
    EXPECT_TRUE(GenerateSchedule(crowd, 2, 1).empty());
}

TEST(Schedule, PlanSplitsEveryClubsGames) {
    const auto leagues = BuiltInLeagues();
    for (const std::string& league : LeagueOrder()) {
        const auto& clubs = leagues.at(league);
        const LeagueAlignment a = AlignLeague(league, clubs);
        // Shapes straight from the alignment, in its own order.
        std::vector<season_schedule::DivisionShape> shapes(static_cast<size_t>(a.divisions));
        // Division and conference numbers serve as indexes here, which needs them to run from 0
        // without gaps, unlike in the test with renumbered groups.
        std::vector<int> conferenceSize(static_cast<size_t>(a.conferences), 0);
        for (const TeamAlignment& t : a.teams) {
            ++shapes[static_cast<size_t>(t.division)].clubs;
            shapes[static_cast<size_t>(t.division)].conference = t.conference;
            ++conferenceSize[static_cast<size_t>(t.conference)];
        }
        const int n = static_cast<int>(clubs.size());
        // A second pass, because the conference sizes are complete only after all clubs have been
        // counted.
        for (auto& s : shapes) {
            s.divisionRivals = s.clubs - 1;
            // Rivals are split into three groups without overlap: own division, rest of the
            // conference, everyone else. Together they make n - 1.
            s.conferenceRivals = conferenceSize[static_cast<size_t>(s.conference)] - s.clubs;
            s.otherClubs = n - conferenceSize[static_cast<size_t>(s.conference)];
        }
        const int games = LeagueSeasonGames(league);
        const auto plan = season_schedule::PlanRounds(shapes, a.conferences, n, games);
        ASSERT_TRUE(plan.found) << league;
        for (size_t d = 0; d < shapes.size(); ++d) {
            const auto& s = shapes[d];
            const int k = plan.conferenceGames[static_cast<size_t>(s.conference)];
            // The plan has to account for each game of a club. A single division of 32 clubs with
            // 82 games would be 31 x 2 + 20, with 20 as the remainder.
            EXPECT_EQ(s.divisionRivals * plan.divisionGames[d] + s.conferenceRivals * k +
                          s.otherClubs * plan.interGames + plan.remainder[d],
                      games)
                << league << " division " << d;
            EXPECT_GE(plan.divisionGames[d], k) << league;
            EXPECT_GE(plan.remainder[d], 0) << league;
            // The remainder stays below the number of clubs.
            EXPECT_LT(plan.remainder[d], n) << league;
        }
    }
    // Two clubs, one game: one division round, nothing left over.
    const auto tiny = season_schedule::PlanRounds({{2, 0, 1, 0, 0}}, 1, 2, 1);
    // 1 rival x 1 round + 0 = 1 game.
    ASSERT_TRUE(tiny.found);
    EXPECT_EQ(tiny.divisionGames, std::vector<int32_t>{1});
    EXPECT_EQ(tiny.remainder, std::vector<int32_t>{0});
    EXPECT_FALSE(season_schedule::PlanRounds({{2, 3, 1, 0, 0}}, 1, 2, 1).found);  // no such conference
}

TEST(Schedule, ExtraMeetingsPreferTheAnchorsDivisionThenConference) {
    std::vector<std::vector<char>> extra;
    // The lists hold, for each club, the extra games still needed, its division and its
    // conference. The result is a symmetric table with a 1 for each pair that meets once more.
    ASSERT_TRUE(season_schedule::RealizeRemainder({1, 1, 1, 1}, {0, 1, 0, 1}, {0, 0, 0, 0}, extra));
    EXPECT_EQ(extra[0][2], 1);
    EXPECT_EQ(extra[2][0], 1);
    EXPECT_EQ(extra[1][3], 1);
    // With one extra game each, the pairs 0-2 and 1-3 use up all the counts, so no other pair may
    // be marked.
    EXPECT_EQ(extra[0][1] + extra[0][3] + extra[1][2] + extra[2][3], 0);

    ASSERT_TRUE(season_schedule::RealizeRemainder({1, 1, 1, 1}, {0, 1, 2, 3}, {0, 1, 1, 0}, extra));
    EXPECT_EQ(extra[0][3], 1);  // no division rival: the conference rival
    EXPECT_EQ(extra[1][2], 1);

    // The largest count anchors first, and larger counts are met first.
    ASSERT_TRUE(season_schedule::RealizeRemainder({1, 2, 1, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, extra));
    EXPECT_EQ(extra[1][0] + extra[1][2], 2);
    // Club 3 needs nothing. The table is reused from the call before, where clubs 0 and 3 were
    // paired, so this also shows that old marks are cleared.
    EXPECT_EQ(extra[3][0] + extra[3][1] + extra[3][2], 0);

    // Club 0 would need three partners and only two others exist; the sum of 5 is odd as well.
    EXPECT_FALSE(season_schedule::RealizeRemainder({3, 1, 1}, {0, 0, 0}, {0, 0, 0}, extra));
    EXPECT_FALSE(season_schedule::RealizeRemainder({1, 1}, {0}, {0, 0}, extra));  // lists of other lengths
    // Nothing to place counts as success, not as a failed request.
    EXPECT_TRUE(season_schedule::RealizeRemainder({0, 0}, {0, 0}, {0, 0}, extra));
}

TEST(Schedule, OddPairsBalanceEveryClubsHomeGames) {
    // A triangle, a tail and a star: odd degrees are joined by helper edges.
    const std::vector<std::pair<int, int>> pairs = {{0, 1}, {1, 2}, {0, 2}, {2, 3}, {4, 5}, {4, 6}, {4, 7}, {3, 4}};
    std::vector<char> firstHome;
    season_schedule::OrientOddPairs(8, pairs, firstHome);
    ASSERT_EQ(firstHome.size(), pairs.size());
    std::vector<int> hosted(8, 0);
    std::vector<int> visited(8, 0);
    for (size_t e = 0; e < pairs.size(); ++e) {
        // A set flag means that the first club of the pair is the host, otherwise the second.
        const int host = firstHome[e] ? pairs[e].first : pairs[e].second;
        const int guest = firstHome[e] ? pairs[e].second : pairs[e].first;
        ++hosted[static_cast<size_t>(host)];
        ++visited[static_cast<size_t>(guest)];
    }
    // Clubs with an even number of pairs must come out level: club 4 has four pairs, so two at
    // home and two away. Clubs 2, 5, 6 and 7 have an odd number and may be off by one.
    for (int s = 0; s < 8; ++s) EXPECT_LE(std::abs(hosted[s] - visited[s]), 1) << s;

    season_schedule::OrientOddPairs(2, {{0, 1}}, firstHome);
    EXPECT_EQ(firstHome, std::vector<char>{1});
    // With three clubs the valid numbers are 0 to 2. Pairs that name another one get a 0 but keep
    // their place, so the flags still line up with the pairs.
    season_schedule::OrientOddPairs(3, {{0, 5}, {-1, 2}, {1, 2}}, firstHome);
    EXPECT_EQ(firstHome[0], 0);
    EXPECT_EQ(firstHome[1], 0);
    season_schedule::OrientOddPairs(0, {{0, 1}}, firstHome);
    // Even with no clubs at all there is one flag for each pair.
    EXPECT_EQ(firstHome, std::vector<char>{0});
}
