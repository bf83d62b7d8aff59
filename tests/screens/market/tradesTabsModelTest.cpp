// The trades screen's other tabs without a window: the trade block's movable
// players, the incoming offers and loan requests with their answers, the
// season's trades from the log and the archive, and the loans with their
// recall, send-back and room rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "franchise/development/loans.h"
#include "franchise/market/tradeExecution.h"
#include "franchise/season/mailbox.h"
#include "league/teamRepository.h"
#include "screens/market/tradesModel.h"
#include "screens/market/tradesWorld.h"
#include "screens/reports/transactionsModel.h"

using namespace tradesworld;
using Model = TradesModel;

namespace {

// Names come out in row order, so comparing with a whole vector checks the order of the block as
// well as who is on it.
std::vector<std::string> BlockNames(const Model& m) {
    std::vector<std::string> out;
    for (const auto& row : m.blockRows()) out.push_back(row.name);
    return out;
}

// A skater whose 14 ratings sum to `sum` (65s, the rest on the last).
FranchisePlayer Summed(uint64_t key, const std::string& name, int sum, int age) {
    FranchisePlayer p = Named(key, name, LineupRole::Center, 65, age);
    // The last rating takes the remainder: 13 ratings of 65 make 845, so a sum of 909 leaves 64
    // and 910 leaves 65. One point on one rating is enough to cross the limit under test.
    p.player.ratings[SkaterRatings::kCount - 1] = sum - 65 * (SkaterRatings::kCount - 1);
    return p;
}

FranchiseGoalie SummedGoalie(uint64_t key, const std::string& name, int sum, int age) {
    FranchiseGoalie g = NamedGoalie(key, name, 65, age);
    // Same remainder method with the goalie's own rating count, so 324 and 325 differ by a single
    // point on the last rating.
    g.player.ratings[GoalieRatings::kCount - 1] = sum - 65 * (GoalieRatings::kCount - 1);
    return g;
}

// The asking club is always the first side here and the player's club, anaheim, the second. What
// `gives` holds would therefore come to anaheim, and what `wants` holds would leave it.
TradeProposal Offer(int32_t day, std::vector<TradeAsset> gives, std::vector<TradeAsset> wants,
                    const std::string& club = "boston") {
    TradeProposal p;
    p.firstClub = club;
    p.secondClub = "anaheim";
    p.firstGives = std::move(gives);
    p.secondGives = std::move(wants);
    p.seasonYear = kYear;
    p.day = day;
    return p;
}

// An asset of kind 0 is a player found by key, so club, season and round stay blank. Picks use
// kind 1 and fill those fields instead, as the picks-only offer below does.
TradeAsset Asset(uint64_t key) { return TradeAsset{0, key, "", 0, 0}; }

// Tabs are reached by pressing RB until the model reports the wanted one, as a user would. The
// loop has no other exit, so a tab that RB cannot reach would hang the test.
void SelectTab(Model& m, int tab) {
    while (m.tab() != tab) m.Handle(Press(&FrameButtons::rb));
}

}  // namespace

// Each limit is tried from both sides. A skater is listed below a rating sum of 910, or at 910
// once he is 31. A goalie is listed below 325, and at 325 when he is 33.
TEST(TradesTabsModel, TheBlockListsWeakOrVeteranPlayersOfTheOpponentAndNeverItsFarm) {
    Franchise f = World();
    FranchiseRoster& boston = f.clubRosters["boston"];
    boston.mainSkaters = {Summed(11, "at 909", 909, 25), Summed(12, "at 910", 910, 25),
                          Summed(13, "at 910, 31", 910, 31), Summed(14, "at 910, 30", 910, 30)};
    boston.scratchedSkaters = {Summed(15, "scratched 900", 900, 25)};
    boston.mainGoalies = {SummedGoalie(16, "G at 324", 324, 25), SummedGoalie(17, "G at 325", 325, 25)};
    boston.scratchedGoalies = {SummedGoalie(18, "G at 325, 33", 325, 33)};
    // Both farm players are far below the limits, so only the list they are in can keep them out.
    boston.farmSkaters = {Summed(19, "farm 800", 800, 25)};
    boston.farmGoalies = {SummedGoalie(20, "farm G", 300, 25)};
    Archive archive;
    Model m = Make(f, archive);
    // Rows follow the roster lists: main skaters, scratched skaters, main goalies, scratched
    // goalies. The skaters at 910 aged 25 and 30 and the goalie at 325 aged 25 are left out.
    EXPECT_EQ(BlockNames(m), (std::vector<std::string>{"at 909", "at 910, 31", "scratched 900", "G at 324",
                                                       "G at 325, 33"}));
    EXPECT_EQ(m.BlockTitle(), "MOVABLE  " + ClubLabelFor("boston") + "  (5)");

    SelectTab(m, Model::kBlock);
    // The cursor is moved off the first row so that its return to 0 after the change of opponent
    // can be seen.
    m.Handle(Press(&FrameButtons::down));
    EXPECT_EQ(m.blockTable().cursor, 1);
    m.Handle(Press(&FrameButtons::left));
    EXPECT_EQ(m.opponent(), "chicago") << "left and right both go to the next opponent";
    EXPECT_EQ(m.blockTable().cursor, 0);
    // With two opponents, a second step forward wraps around to the first, which is why right
    // appears to undo left.
    m.Handle(Press(&FrameButtons::right));
    EXPECT_EQ(m.opponent(), "boston");
}

TEST(TradesTabsModel, WithoutAnOpponentTheBlockIsEmpty) {
    Franchise f = World();
    f.clubRosters.erase("boston");
    f.clubRosters.erase("chicago");
    Archive archive;
    Model m = Make(f, archive);
    EXPECT_TRUE(m.blockRows().empty());
    // With no opponent the title drops the club label but keeps the count.
    EXPECT_EQ(m.BlockTitle(), "MOVABLE  (0)");
    Model::AssetRow row;
    row.name = "Gray";
    row.position = "C";
    row.overall = 60;
    row.age = 26;
    row.value = 58;
    EXPECT_EQ(Model::BlockRowText(row), "Gray  C  OVR 60  AGE 26   VAL 58") << "no money text for a salary of 0";
    // Salary is counted in thousands: 1234 is 1.234 million, shown with two decimals as $1.23M.
    // The money text goes between age and value.
    row.salary = 1234;
    EXPECT_EQ(Model::BlockRowText(row), "Gray  C  OVR 60  AGE 26   $1.23M   VAL 58");
}

TEST(TradesTabsModel, IncomingListsTwoWeeksOfOffersBeforeTheRequests) {
    Franchise f = World();
    // Seen from day 20 these offers are 0, 14, 15 and -1 days old. Fourteen days is the last age
    // still listed, and an offer dated after today is held back.
    f.incomingOffers = {Offer(20, {Asset(11)}, {Asset(1)}), Offer(6, {Asset(12)}, {Asset(2)}),
                        Offer(5, {Asset(13)}, {Asset(3)}), Offer(21, {Asset(14)}, {Asset(5)})};
    // The first request asks for a player on the home roster and the second for key 999, which no
    // roster holds. Both are listed, since an unknown player only loses his name.
    f.loanRequests = {IncomingLoan{"chicago", 5, 15}, IncomingLoan{"chicago", 999, 20}};
    Archive archive;
    Model m = Make(f, archive, 20);
    const auto& rows = m.incomingRows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].daysOpen, 0);
    // `index` is the entry's place in the franchise's own list, not the row number. Answers use it
    // to find the entry again after some offers have been filtered out.
    EXPECT_EQ(rows[0].index, 0);
    EXPECT_EQ(rows[0].gives, "Gray");
    EXPECT_EQ(rows[0].wants, "Ames");
    // The row's key is that of the player offered, and it decides whose card Y opens.
    EXPECT_EQ(rows[0].key, 11u);
    EXPECT_EQ(rows[1].daysOpen, 14);
    EXPECT_EQ(rows[1].index, 1);
    EXPECT_FALSE(rows[1].isLoan);
    EXPECT_TRUE(rows[2].isLoan) << "requests after every offer";
    EXPECT_EQ(rows[2].gives, "NOTHING - A FREE LOAN");
    EXPECT_EQ(rows[2].wants, "Eddy");
    EXPECT_EQ(rows[2].daysOpen, 5);
    EXPECT_EQ(rows[3].wants, "") << "a player no roster knows";
    EXPECT_EQ(f.incomingOffers.size(), 4u) << "an offer of 15 days or from a later day stays in the franchise";

    SelectTab(m, Model::kIncoming);
    // Three steps down reach row 3, the request for the unknown player.
    m.Handle(Press(&FrameButtons::down));
    m.Handle(Press(&FrameButtons::down));
    m.Handle(Press(&FrameButtons::down));
    m.Handle(Press(&FrameButtons::confirm));
    EXPECT_EQ(m.promptKind(), Model::kConfirm);
    // With no name to show, the question falls back to THIS PLAYER.
    EXPECT_EQ(m.promptText(),
              "ARE YOU SURE YOU WANT TO LOAN THIS PLAYER TO " + ClubLabelFor("chicago") +
                  "? THEY STAY YOURS AND IT COSTS YOU NOTHING.");
    // The second request is pending as index 1 of the loan requests, although it stands in row 3.
    // An offer and a request are never pending together here: the offer index stays -1.
    EXPECT_EQ(m.pendingLoan(), 1);
    EXPECT_EQ(m.pendingIncoming(), -1);
}

TEST(TradesTabsModel, AnOfferOfPicksOnlyOpensNoCardAndAPlayerOfferOpensTheAskingClubsRow) {
    Franchise f = World();
    f.clubRosters["boston"].mainSkaters[1].player.skinTone = 3;  // a tone of his own
    // The first offer gives a second-round pick and no player. Its row therefore has key 0, and Y
    // has nobody to show.
    f.incomingOffers = {Offer(10, {TradeAsset{1, 0, "boston", 2031, 2}}, {Asset(1)}),
                        Offer(10, {Asset(12)}, {Asset(2)})};
    Archive archive;
    Model m = Make(f, archive);
    SelectTab(m, Model::kIncoming);
    EXPECT_EQ(m.incomingRows()[0].key, 0u);
    EXPECT_EQ(m.incomingRows()[0].gives, "2032 R2") << "the pick of the draft that ends season 2031";
    EXPECT_FALSE(m.Handle(Press(&FrameButtons::y)).card.has_value());
    m.Handle(Press(&FrameButtons::down));
    // The model opens no card itself. It hands the card's data back in the outcome and leaves
    // showing it to the caller.
    const TradesOutcome out = m.Handle(Press(&FrameButtons::y));
    ASSERT_TRUE(out.card.has_value());
    EXPECT_EQ(out.card->key, 12u);
    EXPECT_EQ(out.card->name, "Hart");
    EXPECT_EQ(out.card->clubId, "boston");
    EXPECT_EQ(out.card->position, "LD") << "his own position, as on every other card";
    EXPECT_EQ(out.card->skinTone, 3) << "the face his record gives him";
    EXPECT_EQ(out.card->league, "TOP_LEAGUE");
}

TEST(TradesTabsModel, BLeavesTheIncomingTabAndAnswersNothing) {
    // Back means leave on every screen: pressed to go, it must not decline.
    Franchise f = World();
    // One offer and one request are set up so that leaving is checked against both kinds of entry,
    // in the franchise and in the rows.
    f.incomingOffers = {Offer(10, {Asset(11)}, {Asset(1)})};
    f.loanRequests = {IncomingLoan{"chicago", 5, 10}};
    Archive archive;
    Model m = Make(f, archive);
    SelectTab(m, Model::kIncoming);
    EXPECT_TRUE(m.Handle(Press(&FrameButtons::back)).pop);
    EXPECT_EQ(f.incomingOffers.size(), 1u);
    EXPECT_EQ(f.loanRequests.size(), 1u);
    EXPECT_EQ(m.incomingRows().size(), 2u);
}

TEST(TradesTabsModel, XDeclinesTheSelectedEntryAndStays) {
    Franchise f = World();
    f.incomingOffers = {Offer(10, {Asset(11)}, {Asset(1)})};
    f.loanRequests = {IncomingLoan{"chicago", 5, 10}};
    Archive archive;
    Model m = Make(f, archive);
    SelectTab(m, Model::kIncoming);
    EXPECT_EQ(m.FooterHints(), (std::vector<std::string>{"LB/RB  TABS", "D-PAD U/D  MOVE", "A  ACCEPT", "X  DECLINE",
                                                         "Y  PLAYER CARD", "B  BACK"}));
    // Offers stand before requests, so the first X takes the offer. The request then moves up
    // under the cursor, and the second X declines it.
    EXPECT_FALSE(m.Handle(Press(&FrameButtons::x)).pop);
    EXPECT_TRUE(f.incomingOffers.empty());
    ASSERT_EQ(m.incomingRows().size(), 1u);
    EXPECT_TRUE(m.incomingRows()[0].isLoan);
    EXPECT_FALSE(m.Handle(Press(&FrameButtons::x)).pop);
    EXPECT_TRUE(f.loanRequests.empty());
    EXPECT_TRUE(m.incomingRows().empty());
    // The hints follow the list: with no entry to answer, the move, accept, decline and card hints
    // all go.
    EXPECT_EQ(m.FooterHints(), (std::vector<std::string>{"LB/RB  TABS", "B  BACK"}));
    EXPECT_FALSE(m.Handle(Press(&FrameButtons::x)).pop) << "X with nothing listed does nothing";
    EXPECT_FALSE(m.Handle(Press(&FrameButtons::confirm)).pop) << "confirm with nothing listed does nothing";
    EXPECT_TRUE(m.Handle(Press(&FrameButtons::back)).pop);
}

TEST(TradesTabsModel, AnAcceptedIncomingOfferIsCarriedOutAndLeavesTheList) {
    Franchise f = World();
    f.incomingOffers = {Offer(3, {Asset(11)}, {Asset(1)}), Offer(4, {Asset(12)}, {Asset(2)})};
    Archive archive;
    Model m = Make(f, archive);
    SelectTab(m, Model::kIncoming);
    m.Handle(Press(&FrameButtons::confirm));
    ASSERT_EQ(m.promptKind(), Model::kConfirm);
    // The question is worded from the player's side, so Ames, whom boston wants, is named first as
    // the one leaving.
    EXPECT_EQ(m.promptText(), "ARE YOU SURE YOU WANT TO COMPLETE THE TRADE OF Ames TO " + ClubLabelFor("boston") +
                                  " FOR Gray?");
    EXPECT_EQ(m.pendingIncoming(), 0);
    // The offer was made on day 3, but the pending trade carries the current day. The trade is
    // thus judged and logged as happening now.
    EXPECT_EQ(m.pendingTrade().day, 10) << "dated today";
    m.Handle(Press(&FrameButtons::confirm));
    EXPECT_EQ(m.promptText(), "TRADE COMPLETED");
    // Only the accepted offer is removed. The one for Hart moves from index 1 to 0, so the rows
    // must be rebuilt or their indexes would point at the wrong offer.
    ASSERT_EQ(f.incomingOffers.size(), 1u);
    EXPECT_EQ(f.incomingOffers[0].firstGives[0].playerKey, 12u);
    ASSERT_EQ(m.incomingRows().size(), 1u);
    // The history and the own pane are checked too, because a completed trade changes more than
    // the tab it was accepted on.
    EXPECT_EQ(m.historyRows().size(), 1u);
    bool grayHere = false;
    for (const auto& row : m.ownPane().rows) grayHere |= row.key == 11;
    EXPECT_TRUE(grayHere);
}

// With the window closed no offer can be taken up, so none is listed to be
// answered (the loan requests still are); the offers lapse with the day that
// closed the window, not here.
TEST(TradesTabsModel, AfterTheDeadlineNoOfferIsListedToBeAnswered) {
    Franchise f = World();
    // On day 61 this offer is six days old, well inside the two weeks, so its age cannot be what
    // hides it.
    f.incomingOffers = {Offer(55, {Asset(11)}, {Asset(1)})};
    f.loanRequests = {IncomingLoan{"chicago", 5, 55}};
    Archive archive;
    Model m = Make(f, archive, 61);
    SelectTab(m, Model::kIncoming);
    ASSERT_EQ(m.incomingRows().size(), 1u);
    EXPECT_TRUE(m.incomingRows()[0].isLoan);
    // The loan request is now the first row, so this confirm lands on it and no trade can become
    // pending.
    m.Handle(Press(&FrameButtons::confirm));
    EXPECT_EQ(m.pendingIncoming(), -1) << "no trade question";
    EXPECT_EQ(f.incomingOffers.size(), 1u);
}

// A pick that goes one way is listed once, on the side that gave it, in the
// season's trade history, the transactions log and the trade's letter.
TEST(TradesTabsModel, ATradedPickIsListedOnceOnTheSideThatGaveIt) {
    Franchise f = World();
    f.runId = 0;
    TradeProposal p;
    p.firstClub = "anaheim";
    p.secondClub = "boston";
    p.firstGives = {TradeAsset{0, 1, "anaheim", 0, 0}};
    // Boston gives a player and a pick while anaheim gives one player. The pick has no
    // counterpart, so a listing that paired up the two sides could repeat it or drop it.
    p.secondGives = {TradeAsset{0, 11, "boston", 0, 0}, TradeAsset{1, 0, "boston", 2031, 2}};
    p.seasonYear = kYear;
    p.day = 2;
    // The trade is really executed instead of writing log entries by hand. All three readers below
    // then work from the same records a played trade leaves.
    ASSERT_TRUE(ExecuteTrade(f, p, true, CapSwitch::On).ok);

    Archive archive;
    const Model m = Make(f, archive);
    ASSERT_EQ(m.historyRows().size(), 1u);
    EXPECT_EQ(m.historyRows()[0].youGet, "Gray, 2032 2nd round pick");
    EXPECT_EQ(m.historyRows()[0].youGave, "Ames");

    // The archive reader is empty, so these rows can come from the franchise's log alone.
    TransactionsModel log(f, Calendar(), TransactionArchiveReader{});
    log.BuildSeasons();
    log.BuildRows();
    std::vector<std::string> moves;
    // Each row is flattened to one line holding the item and its direction, so a pick listed twice
    // or on the wrong side changes the result.
    for (const TransactionRow& row : log.rows())
        moves.push_back(row.playerText + ": " + row.fromLabel + " > " + row.toLabel);
    // Sorting makes the check independent of the log's row order. Digits sort before letters,
    // which puts the pick first.
    std::sort(moves.begin(), moves.end());
    const std::string boston = ClubLabelFor("boston");
    const std::string anaheim = ClubLabelFor("anaheim");
    EXPECT_EQ(moves, (std::vector<std::string>{"2032 2nd round pick: " + boston + " > " + anaheim,
                                               "Ames: " + anaheim + " > " + boston,
                                               "Gray: " + boston + " > " + anaheim}));

    // The club's id serves as its name, so the letter's upper-case text can be predicted without
    // the club table.
    const ClubNameFn name = [](const std::string& club) { return club; };
    const std::vector<MailLine> mail = MailboxLines(f.transactions, "anaheim", name, kYear, {}, -1, {}, INT_MAX, nullptr);
    // The trade makes one letter that carries all three movements as items, not one letter per
    // asset.
    ASSERT_EQ(mail.size(), 1u);
    EXPECT_EQ(mail[0].items, (std::vector<std::string>{"AMES (C): ANAHEIM TO BOSTON", "GRAY (C): BOSTON TO ANAHEIM",
                                                       "2032 2ND ROUND PICK: BOSTON TO ANAHEIM"}));
}

TEST(TradesTabsModel, HistoryListsEachOfTheSeasonsTradesOnceNewestFirst) {
    Franchise f = World();
    // Trade 4 is in the log and already in the archive; 5 only in the log.
    f.transactions = {Traded(4, 12, "Gray", "boston", "anaheim"), Traded(4, 12, "Ames", "anaheim", "boston"),
                      Traded(5, 12, "Lund", "chicago", "anaheim"),
                      Traded(6, 30, "Moss", "boston", "chicago"),
                      Traded(7, 40, "Old", "boston", "anaheim", kYear - 1),
                      Traded(8, -3, "Pre", "anaheim", "chicago")};
    Archive archive;
    archive.entries = {Traded(4, 12, "Gray", "boston", "anaheim"), Traded(4, 12, "Ames", "anaheim", "boston"),
                       Traded(3, 12, "Hart", "anaheim", "boston"), Traded(2, 2, "Ives", "boston", "anaheim")};
    // A signing on day 50 would head the list as the newest entry if the history did not keep to
    // trades.
    Transaction signing = Traded(9, 50, "Signed", "", "anaheim");
    signing.type = TransactionType::Signing;
    archive.entries.push_back(signing);
    Model m = Make(f, archive);
    const auto& rows = m.historyRows();
    // Trades 5, 4, 3, 2 and 8 remain. Trade 6 is between two other clubs, trade 7 belongs to last
    // season, and the signing is no trade.
    ASSERT_EQ(rows.size(), 5u);
    // Trades 5, 4 and 3 all fall on day 12, so the higher trade number goes first among them.
    EXPECT_EQ(rows[0].youGet, "Lund") << "day 12, trade 5";
    EXPECT_EQ(rows[0].club, "chicago");
    EXPECT_EQ(rows[1].youGet, "Gray") << "trade 4 once";
    EXPECT_EQ(rows[1].youGave, "Ames");
    // The game day is scaled to the calendar: 12 * 197 / 100 is 23.64, and 23 whole days after 1
    // October is 24 October.
    EXPECT_EQ(rows[1].date, "Oct 24") << "day 12 of 100 over 197 days";
    EXPECT_EQ(rows[2].youGet, "") << "trade 3: everything went to boston";
    EXPECT_EQ(rows[2].youGave, "Hart");
    EXPECT_EQ(rows[3].youGet, "Ives");
    // By the same scaling day 2 gives 3.94, so three whole days after 1 October.
    EXPECT_EQ(rows[3].date, "Oct 4");
    // A day below zero has no calendar date. It is labelled instead, and it sorts after the
    // season's other trades.
    EXPECT_EQ(rows[4].date, "PRESEASON");
    EXPECT_EQ(rows[4].youGave, "Pre");
    EXPECT_EQ(m.TableClub(), "") << "not on the history tab";

    SelectTab(m, Model::kHistory);
    EXPECT_EQ(m.TableClub(), "chicago");
    m.Handle(Press(&FrameButtons::up));
    EXPECT_EQ(m.historyTable().cursor, 4) << "up from the first row wraps";
}

TEST(TradesTabsModel, AnArchiveThatDoesNotOpenLeavesTheLogAlone) {
    Franchise f = World();
    f.transactions = {Traded(5, 12, "Lund", "chicago", "anaheim")};
    Archive archive;
    archive.opens = false;
    // This trade would qualify for the list, so its absence shows that the failed opening is
    // respected.
    archive.entries = {Traded(3, 12, "Hart", "anaheim", "boston")};
    Model m = Make(f, archive);
    ASSERT_EQ(m.historyRows().size(), 1u);
    EXPECT_EQ(m.historyRows()[0].youGet, "Lund");

    Franchise g = World();
    // The second franchise gets the same log that gave one row above, so the empty list can only
    // come from the calendar.
    g.transactions = f.transactions;
    Model none = Make(g, archive, 10, SeasonCalendar{10, 1, 197, 100, 0});
    EXPECT_TRUE(none.historyRows().empty()) << "a calendar without a start year lists nothing";
}

TEST(TradesTabsModel, LoansOutComeBeforeLoansInWithOneReturnsDate) {
    Franchise f = World();
    // A lent player stands on the borrower's roster, so his name has to be looked up there and not
    // at home.
    f.clubRosters["chicago"].scratchedSkaters.push_back(Named(7, "Lent"));
    f.roster.mainSkaters.push_back(Named(22, "Borrowed"));
    // A loan names the player, then the owner, then the borrower. The loan in is stored first on
    // purpose, so the order of the rows must come from the model and not from the list.
    f.loans = {Loan{22, "chicago", "anaheim", kYear, 1}, Loan{7, "anaheim", "chicago", kYear, 2},
               Loan{14, "chicago", "boston", kYear, 3}};
    Archive archive;
    Model m = Make(f, archive);
    const auto& rows = m.loanRows();
    ASSERT_EQ(rows.size(), 2u) << "a loan between two other clubs is not listed";
    EXPECT_EQ(rows[0].name, "Lent");
    EXPECT_FALSE(rows[0].incoming);
    EXPECT_EQ(rows[0].holder, "chicago");
    EXPECT_EQ(rows[1].name, "Borrowed");
    EXPECT_TRUE(rows[1].incoming);
    EXPECT_EQ(rows[1].club, "chicago");
    EXPECT_EQ(rows[1].holder, "anaheim");
    // The last of 100 game days is 16 April; sixty days later is 15 June.
    EXPECT_EQ(m.ReturnsText(), "ABOUT Jun 15");
    // Without a start year no date can be worked out, and the text is empty instead of wrong.
    Model none = Make(f, archive, 0, Calendar(0));
    EXPECT_EQ(none.ReturnsText(), "");

    SelectTab(m, Model::kLoans);
    // The third hint depends on the selected row: A recalls a loan out and sends back a loan in.
    EXPECT_EQ(m.FooterHints()[2], "A  RECALL");
    m.Handle(Press(&FrameButtons::down));
    EXPECT_EQ(m.FooterHints()[2], "A  SEND BACK");
    const TradesOutcome card = m.Handle(Press(&FrameButtons::y));
    ASSERT_TRUE(card.card.has_value());
    EXPECT_EQ(card.card->clubId, "anaheim") << "the card looks where he plays";
}

TEST(TradesTabsModel, ARecallNeedsRoomAtHomeBelowTheLeaguesLimit) {
    // Healthy main and scratched skaters and main goalies count; the injured,
    // the farm and scratched goalies do not.
    struct Case {
        // `counted` is the number of players who count before the recall, and `room` tells whether
        // one more still fits. The limits are 23 in the top league and 26 in the third farm tier,
        // so 22 and 25 are the last counts that pass.
        const char* league;
        const char* club;
        int counted;
        bool room;
    } cases[] = {
        {"TOP_LEAGUE", "anaheim", 22, true},
        {"TOP_LEAGUE", "anaheim", 23, false},
        {"FARM_LEAGUE_TIER_3", "pelham", 25, true},
        {"FARM_LEAGUE_TIER_3", "pelham", 26, false},
    };
    for (const Case& c : cases) {
        Franchise f = World();
        f.playerTeam = c.club;
        f.league = c.league;
        // The default roster is wiped so that the count is exactly the one the case asks for.
        f.roster = FranchiseRoster{};
        f.roster.mainGoalies = {NamedGoalie(500, "Counted G")};
        // The loop starts at 1 because the goalie is already counted. Odd numbers go to the main
        // list and even ones to the scratches, so the total is right only if both lists count.
        for (int i = 1; i < c.counted; ++i)
            (i % 2 ? f.roster.mainSkaters : f.roster.scratchedSkaters).push_back(Named(500 + i, "P"));
        // This injured skater, the farm skater and the scratched goalie are extras. If even one of
        // them counted, the cases with 22 and 25 would be refused.
        FranchisePlayer hurt = Named(600, "Hurt");
        hurt.injury = testworld::Hurt(5);
        f.roster.mainSkaters.push_back(hurt);
        f.roster.farmSkaters.push_back(Named(601, "Farm"));
        f.roster.scratchedGoalies.push_back(NamedGoalie(602, "Scratched G"));
        f.clubRosters["chicago"].scratchedSkaters.push_back(Named(7, "Lent"));
        f.loans = {Loan{7, c.club, "chicago", kYear, 2}};
        Archive archive;
        Model m = Make(f, archive);
        SelectTab(m, Model::kLoans);
        m.Handle(Press(&FrameButtons::confirm));
        if (c.room) {
            EXPECT_EQ(m.promptKind(), Model::kConfirm) << c.league << " " << c.counted;
            EXPECT_EQ(m.promptText(), "ARE YOU SURE YOU WANT TO RECALL Lent FROM " + ClubLabelFor("chicago") +
                                          "? THEY COME HOME TO YOUR SCRATCHES.");
            EXPECT_EQ(m.pendingRecall(), 7u);
            EXPECT_FALSE(m.pendingSendBack());
        } else {
            // The room check comes before the question: a full club gets a notice at once, and no
            // recall is left pending for a later confirm to carry out.
            EXPECT_EQ(m.promptKind(), Model::kNotice) << c.league << " " << c.counted;
            EXPECT_EQ(m.promptText(), "NO ROOM ON YOUR ROSTER TO BRING THEM HOME. MAKE A ROSTER SPOT FIRST.");
            EXPECT_EQ(m.pendingRecall(), 0u);
        }
    }
}

TEST(TradesTabsModel, ARecalledPlayerComesHomeToTheScratchesUnfiledEvenFromTheFarm) {
    Franchise f = World();
    // The borrower has put him on its farm, so the recall must search the farm lists as well as
    // the main ones.
    f.clubRosters["chicago"].farmSkaters.push_back(Named(7, "Lent"));
    f.loans = {Loan{7, "anaheim", "chicago", kYear, 2}};
    Archive archive;
    Model m = Make(f, archive);
    SelectTab(m, Model::kLoans);
    // The first confirm opens the question and the second one answers it.
    m.Handle(Press(&FrameButtons::confirm));
    m.Handle(Press(&FrameButtons::confirm));
    EXPECT_EQ(m.promptKind(), Model::kNotice);
    EXPECT_EQ(m.promptText(), "RECALLED. THEY ARE BACK IN YOUR SCRATCHES.");
    EXPECT_EQ(m.promptHint(), "A/B DISMISS");
    ASSERT_FALSE(f.roster.scratchedSkaters.empty());
    // He is added at the end of the scratches, whichever list the borrower kept him in.
    EXPECT_EQ(f.roster.scratchedSkaters.back().player.key, 7u);
    EXPECT_TRUE(f.loans.empty());
    EXPECT_TRUE(f.alumni.empty()) << "a lent player who comes home is not a former player";
    EXPECT_TRUE(m.loanRows().empty());
}

TEST(TradesTabsModel, ASentBackPlayerIsFiledOnceAsAnEndedLoanWithoutARoomQuestion) {
    Franchise f = World();
    // A full club sends back at once: the room rule is for players coming home.
    for (uint64_t k = 100; k < 123; ++k) f.roster.mainSkaters.push_back(Named(k, "Depth"));
    f.roster.mainSkaters.push_back(Named(22, "Borrowed"));
    f.loans = {Loan{22, "chicago", "anaheim", kYear, 1}};
    Archive archive;
    Model m = Make(f, archive);
    SelectTab(m, Model::kLoans);
    m.Handle(Press(&FrameButtons::confirm));
    ASSERT_EQ(m.promptKind(), Model::kConfirm);
    EXPECT_EQ(m.promptText(), "SEND Borrowed BACK TO " + ClubLabelFor("chicago") + "? THEY LEAVE YOUR ROSTER NOW.");
    EXPECT_TRUE(m.pendingSendBack());
    m.Handle(Press(&FrameButtons::confirm));
    EXPECT_EQ(m.promptText(), "SENT BACK. THEY HAVE LEFT YOUR ROSTER.");
    // He joins the one skater already in the owner's main list, at its end.
    ASSERT_EQ(f.clubRosters["chicago"].mainSkaters.size(), 2u);
    EXPECT_EQ(f.clubRosters["chicago"].mainSkaters.back().player.key, 22u);
    // Sending back files him as a former player because he leaves this club. A recall files
    // nothing, since that player was the club's own all along.
    ASSERT_EQ(f.alumni.size(), 1u);
    EXPECT_EQ(f.alumni[0].key, 22u);
    EXPECT_EQ(f.alumni[0].reason, AlumniReason::LoanEnded);
    EXPECT_TRUE(f.loans.empty());
}

TEST(TradesTabsModel, ABorrowedPlayerWhoseClubIsGoneStaysAndTheNoticeSaysSo) {
    Franchise f = World();
    f.roster.mainSkaters.push_back(Named(22, "Borrowed"));
    // No roster exists for this owner, so there is nowhere to move the player. Only the loan
    // record can be closed.
    f.loans = {Loan{22, "gonecity", "anaheim", kYear, 1}};
    Archive archive;
    Model m = Make(f, archive);
    SelectTab(m, Model::kLoans);
    ASSERT_EQ(m.loanRows().size(), 1u);
    EXPECT_EQ(m.loanRows()[0].clubLabel, "gonecity") << "an unknown club shows its id";
    m.Handle(Press(&FrameButtons::confirm));
    m.Handle(Press(&FrameButtons::confirm));
    EXPECT_EQ(m.promptText(), "THEIR CLUB NO LONGER EXISTS - THEY STAY ON YOUR ROSTER.");
    EXPECT_EQ(m.promptHint(), "A/B DISMISS");
    EXPECT_TRUE(f.loans.empty()) << "the record goes";
    EXPECT_EQ(f.roster.mainSkaters.back().player.key, 22u) << "the player stays";
    EXPECT_TRUE(m.loanRows().empty());
}

TEST(TradesTabsModel, ALoanThatEndedMeanwhileOrCannotEndGivesTheFailureNotice) {
    Franchise f = World();
    FranchisePlayer hurt = Named(22, "Hurt");
    // The injury is what blocks the send-back. The question still opens, and the refusal comes
    // only with the answer.
    hurt.injury = testworld::Hurt(5);
    f.roster.mainSkaters.push_back(hurt);
    f.clubRosters["chicago"].farmSkaters.push_back(Named(7, "Lent"));
    f.loans = {Loan{22, "chicago", "anaheim", kYear, 1}, Loan{7, "anaheim", "chicago", kYear, 2}};
    Archive archive;
    Model m = Make(f, archive);
    SelectTab(m, Model::kLoans);
    // Loans out are listed first, so Lent is row 0 and the injured borrowed player row 1, the
    // reverse of their order in the loan list.
    m.Handle(Press(&FrameButtons::down));
    m.Handle(Press(&FrameButtons::confirm));
    // The saved text covers the franchise's saved state, so comparing it shows that a refused
    // answer leaves no half-done move behind.
    const std::string before = SaveText(f);
    m.Handle(Press(&FrameButtons::confirm));
    EXPECT_EQ(m.promptText(), "THEY COULD NOT BE SENT BACK. AN INJURED PLAYER STAYS UNTIL HEALED.");
    EXPECT_EQ(SaveText(f), before);
    EXPECT_EQ(f.loans.size(), 2u);

    // Back closes the notice and does not leave the screen. The next confirm relies on the cursor
    // being on the first row again, where Lent stands.
    m.Handle(Press(&FrameButtons::back));
    m.Handle(Press(&FrameButtons::confirm));  // the recall of Lent
    ASSERT_EQ(m.promptKind(), Model::kConfirm);
    // Lent's loan is the last in the list, so this removes the one the open question is about. The
    // answer must look the loan up again by key instead of trusting what was true when the
    // question opened.
    f.loans.pop_back();  // ended elsewhere before the answer
    m.Handle(Press(&FrameButtons::confirm));
    EXPECT_EQ(m.promptText(), "THEY COULD NOT BE RECALLED.");
}

TEST(TradesTabsModel, AGrantedOrRefusedLoanRequestLeavesTheList) {
    Franchise f = World();
    f.league = "WOMEN_TOP_LEAGUE";
    f.playerTeam = "wtl_boston";
    f.roster.scratchedSkaters = {Named(11, "Spare", LineupRole::Center, 60, 24)};
    f.clubRosters = {};
    // Naming a key in the map is enough to create the club with an empty roster.
    f.clubRosters["lulea_w"];
    f.clubRosters["wtl_minnesota"];
    // Both requests ask for the same player on the same day, so the different answers come from
    // the club that asks.
    f.loanRequests = {IncomingLoan{"wtl_minnesota", 11, 9}, IncomingLoan{"lulea_w", 11, 9}};
    Archive archive;
    Model m = Make(f, archive);
    SelectTab(m, Model::kIncoming);
    ASSERT_EQ(m.incomingRows().size(), 2u);
    m.Handle(Press(&FrameButtons::confirm));
    m.Handle(Press(&FrameButtons::confirm));
    EXPECT_EQ(m.promptText(), "THE LOAN COULD NOT BE COMPLETED - THE PLAYER OR THE CLUB HAS CHANGED.");
    ASSERT_EQ(f.loanRequests.size(), 1u) << "a refused request is removed all the same";
    EXPECT_TRUE(f.loans.empty());
    // The first confirm dismisses the failure notice, the second opens the question for the
    // remaining request, and the third grants it.
    m.Handle(Press(&FrameButtons::confirm));
    m.Handle(Press(&FrameButtons::confirm));
    m.Handle(Press(&FrameButtons::confirm));
    EXPECT_EQ(m.promptText(), "LOAN COMPLETED");
    EXPECT_TRUE(f.loanRequests.empty());
    ASSERT_EQ(f.loans.size(), 1u);
    // The loans tab is read without reopening the screen, so granting a request must also rebuild
    // the loan rows.
    ASSERT_EQ(m.loanRows().size(), 1u) << "a granted loan is listed as a loan out";
    EXPECT_FALSE(m.loanRows()[0].incoming);
}

TEST(TradesTabsModel, StaleRowsAndIndexesDoNothing) {
    Franchise f = World();
    f.incomingOffers = {Offer(10, {Asset(11)}, {Asset(1)})};
    Archive archive;
    Model m = Make(f, archive);
    SelectTab(m, Model::kIncoming);
    // The model's row still points at offer 0 of a list that is now empty. Confirm and X must
    // check the index against the live list before using it.
    f.incomingOffers.clear();  // gone since the rows were built
    const std::string before = SaveText(f);
    m.Handle(Press(&FrameButtons::confirm));
    EXPECT_EQ(m.promptKind(), Model::kNoPrompt);
    EXPECT_FALSE(m.Handle(Press(&FrameButtons::x)).pop) << "a decline of a gone entry stays";
    EXPECT_EQ(SaveText(f), before);
    // These calls skip the prompt and pass indexes directly, one too high and one negative. Both
    // are ignored without a notice.
    m.RunAcceptLoan(3);
    m.RunAcceptLoan(-1);
    EXPECT_EQ(m.promptKind(), Model::kNoPrompt);
    // A recall for a key without a loan is answered with the failure notice, unlike the bad
    // indexes above, and still changes nothing.
    m.RunRecall(424242);
    EXPECT_EQ(m.promptText(), "THEY COULD NOT BE RECALLED.");
    EXPECT_EQ(SaveText(f), before);
}

TEST(TradesTabsModel, ALentPlayerWhoseBorrowerIsGoneCannotBeRecalledAndOpensNoCard) {
    Franchise f = World();
    // Neither the borrowing club nor player 7 is on any roster, yet the loan record alone is
    // enough to list a row.
    f.loans = {Loan{7, "anaheim", "gonecity", kYear, 2}};
    Archive archive;
    Model m = Make(f, archive);
    SelectTab(m, Model::kLoans);
    ASSERT_EQ(m.loanRows().size(), 1u);
    EXPECT_EQ(m.loanRows()[0].name, "") << "a player nobody holds";
    // A card is built from the player's record, so a row whose player cannot be found opens none.
    EXPECT_FALSE(m.Handle(Press(&FrameButtons::y)).card.has_value());
    // The question opens because there is room at home. That the player cannot be found comes out
    // only when it is answered.
    m.Handle(Press(&FrameButtons::confirm));
    ASSERT_EQ(m.promptKind(), Model::kConfirm);
    EXPECT_EQ(m.promptText(),
              "ARE YOU SURE YOU WANT TO RECALL THIS PLAYER FROM gonecity? THEY COME HOME TO YOUR SCRATCHES.");
    const std::string before = SaveText(f);
    m.Handle(Press(&FrameButtons::confirm));
    EXPECT_EQ(m.promptText(), "THEY COULD NOT BE RECALLED.");
    // The loan record stays after this failure, in contrast to a send-back to a club that is gone,
    // which removes it.
    EXPECT_EQ(SaveText(f), before);
}
