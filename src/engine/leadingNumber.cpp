// Leading-digit number readers of the settings file and the HUD skin.
#include "engine/leadingNumber.h"

namespace norvik {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool ParseSettingsNumber(std::string_view text, int32_t& value) {
    size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) i = 1;
    if (i >= text.size() || !IsDigit(text[i])) return false;
    // Stops before a digit once past 100000000: at most 1000000009, which
    // fits 32 bits with either sign.
    int32_t magnitude = 0;
    for (; i < text.size() && IsDigit(text[i]) && magnitude <= 100000000; ++i) {
        magnitude = magnitude * 10 + (text[i] - '0');
    }
    value = negative ? -magnitude : magnitude;
    return true;
}

bool ParseSkinInteger(std::string_view text, int32_t& value) {
    size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) i = 1;
    if (i >= text.size() || !IsDigit(text[i])) return false;
    constexpr int64_t kCeiling = 2147483647;
    int64_t magnitude = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        // Once at the ceiling more digits only keep it there.
        if (magnitude < kCeiling) magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > kCeiling) magnitude = kCeiling;
    }
    value = static_cast<int32_t>(negative ? -magnitude : magnitude);
    return true;
}

}  // namespace norvik
