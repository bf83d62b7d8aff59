// The byte-wise tests of one text inside another that every folder asks:
// a prefix, a suffix, a part anywhere. No case folding, no locale.
#pragma once

#include <string_view>

namespace norvik {

constexpr bool StartsWith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }

constexpr bool EndsWith(std::string_view text, std::string_view suffix) { return text.ends_with(suffix); }

constexpr bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

}  // namespace norvik
