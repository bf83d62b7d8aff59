// The line select panel without a renderer: the forward lines of the human
// bench with the one on the ice and the one called next, and the keys that
// call a line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rink/model/overlays/playerStatsPanel.h"

class RinkModel;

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

LineSelectView BuildLineSelectView(const RinkModel& match);

}  // namespace rink
