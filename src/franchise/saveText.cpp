// Save text primitives: escaping, splitting, strict number parsing, line units and club-id renames.
#include "franchise/saveText.h"

#include <charconv>
#include <limits>

#include "league/teamIdRenames.h"

void AppendEscapedSaveField(std::string& out, std::string_view text) {
    // Most texts need no escape: copy them in one piece.
    if (text.find_first_of("\n\r%,/|") == std::string_view::npos) {
        out.append(text);
        return;
    }
    for (char c : text) {
        switch (c) {
            case '\n': out += "%0A"; break;
            case '\r': out += "%0D"; break;
            // The percent sign is escaped too, so that a text which already holds "%2C" comes back
            // unchanged: it is written as "%252C" and not later read as a comma.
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

// One pass from left to right; a decoded byte is not looked at again, so "%252C" gives "%2C" and
// not a comma. Split a line into fields before calling this, because it brings the separators
// back.
std::string UnescapeSaveField(std::string_view text) {
    static constexpr struct {
        // Matched by exact bytes, so only capital hex letters count: "%2c" stays as it is.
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
            // Only the percent sign is copied and the scan resumes right after it, so "%%2C" gives
            // "%,".
            out += '%';
            ++i;
        }
    }
    return out;
}

// Returns owned copies, which stay valid after the text is gone, unlike the views of
// SplitSaveFields.
std::vector<std::string> SeasonSplit(std::string_view text, char separator) {
    std::vector<std::string_view> views;
    SplitSaveFields(text, separator, views);
    return std::vector<std::string>(views.begin(), views.end());
}

namespace {

// Digits only, accumulated with a ceiling; false on any other byte or on
// passing the ceiling.
bool ParseDigits(std::string_view digits, uint64_t ceiling, uint64_t& value) {
    if (digits.empty()) return false;
    uint64_t v = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return false;
        const uint64_t d = static_cast<uint64_t>(c - '0');
        // Tests before multiplying, so v cannot overflow even at the 64-bit ceiling. With ceiling
        // 32, "32" passes as 3 <= (32 - 2) / 10, while "33" fails as 3 > (32 - 3) / 10 = 2. The
        // ceiling must be at least 9, or the subtraction could wrap.
        if (v > (ceiling - d) / 10) return false;
        v = v * 10 + d;
    }
    value = v;
    return true;
}

// positiveCeiling and negativeCeiling bound the magnitude on either side of
// zero, so a 32-bit field takes its whole range down to INT32_MIN.
bool ParseSigned(std::string_view text, uint64_t positiveCeiling, uint64_t negativeCeiling, int64_t& out) {
    bool negative = false;
    // Only one minus is taken off: "--5" fails on the second, a lone "-" fails as empty digits,
    // and "-0" reads as 0.
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    uint64_t magnitude = 0;
    if (!ParseDigits(text, negative ? negativeCeiling : positiveCeiling, magnitude)) return false;
    // Negated in unsigned arithmetic: the magnitude never exceeds 2^63 - 1 here.
    out = negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
    return true;
}

}  // namespace

bool SeasonParseInt(std::string_view text, int& out) {
    // Every value "%d" can write reads back, INT32_MIN included.
    constexpr uint64_t kMax = static_cast<uint64_t>(std::numeric_limits<int>::max());
    int64_t value = 0;
    // The negative side reaches one further: "-2147483648" is accepted, "2147483648" is refused.
    if (!ParseSigned(text, kMax, kMax + 1, value)) return false;
    out = static_cast<int>(value);
    return true;
}

bool SeasonParseInt64(std::string_view text, int64_t& out) {
    // Both signs stop at 2^63 - 1: the 64-bit money fields never hold INT64_MIN.
    constexpr uint64_t kMax = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    return ParseSigned(text, kMax, kMax, out);
}

bool RosterParseUint64(std::string_view text, uint64_t& out) {
    return ParseDigits(text, std::numeric_limits<uint64_t>::max(), out);
}

// With n = 2, "3,15," gives unit 3 and ids 15 and 0. "3,15" returns false for its missing field
// although unit and ids[0] are already set, so go by the result and not by unit. The caller
// provides room for n ids.
bool LineParseUnit(std::string_view text, int n, int& unit, uint64_t* ids) {
    unit = -1;
    if (n < 0) return false;
    const std::vector<std::string> fields = SeasonSplit(text, ',');
    uint64_t unitValue = 0;
    // Splitting gives at least one field even for an empty text, so the first one always exists.
    if (!ParseDigits(fields[0], 32, unitValue)) return false;
    unit = static_cast<int>(unitValue);
    for (size_t j = 1; j < fields.size(); ++j) {
        // Stops surplus fields before they are written past the end of ids.
        if (j > static_cast<size_t>(n)) return false;
        uint64_t id = 0;
        if (!fields[j].empty() && !RosterParseUint64(fields[j], id)) return false;
        ids[j - 1] = id;
    }
    return fields.size() == static_cast<size_t>(n) + 1;
}

// The part of a line after the unit number, in the form LineParseUnit reads: ids 15 and 0 give
// ",15,".
std::string LineKeyList(const uint64_t* ids, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) {
        out += ',';
        if (ids[i] != 0) out += std::to_string(ids[i]);
    }
    return out;
}

std::string MigratedTeamId(std::string_view clubId) {
    for (const TeamIdRename& rename : kTeamIdRenames) {
        // The new id is not looked up again, so each old id in the table must lead straight to its
        // current one.
        if (clubId == rename.oldId) return rename.newId;
    }
    return std::string(clubId);
}

// The views point into text, which must outlive them. A caller can pass the same vector again to
// reuse its storage.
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

void AppendSaveInt(std::string& out, int64_t value) {
    // The longest value, the 64-bit minimum, takes 20 characters, so the conversion cannot run out
    // of room and its error code needs no check.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    out.append(buffer, result.ptr);
}

void AppendSaveUint(std::string& out, uint64_t value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    out.append(buffer, result.ptr);
}
