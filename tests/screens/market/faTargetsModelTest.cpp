// The free-agent targets model: asks against the cap room (less the user's
// qualifying salaries), the holder ceiling, previous clubs and statuses,
// the picks preview, the sort with its ties and the rows' flags and maxima,
// the cursor through sorts, the keys in their order, the IF ALL SIGN
// amount, the hand-back in shown order and the squad notices.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "franchise/franchise.h"
#include "franchise/franchiseTestWorld.h"
#include "franchise/market/marketSalary.h"
#include "franchise/marketTestWorld.h"
#include "screens/market/faTargetsModel.h"
#include "ui/contractRows.h"
#include "support/frameButtonsSupport.h"

namespace {

using testsupport::Pressed;

using namespace markettest;

FranchisePlayer PoolSkater(uint64_t key, const std::string& name, int age, int overall) {
    FranchisePlayer p = Aged(key, age, LineupRole::Center, overall);
    p.player.name = name;
    return p;
}

// A pool of Cole (60, 24), Abel (70, 30), Bray (65, 24) and the goalie
// Dunn (62); the user's club pays nothing, so its room is the ceiling.
Franchise Pool(int64_t ceiling = 95000) {
    Franchise f = MarketWorld();
    f.freeAgentPool.mainSkaters = {PoolSkater(11, "Cole", 24, 60), PoolSkater(12, "Abel", 30, 70),
                                   PoolSkater(13, "Bray", 24, 65)};
    FranchiseGoalie g = AgedGoalie(14, 28, 62);
    g.player.name = "Dunn";
    f.freeAgentPool.mainGoalies = {g};
    LeagueFinances finances = DefaultLeagueFinances("TOP_LEAGUE");
    finances.capCeiling = ceiling;
    f.leagueFinances["TOP_LEAGUE"] = finances;
    return f;
}

std::vector<std::string> Names(const FaTargetsModel& m) {
    std::vector<std::string> names;
    for (const ui::TargetRow& r : m.rows()) names.push_back(r.name);
    return names;
}

int RowOf(const FaTargetsModel& m, const std::string& name) {
    for (size_t i = 0; i < m.rows().size(); ++i)
        if (m.rows()[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace

TEST(FaTargetsModel, MarketValueFloorsAtSevenHundredBeforeTheScale) {
    EXPECT_EQ(MarketSalary(60, 150), 1050);
    EXPECT_EQ(MarketSalary(50, 150), 1050);
}

TEST(FaTargetsModel, AsksKeepWithinTheCapRoom) {
    // Cole's market value is 1,050.
    struct Case {
        int64_t ceiling;
        int32_t qualifyingSalary;  // held by the user's club
        int32_t lowest;
        int32_t highest;
    } cases[] = {
        {900, 0, 0, 0},        // no room for his value: NO ROOM
        {1100, 0, 1, 1100},    // kept within the room
        {1300, 200, 1, 1100},  // the qualifying salary comes off the room
        {1249, 200, 0, 0},
        {95000, 0, 654, 799},  // 0.9 to 1.0998 of 1,050 at the middle factor
    };
    for (const Case& c : cases) {
        Franchise f = Pool(c.ceiling);
        if (c.qualifyingSalary > 0) f.qualifyingOffers[99] = {"anaheim", c.qualifyingSalary};
        FaTargetsModel m(f);
        m.BuildRows();
        const ui::TargetRow& cole = m.rows()[static_cast<size_t>(RowOf(m, "Cole"))];
        EXPECT_GE(cole.ask, c.lowest) << c.ceiling;
        EXPECT_LE(cole.ask, c.highest) << c.ceiling;
        if (c.highest == 0) {
            EXPECT_EQ(FaTargetsModel::AskText(cole), "NO ROOM");
        }
    }

    // Over the cap: every ask is 0.
    Franchise f = Pool(1000);
    f.roster.mainSkaters = {Aged(1, 28)};
    f.roster.mainSkaters[0].contract = Paid(1, 2000);
    FaTargetsModel m(f);
    m.BuildRows();
    EXPECT_LT(m.capRoom(), 0);
    for (const ui::TargetRow& r : m.rows()) EXPECT_EQ(r.ask, 0) << r.name;

    // Without a cap the offer stands whatever the payroll.
    f.leagueFinances["TOP_LEAGUE"].capEnabled = false;
    m.BuildRows();
    EXPECT_EQ(m.capRoom(), 0);
    for (const ui::TargetRow& r : m.rows()) EXPECT_GT(r.ask, 0) << r.name;
}

TEST(FaTargetsModel, RestrictedPlayersShowTheirHoldersCeilingAndClub) {
    Franchise f = Pool();
    f.qualifyingOffers[11] = {"boston", 1200};
    f.qualifyingOffers[12] = {"abbotsford", 800};
    f.freeAgentSince[13] = SeasonYear(f);
    f.freeAgentSince[14] = SeasonYear(f) - 1;
    f.contractHistory = {{13, 1, "calgary", Paid(1, 900)}, {13, 2, "chicago", Paid(2, 900)},
                         {14, 3, "calgary", Paid(3, 900)}};
    FaTargetsModel m(f);
    m.BuildRows();
    const ui::TargetRow& cole = m.rows()[static_cast<size_t>(RowOf(m, "Cole"))];
    EXPECT_EQ(cole.status, "RFA");
    EXPECT_EQ(cole.holderCeiling, 95000);
    EXPECT_EQ(cole.club, "BOS");
    const ui::TargetRow& abel = m.rows()[static_cast<size_t>(RowOf(m, "Abel"))];
    EXPECT_EQ(abel.status, "RFA");
    EXPECT_EQ(abel.holderCeiling, 0);
    EXPECT_EQ(ui::TargetPicksPreview(abel, 0), "-");
    const ui::TargetRow& bray = m.rows()[static_cast<size_t>(RowOf(m, "Bray"))];
    EXPECT_EQ(bray.status, "UFA");
    EXPECT_EQ(bray.club, "CHI");  // the later record of this season's free agent
    EXPECT_EQ(m.rows()[static_cast<size_t>(RowOf(m, "Dunn"))].club, "");
}

TEST(FaTargetsModel, PicksPreview) {
    ui::TargetRow row;
    row.holderCeiling = 95000;
    struct Case {
        int32_t ask;
        int32_t maximum;
        const char* preview;
    } cases[] = {{9500, 0, "1ST"},      {1899, 0, "NONE"},   {0, 0, "NONE"},     {1899, 17100, "1ST+1ST"},
                 {9500, 13300, "1ST+3RD"}, {0, 5700, "2ND"}, {0, 1900, "3RD"}};
    for (const Case& c : cases) {
        row.ask = c.ask;
        EXPECT_EQ(ui::TargetPicksPreview(row, c.maximum), c.preview) << c.ask << " " << c.maximum;
    }
    row.holderCeiling = 0;
    EXPECT_EQ(ui::TargetPicksPreview(row, 20000), "-");
}

TEST(FaTargetsModel, SortTiesGoByNameTheSameWay) {
    std::vector<ui::TargetRow> rows(3);
    rows[0].name = "Cole";
    rows[1].name = "Abel";
    rows[2].name = "Bray";
    rows[0].age = rows[1].age = 24;
    rows[2].age = 30;
    std::vector<bool> flags = {true, false, false};
    std::vector<int32_t> maxima = {500, 0, 750};
    ui::SortTargetRows(rows, flags, maxima, ui::kTargetAge, true);
    EXPECT_EQ(rows[0].name, "Abel");
    EXPECT_EQ(rows[1].name, "Cole");
    EXPECT_EQ(rows[2].name, "Bray");
    EXPECT_EQ(flags, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(maxima, (std::vector<int32_t>{0, 500, 750}));
    ui::SortTargetRows(rows, flags, maxima, ui::kTargetAge, false);
    EXPECT_EQ(rows[0].name, "Bray");
    EXPECT_EQ(rows[1].name, "Cole");
    EXPECT_EQ(rows[2].name, "Abel");
    EXPECT_EQ(maxima, (std::vector<int32_t>{750, 500, 0}));

    // Lists left empty stay empty; by the flag and by the maximum.
    std::vector<bool> none;
    std::vector<int32_t> noMaxima;
    ui::SortTargetRows(rows, none, noMaxima, ui::kTargetMax, true);
    EXPECT_TRUE(none.empty() && noMaxima.empty());
    EXPECT_EQ(rows[0].name, "Abel");
    flags = {false, false, true};
    ui::SortTargetRows(rows, flags, maxima, ui::kTargetFlag, false);
    EXPECT_EQ(rows[0].name, "Cole");
}

TEST(FaTargetsModel, TheCursorFollowsItsRowThroughSorts) {
    Franchise f = Pool();
    FaTargetsModel m(f);
    m.BuildRows();
    EXPECT_EQ(Names(m), (std::vector<std::string>{"Abel", "Bray", "Dunn", "Cole"}));
    EXPECT_EQ(m.HeaderLabel(ui::kTargetOvr), "OVR v");
    EXPECT_EQ(m.cursor(), RowOf(m, "Cole"));  // the pool's first skater, not the top row

    m.Handle(Pressed(&FrameButtons::x));
    EXPECT_EQ(m.HeaderLabel(ui::kTargetOvr), "OVR ^");
    EXPECT_EQ(Names(m), (std::vector<std::string>{"Cole", "Dunn", "Bray", "Abel"}));
    EXPECT_EQ(m.cursor(), RowOf(m, "Abel"));  // the row that was on top
}

TEST(FaTargetsModel, FlagsAndMaximaStayWithTheirPlayers) {
    Franchise f = Pool();
    FaTargetsModel m(f);
    m.BuildRows();
    m.Handle(Pressed(&FrameButtons::confirm));  // Cole
    m.Handle(Pressed(&FrameButtons::rb));
    m.Handle(Pressed(&FrameButtons::rb));
    for (int i = 0; i < 7; ++i) m.Handle(Pressed(i % 2 == 0 ? &FrameButtons::right : &FrameButtons::x));
    const int cole = RowOf(m, "Cole");
    for (size_t i = 0; i < m.rows().size(); ++i) {
        EXPECT_EQ(m.targeted()[i], static_cast<int>(i) == cole) << m.rows()[i].name;
        EXPECT_EQ(m.maxSalaries()[i], static_cast<int>(i) == cole ? 500 : 0) << m.rows()[i].name;
    }
}

TEST(FaTargetsModel, MaximumSalaryStepsUpToTheRoomAndDownToMarket) {
    Franchise f = Pool(1100);
    FaTargetsModel m(f);
    m.BuildRows();
    const auto at = static_cast<size_t>(m.cursor());
    m.Handle(Pressed(&FrameButtons::rb));
    EXPECT_EQ(m.maxSalaries()[at], 0);  // not targeted: nothing
    m.Handle(Pressed(&FrameButtons::confirm));
    std::vector<std::string> shown;
    for (int i = 0; i < 6; ++i) {
        m.Handle(Pressed(&FrameButtons::rb));
        shown.push_back(FaTargetsModel::MaxText(m.maxSalaries()[at]));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"$250K", "$500K", "$750K", "$1.0M", "$1.1M", "$1.1M"}));
    EXPECT_EQ(m.maxSalaries()[at], 1100);

    // Untargeted: LB does nothing, and the maximum comes back with the mark.
    m.Handle(Pressed(&FrameButtons::confirm));
    m.Handle(Pressed(&FrameButtons::lb));
    EXPECT_EQ(m.maxSalaries()[at], 1100);
    m.Handle(Pressed(&FrameButtons::confirm));
    for (int i = 0; i < 4; ++i) m.Handle(Pressed(&FrameButtons::lb));
    EXPECT_EQ(FaTargetsModel::MaxText(m.maxSalaries()[at]), "$100K");  // 250 steps down from the limit
    m.Handle(Pressed(&FrameButtons::lb));
    EXPECT_EQ(FaTargetsModel::MaxText(m.maxSalaries()[at]), "MARKET");
    m.Handle(Pressed(&FrameButtons::rb));
    EXPECT_EQ(FaTargetsModel::MaxText(m.maxSalaries()[at]), "$250K");
    m.Handle(Pressed(&FrameButtons::lb));
    EXPECT_EQ(FaTargetsModel::MaxText(m.maxSalaries()[at]), "MARKET");

    // Without a cap there is no limit; over the cap the limit is 0.
    f.leagueFinances["TOP_LEAGUE"].capEnabled = false;
    EXPECT_EQ(m.MaxLimit(), -1);
    Franchise over = Pool(500);
    over.roster.mainSkaters = {Aged(1, 28)};
    over.roster.mainSkaters[0].contract = Paid(1, 2000);
    FaTargetsModel o(over);
    o.BuildRows();
    EXPECT_EQ(o.MaxLimit(), 0);
    o.Handle(Pressed(&FrameButtons::confirm));
    o.Handle(Pressed(&FrameButtons::rb));
    EXPECT_EQ(o.maxSalaries()[static_cast<size_t>(o.cursor())], 0);
}

TEST(FaTargetsModel, StartTargetsAllThenNone) {
    Franchise f = Pool();
    FaTargetsModel m(f);
    m.BuildRows();
    m.Handle(Pressed(&FrameButtons::confirm));
    m.Handle(Pressed(&FrameButtons::menu));
    EXPECT_EQ(m.targeted(), (std::vector<bool>(4, true)));
    m.Handle(Pressed(&FrameButtons::menu));
    EXPECT_EQ(m.targeted(), (std::vector<bool>(4, false)));
}

TEST(FaTargetsModel, SortColumnWrapsBothWays) {
    Franchise f = Pool();
    FaTargetsModel m(f);
    m.BuildRows();
    for (int i = 0; i < 5; ++i) m.Handle(Pressed(&FrameButtons::right));
    EXPECT_EQ(m.sortColumn(), ui::kTargetStatus);
    m.Handle(Pressed(&FrameButtons::right));
    EXPECT_EQ(m.sortColumn(), ui::kTargetFlag);
    EXPECT_EQ(m.HeaderLabel(ui::kTargetFlag), "TARGET v");
    m.Handle(Pressed(&FrameButtons::left));
    EXPECT_EQ(m.sortColumn(), ui::kTargetStatus);
}

TEST(FaTargetsModel, IfAllSignCountsTheMaximumOrTheAsk) {
    Franchise f = Pool();
    FaTargetsModel m(f);
    m.BuildRows();
    const auto at = static_cast<size_t>(m.cursor());
    const int32_t ask = m.rows()[at].ask;
    m.Handle(Pressed(&FrameButtons::confirm));
    EXPECT_EQ(m.ProspectivePayroll(), ask);
    for (int i = 0; i < 8; ++i) m.Handle(Pressed(&FrameButtons::rb));
    EXPECT_EQ(m.ProspectivePayroll(), 2000);
    // The payroll stays the year end's; what the targets would add stands beside it.
    EXPECT_EQ(m.Summary(), "4 AVAILABLE   -   1 TARGETED   -   IF ALL SIGN +$2.0M   -   PAYROLL $0 / $95.0M");
}

TEST(FaTargetsModel, TargetsGoBackInTheShownOrder) {
    Franchise f = Pool();
    FaTargetsModel m(f);
    m.BuildRows();
    // Shown: Abel, Bray, Dunn, Cole. Target Cole, then Abel with a maximum, then Bray.
    m.Handle(Pressed(&FrameButtons::confirm));
    m.Handle(Pressed(&FrameButtons::down));
    m.Handle(Pressed(&FrameButtons::confirm));
    m.Handle(Pressed(&FrameButtons::rb));
    m.Handle(Pressed(&FrameButtons::down));
    m.Handle(Pressed(&FrameButtons::confirm));
    // A new shown order: by STATUS, all UFA, so the names decide, A to Z.
    for (int i = 0; i < 5; ++i) m.Handle(Pressed(&FrameButtons::right));
    m.Handle(Pressed(&FrameButtons::x));
    EXPECT_EQ(Names(m), (std::vector<std::string>{"Abel", "Bray", "Cole", "Dunn"}));
    const std::vector<FreeAgentTarget> targets = m.Targets();
    ASSERT_EQ(targets.size(), 3u);
    EXPECT_EQ(targets[0].key, 12u);  // Abel
    EXPECT_EQ(targets[0].maxSalary, 250);
    EXPECT_EQ(targets[1].key, 13u);  // Bray
    EXPECT_EQ(targets[2].key, 11u);  // Cole
    EXPECT_EQ(targets[2].maxSalary, 0);
    EXPECT_TRUE(m.Handle(Pressed(&FrameButtons::back)).confirm);

    FrameButtons cardAndBack;
    cardAndBack.y = true;
    cardAndBack.back = true;
    cardAndBack.rb = true;
    const FaTargetsOutcome card = m.Handle(cardAndBack);
    EXPECT_TRUE(card.openCard);
    EXPECT_FALSE(card.confirm);
}

TEST(FaTargetsModel, AnEmptyPoolStillSortsAndConfirms) {
    Franchise f = MarketWorld();
    FaTargetsModel m(f);
    m.BuildRows();
    EXPECT_TRUE(m.rows().empty());
    m.Handle(Pressed(&FrameButtons::right));
    m.Handle(Pressed(&FrameButtons::x));
    EXPECT_EQ(m.sortColumn(), ui::kTargetAsk);
    EXPECT_TRUE(m.ascending());
    for (bool FrameButtons::*idle : {&FrameButtons::up, &FrameButtons::confirm, &FrameButtons::y,
                                       &FrameButtons::lb, &FrameButtons::rb})
        EXPECT_FALSE(m.Handle(Pressed(idle)).openCard);
    EXPECT_TRUE(m.Handle(Pressed(&FrameButtons::back)).confirm);
    EXPECT_TRUE(m.Targets().empty());
}

// The notice reads the squad the year end's first half leaves: a club full
// by head count after the development but two forwards short has its
// surplus defencemen scratched and room for skater marks, unless its own
// reserves could dress it.
TEST(FaTargetsModel, TheSquadNoticeAfterTheFirstHalfAgreesWithWhatTheClubCanDress) {
    struct Case {
        int farmClubForwards, ownFarmForwards;
        const char* notice;
    } cases[] = {{3, 0, "GOALIES FULL - ONLY SKATER MARKS WILL BID"},
                 {0, 0, "GOALIES FULL - ONLY SKATER MARKS WILL BID"},
                 {0, 2, "SQUAD FULL - NO BIDS WILL BE MADE"}};
    for (const Case& c : cases) {
        Franchise f = testworld::ShortOfForwardsAtTheYearEnd(c.farmClubForwards, c.ownFarmForwards);
        f.freeAgentPool.mainSkaters = {PoolSkater(501, "Cole", 27, 72)};
        testworld::FirstHalfOfTheYearEnd(f);
        FaTargetsModel m(f);
        m.BuildRows();
        EXPECT_EQ(m.SquadNotice(), c.notice) << c.farmClubForwards << " " << c.ownFarmForwards;
    }
}

TEST(FaTargetsModel, SquadNotices) {
    struct Case {
        int goalies;
        int skaters;
        const char* notice;
    } cases[] = {{2, 18, "SQUAD FULL - NO BIDS WILL BE MADE"},
                 {2, 17, "GOALIES FULL - ONLY SKATER MARKS WILL BID"},
                 {1, 18, "SKATERS FULL - ONLY GOALIE MARKS WILL BID"},
                 {1, 17, ""}};
    for (const Case& c : cases) {
        Franchise f = Pool();
        for (int i = 0; i < c.skaters; ++i) f.roster.mainSkaters.push_back(Aged(100 + i, 25));
        for (int i = 0; i < c.goalies; ++i) f.roster.mainGoalies.push_back(AgedGoalie(200 + i, 25));
        FaTargetsModel m(f);
        m.BuildRows();
        EXPECT_EQ(m.SquadNotice(), c.notice) << c.goalies << " " << c.skaters;
    }
}
