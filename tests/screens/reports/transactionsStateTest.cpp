// The transactions log and the mailbox under the dummy drivers with
// scripted keys, over an archive in the test's base: each opens by its
// route with the franchise of the screen below, draws, moves, steps seasons
// and the filter or opens a message, opens the card, and pops; run id 0
// and a damaged archive leave what the franchise holds.
#include <gtest/gtest.h>

#include "screens/historyScreens.h"
#include "screens/reports/mailboxState.h"
#include "screens/reports/transactionsState.h"
#include "ui/screenArgument.h"

namespace {

using namespace historyscreens;

// The fixture owns the franchise, the calendar, the letters and the unread count, and Log and Mail
// hand pointers to them to the screens. A test can therefore change franchise_ after a screen has
// opened, or read back what the screen wrote to unread_.
class MovesScreenTest : public HistoryScreenTest {
protected:
    void SetUp() override {
        HistoryScreenTest::SetUp();
        franchise_.league = "TOP_LEAGUE";
        franchise_.playerTeam = "boston";
        calendar_.gameDays = 82;
        calendar_.startYear = 2031;
    }
    // The static_cast checks nothing: it is right because the Transactions route builds a
    // TransactionsState. A null from BuildScreen stays null through the cast.
    TransactionsState* Log() {
        SeasonReport report;
        report.franchise = &franchise_;
        report.calendar = calendar_;
        return ShowOver(static_cast<TransactionsState*>(BuildScreen(ScreenRoute::Transactions, Context(), std::move(report))));
    }
    // With the default of 60 the trade deadline (day 49 of 82) already lies behind, which the
    // mailbox test needs for its highlighted first row.
    MailboxState* Mail(int lastDay = 60) {
        MailDelivery delivery{&franchise_, calendar_, lastDay, &letters_, &unread_};
        return ShowOver(static_cast<MailboxState*>(BuildScreen(ScreenRoute::Mailbox, Context(), delivery)));
    }
    // Two archived seasons of moves for the run.
    void Archived() {
        // The run id has to be set first, since the moves are archived under it and the screens
        // look them up by it.
        franchise_.runId = NewRun();
        ArchiveMoves(franchise_.runId,
                     {Move(2030, 4, "Ann Berg", TransactionType::Trade, "boston", "chicago", 21),
                      Move(2031, 2, "Bo Dahl", TransactionType::Signing, "", "boston", 22),
                      Move(2031, 9, "Cy Ek", TransactionType::SendDown, "boston", "boston", 23)});
    }
    Franchise franchise_;
    SeasonCalendar calendar_;
    std::vector<MailLine> letters_;
    int unread_ = 3;
};

}  // namespace

TEST_F(MovesScreenTest, TheLogListsStepsSeasonsAndFilterOpensTheCardAndPops) {
    Archived();
    // A move the franchise still holds, dated after the archived ones of 2031. The log is expected
    // to merge both sources for the season: this one (day 12) first with its "* " mark, then the
    // send-down (day 9) and the signing (day 2), which makes three rows.
    franchise_.transactions = {Move(2031, 12, "Di Ox", TransactionType::CallUp, "providence", "boston", 24)};
    TransactionsState* s = Log();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getStateID(), "TRANSACTIONS");
    EXPECT_EQ(Logged("TransactionsState: franchise runId"), 0);
    ASSERT_EQ(s->model().rows().size(), 3u);
    EXPECT_EQ(s->model().rows()[0].dateText.substr(0, 2), "* ");
    EXPECT_EQ(s->model().rows()[1].toLabel, "SCRATCHED");
    s->render();
    Press(s, {SDLK_DOWN});
    // DOWN has left the first row, so a cursor of 0 after X shows that X jumps back to the top.
    Press(s, {kX});
    EXPECT_EQ(s->model().cursor(), 0);
    Press(s, {kLB});
    EXPECT_EQ(s->model().seasons()[static_cast<size_t>(s->model().selectedSeason())].year, 2030);
    s->render();
    Press(s, {kY});
    EXPECT_TRUE(CardShown("TransactionsState"));
    EXPECT_EQ(TopId(), "TRANSACTIONS");
    // Back to 2031 before filtering: the one archived signing belongs to that season, while 2030
    // holds nothing but a trade.
    Press(s, {kRB});
    for (int i = 0; i < 3; ++i) Press(s, {kStart});  // SIGNINGS
    EXPECT_EQ(s->FilterLabel(s->model().filter()), "SIGNINGS");
    EXPECT_EQ(s->model().rows().size(), 1u);
    s->render();
    Press(s, {kB});
    EXPECT_EQ(TopId(), "PARKED");
}

TEST_F(MovesScreenTest, RunIdZeroLogsItsLineAndShowsOnlyTheHeldMoves) {
    franchise_.runId = 0;
    franchise_.transactions = {Move(2031, 1, "Di Ox", TransactionType::Trade, "boston", "chicago", 24)};
    TransactionsState* s = Log();
    EXPECT_EQ(Logged("TransactionsState: franchise runId is 0 - the archive is keyed on it, so no rows can be read."), 1);
    EXPECT_EQ(s->model().rows().size(), 1u);
    s->render();
    // The screen does not notice a change to the franchise by itself, so BuildRows is called by
    // hand to read the emptied list.
    franchise_.transactions.clear();
    s->BuildRows();
    EXPECT_EQ(s->EmptyMessage(), "THIS FRANCHISE IS NOT ARCHIVED - NOTHING IS BEING RECORDED");
    s->render();
    // Without a row under the cursor Y has no player to show, so no card may open.
    Press(s, {kY});
    EXPECT_FALSE(CardShown("TransactionsState"));
}

TEST_F(MovesScreenTest, ADamagedArchiveLeavesTheHeldMovesAndNoSeasonsDrawsBackAlone) {
    DamageArchive();
    // A run id other than 0 takes the screen past the "not archived" case and on to reading the
    // damaged archive.
    franchise_.runId = 4;
    franchise_.transactions = {Move(2031, 1, "Di Ox", TransactionType::Trade, "boston", "chicago", 24)};
    TransactionsState* s = Log();
    EXPECT_EQ(s->model().rows().size(), 1u);
    s->render();
    // The first log has to go before another is opened, because a second log over the first is
    // discarded.
    Press(s, {kB});
    calendar_.startYear = 0;
    franchise_.transactions.clear();
    TransactionsState* empty = Log();
    EXPECT_TRUE(empty->model().seasons().empty());
    empty->render();
    // None of these keys has a season or a row to act on; the screen must take them and still
    // leave by back.
    Press(empty, {kLB, kStart, SDLK_DOWN});
    Press(empty, {kB});
    EXPECT_EQ(TopId(), "PARKED");
}

TEST_F(MovesScreenTest, ASecondLogOverTheFirstIsDiscarded) {
    TransactionsState* first = Log();
    SeasonReport report;
    report.franchise = &franchise_;
    report.calendar = calendar_;
    machine_.changeState(BuildScreen(ScreenRoute::Transactions, Context(), std::move(report)));
    machine_.sweepDefunct();
    // The pointers are compared because both screens carry the id TRANSACTIONS, so an id could not
    // tell which one survived.
    EXPECT_EQ(machine_.top(), first);
}

TEST_F(MovesScreenTest, TheMailboxListsOpensAMessageAndClearsTheUnreadCountOnLeaving) {
    Archived();
    letters_.push_back({5, "A LETTER FROM THE OWNER", 2031, false, {"KEEP WINNING AND THE BUDGET GROWS NEXT SEASON"}});
    MailboxState* s = Mail();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getStateID(), "MAILBOX");
    ASSERT_GE(s->model().rows().size(), 2u);
    EXPECT_TRUE(s->model().rows()[0].highlight);  // the deadline summary: day 49 of 82 is played
    s->render();
    int letter = -1;
    // Other mail shares the list, so the letter's row is found by its text. That index is also the
    // number of DOWN presses, as the cursor starts on row 0.
    for (size_t i = 0; i < s->model().rows().size(); ++i)
        if (s->model().rows()[i].text == "A LETTER FROM THE OWNER") letter = static_cast<int>(i);
    ASSERT_GE(letter, 0);
    for (int i = 0; i < letter; ++i) Press(s, {SDLK_DOWN});
    Press(s, {kA});
    EXPECT_TRUE(s->model().rows()[static_cast<size_t>(letter)].open);
    s->render();
    // Opening a message leaves the count at 3; leaving the screen is what writes 0 through the
    // pointer.
    EXPECT_EQ(unread_, 3);
    Press(s, {kB});
    EXPECT_EQ(TopId(), "PARKED");
    EXPECT_EQ(unread_, 0);
}

TEST_F(MovesScreenTest, AMailboxWithoutARunOrALetterListSaysSoAndStillOpens) {
    franchise_.runId = 0;
    // Both pointers are null here, so leaving has no unread count to clear and must cope with
    // that.
    MailDelivery delivery{&franchise_, calendar_, 10, nullptr, nullptr};
    auto* s = ShowOver(static_cast<MailboxState*>(BuildScreen(ScreenRoute::Mailbox, Context(), delivery)));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Logged("MailboxState: franchise runId is 0 - the archive is keyed on it, so archived mail is lost."), 1);
    EXPECT_TRUE(s->model().rows().empty());
    s->render();
    Press(s, {SDLK_DOWN, kA});
    Press(s, {kB});
    EXPECT_EQ(TopId(), "PARKED");
}

TEST_F(MovesScreenTest, RoutesWithoutAFranchiseOpenNothing) {
    // A default report or delivery names no franchise. The route then builds nothing and logs its
    // reason once, in place of a screen that would have nothing to read.
    EXPECT_EQ(BuildScreen(ScreenRoute::Transactions, Context(), SeasonReport{}), nullptr);
    EXPECT_EQ(BuildScreen(ScreenRoute::Mailbox, Context(), MailDelivery{}), nullptr);
    EXPECT_EQ(Logged("ScreenRoutes: TRANSACTIONS needs the franchise whose pages it shows"), 1);
    EXPECT_EQ(Logged("ScreenRoutes: MAILBOX needs the franchise whose pages it shows"), 1);
}
