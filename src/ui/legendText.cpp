// Splitting button hints into glyph and text pieces for the legend family in
// use, and breaking a footer of hints into rows.
#include "ui/legendText.h"

namespace ui {

namespace {

// Rewrites hints made of buttons, two spaces and a label for the pad or keyboard in use. SplitHint
// does the main work, walking the button part token by token; LegendText joins its segments into
// plain text again, and HintRowText, PressAnyButton and NameButtons build on that.
// FooterSplitIndex stands apart and sees only widths. The functions keep no state, so a result
// depends on the arguments alone.
std::string TrimSpaces(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && s[b] == ' ') ++b;
    while (e > b && s[e - 1] == ' ') --e;
    return s.substr(b, e - b);
}

FaceGlyph FaceFor(const std::string& token) {
    if (token == "A") return FaceGlyph::A;
    if (token == "B") return FaceGlyph::B;
    if (token == "X") return FaceGlyph::X;
    if (token == "Y") return FaceGlyph::Y;
    return FaceGlyph::None;
}

// Joins text to a preceding text segment, so a new segment starts only at the beginning or after a
// glyph.
void AddText(std::vector<LegendSegment>& out, const std::string& text) {
    if (text.empty()) return;
    if (!out.empty() && !out.back().glyph) {
        out.back().text += text;
        return;
    }
    out.push_back({false, FaceGlyph::None, text});
}

}  // namespace

// The two spaces are the mark by which SplitHint tells the button part from the label.
std::string HintFor(const std::string& button, const std::string& label) { return button + "  " + label; }

std::string PsTokenFor(const std::string& token) {
    if (token == "LB" || token == "L") return "L1";
    if (token == "RB" || token == "R") return "R1";
    if (token == "LT") return "L2";
    if (token == "RT") return "R2";
    if (token == "START") return "OPTIONS";
    if (token == "SELECT") return "SHARE";
    return token;
}

// afterDpad tells a direction from a button of the same letter: in "D-PAD L/R" the R becomes "D",
// while a plain R becomes "TAB".
std::string KeyTokenFor(const std::string& token, bool afterDpad) {
    if (token == "A") return "ENTER";
    if (token == "B") return "BKSP";
    if (token == "X") return "SHIFT";
    if (token == "Y") return "E";
    if (token == "L" || token == "LB") return afterDpad ? "A" : "Q";
    if (token == "R" || token == "RB") return afterDpad ? "D" : "TAB";
    if (token == "D") return afterDpad ? "S" : "D";
    if (token == "START") return "ESC";
    if (token == "D-PAD") return "ARROWS";
    if (token == "D-PAD L") return "A";
    if (token == "D-PAD R") return "D";
    if (token == "D-PAD U") return "W";
    if (token == "D-PAD D") return "S";
    return token;
}

std::vector<LegendSegment> SplitHint(const std::string& hint, PadBrand brand) {
    std::vector<LegendSegment> out;
    if (brand == PadBrand::PlainText) {
        if (!hint.empty()) out.push_back({false, FaceGlyph::None, hint});
        return out;
    }
    const size_t twoSpaces = hint.find("  ");
    const std::string button = twoSpaces == std::string::npos ? hint : hint.substr(0, twoSpaces);
    // The label keeps its leading spaces, so "A  SELECT" splits into "A" and "  SELECT" and the
    // gap survives when the pieces are joined. A hint without two spaces is all button.
    const std::string label = twoSpaces == std::string::npos ? std::string() : hint.substr(twoSpaces);

    bool afterDpad = false;
    size_t pos = 0;
    while (pos < button.size()) {
        const size_t slash = button.find('/', pos);
        const std::string raw = button.substr(pos, slash == std::string::npos ? std::string::npos : slash - pos);
        const std::string token = TrimSpaces(raw);
        // The separator: the token's trailing spaces, the "/", and the spaces after it.
        size_t trailing = 0;
        while (trailing < raw.size() && raw[raw.size() - 1 - trailing] == ' ') ++trailing;
        // The spacing is carried over as written: for "A / B" the first token is "A", the
        // separator " / " and next points at the B.
        std::string separator(trailing, ' ');
        size_t next = button.size();
        if (slash != std::string::npos) {
            separator += '/';
            next = slash + 1;
            while (next < button.size() && button[next] == ' ') {
                separator += ' ';
                ++next;
            }
        }
        if (brand == PadBrand::Keyboard) {
            AddText(out, KeyTokenFor(token, afterDpad) + separator);
        } else {
            const FaceGlyph face = FaceFor(token);
            if (face != FaceGlyph::None) {
                out.push_back({true, face, std::string()});
                AddText(out, separator);
            } else {
                // After a D-PAD token, L and R are directions, so "D-PAD L/R" must not turn into
                // "D-PAD L/R1" for PlayStation.
                const bool asWritten = brand == PadBrand::Lettered || afterDpad;
                AddText(out, (asWritten ? token : PsTokenFor(token)) + separator);
            }
        }
        // Searching backwards from position 0 tests the prefix only. The flag is set anew for each
        // token, so it reaches just the one that follows.
        afterDpad = token.rfind("D-PAD", 0) == 0;
        pos = next;
    }
    // Pushed directly, not through AddText, so the label stays a segment of its own even after
    // text.
    if (!label.empty()) out.push_back({false, FaceGlyph::None, label});
    return out;
}

std::string LegendText(const std::string& hint, PadBrand brand) {
    static constexpr const char* kLetters[] = {"A", "B", "X", "Y", ""};
    std::string out;
    // The enum value is the index into kLetters, so the order A, B, X, Y, None has to match.
    for (const LegendSegment& s : SplitHint(hint, brand)) out += s.glyph ? kLetters[static_cast<int>(s.face)] : s.text;
    return out;
}

std::string PressAnyButton(const std::string& outcome, PadBrand brand) {
    // outcome has to bring its own leading space: " TO QUIT" gives "PRESS ENTER TO QUIT" on the
    // keyboard.
    if (brand == PadBrand::Keyboard) return "PRESS " + LegendText("A", brand) + outcome;
    return "PRESS ANY BUTTON" + outcome;
}

std::string HintRowText(const std::vector<std::string>& hints, PadBrand brand) {
    std::string row;
    for (const std::string& hint : hints) row += (row.empty() ? "" : "   ") + LegendText(hint, brand);
    return row;
}

namespace {

// Where a button phrase of a sentence ends: a blank, the end, or the colon
// or equals sign of "Y: JUMP" and "A=YES".
bool EndsWord(const std::string& text, size_t at) {
    return at == text.size() || text[at] == ' ' || text[at] == ':' || text[at] == '=';
}

// A phrase that names one button twice ("ENTER / A" on the keyboard reads
// "ENTER / ENTER") is said once.
std::string OnceEach(const std::string& named) {
    std::vector<std::string> parts;
    size_t from = 0;
    while (true) {
        const size_t slash = named.find('/', from);
        parts.push_back(TrimSpaces(named.substr(from, slash == std::string::npos ? std::string::npos : slash - from)));
        if (slash == std::string::npos) break;
        from = slash + 1;
    }
    // A single differing part returns the phrase untouched, spacing included.
    for (const std::string& part : parts)
        if (part != parts.front()) return named;
    return parts.front();
}

}  // namespace

// An entry is a phrase as it stands in the text, or "phrase=hint" when the text shortens the hint.
// With "L/R=D-PAD L/R", the text "L/R: MOVE" becomes "A/D: MOVE" on the keyboard and stays as it
// is for the lettered pad.
std::string NameButtons(const std::string& text, const std::vector<std::string>& buttons, PadBrand brand) {
    std::string out;
    size_t pos = 0;
    while (pos < text.size()) {
        if (text[pos] == ' ') {
            out += ' ';
            ++pos;
            continue;
        }
        // The longest listed phrase that stands here as whole words.
        size_t matched = 0;
        std::string hint;
        for (const std::string& entry : buttons) {
            const size_t equals = entry.find('=');
            const std::string written = entry.substr(0, equals);
            // matched starts at 0, so an empty phrase never wins and pos moves on after every
            // match; of equally long phrases the first listed wins. EndsWord is asked only after
            // the text has matched, which keeps its index within the text.
            if (written.size() <= matched || text.compare(pos, written.size(), written) != 0 ||
                !EndsWord(text, pos + written.size()))
                continue;
            matched = written.size();
            hint = equals == std::string::npos ? written : entry.substr(equals + 1);
        }
        if (matched > 0) {
            const std::string written = text.substr(pos, matched);
            const std::string named = LegendText(hint, brand);
            // A shortened phrase keeps its own words where the family shows the hint as written.
            out += OnceEach(hint != written && named == hint ? written : named);
            pos += matched;
            continue;
        }
        size_t end = text.find(' ', pos);
        if (end == std::string::npos) end = text.size();
        // An unmatched word is copied whole up to the next blank, so a button letter inside a word
        // is not replaced.
        out += text.substr(pos, end - pos);
        pos = end;
    }
    return out;
}

// Returns how many hints go in the first row; the full count means no break. Widths 100, 80 and 90
// with a gap of 10 need 290; at a maxWidth of 200 the first two take 190, so the result is 2.
size_t FooterSplitIndex(const std::vector<int>& widths, int gap, int maxWidth) {
    int total = 0;
    for (size_t i = 0; i < widths.size(); ++i) total += widths[i] + (i > 0 ? gap : 0);
    if (maxWidth <= 0 || total <= maxWidth) return widths.size();
    int running = 0;
    for (size_t i = 0; i < widths.size(); ++i) {
        const int next = running + (i > 0 ? gap : 0) + widths[i];
        // A first hint that is too wide by itself still gets the first row, which is therefore
        // never empty.
        if (next > maxWidth) return i < 1 ? 1 : i;
        running = next;
    }
    return widths.size();
}

}  // namespace ui
