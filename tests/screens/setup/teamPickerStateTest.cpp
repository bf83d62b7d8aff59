// The team picker on a hidden window with injected keys and the real club
// table, in a temporary base with a fixed seed and year: the menu rows and
// the empty franchise slot open it, the practice flow reaches the drill
// picker, an exhibition passes the game setup and starts a match the
// computer plays for the visitors,
// the three creations save, archive one run each and reach the
// menu (also when the archive or the save folder cannot be written), the
// online league's wipe question, the board and drawing.
#include <gtest/gtest.h>

#include <SDL.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/logger.h"
#include "engine/randomSeam.h"
#include "franchise/save/saveSlots.h"
#include "franchise/save/seasonFile.h"
#include "history/historyArchive.h"
#include "history/historyRepository.h"
#include "rink/screen/rinkState.h"
#include "match/teamTallies.h"
#include "screens/online/onlineLeagueLobbyState.h"
#include "screens/setup/franchiseSlotState.h"
#include "screens/setup/gameSetupState.h"
#include "screens/setup/practiceDrillPickerState.h"
#include "screens/hub/seasonHubState.h"
#include "screens/setup/teamPickerState.h"
#include "support/screenFixture.h"
#include "ui/menuState.h"
#include "match/rinkHumans.h"

namespace {

class PickerScreen : public testsupport::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        norvik::SetClockSeedSource([] { return 4242u; });
        norvik::SetWallClockYearSource([] { return 2031; });
        norvik::Logger::messages.clear();
    }

    TeamPickerState* Open(PickerFlow flow, int slot = 1, const std::string& league = "") {
        return Show(new TeamPickerState(Context(), flow, slot, league));
    }

    std::string TopId() const { return machine_.top() == nullptr ? "" : machine_.top()->getStateID(); }

    static bool Logged(const std::string& text) {
        return std::any_of(norvik::Logger::messages.begin(), norvik::Logger::messages.end(),
                           [&](const norvik::LogEntry& e) { return e.message.find(text) != std::string::npos; });
    }

    static std::vector<int32_t> RunIds() {
        Database archive;
        if (!OpenHistoryArchive(archive)) return {};
        return HistoryRepository::ListRunIds(archive);
    }

    void PressKey(norvik::GameState* screen, SDL_Keycode key) { Press(screen, {key}); }
};

}  // namespace

TEST_F(PickerScreen, MenuRowsOpenThePickerForTheirFlowAndLeague) {
    struct Case {
        std::vector<const char*> path;
        PickerFlow flow;
        std::string firstTab;
        size_t tabs;  // 0: more than one
    } cases[] = {
        {{"PLAY", "Exhibition"}, PickerFlow::Exhibition, "TOP_LEAGUE", 0},
        {{"PLAY", "Practice"}, PickerFlow::Practice, "TOP_LEAGUE", 0},
        {{"PLAY", "Season"}, PickerFlow::NewSeason, "TOP_LEAGUE", 0},
        {{"PLAY", "International Teams", "MEN"}, PickerFlow::Exhibition, "INTL", 1},
        {{"PLAY", "International Teams", "WOMEN"}, PickerFlow::Exhibition, "WOMEN_INTL", 1},
    };
    for (const Case& c : cases) {
        auto* menu = Show(new MenuState(Context()));
        for (const char* label : c.path) {
            int target = -1;
            for (size_t i = 0; i < menu->rows().size(); ++i)
                if (menu->rows()[i].label == label) target = static_cast<int>(i);
            ASSERT_GE(target, 0) << label;
            while (menu->selected() != target) PressKey(menu, SDLK_DOWN);
            PressKey(menu, SDLK_RETURN);
        }
        auto* picker = dynamic_cast<TeamPickerState*>(machine_.top());
        ASSERT_NE(picker, nullptr) << c.path.back();
        EXPECT_EQ(picker->getStateID(), "TEAM_PICKER");
        EXPECT_EQ(picker->model().flow(), c.flow);
        EXPECT_EQ(picker->model().tabs().front(), c.firstTab);
        if (c.tabs == 1) EXPECT_EQ(picker->model().tabs().size(), 1u);
        else EXPECT_GT(picker->model().tabs().size(), 1u);
    }
}

TEST_F(PickerScreen, EmptyFranchiseSlotOpensThePickerForThatSlot) {
    auto* slots = Show(new FranchiseSlotState(Context(), false));
    PressKey(slots, SDLK_DOWN);
    PressKey(slots, SDLK_DOWN);  // the third row: slot 3
    PressKey(slots, SDLK_RETURN);
    auto* picker = dynamic_cast<TeamPickerState*>(machine_.top());
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->model().flow(), PickerFlow::NewFranchise);
    EXPECT_EQ(picker->model().slot(), 3);
}

TEST_F(PickerScreen, BackInTheFirstStepOpensANewMainMenu) {
    TeamPickerState* picker = Open(PickerFlow::LanHost);
    PressKey(picker, SDLK_BACKSPACE);
    EXPECT_EQ(TopId(), "MENU");
}

TEST_F(PickerScreen, BackReturnsToTheMenuRowThePickerWasOpenedFrom) {
    struct Case {
        PickerFlow flow;
        const char* league;
        std::vector<std::string> rows;  // the menu shown after Back
        const char* selected;
        size_t depth;
    } cases[] = {
        {PickerFlow::Exhibition, "INTL", {"MEN", "WOMEN"}, "MEN", 2},
        {PickerFlow::Exhibition, "WOMEN_INTL", {"MEN", "WOMEN"}, "WOMEN", 2},
        {PickerFlow::Exhibition, "", {}, "Exhibition", 1},
        {PickerFlow::Practice, "", {}, "Practice", 1},
        {PickerFlow::NewSeason, "", {}, "Season", 1},
    };
    for (const Case& c : cases) {
        TeamPickerState* picker = Open(c.flow, 1, c.league);
        PressKey(picker, SDLK_BACKSPACE);
        auto* menu = dynamic_cast<MenuState*>(machine_.top());
        ASSERT_NE(menu, nullptr) << c.selected;
        menu->processInput();  // the frame the key is let go
        EXPECT_EQ(menu->subMenuDepth(), c.depth) << c.selected;
        if (!c.rows.empty()) {
            std::vector<std::string> labels;
            for (const MenuItem& r : menu->rows()) labels.push_back(r.label);
            EXPECT_EQ(labels, c.rows);
        }
        EXPECT_EQ(menu->rows()[static_cast<size_t>(menu->selected())].label, c.selected);
        if (c.depth == 2) {
            // One Back more is the PLAY list, on its International Teams row.
            PressKey(menu, SDLK_BACKSPACE);
            EXPECT_EQ(menu->subMenuDepth(), 1u);
            EXPECT_EQ(menu->rows()[static_cast<size_t>(menu->selected())].label, "International Teams");
        }
    }
}

TEST_F(PickerScreen, TheFirstPressOnThePlayListAfterBackIsTakenInTheFrameItArrives) {
    TeamPickerState* picker = Open(PickerFlow::Exhibition);
    input_.keys.insert(SDLK_BACKSPACE);
    picker->processInput();
    auto* menu = dynamic_cast<MenuState*>(machine_.top());
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->rows()[static_cast<size_t>(menu->selected())].label, "Exhibition");
    input_.keys.erase(SDLK_BACKSPACE);
    menu->processInput();
    // Down goes down and up again while a slow frame is drawn; only the
    // event queue tells of it.
    input_.PushKeyDown(SDLK_DOWN);
    menu->processInput();
    EXPECT_EQ(menu->rows()[static_cast<size_t>(menu->selected())].label, "Network Play");
    Press(menu, {SDLK_RETURN});
    EXPECT_EQ(TopId(), "NET_LOBBY") << "not into another exhibition";
}

TEST_F(PickerScreen, PracticeFlowTwoClubsOpenTheDrillPickerAndAStartsShooting) {
    TeamPickerState* picker = Open(PickerFlow::Practice);
    PressKey(picker, SDLK_RETURN);
    EXPECT_EQ(picker->model().step(), 1);
    picker->render();  // the step-1 board marks the home club
    EXPECT_NE(picker->rows()[0].text.find(" (H)"), std::string::npos);
    EXPECT_TRUE(picker->rows()[0].dimmed);
    PressKey(picker, SDLK_DOWN);
    PressKey(picker, SDLK_RETURN);
    auto* drills = dynamic_cast<PracticeDrillPickerState*>(machine_.top());
    ASSERT_NE(drills, nullptr);
    EXPECT_TRUE(drills->model().config().practice);
    EXPECT_TRUE(drills->model().config().homeJersey.empty());
    drills->processInput();  // a frame with the key up, as a player lets go
    PressKey(drills, SDLK_RETURN);
    auto* rink = dynamic_cast<RinkState*>(machine_.top());
    ASSERT_NE(rink, nullptr);
    EXPECT_EQ(rink->Model().setup.config.drill, 1);
}

TEST_F(PickerScreen, LanHostStartsTheMatchAsHost) {
    TeamPickerState* picker = Open(PickerFlow::LanHost, 1, "INTL");
    PressKey(picker, SDLK_RETURN);
    PressKey(picker, SDLK_DOWN);
    PressKey(picker, SDLK_RETURN);
    auto* rink = dynamic_cast<RinkState*>(machine_.top());
    ASSERT_NE(rink, nullptr);
    EXPECT_EQ(rink->Model().setup.config.netRole, NetRole::Host);
    EXPECT_EQ(rink->Model().setup.config.league, "INTL");
}

// The exhibition flow as the menu reaches it: two clubs picked, the pregame
// board closed with a key, then frames at a fixed step with the person at
// the keyboard idle or holding a direction.
class ExhibitionFromPicker : public PickerScreen {
protected:
    static constexpr std::uint64_t kFrameMicros = 20'000;

    void SetUp() override {
        PickerScreen::SetUp();
        clock_.nowMicros = 5'000'000;
        norvik::SetActiveClock(&clock_);
    }

    RinkState* StartAndCloseBoard() {
        TeamPickerState* picker = Open(PickerFlow::Exhibition);
        PressKey(picker, SDLK_RETURN);
        PressKey(picker, SDLK_DOWN);
        PressKey(picker, SDLK_RETURN);
        // The setup screen as it opens on the home slots: one Down reaches
        // Start, A starts.
        auto* setup = dynamic_cast<GameSetupState*>(machine_.top());
        if (setup == nullptr) return nullptr;
        setup->processInput();  // its first frame, as the picker's key comes up
        PressKey(setup, SDLK_DOWN);
        PressKey(setup, SDLK_RETURN);
        auto* rink = dynamic_cast<RinkState*>(machine_.top());
        if (rink == nullptr) return nullptr;
        EXPECT_TRUE(rink->Model().intro.introOpen);
        rink->processInput();  // a frame with the key up, as a player lets go
        PressKey(rink, SDLK_RETURN);
        EXPECT_FALSE(rink->Model().intro.introOpen);
        return rink;
    }

    void Frame(RinkState* rink) {
        clock_.Advance(kFrameMicros);
        rink->processInput();
        rink->update();
    }
    void Frames(RinkState* rink, int seconds) {
        for (std::uint64_t t = 0; t < static_cast<std::uint64_t>(seconds) * 1'000'000; t += kFrameMicros) Frame(rink);
    }

    // The on-ice index of the home skater the person drives; -1 for none.
    static int DrivenHomeSkater(const RinkState& rink) {
        for (int i = 0; i < 5; ++i)
            if (rink::IsHumanControlled(rink.Model(), true, i)) return i;
        return -1;
    }

    norvik::ManualClock clock_;
};

TEST_F(ExhibitionFromPicker, TheComputerPlaysWhileThePersonIsIdle) {
    RinkState* rink = StartAndCloseBoard();
    ASSERT_NE(rink, nullptr);
    EXPECT_EQ(rink->Model().setup.config.homeControl, "Keyboard");
    EXPECT_EQ(rink->Model().setup.config.awayControl, kControlCpu);
    EXPECT_TRUE(rink::SideHasHuman(rink->Model(), true));
    EXPECT_FALSE(rink::SideHasHuman(rink->Model(), false));
    const glm::vec2 dot = rink->Model().world.puck.pos;
    glm::vec2 start[2][5];
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < 5; ++i) start[side][i] = rink::SkatersOf(rink->Model().world, side == 0)[i].pos;
    float farthest[2][5]{};
    for (std::uint64_t t = 0; t < 20'000'000; t += kFrameMicros) {
        Frame(rink);
        for (int side = 0; side < 2; ++side)
            for (int i = 0; i < 5; ++i)
                farthest[side][i] =
                    std::max(farthest[side][i],
                             glm::length(rink::SkatersOf(rink->Model().world, side == 0)[i].pos - start[side][i]));
    }
    const auto& tallies = rink->Model().world.stats.teamTallies;
    EXPECT_GT(tallies[0][rink::kTallyFaceoffsWon] + tallies[1][rink::kTallyFaceoffsWon], 0)
        << "the opening draw was never taken";
    EXPECT_GT(glm::length(rink->Model().world.puck.pos - dot), 1.0f) << "the puck never left the dot";
    const int driven = DrivenHomeSkater(*rink);
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < 5; ++i) {
            if (side == 0 && i == driven) continue;
            EXPECT_GT(farthest[side][i], 20.0f) << (side == 0 ? "home" : "away") << " skater " << i << " never left "
                                                << "his faceoff spot";
        }
    // A longer span, the person now and then skating up the ice for two
    // seconds: a carrier left standing is never challenged in the neutral
    // zone, so an idle person with the puck would only show a standoff.
    // Beside an idle person both sides shoot seldom (two or three shots in
    // ten minutes of the clock), so the span runs until the first away shot,
    // for at most about twenty minutes of the clock.
    for (int k = 0; k < 30 && tallies[rink::TallySide(false)][rink::kTallyShots] == 0; ++k) {
        input_.keys.insert(SDLK_UP);
        Frames(rink, 2);
        input_.keys.erase(SDLK_UP);
        Frames(rink, 8);
    }
    EXPECT_GT(tallies[rink::TallySide(false)][rink::kTallyShots], 0) << "the away side took no shot";
}

TEST_F(ExhibitionFromPicker, TheDrivenSkaterFollowsAHeldDirection) {
    RinkState* rink = StartAndCloseBoard();
    ASSERT_NE(rink, nullptr);
    Frames(rink, 1);  // past the opening draw
    const int driven = DrivenHomeSkater(*rink);
    ASSERT_GE(driven, 0);
    const glm::vec2 before = rink->Model().world.skaters.home[driven].pos;
    input_.keys.insert(SDLK_LEFT);
    for (int f = 0; f < 25; ++f) Frame(rink);
    input_.keys.erase(SDLK_LEFT);
    const int now = DrivenHomeSkater(*rink);
    ASSERT_GE(now, 0);
    EXPECT_LT(rink->Model().world.skaters.home[now].pos.x, before.x - 10.0f)
        << "held left, went from " << before.x << " to " << rink->Model().world.skaters.home[now].pos.x;
}

TEST_F(PickerScreen, NewSeasonAsksDivisionsAndSavesInTheConfirmingFrame) {
    TeamPickerState* picker = Open(PickerFlow::NewSeason, 1, "TOP_LEAGUE");
    PressKey(picker, SDLK_RETURN);
    ASSERT_EQ(picker->model().step(), 2);
    EXPECT_EQ(picker->model().choices(), (std::vector<int>{1, 2, 3, 4}));
    picker->render();
    PressKey(picker, SDLK_UP);
    input_.keys.insert(SDLK_RETURN);
    picker->processInput();
    EXPECT_TRUE(HasSavedSeason(kSeasonSavePath));  // before the next frame
    input_.keys.erase(SDLK_RETURN);
    Season saved;
    ASSERT_TRUE(LoadSeasonFile(saved, kSeasonSavePath));
    EXPECT_EQ(saved.league, "TOP_LEAGUE");
    EXPECT_EQ(saved.seed, 4242u);
    EXPECT_EQ(saved.startYear, 2031);
    EXPECT_EQ(saved.alignment.divisions, 3);
    EXPECT_EQ(saved.runId, 1);
    EXPECT_EQ(RunIds(), std::vector<int32_t>{1});
    // The season hub plays it, and its quit question leads to the menu.
    auto* hub = dynamic_cast<SeasonHubState*>(machine_.top());
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->model().season(), saved);
    EXPECT_EQ(hub->model().franchise(), nullptr);
    PressKey(hub, SDLK_BACKSPACE);
    PressKey(hub, SDLK_RETURN);
    // The menu now offers the saved season.
    auto* menu = dynamic_cast<MenuState*>(machine_.top());
    ASSERT_NE(menu, nullptr);
    menu->processInput();
    PressKey(menu, SDLK_RETURN);
    bool continueOffered = false;
    for (const MenuItem& row : menu->rows()) continueOffered |= row.label == "Continue Season";
    EXPECT_TRUE(continueOffered);
}

TEST_F(PickerScreen, NewFranchiseInSlotThreeSavesWithItsRunAndPicks) {
    WriteFile("data/saves/games/leaguelog5.txt", "an online league");
    TeamPickerState* picker = Open(PickerFlow::NewFranchise, 3);
    ASSERT_EQ(picker->model().tabs().front(), "TOP_LEAGUE");
    PressKey(picker, SDLK_RETURN);
    PressKey(picker, SDLK_RETURN);  // the largest count, the league's own alignment
    EXPECT_FALSE(picker->model().dialogOpen());
    // The franchise went to the season hub as a saved session of slot 3.
    Franchise made;
    ASSERT_TRUE(LoadFranchiseFile(made, FranchiseSlotPath(3)));
    EXPECT_EQ(made.futurePicks.size(), 952u);
    EXPECT_EQ(made.runId, 1);
    auto* hub = dynamic_cast<SeasonHubState*>(machine_.top());
    ASSERT_NE(hub, nullptr);
    ASSERT_NE(hub->model().session(), nullptr);
    EXPECT_EQ(hub->model().session()->slot, 3);
    EXPECT_FALSE(hub->model().session()->dirty);
    EXPECT_EQ(hub->model().franchise()->playerTeam, made.playerTeam);
    EXPECT_EQ(RunIds(), std::vector<int32_t>{1});
    EXPECT_TRUE(Exists("data/saves/games/leaguelog5.txt"));
}

TEST_F(PickerScreen, OnlineLeagueAsksBeforeWipingAndAcceptingWritesSlotFive) {
    WriteFile("data/saves/games/leaguelog5.txt", "old league history\n");
    TeamPickerState* picker = Open(PickerFlow::OnlineLeagueHost);
    ASSERT_EQ(picker->model().tabs(), (std::vector<std::string>{"TOP_LEAGUE", "WOMEN_TOP_LEAGUE"}));
    PressKey(picker, SDLK_RETURN);
    PressKey(picker, SDLK_RETURN);
    ASSERT_TRUE(picker->model().dialogOpen());
    picker->render();
    PressKey(picker, SDLK_BACKSPACE);
    EXPECT_FALSE(picker->model().dialogOpen());
    EXPECT_FALSE(HasSavedFranchise(FranchiseSlotPath(5)));
    EXPECT_TRUE(Exists("data/saves/games/leaguelog5.txt"));
    EXPECT_TRUE(RunIds().empty());

    PressKey(picker, SDLK_RETURN);
    PressKey(picker, SDLK_RETURN);
    ASSERT_TRUE(picker->model().dialogOpen());
    PressKey(picker, SDLK_RETURN);  // accepted: the club is chosen again and the divisions asked again
    EXPECT_EQ(picker->model().step(), 2);
    PressKey(picker, SDLK_RETURN);
    EXPECT_EQ(TopId(), "ONLINE_LEAGUE");  // the new league's host lobby
    const auto* lobby = dynamic_cast<const OnlineLeagueLobbyState*>(machine_.top());
    ASSERT_NE(lobby, nullptr);
    ASSERT_FALSE(lobby->isJoiner());
    EXPECT_FALSE(lobby->host()->resuming);
    EXPECT_EQ(lobby->host()->saveSlot, 5);
    EXPECT_FALSE(Exists("data/saves/games/leaguelog5.txt"));
    Franchise read;
    ASSERT_TRUE(LoadFranchiseFile(read, FranchiseSlotPath(5)));
    ASSERT_EQ(read.gmSeats.size(), 1u);
    EXPECT_EQ(read.gmSeats[0].name, "host");
    EXPECT_EQ(read.gmSeats[0].club, read.playerTeam);
    EXPECT_EQ(RunIds(), std::vector<int32_t>{1});
}

TEST_F(PickerScreen, UnopenableArchiveAndSaveFolderStillReachTheHubLogged) {
    WriteFile("data/custom", "a file where the archive folder should be");
    WriteFile("data/saves", "a file where the save folder should be");
    TeamPickerState* picker = Open(PickerFlow::NewSeason, 1, "OTHER");
    PressKey(picker, SDLK_RETURN);
    if (picker->model().step() == 2) PressKey(picker, SDLK_RETURN);
    EXPECT_EQ(TopId(), "SEASON_HUB");
    EXPECT_TRUE(Logged("TeamPickerState: could not write the season save"));
    EXPECT_FALSE(Logged("TeamPickerState: could not open a history run"));
}

TEST_F(PickerScreen, AFranchiseWhoseSaveFailsIsHandedOnUnsaved) {
    WriteFile("data/saves", "a file where the save folder should be");
    TeamPickerState* picker = Open(PickerFlow::NewFranchise, 2);
    PressKey(picker, SDLK_RETURN);
    if (picker->model().step() == 2) PressKey(picker, SDLK_RETURN);
    EXPECT_TRUE(Logged("TeamPickerState: could not write the franchise save"));
    auto* hub = dynamic_cast<SeasonHubState*>(machine_.top());
    ASSERT_NE(hub, nullptr);
    ASSERT_NE(hub->model().session(), nullptr);
    EXPECT_TRUE(hub->model().session()->dirty);
}

TEST_F(PickerScreen, BoardIsFittedOncePerStepAndTab) {
    TeamPickerState* picker = Open(PickerFlow::Exhibition);
    const ui::TeamBoardLayout first = picker->Board();
    EXPECT_GT(first.columns, 1);
    EXPECT_EQ(first.pageCount, 1);
    EXPECT_TRUE(first.railShown);  // three or more tabs
    EXPECT_EQ(picker->rows().size(), picker->model().shown().size());
    PressKey(picker, SDLK_TAB);
    EXPECT_EQ(picker->model().tab(), 1);
    picker->render();
    EXPECT_EQ(picker->rows().size(), picker->model().shown().size());
    PressKey(picker, SDLK_q);
    EXPECT_EQ(picker->model().tab(), 0);
    const ui::TeamBoardLayout one = Open(PickerFlow::Exhibition, 1, "INTL")->Board();
    EXPECT_FALSE(one.railShown);
}

TEST_F(PickerScreen, NoClubsLeaveOnlyBackAndTheScreenDraws) {
    TeamPickerState* picker = Open(PickerFlow::Exhibition, 1, "NO_SUCH_LEAGUE");
    EXPECT_EQ(picker->model().tabs(), std::vector<std::string>{""});
    picker->render();
    Press(picker, {SDLK_RETURN, SDLK_DOWN, SDLK_TAB});
    EXPECT_EQ(TopId(), "TEAM_PICKER");
    PressKey(picker, SDLK_BACKSPACE);
    EXPECT_EQ(TopId(), "MENU");
}

TEST_F(PickerScreen, MissingBackgroundIsLoggedOnceAndQuitEndsTheLoop) {
    TeamPickerState* picker = Open(PickerFlow::Exhibition);
    const auto count = std::count_if(norvik::Logger::messages.begin(), norvik::Logger::messages.end(),
                                     [](const norvik::LogEntry& e) {
                                         return e.message.find("TeamPickerState: no background image") != std::string::npos;
                                     });
    EXPECT_EQ(count, 1);
    for (int i = 0; i < 3; ++i) picker->render();
    CloseWindow(picker);
    EXPECT_FALSE(running_);
    EXPECT_EQ(TopId(), "TEAM_PICKER");
}
