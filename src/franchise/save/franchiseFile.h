// The franchise save text: the whole franchise (the user's club and season,
// every other club of the world, every other league's season and statistics,
// contracts, rights, picks, money and history) as key=value lines. It is also
// the form in which the online league hands a franchise to a joining peer.
#pragma once

#include <string>
#include <string_view>

struct Franchise;

// The format this build writes. Every change of the text gets the next
// number; files of an older number (down to the oldest) are read and then
// brought up to the current rules by the upgrade steps (saveUpgrades.h).
inline constexpr int kFranchiseFormatVersion = 24;
inline constexpr int kOldestFranchiseFormatVersion = 1;

std::string SerializeFranchise(const Franchise& franchise);
// The same text appended to out, for a caller that frames it (reserve first
// with ReserveFranchiseText: the buffer then grows once, not by doubling).
void AppendFranchiseText(std::string& out, const Franchise& franchise);
void ReserveFranchiseText(std::string& out);

// Reads into a fresh franchise, runs the upgrade steps of the file's version
// and the repairs of every load on it, and only then replaces the caller's.
// Refused (false, one log line saying why, the caller's value untouched): no
// version line, a version outside 1 to kFranchiseFormatVersion, a text larger
// than the save cap, or a user's season text that does not read. Bad record
// lines are dropped one by one and never fail the whole text.
bool ParseFranchise(std::string_view text, Franchise& franchise);
