// The LAN host's menu between periods keeps taking its keys when a joiner
// drops and another takes the seat, and when a goalie change was waiting as
// the period ran out.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

#include "engine/inputSource.h"
#include "match/lanHost.h"
#include "match/lanMatch.h"
#include "match/goalieSaves.h"
#include "match/lanSetup.h"
#include "match/overlays/pauseMenu.h"
#include "match/rinkLifecycle.h"
#include "match/rinkUpdate.h"
#include "rinkScreenFixture.h"
#include "rink/screen/rinkState.h"

namespace {

class RinkLanHostMenu : public rinkscreen::RinkScreenTest {
protected:
    void Press(RinkState& screen, SDL_Keycode key) {
        input_.keys.insert(key);
        Frame(screen);
        input_.keys.erase(key);
        Frame(screen);
    }
    void Frame(RinkState& screen) {
        clock_.Advance(16'667);
        screen.processInput();
        screen.update();
    }
    // A LAN host past the pregame board with a joiner in seat 0.
    std::unique_ptr<RinkState> Host() {
        ExhibitionConfig cfg = CpuConfig();
        cfg.homeControl = "KEYBOARD";
        cfg.netRole = NetRole::Host;
        cfg.port = 0;
        auto screen = std::make_unique<RinkState>(Context(1280, 720), cfg, RinkType::NorthAmerican);
        EXPECT_TRUE(screen->onEnter());
        RinkModel& m = screen->Model();
        EXPECT_EQ(m.lan.netRole, NetRole::Host);
        m.lan.netSendTap = [](int, std::span<const std::uint8_t>, bool) {};
        rink::CloseIntro(m);
        Greet(m, 0);
        for (int i = 0; i < 10; ++i) Frame(*screen);
        return screen;
    }
    static void Greet(RinkModel& m, int clientId) {
        const std::vector<std::uint8_t> hello = rink::EncodeLanGreeting(rink::kLanHelloTag);
        m.NetHostChunk(clientId, hello.data(), static_cast<int>(hello.size()));
    }
    // The joiner drops; another comes through the same seat.
    void SeatChange(RinkState& screen) {
        screen.Model().NetHostClientDisconnected(0, "timeout");
        Frame(screen);
        Greet(screen.Model(), 1);
        for (int i = 0; i < 5; ++i) Frame(screen);
    }
    // Down moves the break's menu and Escape starts the overtime.
    void ExpectTheMenuAnswers(RinkState& screen) {
        RinkModel& m = screen.Model();
        ASSERT_TRUE(rink::PauseMenuUp(m));
        ASSERT_TRUE(rink::PauseMenuTakesInput(m));
        Press(screen, SDLK_DOWN);
        EXPECT_EQ(screen.Screen().pauseMenuCursor, 1);
        Press(screen, SDLK_ESCAPE);
        EXPECT_FALSE(m.world.clock.inIntermission) << "Escape starts the overtime";
    }
};

TEST_F(RinkLanHostMenu, TheEndOfRegulationMenuTakesItsKeysAcrossASeatChange) {
    auto screen = Host();
    RinkModel& m = screen->Model();
    // The end of regulation, level.
    m.world.clock.period = m.world.clock.regulationPeriods;
    m.world.clock.endedPeriod = m.world.clock.period;
    m.world.clock.seconds = 0.0f;
    m.world.clock.inIntermission = true;
    m.pause.pauseMenuOpen = true;
    Frame(*screen);
    SeatChange(*screen);
    ExpectTheMenuAnswers(*screen);
    EXPECT_TRUE(screen->onExit());
}

TEST_F(RinkLanHostMenu, AGoalieHurtAsRegulationRunsOutLeavesTheMenuItsKeys) {
    auto screen = Host();
    RinkModel& m = screen->Model();
    SeatChange(*screen);
    for (int i = 0; i < 200 && rink::InStoppage(m.world); ++i) Frame(*screen);
    ASSERT_FALSE(rink::InStoppage(m.world)) << "the puck is in play";
    // Level in the last second of regulation, and the home goalie hurt: his
    // change waits as the clock runs out.
    m.world.clock.period = m.world.clock.regulationPeriods;
    m.world.clock.homeScore = m.world.clock.awayScore = 0;
    m.world.clock.seconds = 1.05f;
    m.goalies.homeStarterIndex = 0;
    rink::BeginGoalieSubstitution(m, true);
    ASSERT_GT(m.goalies.goalieSubTimer, 0.0f);
    for (int i = 0; i < 600 && !m.pause.pauseMenuOpen; ++i) Frame(*screen);
    ASSERT_TRUE(m.world.clock.inIntermission) << "the skate-off ran into the break";
    ExpectTheMenuAnswers(*screen);
    EXPECT_EQ(m.goalies.homeStarterIndex, 1) << "the backup took the net";
    EXPECT_TRUE(screen->onExit());
}

}  // namespace
