// Standings: recording results and ranking rows.
#include "franchise/standings.h"

#include <algorithm>
#include <unordered_map>

#include "franchise/countMath.h"

namespace {

int64_t WidePoints(const StandingsRow& row) { return 3 * static_cast<int64_t>(row.wins) + row.ties; }

}  // namespace

int32_t StandingsPoints(const StandingsRow& row) {
    return static_cast<int32_t>(std::clamp<int64_t>(WidePoints(row), INT32_MIN, INT32_MAX));
}

bool StandingsBetter(const StandingsRow& a, const StandingsRow& b) {
    // Ranked on the exact sum, so rows past the int range still order correctly.
    const int64_t pa = WidePoints(a), pb = WidePoints(b);
    if (pa != pb) return pa > pb;
    if (a.wins != b.wins) return a.wins > b.wins;
    const int64_t da = static_cast<int64_t>(a.goalsFor) - a.goalsAgainst;
    const int64_t db = static_cast<int64_t>(b.goalsFor) - b.goalsAgainst;
    if (da != db) return da > db;
    if (a.goalsFor != b.goalsFor) return a.goalsFor > b.goalsFor;
    // std::string compares bytes as unsigned char via char_traits<char>::compare
    // (memcmp semantics), and a prefix sorts first.
    return a.club.compare(b.club) < 0;
}

namespace {

StandingsRow& RowFor(std::vector<StandingsRow>& rows, const std::string& club) {
    for (auto& row : rows)
        if (row.club == club) return row;
    rows.push_back(StandingsRow{});
    rows.back().club = club;
    return rows.back();
}

}  // namespace

namespace {

bool Counts(const GameResult& result) {
    return !result.home.empty() && !result.away.empty() && result.home != result.away;
}

void Tally(StandingsRow& home, StandingsRow& away, const GameResult& result) {
    ++home.gamesPlayed;
    ++away.gamesPlayed;
    AddToCount(home.goalsFor, result.homeGoals);
    AddToCount(home.goalsAgainst, result.awayGoals);
    AddToCount(away.goalsFor, result.awayGoals);
    AddToCount(away.goalsAgainst, result.homeGoals);
    if (result.homeGoals > result.awayGoals) {
        ++home.wins;
        ++away.losses;
    } else if (result.awayGoals > result.homeGoals) {
        ++away.wins;
        ++home.losses;
    } else {
        ++home.ties;
        ++away.ties;
    }
}

}  // namespace

void Standings::Record(const GameResult& result) {
    if (!Counts(result)) return;
    // Find both first: appending the away row may move the home row in memory.
    const size_t homeIndex = static_cast<size_t>(&RowFor(rows, result.home) - rows.data());
    StandingsRow& away = RowFor(rows, result.away);
    Tally(rows[homeIndex], away, result);
}

void Standings::RecordEach(const std::vector<GameResult>& results) {
    // The first row of a club is the one RowFor finds.
    std::unordered_map<std::string, size_t> at;
    for (size_t i = 0; i < rows.size(); ++i) at.emplace(rows[i].club, i);
    auto rowOf = [&](const std::string& club) {
        const auto [it, fresh] = at.emplace(club, rows.size());
        if (fresh) {
            rows.push_back(StandingsRow{});
            rows.back().club = club;
        }
        return it->second;
    };
    for (const GameResult& result : results) {
        if (!Counts(result)) continue;
        const size_t home = rowOf(result.home);
        const size_t away = rowOf(result.away);
        Tally(rows[home], rows[away], result);
    }
}

std::vector<StandingsRow> Standings::Sorted() const {
    std::vector<StandingsRow> sorted = rows;
    std::stable_sort(sorted.begin(), sorted.end(), StandingsBetter);
    return sorted;
}
