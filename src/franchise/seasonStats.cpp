// Season statistics save lines ("wsk" skaters, "wgl" goalies).
#include "franchise/seasonStats.h"

#include <cmath>

#include "franchise/saveText.h"

namespace {

// A time is saved as the whole number left after adding one half and dropping
// the fraction. Values a float cannot sensibly hold are clamped rather than
// converted with undefined behaviour.
std::string TimeField(float value) {
    double v = static_cast<double>(value) + 0.5;
    if (!std::isfinite(v)) v = 0.0;
    if (v > 9.0e18) v = 9.0e18;
    if (v < -9.0e18) v = -9.0e18;
    return std::to_string(static_cast<long long>(v));
}

// The skater counts of the save line, fields 4 to 21, in file order; the
// same table serves the writer (const lines) and the reader.
template <typename Line>
auto SkaterCounts(Line& l, size_t i) {
    decltype(&l.goals) const fields[] = {&l.gamesPlayed,      &l.goals,           &l.assists,          &l.plusMinus,
                               &l.penaltyMinutes,   &l.hits,            &l.shots,            &l.blockedShots,
                               &l.takeaways,        &l.giveaways,       &l.faceoffsTaken,    &l.faceoffsWon,
                               &l.powerPlayGoals,   &l.powerPlayPoints, &l.shortHandedGoals, &l.shortHandedPoints,
                               &l.gameWinningGoals, &l.overtimeGoals};
    return fields[i];
}
constexpr size_t kSkaterCounts = 18;

template <typename Line>
auto GoalieCounts(Line& l, size_t i) {
    decltype(&l.wins) const fields[] = {&l.gamesPlayed, &l.wins,  &l.losses,       &l.ties,
                               &l.shutouts,    &l.saves, &l.shotsAgainst, &l.goalsAgainst};
    return fields[i];
}
constexpr size_t kGoalieCounts = 8;

bool AllDigits(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// Fields 0..3 shared by both lines: club, number, name, key.
template <typename Line>
bool ReadIdentity(const std::vector<std::string>& f, Line& line) {
    int32_t number = 0;
    uint64_t key = 0;
    if (f[2].empty() || !SeasonParseInt(f[1], number) || !AllDigits(f[3])) return false;
    // A key of more digits than 64 bits hold is refused with the line.
    if (!RosterParseUint64(f[3], key)) return false;
    line.club = MigratedTeamId(UnescapeSaveField(f[0]));
    line.name = UnescapeSaveField(f[2]);
    line.number = number;
    line.key = key;
    line.clubCount = 1;
    return true;
}

}  // namespace

std::string SerializeSeasonStatTable(const SeasonStatTable& table) {
    std::string out;
    for (const SeasonSkaterLine& l : table.skaters) {
        out += "wsk=" + EscapeSaveField(l.club) + "," + std::to_string(l.number) + "," + EscapeSaveField(l.name) +
               "," + std::to_string(l.key);
        for (size_t i = 0; i < kSkaterCounts; ++i) out += "," + std::to_string(*SkaterCounts(l, i));
        out += "," + TimeField(l.timeOnIce) + "," + TimeField(l.powerPlayTimeOnIce) + "," +
               TimeField(l.shortHandedTimeOnIce) + "," + std::to_string(l.fights) + "\n";
    }
    for (const SeasonGoalieLine& l : table.goalies) {
        out += "wgl=" + EscapeSaveField(l.club) + "," + std::to_string(l.number) + "," + EscapeSaveField(l.name) +
               "," + std::to_string(l.key);
        for (size_t i = 0; i < kGoalieCounts; ++i) out += "," + std::to_string(*GoalieCounts(l, i));
        out += "," + TimeField(l.minutesPlayed) + "\n";
    }
    return out;
}

bool ParseSeasonStatLine(const std::string& key, const std::string& value, SeasonStatTable& table) {
    if (key == "wsk") {
        const std::vector<std::string> f = SeasonSplit(value, ',');
        if (f.size() != 25 && f.size() != 26) return false;
        SeasonSkaterLine line;
        if (!ReadIdentity(f, line)) return false;
        int32_t numbers[21] = {};
        for (size_t i = 4; i <= 24; ++i)
            if (!SeasonParseInt(f[i], numbers[i - 4])) return false;
        for (size_t i = 0; i < kSkaterCounts; ++i) *SkaterCounts(line, i) = numbers[i];
        line.timeOnIce = static_cast<float>(numbers[18]);
        line.powerPlayTimeOnIce = static_cast<float>(numbers[19]);
        line.shortHandedTimeOnIce = static_cast<float>(numbers[20]);
        line.fights = 0;
        int32_t fights = 0;
        if (f.size() == 26 && SeasonParseInt(f[25], fights)) line.fights = fights;
        table.skaters.push_back(std::move(line));
        return true;
    }
    if (key == "wgl") {
        const std::vector<std::string> f = SeasonSplit(value, ',');
        if (f.size() != 13) return false;
        SeasonGoalieLine line;
        if (!ReadIdentity(f, line)) return false;
        int32_t numbers[9] = {};
        for (size_t i = 4; i <= 12; ++i)
            if (!SeasonParseInt(f[i], numbers[i - 4])) return false;
        for (size_t i = 0; i < kGoalieCounts; ++i) *GoalieCounts(line, i) = numbers[i];
        line.minutesPlayed = static_cast<float>(numbers[8]);
        table.goalies.push_back(std::move(line));
        return true;
    }
    return false;
}
