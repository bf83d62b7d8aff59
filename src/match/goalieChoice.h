// Goalies of a match: which of a side's two goalies starts, what his ratings
// make of his reach, speed, reaction and depth in net, and his star tier.
#pragma once

#include <cstdint>
#include <string_view>

#include "league/player.h"
#include "league/roster.h"

// The four values a side's goalie in net carries into his GoalieComponent,
// with the ratings they came from.
struct GoalieStamp {
    float reach = 0.0f;         // rink units
    float speed = 0.0f;         // units per second
    float reactionTime = 0.0f;  // seconds
    float outDepth = 0.6f;      // 0..1
    GoalieRatings ratings;      // after the form step
};

// The five ratings moved by the form step of the grade, each held to 1..99.
GoalieRatings FormSteppedGoalie(const GoalieRatings& ratings, int grade);

// Reach, speed, reaction time and depth from form-stepped ratings, with the
// base reaction time of the side (0.14 s for a side played by people).
GoalieStamp GoalieStampFor(const GoalieRatings& stepped, float baseReaction);

// 0, 1 or 2 from the mean of the five unstepped ratings against the smaller
// of the skater and the goalie thresholds of the league.
std::int32_t GoalieStarTier(const GoalieRatings& unstepped, std::string_view leagueCode);

// The starting slot from the two goalies' form grades (0 for none): a
// request of 0 or 1 naming a goalie wins; a slot-0 goalie at -2 or colder
// gives way to a slot-1 goalie at -1 or better; otherwise the larger sum of
// form-stepped ratings, slot 0 on a tie and with no goalie at all. With one
// goalie dressed, he starts.
int ChooseStartingGoalieByGrades(const Roster& roster, int grade0, int grade1, int requested);

// The practice rule: the goalie whose integer mean of his five ratings is
// higher, slot 0 on a tie; with one goalie dressed, he starts.
int PracticeStartingGoalie(const Roster& roster);
