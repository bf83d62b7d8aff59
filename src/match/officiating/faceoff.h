// Why play stopped and where the puck is dropped again: the stoppage kinds,
// the choice of one of the nine faceoff dots, and the formation a side lines
// up in behind a point. Free functions over the rink geometry, so they can be
// checked without a match.
#pragma once

#include <array>
#include <cstdint>

#include <glm/vec2.hpp>

#include "match/matchRecords.h"
#include "match/rinkGeometry.h"

// Stored and sent as a 32-bit integer; a value outside this list is dropped
// by the zone of the puck, as Freeze and BoxWalkEnd are.
enum class Stoppage : std::int32_t {
    Opening = 0,      // the opening faceoff and the restart after a goal
    Icing = 1,        // with the direction of the side that iced the puck
    Offside = 2,
    Penalty = 3,      // a penalty whistle or the end of a fight
    Freeze = 4,       // the goalie covered the puck
    PeriodStart = 5,  // every period after the first
    BoxWalkEnd = 6,   // a whistle pause with nobody to walk to the box
};

// Depths point from the point toward the side's own net; spreads go across.
struct FormationShape {
    float centerDepth = 0.0f;
    float wingSpread = 0.0f;
    float wingDepth = 0.0f;
    float defenceSpread = 0.0f;
    float defenceDepth = 0.0f;
};

// The shape both sides take at the penalised side's end-zone dot while a
// penalised skater walks to the box.
inline constexpr FormationShape kBoxWalkShape{16.0f, 62.0f, 10.0f, 44.0f, 36.0f};

// The dot a faceoff for `stoppage` uses when play stopped at (x, y). `dir`
// matters for Icing and Penalty only: the end-zone pair of the end that a
// side attacking in `dir` defends. Left or right by x: the left dot when x is
// left of centre, otherwise the right one.
FaceoffDot FaceoffDotFor(const RinkGeometry& rink, Stoppage stoppage, float x, float y, AttackDir dir);

// Five spots, one per skater index (0 LW, 1 C, 2 RW, 3 LD, 4 RD), behind
// `point` for a side attacking in `dir`, each clamped into the rectangle.
std::array<glm::vec2, 5> FaceoffFormation(AttackDir dir, glm::vec2 point, float minX, float maxX, float minY,
                                          float maxY, const FormationShape& shape);
