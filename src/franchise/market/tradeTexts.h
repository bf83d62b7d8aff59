// The wording of trade assets ("C Anna Berg", "a 2031 2nd round pick"), the
// list of a trade side ("a, b and c") and the mail announcing a trade offer.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "franchise/market/tradeLookup.h"
#include "franchise/season/mailLine.h"

struct Franchise;
struct TradeAsset;
struct TradeProposal;

// A pick named by the year of the draft it is used at (PickDraftYear) and
// its round: "2032 2nd round pick"; the short form of the trade screens and
// the offer letters: "2032 R2".
std::string PickName(int32_t pickYear, int32_t round);
std::string PickShortName(int32_t pickYear, int32_t round);
// A pick: "a " + its PickName. A player: position code, a blank and his name
// (the name alone without a code), found as every look-up finds him; "a
// player" when found nowhere.
std::string TradeAssetLabel(const Franchise& franchise, const TradeAsset& asset, const TradeLookups& lookups = {});
// The labels joined: "a", "a and b", "a, b and c"; "" for an empty list.
std::string JoinTradeAssets(const Franchise& franchise, const std::vector<TradeAsset>& assets,
                            const TradeLookups& lookups = {});
std::string JoinLabels(const std::vector<std::string>& labels);

using ClubNameFn = std::function<std::string(const std::string& club)>;
using AssetLabelFn = std::function<std::string(const TradeAsset& asset)>;

// The mail of an offer waiting for the user (its first club is the offering
// computer club): dated by the offer's day and the given season year.
MailLine OfferMail(const TradeProposal& offer, int32_t seasonYear, const ClubNameFn& clubName,
                   const AssetLabelFn& assetLabel);
// The letter of an offer that lapsed unanswered as the trade window closed,
// dated by the window's last day `day` and the season year.
MailLine OfferLapsedMail(const TradeProposal& offer, int32_t seasonYear, int32_t day, const ClubNameFn& clubName,
                         const AssetLabelFn& assetLabel);
// How an offer's mail names an asset: PickShortName for a pick, else the
// player's name.
std::string OfferMailAssetLabel(const Franchise& franchise, const TradeAsset& asset);
// The mail of every offer the user can answer on `today` (standing and
// open), in the order they were made: the new season's first mail carries
// the offers the off-season made.
std::vector<MailLine> WaitingOfferMail(const Franchise& franchise, int32_t today, const ClubNameFn& clubName);
