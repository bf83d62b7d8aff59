// The one rule for stepping through UTF-8 text: every cut of a name, a
// label or a wrapped word falls on a code-point boundary.
#pragma once

#include <cstddef>
#include <string>

namespace norvik {

// Byte length of the UTF-8 sequence that starts at s[i]: a stray, overlong
// or cut byte counts alone, and it never runs past the end; 0 at the end.
std::size_t Utf8CharLength(const std::string& s, std::size_t i);

}  // namespace norvik
