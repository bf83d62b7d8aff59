// Building the pregame board of one club and the texts of its cells and record.
#include "match/overlays/pregameBoard.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "league/starTiers.h"
#include "franchise/season/streaks.h"

namespace ui {

namespace {

int TierOf(int overall, const PregameInputs& in) {
    return StarTierOf(overall, StarThresholds{in.starLow, in.starHigh});
}

// 0 stands alike for no form records, no entry for this player and a neutral grade, so callers
// need no separate test.
int StreakOf(const RosterStreaks* streaks, std::int32_t playerId) {
    if (streaks == nullptr) return 0;
    const FormLine* form = FormOf(*streaks, playerId);
    return form != nullptr ? form->grade : 0;
}

bool InHotGroup(const RosterStreaks* streaks, std::int32_t playerId) {
    // A negative id marks an empty place and is turned away before the search, so it can never
    // match an entry of the group.
    if (streaks == nullptr || playerId < 0) return false;
    return std::find(streaks->hotGroup.begin(), streaks->hotGroup.end(), playerId) != streaks->hotGroup.end();
}

// Season lines are matched by number and name together, not by id, so a player whose number
// differs from his line's is not found. The first match wins. The result points into the given
// vector and holds only while that stays unchanged.
template <typename Line>
const Line* FindLine(const std::vector<Line>& lines, std::int32_t jersey, const std::string& name) {
    for (const Line& line : lines)
        if (line.number == jersey && line.name == name) return &line;
    return nullptr;
}

// The last min(10, count) entries of a recent-game window.
template <typename Game>
std::pair<size_t, size_t> LastTen(const std::vector<Game>& games) {
    // The result is a half-open index range at the back of the list: 14 games give {4, 14}, 3 give
    // {0, 3}, none give {0, 0}. Taking the minimum first keeps the unsigned subtraction from
    // wrapping.
    const size_t n = std::min<size_t>(10, games.size());
    return {games.size() - n, games.size()};
}

// Identity and ratings are copied for an empty place too; the empty flag is what makes
// PregameCellsFor leave its cells blank.
PregameRow SkaterRow(const Player& p, PregameKind kind, const PregameInputs& in) {
    PregameRow row;
    row.kind = kind;
    row.empty = p.id < 0;
    row.playerKey = p.key;
    row.skinTone = p.skinTone;
    row.nationality = static_cast<std::int32_t>(p.nationality);
    row.hand = p.hand;
    row.jersey = p.jersey;
    row.slot = static_cast<std::int32_t>(p.role);
    row.name = p.name;
    row.overall = SkaterOverall(p.ratings);
    row.archetype = ArchetypeCode(p.archetype);
    row.starTier = TierOf(row.overall, in);
    row.streak = StreakOf(in.streaks, p.id);
    row.inHotGroup = InHotGroup(in.streaks, p.id);
    if (in.seasonStats != nullptr && in.seasonStats->valid) {
        // Set before the lookup because it describes the side. A player without a line keeps zero
        // figures and zero recent games, and KeepFormOfShownGames then drops his marks.
        row.hasSeason = true;
        if (const SeasonSkaterLine* line = FindLine(in.seasonStats->skaters, p.jersey, p.name)) {
            row.gamesPlayed = line->gamesPlayed;
            row.goals = line->goals;
            row.assists = line->assists;
            row.points = line->goals + line->assists;
            row.plusMinus = line->plusMinus;
            const auto [from, to] = LastTen(line->recentGames);
            row.recentGames = static_cast<std::int32_t>(to - from);
            for (size_t i = from; i < to; ++i) {
                // Both sums start from the row's zeros. Only recentA reaches the last-ten cell.
                row.recentA += line->recentGames[i].points;
                row.recentB += line->recentGames[i].plusMinus;
            }
        }
    }
    return row;
}

PregameRow GoalieRow(const Goalie& g, int index, const PregameInputs& in) {
    PregameRow row;
    row.kind = PregameKind::Goalie;
    row.empty = g.id < 0;
    row.playerKey = g.key;
    row.skinTone = g.skinTone;
    row.nationality = static_cast<std::int32_t>(g.nationality);
    row.hand = g.hand;
    row.jersey = g.jersey;
    row.slot = 1;
    row.name = g.name;
    row.overall = GoalieOverall(g.ratings);
    row.starTier = TierOf(row.overall, in);
    row.streak = StreakOf(in.streaks, g.id);
    row.starter = index == in.starterGoalie;
    if (in.seasonStats != nullptr && in.seasonStats->valid) {
        row.hasSeason = true;
        if (const SeasonGoalieLine* line = FindLine(in.seasonStats->goalies, g.jersey, g.name)) {
            row.gamesPlayed = line->gamesPlayed;
            row.wins = line->wins;
            row.losses = line->losses;
            row.shutouts = line->shutouts;
            // Goals per 60 minutes: 10 goals in 240 minutes give 2.50. A goalie without minutes
            // gets 0 instead of a division by zero.
            row.goalsAgainstAverage =
                line->minutesPlayed > 0.0f ? static_cast<float>(line->goalsAgainst) * 60.0f / line->minutesPlayed : 0.0f;
            // Kept as a percentage, so 456 saves on 500 shots are 91.2; PregameCellsFor turns that
            // into ".912".
            row.savePercent = line->shotsAgainst >= 1
                                  ? static_cast<float>(line->saves) * 100.0f / static_cast<float>(line->shotsAgainst)
                                  : 0.0f;
            const auto [from, to] = LastTen(line->recentGames);
            row.recentGames = static_cast<std::int32_t>(to - from);
            for (size_t i = from; i < to; ++i) {
                // Saves and shots are summed apart and divided later, so a game with many shots
                // weighs more than one with few.
                row.recentSaves += line->recentGames[i].saves;
                row.recentShots += line->recentGames[i].shotsAgainst;
            }
        }
    }
    return row;
}

// A form mark tells how a player's last games went, so it stands only where
// the last-ten column shows those games: a form made up for a game without
// a season (or a player without recent games) plays, but is not shown.
void KeepFormOfShownGames(PregameRow& row) {
    if (row.hasSeason && row.recentGames >= 1) return;
    row.streak = 0;
    row.inHotGroup = false;
}

// A group is hot when any of its rows belongs to the hottest unit.
void MarkGroupHot(std::vector<PregameRow>& rows, size_t first) {
    // The group must be the tail of the list when this runs: everything from first to the end
    // counts as one line or pair. Marking waits until all its rows are in, since one hot player
    // marks his whole group, including mates without a mark of their own.
    bool hot = false;
    for (size_t i = first; i < rows.size(); ++i) hot = hot || rows[i].inHotGroup;
    for (size_t i = first; i < rows.size(); ++i) rows[i].groupHot = hot;
}

std::string Int(int v) { return std::to_string(v); }

// ".912", or "1.000" for a whole hundred per cent; u is tenths of a per cent.
std::string ThreeDigits(int u) {
    // The limits keep the text within the small buffer. Below 1000 the number is padded to three
    // digits, so 85 becomes ".085".
    if (u < 0) u = 0;
    if (u > 999) return "1.000";
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, ".%03d", u);
    return buffer;
}

}  // namespace

PregameBoard PregameBoardFor(const PregameInputs& in) {
    PregameBoard board;
    board.hasStats = in.seasonStats != nullptr && in.seasonStats->valid;
    board.record = in.record;
    board.rows.reserve(kPregameRowCount);
    for (int line = 0; line < kForwardLines; ++line) {
        // Remembers where this line starts, before its rows are added, for MarkGroupHot below.
        const size_t first = board.rows.size();
        for (int k = 0; k < kForwardsPerLine; ++k) {
            PregameRow row = SkaterRow(in.roster.lines[line][k], PregameKind::Forward, in);
            // Has to come before the group is marked: it may clear inHotGroup, and a form that is
            // not shown must not make the line hot.
            KeepFormOfShownGames(row);
            row.groupIndex = line;
            if (k == 0) row.group = "LINE " + Int(line + 1);
            board.rows.push_back(std::move(row));
        }
        MarkGroupHot(board.rows, first);
    }
    for (int pair = 0; pair < kDefencePairs; ++pair) {
        const size_t first = board.rows.size();
        for (int k = 0; k < kDefencePerPair; ++k) {
            PregameRow row = SkaterRow(in.roster.pairs[pair][k], PregameKind::Defense, in);
            KeepFormOfShownGames(row);
            row.groupIndex = pair;
            if (k == 0) row.group = "PAIR " + Int(pair + 1);
            board.rows.push_back(std::move(row));
        }
        MarkGroupHot(board.rows, first);
    }
    // Goalies get no group heading and no group mark; their form shows through streak alone.
    for (int g = 0; g < kRosterGoalies; ++g) {
        PregameRow row = GoalieRow(in.roster.goalies[g], g, in);
        KeepFormOfShownGames(row);
        board.rows.push_back(std::move(row));
    }
    return board;
}

bool PregameShowsForm(const PregameBoard& board) {
    return std::any_of(board.rows.begin(), board.rows.end(), [](const PregameRow& row) {
        // groupHot covers inHotGroup as well, since MarkGroupHot has already spread it over the
        // rows.
        return !row.empty && (row.streak != 0 || row.groupHot);
    });
}

PregameCells PregameCellsFor(const PregameRow& row, bool season) {
    PregameCells cells;
    if (row.empty) return cells;
    const bool goalie = row.kind == PregameKind::Goalie;
    // The ratings view fills the first two columns and the last; columns three to five stay empty.
    if (!season) {
        cells[0] = Int(row.overall);
        cells[1] = goalie ? std::string("G") : row.archetype;
        cells[5] = "-";
        return cells;
    }
    if (!goalie) {
        cells[0] = Int(row.gamesPlayed);
        cells[1] = Int(row.goals);
        cells[2] = Int(row.assists);
        cells[3] = Int(row.points);
        // std::to_string writes only a minus sign, so the plus is added here; zero stays bare.
        cells[4] = row.plusMinus > 0 ? "+" + Int(row.plusMinus) : Int(row.plusMinus);
        // The dash tells "no recent games" apart from recent games without a point.
        cells[5] = row.recentGames < 1 ? std::string("-") : Int(row.recentA);
        return cells;
    }
    cells[0] = Int(row.gamesPlayed);
    cells[1] = Int(row.wins);
    cells[2] = Int(row.losses);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(row.goalsAgainstAverage));
    cells[3] = buffer;
    // Ten times the percentage gives tenths of a per cent, and the added half rounds before the
    // cast: 91.2 becomes 912 and then ".912". Without a game played the cell is a dash, not
    // ".000".
    cells[4] = row.gamesPlayed < 1 ? std::string("-")
                                   : ThreeDigits(static_cast<int>(10.0f * row.savePercent + 0.5f));
    if (row.recentGames < 1) {
        cells[5] = "-";
    } else {
        // Recent games without a shot against show ".000", since there is nothing to divide by.
        const float pct = row.recentShots < 1 ? 0.0f
                                              : static_cast<float>(row.recentSaves) * 100.0f /
                                                    static_cast<float>(row.recentShots);
        cells[5] = ThreeDigits(static_cast<int>(pct * 10.0f + 0.5f));
    }
    return cells;
}

std::string PregameRecordText(const TeamRecordFacts& r) {
    // Summed in 64 bits; a record without any game gives no text at all.
    if (static_cast<long long>(r.wins) + r.losses + r.ties == 0) return std::string();
    // A win counts three points, a tie one and a loss none: 2-1-1 makes 3 * 2 + 1 = 7.
    const long long points = 3LL * r.wins + r.ties;
    return "RECORD: " + Int(r.wins) + "-" + Int(r.losses) + "-" + Int(r.ties) + " (" + std::to_string(points) +
           " PTS)";
}

std::string PregameLast10Text(const TeamRecordFacts& r) {
    if (r.lastTen.empty()) return std::string();
    // Counts one result letter in the list. The number after LAST is the length of the list, so a
    // short list is named by its true size.
    const auto count = [&r](char c) { return static_cast<int>(std::count(r.lastTen.begin(), r.lastTen.end(), c)); };
    return "LAST " + Int(static_cast<int>(r.lastTen.size())) + ": " + Int(count('W')) + "-" + Int(count('L')) + "-" +
           Int(count('T'));
}

std::string PregameStreakText(const TeamStreakFacts& s) {
    // The order decides when several conditions hold. Four straight wins are also at least four of
    // the last five, and the straight run is named. With one win after four losses neither run
    // reaches 3, so "LOST 4 OF 5" appears.
    if (s.winStreak >= 3) return "WON " + Int(s.winStreak) + " STRAIGHT";
    if (s.lossStreak >= 3) return "LOST " + Int(s.lossStreak) + " STRAIGHT";
    if (s.lastFiveLosses >= 4) return "LOST " + Int(s.lastFiveLosses) + " OF 5";
    if (s.lastFiveWins >= 4) return "WON " + Int(s.lastFiveWins) + " OF 5";
    return std::string();
}

std::uint64_t PregamePortraitKey(const PregameRow& row, int side) {
    if (row.playerKey != 0) return row.playerKey;
    // The side is mixed in first, so the same name and jersey give different keys for home and
    // away: multiplying by the odd 131 modulo 2^64 never merges two values.
    std::uint64_t key = (static_cast<std::uint64_t>(side) << 40) | (std::uint64_t{1} << 63);
    // Reading the bytes as unsigned keeps letters beyond ASCII from adding negative values where
    // char is signed. Overflow of the key simply wraps.
    for (unsigned char c : row.name) key = key * 131 + c;
    return key + static_cast<std::uint64_t>(static_cast<std::int64_t>(row.jersey));
}

}  // namespace ui
