// Schedule generation: round planning, the extra meetings, home sides and the
// packing of fixtures into game days.
#include "franchise/season/schedule.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "engine/logger.h"
#include "franchise/season/seasonRandom.h"

namespace season_schedule {

namespace {

int64_t Abs(int64_t v) { return v < 0 ? -v : v; }

// The cost of conference figure k for the divisions of one conference, or -1
// when some division rejects it.
int64_t ConferenceCost(const std::vector<DivisionShape>& shapes, int conference, int64_t clubCount, int64_t games,
                       int64_t inter, int64_t k) {
    // This is the total over every division of the conference, so one rejection rules out k for
    // all of them. A conference without divisions costs 0 at k = 0.
    int64_t cost = 0;
    for (const DivisionShape& s : shapes) {
        if (s.conference != conference) continue;
        const int64_t u = s.divisionRivals;
        const int64_t l = s.conferenceRivals;
        const int64_t m = s.otherClubs;
        // What is left for division rivals once k rounds against conference rivals and `inter`
        // rounds against the other conferences are taken off. Negative means those rounds alone
        // exceed the season.
        int64_t t = games - k * l - inter * m;
        if (t < 0) return -1;
        // Stays 0 for a one-club division, which therefore passes only with k = 0 and no clubs in
        // other conferences.
        int64_t v = 0;
        if (u > 0) {
            v = t / u;
            t = t % u;
        }
        // Division rivals must meet at least as often as conference rivals and strictly more often
        // than clubs of other conferences. After the modulo t is below u, so the last test matters
        // only for a one-club division, whose whole leftover has to come from single extra
        // meetings with different clubs.
        if (v < k || (v <= inter && m > 0) || t >= clubCount) return -1;
        const int64_t w = 3 * u + 2 * l + m;
        if (w > 0) {
            // Distance from the 3 : 2 : 1 targets, weighted by the clubs in the division. With u =
            // 7, l = 8, m = 16 and 82 games, w is 53 and the targets are 32, 24 and 24. Then k = 3
            // with inter = 1 gives v = 6 and 42, 24 and 16 games, which costs 10 + 0 + 8 = 18 per
            // club; inter = 2 gives v = 3 and costs 11 + 0 + 8 = 19.
            cost += s.clubs * (Abs(u * v - (3 * games * u) / w) + Abs(k * l - (2 * games * l) / w) +
                               Abs(inter * m - (games * m) / w));
        }
    }
    return cost;
}

}  // namespace

// Tries each inter-conference figure in turn. Once that figure is fixed the conferences no longer
// depend on each other, so each takes its own cheapest figure and the costs simply add up.
RoundPlan PlanRounds(const std::vector<DivisionShape>& shapes, int conferenceCount, int clubCount,
                     int gamesPerClub) {
    RoundPlan best;
    if (conferenceCount < 0 || gamesPerClub < 0 || gamesPerClub > kMaxGamesPerClub) return best;
    for (const DivisionShape& s : shapes) {
        // Later code indexes conferenceGames by this value, so it is checked before anything else
        // uses it.
        if (s.conference < 0 || s.conference >= conferenceCount) return best;
    }
    const int64_t games = gamesPerClub;

    // -1 marks that no division has clubs outside its conference. Otherwise the tightest division
    // sets the bound, since one more round would already take more than its clubs' games.
    int64_t interBound = -1;
    for (const DivisionShape& s : shapes) {
        if (s.otherClubs > 0) {
            const int64_t q = games / s.otherClubs;
            interBound = interBound < 0 ? q : std::min(interBound, q);
        }
    }
    // With a single conference the loop below runs once, with inter = 0.
    if (interBound < 0) interBound = 0;

    int64_t bestCost = 0;
    for (int64_t inter = 0; inter <= interBound; ++inter) {
        RoundPlan plan;
        plan.conferenceGames.assign(static_cast<size_t>(conferenceCount), 0);
        int64_t total = 0;
        bool fits = true;
        for (int j = 0; j < conferenceCount && fits; ++j) {
            int64_t bound = 0;
            for (const DivisionShape& s : shapes) {
                if (s.conference != j || s.conferenceRivals <= 0) continue;
                const int64_t rest = games - inter * s.otherClubs;
                // The loosest division sets the search range; ConferenceCost turns down a k that
                // is too large for a tighter one.
                bound = std::max(bound, rest > 0 ? rest / s.conferenceRivals : 0);
            }
            int64_t chosen = -1;
            int64_t chosenCost = 0;
            for (int64_t k = 0; k <= bound; ++k) {
                const int64_t cost = ConferenceCost(shapes, j, clubCount, games, inter, k);
                // The strict comparison keeps the smaller k on equal cost, which makes the result
                // independent of anything but the input.
                if (cost >= 0 && (chosen < 0 || cost < chosenCost)) {
                    chosen = k;
                    chosenCost = cost;
                }
            }
            if (chosen < 0) {
                fits = false;
            } else {
                plan.conferenceGames[static_cast<size_t>(j)] = static_cast<int32_t>(chosen);
                total += chosenCost;
            }
        }
        // One conference without a workable k discards this inter-conference figure for the whole
        // league.
        if (!fits) continue;
        for (const DivisionShape& s : shapes) {
            const int64_t k = plan.conferenceGames[static_cast<size_t>(s.conference)];
            // The same split ConferenceCost accepted, worked out again because that function
            // returns only the cost. Entries are pushed in shape order, so divisionGames and
            // remainder share the index of `shapes`.
            const int64_t rest = games - k * s.conferenceRivals - inter * s.otherClubs;
            const int64_t figure = s.divisionRivals > 0 ? rest / s.divisionRivals : 0;
            plan.divisionGames.push_back(static_cast<int32_t>(figure));
            plan.remainder.push_back(static_cast<int32_t>(rest - figure * s.divisionRivals));
        }
        plan.interGames = static_cast<int32_t>(inter);
        plan.found = true;
        // On equal totals the smaller inter-conference figure stays, as it was tried first.
        if (!best.found || total < bestCost) {
            best = std::move(plan);
            bestCost = total;
        }
    }
    return best;
}

// Works greedily: the club needing the most extra meetings is served in full by the neediest
// others, then drops out. Counts {2, 1, 1} succeed, as club 0 takes both others. Counts {1, 1, 1}
// fail, as clubs 0 and 1 pair up and club 2 finds nobody. On failure `extra` keeps the pairs made
// so far.
bool RealizeRemainder(std::vector<int> remaining, const std::vector<int>& divisionOf,
                      const std::vector<int>& conferenceOf, std::vector<std::vector<char>>& extra) {
    const size_t n = remaining.size();
    extra.assign(n, std::vector<char>(n, 0));
    if (divisionOf.size() < n || conferenceOf.size() < n) return false;
    std::vector<size_t> candidates;
    candidates.reserve(n);
    for (size_t round = 0; round < n; ++round) {
        size_t anchor = n;
        for (size_t s = 0; s < n; ++s) {
            // The strict comparison picks the lowest index among equals, so the outcome is
            // repeatable.
            if (remaining[s] > 0 && (anchor == n || remaining[s] > remaining[anchor])) anchor = s;
        }
        if (anchor == n) return true;
        candidates.clear();
        for (size_t s = 0; s < n; ++s) {
            // A served anchor has count 0 and can't return here, so no pair is ever given a second
            // extra meeting.
            if (s != anchor && remaining[s] > 0) candidates.push_back(s);
        }
        const size_t need = static_cast<size_t>(remaining[anchor]);
        if (candidates.size() < need) return false;
        const int division = divisionOf[anchor];
        const int conference = conferenceOf[anchor];
        // Need comes first, because passing over a needy club could leave it without partners
        // later. Only among equal needs do the anchor's division and then its conference get
        // preference, and the index settles the rest.
        std::stable_sort(candidates.begin(), candidates.end(), [&](size_t a, size_t b) {
            if (remaining[a] != remaining[b]) return remaining[a] > remaining[b];
            const bool divA = divisionOf[a] == division;
            const bool divB = divisionOf[b] == division;
            if (divA != divB) return divA;
            const bool confA = conferenceOf[a] == conference;
            const bool confB = conferenceOf[b] == conference;
            if (confA != confB) return confA;
            return a < b;
        });
        for (size_t t = 0; t < need; ++t) {
            const size_t c = candidates[t];
            extra[anchor][c] = 1;
            extra[c][anchor] = 1;
            --remaining[c];
        }
        remaining[anchor] = 0;
    }
    // Reached only for zero clubs: otherwise the loop has returned by its last round, either with
    // nothing left to serve or for want of partners.
    return true;
}

// Treats clubs as nodes and odd pairs as edges, and lets the club a walk leaves host the game.
// Pairs (0,1), (0,2), (1,2) are walked 0-1-2-0, which gives flags 1, 0, 1 and one home game for
// each club.
void OrientOddPairs(int clubCount, const std::vector<std::pair<int, int>>& oddPairs, std::vector<char>& firstHome) {
    firstHome.assign(oddPairs.size(), 0);
    if (clubCount <= 0) return;
    const size_t n = static_cast<size_t>(clubCount);
    auto valid = [&](const std::pair<int, int>& e) {
        return e.first >= 0 && e.second >= 0 && e.first < clubCount && e.second < clubCount;
    };

    // The real pairs keep their positions at the front and helper edges go behind them, so an edge
    // index below oddPairs.size() is also an index into firstHome.
    std::vector<std::pair<int, int>> edges = oddPairs;
    std::vector<int> degree(n, 0);
    for (const auto& e : oddPairs) {
        if (!valid(e)) continue;
        ++degree[static_cast<size_t>(e.first)];
        ++degree[static_cast<size_t>(e.second)];
    }
    // Helper edges between the odd-degree clubs, in club order, make every
    // degree even so that each walk below closes on itself.
    int pending = -1;
    // The number of odd-degree clubs is always even, so `pending` is matched by the end. A club
    // gets at most one helper edge, and dropping that edge is what leaves its home and away counts
    // one apart.
    for (size_t s = 0; s < n; ++s) {
        if (degree[s] % 2 == 0) continue;
        if (pending < 0) {
            pending = static_cast<int>(s);
        } else {
            edges.emplace_back(pending, static_cast<int>(s));
            pending = -1;
        }
    }

    std::vector<std::vector<std::pair<int, size_t>>> adjacency(n);
    for (size_t e = 0; e < edges.size(); ++e) {
        if (!valid(edges[e])) continue;
        adjacency[static_cast<size_t>(edges[e].first)].emplace_back(edges[e].second, e);
        adjacency[static_cast<size_t>(edges[e].second)].emplace_back(edges[e].first, e);
    }
    std::vector<char> used(edges.size(), 0);
    // The position in each club's edge list that the walks have reached. It only moves forward, so
    // the work stays proportional to the number of edges.
    std::vector<size_t> next(n, 0);
    std::vector<int> stack;
    for (size_t s = 0; s < n; ++s) {
        if (next[s] >= adjacency[s].size()) continue;
        stack.assign(1, static_cast<int>(s));
        while (!stack.empty()) {
            const size_t top = static_cast<size_t>(stack.back());
            if (next[top] >= adjacency[top].size()) {
                // A club without edges left is popped, and an earlier club on the stack may then
                // start another closed walk.
                stack.pop_back();
                continue;
            }
            const auto [other, edge] = adjacency[top][next[top]++];
            // Every edge is listed at both of its ends, so the second sighting is skipped.
            if (used[edge]) continue;
            used[edge] = 1;
            if (edge < oddPairs.size()) firstHome[edge] = static_cast<int>(top) == oddPairs[edge].first ? 1 : 0;
            stack.push_back(other);
        }
    }
}

}  // namespace season_schedule

namespace {

using season_schedule::DivisionShape;
using season_schedule::RoundPlan;

// Index of each value in the sorted list of distinct values.
std::vector<int> DenseIndices(const std::vector<int32_t>& values, int& distinct) {
    // Closes gaps in the numbering so that the results can index vectors: {7, 3, 7} becomes {1, 0,
    // 1} with two distinct values.
    std::vector<int32_t> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    distinct = static_cast<int>(sorted.size());
    std::vector<int> out;
    out.reserve(values.size());
    for (int32_t v : values)
        out.push_back(static_cast<int>(std::lower_bound(sorted.begin(), sorted.end(), v) - sorted.begin()));
    return out;
}

bool HasDuplicateOrEmptyIds(const std::vector<TeamAlignment>& teams) {
    std::vector<std::string> ids;
    ids.reserve(teams.size());
    for (const TeamAlignment& t : teams) {
        if (t.club.empty()) return true;
        ids.push_back(t.club);
    }
    // Sorting brings equal ids together, so comparing neighbours finds any duplicate.
    std::sort(ids.begin(), ids.end());
    return std::adjacent_find(ids.begin(), ids.end()) != ids.end();
}

// First-fit packing of the fixtures into game days, in the given order.
std::vector<int32_t> PackDays(const std::vector<std::pair<int, int>>& fixtures, size_t clubs) {
    // Indexed by day, then club. A day is added only when a fixture goes straight onto it, so day
    // numbers have no gaps.
    std::vector<std::vector<char>> busy;
    // The first day on which a club is still free: no earlier day can take
    // any of its fixtures, so the search starts there.
    std::vector<size_t> firstFree(clubs, 0);
    auto advance = [&](size_t club) {
        while (firstFree[club] < busy.size() && busy[firstFree[club]][club]) ++firstFree[club];
    };
    std::vector<int32_t> days;
    days.reserve(fixtures.size());
    for (const auto& [home, away] : fixtures) {
        const size_t h = static_cast<size_t>(home);
        const size_t a = static_cast<size_t>(away);
        // Both clubs must be free, so the later of the two starting points applies. Fixtures 0-1,
        // 0-2, 1-3, 2-3 land on days 0, 1, 1, 0: the last one goes back to fill day 0.
        size_t day = std::max(firstFree[h], firstFree[a]);
        while (day < busy.size() && (busy[day][h] || busy[day][a])) ++day;
        if (day == busy.size()) busy.emplace_back(clubs, 0);
        busy[day][h] = 1;
        busy[day][a] = 1;
        advance(h);
        advance(a);
        days.push_back(static_cast<int32_t>(day));
    }
    return days;
}

}  // namespace

std::vector<ScheduledGame> GenerateSchedule(const LeagueAlignment& alignment, int gamesPerClub, uint32_t seed) {
    const std::vector<TeamAlignment>& teams = alignment.teams;
    const size_t n = teams.size();
    // Each game counts for two clubs, so an odd total can't be shared out. The product is taken in
    // 64 bits because the size limits are checked only afterwards.
    if (n < 2 || gamesPerClub < 1 || (static_cast<int64_t>(n) * gamesPerClub) % 2 != 0) return {};
    if (n > static_cast<size_t>(season_schedule::kMaxClubs) || gamesPerClub > season_schedule::kMaxGamesPerClub) {
        norvik::Logger().Err("No schedule for " + std::to_string(n) + " clubs of " + std::to_string(gamesPerClub) +
                             " games: beyond what a league can hold");
        return {};
    }
    if (HasDuplicateOrEmptyIds(teams)) {
        norvik::Logger().Err("No schedule for an alignment that lists a club twice or a club without an id");
        return {};
    }

    uint32_t state = seed == 0 ? 1u : seed;
    // order[k] is the team in slot k. Everything from here to the final list works on slots, so
    // the seed also decides which clubs the index tie-breaks favour.
    std::vector<size_t> order(n);
    std::iota(order.begin(), order.end(), size_t{0});
    for (size_t i = n - 1; i >= 1; --i) {
        // The same state runs on into the fixture shuffle below; adding, dropping or reordering a
        // draw changes the schedule that a seed yields.
        state = LcgStep(state);
        std::swap(order[i], order[(state >> 8) % (i + 1)]);
    }
    std::vector<int32_t> divisionNumbers(n);
    std::vector<int32_t> conferenceNumbers(n);
    for (size_t k = 0; k < n; ++k) {
        divisionNumbers[k] = teams[order[k]].division;
        conferenceNumbers[k] = teams[order[k]].conference;
    }
    int divisionCount = 0;
    int conferenceCount = 0;
    const std::vector<int> divisionOf = DenseIndices(divisionNumbers, divisionCount);
    const std::vector<int> conferenceOf = DenseIndices(conferenceNumbers, conferenceCount);

    std::vector<DivisionShape> shapes(static_cast<size_t>(divisionCount));
    std::vector<int32_t> conferenceSize(static_cast<size_t>(conferenceCount), 0);
    for (size_t k = 0; k < n; ++k) {
        DivisionShape& shape = shapes[static_cast<size_t>(divisionOf[k])];
        ++shape.clubs;
        shape.conference = conferenceOf[k];  // the last club in slot order decides
        ++conferenceSize[static_cast<size_t>(conferenceOf[k])];
    }
    // Needs the finished conference sizes, hence a second pass.
    for (DivisionShape& shape : shapes) {
        const int32_t inConference = conferenceSize[static_cast<size_t>(shape.conference)];
        shape.divisionRivals = shape.clubs - 1;
        shape.conferenceRivals = inConference - shape.clubs;
        shape.otherClubs = static_cast<int32_t>(n) - inConference;
    }

    const RoundPlan plan = season_schedule::PlanRounds(shapes, conferenceCount, static_cast<int>(n), gamesPerClub);
    if (!plan.found) return {};
    std::vector<int> remaining(n);
    for (size_t k = 0; k < n; ++k) remaining[k] = plan.remainder[static_cast<size_t>(divisionOf[k])];
    std::vector<std::vector<char>> extra;
    if (!season_schedule::RealizeRemainder(remaining, divisionOf, conferenceOf, extra)) return {};

    struct Meeting {
        int x;
        int y;
        int32_t times;
    };
    std::vector<Meeting> meetings;
    std::vector<std::pair<int, int>> oddPairs;
    for (size_t x = 0; x < n; ++x) {
        for (size_t y = x + 1; y < n; ++y) {
            // The widest relation is the default, and a shared division takes precedence over a
            // shared conference.
            int32_t times = plan.interGames;
            if (divisionOf[x] == divisionOf[y]) {
                times = plan.divisionGames[static_cast<size_t>(divisionOf[x])];
            } else if (conferenceOf[x] == conferenceOf[y]) {
                times = plan.conferenceGames[static_cast<size_t>(conferenceOf[x])];
            }
            times += extra[x][y];
            if (times <= 0) continue;
            meetings.push_back({static_cast<int>(x), static_cast<int>(y), times});
            // Pushed in the same order as `meetings`; the host assignment below relies on this
            // when it counts through firstHome.
            if (times % 2 != 0) oddPairs.emplace_back(static_cast<int>(x), static_cast<int>(y));
        }
    }
    std::vector<char> firstHome;
    season_schedule::OrientOddPairs(static_cast<int>(n), oddPairs, firstHome);

    std::vector<std::pair<int, int>> fixtures;
    std::vector<int64_t> played(n, 0);
    size_t odd = 0;
    for (const Meeting& m : meetings) {
        int32_t xHosts = m.times / 2;
        int32_t yHosts = m.times / 2;
        if (m.times % 2 != 0) {
            // The index advances only for meetings with an odd count, which keeps it in step with
            // oddPairs. Three meetings give each side one home game, and the flag awards the
            // third.
            if (firstHome[odd++]) {
                ++xHosts;
            } else {
                ++yHosts;
            }
        }
        for (int32_t g = 0; g < xHosts; ++g) fixtures.emplace_back(m.x, m.y);
        for (int32_t g = 0; g < yHosts; ++g) fixtures.emplace_back(m.y, m.x);
        played[static_cast<size_t>(m.x)] += m.times;
        played[static_cast<size_t>(m.y)] += m.times;
    }
    // The plan assumes that a division lies within one conference. Where it doesn't, the pair loop
    // goes by each club's own conference and totals can miss, so a schedule with any wrong count
    // is dropped.
    for (int64_t count : played) {
        if (count != gamesPerClub) return {};
    }

    // Packing is first-fit, so this shuffled order decides which day a game falls on.
    for (size_t i = fixtures.size(); i-- > 1;) {
        state = LcgStep(state);
        std::swap(fixtures[i], fixtures[(state >> 8) % (i + 1)]);
    }
    const std::vector<int32_t> days = PackDays(fixtures, n);

    std::vector<ScheduledGame> schedule;
    schedule.reserve(fixtures.size());
    for (size_t f = 0; f < fixtures.size(); ++f) {
        // Translates slots back to club ids through `order`.
        schedule.push_back({days[f], teams[order[static_cast<size_t>(fixtures[f].first)]].club,
                            teams[order[static_cast<size_t>(fixtures[f].second)]].club});
    }
    // A club plays once a day at most, so no two games compare equal and the order is fully
    // determined.
    std::stable_sort(schedule.begin(), schedule.end(), [](const ScheduledGame& a, const ScheduledGame& b) {
        if (a.day != b.day) return a.day < b.day;
        if (a.home != b.home) return a.home < b.home;
        return a.away < b.away;
    });
    return schedule;
}
