// The small, strict text primitives every save writer and reader shares:
// field escaping, splitting, whole-string number parsing, line-unit id lists
// and the renaming of club ids that earlier versions used.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Newline, carriage return, percent, comma, slash and vertical bar become
// "%0A", "%0D", "%25", "%2C", "%2F" and "%7C"; every other byte is kept.
std::string EscapeSaveField(const std::string& text);
// The reverse; unknown or short "%" sequences are copied as they stand.
std::string UnescapeSaveField(const std::string& text);

// Cuts at every separator byte: k separators give k + 1 fields, empty ones kept.
std::vector<std::string> SeasonSplit(const std::string& text, char separator);
std::vector<std::string> RosterSplit(const std::string& text, char separator);

// Optional leading minus, then digits only, the whole text; values outside the
// signed 32-bit range are rejected. The out value is written only on success.
bool SeasonParseInt(const std::string& text, int32_t& out);
bool RosterParseInt(const std::string& text, int32_t& out);
// The same within the signed 64-bit range (the digits before the sign must not
// exceed 9223372036854775807).
bool SeasonParseInt64(const std::string& text, int64_t& out);
// Digits only, no sign, within the unsigned 64-bit range: the player-key rule.
bool RosterParseUint64(const std::string& text, uint64_t& out);

// A line-combination value: unit number (digits, at most 32), then exactly n
// ids, each empty (0) or digits. Sets unit to -1 first; ids may be partly
// written on failure.
bool LineParseUnit(const std::string& value, int n, int& unit, uint64_t* ids);
// "," then the id (nothing for 0) for each of the n ids.
std::string LineKeyList(const uint64_t* ids, int n);

// The current id of a club whose id a later club table changed; any other id,
// the empty one included, unchanged.
std::string MigratedTeamId(const std::string& clubId);
