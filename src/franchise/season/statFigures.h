// The figures a league's season statistics are read by, set against the
// bands a real top league's season falls in: how many goals come on the power
// play, who scores them, faceoff shares, time on ice per game, shots, goals
// and save percentage. The season-run tool prints them and the tests of the
// quick game's lines hold them to their bands.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "franchise/seasonStats.h"

struct SeasonStatFigures {
    // Club games: every game a club's playing goalie is credited with.
    int64_t teamGames = 0;
    int64_t goals = 0;  // goals against, summed over the goalies
    int64_t shots = 0;  // shots against
    int64_t saves = 0;
    int64_t skaterGoals = 0;
    int64_t powerPlayGoals = 0;
    int64_t shortHandedGoals = 0;
    // A player's lines for every club count as one skater below.
    int32_t skaters = 0;
    int32_t fifteenPowerPlayGoals = 0;        // skaters with 15 or more
    std::vector<int32_t> mostPowerPlayGoals;  // the five highest, highest first
    int32_t twentyGoalScorers = 0;
    int32_t twentyGoalMostlyPowerPlay = 0;  // of them, more than 60 % on the power play
    int32_t faceoffTakers500 = 0;           // skaters with 500 or more draws
    std::vector<double> bestFaceoffShares;  // their three best shares, best first
    // Regulars: skaters with at least half as many games as the league's
    // busiest skater. Their time on ice per game is taken to the second.
    int32_t regulars = 0;
    int32_t mostSharedToiSeconds = 0;  // the time per game most regulars share
    int32_t mostSharedToiCount = 0;    // how many share it
    double toiP10Minutes = 0.0;
    double toiP90Minutes = 0.0;

    double PowerPlayShare() const;  // of the skaters' goals
    double ShotsPerTeamGame() const;
    double GoalsPerTeamGame() const;
    double SavePercentage() const;
    double MostSharedToiShare() const;  // of the regulars
};

SeasonStatFigures StatFiguresOf(const SeasonStatTable& table);

// One figure against its band.
struct FigureCheck {
    std::string name;
    double value = 0.0;
    double low = 0.0;
    double high = 0.0;
    bool ok = false;
};

// Every banded figure of a top league's season; a women's league may score
// fewer goals.
std::vector<FigureCheck> CheckStatFigures(const SeasonStatFigures& figures, bool women);

// The figures as printable lines, the bands last: "figure NAME=VALUE band=LOW..HIGH ok|OUT".
std::vector<std::string> StatFigureLines(const SeasonStatFigures& figures, bool women);
