// Numbers read from the digits at the start of a value, for the two files
// whose format says so: the settings file and the HUD skin. Each rule is
// bounded by construction, so no input can overflow, and whatever follows
// the digits is ignored. Every other reader uses the strict whole-string
// parser of strictNumber.h.
#pragma once

#include <cstdint>
#include <string_view>

namespace norvik {

// The settings rule: an optional '-', then at least one digit '0'..'9'
// (" 5", "+5", "-" and "x" are refused). Digits are taken until a non-digit
// or the end, but no further digit once the magnitude exceeds 100000000, so
// at most ten digits count: twenty nines read as 999999999. True and the
// number in value on success; false (value untouched) otherwise.
bool ParseSettingsNumber(std::string_view text, int32_t& value);

// The HUD skin rule: an optional '+' or '-', then at least one digit; reading
// stops at the first non-digit ("12px" reads 12). A magnitude of 2147483648
// or more reads as 2147483647, or -2147483647 with the '-'. True and the
// number in value on success; false (value untouched) otherwise.
bool ParseSkinInteger(std::string_view text, int32_t& value);

}  // namespace norvik
