// The deadline day's model: the time of a slot, the short names, the clock's
// advances and the buzzer, stopping and restarting, the skip, the keys of
// each phase, the texts, the feed table's layout and a deal outside the day.
#include <gtest/gtest.h>

#include "franchise/season/mailbox.h"
#include "screens/market/deadlineDayModel.h"
#include "ui/textFormat.h"
#include "support/frameButtonsSupport.h"

namespace {

using testsupport::Pressed;

// Drives the deadline day's model without a window: keys go in through Handle, frames through
// Update, and the checks read phase, step, feed and texts. Fifty frames make one step of the
// clock, a deal in slot n joins the feed on advance n + 1, and the 25th advance is the buzzer. The
// early tests feed the model deals alone. The last two also hand it a function that returns the
// day's transactions, from which it adds trades the deals don't hold.
DeadlineDeal Deal(int32_t hour, const std::string& a, const std::string& b, const std::string& aGives = "JOHN SMITH",
                  const std::string& bGives = "PAUL ROY") {
    DeadlineDeal d;
    d.hour = hour;
    d.initiator = a;
    d.partner = b;
    d.initiatorGives = aGives;
    d.partnerGives = bGives;
    d.initiatorStatus = "BUYING";
    d.partnerStatus = "SELLING";
    return d;
}

// Leaves out the function for the day's transactions, so the feed comes from these deals alone.
// The "Club " prefix shows in the checks that a club's id went through the naming function, and 4,
// 3 and 9 come back in CountsLine.
DeadlineDayModel Day(std::vector<DeadlineDeal> deals) {
    DeadlineDayResult r;
    r.deals = std::move(deals);
    r.buyers = 4;
    r.sellers = 3;
    r.quiet = 9;
    return DeadlineDayModel(std::move(r), [](const std::string& club) { return "Club " + club; });
}

void Tick(DeadlineDayModel& m, int frames) {
    for (int i = 0; i < frames; ++i) m.Update();
}

}  // namespace

// A slot is 20 minutes counted from 7:00 AM: slot 16 is 320 minutes on, 12:20 PM. Slot 15 guards
// noon, which must read 12 PM and not 0 PM, and negative slots are held at the opening time.
TEST(DeadlineDayModel, TimeOfASlot) {
    struct Case {
        int32_t slot;
        const char* time;
    } cases[] = {{0, "7:00 AM"}, {1, "7:20 AM"}, {14, "11:40 AM"}, {15, "12:00 PM"}, {16, "12:20 PM"},
                 {18, "1:00 PM"}, {23, "2:40 PM"}, {24, "3:00 PM"},  {-1, "7:00 AM"},  {-500, "7:00 AM"}};
    for (const Case& c : cases) EXPECT_EQ(DeadlineDayModel::TimeOfSlot(c.slot), c.time) << c.slot;
}

// The name is cut at its first space and the part before it shrinks to one character and a dot, so
// a middle name stays. A name with no space, or with the space in front, comes back unchanged. The
// escaped names check that the initial is a whole UTF-8 character of two or three bytes and not
// its first byte. In such literals a hex escape swallows every hex digit after it, so a following
// letter A to F would need a split string.
TEST(DeadlineDayModel, ShortNames) {
    struct Case {
        const char* name;
        const char* shortName;
    } cases[] = {{"ROY", "ROY"},
                 {"JOHN SMITH", "J. SMITH"},
                 {"JEAN MARC ROY", "J. MARC ROY"},
                 {" SMITH", " SMITH"},
                 {"", ""},
                 {"\xC3\x89MILE ROY", "\xC3\x89. ROY"},
                 {"\xE5\xB1\xB1\xE7\x94\xB0 \xE5\xA4\xAA\xE9\x83\x8E", "\xE5\xB1\xB1. \xE5\xA4\xAA\xE9\x83\x8E"}};
    for (const Case& c : cases) EXPECT_EQ(DeadlineDayModel::ShortPlayerName(c.name), c.shortName) << c.name;
}

TEST(DeadlineDayModel, DealsAppearWhenTheClockPassesTheirTime) {
    // The first slot of the day and the last one before 3:00 PM.
    DeadlineDayModel m = Day({Deal(0, "a", "b"), Deal(23, "c", "d")});
    m.Handle(Pressed(&FrameButtons::confirm));
    ASSERT_EQ(m.phase(), DeadlineDayModel::kRunning);
    // One frame short of a step, so neither the clock nor the feed may have moved.
    Tick(m, 49);
    EXPECT_TRUE(m.feed().empty());
    EXPECT_EQ(m.ClockText(), "7:00 AM");
    Tick(m, 1);  // the clock turns to 7:20 AM
    ASSERT_EQ(m.feed().size(), 1u);
    EXPECT_EQ(m.ClockText(), "7:20 AM");
    const DeadlineDayModel::FeedRow& row = m.feed()[0];
    EXPECT_EQ(row.time, "7:00 AM");
    EXPECT_EQ(row.clubB, "Club b");
    // Each side gets what the other gives: club a is the initiator and gives JOHN SMITH, so he
    // stands under club b.
    EXPECT_EQ(row.clubBGets, "J. SMITH");
    EXPECT_EQ(row.clubA, "Club a");
    EXPECT_EQ(row.clubAGets, "P. ROY");
    EXPECT_EQ(row.clubBStance, "SELLING");
    EXPECT_EQ(row.clubAStance, "BUYING");
    // 22 more steps make 23, where the clock reads 2:40 PM. The deal in slot 23 has that very time
    // and still waits, as a deal shows once the clock has gone past it.
    Tick(m, 50 * 22);
    EXPECT_EQ(m.feed().size(), 1u);
    EXPECT_EQ(m.step(), 23);
    Tick(m, 50);  // the 24th advance
    EXPECT_EQ(m.feed().size(), 2u);
    EXPECT_EQ(m.ClockText(), "2:40 PM");  // the clock never reads later while it runs
    EXPECT_EQ(m.phase(), DeadlineDayModel::kRunning);
    Tick(m, 50);
    EXPECT_EQ(m.phase(), DeadlineDayModel::kBuzzer);
    EXPECT_EQ(m.ClockText(), "3:00 PM - THE BUZZER");
}

// 25 steps of 50 frames. With no deals the feed stays empty, which lets the test see its text
// change from the running one at frame 1249 to the final one at frame 1250. Zero deals take the
// plural.
TEST(DeadlineDayModel, TheBuzzerComes1250FramesAfterTheStart) {
    DeadlineDayModel m = Day({});
    m.Handle(Pressed(&FrameButtons::confirm));
    Tick(m, 1249);
    EXPECT_EQ(m.phase(), DeadlineDayModel::kRunning);
    EXPECT_EQ(m.EmptyFeedText(), "NOTHING YET. THE PHONES ARE STILL COLD.");
    Tick(m, 1);
    EXPECT_EQ(m.phase(), DeadlineDayModel::kBuzzer);
    EXPECT_EQ(m.EmptyFeedText(), "NOT A SINGLE DEAL. A QUIET DEADLINE.");
    EXPECT_EQ(m.CountText(), "0 DEALS ON THE DAY");
    EXPECT_EQ(m.CountsLine(), "4 BUYING   3 SELLING   9 STANDING PAT");
}

TEST(DeadlineDayModel, StopAndRestartResetTheTicksNotTheStep) {
    DeadlineDayModel m = Day({Deal(5, "a", "b")});
    m.Handle(Pressed(&FrameButtons::confirm));
    // 130 frames are two full steps and 30 frames towards the third.
    Tick(m, 130);
    EXPECT_EQ(m.step(), 2);
    EXPECT_EQ(m.ticks(), 30);
    m.Handle(Pressed(&FrameButtons::menu));
    EXPECT_EQ(m.phase(), DeadlineDayModel::kStopped);
    EXPECT_EQ(m.ticks(), 0);
    Tick(m, 500);  // the clock stands
    EXPECT_EQ(m.step(), 2);
    m.Handle(Pressed(&FrameButtons::menu));
    EXPECT_EQ(m.phase(), DeadlineDayModel::kRunning);
    // Stopping dropped the 30 frames already counted, so after the restart the third step needs a
    // full 50 again: 49 are too few.
    Tick(m, 49);
    EXPECT_EQ(m.step(), 2);
    Tick(m, 1);
    EXPECT_EQ(m.step(), 3);
}

// Each block starts from a new model, because a key means something else in each phase and the
// buzzer is not left again except by closing the screen.
TEST(DeadlineDayModel, KeysOfEachPhase) {
    DeadlineDayModel intro = Day({Deal(3, "a", "b"), Deal(9, "c", "d"), Deal(20, "e", "f")});
    // Start has nothing to stop before the clock runs, so the intro stays.
    EXPECT_FALSE(intro.Handle(Pressed(&FrameButtons::menu)).openTrades);
    EXPECT_EQ(intro.phase(), DeadlineDayModel::kIntro);
    intro.Handle(Pressed(&FrameButtons::back));  // just the deals
    EXPECT_EQ(intro.phase(), DeadlineDayModel::kBuzzer);
    EXPECT_EQ(intro.step(), 24);
    ASSERT_EQ(intro.feed().size(), 3u);
    EXPECT_EQ(intro.feed()[0].clubA, "Club e");  // the day's last on top
    EXPECT_EQ(intro.feed()[2].clubA, "Club a");

    DeadlineDayModel running = Day({Deal(3, "a", "b")});
    running.Handle(Pressed(&FrameButtons::confirm));
    // Three presses of the same button do three things: the first starts the clock, the second
    // skips to the buzzer, the third asks to close the screen.
    EXPECT_FALSE(running.Handle(Pressed(&FrameButtons::confirm)).openTrades);  // A skips while it runs
    EXPECT_EQ(running.phase(), DeadlineDayModel::kBuzzer);
    EXPECT_EQ(running.feed().size(), 1u);
    EXPECT_TRUE(running.Handle(Pressed(&FrameButtons::confirm)).pop);

    DeadlineDayModel stopped = Day({Deal(3, "a", "b")});
    stopped.Handle(Pressed(&FrameButtons::confirm));
    stopped.Handle(Pressed(&FrameButtons::menu));
    // The model only asks for the trades screen through the outcome. Its own phase stays stopped,
    // so the clock still stands when that screen closes.
    EXPECT_TRUE(stopped.Handle(Pressed(&FrameButtons::confirm)).openTrades);
    EXPECT_EQ(stopped.phase(), DeadlineDayModel::kStopped);
    EXPECT_TRUE(stopped.feed().empty());
    // Only each hint's button is named: the article of "MAKE A TRADE" stays.
    EXPECT_EQ(stopped.KeyLine(ui::PadBrand::Lettered),
              "A  MAKE A TRADE   START  RESUME THE CLOCK   B  SKIP TO THE BUZZER");
    EXPECT_EQ(stopped.KeyLine(ui::PadBrand::Keyboard),
              "ENTER  MAKE A TRADE   ESC  RESUME THE CLOCK   BKSP  SKIP TO THE BUZZER");
    stopped.Handle(Pressed(&FrameButtons::back));
    EXPECT_EQ(stopped.phase(), DeadlineDayModel::kBuzzer);
    EXPECT_TRUE(stopped.Handle(Pressed(&FrameButtons::back)).pop);

    // Both are set in the same frame, and the outcome carries the quit without a pop.
    FrameButtons quit;
    quit.quit = true;
    quit.confirm = true;
    const DeadlineDayOutcome out = Day({}).Handle(quit);
    EXPECT_TRUE(out.quit);
    EXPECT_FALSE(out.pop);
}

TEST(DeadlineDayModel, CountLineSaysOneDeal) {
    EXPECT_EQ(Day({Deal(3, "a", "b")}).CountText(), "1 DEAL ON THE DAY");
    EXPECT_EQ(Day({Deal(3, "a", "b"), Deal(4, "c", "d")}).CountText(), "2 DEALS ON THE DAY");
}

// The deals come in out of order and two lie outside slots 0 to 23. Slot -3 shows at the first
// advance like slot 0, and slot 2 at the third, without waiting for slot 40 listed before it. The
// frames add up to 50 + 100 + 1100 = 1250, so by the last check the buzzer has come and the late
// deal is in.
TEST(DeadlineDayModel, ADealOutsideTheDayHoldsNobodyBack) {
    DeadlineDayModel m = Day({Deal(40, "late", "x"), Deal(2, "early", "y"), Deal(-3, "before", "z")});
    m.Handle(Pressed(&FrameButtons::confirm));
    Tick(m, 50);
    ASSERT_EQ(m.feed().size(), 1u);
    EXPECT_EQ(m.feed()[0].clubA, "Club before");
    Tick(m, 100);
    ASSERT_EQ(m.feed().size(), 2u);
    EXPECT_EQ(m.feed()[0].clubA, "Club early");
    Tick(m, 50 * 22);  // the 24th advance shows the late one
    ASSERT_EQ(m.feed().size(), 3u);
    EXPECT_EQ(m.feed()[0].clubA, "Club late");
}

TEST(DeadlineDayModel, FeedTableLayout) {
    const DeadlineFeedLayout l = DeadlineFeedLayoutFor(1920, 1080);
    EXPECT_EQ(l.top, 270);
    EXPECT_EQ(l.rowHeight, 26);
    EXPECT_EQ(l.visibleRows, 24);
    EXPECT_EQ(l.columnX[0], 57);
    EXPECT_EQ(l.columnX[1], 239);
    EXPECT_EQ(l.endX, 1824);
    // A cell's room runs to the start of the next column less a gap of 8, here 174; the last
    // column, index 4, runs to endX instead.
    EXPECT_EQ(l.CellRoom(0), 239 - 57 - 8);
    EXPECT_EQ(l.CellRoom(4), 1824 - l.columnX[4] - 8);
    // A cell too long for its column is cut with "..", never inside a character.
    auto measure = [](const std::string& s) {
        int points = 0;
        // Steps from character to character, so a two-byte one counts 10 wide like a plain letter.
        // At width 100 ten characters fit, which leaves eight and the two dots.
        for (size_t i = 0; i < s.size(); i += norvik::Utf8CharLength(s, i)) ++points;
        return points * 10;
    };
    EXPECT_EQ(ui::FitWidth("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 100, measure), "ABCDEFGH..");
    // Eleven characters in 22 bytes: 110 wide, so it must be cut, and by characters, not bytes.
    EXPECT_EQ(ui::FitWidth("\xC3\x89\xC3\x89\xC3\x89\xC3\x89\xC3\x89\xC3\x89\xC3\x89\xC3\x89\xC3\x89\xC3\x89\xC3\x89", 100, measure),
              "\xC3\x89\xC3\x89\xC3\x89\xC3\x89\xC3\x89\xC3\x89\xC3\x89\xC3\x89..");
}

namespace {

// One row is one player moving. Rows with the same trade id make up one trade, whichever way the
// players go. Year 2030 and day 49 must match what the mailbox is asked for below.
Transaction DayTrade(int32_t tradeId, const std::string& name, const std::string& from, const std::string& to) {
    Transaction t;
    t.seasonYear = 2030;
    t.day = 49;
    t.playerName = name;
    t.fromClub = from;
    t.toClub = to;
    t.type = TransactionType::Trade;
    t.tradeId = tradeId;
    return t;
}

// The trade id ties a deal to its transaction rows, so the model doesn't count the same trade
// twice.
DeadlineDeal DeskDeal(int32_t tradeId, int32_t hour, const std::string& a, const std::string& b,
                      const std::string& aGives, const std::string& bGives) {
    DeadlineDeal d = Deal(hour, a, b, aGives, bGives);
    d.tradeId = tradeId;
    return d;
}

}  // namespace

// Eight rows hold four trades: 4, 5, 7 and 8. Only 5 and 8 have a deal with a slot. Trade 4 comes
// before them and takes the opening time; 7 follows 5 and takes its time, slot 3 or 8:00 AM.
TEST(DeadlineDayModel, TheFeedAndItsCountHoldEveryTradeOfTheDayAsTheMailboxCountsThem) {
    // The desks dealt trades 5 and 8; before them the user traded (4), after
    // the first a crowded club sent a player off for a pick (7).
    std::vector<Transaction> day = {
        DayTrade(4, "ANNA AMES", "anaheim", "boston"), DayTrade(4, "BEA BERG", "anaheim", "boston"),
        DayTrade(4, "GIA GRAY", "boston", "anaheim"),  DayTrade(5, "JOHN SMITH", "calgary", "dallas"),
        DayTrade(5, "PAUL ROY", "dallas", "calgary"),  DayTrade(7, "ERIN EDDY", "dallas", "chicago"),
        DayTrade(8, "KIM KEMP", "edmonton", "florida"), DayTrade(8, "LIV LUND", "florida", "edmonton"),
    };
    DeadlineDayResult r;
    r.deals = {DeskDeal(5, 3, "calgary", "dallas", "JOHN SMITH", "PAUL ROY"),
               DeskDeal(8, 10, "edmonton", "florida", "KIM KEMP", "LIV LUND")};
    DeadlineDayModel m(std::move(r), [](const std::string& club) { return "Club " + club; }, [&] { return day; });
    EXPECT_EQ(m.CountText(), "4 DEALS ON THE DAY");
    const std::vector<MailLine> mail = MailboxLines(day, "anaheim", [](const std::string& c) { return c; }, 2030, {},
                                                    49, {}, 81, nullptr);
    // The loop checks the text only on a summary line, so without this flag a mailbox with no
    // summary would pass.
    bool summary = false;
    for (const MailLine& line : mail)
        if (line.summary) {
            summary = true;
            EXPECT_EQ(line.text, "TRADE DEADLINE - 4 DEALS");
        }
    EXPECT_TRUE(summary);

    m.SkipToBuzzer();
    ASSERT_EQ(m.feed().size(), 4u);
    // Newest first: 8 at 10:20 AM, 7 and 5 at 8:00 AM (7 made after 5), 4 at 7:00 AM.
    EXPECT_EQ(m.feed()[0].clubA, "Club edmonton");
    EXPECT_EQ(m.feed()[1].time, "8:00 AM");
    EXPECT_EQ(m.feed()[1].clubB, "Club chicago");
    EXPECT_EQ(m.feed()[1].clubBGets, "E. EDDY");
    EXPECT_EQ(m.feed()[1].clubAGets, "--") << "a pick is no player";
    EXPECT_EQ(m.feed()[2].clubA, "Club calgary");
    EXPECT_EQ(m.feed()[3].time, "7:00 AM");
    EXPECT_EQ(m.feed()[3].clubB, "Club boston");
    // Both players that went to Boston under trade 4 share one cell.
    EXPECT_EQ(m.feed()[3].clubBGets, "A. AMES, B. BERG");
    EXPECT_EQ(m.feed()[3].clubA, "Club anaheim");
    EXPECT_EQ(m.feed()[3].clubAGets, "G. GRAY");
}

TEST(DeadlineDayModel, ATradeMadeWhileTheClockStandsJoinsTheFeedAtItsTime) {
    std::vector<Transaction> day = {DayTrade(5, "JOHN SMITH", "calgary", "dallas"),
                                    DayTrade(5, "PAUL ROY", "dallas", "calgary")};
    DeadlineDayResult r;
    r.deals = {DeskDeal(5, 20, "calgary", "dallas", "JOHN SMITH", "PAUL ROY")};
    // The lambda reads day by reference at each call, so rows pushed later reach the model when it
    // asks again.
    DeadlineDayModel m(std::move(r), [](const std::string& club) { return "Club " + club; }, [&] { return day; });
    m.Handle(Pressed(&FrameButtons::confirm));
    Tick(m, 50 * 4);
    m.Handle(Pressed(&FrameButtons::menu));
    ASSERT_EQ(m.phase(), DeadlineDayModel::kStopped);
    EXPECT_EQ(m.ClockText(), "8:20 AM");
    // Trade 5 is known from the start but waits for slot 20, 1:40 PM, so it must not be taken for
    // a new one.
    m.TakeInNewTrades();
    EXPECT_TRUE(m.feed().empty()) << "nothing new";

    day.push_back(DayTrade(9, "ANNA AMES", "anaheim", "boston"));
    day.push_back(DayTrade(9, "GIA GRAY", "boston", "anaheim"));
    m.TakeInNewTrades();
    ASSERT_EQ(m.feed().size(), 1u);
    // A new trade takes the time the clock stands at: four steps of 20 minutes after 7:00 AM.
    EXPECT_EQ(m.feed()[0].time, "8:20 AM");
    EXPECT_EQ(m.feed()[0].clubA, "Club anaheim");
    EXPECT_EQ(m.CountText(), "2 DEALS ON THE DAY");
    m.TakeInNewTrades();
    EXPECT_EQ(m.feed().size(), 1u) << "each trade once";

    m.SkipToBuzzer();
    ASSERT_EQ(m.feed().size(), 2u);
    EXPECT_EQ(m.feed()[0].clubA, "Club calgary") << "the desks' later deal still comes at its hour";
}
