// The one palette, checked on the files themselves: every file under src/
// that draws through SDL takes its colours from ui/palette.h by name. Outside
// the palette a drawing file writes no colour as numbers and defines no colour
// constant of its own; the palette names each colour once. Comments and
// string literals are not read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSourceRoot = fs::path(VELMORA_SOURCE_DIR) / "src";
const std::string kPalette = "ui/palette.h";

// A colour written as numbers that stays: where, the text it holds, and why.
struct Allowed {
    const char* file;
    const char* text;
    const char* why;
};
const Allowed kAllowed[] = {
    {"engine/game.cpp", "SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255)",
     "the shell clears the window to black before any screen draws; engine/ sits below ui/ and its palette"},
};

// The text with comments, string and character literals blanked out; line
// breaks are kept so that offsets still give line numbers.
std::string CodeOnly(const std::string& text) {
    std::string out = text;
    size_t i = 0;
    while (i < out.size()) {
        const char c = out[i];
        if (c == '/' && i + 1 < out.size() && out[i + 1] == '/') {
            while (i < out.size() && out[i] != '\n') out[i++] = ' ';
        } else if (c == '/' && i + 1 < out.size() && out[i + 1] == '*') {
            const size_t end = out.find("*/", i + 2);
            const size_t stop = end == std::string::npos ? out.size() : end + 2;
            for (; i < stop; ++i)
                if (out[i] != '\n') out[i] = ' ';
        } else if (c == '"' || c == '\'') {
            out[i++] = ' ';
            while (i < out.size() && out[i] != c && out[i] != '\n') {
                if (out[i] == '\\' && i + 1 < out.size()) out[i++] = ' ';
                out[i++] = ' ';
            }
            if (i < out.size() && out[i] == c) out[i++] = ' ';
        } else {
            ++i;
        }
    }
    return out;
}

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

size_t SkipSpace(const std::string& s, size_t i) {
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i])) != 0) ++i;
    return i;
}

// The length of the number literal (decimal or 0x hex) at i; 0 for none.
size_t NumberAt(const std::string& s, size_t i) {
    size_t j = i;
    if (s.compare(i, 2, "0x") == 0 || s.compare(i, 2, "0X") == 0) j += 2;
    const size_t digits = j;
    while (j < s.size() && std::isxdigit(static_cast<unsigned char>(s[j])) != 0) ++j;
    if (j == digits || (j < s.size() && IsWordChar(s[j]))) return 0;
    if (digits == i && std::any_of(s.begin() + i, s.begin() + j, [](char c) { return std::isdigit(c) == 0; }))
        return 0;
    return j - i;
}

// The four numbers of a brace list "{n, n, n, n}" starting at the brace at
// i, each at most 255; empty when the list is anything else.
std::vector<long> FourChannelsAt(const std::string& s, size_t i) {
    std::vector<long> values;
    size_t j = i + 1;
    for (int k = 0; k < 4; ++k) {
        j = SkipSpace(s, j);
        const size_t n = NumberAt(s, j);
        if (n == 0) return {};
        const long value = std::stol(s.substr(j, n), nullptr, 0);
        if (value > 255) return {};
        values.push_back(value);
        j = SkipSpace(s, j + n);
        if (j >= s.size() || s[j] != (k < 3 ? ',' : '}')) return {};
        ++j;
    }
    return values;
}

// The word that ends just before i, or "" when something else stands there.
std::string WordBefore(const std::string& s, size_t i) {
    size_t end = i;
    while (end > 0 && std::isspace(static_cast<unsigned char>(s[end - 1])) != 0) --end;
    size_t start = end;
    while (start > 0 && IsWordChar(s[start - 1])) --start;
    return s.substr(start, end - start);
}

char CharBefore(const std::string& s, size_t i) {
    while (i > 0 && std::isspace(static_cast<unsigned char>(s[i - 1])) != 0) --i;
    return i > 0 ? s[i - 1] : '\0';
}

struct Finding {
    size_t offset = 0;
    std::string what;
};

// What in one file's code breaks the rules:
// - "SDL_Color" (with or without a name, "=" or "[n]") opening a brace list
//   whose first value is a number: a colour written out, or a table of them;
// - a constant "constexpr SDL_Color": a second name for a colour;
// - a bare list of four channel numbers "{n, n, n, n}" given as an argument,
//   a value or a table row: a colour passed without its type;
// - SDL_SetRenderDrawColor with a number for red.
// Black at an opacity is ui::Veil(alpha), a colour at another opacity
// ui::WithAlpha(colour, alpha); a rectangle is written SDL_Rect{...}.
std::vector<Finding> Breaks(const std::string& code) {
    std::vector<Finding> found;
    for (size_t at = code.find("SDL_Color"); at != std::string::npos; at = code.find("SDL_Color", at + 1)) {
        if ((at > 0 && IsWordChar(code[at - 1])) || IsWordChar(code[at + 9])) continue;
        if (WordBefore(code, at) == "constexpr") {
            found.push_back({at, "a colour constant"});
            continue;
        }
        size_t j = SkipSpace(code, at + 9);
        while (j < code.size() && IsWordChar(code[j])) ++j;
        j = SkipSpace(code, j);
        while (j < code.size() && code[j] == '[') {
            const size_t close = code.find(']', j);
            if (close == std::string::npos) break;
            j = SkipSpace(code, close + 1);
        }
        if (j < code.size() && code[j] == '=') j = SkipSpace(code, j + 1);
        if (j >= code.size() || code[j] != '{') continue;
        while (j < code.size() && (code[j] == '{' || std::isspace(static_cast<unsigned char>(code[j])) != 0)) ++j;
        if (NumberAt(code, j) > 0) found.push_back({at, "a colour written as numbers"});
    }
    for (size_t at = code.find('{'); at != std::string::npos; at = code.find('{', at + 1)) {
        if (FourChannelsAt(code, at).empty()) continue;
        const char before = CharBefore(code, at);
        const std::string word = WordBefore(code, at);
        if (std::string("(,?:={").find(before) != std::string::npos || word == "return")
            found.push_back({at, "a colour written as numbers"});
    }
    const std::string call = "SDL_SetRenderDrawColor";
    for (size_t at = code.find(call); at != std::string::npos; at = code.find(call, at + 1)) {
        size_t j = SkipSpace(code, at + call.size());
        if (j >= code.size() || code[j] != '(') continue;
        const size_t comma = code.find(',', j);
        if (comma == std::string::npos) continue;
        if (NumberAt(code, SkipSpace(code, comma + 1)) > 0) found.push_back({at, "a draw colour written as numbers"});
    }
    std::sort(found.begin(), found.end(), [](const Finding& a, const Finding& b) { return a.offset < b.offset; });
    return found;
}

int LineOf(const std::string& text, size_t offset) {
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(offset), '\n'));
}

std::string LineAt(const std::string& text, size_t offset) {
    const size_t start = text.rfind('\n', offset);
    const size_t from = start == std::string::npos ? 0 : start + 1;
    const size_t end = text.find('\n', offset);
    return text.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every .h and .cpp under src/ whose code uses SDL, by path relative to src/.
std::map<std::string, std::string> DrawingFiles() {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(kSourceRoot)) {
        const fs::path& p = entry.path();
        if (!entry.is_regular_file() || (p.extension() != ".h" && p.extension() != ".cpp")) continue;
        const std::string text = ReadAll(p);
        if (CodeOnly(text).find("SDL_") == std::string::npos) continue;
        files[fs::relative(p, kSourceRoot).generic_string()] = text;
    }
    return files;
}

// The entry of kAllowed that covers this line of a file, or -1.
int AllowedIndex(const std::string& file, const std::string& line) {
    for (size_t i = 0; i < std::size(kAllowed); ++i) {
        if (file == kAllowed[i].file && line.find(kAllowed[i].text) != std::string::npos) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

TEST(PaletteRules, ColoursWrittenAsNumbersAreFound) {
    struct Case {
        const char* code;
        bool breaks;
    } cases[] = {
        {"constexpr SDL_Color kGold{255, 220, 0, 255};", true},
        {"static constexpr SDL_Color kFaces[2] = {\n    {1, 2, 3, 255}, {4, 5, 6, 255}};", true},
        {"inline constexpr SDL_Color kTitle = ui::kWhite;", true},
        {"const SDL_Color grey{200, 200, 200, 255};", true},
        {"SDL_Color c = {0, 0, 0, 150};", true},
        {"DrawTextA(r, font, text, x, y, SDL_Color{0x10, 20, 30, 255});", true},
        {"FillRectBlended(r, {0, 0, w, h}, SDL_Color{0, 0, 0, alpha});", true},
        {"FillRectBlended(r, {0, 0, w, h}, {0, 0, 0, 150});", true},
        {"return lit ? SDL_Color{1, 2, 3, 4} : kGrey;", true},
        {"text = {8, 21, 46, 255};", true},
        {"case A: return {92, 200, 80, 255};", true},
        {"SDL_SetRenderDrawColor(renderer_, 10, 20, 60, 255);", true},
        {"SDL_SetRenderDrawColor(f.env.renderer, 0, 0, 0, a);", true},
        {"SetDrawColour(renderer_, ui::kScreenBackdrop);", false},
        {"FillRectBlended(r, box, ui::Veil(190));", false},
        {"const SDL_Color ink{c.r, c.g, c.b, 255};", false},
        {"const SDL_Color head = ui::kGrey120;", false},
        {"SDL_Color ToneColour(hud::Tone tone, Uint8 alpha = 255) {", false},
        {"SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);", false},
        {"const SDL_Rect box{0, 0, 340, 96};", false},
        {"FillRectBlended(r, SDL_Rect{0, 0, 10, 10}, ui::kGold);", false},
        {"const hud::Rgb white = hud::Rgb{255, 255, 255};", false},
        {"int channels[3] = {0, 0, 0};", false},
        {"x = std::max({1, 2, 3, 400});", false},
        {"// the old SDL_Color{255, 220, 0, 255}", false},
        {"Log(\"SDL_SetRenderDrawColor(r, 1, 2, 3, 4)\");", false},
    };
    for (const Case& c : cases) EXPECT_EQ(!Breaks(CodeOnly(c.code)).empty(), c.breaks) << c.code;
}

TEST(PaletteRules, DrawingFilesTakeTheirColoursFromThePalette) {
    const std::map<std::string, std::string> files = DrawingFiles();
    std::map<std::string, int> checked;
    std::vector<bool> allowedUsed(std::size(kAllowed), false);
    for (const auto& [file, text] : files) {
        if (file == kPalette) continue;
        ++checked[file.substr(0, file.find('/'))];
        for (const Finding& f : Breaks(CodeOnly(text))) {
            const std::string line = LineAt(text, f.offset);
            const int allowed = AllowedIndex(file, line);
            if (allowed >= 0) {
                allowedUsed[static_cast<size_t>(allowed)] = true;
                continue;
            }
            ADD_FAILURE() << file << ":" << LineOf(text, f.offset) << ": " << f.what
                          << "; take it from ui/palette.h by name: " << line;
        }
    }
    // The walk reached the folders that draw today.
    for (const char* folder : {"ui", "screens", "rink", "engine"}) EXPECT_GT(checked[folder], 0) << folder;
    // An exception no longer needed goes from the list.
    for (size_t i = 0; i < std::size(kAllowed); ++i) {
        EXPECT_TRUE(allowedUsed[i]) << kAllowed[i].file << ": " << kAllowed[i].text << " (" << kAllowed[i].why
                                    << ") is not found any more";
    }
}

TEST(PaletteRules, ThePaletteNamesEachColourOnce) {
    const std::string text = ReadAll(kSourceRoot / kPalette);
    const std::string code = CodeOnly(text);
    std::map<std::vector<long>, size_t> seen;
    for (size_t at = code.find('{'); at != std::string::npos; at = code.find('{', at + 1)) {
        const std::vector<long> rgba = FourChannelsAt(code, at);
        if (rgba.empty()) continue;
        const auto [it, added] = seen.emplace(rgba, at);
        EXPECT_TRUE(added) << "line " << LineOf(text, at) << " repeats the colour of line " << LineOf(text, it->second)
                           << ": " << LineAt(text, at);
    }
    EXPECT_GT(seen.size(), 20u);
}
