// Button hints as text, without a window: a hint written once in the names
// of a lettered pad ("A  SELECT"), split into glyph and text pieces for the
// legend family the person holds, and where a footer of hints breaks. The
// screens' models build their hints with these; ui/legend.h draws them.
#pragma once

#include "engine/legendBrand.h"

#include <cstddef>
#include <string>
#include <vector>

namespace ui {

enum class FaceGlyph : int { A = 0, B = 1, X = 2, Y = 3, None = 4 };

struct LegendSegment {
    bool glyph = false;
    FaceGlyph face = FaceGlyph::None;
    std::string text;  // empty for a glyph
};

inline bool operator==(const LegendSegment& a, const LegendSegment& b) {
    return a.glyph == b.glyph && a.face == b.face && a.text == b.text;
}

inline constexpr const char* kHintMove = "D-PAD U/D  MOVE";
inline constexpr const char* kHintSort = "D-PAD L/R  SORT";
inline constexpr const char* kHintReverse = "X  REVERSE";
inline constexpr const char* kHintTabs = "LB/RB  TABS";
inline constexpr const char* kHintFilter = "START  FILTER";
inline constexpr const char* kHintCard = "Y  PLAYER CARD";
inline constexpr const char* kHintBack = "B  BACK";
inline constexpr const char* kHintScroll = "D-PAD U/D  SCROLL";
inline constexpr const char* kHintPage = "D-PAD L/R  PAGE";
inline constexpr const char* kHintBestLines = "START  BEST LINES";

// button + two spaces + label.
std::string HintFor(const std::string& button, const std::string& label);

std::vector<LegendSegment> SplitHint(const std::string& hint, PadBrand brand);
// The hint as one plain text for the family: a face button keeps its letter,
// every other button reads as SplitHint names it ("A / B" reads "ENTER / BKSP"
// on the keyboard). For button names inside a sentence drawn as text.
std::string LegendText(const std::string& hint, PadBrand brand = CurrentLegendBrand());
// A sentence written with pad names: each listed button phrase ("A", "B/Y",
// "D-PAD L/R", "A / B") that stands as whole words (followed by a blank, the
// end, ':' or '=') reads as LegendText names it; every other word is kept, so
// an article "A" survives when "A" is not listed. An entry "L/R=D-PAD L/R"
// names the sentence's short "L/R" as the hint after the '=' would be named.
// A phrase that names one key twice ("ENTER / A" on the keyboard) says it once.
std::string NameButtons(const std::string& text, const std::vector<std::string>& buttons,
                        PadBrand brand = CurrentLegendBrand());
// A row of hints as one plain text, three blanks between them, each hint's
// button named as LegendText names it; its label stays as written, so an
// article "A" in "A  MAKE A TRADE" is never taken for the button.
std::string HintRowText(const std::vector<std::string>& hints, PadBrand brand = CurrentLegendBrand());
// A call to press on, in the words of the device in use, with what the
// press does after it (" TO DROP THE PUCK", or nothing). On a pad any of the
// buttons that answer will do ("PRESS ANY BUTTON TO DROP THE PUCK"); a
// keyboard has many keys that do not, so it names the one to press ("PRESS
// ENTER TO DROP THE PUCK").
std::string PressAnyButton(const std::string& outcome, PadBrand brand = CurrentLegendBrand());
std::string PsTokenFor(const std::string& token);
std::string KeyTokenFor(const std::string& token, bool afterDpad);

// Where a footer wider than maxWidth breaks: the hints before the returned
// index go on the upper row. Returns the count of hints when one row is used.
size_t FooterSplitIndex(const std::vector<int>& widths, int gap, int maxWidth);

}  // namespace ui
