// Save text primitives: escaping, splitting and strict number parsing.
#include "franchise/saveText.h"

#include <limits>

#include "league/teamIdRenames.h"

std::string EscapeSaveField(const std::string& text) {
    std::string out;
    out.reserve(text.size());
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
    return out;
}

std::string UnescapeSaveField(const std::string& text) {
    static const struct {
        const char* code;
        char byte;
    } kCodes[] = {{"25", '%'}, {"2C", ','}, {"2F", '/'}, {"7C", '|'}, {"0A", '\n'}, {"0D", '\r'}};
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        // A percent sign needs two bytes after it to start an escape.
        if (text[i] == '%' && i + 2 < text.size()) {
            bool matched = false;
            for (const auto& code : kCodes) {
                if (text[i + 1] == code.code[0] && text[i + 2] == code.code[1]) {
                    out += code.byte;
                    i += 3;
                    matched = true;
                    break;
                }
            }
            if (matched) continue;
        }
        out += text[i];
        ++i;
    }
    return out;
}

std::vector<std::string> SeasonSplit(const std::string& text, char separator) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(separator, start);
        if (at == std::string::npos) {
            fields.push_back(text.substr(start));
            return fields;
        }
        fields.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

std::vector<std::string> RosterSplit(const std::string& text, char separator) {
    return SeasonSplit(text, separator);
}

namespace {

// Accumulates the digits of text[from..] into value, refusing anything but
// digits and any value above limit. False for an empty digit run.
bool AccumulateDigits(const std::string& text, size_t from, uint64_t limit, uint64_t& value) {
    if (from >= text.size()) return false;
    uint64_t v = 0;
    for (size_t i = from; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return false;
        const uint64_t digit = static_cast<uint64_t>(c - '0');
        if (v > (limit - digit) / 10) return false;
        v = v * 10 + digit;
    }
    value = v;
    return true;
}

bool ParseSigned(const std::string& text, int64_t minValue, int64_t maxValue, int64_t& out) {
    if (text.empty()) return false;
    const bool negative = text[0] == '-';
    uint64_t magnitude = 0;
    // The digits before the sign must fit the positive maximum, so the most
    // negative value of the type is refused too (as the 64-bit rule demands).
    if (!AccumulateDigits(text, negative ? 1 : 0, static_cast<uint64_t>(maxValue), magnitude)) return false;
    const int64_t value = negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
    if (value < minValue) return false;
    out = value;
    return true;
}

}  // namespace

bool SeasonParseInt(const std::string& text, int32_t& out) {
    int64_t value = 0;
    if (!ParseSigned(text, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), value))
        return false;
    out = static_cast<int32_t>(value);
    return true;
}

bool RosterParseInt(const std::string& text, int32_t& out) { return SeasonParseInt(text, out); }

bool SeasonParseInt64(const std::string& text, int64_t& out) {
    return ParseSigned(text, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), out);
}

bool RosterParseUint64(const std::string& text, uint64_t& out) {
    return AccumulateDigits(text, 0, std::numeric_limits<uint64_t>::max(), out);
}

bool LineParseUnit(const std::string& value, int n, int& unit, uint64_t* ids) {
    unit = -1;
    if (n < 0) return false;
    const std::vector<std::string> fields = SeasonSplit(value, ',');
    uint64_t number = 0;
    if (!AccumulateDigits(fields[0], 0, std::numeric_limits<uint64_t>::max(), number) || number > 32) return false;
    unit = static_cast<int>(number);
    for (size_t j = 1; j < fields.size(); ++j) {
        if (static_cast<int>(j) > n) return false;
        uint64_t id = 0;
        if (!fields[j].empty() && !RosterParseUint64(fields[j], id)) return false;
        ids[j - 1] = id;
    }
    return static_cast<int>(fields.size()) == n + 1;
}

std::string LineKeyList(const uint64_t* ids, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) {
        out += ',';
        if (ids[i] != 0) out += std::to_string(ids[i]);
    }
    return out;
}

std::string MigratedTeamId(const std::string& clubId) {
    for (const TeamIdRename& rename : kTeamIdRenames)
        if (clubId == rename.oldId) return rename.newId;
    return clubId;
}
