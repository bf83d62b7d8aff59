// The box-score figures of many computer matches: one row per game, and the
// lines the statistics tool prints from them (means and standard deviations
// per side and game).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace matchstats {

// One game's counts, home first. A plain record: the tool's children hand
// rows to the parent as raw bytes.
struct GameRow {
    std::int32_t shots[2]{};
    std::int32_t goals[2]{};
    std::int32_t minors[2]{};
    std::int32_t majors[2]{};
    std::int32_t powerPlayGoals[2]{};
    std::int32_t hits[2]{};
    std::int32_t fights[2]{};
    std::int32_t passes[2]{};
    std::int32_t passesOk[2]{};
    std::int32_t fouls[2]{};  // infractions the referee looked at
    std::int32_t calls[2]{};
    std::int32_t faceoffsWon[2]{};
    std::int32_t takeaways[2]{};
    std::int32_t giveaways[2]{};
    bool overtime = false;
    bool tie = false;
    bool finished = false;
    double simSeconds = 0.0;
    double wallSeconds = 0.0;
};

struct MeanSd {
    double mean = 0.0;
    double sd = 0.0;
};

// Population mean and standard deviation; zeros for no values.
MeanSd MeanAndSd(const std::vector<double>& values);

// The save percentage of a side's goalie over all the rows: 1 - goals
// against / shots against; 0 with no shots against.
double SavePercentage(const std::vector<GameRow>& rows, int side);

// The table of figures, a line each, and the speed line.
std::vector<std::string> FigureLines(const std::vector<GameRow>& rows);

// Per figure the home-minus-away difference per game, its mean and the
// standard error of that mean: "ends <figure> diff=D se=E". Rows come in
// groups of `group` consecutive games (a match and its replay with the ends
// exchanged) whose mean difference is one observation, so that what two
// clubs bring to a match cancels out of the error.
std::vector<std::string> EndDifferenceLines(const std::vector<GameRow>& rows, std::size_t group);

// "<word> N HOME AWAY shots=S1-S2 sv=V1-V2 goals=G1-G2 minors=M1-M2 ot=P".
std::string SummaryLine(const std::string& word, const std::string& home, const std::string& away,
                        const std::vector<GameRow>& rows);

}  // namespace matchstats
