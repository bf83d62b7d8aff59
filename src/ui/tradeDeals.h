// Whole trades out of the transaction log: the entries one executed trade
// wrote share a trade id, and the trades screen's history lists each trade
// once, newest first, with the names each side received.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Transaction;

namespace ui {

struct TradeDeal {
    int32_t tradeId = 0;
    int32_t seasonYear = 0;  // of the trade's first entry
    int32_t day = 0;         // of the trade's first entry
    std::string clubA;       // the first entry's from club
    std::string clubB;       // the first entry's to club
    std::vector<std::string> toA;  // names club A received, in entry order
    std::vector<std::string> toB;  // names club B received, in entry order
};

// The TRADE entries (null pointers and other types skipped) grouped by trade
// id, entries keeping their order inside a trade; a name whose to club is
// neither club counts for club A. Sorted by season year, day and trade id,
// each descending.
std::vector<TradeDeal> GroupTradeDeals(const std::vector<const Transaction*>& entries);

}  // namespace ui
