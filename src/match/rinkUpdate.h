// The match tick: the real time since the last tick, the services every
// tick runs (network, hook, music, crowd, sting, announcer), the gates that
// freeze the match, and the choice of the one mode that runs. Also the
// camera and what the match does by itself when nobody presses a key.
#pragma once

#include "match/rinkModel.h"

namespace rink {

void UpdateCamera(RinkModel& match);

bool InStoppage(const MatchWorld& world);
void UpdateCameraOn(RinkModel& match, float y);

// What the match does by itself while nobody presses a key: a
// computer-run celebration ends when its timer is out, and the
// game-over menu opens after both post-game timers.
void ApplyUnattendedRules(RinkModel& match);

// What a person at the keys does between plays, each as soon as it may: ends
// the celebration, resumes from the intermission menu and opens the
// game-over menu after the post-game scene.
void ApplyAttendedRules(RinkModel& match);

}  // namespace rink
