// Day news: waiver claims, one line per trade, and the user's claims that
// went elsewhere or to nobody.
#include <gtest/gtest.h>

#include "franchise/season/dayNews.h"

namespace {

// Runs a table of hand-built transaction lists through DayNewsItems and compares the headlines, in
// order, with the expected ones. Entry fills a transaction, Claim and Trade narrow it to the two
// types that make news in these cases, and ExpectItems does the comparing. The user's club is
// anaheim throughout. The name function puts "the " before a club id, so the upper-case text
// expected below shows that names pass through it before the line is capitalised.
const ClubNameFn kNames = [](const std::string& club) { return "the " + club; };

// The default tradeId of 0 means no trade, so claims and signings can leave it out; a Trade entry
// with an id of 0 or below yields no headline.
Transaction Entry(TransactionType type, uint64_t key, const std::string& from, const std::string& to,
                  int32_t tradeId = 0) {
    Transaction t;
    t.type = type;
    t.playerKey = key;
    t.playerName = "Player " + std::to_string(key);
    t.fromClub = from;
    t.toClub = to;
    t.tradeId = tradeId;
    return t;
}

Transaction Claim(uint64_t key, const std::string& from, const std::string& to) {
    return Entry(TransactionType::WaiverClaim, key, from, to);
}
Transaction Trade(uint64_t key, const std::string& from, const std::string& to, int32_t id) {
    return Entry(TransactionType::Trade, key, from, to, id);
}

struct Expected {
    const char* text;
    int32_t index;
};

// The size check returns from this helper only, which keeps expected[i] in range and still lets
// the caller go on to the next case.
void ExpectItems(const std::vector<NewsItem>& items, const std::vector<Expected>& expected, const char* label) {
    ASSERT_EQ(items.size(), expected.size()) << label;
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].text, expected[i].text) << label << " #" << i;
        EXPECT_EQ(items[i].index, expected[i].index) << label << " #" << i;
    }
}

TEST(DayNews, Cases) {
    struct Case {
        const char* label;
        std::vector<Transaction> transactions;
        // Keys the user put a claim on; each is won, lost to another club or left without any
        // matching transaction.
        std::vector<uint64_t> claimed;
        std::vector<Expected> expected;
    };
    // The expected index is the transaction's place in the list, or -1 for a lost claim. When
    // dallas wins key 5 at index 0, that entry gives no line in its own place: the trade at index
    // 1 comes first and the lost claim follows with -1.
    const std::vector<Case> cases = {
        {"nothing at all", {}, {}, {}},
        {"two lost claims", {}, {5, 6}, {{"LOST THE CLAIM ON WAIVERS", -1}, {"LOST THE CLAIM ON WAIVERS", -1}}},
        {"a won claim welcomes and reports nothing lost",
         {Claim(5, "boston", "anaheim")},
         {5},
         {{"WELCOME PLAYER 5 OFF WAIVERS", 0}}},
        {"a claim between others",
         {Entry(TransactionType::Signing, 3, "", "boston"), Claim(4, "boston", "dallas")},
         {},
         {{"PLAYER 4 CLAIMED OFF WAIVERS FROM THE BOSTON TO THE DALLAS", 1}}},
        {"a claim the user lost to another club moves to the end",
         {Claim(5, "boston", "dallas"), Trade(8, "boston", "chicago", 3)},
         {5},
         {{"BREAKING NEWS: TRADE BETWEEN THE BOSTON AND THE CHICAGO", 1}, {"THE DALLAS CLAIMED PLAYER 5 ON WAIVERS", -1}}},
        {"a three-player trade is named after its first entry",
         {Trade(1, "dallas", "boston", 4), Trade(2, "boston", "dallas", 4), Trade(3, "boston", "dallas", 4)},
         {},
         {{"BREAKING NEWS: TRADE BETWEEN THE DALLAS AND THE BOSTON", 0}}},
        {"trades without an id add nothing", {Trade(1, "dallas", "boston", 0), Trade(2, "dallas", "boston", -2)}, {}, {}},
        {"two trades give two lines",
         {Trade(1, "dallas", "boston", 4), Trade(2, "chicago", "anaheim", 5), Trade(3, "boston", "dallas", 4)},
         {},
         {{"BREAKING NEWS: TRADE BETWEEN THE DALLAS AND THE BOSTON", 0},
          {"BREAKING NEWS: TRADE BETWEEN THE CHICAGO AND THE ANAHEIM", 1}}},
        {"a claimed key listed twice and not won",
         {},
         {7, 7},
         {{"LOST THE CLAIM ON WAIVERS", -1}, {"LOST THE CLAIM ON WAIVERS", -1}}},
        {"a key listed twice and won welcomes once",
         {Claim(7, "boston", "anaheim")},
         {7, 7},
         {{"WELCOME PLAYER 7 OFF WAIVERS", 0}}},
    };
    for (const Case& c : cases) ExpectItems(DayNewsItems(c.transactions, c.claimed, "anaheim", kNames), c.expected, c.label);
}

}  // namespace
