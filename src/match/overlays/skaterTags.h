// The name tags over the ice as plain records: who carries one and what it
// reads, so that a person's own skater is never tagged as the computer's.
#pragma once

#include <string>
#include <vector>

#include "match/overlays/hudResolve.h"

class RinkModel;

namespace rink {

struct SkaterTag {
    bool side = true;  // true home
    int index = 0;     // 0..4
    std::string text;
};

// "P" and the person's number over every skater a person drives (numbered
// as the pause menu numbers its player rows, so the number is his seat's
// wherever the seat moves), each followed by the player's name, or his
// position without one. The computer's skaters carry none, except the puck
// carrier's "CPU - " in a match no person plays.
std::vector<SkaterTag> SkaterTags(const RinkModel& match);

// A tag's plate for a text of textWidth x textHeight pixels centred on
// centreX with its top at top, pad pixels either side: moved, when it would
// stick out at a side or the bottom, so that it lies whole inside a width x
// height window; over the top it goes out of view with its skater.
hud::Box TagBox(int centreX, int top, int textWidth, int textHeight, int pad, int width, int height);

// The tag's plate moved clear of the heads-up panels over the window (covers,
// in a window height pixels high): below a panel that hangs in the upper
// half, above one that stands in the lower half, so that a tag never lies
// under the scoreboard's rows nor a penalty chip at the bottom. A tag gone
// over the top edge with its skater goes out of view whole rather than
// leave a sliver under a panel.
hud::Box TagClearOf(hud::Box tag, const std::vector<hud::Box>& covers, int height);

// Where a tag's plate goes, given its place under the skater's feet (below)
// and over his head (above), each already kept inside the window and off the
// panels: under the feet unless it would lie on the puck or on a tag placed
// before it, then over the head. A plate never lies on the puck: when both
// places would, it steps aside of the puck, to the side the window has room
// on (width pixels wide).
hud::Box TagPlacement(const hud::Box& below, const hud::Box& above, const hud::Box& puck,
                      const std::vector<hud::Box>& placed, int width);

}  // namespace rink
