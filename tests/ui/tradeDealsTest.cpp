// Whole trades out of the transaction log: one deal per trade id, the names
// each side received, newest first.
#include "ui/tradeDeals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "franchise/transaction.h"

namespace {

Transaction Entry(int32_t id, int32_t year, int32_t day, const std::string& name, const std::string& from,
                  const std::string& to, TransactionType type = TransactionType::Trade) {
    Transaction t;
    t.tradeId = id;
    t.seasonYear = year;
    t.day = day;
    t.playerName = name;
    t.fromClub = from;
    t.toClub = to;
    t.type = type;
    return t;
}

using Names = std::vector<std::string>;

}  // namespace

TEST(TradeDeals, GroupsTradesByIdWithEachSidesNamesNewestFirst) {
    const Transaction signing = Entry(0, 2030, 3, "Signed", "", "anaheim", TransactionType::Signing);
    const Transaction loan = Entry(0, 2030, 3, "Lent", "anaheim", "boston", TransactionType::Loan);
    // A two-for-one: boston gives two, anaheim one; a name whose to club is
    // neither club counts for club A.
    const Transaction a1 = Entry(7, 2030, 20, "Gray", "boston", "anaheim");
    const Transaction a2 = Entry(7, 2030, 20, "Ames", "anaheim", "boston");
    const Transaction a3 = Entry(7, 2030, 20, "Hart", "boston", "anaheim");
    const Transaction a4 = Entry(7, 2030, 20, "Lost", "boston", "tokyo");
    // Two trades on one day, and an older season's trade listed first.
    const Transaction b = Entry(8, 2030, 20, "Lund", "chicago", "anaheim");
    const Transaction c = Entry(9, 2029, 50, "Old", "anaheim", "dallas");
    const Transaction d = Entry(3, 2030, 25, "Late", "anaheim", "dallas");

    struct Case {
        const char* what;
        std::vector<const Transaction*> entries;
        std::vector<int32_t> ids;
    } cases[] = {
        {"no trades", {}, {}},
        {"other types only", {&signing, &loan}, {}},
        {"null entries", {nullptr, &b, nullptr}, {8}},
        {"a later season first, then day, then id", {&c, &a1, &b, &d, &a2}, {3, 8, 7, 9}},
    };
    for (const Case& k : cases) {
        std::vector<int32_t> ids;
        for (const ui::TradeDeal& deal : ui::GroupTradeDeals(k.entries)) ids.push_back(deal.tradeId);
        EXPECT_EQ(ids, k.ids) << k.what;
    }

    const std::vector<ui::TradeDeal> deals = ui::GroupTradeDeals({&a1, &a2, &a3, &a4});
    ASSERT_EQ(deals.size(), 1u);
    const ui::TradeDeal& deal = deals[0];
    EXPECT_EQ(deal.tradeId, 7);
    EXPECT_EQ(deal.seasonYear, 2030);
    EXPECT_EQ(deal.day, 20);
    EXPECT_EQ(deal.clubA, "boston");
    EXPECT_EQ(deal.clubB, "anaheim");
    EXPECT_EQ(deal.toB, (Names{"Gray", "Hart"}));
    EXPECT_EQ(deal.toA, (Names{"Ames", "Lost"}));
}
