// Day news of waiver claims and trades.
#include "franchise/season/dayNews.h"

#include <algorithm>
#include <set>

#include "franchise/season/mailLine.h"

namespace {

// Turns a day's transactions into news lines seen from the user's club. One pass collects the
// player keys the user won, a second walks the list in order and writes claim and trade lines with
// their position, and a last one goes through claimedKeys for the claims that failed. The won keys
// must be complete before that last pass, because they decide which claimed keys it skips.
std::string ClubLabel(const ClubNameFn& clubName, const std::string& club) {
    return MailUpper(clubName ? clubName(club) : club);
}

bool Contains(const std::vector<uint64_t>& keys, uint64_t key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace

std::vector<NewsItem> DayNewsItems(const std::vector<Transaction>& transactions,
                                   const std::vector<uint64_t>& claimedKeys, const std::string& userClub,
                                   const ClubNameFn& clubName) {
    std::vector<uint64_t> won;
    for (const Transaction& t : transactions)
        if (t.type == TransactionType::WaiverClaim && t.toClub == userClub) won.push_back(t.playerKey);

    std::vector<NewsItem> items;
    std::set<int32_t> tradesSeen;
    for (size_t i = 0; i < transactions.size(); ++i) {
        const Transaction& t = transactions[i];
        const int32_t index = static_cast<int32_t>(i);
        if (t.type == TransactionType::WaiverClaim) {
            if (t.toClub == userClub) {
                items.push_back({"WELCOME " + MailUpper(t.playerName) + " OFF WAIVERS", index});
            } else if (!Contains(claimedKeys, t.playerKey)) {
                // A claim that another club won on a player the user also wanted gets no line
                // here; the loop over claimedKeys words it as a lost claim.
                items.push_back({MailUpper(t.playerName) + " CLAIMED OFF WAIVERS FROM " +
                                     ClubLabel(clubName, t.fromClub) + " TO " + ClubLabel(clubName, t.toClub),
                                 index});
            }
        } else if (t.type == TransactionType::Trade && t.tradeId >= 1 && tradesSeen.insert(t.tradeId).second) {
            // The set accepts an id once, so with trade id 7 at positions 2 and 3 only position 2
            // gives a line, with the clubs of that row.
            items.push_back({"BREAKING NEWS: TRADE BETWEEN " + ClubLabel(clubName, t.fromClub) + " AND " +
                                 ClubLabel(clubName, t.toClub),
                             index});
        }
    }

    for (const uint64_t key : claimedKeys) {
        if (Contains(won, key)) continue;
        const auto claim = std::find_if(transactions.begin(), transactions.end(), [&](const Transaction& t) {
            return t.type == TransactionType::WaiverClaim && t.playerKey == key;
        });
        // No claim in the list has this key, so there is neither a club nor a player name to
        // print.
        if (claim == transactions.end())
            items.push_back({"LOST THE CLAIM ON WAIVERS", -1});
        else
            items.push_back({ClubLabel(clubName, claim->toClub) + " CLAIMED " + MailUpper(claim->playerName) +
                                 " ON WAIVERS",
                             -1});
    }
    return items;
}
