// What a match is built with and keeps for its whole length: the screen it
// scales to, the configuration, the two clubs with their rosters, special
// units, streaks and tactics, the difficulty's computer tuning, the
// practice drill and the goalies' stamps.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "franchise/playStyle.h"
#include "franchise/season/formRecords.h"
#include "league/roster.h"
#include "match/exhibitionConfig.h"
#include "match/goalieChoice.h"
#include "match/plays/strategy.h"

// The six computer tuning values of a difficulty: the first four are the
// ability bases of computer-run skaters, then the poke interval (seconds) and
// the reaction base of a computer-run side's goalie.
using AiTuning = std::array<float, 6>;
AiTuning AiTuningForDifficulty(int difficulty);

namespace rink {

struct MatchSetup {
    // The logical screen size the rink and fonts scale to.
    int screenWidth = 0;
    int screenHeight = 0;
    bool debug = false;

    ExhibitionConfig config;
    std::string homeClubId;
    std::string awayClubId;

    Roster homeRoster;
    Roster awayRoster;
    // What the away side's ids were moved by, so that they stand apart from
    // the home side's for the match; 0 when they already did.
    std::int32_t awayIdShift = 0;
    SpecialUnits homeSpecialUnits;
    SpecialUnits awaySpecialUnits;
    // The special unit each side has on the ice, -1 at even strength.
    std::int32_t specialUnit[2] = {-1, -1};
    RosterStreaks homeStreaks;
    RosterStreaks awayStreaks;
    PlayStyle homePlayStyle = PlayStyle::Balanced;
    PlayStyle awayPlayStyle = PlayStyle::Balanced;
    Strategy homeStrategy = StrategyFor(PlayStyle::Balanced);
    Strategy awayStrategy = StrategyFor(PlayStyle::Balanced);
    std::string homeStrategyName;
    std::string awayStrategyName;

    AiTuning aiTuning = {150.0f, 0.5f, 70.0f, 22.0f, 0.8f, 0.14f};
    float puckHandling[2] = {0.75f, 0.52f};

    std::int32_t practiceDrill = 0;
    // 0.35 while the GOALIE drill runs, -1 otherwise; the goalie code reads it.
    float goalieDrillValue = -1.0f;
    GoalieStamp goalieStamps[2];  // [0] home, [1] away
    std::int32_t homeGoalieStarTier = 0;
    std::int32_t awayGoalieStarTier = 0;
    bool starDecals = true;
};

}  // namespace rink
