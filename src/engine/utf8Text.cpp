// Stepping through UTF-8 text.
#include "engine/utf8Text.h"

namespace norvik {

std::size_t Utf8CharLength(const std::string& s, std::size_t i) {
    if (i >= s.size()) return 0;
    const unsigned char c = static_cast<unsigned char>(s[i]);
    std::size_t n = 1;
    if (c >= 0xF0 && c <= 0xF7) n = 4;
    else if (c >= 0xE0 && c <= 0xEF) n = 3;
    else if (c >= 0xC2 && c <= 0xDF) n = 2;
    // A sequence the text ends too early for counts its lead byte alone: E2 82 as the last two
    // bytes gives 1, since three would step past the end.
    if (i + n > s.size()) return 1;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
    return n;
}

}  // namespace norvik
