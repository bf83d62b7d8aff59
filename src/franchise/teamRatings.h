// Six 0-100 strength figures of a club, computed from its main squad.
#pragma once

#include <cstdint>

struct FranchiseRoster;

struct TeamRatings {
    int32_t scoring = 75;      // forwards' Offense, Shot Power, Shot Accuracy
    int32_t power = 75;        // forwards' Checking, Strength, Aggression
    int32_t passing = 75;      // forwards' Passing, Puck Control
    int32_t speed = 75;        // all skaters' Speed, Acceleration, Agility
    int32_t defense = 75;      // all skaters' Checking, Defense, Stick Checking
    int32_t goaltending = 75;  // goalies' five ratings

    bool operator==(const TeamRatings&) const = default;
};

// Over the main-squad skaters and goalies only; an empty group keeps 75,
// except goaltending, which is 30 when skaters stand without a goalie.
TeamRatings TeamRatingsForRoster(const FranchiseRoster& roster);
