// The "wsk" / "wgl" save lines through which a franchise stores one league's
// season statistics.
#pragma once

#include <string>
#include <string_view>

#include "franchise/seasonStats.h"

// Every skater line ("wsk=", 26 fields) then every goalie line ("wgl=", 13
// fields), each ending with a newline; an empty table gives "".
std::string SerializeSeasonStatTable(const SeasonStatTable& table);
// The same lines appended to out.
void AppendSeasonStatTable(std::string& out, const SeasonStatTable& table);
// Appends one line for key "wsk" or "wgl" with a valid value; anything else
// leaves the table unchanged. Returns whether a line was taken.
bool ParseSeasonStatLine(std::string_view key, std::string_view value, SeasonStatTable& table);
