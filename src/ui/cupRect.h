// A plain rectangle for layouts worked out without a window.
#pragma once

#include <cstdint>

namespace ui {

struct CupRect {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t w = 0;
    std::int32_t h = 0;

    bool operator==(const CupRect&) const = default;
};

}  // namespace ui
