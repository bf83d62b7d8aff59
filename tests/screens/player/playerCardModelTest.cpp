// The player card's model: LB and RB wrap over the six tabs and reset the
// positions they should; the BIO and HONOURS lists wrap over the rows that
// do not fit; the HISTORY selection wraps over the season rows and Y cycles
// a skater's sets only; the visible counts of each tab; B and quit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/cardArchive.h"
#include "screens/player/playerCardModel.h"
#include "support/frameButtonsSupport.h"

namespace {

using testsupport::Pressed;

// The position is the part the model reads to tell a goalie from a skater, so passing "G" is how a
// test gets a goalie card. No run id is set here, which leaves the career unloaded.
CardSubject Player(const std::string& position = "C") {
    CardSubject s;
    s.key = 7;
    s.name = "Al Bo";
    s.position = position;
    return s;
}

// The tabs wrap, so pressing RB reaches the wanted tab from wherever the card stands. Each press
// also resets the list positions, so a test sets its positions after this call. If the card is
// already on the tab, nothing is pressed and nothing is reset.
void GoTo(PlayerCardModel& m, CardTab tab) {
    while (m.tab() != tab) m.Handle(Pressed(&FrameButtons::rb), {}, 1080);
}

TEST(PlayerCardTabs, LbAndRbWrapAndResetTheListsButNotTheScrolledOnes) {
    PlayerCardModel m(Player());
    m.Handle(Pressed(&FrameButtons::lb), {}, 1080);
    EXPECT_EQ(m.tab(), CardTab::Honours);
    m.Handle(Pressed(&FrameButtons::rb), {}, 1080);
    EXPECT_EQ(m.tab(), CardTab::Bio);
    // Every position gets a nonzero value, so one that was reset to 0 can be told from one that
    // was left alone.
    m.bioScroll = 3;
    m.careerScroll = 4;
    m.historySelection = 5;
    m.historyTop = 2;
    m.historySplit = 2;
    m.transactionsScroll = 6;
    m.honoursScroll = 7;
    // Both bumpers in one frame cancel out and the tab stays on BIO, yet the lists still reset:
    // the reset follows the press, not a change of tab.
    FrameButtons both;
    both.lb = true;
    both.rb = true;
    m.Handle(both, {}, 1080);
    EXPECT_EQ(m.tab(), CardTab::Bio);
    EXPECT_EQ(m.bioScroll, 0);
    EXPECT_EQ(m.historySelection, 0);
    EXPECT_EQ(m.historyTop, 0);
    EXPECT_EQ(m.honoursScroll, 0);
    EXPECT_EQ(m.careerScroll, 4);
    EXPECT_EQ(m.transactionsScroll, 6);
    EXPECT_EQ(m.historySplit, 2);
    for (int i = 0; i < kCardTabCount; ++i) m.Handle(Pressed(&FrameButtons::rb), {}, 1080);
    EXPECT_EQ(m.tab(), CardTab::Bio);
}

// The comparison is with the exact text "G", so a lower-case letter or an empty position gives a
// skater's card.
TEST(PlayerCardTabs, OnlyAnExactGIsAGoalieCard) {
    EXPECT_TRUE(PlayerCardModel(Player("G")).goalieCard());
    EXPECT_FALSE(PlayerCardModel(Player("g")).goalieCard());
    EXPECT_FALSE(PlayerCardModel(Player("")).goalieCard());
}

TEST(PlayerCardTabs, BackPopsAndQuitEnds) {
    PlayerCardModel m(Player());
    EXPECT_EQ(m.Handle(FrameButtons{}, {}, 1080), CardAction::Nothing);
    EXPECT_EQ(m.Handle(Pressed(&FrameButtons::back), {}, 1080), CardAction::Pop);
    EXPECT_EQ(m.Handle(Pressed(&FrameButtons::quit), {}, 1080), CardAction::Quit);
}

TEST(PlayerCardTabs, TheBiographyWrapsOverTheLinesThatDoNotFit) {
    PlayerCardModel m(Player());
    m.PublishBio(30, 540, 30);  // 16 lines fit under 540 at 1080: 15 first lines
    EXPECT_EQ(m.BioVisibleLines(1080), 16);
    EXPECT_TRUE(m.MoreThanFits(CardTab::Bio, 1080));
    // With 30 lines and 16 visible the first line runs from 0 to 30 - 16 = 14, so up from 0 wraps
    // to 14 and down from 14 wraps to 0.
    m.Handle(Pressed(&FrameButtons::up), {}, 1080);
    EXPECT_EQ(m.bioScroll, 14);
    m.Handle(Pressed(&FrameButtons::down), {}, 1080);
    EXPECT_EQ(m.bioScroll, 0);
    m.PublishBio(3, 540, 30);
    EXPECT_FALSE(m.MoreThanFits(CardTab::Bio, 1080));
    // Three lines fit, which leaves 0 as the sole first line, so down wraps onto itself.
    m.Handle(Pressed(&FrameButtons::down), {}, 1080);
    EXPECT_EQ(m.bioScroll, 0);
    m.PublishBio(2, 540, 0);  // no line height: one line fits
    EXPECT_TRUE(m.MoreThanFits(CardTab::Bio, 1080));
}

TEST(PlayerCardTabs, HonoursWrapOverThirtyRowsOfWhichTwentyFiveFit) {
    PlayerCardModel m(Player());
    GoTo(m, CardTab::Honours);
    EXPECT_EQ(HonourVisibleRows(1080), 25);
    // Wrapping needs the number of rows, not their content, so empty rows will do. With 25 of 30
    // visible the first row runs from 0 to 5.
    m.PublishHonourRows(std::vector<HonourRow>(30));
    m.Handle(Pressed(&FrameButtons::up), {}, 1080);
    EXPECT_EQ(m.honoursScroll, 5);  // rows 6 to 30
    m.Handle(Pressed(&FrameButtons::down), {}, 1080);
    EXPECT_EQ(m.honoursScroll, 0);
    EXPECT_TRUE(m.MoreThanFits(CardTab::Honours, 1080));
    EXPECT_EQ(HonourVisibleRows(0), 1);
}

TEST(PlayerCardTabs, VisibleCountsOfTheTabs) {
    EXPECT_EQ(CareerVisibleLines(1080), 24);
    EXPECT_EQ(HistoryVisibleRows(1080), 23);
    EXPECT_EQ(TransactionVisibleRows(1080), 23);
    // Without a height the design sizes stand: no transaction row fits.
    EXPECT_LT(TransactionVisibleRows(0), 1);
    // The history count has a floor of one row even without a height. The transaction count has no
    // such floor, so whoever uses it must cope with a value below 1.
    EXPECT_EQ(HistoryVisibleRows(0), 1);
    EXPECT_GT(TransactionVisibleRows(10), 0);
}

TEST(PlayerCardTabs, WithoutSeasonRowsHistoryIgnoresUpAndDownAndYCyclesOnlySkaterSets) {
    PlayerCardModel skater(Player());
    GoTo(skater, CardTab::History);
    // No career was loaded, so there are zero rows to wrap over and the selection has to stay at
    // 0.
    skater.Handle(Pressed(&FrameButtons::down), {}, 1080);
    EXPECT_EQ(skater.historySelection, 0);
    for (int expected : {1, 2, 0}) {
        skater.Handle(Pressed(&FrameButtons::y), {}, 1080);
        EXPECT_EQ(skater.historySplit, expected);
    }
    PlayerCardModel goalie(Player("G"));
    GoTo(goalie, CardTab::History);
    goalie.Handle(Pressed(&FrameButtons::y), {}, 1080);
    EXPECT_EQ(goalie.historySplit, 0);
    // Y elsewhere changes no set.
    GoTo(skater, CardTab::Career);
    // The third Y above brought the set back to 0 and a tab change does not touch it, so a Y that
    // counted here would show as 1.
    skater.Handle(Pressed(&FrameButtons::y), {}, 1080);
    EXPECT_EQ(skater.historySplit, 0);
}

class PlayerCardHistory : public cardarchive::CardArchive {
protected:
    // Records one game a season under the key and name of Player(), which gives one history row
    // for each season. The run id must be in the subject before LoadCareer reads the archive. The
    // model comes back on HISTORY with the selection at 0.
    PlayerCardModel WithSeasons(int seasons) {
        for (int i = 0; i < seasons; ++i) SkaterGame(2000 + i, "anaheim", cardarchive::SkaterLine(7, "Al Bo"));
        CardSubject s = Player();
        s.runId = run;
        PlayerCardModel m(s);
        m.LoadCareer(db);
        GoTo(m, CardTab::History);
        return m;
    }
};

TEST_F(PlayerCardHistory, FiveRowsAllFitAndTheSelectionMovesUnseen) {
    PlayerCardModel m = WithSeasons(5);
    ASSERT_EQ(m.historyRowCount(), 5);
    m.Handle(Pressed(&FrameButtons::down), {}, 1080);
    m.Handle(Pressed(&FrameButtons::down), {}, 1080);
    EXPECT_EQ(m.historySelection, 2);
    m.KeepHistorySelectionInView(12);
    EXPECT_EQ(m.historyTop, 0);
    // From 2 the three presses go 1, 0 and then wrap to the last of the five rows, 4.
    m.Handle(Pressed(&FrameButtons::up), {}, 1080);
    m.Handle(Pressed(&FrameButtons::up), {}, 1080);
    m.Handle(Pressed(&FrameButtons::up), {}, 1080);
    EXPECT_EQ(m.historySelection, 4);
    EXPECT_FALSE(m.MoreThanFits(CardTab::History, 1080));
}

TEST_F(PlayerCardHistory, TwentyRowsWrapAndScrollTheWindowOfTwelve) {
    PlayerCardModel m = WithSeasons(20);
    // Row 11 is the last one in a window of twelve that starts at 0. Moving to 12 pushes the top
    // to 12 - 12 + 1 = 1.
    m.historySelection = 11;
    m.Handle(Pressed(&FrameButtons::down), {}, 1080);
    m.KeepHistorySelectionInView(12);
    EXPECT_EQ(m.historySelection, 12);
    EXPECT_EQ(m.historyTop, 1);
    m.historySelection = 0;
    m.historyTop = 0;
    // Up from 0 wraps to row 19, and the window follows in one jump to 19 - 12 + 1 = 8.
    m.Handle(Pressed(&FrameButtons::up), {}, 1080);
    m.KeepHistorySelectionInView(12);
    EXPECT_EQ(m.historySelection, 19);
    EXPECT_EQ(m.historyTop, 8);
    m.Handle(Pressed(&FrameButtons::down), {}, 1080);
    EXPECT_EQ(m.historySelection, 0);
}

}  // namespace
