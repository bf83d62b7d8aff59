// Reading numbers out of the text cells of the league database: strict
// whole-string decimals with overflow rejected, so a damaged or hand-edited
// file never turns into half-read values.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Strict decimal: an optional '-' and at least one digit, nothing else
// (no blanks, no '+'); false on anything else or when out of range.
bool ParseCellInt(std::string_view text, std::int32_t& out);
bool ParseCellInt64(std::string_view text, std::int64_t& out);
bool ParseCellUInt64(std::string_view text, std::uint64_t& out);

// A cell that should hold a number: an empty cell (NULL) gives the fallback
// quietly; a cell that is not a number gives the fallback and one log line
// naming what was read (`what`, for example "Players.Jersey").
std::int32_t CellInt(const std::string& cell, std::int32_t fallback, const char* what);
// A player key: stored as a signed 64-bit integer holding the key's bits.
std::uint64_t CellKey(const std::string& cell, const char* what);
