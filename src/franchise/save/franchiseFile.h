// The franchise save text: the whole franchise (the user's club and season,
// every other club of the world, every other league's season and statistics,
// contracts, rights, picks, money and history) as key=value lines. It is also
// the form in which the online league hands a franchise to a joining peer.
#pragma once

#include <string>
#include <string_view>

#include "franchise/franchise.h"

// The format this build writes. Every change of the text gets the next
// number; files of an older number need the upgrade steps before they read.
inline constexpr int kFranchiseFormatVersion = 24;

std::string SerializeFranchise(const Franchise& franchise);

// Reads into a fresh franchise and replaces the caller's only on success.
// Refused (false, one log line saying why, the caller's value untouched): no
// version line, a version other than kFranchiseFormatVersion (older ones wait
// for their upgrade steps, newer ones are not known), a text larger than the
// save cap, or a user's season text that does not read. Bad record lines are
// dropped one by one and never fail the whole text.
bool ParseFranchise(std::string_view text, Franchise& franchise);
