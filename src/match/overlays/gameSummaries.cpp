// Team statistics rows and the summaries' cells.
#include "match/overlays/gameSummaries.h"

#include "match/overlays/flashTexts.h"
#include "match/overlays/hudResolve.h"

namespace rink {

// Sums each side's power-play and short-handed goals from the skater lines, picking the side by
// the line's home flag; the other counts come straight from the tallies and the passed scores.
std::vector<TeamStatRow> TeamStatRows(const GameStats& stats, std::int32_t homeScore, std::int32_t awayScore) {
    // The tallies hold shots, hits, faceoffs won, penalty minutes, blocked
    // shots, takeaways and giveaways, home first.
    const auto& home = stats.teamTallies[0];
    const auto& away = stats.teamTallies[1];
    std::int32_t pp[2] = {0, 0}, sh[2] = {0, 0};
    for (const PlayerStatLine& l : stats.skaters) {
        pp[l.home ? 0 : 1] += l.powerPlayGoals;
        sh[l.home ? 0 : 1] += l.shortHandedGoals;
    }
    // Each row is label, away, home, while the arrays are indexed home first, so index 1 is
    // written before index 0. A swapped pair would still compile.
    return {
        {"GOALS", awayScore, homeScore},     {"SHOTS", away[0], home[0]},     {"HITS", away[1], home[1]},
        {"BLOCKED SHOTS", away[4], home[4]}, {"TAKEAWAYS", away[5], home[5]}, {"GIVEAWAYS", away[6], home[6]},
        {"FACEOFFS", away[2], home[2]},      {"PIM", away[3], home[3]},       {"PP GOALS", pp[1], pp[0]},
        {"SH GOALS", sh[1], sh[0]},
    };
}

std::string SideAbbreviation(const std::string& abbr, bool home) {
    if (!abbr.empty()) return abbr;
    return home ? "HOM" : "AWY";
}

std::string PeriodCell(std::int32_t period) { return "P" + std::to_string(period); }

std::string ClockCell(float clock) { return hud::ClockText(clock); }

std::string GoalCell(const GoalEvent& goal) {
    std::string text = goal.scorer.empty() ? "?" : FlashShortName(goal.scorer);
    // An empty name gives an empty short name, and the second assistant is read only when there is
    // a first. JOHN DOE assisted by KIM LEE alone gives "J. DOE (K. LEE)".
    const std::string first = FlashShortName(goal.assist1);
    if (first.empty()) return text + " (UNASSISTED)";
    text += " (" + first;
    const std::string second = FlashShortName(goal.assist2);
    if (!second.empty()) text += ", " + second;
    return text + ")";
}

std::string StrengthTag(const GoalEvent& goal) {
    if (goal.powerPlay && goal.shortHanded) return "PP SH";
    if (goal.powerPlay) return "PP";
    if (goal.shortHanded) return "SH";
    return "";
}

std::string MinutesCell(std::int32_t minutes) { return std::to_string(minutes) + " MIN"; }

int SummaryRowsShown(int count, int height) {
    int shown = 0;
    // At height 720 rows start at 112, 144 and so on to 624, below the limit of 641, so at most 17
    // fit. A height of 191 or less, or a count of zero or less, gives 0.
    for (int y = kSummaryFirstRowY; shown < count && y < height - 79; y += kSummaryRowStep) ++shown;
    return shown;
}

}  // namespace rink
