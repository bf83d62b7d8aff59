// Grading a club's recent games into season form.
#include "franchise/season/teamForm.h"

#include <algorithm>
#include <cstdint>

#include "league/roster.h"

namespace {

// Season lines read from a save may hold any count, so figures are summed in
// 64 bits and stored back at the edge of the int range.
int32_t Clamp32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

// Goals, assists and kind keep their defaults, since the recent games are summed here as points
// and plus-minus.
FormLine Graded(int32_t grade, int64_t games, int64_t points, int64_t plusMinus) {
    FormLine f;
    f.grade = grade;
    f.games = Clamp32(games);
    f.points = Clamp32(points);
    f.plusMinus = Clamp32(plusMinus);
    return f;
}

// Grade of a skater; 0 is neutral. `reportPoints` is cleared where a cold
// long form hides the points.
int32_t SkaterGrade(const SeasonSkaterLine& line, int64_t n, int64_t p, int64_t pm, bool& reportPoints) {
    // Games before the window. A window lengthened by WithPriorWindow can exceed this season's
    // games, so this may be negative: 2 played with a window of 5 gives -3, which leads to the
    // short-form tables below.
    const int64_t earlier = static_cast<int64_t>(line.gamesPlayed) - n;
    if (n > 4 && earlier > 4) {
        if (pm < -7) {
            reportPoints = false;
            return -2;
        }
        const int64_t earlierPoints = static_cast<int64_t>(line.goals) + line.assists - p;
        const float prior = static_cast<float>(earlierPoints) / static_cast<float>(earlier);
        // Without earlier points there is no rate to compare with; the ratio test would call a
        // skater who has yet to score cold for staying at 0.
        if (prior > 0.0f) {
            const float recent = static_cast<float>(p) / static_cast<float>(n);
            // For 40 points in 50 earlier games the prior rate is 0.8. Over a window of 5 games, 1
            // point (0.2) is cold, being under 0.28, and 7 points (1.4) are hot, being over 1.28.
            // The floor of 4 points keeps a low scorer from running hot on one or two.
            if (recent <= 0.35f * prior) {
                reportPoints = false;
                return -2;
            }
            return recent >= 1.6f * prior && p > 3 ? 2 : 0;
        }
        return p > 3 ? 2 : 0;
    }
    // Row 0 is for 3 games and row 7 for 10 or more. Fewer than 3 would wrap to a huge index, so
    // the caller must skip such lines first.
    const size_t row = static_cast<size_t>(std::min<int64_t>(n, 10) - 3);
    const int* cold = kFormShortColdPlusMinus[row];
    const int* hot = kFormShortHotPoints[row];
    // Plus-minus is tested before points, so a skater who meets both a cold and a hot mark is
    // graded cold.
    if (pm <= cold[0]) return pm <= cold[2] ? -3 : (pm <= cold[1] ? -2 : -1);
    if (p < hot[0]) return 0;
    return p < hot[1] ? 1 : (p < hot[2] ? 2 : 3);
}

// Grade of a goalie, or false for no entry at all.
bool GoalieEntry(const SeasonGoalieLine& line, int64_t n, int64_t s, int64_t a, FormLine& out) {
    out = FormLine{};
    const int64_t earlier = static_cast<int64_t>(line.gamesPlayed) - n;
    int32_t grade = 0;
    if (n <= 4 || earlier <= 4) {
        // Too few shots here drop the goalie altogether, while too few in the long-form branch
        // leave him a neutral entry.
        if (a < 60) return false;
        const float pct = static_cast<float>(s) * 100.0f / static_cast<float>(a);
        // Between 88 and 93 percent the grade stays 0: 55 saves of 60 (91.7) is neutral, 57 (95.0)
        // is grade 2 and 50 (83.3) is grade -3.
        if (pct <= 88.0f) grade = pct <= 84.0f ? -3 : (pct <= 86.5f ? -2 : -1);
        else if (pct >= 93.0f) grade = pct >= 96.0f ? 3 : (pct >= 94.0f ? 2 : 1);
    } else {
        const int64_t earlierShots = static_cast<int64_t>(line.shotsAgainst) - a;
        if (a < 40 || earlierShots < 40) return true;
        const int64_t earlierSaves = static_cast<int64_t>(line.saves) - s;
        // The difference is in percentage points: 89.0 lately against 92.0 before is -3.0, so
        // grade -2.
        const float d = static_cast<float>(s) * 100.0f / static_cast<float>(a) -
                        static_cast<float>(earlierSaves) * 100.0f / static_cast<float>(earlierShots);
        if (d <= -2.5f) grade = -2;
        else if (d >= 2.0f) grade = 2;
    }
    // A cold goalie carries his goals against as a negative plus-minus, 50 saves of 60 giving -10;
    // a hot one carries his saves as points.
    if (grade < 0) out = Graded(grade, n, 0, s - a);
    else if (grade > 0) out = Graded(grade, n, s, 0);
    return true;
}

template <typename Window>
void PrependWindow(Window& own, const Window& prior) {
    Window joined = prior;
    joined.insert(joined.end(), own.begin(), own.end());
    // The older games stand in front, so trimming there drops the oldest. The size test is needed
    // because stepping back further than the list is long would leave it.
    if (joined.size() > kRecentGamesKept) joined.erase(joined.begin(), joined.end() - kRecentGamesKept);
    own = std::move(joined);
}

template <typename Line>
void ExtendLines(std::vector<Line>& lines, const std::vector<Line>& prior, const std::string& club) {
    for (const Line& old : prior) {
        if (old.club != club) continue;
        Line* match = nullptr;
        for (Line& line : lines)
            if (line.number == old.number && line.name == old.name) match = &line;
        if (match) {
            PrependWindow(match->recentGames, old.recentGames);
            continue;
        }
        // Season counts are not carried over, just the identity and the window, so last season's
        // totals do not leak into this one.
        Line added;
        added.club = club;
        added.name = old.name;
        added.number = old.number;
        added.key = old.key;
        PrependWindow(added.recentGames, old.recentGames);
        lines.push_back(std::move(added));
    }
}

}  // namespace

std::vector<SeasonFormEntry> TeamFormDecided(const SeasonTeamLines& lines) {
    std::vector<SeasonFormEntry> out;
    for (const SeasonSkaterLine& line : lines.skaters) {
        const int64_t n = static_cast<int64_t>(line.recentGames.size());
        if (n < 3) continue;
        int64_t p = 0, pm = 0;
        for (const RecentSkaterGame& g : line.recentGames) {
            p += g.points;
            pm += g.plusMinus;
        }
        bool reportPoints = true;
        const int32_t grade = SkaterGrade(line, n, p, pm, reportPoints);
        SeasonFormEntry e;
        e.number = line.number;
        e.name = line.name;
        // A neutral skater keeps a blank form but is still entered, which lets SeasonGameForm see
        // him as known.
        if (grade != 0) e.form = Graded(grade, n, reportPoints ? p : 0, pm);
        out.push_back(std::move(e));
    }
    for (const SeasonGoalieLine& line : lines.goalies) {
        const int64_t n = static_cast<int64_t>(line.recentGames.size());
        if (n < 2) continue;
        int64_t s = 0, a = 0;
        for (const RecentGoalieGame& g : line.recentGames) {
            s += g.saves;
            a += g.shotsAgainst;
        }
        SeasonFormEntry e;
        e.number = line.number;
        e.name = line.name;
        if (!GoalieEntry(line, n, s, a, e.form)) continue;
        out.push_back(std::move(e));
    }
    return out;
}

SeasonTeamLines WithPriorWindow(SeasonTeamLines lines, const SeasonStatTable& prior, const std::string& club) {
    ExtendLines(lines.skaters, prior.skaters, club);
    ExtendLines(lines.goalies, prior.goalies, club);
    return lines;
}

std::vector<SeasonFormEntry> SeasonGameForm(std::vector<SeasonFormEntry> decided, const Roster& roster) {
    // Fixed before anything is added, so players are matched against the decided entries and not
    // against the neutral ones appended here. Those go to the end, where a first-match search
    // meets a decided entry first.
    const size_t known = decided.size();
    const auto add = [&](int32_t id, int32_t number, const std::string& name) {
        if (id < 0) return;
        for (size_t i = 0; i < known; ++i)
            if (decided[i].number == number && decided[i].name == name) return;
        SeasonFormEntry neutral;
        neutral.number = number;
        neutral.name = name;
        decided.push_back(std::move(neutral));
    };
    for (const auto& line : roster.lines)
        for (const Player& p : line) add(p.id, p.jersey, p.name);
    for (const auto& pair : roster.pairs)
        for (const Player& p : pair) add(p.id, p.jersey, p.name);
    for (const Goalie& g : roster.goalies) add(g.id, g.jersey, g.name);
    return decided;
}
