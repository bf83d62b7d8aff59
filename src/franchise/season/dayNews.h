// The short news lines of a day's waiver claims and trades, and of the
// user's own waiver claims that went to other clubs or to nobody.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "franchise/market/tradeTexts.h"
#include "franchise/transaction.h"

struct NewsItem {
    std::string text;
    int32_t index = -1;  // of the transaction the line is about; -1 for a failed claim of the user
};

// Claims and trades in list order (one line per trade id of 1 or more),
// then one line per claimed key the user did not win, in the order given.
std::vector<NewsItem> DayNewsItems(const std::vector<Transaction>& transactions,
                                   const std::vector<uint64_t>& claimedKeys, const std::string& userClub,
                                   const ClubNameFn& clubName);
