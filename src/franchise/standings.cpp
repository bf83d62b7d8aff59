// Standings: recording results and ranking rows.
#include "franchise/standings.h"

#include <algorithm>

int32_t StandingsPoints(const StandingsRow& row) { return 3 * row.wins + row.ties; }

bool StandingsBetter(const StandingsRow& a, const StandingsRow& b) {
    const int64_t pa = StandingsPoints(a), pb = StandingsPoints(b);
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

void Standings::Record(const GameResult& result) {
    if (result.home.empty() || result.away.empty() || result.home == result.away) return;
    // Find both first: appending the away row may move the home row in memory.
    const size_t homeIndex = static_cast<size_t>(&RowFor(rows, result.home) - rows.data());
    StandingsRow& away = RowFor(rows, result.away);
    StandingsRow& home = rows[homeIndex];
    ++home.gamesPlayed;
    ++away.gamesPlayed;
    home.goalsFor += result.homeGoals;
    home.goalsAgainst += result.awayGoals;
    away.goalsFor += result.awayGoals;
    away.goalsAgainst += result.homeGoals;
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

std::vector<StandingsRow> Standings::Sorted() const {
    std::vector<StandingsRow> sorted = rows;
    std::stable_sort(sorted.begin(), sorted.end(), StandingsBetter);
    return sorted;
}
