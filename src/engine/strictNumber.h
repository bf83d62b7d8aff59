// Strict whole-string decimal parsing, the one implementation every text
// reader uses where its format leaves the number rule open: an optional '-',
// then digits only, and nothing else; a value that does not fit is refused.
// So " 5", "+5", "5 ", "12abc", "-" and "" are all bad values. The settings
// and HUD skin formats spell out a leading-digits rule instead (leadingNumber.h).
//
// The most negative value: each form takes the whole range of its type, its
// most negative value included (-2147483648, -9223372036854775808), so every
// value the type holds, as "%d" or "%lld" writes it, reads back. A format
// that takes less (the save files' money fields stop at -(2^63 - 1)) checks
// its own range after the parse, as it checks any other bound.
#pragma once

#include <cstdint>
#include <string_view>

namespace norvik {

// True and the number in value when the whole text is a decimal integer that
// fits; false (value untouched) otherwise.
bool ParseStrictInt32(std::string_view text, int32_t& value);
bool ParseStrictInt64(std::string_view text, int64_t& value);

// Digits only (no sign at all) with a value of at most max; false (value
// untouched) otherwise. Player keys use max = 2^64 - 1.
bool ParseStrictDigits(std::string_view text, uint64_t max, uint64_t& value);
inline bool ParseStrictUint64(std::string_view text, uint64_t& value) {
    return ParseStrictDigits(text, UINT64_MAX, value);
}

}  // namespace norvik
