// The qualifying-offer screen's model: which expiring players are listed
// with what offer, the summary with HOLD and the payroll projection (every
// expiring contract out, a player in the minors by his minors charge), the
// injury relief, the cap warning, and the keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "franchise/franchise.h"
#include "franchise/marketTestWorld.h"
#include "league/moneyLabel.h"
#include "screens/market/qualifyModel.h"
#include "support/frameButtonsSupport.h"

namespace {

using testsupport::Pressed;

using namespace markettest;

FranchisePlayer Expiring(uint64_t key, int age, int32_t salary, int seasons = 3) {
    FranchisePlayer p = Aged(key, age, LineupRole::Center, 60);
    p.contract = Paid(static_cast<int32_t>(key), salary, 1);
    p.seasons = seasons;
    return p;
}

ResignModel::Affiliations NoMap() {
    return [] { return AffiliationMap{}; };
}

// anaheim: two restricted players on 700 and 1,250, an unrestricted one on
// 2,000 and one on 4,000 with two years left.
Franchise TwoRestricted() {
    Franchise f = MarketWorld();
    f.roster.mainSkaters = {Expiring(1, 22, 700), Expiring(2, 23, 1250), Expiring(3, 31, 2000, 10),
                            Aged(4, 28)};
    f.roster.mainSkaters[3].contract = Paid(4, 4000, 2);
    return f;
}

}  // namespace

TEST(QualifyModel, RowsAreTheRestrictedWithTheirOffers) {
    Franchise f = TwoRestricted();
    QualifyModel m(f, NoMap());
    m.BuildRows();
    ASSERT_EQ(m.rows().size(), 2u);
    EXPECT_EQ(m.expiring().size(), 3u);
    EXPECT_EQ(m.rows()[0].offerSalary, 840);
    EXPECT_EQ(MoneyLabel(m.rows()[0].offerSalary), "$840K");
    EXPECT_EQ(m.rows()[1].offerSalary, 1500);
    EXPECT_EQ(MoneyLabel(m.rows()[1].offerSalary), "$1.5M");
    EXPECT_EQ(m.marks(), (std::vector<bool>{false, false}));
}

TEST(QualifyModel, SummaryNamesTheMarkedOffersBesideThePayroll) {
    Franchise f = TwoRestricted();
    QualifyModel m(f, NoMap());
    m.BuildRows();
    // Payroll 7,950; every expiring salary out, listed or not.
    EXPECT_EQ(m.ProjectedPayroll(), 4000);
    EXPECT_EQ(m.Summary(),
              "2 RESTRICTED   -   0 QUALIFIED   -   HOLD $0   -   PAYROLL $4.0M / $95.0M");
    m.Handle(Pressed(&FrameButtons::confirm));
    m.Handle(Pressed(&FrameButtons::down));
    m.Handle(Pressed(&FrameButtons::confirm));
    EXPECT_EQ(m.marks(), (std::vector<bool>{true, true}));
    // An offer is no contract: the payroll stays the one the next screens
    // show, and the hold is named beside it.
    EXPECT_EQ(m.ProjectedPayroll(), 4000);
    EXPECT_EQ(m.Hold(), 2340);
    EXPECT_EQ(m.Summary(),
              "2 RESTRICTED   -   2 QUALIFIED   -   HOLD $2.3M   -   PAYROLL $4.0M / $95.0M");

    // A long injury: relief raises both amounts and is named.
    f.roster.mainSkaters[3].injury = testworld::Hurt(30);
    EXPECT_EQ(m.Summary(), "2 RESTRICTED   -   2 QUALIFIED   -   HOLD $2.3M   -   PAYROLL $4.0M / $99.0M"
                           " (+$4.0M INJURY RELIEF)");
}

TEST(QualifyModel, ALoanedInRestrictedPlayerIsNotListedYetLeavesThePayroll) {
    Franchise f = TwoRestricted();
    f.loans.push_back(Loan{2, "boston", "anaheim", kYear, 0});
    QualifyModel m(f, NoMap());
    m.BuildRows();
    ASSERT_EQ(m.rows().size(), 1u);
    EXPECT_EQ(m.rows()[0].key, 1u);
    EXPECT_EQ(m.ProjectedPayroll(), 4000);
}

TEST(QualifyModel, AMinorLeaguerLeavesThePayrollByHisMinorsCharge) {
    // He counts in the cap payroll only above 1,000: taking out his whole
    // salary would put the projection below what the club pays.
    Franchise f = TwoRestricted();
    f.clubRosters["abbotsford"].mainSkaters = {Expiring(5, 22, 1500)};
    f.draftRights = {DraftRight{5, "anaheim", 0, 0, 0}};
    QualifyModel m(f, NoMap());
    m.BuildRows();
    ASSERT_EQ(m.rows().size(), 3u);
    EXPECT_EQ(m.ProjectedPayroll(), 4000);  // 8,450 less 700, 1,250, 2,000 and his 500
}

TEST(QualifyModel, OverTheCapCountsTheMarkedOffersAndFollowsTheLeaguesFlagAlone) {
    Franchise f = TwoRestricted();
    LeagueFinances tight = DefaultLeagueFinances("TOP_LEAGUE");
    tight.capCeiling = 5000;
    f.leagueFinances["TOP_LEAGUE"] = tight;
    QualifyModel m(f, NoMap());
    m.BuildRows();
    EXPECT_FALSE(m.OverCap());
    m.Handle(Pressed(&FrameButtons::x));
    EXPECT_TRUE(m.OverCap());
    f.leagueFinances["TOP_LEAGUE"].capEnabled = false;
    EXPECT_FALSE(m.OverCap());
}

TEST(QualifyModel, Keys) {
    Franchise f = TwoRestricted();
    QualifyModel m(f, NoMap());
    m.BuildRows();
    m.Handle(Pressed(&FrameButtons::up));
    EXPECT_EQ(m.cursor(), 1);  // wraps
    m.Handle(Pressed(&FrameButtons::down));

    FrameButtons both;
    both.x = true;
    both.menu = true;
    m.Handle(Pressed(&FrameButtons::confirm));
    m.Handle(both);
    EXPECT_EQ(m.marks(), (std::vector<bool>{false, false}));
    m.Handle(Pressed(&FrameButtons::x));
    EXPECT_EQ(m.MarkedKeys(), (std::vector<uint64_t>{1, 2}));

    FrameButtons cardAndBack;
    cardAndBack.y = true;
    cardAndBack.back = true;
    const QualifyOutcome card = m.Handle(cardAndBack);
    EXPECT_TRUE(card.openCard);
    EXPECT_FALSE(card.confirm);
    EXPECT_TRUE(m.Handle(Pressed(&FrameButtons::back)).confirm);
    EXPECT_TRUE(m.Handle(Pressed(&FrameButtons::quit)).quit);
}

TEST(QualifyModel, NoRowsConfirmAnEmptyList) {
    Franchise f = MarketWorld();
    f.roster.mainSkaters = {Expiring(3, 31, 2000, 10)};
    QualifyModel m(f, NoMap());
    m.BuildRows();
    EXPECT_TRUE(m.rows().empty());
    EXPECT_EQ(m.Summary().rfind("0 RESTRICTED   -   0 QUALIFIED", 0), 0u);
    for (bool FrameButtons::*idle : {&FrameButtons::confirm, &FrameButtons::up, &FrameButtons::down, &FrameButtons::y}) {
        const QualifyOutcome out = m.Handle(Pressed(idle));
        EXPECT_FALSE(out.openCard || out.confirm);
        EXPECT_EQ(m.cursor(), 0);
    }
    FrameButtons cardAndBack;
    cardAndBack.y = true;
    cardAndBack.back = true;
    EXPECT_TRUE(m.Handle(cardAndBack).confirm);
    EXPECT_TRUE(m.MarkedKeys().empty());

    // A league outside the five lists nothing.
    f.league = "JUNIOR_TIER_1";
    m.BuildRows();
    EXPECT_TRUE(m.expiring().empty());
}
