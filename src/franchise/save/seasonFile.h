// The season save text and the single-season file: one league, one user club,
// written as key=value lines; standings, games played and the playoff bracket
// are rebuilt from the stored results when the text is read. The same text is
// the body of the franchise file's own season and of each other league's.
#pragma once

#include <string>
#include <string_view>

#include "franchise/season.h"

inline constexpr const char* kSeasonSavePath = "./data/saves/games/season.sav";
// Where older versions kept it; only read.
inline constexpr const char* kLegacySeasonSavePath = "./data/custom/season.sav";
inline constexpr int kSeasonFormatVersion = 1;

std::string SerializeSeason(const Season& season);
// Appends the same text to out (the franchise writer's fast path).
void AppendSeason(std::string& out, const Season& season);
// False for a missing or wrong version line or a fixture whose club is not
// aligned; the season is replaced only on success. Never logs.
bool ParseSeason(std::string_view text, Season& season);

// Safe replace of the file under the writable base; false (logged) on failure.
bool SaveSeasonFile(const Season& season, const std::string& path = kSeasonSavePath);
// Reads into a fresh season and replaces the caller's only on success; a
// refused file is logged.
bool LoadSeasonFile(Season& season, const std::string& path = kSeasonSavePath);
// Whether the file (or, for the default path, its older location) opens.
bool HasSavedSeason(const std::string& path = kSeasonSavePath);
