// A league's season figures from its stat table, and their bands.
#include "franchise/season/statFigures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>

#include "franchise/combinedLines.h"

namespace {

// Reduces a league's stat table to one record of totals, counts and time-on-ice spreads, then
// judges and prints that record. StatFiguresOf takes the club totals from the goalie lines and the
// rest from combined skater lines, walking the skaters twice because the second walk needs the
// busiest skater's games from the first. CheckStatFigures derives rates through the record's own
// methods, and StatFigureLines calls it so the printed verdicts are the checked ones. Ratio gives
// 0 where the divisor is not positive, so an empty league yields zeros, which fail a band that
// starts above 0.
double Ratio(double part, double whole) { return whole > 0.0 ? part / whole : 0.0; }

// Nearest-rank percentile of sorted values; 0 for none.
double Percentile(const std::vector<double>& sorted, double p) {
    if (sorted.empty()) return 0.0;
    // The rank counts from 1: for 25 values and p = 0.10, ceil(2.5) = 3 picks the third smallest.
    // The clamp below lifts the rank 0 that p = 0 gives, so the subtraction cannot wrap.
    const auto rank = static_cast<size_t>(std::ceil(p * static_cast<double>(sorted.size())));
    return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

std::string Fixed(double v, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, v);
    return text;
}

}  // namespace

double SeasonStatFigures::PowerPlayShare() const {
    return Ratio(static_cast<double>(powerPlayGoals), static_cast<double>(skaterGoals));
}
double SeasonStatFigures::ShotsPerTeamGame() const {
    return Ratio(static_cast<double>(shots), static_cast<double>(teamGames));
}
double SeasonStatFigures::GoalsPerTeamGame() const {
    return Ratio(static_cast<double>(goals), static_cast<double>(teamGames));
}
double SeasonStatFigures::SavePercentage() const {
    return Ratio(static_cast<double>(saves), static_cast<double>(shots));
}
double SeasonStatFigures::MostSharedToiShare() const {
    return Ratio(static_cast<double>(mostSharedToiCount), static_cast<double>(regulars));
}

SeasonStatFigures StatFiguresOf(const SeasonStatTable& table) {
    SeasonStatFigures f;
    for (const SeasonGoalieLine& g : table.goalies) {
        f.teamGames += g.gamesPlayed;
        f.goals += g.goalsAgainst;
        f.shots += g.shotsAgainst;
        f.saves += g.saves;
    }
    // Combining comes before the thresholds: 12 goals for one club and 10 for another make one
    // twenty-goal scorer, not two lines that both miss.
    const std::vector<SeasonSkaterLine> skaters = CombineSeasonLines(table.skaters);
    f.skaters = static_cast<int32_t>(skaters.size());
    int32_t busiest = 0;
    std::vector<int32_t> powerPlay;
    std::vector<double> faceoffs;
    for (const SeasonSkaterLine& s : skaters) {
        f.skaterGoals += s.goals;
        f.powerPlayGoals += s.powerPlayGoals;
        f.shortHandedGoals += s.shortHandedGoals;
        busiest = std::max(busiest, s.gamesPlayed);
        powerPlay.push_back(s.powerPlayGoals);
        if (s.powerPlayGoals >= 15) ++f.fifteenPowerPlayGoals;
        if (s.goals >= 20) {
            ++f.twentyGoalScorers;
            // The comparison is strict: of 20 goals, 12 on the power play do not count and 13 do.
            if (static_cast<double>(s.powerPlayGoals) > 0.6 * static_cast<double>(s.goals))
                ++f.twentyGoalMostlyPowerPlay;
        }
        if (s.faceoffsTaken >= 500) {
            ++f.faceoffTakers500;
            faceoffs.push_back(static_cast<double>(s.faceoffsWon) / static_cast<double>(s.faceoffsTaken));
        }
    }
    std::sort(powerPlay.begin(), powerPlay.end(), std::greater<>());
    // The min matters, since resizing a shorter list to 5 would pad it with zeros that no skater
    // scored.
    powerPlay.resize(std::min<size_t>(powerPlay.size(), 5));
    f.mostPowerPlayGoals = powerPlay;
    std::sort(faceoffs.begin(), faceoffs.end(), std::greater<>());
    faceoffs.resize(std::min<size_t>(faceoffs.size(), 3));
    f.bestFaceoffShares = faceoffs;

    std::vector<double> minutes;
    std::map<int32_t, int32_t> bySecond;
    for (const SeasonSkaterLine& s : skaters) {
        // With a busiest skater of 82 games, 41 games qualify and 40 do not. The test for zero
        // games protects the division below when nobody has played.
        if (s.gamesPlayed <= 0 || 2 * s.gamesPlayed < busiest) continue;
        ++f.regulars;
        const double perGame = static_cast<double>(s.timeOnIce) / static_cast<double>(s.gamesPlayed);
        // Time on ice is in seconds: 90000 over 80 games is 1125, or 18:45. Rounding serves this
        // grouping; the percentiles use the unrounded time.
        ++bySecond[static_cast<int32_t>(std::lround(perGame))];
        minutes.push_back(perGame / 60.0);
    }
    for (const auto& [second, count] : bySecond) {
        // The map runs from the shortest time up and an equal count is skipped, so a tie goes to
        // the shortest time.
        if (count <= f.mostSharedToiCount) continue;
        f.mostSharedToiCount = count;
        f.mostSharedToiSeconds = second;
    }
    std::sort(minutes.begin(), minutes.end());
    f.toiP10Minutes = Percentile(minutes, 0.10);
    f.toiP90Minutes = Percentile(minutes, 0.90);
    return f;
}

std::vector<FigureCheck> CheckStatFigures(const SeasonStatFigures& f, bool women) {
    // Both ends of a band are inside it.
    auto check = [](std::string name, double value, double low, double high) {
        return FigureCheck{std::move(name), value, low, high, value >= low && value <= high};
    };
    // With no taker of 500 draws the figure is 0.0, which passes its band.
    const double bestFaceoff = f.bestFaceoffShares.empty() ? 0.0 : f.bestFaceoffShares.front();
    return {
        check("power_play_share", f.PowerPlayShare(), 0.15, 0.27),
        check("fifteen_pp_goal_skaters", f.fifteenPowerPlayGoals, 0, 15),
        check("twenty_goal_scorers_over_60pct_pp", f.twentyGoalMostlyPowerPlay, 0, 3),
        check("best_faceoff_share_500", bestFaceoff, 0.0, 0.63),
        check("most_shared_toi_share", f.MostSharedToiShare(), 0.0, 0.03),
        check("toi_p10_minutes", f.toiP10Minutes, 9.0, 15.0),
        check("toi_p90_minutes", f.toiP90Minutes, 19.0, 26.5),
        check("shots_per_team_game", f.ShotsPerTeamGame(), 26.0, 34.0),
        check("goals_per_team_game", f.GoalsPerTeamGame(), women ? 2.2 : 2.6, 3.4),
        check("save_percentage", f.SavePercentage(), 0.895, 0.920),
    };
}

std::vector<std::string> StatFigureLines(const SeasonStatFigures& f, bool women) {
    std::vector<std::string> lines;
    auto list = [](const auto& values, int decimals) {
        std::string text;
        for (const auto v : values) {
            if (!text.empty()) text += ',';
            text += Fixed(static_cast<double>(v), decimals);
        }
        return text.empty() ? std::string("none") : text;
    };
    lines.push_back("count team_games=" + std::to_string(f.teamGames) + " goals=" + std::to_string(f.goals) +
                    " shots=" + std::to_string(f.shots) + " skaters=" + std::to_string(f.skaters) +
                    " regulars=" + std::to_string(f.regulars));
    lines.push_back("count pp_goals=" + std::to_string(f.powerPlayGoals) + " sh_goals=" +
                    std::to_string(f.shortHandedGoals) + " most_pp_goals=" + list(f.mostPowerPlayGoals, 0));
    lines.push_back("count twenty_goal_scorers=" + std::to_string(f.twentyGoalScorers) +
                    " faceoff_takers_500=" + std::to_string(f.faceoffTakers500) +
                    " best_faceoff_shares=" + list(f.bestFaceoffShares, 3));
    const int32_t s = f.mostSharedToiSeconds;
    lines.push_back("count most_shared_toi=" + std::to_string(s / 60) + ":" + (s % 60 < 10 ? "0" : "") +
                    std::to_string(s % 60) + " shared_by=" + std::to_string(f.mostSharedToiCount));
    for (const FigureCheck& c : CheckStatFigures(f, women)) {
        // Bands that end at 1 or below are shares and get three decimals. The verdict was reached
        // on the unrounded value, so 0.2704 against a high of 0.27 prints as 0.270 and still reads
        // OUT.
        const int decimals = c.high <= 1.0 ? 3 : 2;
        lines.push_back("figure " + c.name + "=" + Fixed(c.value, decimals) + " band=" + Fixed(c.low, decimals) +
                        ".." + Fixed(c.high, decimals) + (c.ok ? " ok" : " OUT"));
    }
    return lines;
}
