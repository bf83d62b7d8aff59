// The season hub screen: drawn with and without its fonts, its menu closing
// up on a short window, the autosave notice's blink, the off-season progress
// frame and its throttle, the screens it opens over itself and the main
// menu's way back into a saved season.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/logger.h"
#include "franchise/save/seasonFile.h"
#include "franchise/season/mailLine.h"
#include "screens/hub/seasonHubState.h"
#include "screens/hub/seasonHubFixture.h"
#include "screens/market/waiversState.h"
#include "support/screenFixture.h"
#include "ui/menuState.h"
#include "ui/palette.h"
#include "ui/textDraw.h"
#include "ui/textFormat.h"

namespace {

namespace fs = std::filesystem;

// Runs the hub on the screen fixture with a hand-set clock, so blink and throttle times stand
// still until a test moves them. The log is emptied for each test, which lets Logged count from
// zero.
class HubScreen : public testsupport::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        norvik::Logger::messages.clear();
        norvik::SetActiveClock(&clock_);
    }
    void TearDown() override {
        // clock_ is a member of this fixture, so the global pointer to it has to be withdrawn
        // before the fixture goes away.
        norvik::SetActiveClock(nullptr);
        ScreenTest::TearDown();
    }

    // The tests use the returned pointer without owning it: it is good only while the hub is on
    // the machine's stack.
    SeasonHubState* Open(Season season, int width = kWidth, int height = kHeight) {
        return Show(new SeasonHubState(Context(width, height), std::move(season)));
    }

    static int Logged(const std::string& text) {
        int n = 0;
        for (const norvik::LogEntry& e : norvik::Logger::messages) n += e.message.find(text) != std::string::npos;
        return n;
    }

    // The frame now presented, as RGBA8888 words.
    std::vector<Uint32> Frame(int width = kWidth, int height = kHeight) {
        std::vector<Uint32> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
        // The format is fixed and the rows are packed at four bytes a pixel, so pixel (x, y) is
        // word y * width + x and compares directly with Word, whatever the renderer's own format
        // is.
        EXPECT_EQ(SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA8888, pixels.data(), width * 4), 0);
        return pixels;
    }
    static Uint32 Word(SDL_Color c) {
        // Red lands in the top byte and alpha is forced to FF, so only fully opaque pixels can
        // match: red 255, green 0, blue 16 gives 0xFF0010FF. The colour's own alpha is ignored.
        return (Uint32{c.r} << 24) | (Uint32{c.g} << 16) | (Uint32{c.b} << 8) | 0xFFu;
    }
    // Pixels of the colour in [x0, x1) x [y0, y1).
    static int CountOf(const std::vector<Uint32>& frame, Uint32 colour, int x0, int y0, int x1, int y1,
                       int width = kWidth) {
        // The bounds are not checked against the frame, so the rectangle must lie inside it and
        // width must be the width the frame was read with.
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += frame[static_cast<size_t>(y) * width + x] == colour ? 1 : 0;
        return n;
    }

    norvik::ManualClock clock_;
};

TEST_F(HubScreen, DrawsItsTextsOverTheBackdropAndOnlyTheBackdropWithoutAFont) {
    SeasonHubState* hub = Open(hubtest::FourClubSeason());
    EXPECT_EQ(Logged("SeasonHubState: failed to load font - "), 0);
    hub->render();
    std::vector<Uint32> frame = Frame();
    const Uint32 ground = frame[0];
    EXPECT_GT(kWidth * kHeight - CountOf(frame, ground, 0, 0, kWidth, kHeight), 1000) << "the texts are drawn";
    EXPECT_GT(CountOf(frame, Word(ui::kPanelGold), 0, kHeight / 3, kWidth, kHeight / 3 + 40), 0)
        << "the highlighted entry";
}

TEST_F(HubScreen, WithoutItsFontTheHubSaysSoOnceAndDrawsTheBackdropAlone) {
    // Removed before the hub is built, because the hub loads its font on opening: the failure is
    // already logged before the first render, and the two renders add no second line.
    fs::remove(base() / "assets/gfx/fonts/GF-VarkoNarrow.TTF");
    if (ScaledFont(22, kHeight, store_.get()) != nullptr) GTEST_SKIP() << "the font was opened by an earlier test of this process";
    SeasonHubState* hub = Open(hubtest::FourClubSeason());
    EXPECT_EQ(Logged("SeasonHubState: failed to load font - "), 1);
    hub->render();
    const std::vector<Uint32> frame = Frame();
    EXPECT_EQ(CountOf(frame, frame[0], 0, 0, kWidth, kHeight), kWidth * kHeight) << "one veiled ground, nothing on it";
    hub->render();
    EXPECT_EQ(Logged("SeasonHubState: failed to load font - "), 1);
}

TEST_F(HubScreen, ManyEntriesOnShortWindowsNeverOverlap) {
    Season season = hubtest::FourClubSeason();
    // Thirteen entries at a height of 200 leave about 15 pixels each at best (200 / 13), so the
    // menu has to close up. The test asks for one font line between neighbouring tops, not that
    // the whole menu fits.
    for (const int height : {200, 300, 480, 720}) {
        auto session = hubtest::SessionOf(season);
        auto* hub = Show(new SeasonHubState(Context(800, height), std::move(session)));
        hub->model().SimOneDay();  // past the cup's start: every regular-season entry
        ASSERT_GE(hub->model().items().size(), 13u);
        const std::vector<int> tops = hub->EntryTops();
        const int line = FontHeight(ScaledFont(22, height, store_.get()));
        ASSERT_GT(line, 0);
        for (size_t i = 1; i < tops.size(); ++i)
            EXPECT_GE(tops[i] - tops[i - 1], line) << "entry " << i << " at height " << height;
        hub->render();
    }
}

TEST_F(HubScreen, TheAutosaveNoticeBlinksForNineHundredMillisecondsAfterASaveWrittenAtOnce) {
    SeasonHubState* hub = Open(hubtest::FourClubSeason());
    // The clock counts in microseconds, so this is 1000 ms, the moment of the request and also of
    // the write. A case at 1250 below is therefore 250 ms into the blink.
    clock_.Advance(1000 * 1000);
    hub->model().Autosave();
    hub->update();
    EXPECT_TRUE(hub->model().savePending()) << "what the save keeps is drawn before the file is written";
    hub->render();
    hub->update();  // written at the first update after that frame
    ASSERT_FALSE(hub->model().savePending());
    ASSERT_TRUE(hub->model().saveNoticeShown());
    const Uint32 gold = Word(ui::kGold);
    auto noticeDrawn = [&](uint32_t at) {
        clock_.nowMicros = static_cast<uint64_t>(at) * 1000;
        hub->render();
        const std::vector<Uint32> frame = Frame();
        return CountOf(frame, gold, kWidth * 3 / 4, kHeight / 24, kWidth, kHeight / 24 + 30) > 0;
    };
    struct Case {
        uint32_t at;
        bool drawn;
    };
    // The blink changes every 300 ms from 1000: 350 / 300 is 1, hidden; 650 / 300 is 2, drawn. At
    // 2400 the phase would be 4 and visible again, so that case shows the 900 ms limit.
    for (const Case& c : {Case{1000, true}, Case{1250, true}, Case{1350, false}, Case{1650, true}, Case{1950, false},
                          Case{2400, false}})
        EXPECT_EQ(noticeDrawn(c.at), c.drawn) << c.at;
}

TEST_F(HubScreen, TheProgressFrameFillsAFifthAStageAndIsDrawnOnChangeOrAfterATenthOfASecond) {
    SeasonHubState* hub = Open(hubtest::FourClubSeason());
    const Uint32 gold = Word(ui::kPanelGold);
    // A row of pixels through the bar; counting the gold in it gives the filled width.
    const int barY = kHeight / 2 + ui::Scaled(20, kHeight) + ui::Scaled(11, kHeight);
    auto filled = [&] {
        const std::vector<Uint32> frame = Frame();
        return CountOf(frame, gold, 0, barY, kWidth, barY + 1);
    };
    clock_.nowMicros = 1000 * 1000;
    hub->DrawOffSeasonProgress(0, 0, 0);
    EXPECT_EQ(hub->progressShownValue(), 0);
    EXPECT_EQ(filled(), 0);
    // The outline covers the box's first and last column.
    hub->DrawOffSeasonProgress(2, 0, 0);
    EXPECT_EQ(hub->progressShownValue(), 40) << "a total of 0 shows the stage alone";
    EXPECT_EQ(filled(), kWidth / 2 * 40 / 100 - 1);
    // Stage 4 with 6 of 6 steps is 80 + 20 = 100, and the full bar loses both end columns. In the
    // same way 3, 2, 6 is 60 + 20 * 2 / 6, cut to 66.
    hub->DrawOffSeasonProgress(4, 6, 6);
    EXPECT_EQ(hub->progressShownValue(), 100);
    EXPECT_EQ(filled(), kWidth / 2 - 2);
    EXPECT_EQ(OffSeasonProgressValue(3, 2, 6), 66);

    // The same value 50 ms later is not drawn again; 100 ms after the first it is.
    clock_.nowMicros = 2000 * 1000;
    // 20 + 20 * 3 / 6 is 30, a change from 100, so it is drawn at 2000. At 2050 the same value is
    // skipped and the shown time stays; at 2100 the full 100 ms have passed.
    hub->DrawOffSeasonProgress(1, 3, 6);
    EXPECT_EQ(hub->progressShownTicks(), 2000u);
    clock_.nowMicros = 2050 * 1000;
    hub->DrawOffSeasonProgress(1, 3, 6);
    EXPECT_EQ(hub->progressShownTicks(), 2000u);
    clock_.nowMicros = 2100 * 1000;
    hub->DrawOffSeasonProgress(1, 3, 6);
    EXPECT_EQ(hub->progressShownTicks(), 2100u);
}

TEST_F(HubScreen, ThePlayedGameAndTheSettingsPageOpenOverTheHubAndHandBackToIt) {
    Season season = hubtest::FourClubSeason();
    SeasonHubState* hub = Open(season);
    // A screen's first poll reports no edges, so it is spent here before a key is pressed. The
    // same call is repeated each time the hub has come back from another screen.
    hub->processInput();
    // The cup comes first: its start opens the cup view, B returns to the
    // hub's cup rows, and SKIP TO CUP CHAMPION ends it.
    ASSERT_EQ(hub->model().items().front(), SeasonHubItem::StartIntlCup);
    Press(hub, {SDLK_RETURN});
    ASSERT_EQ(machine_.top()->getStateID(), "CUP");
    machine_.top()->processInput();  // the hub polled last: the view's first poll reports no edges
    Press(machine_.top(), {SDLK_BACKSPACE});
    ASSERT_EQ(machine_.top(), hub);
    ASSERT_EQ(hub->model().items().front(), SeasonHubItem::IntlCup);
    hub->model().SetCursor(3);
    ASSERT_EQ(hub->model().items()[3], SeasonHubItem::SkipToCupChampion);
    hub->processInput();
    Press(hub, {SDLK_RETURN});
    while (machine_.top() != hub) machine_.popState();
    ASSERT_TRUE(hub->model().Cup().squads.empty()) << hub->model().flash();
    hub->model().SetCursor(0);
    hub->processInput();
    // Pressing Return on another row would open something else, so the test ends here if the cup's
    // end did not bring the game row to the top.
    if (hub->model().items()[static_cast<size_t>(hub->model().cursor())] != SeasonHubItem::PlayNextGame) {
        FAIL() << "no PLAY NEXT GAME once the cup is over";
    }
    Press(hub, {SDLK_RETURN});
    ASSERT_NE(machine_.top(), hub);
    EXPECT_EQ(machine_.top()->getStateID(), "RINK");
    EXPECT_EQ(machine_.depth(), 2u);
    // Taking the match off the stack without a result is the same as leaving it early: the hub
    // resumes and decides the day's other games.
    machine_.popState();
    EXPECT_EQ(machine_.top(), hub);
    EXPECT_FALSE(hub->model().rinkResult().played) << "left before its end: nothing recorded";
    // The user's game is next again, the last of its day: the day's other games are decided.
    const Season& after = hub->model().season();
    ASSERT_LT(after.nextGame, static_cast<int32_t>(after.schedule.size()));
    const ScheduledGame& next = after.schedule[static_cast<size_t>(after.nextGame)];
    EXPECT_TRUE(next.home == after.playerTeam || next.away == after.playerTeam);
    // The local season was copied into the hub and has not moved, so it still tells which day the
    // user's game belonged to.
    EXPECT_EQ(next.day, season.NextPlayerFixture()->day);
    // The size is tested first, so the last game of the schedule counts as the last of its day and
    // nothing is read past the end.
    const bool lastOfDay = static_cast<size_t>(after.nextGame) + 1 == after.schedule.size() ||
                           after.schedule[static_cast<size_t>(after.nextGame) + 1].day != next.day;
    EXPECT_TRUE(lastOfDay);

    hub->model().SetCursor(static_cast<int>(hub->model().items().size()) - 2);
    ASSERT_EQ(hub->model().items()[static_cast<size_t>(hub->model().cursor())], SeasonHubItem::Settings);
    hub->processInput();
    Press(hub, {SDLK_RETURN});
    ASSERT_NE(dynamic_cast<MenuState*>(machine_.top()), nullptr);
    EXPECT_EQ(machine_.depth(), 2u);
    machine_.popState();
    EXPECT_EQ(machine_.top(), hub);
}

// The key that simulated the last day stays down for half a second: it
// starts nothing, and the cursor waits on START THE PLAYOFFS for a press of
// its own.
TEST_F(HubScreen, AKeyHeldFromTheLastDayLeavesTheCursorOnStartThePlayoffsAndStartsNothing) {
    SeasonHubState* hub = Open(hubtest::AllButTheLastDay(8, true));
    hub->processInput();
    const SeasonHubModel& m = hub->model();
    ASSERT_EQ(m.items().front(), SeasonHubItem::SimDay);
    ASSERT_EQ(m.cursor(), 0);
    // The key goes into the set by hand and is taken out further down, so that it stays down over
    // all the polls between. The first poll sees it go down and simulates the last day; the later
    // ones see no new press.
    input_.keys.insert(SDLK_RETURN);
    for (int frame = 0; frame < 30 && machine_.top() == hub; ++frame) {
        hub->processInput();
        hub->update();
    }
    ASSERT_EQ(machine_.top(), hub);
    ASSERT_LT(m.cursor(), static_cast<int>(m.items().size()));
    EXPECT_EQ(m.items()[static_cast<size_t>(m.cursor())], SeasonHubItem::StartThePlayoffs);
    EXPECT_TRUE(m.season().playoffs.rounds.empty());
    input_.keys.erase(SDLK_RETURN);
    // One poll with the key up, so that the next Return is a new press; letting go alone starts
    // nothing.
    hub->processInput();
    EXPECT_TRUE(m.season().playoffs.rounds.empty());
    Press(hub, {SDLK_RETURN});
    EXPECT_FALSE(m.season().playoffs.rounds.empty()) << "a press of its own starts them";
}

TEST_F(HubScreen, TheMailboxReadsTheHubsLettersAndClearsItsCountAndTheRecordsOpenOverTheHub) {
    std::unique_ptr<FranchiseSession> session = hubtest::SessionOf(hubtest::FourClubSeason());
    for (int day = 0; day < 3; ++day) {
        MailLine letter;
        letter.day = day;
        letter.text = "LETTER " + std::to_string(day);
        session->franchise.mail.push_back(letter);
    }
    // The letters are put straight into the franchise, so the unread count has to be set along
    // with them. The hub may add letters of its own on opening, hence at least 3 below.
    session->run.unreadMail = 3;
    SeasonHubState* hub = Show(new SeasonHubState(Context(kWidth, kHeight), std::move(session)));
    hub->processInput();
    const std::vector<SeasonHubItem>& items = hub->model().items();
    // items is a reference, so each call reads the list as it is at that moment. -1 means the
    // entry is not offered, which has to be ruled out before the value is used as a cursor.
    auto place = [&](SeasonHubItem item) {
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i] == item) return static_cast<int>(i);
        return -1;
    };
    const int32_t unread = hub->model().unreadMail();
    ASSERT_GE(unread, 3);
    EXPECT_EQ(hub->model().ItemLabel(SeasonHubItem::Mailbox), "MAILBOX (" + std::to_string(unread) + ")");

    ASSERT_GE(place(SeasonHubItem::Mailbox), 0);
    hub->model().SetCursor(place(SeasonHubItem::Mailbox));
    Press(hub, {SDLK_RETURN});
    ASSERT_NE(machine_.top(), hub);
    EXPECT_EQ(machine_.top()->getStateID(), "MAILBOX");
    EXPECT_EQ(Logged("does not have yet"), 0);
    machine_.popState();
    EXPECT_EQ(machine_.top(), hub);
    EXPECT_EQ(hub->model().unreadMail(), 0) << "leaving the mailbox read the hub's own letters";
    EXPECT_EQ(hub->model().ItemLabel(SeasonHubItem::Mailbox), "MAILBOX");

    ASSERT_GE(place(SeasonHubItem::Records), 0);
    hub->model().SetCursor(place(SeasonHubItem::Records));
    hub->processInput();
    Press(hub, {SDLK_RETURN});
    EXPECT_EQ(machine_.top()->getStateID(), "RECORDS");
    EXPECT_EQ(machine_.depth(), 2u);
    machine_.popState();
    EXPECT_EQ(machine_.top(), hub);
}

TEST_F(HubScreen, TheMainMenuContinuesTheSavedSeasonOnTheHub) {
    Season season = hubtest::FourClubSeason();
    ASSERT_TRUE(SaveSeasonFile(season, kSeasonSavePath));
    auto* menu = Show(static_cast<MenuState*>(BuildScreen(ScreenRoute::MainMenu, Context())));
    // Walks down the rows to the wanted label. The 40 presses are a limit for a label that is not
    // there, which is why the row is checked before Continue Season is chosen.
    auto select = [&](const std::string& wanted) {
        for (int guard = 0; guard < 40 && menu->rows()[static_cast<size_t>(menu->selected())].label != wanted; ++guard)
            Press(menu, {SDLK_DOWN});
    };
    select("PLAY");
    Press(menu, {SDLK_RETURN});
    select("Continue Season");
    ASSERT_EQ(menu->rows()[static_cast<size_t>(menu->selected())].label, "Continue Season");
    Press(menu, {SDLK_RETURN});
    auto* hub = dynamic_cast<SeasonHubState*>(machine_.top());
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->model().season(), season);
}

TEST_F(HubScreen, LeavingTheHubWritesItsRequestedSave) {
    {
        SeasonHubState* hub = Open(hubtest::FourClubSeason());
        hub->model().SimOneDay();
        EXPECT_FALSE(Exists("data/saves/games/season.sav"));
        // Clearing the stack takes the hub down without another update or frame, so the file can
        // come only from the save made on leaving.
        machine_.clean();
    }
    Season saved;
    ASSERT_TRUE(LoadSeasonFile(saved, kSeasonSavePath));
    EXPECT_GT(saved.nextGame, 0);
}

}  // namespace

TEST_F(HubScreen, TheDraftEntriesAndTheDevelopmentReportOpenOverTheHub) {
    Season season = hubtest::SeasonOf(hubtest::TopClubs(3), 10);
    hubtest::PlayOut(season);
    std::unique_ptr<FranchiseSession> session = hubtest::SessionOf(std::move(season));
    session->franchise.clubRosters["barrie"] = hubtest::Generated("barrie");  // the class comes from here
    // Taken before the session is moved into the hub: the move hands over the pointer and leaves
    // the franchise where it is, so the reference holds as long as the hub keeps the session.
    Franchise& franchise = session->franchise;
    SeasonHubState* hub = Show(new SeasonHubState(Context(kWidth, kHeight), std::move(session)));
    hub->processInput();
    auto place = [&](SeasonHubItem item) {
        const std::vector<SeasonHubItem>& items = hub->model().items();
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i] == item) return static_cast<int>(i);
        return -1;
    };
    auto choose = [&](SeasonHubItem item) {
        ASSERT_GE(place(item), 0) << hub->model().ItemLabel(item);
        hub->processInput();  // the hub's first frame back reads no presses
        hub->model().SetCursor(place(item));
        Press(hub, {SDLK_RETURN});
        machine_.top()->processInput();  // its first frame after the hub polled reads no presses
    };

    choose(SeasonHubItem::DraftClass);
    ASSERT_EQ(machine_.top()->getStateID(), "DRAFT_CLASS");
    Press(machine_.top(), {SDLK_BACKSPACE});
    machine_.sweepDefunct();
    EXPECT_EQ(machine_.top(), hub);
    EXPECT_TRUE(franchise.draftPicks.empty()) << "the view changes nothing";

    choose(SeasonHubItem::RunTheDraft);
    // Both draft entries open a screen of the same id. Opened from this one, Backspace runs the
    // picks that are left instead of just leaving.
    ASSERT_EQ(machine_.top()->getStateID(), "DRAFT_CLASS");
    Press(machine_.top(), {SDLK_BACKSPACE});  // the rest simulated
    machine_.sweepDefunct();
    EXPECT_EQ(machine_.top(), hub);
    EXPECT_FALSE(franchise.draftPicks.empty());
    EXPECT_TRUE(hub->model().DraftHeldThisYear());
    EXPECT_EQ(place(SeasonHubItem::RunTheDraft), -1) << "the draft is no longer offered";
    ASSERT_TRUE(hub->model().savePending());
    // A requested save waits for a drawn frame, so the render has to come before the update.
    hub->render();
    hub->update();  // the requested save written
    const std::string saved = ReadFile(hub->model().session()->savePath);
    EXPECT_NE(saved.find("\nfpick="), std::string::npos) << "the save holds the year's picks";

    choose(SeasonHubItem::PlayerDevelopment);
    ASSERT_EQ(machine_.top()->getStateID(), "PLAYER_DEVELOPMENT");
    Press(machine_.top(), {SDLK_ESCAPE});
    Press(machine_.top(), {SDLK_RETURN});
    machine_.sweepDefunct();
    EXPECT_EQ(machine_.top(), hub);
    EXPECT_EQ(hub->model().season().startYear, hubtest::kYear + 1) << "the advance it asked for ran the year end";
    // rfind from position 0 can match only at the very start, so this is a prefix test and the
    // flash may go on after it.
    EXPECT_EQ(hub->model().flash().rfind("SEASON 2031-32 BEGINS", 0), 0u) << hub->model().flash();
}

TEST_F(HubScreen, TheWaiverWireOpensOverTheHubAndItsClaimsWaitForTheNextDay) {
    std::unique_ptr<FranchiseSession> session = hubtest::SessionOf(hubtest::FourClubSeason());
    const std::vector<std::string> clubs = hubtest::TopClubs(4);
    FranchiseRoster& holder = session->franchise.clubRosters[clubs[2]];
    const uint64_t waived = holder.mainSkaters.front().player.key;
    session->franchise.waivers.push_back({waived, clubs[2], clubs[1], 0});
    SeasonHubState* hub = Show(new SeasonHubState(Context(kWidth, kHeight), std::move(session)));
    // No key is pressed: with a player on waivers the hub opens the wire by itself in its first
    // update.
    hub->update();
    ASSERT_EQ(machine_.top()->getStateID(), "WAIVERS");
    auto* wire = dynamic_cast<WaiversState*>(machine_.top());
    ASSERT_NE(wire, nullptr);
    machine_.render();  // the wire is in sight before a key counts
    wire->processInput();
    Press(wire, {SDLK_RETURN});
    if (wire->model().mode() == WaiversModel::Mode::Picker) Press(wire, {SDLK_RETURN});  // somebody goes down
    ASSERT_TRUE(wire->model().rows()[0].claim);
    Press(wire, {SDLK_BACKSPACE});
    machine_.sweepDefunct();
    ASSERT_EQ(machine_.top(), hub);
    // Leaving the wire has turned the marked row into an intent of the session. A second update
    // then does not open the wire again.
    ASSERT_EQ(hub->model().session()->run.waiverIntents.size(), 1u);
    EXPECT_EQ(hub->model().session()->run.waiverIntents[0].playerKey, waived);
    hub->update();
    EXPECT_EQ(machine_.top(), hub) << "once a day";
}

TEST_F(HubScreen, TheWireThatOpensByItselfTakesNoKeyPressedBeforeItWasSeen) {
    // The keys a person presses for the hub right after Continue reach the
    // wire the hub opened in its first frame only once the wire was drawn.
    std::unique_ptr<FranchiseSession> session = hubtest::SessionOf(hubtest::FourClubSeason());
    const std::vector<std::string> clubs = hubtest::TopClubs(4);
    FranchiseRoster& holder = session->franchise.clubRosters[clubs[2]];
    session->franchise.waivers.push_back({holder.mainSkaters.front().player.key, clubs[2], clubs[1], 0});
    SeasonHubState* hub = Show(new SeasonHubState(Context(kWidth, kHeight), std::move(session)));
    hub->update();
    auto* wire = dynamic_cast<WaiversState*>(machine_.top());
    ASSERT_NE(wire, nullptr);
    // The wire has not been rendered yet, so all three presses are dropped; taken as real, a
    // Return would have claimed or opened the picker.
    for (SDL_Keycode key : {SDLK_DOWN, SDLK_RETURN, SDLK_RETURN}) Press(wire, {key});
    EXPECT_EQ(wire->model().mode(), WaiversModel::Mode::Wire);
    EXPECT_FALSE(wire->model().rows()[0].claim);
    machine_.render();
    Press(wire, {SDLK_RETURN});  // the poll after the first picture may hold a press made while it was drawn
    EXPECT_FALSE(wire->model().rows()[0].claim);
    EXPECT_EQ(wire->model().mode(), WaiversModel::Mode::Wire);
    // The second press after the picture is the first that counts. It claims at once, or opens the
    // picker when somebody has to be sent down first.
    Press(wire, {SDLK_RETURN});
    EXPECT_TRUE(wire->model().rows()[0].claim || wire->model().mode() == WaiversModel::Mode::Picker);
}

namespace {

TEST_F(HubScreen, TheFinalOpensTheCeremonyOverTheHubAndTheAdvanceDrawsItsProgressToTheEnd) {
    Season season = hubtest::FourClubSeason();
    hubtest::PlayOut(season);
    hubtest::StartBracket(season, 2, 1);
    SeasonHubState* hub = Show(new SeasonHubState(Context(kWidth, kHeight), hubtest::SessionOf(season)));
    hub->processInput();
    const std::vector<SeasonHubItem>& items = hub->model().items();
    const auto place = [&](SeasonHubItem item) {
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i] == item) return static_cast<int>(i);
        return -1;
    };
    ASSERT_GE(place(SeasonHubItem::SimPlayoffGame), 0);
    hub->model().SetCursor(place(SeasonHubItem::SimPlayoffGame));
    Press(hub, {SDLK_RETURN});
    EXPECT_EQ(machine_.top(), hub) << "the ceremony comes with the next frame";
    hub->update();
    ASSERT_NE(machine_.top(), hub);
    EXPECT_EQ(machine_.top()->getStateID(), "CEREMONY");
    machine_.popState();
    ASSERT_EQ(machine_.top(), hub);
    hub->update();
    EXPECT_EQ(machine_.top(), hub) << "one ceremony";

    ASSERT_GE(place(SeasonHubItem::AdvanceSeason), 0);
    hub->model().SetCursor(place(SeasonHubItem::AdvanceSeason));
    hub->processInput();
    Press(hub, {SDLK_RETURN});
    EXPECT_EQ(hub->progressShownValue(), 100);
    EXPECT_EQ(hub->model().season().startYear, hubtest::kYear + 1);
    EXPECT_EQ(place(SeasonHubItem::AdvanceSeason), -1);
    EXPECT_EQ(hub->model().flash().rfind("SEASON 2031-32 BEGINS", 0), 0u) << hub->model().flash();
}

}  // namespace

TEST_F(HubScreen, TheHubStandsStillButWhileItsAutosaveNoticeIsDue) {
    SeasonHubState* hub = Open(hubtest::FourClubSeason());
    clock_.Advance(1000 * 1000);
    hub->update();
    hub->renderFrame();
    EXPECT_TRUE(hub->StillFrame()) << "nothing to save, nothing moves";
    hub->model().Autosave();
    EXPECT_FALSE(hub->StillFrame()) << "the notice blinks from the request on";
    hub->renderFrame();
    hub->update();  // written
    ASSERT_FALSE(hub->model().savePending());
    // 899 ms after the write is still within the blink; 1000 more microseconds make it 900, the
    // first moment at which the hub stands still again.
    clock_.Advance(899 * 1000);
    EXPECT_FALSE(hub->StillFrame()) << "it blinks on for 900 ms after the write";
    clock_.Advance(1000);
    EXPECT_TRUE(hub->StillFrame());
}
