// Whole-string decimal parsing with overflow rejection.
#include "engine/strictNumber.h"

#include <limits>

namespace norvik {

namespace {

template <typename T>
bool ParseStrict(std::string_view text, T& value) {
    using Unsigned = std::make_unsigned_t<T>;
    size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) i = 1;
    if (i >= text.size()) return false;
    // The magnitude may reach one past the largest positive value, for the
    // most negative number.
    const Unsigned limit = static_cast<Unsigned>(std::numeric_limits<T>::max()) + (negative ? 1u : 0u);
    Unsigned magnitude = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return false;
        const Unsigned digit = static_cast<Unsigned>(c - '0');
        if (magnitude > (limit - digit) / 10) return false;
        magnitude = magnitude * 10 + digit;
    }
    if (negative) {
        value = magnitude == 0 ? T{0} : static_cast<T>(-static_cast<T>(magnitude - 1) - 1);
    } else {
        value = static_cast<T>(magnitude);
    }
    return true;
}

}  // namespace

bool ParseStrictInt32(std::string_view text, int32_t& value) { return ParseStrict(text, value); }
bool ParseStrictInt64(std::string_view text, int64_t& value) { return ParseStrict(text, value); }

}  // namespace norvik
