// What computer clubs have asked of the user and still wait for an answer,
// in the franchise save text, so that Save and Quit keeps them with their age.
//
// A trade offer, one "ftradeoffer" line:
//
//     first club, second club, season year, day, n1, n2,
//     then n1 + n2 assets of five fields each: kind, player key, the pick's
//     original club, pick year, pick round
//
// the first n1 assets are what the first club (the offering club) gives, the
// next n2 what the second (the user's club) gives; texts escaped, clubs
// brought to their current ids. A loan request, one "floanask" line:
// borrowing club, player key, day.
//
// The lines are ours: readers of earlier builds pass over a key they do not
// know, and a save without them reads with nothing waiting.
#pragma once

#include <string>
#include <string_view>

#include "franchise/franchiseRecords.h"

// The most assets one side of a saved offer may name; a line naming more is
// refused before anything is read into it.
inline constexpr int32_t kMaxSavedOfferAssets = 64;

void AppendTradeOfferLine(std::string& out, const TradeProposal& offer);
// Both clubs must be named, the counts must match the fields that follow and
// every field must pass its rule; the offer is written only on success.
bool ParseTradeOfferLine(std::string_view value, TradeProposal& offer);

void AppendLoanRequestLine(std::string& out, const IncomingLoan& request);
bool ParseLoanRequestLine(std::string_view value, IncomingLoan& request);
