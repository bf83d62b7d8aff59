// The line select panel without a renderer: the forward lines of the human
// bench with the one on the ice and the one called next, and the keys that
// call a line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/frameButtons.h"
#include "match/overlays/playerStatsPanel.h"

class RinkModel;
struct MatchScreenModel;

namespace rink {

inline constexpr const char* kLineSelectFooter = "UP/DOWN LINE   A SEND OUT   B CLOSE";

struct LineSelectRow {
    std::string text;       // "> LINE 1  name - name - name  ON ICE"
    bool cursor = false;
    bool onIce = false;
};

struct LineSelectView {
    std::string title;      // "LINE SELECT (" + the bench's label + ")"
    std::vector<LineSelectRow> rows;
};

LineSelectView BuildLineSelectView(const MatchScreenModel& screen, const RinkModel& match);

// Up and down move over the human bench's forward lines; confirm sends the
// chosen one out (on the fly, or at the whistle) and closes, back or menu
// closes.
void ApplyLineSelectKeys(MatchScreenModel& screen, RinkModel& match, const FrameButtons& keys);

}  // namespace rink
