// Team strength figures from a club's main squad.
#include "franchise/teamRatings.h"

#include <algorithm>

#include "franchise/franchiseRoster.h"

// One pass adds up every rating group in 64-bit sums, and the averages are taken afterwards, so a
// group with no players never reaches a division and keeps its default.
TeamRatings TeamRatingsForRoster(const FranchiseRoster& roster) {
    TeamRatings t;
    int64_t f = 0, scoring = 0, power = 0, passing = 0;
    int64_t s = 0, speed = 0, defense = 0;
    for (const auto& p : roster.mainSkaters) {
        const SkaterRatings& r = p.player.ratings;
        ++s;
        speed += static_cast<int64_t>(r.Speed) + r.Acceleration + r.Agility;
        defense += static_cast<int64_t>(r.Checking) + r.Defense + r.StickChecking;
        // Defencemen are already in the speed and defense sums at this point; skipping them here
        // keeps them out of the forward figures and out of the divisor f.
        if (IsDefenceman(p)) continue;
        ++f;
        scoring += static_cast<int64_t>(r.Offense) + r.ShotPower + r.ShotAccuracy;
        power += static_cast<int64_t>(r.Checking) + r.Strength + r.Aggression;
        passing += static_cast<int64_t>(r.Passing) + r.PuckControl;
    }
    auto fig = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, 0, 100)); };
    if (f > 0) {
        // The divisor is ratings per player times players, and the division drops the fraction:
        // two forwards summing to 240 and 231 give 471 / 6 = 78.
        t.scoring = fig(scoring / (3 * f));
        t.power = fig(power / (3 * f));
        t.passing = fig(passing / (2 * f));
    }
    if (s > 0) {
        t.speed = fig(speed / (3 * s));
        t.defense = fig(defense / (3 * s));
    }
    int64_t g = 0, goal = 0;
    for (const auto& gl : roster.mainGoalies) {
        const GoalieRatings& r = gl.player.ratings;
        ++g;
        goal += static_cast<int64_t>(r.Reflexes) + r.Positioning + r.Glove + r.ReboundControl + r.Angles;
    }
    if (g > 0) {
        t.goaltending = fig(goal / (5 * g));
    } else if (s > 0) {
        t.goaltending = 30;
    }
    return t;
}
