// Recording results into a season and the progress queries over it.
#include "franchise/season.h"

#include <algorithm>
#include <utility>

// Keeps the schedule, the results and nextGame in step. Advance appends each accepted result at
// its fixture's index, so the queries tell played from unplayed by comparing schedule indexes with
// nextGame; the day queries also need a day's fixtures to lie side by side. TeamRecordFrom and
// TeamStreakFrom need no Season: they fold a result list, oldest first, into one club's figures.
Season::Season() = default;
Season::Season(const Season&) = default;
Season::Season(Season&&) noexcept = default;
Season& Season::operator=(const Season&) = default;
Season& Season::operator=(Season&&) noexcept = default;
Season::~Season() = default;
bool Season::operator==(const Season&) const = default;

namespace {

// First schedule index of a day and how many fixtures it holds; the schedule
// is sorted by day.
std::pair<size_t, size_t> DaySpan(const std::vector<ScheduledGame>& schedule, int32_t day) {
    size_t first = 0;
    while (first < schedule.size() && schedule[first].day != day) ++first;
    // An absent day leaves first at schedule.size() and count at 0, so a loop over the span does
    // nothing.
    size_t count = 0;
    while (first + count < schedule.size() && schedule[first + count].day == day) ++count;
    return {first, count};
}

}  // namespace

void Season::Advance(const GameResult& result) {
    if (nextGame < 0 || static_cast<size_t>(nextGame) >= schedule.size()) return;
    const ScheduledGame& fixture = schedule[static_cast<size_t>(nextGame)];
    GameResult stored = result;
    if (result.home == fixture.home && result.away == fixture.away) {
        // already in the fixture's orientation
    } else if (result.home == fixture.away && result.away == fixture.home) {
        // With fixture A against B, a result of B 2, A 5 is stored as A 5, B 2.
        std::swap(stored.home, stored.away);
        std::swap(stored.homeGoals, stored.awayGoals);
    } else {
        return;
    }
    // The table reads the result before the move below may empty the copy.
    standings.Record(stored);
    results.push_back(std::move(stored));
    ++nextGame;
}

int32_t Season::LastCompletedDay() const {
    if (nextGame <= 0) return -1;
    const size_t played = std::min(static_cast<size_t>(nextGame), schedule.size());
    for (size_t i = played; i-- > 0;) {
        const int32_t day = schedule[i].day;
        const auto [first, count] = DaySpan(schedule, day);
        // Days 0, 0, 1, 1 with nextGame 3: day 1 ends at 4, past 3, so the walk goes back and
        // returns day 0, which ends at 2.
        if (first + count <= static_cast<size_t>(nextGame)) return day;
    }
    return -1;
}

std::optional<ScheduledGame> Season::NextPlayerFixture() const {
    for (size_t i = nextGame < 0 ? 0 : static_cast<size_t>(nextGame); i < schedule.size(); ++i)
        if (schedule[i].home == playerTeam || schedule[i].away == playerTeam) return schedule[i];
    return std::nullopt;
}

std::vector<GameResult> Season::ResultsOn(int32_t day) const {
    std::vector<GameResult> out;
    const auto [first, count] = DaySpan(schedule, day);
    // On a partly played day only the fixtures before nextGame contribute.
    for (size_t i = first; i < first + count; ++i)
        if (static_cast<int64_t>(i) < nextGame && i < results.size()) out.push_back(results[i]);
    return out;
}

namespace {

// +1 win, -1 loss, 0 tie for the club's side of a result.
int Outcome(const GameResult& r, const std::string& club) {
    // A club that is not the home side is taken as the away side, so callers filter with Plays
    // first.
    const int32_t own = r.home == club ? r.homeGoals : r.awayGoals;
    const int32_t other = r.home == club ? r.awayGoals : r.homeGoals;
    return own > other ? 1 : (own < other ? -1 : 0);
}

bool Plays(const GameResult& r, const std::string& club) { return r.home == club || r.away == club; }

}  // namespace

TeamRecordFacts TeamRecordFrom(const std::vector<GameResult>& results, const std::string& club) {
    TeamRecordFacts facts;
    for (const auto& r : results) {
        if (!Plays(r, club)) continue;
        const int o = Outcome(r, club);
        if (o > 0) {
            ++facts.wins;
            facts.lastTen += 'W';
        } else if (o < 0) {
            ++facts.losses;
            facts.lastTen += 'L';
        } else {
            ++facts.ties;
            facts.lastTen += 'T';
        }
        // The eleventh letter pushes out the oldest.
        if (facts.lastTen.size() > 10) facts.lastTen.erase(0, 1);
    }
    return facts;
}

TeamStreakFacts TeamStreakFrom(const std::vector<GameResult>& results, const std::string& club) {
    TeamStreakFacts facts;
    for (const auto& r : results) {
        if (!Plays(r, club)) continue;
        const int o = Outcome(r, club);
        if (o > 0) {
            ++facts.winStreak;
            facts.lossStreak = 0;
        } else if (o < 0) {
            ++facts.lossStreak;
            facts.winStreak = 0;
        } else {
            // A tie ends either run: win, win, tie, win leaves a winStreak of 1.
            facts.winStreak = facts.lossStreak = 0;
        }
    }
    int counted = 0;
    // Walks back from the newest result and stops after five games of this club, however many of
    // other clubs lie between; a shorter history gives a smaller sum.
    for (size_t i = results.size(); i-- > 0 && counted < 5;) {
        if (!Plays(results[i], club)) continue;
        ++counted;
        const int o = Outcome(results[i], club);
        if (o > 0) ++facts.lastFiveWins;
        else if (o < 0) ++facts.lastFiveLosses;
        else ++facts.lastFiveTies;
    }
    return facts;
}
