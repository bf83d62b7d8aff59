// Means, deviations and the printed lines of the statistics tool.
#include "tools/matchstats/matchStatsFigures.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <utility>

namespace matchstats {

// Boils a list of match rows down to the text lines the tool prints. In the per-side arrays index
// 0 is the home end and 1 the away end, so 1 - side is the opponent. The per-figure lines pull one
// number per side from each row through a small function and pass the values through the mean and
// deviation code here. The end differences reuse that code on groups of rows, while the summary
// line adds up its own totals. Nothing is kept between calls, and the divisions are guarded
// against an empty list.
MeanSd MeanAndSd(const std::vector<double>& values) {
    MeanSd out;
    if (values.empty()) return out;
    for (const double v : values) out.mean += v;
    out.mean /= static_cast<double>(values.size());
    double sq = 0.0;
    for (const double v : values) sq += (v - out.mean) * (v - out.mean);
    // Divides by the count, not the count less one: values 1 and 3 have mean 2, squares adding to
    // 2 and a deviation of 1. EndDifferenceLines corrects for this.
    out.sd = std::sqrt(sq / static_cast<double>(values.size()));
    return out;
}

// Pools the shots and goals of all games before dividing, so busy games weigh more. With 3 goals
// on 30 shots and 3 on 10 it gives 1 - 6/40 = 0.85, where the mean of the two games' own
// percentages is 0.80.
double SavePercentage(const std::vector<GameRow>& rows, int side) {
    double shots = 0.0, goals = 0.0;
    for (const GameRow& r : rows) {
        shots += r.shots[1 - side];
        goals += r.goals[1 - side];
    }
    return shots > 0.0 ? 1.0 - goals / shots : 0.0;
}

namespace {

using Pick = std::function<double(const GameRow&, int side)>;

// The format must take exactly two doubles, the mean first and then the deviation.
std::string Cell(const MeanSd& v, const char* format) {
    char text[64];
    std::snprintf(text, sizeof text, format, v.mean, v.sd);
    return text;
}

// "name  home m (sd)  away m (sd)  both m (sd)"; `skip` leaves a game out
// of a side's values (a save percentage without shots against).
std::string FigureLine(const char* name, const std::vector<GameRow>& rows, const Pick& pick, const char* format,
                       const std::function<bool(const GameRow&, int)>& skip = {}) {
    std::vector<double> sides[2], both;
    for (const GameRow& r : rows)
        for (int side = 0; side < 2; ++side) {
            // Tested before the pick runs, so a ratio with a zero divisor is never computed.
            // Without a skip function the std::function is empty and tests false.
            if (skip && skip(r, side)) continue;
            const double v = pick(r, side);
            sides[side].push_back(v);
            // The last column pools both sides' values, so its deviation spans up to two values
            // per game and is not an average of the other two.
            both.push_back(v);
        }
    char head[32];
    std::snprintf(head, sizeof head, "%-16s", name);
    return std::string(head) + " home " + Cell(MeanAndSd(sides[0]), format) + "  away " +
           Cell(MeanAndSd(sides[1]), format) + "  both " + Cell(MeanAndSd(both), format);
}

}  // namespace

std::vector<std::string> FigureLines(const std::vector<GameRow>& rows) {
    std::vector<std::string> lines;
    const char* count = "%6.2f (%5.2f)";
    lines.push_back(FigureLine("shots", rows, [](const GameRow& r, int s) { return r.shots[s]; }, count));
    lines.push_back(FigureLine("goals", rows, [](const GameRow& r, int s) { return r.goals[s]; }, count));
    // A mean of per-game percentages, which can differ from the pooled sv figure in the summary
    // line.
    lines.push_back(FigureLine(
        "save pct", rows,
        [](const GameRow& r, int s) { return 1.0 - static_cast<double>(r.goals[1 - s]) / r.shots[1 - s]; },
        "%6.3f (%5.3f)", [](const GameRow& r, int s) { return r.shots[1 - s] <= 0; }));
    lines.push_back(FigureLine("minors", rows, [](const GameRow& r, int s) { return r.minors[s]; }, count));
    lines.push_back(FigureLine("majors", rows, [](const GameRow& r, int s) { return r.majors[s]; }, count));
    lines.push_back(FigureLine("pp goals", rows, [](const GameRow& r, int s) { return r.powerPlayGoals[s]; }, count));
    lines.push_back(FigureLine("hits", rows, [](const GameRow& r, int s) { return r.hits[s]; }, count));
    // Ignores the side and adds both sides' wins, so all three columns show the same faceoffs per
    // game: 30 and 25 won give 55 in each.
    lines.push_back(FigureLine(
        "faceoffs", rows, [](const GameRow& r, int) { return r.faceoffsWon[0] + r.faceoffsWon[1]; }, count));
    lines.push_back(FigureLine("takeaways", rows, [](const GameRow& r, int s) { return r.takeaways[s]; }, count));
    lines.push_back(FigureLine("giveaways", rows, [](const GameRow& r, int s) { return r.giveaways[s]; }, count));
    lines.push_back(FigureLine("fights", rows, [](const GameRow& r, int s) { return r.fights[s]; }, count));
    lines.push_back(FigureLine("passes", rows, [](const GameRow& r, int s) { return r.passes[s]; }, count));
    lines.push_back(FigureLine("passes complete", rows, [](const GameRow& r, int s) { return r.passesOk[s]; }, count));
    lines.push_back(FigureLine(
        "pass completion", rows,
        [](const GameRow& r, int s) { return static_cast<double>(r.passesOk[s]) / r.passes[s]; }, "%6.3f (%5.3f)",
        [](const GameRow& r, int s) { return r.passes[s] <= 0; }));
    lines.push_back(FigureLine("fouls", rows, [](const GameRow& r, int s) { return r.fouls[s]; }, count));
    lines.push_back(FigureLine("calls", rows, [](const GameRow& r, int s) { return r.calls[s]; }, count));
    int overtime = 0, ties = 0, homeWins = 0;
    double sim = 0.0, wall = 0.0;
    for (const GameRow& r : rows) {
        overtime += r.overtime ? 1 : 0;
        ties += r.tie ? 1 : 0;
        // Home means the end, not the club, so with swapped matches both clubs' home games count
        // here.
        homeWins += r.goals[0] > r.goals[1] ? 1 : 0;
        sim += r.simSeconds;
        // Adds each game's own running time. When games run in parallel child processes the sum
        // can exceed the time that really passed, and times_real is then the speed per process.
        wall += r.wallSeconds;
    }
    const double n = rows.empty() ? 1.0 : static_cast<double>(rows.size());
    char text[160];
    std::snprintf(text, sizeof text, "games %zu  overtime %.1f %%  ties %.1f %%  home wins %.1f %%", rows.size(),
                  100.0 * overtime / n, 100.0 * ties / n, 100.0 * homeWins / n);
    lines.emplace_back(text);
    std::snprintf(text, sizeof text, "speed sim_s=%.0f wall_s=%.2f times_real=%.0f", sim, wall,
                  wall > 0.0 ? sim / wall : 0.0);
    lines.emplace_back(text);
    return lines;
}

// Each run of `group` neighbouring rows becomes one sample, so rows must arrive with a match and
// its swapped replay side by side. If the home end wins 4-2 and then loses 1-3 after the swap, the
// goal differences +2 and -2 average to 0, which takes the clubs' own strength out.
std::vector<std::string> EndDifferenceLines(const std::vector<GameRow>& rows, std::size_t group) {
    // A group of 0 would keep the loop below from ever advancing.
    if (group < 1) group = 1;
    const std::pair<const char*, Pick> figures[] = {
        {"passes", [](const GameRow& r, int s) { return r.passes[s]; }},
        {"hits", [](const GameRow& r, int s) { return r.hits[s]; }},
        {"shots", [](const GameRow& r, int s) { return r.shots[s]; }},
        {"fouls", [](const GameRow& r, int s) { return r.fouls[s]; }},
        {"minors", [](const GameRow& r, int s) { return r.minors[s]; }},
        {"goals", [](const GameRow& r, int s) { return r.goals[s]; }},
        {"wins", [](const GameRow& r, int s) { return r.goals[s] > r.goals[1 - s] ? 1.0 : 0.0; }},
    };
    std::vector<std::string> lines;
    for (const auto& [name, pick] : figures) {
        std::vector<double> diffs;
        // An incomplete group at the end is dropped: 5 rows in groups of 2 give 2 samples.
        for (std::size_t at = 0; at + group <= rows.size(); at += group) {
            double sum = 0.0;
            for (std::size_t i = at; i < at + group; ++i) sum += pick(rows[i], 0) - pick(rows[i], 1);
            diffs.push_back(sum / static_cast<double>(group));
        }
        const MeanSd m = MeanAndSd(diffs);
        // The first root turns the deviation into the sample form, the second makes it the
        // standard error of the mean. Differences 1 and 3 have deviation 1, giving 1 * sqrt(2) /
        // sqrt(2) = 1. With fewer than two samples there is no spread to estimate, and 0 is
        // printed.
        const double se = diffs.size() > 1 ? m.sd * std::sqrt(static_cast<double>(diffs.size()) /
                                                              static_cast<double>(diffs.size() - 1)) /
                                                 std::sqrt(static_cast<double>(diffs.size()))
                                           : 0.0;
        char text[128];
        std::snprintf(text, sizeof text, "ends %-8s diff=%+.2f se=%.2f", name, m.mean, se);
        lines.emplace_back(text);
    }
    return lines;
}

// Serves both the line per club pair and the closing line over all rows; `word` tells them apart.
std::string SummaryLine(const std::string& word, const std::string& home, const std::string& away,
                        const std::vector<GameRow>& rows) {
    double shots[2]{}, goals[2]{}, minors[2]{};
    int overtime = 0;
    for (const GameRow& r : rows) {
        for (int s = 0; s < 2; ++s) {
            shots[s] += r.shots[s];
            goals[s] += r.goals[s];
            minors[s] += r.minors[s];
        }
        overtime += r.overtime ? 1 : 0;
    }
    const double n = rows.empty() ? 1.0 : static_cast<double>(rows.size());
    char text[256];
    // Shots, goals and minors are means per game, sv is pooled over the games and ot is a
    // percentage: 1 overtime game in 8 prints 12.5.
    std::snprintf(text, sizeof text, "%s %zu %s %s shots=%.1f-%.1f sv=%.3f-%.3f goals=%.2f-%.2f minors=%.2f-%.2f ot=%.1f",
                  word.c_str(), rows.size(), home.c_str(), away.c_str(), shots[0] / n, shots[1] / n,
                  SavePercentage(rows, 0), SavePercentage(rows, 1), goals[0] / n, goals[1] / n, minors[0] / n,
                  minors[1] / n, 100.0 * overtime / n);
    return text;
}

}  // namespace matchstats
