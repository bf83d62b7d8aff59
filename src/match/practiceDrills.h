// The practice drills: who takes the ice in each, where they line up and who
// starts with the puck. The match sets a drill up from this table and again
// at every restart.
#pragma once

#include <cstdint>
#include "match/rinkModel.h"

namespace rink {

struct DrillSpec {
    const char* label = "";      // shown after "PRACTICE: "
    std::int32_t homeCount = 0;  // skaters each side fields
    std::int32_t awayCount = 0;
    bool puckHome = true;        // slot 0 of this side starts with the puck
    bool awayLayout = false;     // the away side's attack direction lays the drill out
    float far = 150.0f;          // u: distance from the attacked goal line of the far row
    float near = 65.0f;          // t: that of the near row
};

inline constexpr int kDrillKinds = 9;
// Seconds of the box entries that leave the short side short in the power
// play and penalty kill drills.
inline constexpr float kDrillBoxSeconds = 120.0f;

// The drill of kind 1..9; any other kind gives a spec with an empty label,
// no skaters and the default distances.
DrillSpec DrillSpecFor(int kind);

// The across-ice offset of skater i of a row of n: spread evenly from -L to
// +L with L = 70 + 20 (n - 2); a lone skater stands at 0.
float DrillRowOffset(int i, int n);

void SetupPractice(RinkModel& match);

// A shot on goal of the drill's own counting: the shooter's in the
// shooting drill, those at the person's goalie in the goalie drill.
void TallyDrillShot(RinkModel& match, bool side, bool goal);

}  // namespace rink
