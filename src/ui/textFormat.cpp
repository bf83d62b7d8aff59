// Money, clock and short-name texts, and the UTF-8 step used when texts are cut.
#include "ui/textFormat.h"

std::string MoneyLabel(long long amount) {
    if (amount == 0) return "$0";
    const std::string sign = amount < 0 ? "-" : "";
    // Unsigned magnitude so the most negative amount cannot overflow.
    const unsigned long long a =
        amount < 0 ? 0ULL - static_cast<unsigned long long>(amount) : static_cast<unsigned long long>(amount);
    if (a <= 999) return sign + "$" + std::to_string(a) + "K";
    return sign + "$" + std::to_string(a / 1000) + "." + std::to_string((a % 1000) / 100) + "M";
}

std::string FormatClock(float seconds) {
    long long s = 0;
    // NaN and negative times show 0:00; huge ones are capped rather than
    // overflowing the conversion.
    if (seconds > 0.0f) s = seconds >= 1e15f ? 999999999999999LL : static_cast<long long>(seconds);
    const long long minutes = s / 60, rest = s % 60;
    return std::to_string(minutes) + ":" + (rest < 10 ? "0" : "") + std::to_string(rest);
}

namespace ui {

size_t Utf8CharLength(const std::string& s, size_t i) {
    if (i >= s.size()) return 0;
    const unsigned char c = static_cast<unsigned char>(s[i]);
    size_t n = 1;
    if (c >= 0xF0 && c <= 0xF7) n = 4;
    else if (c >= 0xE0) n = c <= 0xEF ? 3 : 1;
    else if (c >= 0xC0) n = 2;
    if (i + n > s.size()) return 1;
    for (size_t k = 1; k < n; ++k) {
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
    }
    return n;
}

std::string ShortName(const std::string& name) {
    const size_t space = name.find(' ');
    if (space == std::string::npos || space + 1 >= name.size()) return name;
    return name.substr(0, Utf8CharLength(name, 0)) + ". " + name.substr(space + 1);
}

}  // namespace ui
