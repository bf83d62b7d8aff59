// Text helpers every screen uses without a window: the money, clock and
// short-name formats, fitting a text to a width, wrapping words by a measure,
// and the 1080p design-size scaling. Texts are UTF-8 and are only ever cut at
// code-point boundaries.
#pragma once

#include "engine/utf8Text.h"
#include "league/moneyLabel.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>


// Seconds as minutes, ":" and two digits ("2:05"); negative gives "0:00".
std::string FormatClock(float seconds);

namespace ui {

// "JEAN MARC ROY" gives "J. MARC ROY"; a name without an inner space stays.
std::string ShortName(const std::string& name);

using norvik::Utf8CharLength;

// A design distance scaled by height / 1080, rounded half away from zero; the
// bare value when height < 1.
inline int Scaled(int designPixels, int height) {
    if (height < 1) return designPixels;
    return static_cast<int>(std::lround(designPixels * (height / 1080.0)));
}

// The text, or its longest beginning that fits maxWidth with ".." after it
// (or without, when even ".." does not fit). Grows one code point at a time,
// measuring every candidate.
template <typename Measure>
std::string FitWidth(const std::string& text, int maxWidth, Measure&& measure) {
    if (text.empty() || maxWidth <= 0) return std::string();
    if (measure(text) <= maxWidth) return text;
    const std::string dots = "..";
    const bool withDots = maxWidth > measure(dots);
    std::string prefix;
    for (size_t i = 0; i < text.size();) {
        const size_t n = Utf8CharLength(text, i);
        std::string candidate = prefix + text.substr(i, n);
        if (measure(withDots ? candidate + dots : candidate) > maxWidth) break;
        prefix = std::move(candidate);
        i += n;
    }
    return withDots ? prefix + dots : prefix;
}

// Breaks text into lines no wider than maxWidth where words allow; a word too
// wide for a line is cut into pieces that fit (at code points), and a word
// whose first character alone does not fit stays whole. Runs of spaces
// collapse; an empty or all-space text gives no lines.
template <typename Measure>
std::vector<std::string> WrapWords(const std::string& text, int maxWidth, Measure&& measure) {
    std::vector<std::string> lines;
    std::string current;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        size_t end = text.find(' ', i);
        if (end == std::string::npos) end = text.size();
        std::string word = text.substr(i, end - i);
        i = end;

        while (measure(word) > maxWidth && Utf8CharLength(word, 0) < word.size()) {
            // The longest beginning (in whole code points, shorter than the
            // word) whose every prefix fits.
            size_t k = 0;
            for (size_t j = 0; j < word.size();) {
                const size_t n = Utf8CharLength(word, j);
                if (j + n >= word.size()) break;
                if (measure(word.substr(0, j + n)) > maxWidth) break;
                j += n;
                k = j;
            }
            if (k == 0) break;
            if (!current.empty()) {
                lines.push_back(current);
                current.clear();
            }
            lines.push_back(word.substr(0, k));
            word = word.substr(k);
        }

        if (current.empty()) {
            current = word;
        } else if (measure(current + " " + word) > maxWidth) {
            lines.push_back(current);
            current = word;
        } else {
            current += " ";
            current += word;
        }
    }
    if (!current.empty()) lines.push_back(current);
    return lines;
}

}  // namespace ui
