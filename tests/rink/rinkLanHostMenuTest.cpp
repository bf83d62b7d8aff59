// The LAN host's menu between periods keeps taking its keys when a joiner
// drops and another takes the seat.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

#include "engine/inputSource.h"
#include "match/lanHost.h"
#include "match/lanMatch.h"
#include "match/lanSetup.h"
#include "match/overlays/pauseMenu.h"
#include "match/rinkLifecycle.h"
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
};

TEST_F(RinkLanHostMenu, TheEndOfRegulationMenuTakesItsKeysAcrossASeatChange) {
    ExhibitionConfig cfg = CpuConfig();
    cfg.homeControl = "KEYBOARD";
    cfg.netRole = NetRole::Host;
    cfg.port = 0;
    auto screen = std::make_unique<RinkState>(Context(1280, 720), cfg, RinkType::NorthAmerican);
    ASSERT_TRUE(screen->onEnter());
    RinkModel& m = screen->Model();
    ASSERT_EQ(m.lan.netRole, NetRole::Host);
    m.lan.netSendTap = [](int, std::span<const std::uint8_t>, bool) {};
    rink::CloseIntro(m);
    const std::vector<std::uint8_t> hello = rink::EncodeLanGreeting(rink::kLanHelloTag);
    m.NetHostChunk(0, hello.data(), static_cast<int>(hello.size()));
    for (int i = 0; i < 10; ++i) Frame(*screen);
    // The end of regulation, level.
    m.world.clock.period = m.world.clock.regulationPeriods;
    m.world.clock.endedPeriod = m.world.clock.period;
    m.world.clock.seconds = 0.0f;
    m.world.clock.inIntermission = true;
    m.pause.pauseMenuOpen = true;
    Frame(*screen);
    // The joiner drops; another comes through the same seat.
    m.NetHostClientDisconnected(0, "timeout");
    Frame(*screen);
    m.NetHostChunk(1, hello.data(), static_cast<int>(hello.size()));
    for (int i = 0; i < 5; ++i) Frame(*screen);
    ASSERT_TRUE(rink::PauseMenuUp(m));
    ASSERT_TRUE(rink::PauseMenuTakesInput(m));
    Press(*screen, SDLK_DOWN);
    EXPECT_EQ(screen->Screen().pauseMenuCursor, 1);
    Press(*screen, SDLK_ESCAPE);
    EXPECT_FALSE(m.world.clock.inIntermission) << "Escape starts the overtime";
    EXPECT_TRUE(screen->onExit());
}

}  // namespace
