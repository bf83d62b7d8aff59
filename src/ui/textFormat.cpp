// Money, clock and short-name texts, and the UTF-8 step used when texts are cut.
#include "ui/textFormat.h"

std::string FormatClock(float seconds) {
    long long s = 0;
    // NaN and negative times show 0:00; huge ones are capped rather than
    // overflowing the conversion.
    if (seconds > 0.0f) s = seconds >= 1e15f ? 999999999999999LL : static_cast<long long>(seconds);
    const long long minutes = s / 60, rest = s % 60;
    return std::to_string(minutes) + ":" + (rest < 10 ? "0" : "") + std::to_string(rest);
}

namespace ui {

std::string ShortName(const std::string& name) {
    const size_t space = name.find(' ');
    if (space == std::string::npos || space + 1 >= name.size()) return name;
    return name.substr(0, Utf8CharLength(name, 0)) + ". " + name.substr(space + 1);
}

}  // namespace ui
