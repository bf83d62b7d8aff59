// The walk every key=value text reader shares (settings, controls, saves):
// lines cut at "\n", a trailing "\r" dropped (files edited on Windows), and
// lines without "=" skipped. No allocation: key and value view the text.
#pragma once

#include <string_view>

namespace norvik {

// Calls fn(key, value) for each key=value line in order; fn returns false to
// stop the walk, and the walk then returns false.
template <typename Fn>
bool ForEachKeyValueLine(std::string_view text, Fn fn) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        if (!fn(line.substr(0, eq), line.substr(eq + 1))) return false;
    }
    return true;
}

}  // namespace norvik
