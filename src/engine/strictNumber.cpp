// Whole-string decimal parsing with overflow rejection.
#include "engine/strictNumber.h"

#include <limits>

namespace norvik {

namespace {

// An optional '-' then digits, within lo..hi (lo <= 0 <= hi).
bool ParseSigned(std::string_view text, int64_t lo, int64_t hi, int64_t& value) {
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    // The magnitude the side allows; for lo = INT64_MIN that is 2^63, which
    // only an unsigned value holds.
    const uint64_t ceiling = negative ? 0 - static_cast<uint64_t>(lo) : static_cast<uint64_t>(hi);
    uint64_t magnitude = 0;
    if (!ParseStrictDigits(text, ceiling, magnitude)) return false;
    // Negated in unsigned arithmetic and converted back: two's complement
    // gives the exact value, INT64_MIN included.
    value = negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
    return true;
}

}  // namespace

bool ParseStrictDigits(std::string_view text, uint64_t max, uint64_t& value) {
    if (text.empty()) return false;
    // v * 10 + digit stays within max while v is below max / 10, or equal to
    // it with a digit no larger than max's last: one division per number,
    // not one per digit (the save readers take millions of them).
    const uint64_t limit = max / 10;
    const uint64_t lastDigit = max % 10;
    uint64_t v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        const uint64_t digit = static_cast<uint64_t>(c - '0');
        if (v > limit || (v == limit && digit > lastDigit)) return false;
        v = v * 10 + digit;
    }
    value = v;
    return true;
}

bool ParseStrictInt32(std::string_view text, int32_t& value) {
    int64_t wide = 0;
    if (!ParseSigned(text, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), wide)) return false;
    value = static_cast<int32_t>(wide);
    return true;
}

bool ParseStrictInt64(std::string_view text, int64_t& value) {
    return ParseSigned(text, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), value);
}

}  // namespace norvik
