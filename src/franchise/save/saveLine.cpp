// The parts of the save line codec that are not templates.
#include "franchise/save/saveLine.h"

#include <cmath>

int64_t SavedTime(float value) {
    // Rounded down after the half, not towards zero: a negative whole time
    // that a save holds then writes back as itself instead of creeping one
    // towards zero with every save. Times of 0 or more round as before.
    double v = std::floor(static_cast<double>(value) + 0.5);
    if (!std::isfinite(v)) v = 0.0;
    if (v > 2147483647.0) v = 2147483647.0;
    if (v < -2147483647.0) v = -2147483647.0;  // kept as earlier versions wrote it
    return static_cast<int64_t>(v);
}

SaveLineReader& SaveLineReader::IntList(std::vector<int32_t>& values, char listSeparator) {
    std::string_view f;
    if (!Take(f)) return *this;
    std::vector<int32_t> list;
    if (!f.empty()) {
        SaveLineReader parts(f, listSeparator);
        while (!parts.failed_ && parts.pos_ != std::string_view::npos) {
            int32_t v = 0;
            parts.Int(v);
            if (!parts.failed_) list.push_back(v);
        }
        if (!Check(!parts.failed_)) return *this;
    }
    values = std::move(list);
    return *this;
}
