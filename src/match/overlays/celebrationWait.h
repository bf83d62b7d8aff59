// The wait at the end of a goal's celebration: once its time has run, a
// match a person plays goes on only at his press. Whether this machine's
// press is awaited, the words that say so, and a key of what the waiting
// picture shows that moves, so the screen draws it again only when that
// changes.
#pragma once

#include <cstdint>

class RinkModel;

namespace rink {

// The words over the waiting celebration, in pad names (the keyboard reads
// "PRESS ENTER TO PLAY ON").
inline constexpr const char* kPlayOnPrompt = "PRESS A TO PLAY ON";

// The celebration has run its time and a press here plays on: a person
// plays, the goal did not end the game, nothing else takes the keys first
// (a goalie change waiting, the pause, a panel, a replay) and no host ends
// it for this machine.
bool CelebrationAwaitsPress(const RinkModel& match);

// An offline match waiting that way: its picture moves only where the key
// below changes.
bool CelebrationHoldsStill(const RinkModel& match);

// A digest of everything the celebration draws that can move: the skaters'
// pixels and sprite frames, the goalies, the scorer's pose, hats in flight,
// the fading flashes and the camera. Equal keys draw the same picture.
std::uint64_t CelebrationSceneKey(const RinkModel& match);

}  // namespace rink
