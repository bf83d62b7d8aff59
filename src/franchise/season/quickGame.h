// Quick game simulation: the score of a game nobody plays on the rink,
// decided from the two clubs' strength ratings and a 32-bit seed alone, so
// that every machine and every peer gets the same score from the same inputs.
// All float work is single precision in the order written; the chance of no
// goal is taken in 16.16 fixed point so that its bits never differ.
#pragma once

#include <cstdint>
#include <string>

#include "franchise/standings.h"
#include "franchise/teamRatings.h"

struct Franchise;

// Goals a side is expected to score, the rate its overtime periods are
// scored at: its attack ((passing + 2 x scoring + speed) / 4) over the
// defence ((defense + goaltending) / 2) of the other side, a ratio of 2
// against a defence below 1, taken as ((ratio - 1) x 0.5 + 1) x 3.45; x 1.1
// at home; never below 0.2. Any saved int is taken without overflow.
float ExpectedGoals(const TeamRatings& attack, const TeamRatings& defence, bool home);
// The same from a base of 2.85 instead of 3.45: the goals of regulation.
float RegulationExpectedGoals(const TeamRatings& attack, const TeamRatings& defence, bool home);

// e^-lambda in 16.16 fixed point, as a float: 1 for lambda x 65536 below 1,
// 0 from 720896 (lambda of about 11) on.
float FixedExpNeg(float lambda);

// A Poisson draw by multiplied uniforms from the running generator state:
// stops when the product falls to chanceOfNone or below, or at 15 goals.
int DrawPoissonGoals(uint32_t& state, float chanceOfNone);

// A regulation game: goals 0..15 a side, ties stand, overtime false, 3 periods.
GameResult SimulateGame(const std::string& home, const TeamRatings& homeRatings, const std::string& away,
                        const TeamRatings& awayRatings, uint32_t seed);

// A game that needs a winner: the regulation score drawn one generator step
// later than SimulateGame's, then up to 24 sudden-death periods; when all of
// them stay scoreless the home side is given the winning goal (periods 27).
GameResult SimulatePlayoffGame(const std::string& home, const TeamRatings& homeRatings, const std::string& away,
                               const TeamRatings& awayRatings, uint32_t seed);

// The ratings a club plays with: the franchise's stored ratings of the club,
// else (no franchise, or no entry) its template ratings field for field.
TeamRatings ClubRatingsNow(const Franchise* franchise, const std::string& club);
