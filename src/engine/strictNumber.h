// Strict whole-string decimal parsing: an optional '-', then digits only, and
// nothing else; a value that does not fit the type is refused. Every text
// reader uses it, so " 5", "+5", "5 ", "12abc" and "-" are all bad values.
#pragma once

#include <cstdint>
#include <string_view>

namespace norvik {

// True and the number in value when the whole text is a decimal integer that
// fits; false (value untouched) otherwise.
bool ParseStrictInt32(std::string_view text, int32_t& value);
bool ParseStrictInt64(std::string_view text, int64_t& value);

}  // namespace norvik
