// Small strict building blocks shared by every save-text writer and reader:
// field escaping, splitting, whole-string integer parsing, line-unit id lists
// and the migration of old club ids. All are pure functions over bytes.
#pragma once

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/strictNumber.h"

// Escapes the six bytes that could break a line or a field (LF, CR, '%',
// ',', '/', '|') as upper-case "%XX"; every other byte stays.
std::string EscapeSaveField(std::string_view text);
// The same escaped form appended to out, without a temporary.
void AppendEscapedSaveField(std::string& out, std::string_view text);
// Inverse of EscapeSaveField; an unknown or short "%" sequence stays as text.
std::string UnescapeSaveField(std::string_view text);

// Cuts at every separator: k separators give k + 1 fields, empties kept.
std::vector<std::string> SeasonSplit(std::string_view text, char separator);
inline std::vector<std::string> RosterSplit(std::string_view text, char separator) {
    return SeasonSplit(text, separator);
}

// Strict whole-string decimal, the save files' names for the one strict
// parser (engine/strictNumber.h, where the most negative value is decided):
// optional single leading '-', then digits only; the output is written only
// on success. The 32-bit forms take the whole 32-bit range. The 64-bit one,
// for the money fields, stops at 2^63 - 1 on either side as the format
// reads them: -9223372036854775808 is refused.
inline constexpr int64_t kSaveInt64Min = -INT64_MAX;
inline bool SeasonParseInt(std::string_view text, int& out) { return norvik::ParseStrictInt32(text, out); }
inline bool RosterParseInt(std::string_view text, int& out) { return norvik::ParseStrictInt32(text, out); }
inline bool SeasonParseInt64(std::string_view text, int64_t& out) {
    int64_t value = 0;
    if (!norvik::ParseStrictInt64(text, value) || value < kSaveInt64Min) return false;
    out = value;
    return true;
}
// No sign accepted; up to 2^64 - 1.
inline bool RosterParseUint64(std::string_view text, uint64_t& out) { return norvik::ParseStrictUint64(text, out); }

// A line-combination value: the unit number (0..32) then exactly n player ids
// (an empty id field means 0, an empty slot). ids must hold n entries; unit
// and ids may be partly written when the result is false.
bool LineParseUnit(std::string_view text, int n, int& unit, uint64_t* ids);
// For each id: "," then the id in decimal unless it is 0.
std::string LineKeyList(const uint64_t* ids, int n);

// The current id of a club whose id a later club table changed; any other id,
// the empty one included, comes back unchanged.
std::string MigratedTeamId(std::string_view clubId);

// The same cut as SeasonSplit into views of the text (which must outlive
// them); the fields vector is cleared first. The readers' fast path.
void SplitSaveFields(std::string_view text, char separator, std::vector<std::string_view>& fields);

// Decimal text of a number appended to out ("%d", "%lld", "%llu"). Inline:
// a world's save writes about a million of them.
inline void AppendSaveInt(std::string& out, int64_t value) {
    // Most numbers of a save are ratings, counters and flags of one digit or two.
    if (value >= 0 && value < 100) {
        if (value >= 10) out += static_cast<char>('0' + value / 10);
        out += static_cast<char>('0' + value % 10);
        return;
    }
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    out.append(buffer, result.ptr);
}

inline void AppendSaveUint(std::string& out, uint64_t value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    out.append(buffer, result.ptr);
}
