// Save text primitives: escaping, splitting, strict number parsing, line units and club-id renames.
#include "franchise/save/saveText.h"

#include <array>
#include <string_view>
#include <unordered_map>

#include "franchise/save/saveLine.h"
#include "league/teamIdRenames.h"

namespace {

// The bytes a field escapes, as a table: find_first_of looks each byte of the
// text up in the set with a call of its own.
constexpr std::array<bool, 256> kEscaped = [] {
    std::array<bool, 256> escaped{};
    for (unsigned char c : std::string_view("\n\r%,/|")) escaped[c] = true;
    return escaped;
}();

bool NeedsEscape(std::string_view text) {
    for (char c : text) {
        if (kEscaped[static_cast<unsigned char>(c)]) return true;
    }
    return false;
}

}  // namespace

void AppendEscapedSaveField(std::string& out, std::string_view text) {
    // Most texts need no escape: copy them in one piece.
    if (!NeedsEscape(text)) {
        out.append(text);
        return;
    }
    for (char c : text) {
        switch (c) {
            case '\n': out += "%0A"; break;
            case '\r': out += "%0D"; break;
            case '%': out += "%25"; break;
            case ',': out += "%2C"; break;
            case '/': out += "%2F"; break;
            case '|': out += "%7C"; break;
            default: out += c; break;
        }
    }
}

std::string EscapeSaveField(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    AppendEscapedSaveField(out, text);
    return out;
}

std::string UnescapeSaveField(std::string_view text) {
    if (text.find('%') == std::string_view::npos) return std::string(text);
    static constexpr struct {
        const char* code;
        char byte;
    } kCodes[] = {{"25", '%'}, {"2C", ','}, {"2F", '/'}, {"7C", '|'}, {"0A", '\n'}, {"0D", '\r'}};
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '%' || i + 2 >= text.size()) {
            out += text[i];
            ++i;
            continue;
        }
        bool matched = false;
        for (const auto& code : kCodes) {
            if (text[i + 1] == code.code[0] && text[i + 2] == code.code[1]) {
                out += code.byte;
                i += 3;
                matched = true;
                break;
            }
        }
        if (!matched) {
            out += '%';
            ++i;
        }
    }
    return out;
}

std::vector<std::string> SeasonSplit(std::string_view text, char separator) {
    std::vector<std::string_view> views;
    SplitSaveFields(text, separator, views);
    return std::vector<std::string>(views.begin(), views.end());
}

bool LineParseUnit(std::string_view text, int n, int& unit, uint64_t* ids) {
    unit = -1;
    if (n < 0) return false;
    SaveLineReader line(text, ',');
    line.Digits(unit, 0, 32);
    for (int j = 0; j < n && !line.Failed(); ++j) line.KeyOrEmpty(ids[j]);
    return line.End();
}

std::string LineKeyList(const uint64_t* ids, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) {
        out += ',';
        if (ids[i] != 0) out += std::to_string(ids[i]);
    }
    return out;
}

std::string MigratedTeamId(std::string_view clubId) {
    // Every club id of a save passes here, hundreds of thousands of them: one
    // hash look-up instead of a walk of the whole table for each.
    static const std::unordered_map<std::string_view, std::string_view> kRenamed = [] {
        std::unordered_map<std::string_view, std::string_view> renamed;
        // emplace keeps the first row of an old id, as the walk did.
        for (const TeamIdRename& rename : kTeamIdRenames) renamed.emplace(rename.oldId, rename.newId);
        return renamed;
    }();
    const auto it = kRenamed.find(clubId);
    return std::string(it != kRenamed.end() ? it->second : clubId);
}

void SplitSaveFields(std::string_view text, char separator, std::vector<std::string_view>& fields) {
    fields.clear();
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            fields.push_back(text.substr(start));
            return;
        }
        fields.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}
