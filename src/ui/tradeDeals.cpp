// Folding trade entries into trades.
#include "ui/tradeDeals.h"

#include <algorithm>
#include <map>

#include "franchise/transaction.h"

namespace ui {

std::vector<TradeDeal> GroupTradeDeals(const std::vector<const Transaction*>& entries) {
    std::map<int32_t, std::vector<const Transaction*>> groups;
    for (const Transaction* t : entries)
        if (t != nullptr && t->type == TransactionType::Trade) groups[t->tradeId].push_back(t);

    std::vector<TradeDeal> deals;
    deals.reserve(groups.size());
    for (const auto& [id, group] : groups) {
        const Transaction& first = *group.front();
        TradeDeal deal;
        deal.tradeId = id;
        deal.seasonYear = first.seasonYear;
        deal.day = first.day;
        deal.clubA = first.fromClub;
        deal.clubB = first.toClub;
        // A damaged entry from a club to itself names club A first.
        for (const Transaction* t : group)
            (t->toClub != deal.clubA && t->toClub == deal.clubB ? deal.toB : deal.toA).push_back(t->playerName);
        deals.push_back(std::move(deal));
    }
    // Trade ids are unique among the deals, so the order is total.
    std::sort(deals.begin(), deals.end(), [](const TradeDeal& a, const TradeDeal& b) {
        if (a.seasonYear != b.seasonYear) return a.seasonYear > b.seasonYear;
        if (a.day != b.day) return a.day > b.day;
        return a.tradeId > b.tradeId;
    });
    return deals;
}

}  // namespace ui
