// The skater sprite strips as data: which strip each skating direction shows
// and the order its cells are played in. The skating step counts frames by
// these play orders; the drawing code loads the strips they name.
#pragma once

#include <array>
#include <string_view>

namespace rink {

struct SkaterStrip {
    std::string_view animId;
    std::string_view file;
    int cells;
    std::string_view playOrder;  // one hexadecimal digit per frame, "a" = cell 10
};

inline constexpr std::array<SkaterStrip, 9> kSkaterStrips{{
    {"idle", "idle.png", 8, "01234567"},
    {"up", "skating_up.png", 9, "1234567"},
    {"up_right", "skating_up_right.png", 9, "1234567"},
    {"right", "skating_right.png", 11, "12345689a"},
    {"dn_right", "skating_down_right.png", 9, "12345678"},
    {"down", "skating_down.png", 9, "12345678"},
    {"dn_left", "skating_down_left.png", 9, "1234578"},
    {"left", "skating_left.png", 10, "12356789"},
    {"up_left", "skating_up_left.png", 10, "123456789"},
}};

inline constexpr SkaterStrip kStickUpStrip{"stick_up", "stick_up.png", 2, "01"};

// Frames of an animation: the length of its play order (1 when that is
// empty); "stick_up" has 2 and an id that names no strip 1.
constexpr int StripFrameCount(std::string_view animId) {
    for (const SkaterStrip& strip : kSkaterStrips)
        if (strip.animId == animId) return strip.playOrder.empty() ? 1 : static_cast<int>(strip.playOrder.size());
    return animId == kStickUpStrip.animId ? static_cast<int>(kStickUpStrip.playOrder.size()) : 1;
}

}  // namespace rink
