// The match screen on a hidden window under the dummy drivers: it builds the
// same match as the model alone, reports missing HUD fonts once, plays its
// part on the screen stack, leaves to where its network role belongs and
// reloads its rink image after the store was emptied.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <memory>

#include "engine/assetStore.h"
#include "engine/gameStateMachine.h"
#include "engine/inputReader.h"
#include "engine/inputSource.h"
#include "franchise/simRosterFixture.h"
#include "match/matchFixture.h"
#include "rinkScreenFixture.h"
#include "screens/online/netLobbyState.h"
#include "rink/screen/rinkState.h"
#include "ui/menuRows.h"
#include "ui/menuState.h"

namespace {

namespace fs = std::filesystem;

class RinkScreenTest : public rinkscreen::RinkScreenTest {
protected:
    RinkState* Open(ExhibitionConfig cfg, RinkType type = RinkType::NorthAmerican) {
        auto* screen = new RinkState(Context(1280, 720), std::move(cfg), type);
        machine_.changeState(screen);
        return screen;
    }

    // Writes a small PNG as the user's rink image for the home club.
    void WriteRinkImage(const std::string& club) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 52, 72, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(s, nullptr);
        fs::create_directories(base() / "data/custom/rinks");
        ASSERT_EQ(SDL_SaveBMP(s, (base() / ("data/custom/rinks/" + club + ".png")).c_str()), 0);
        SDL_FreeSurface(s);
    }

};

TEST_F(RinkScreenTest, ScreenBuildsTheSameMatchAsTheModel) {
    RinkState* screen = Open(CalmConfig());
    const auto model = Build(CalmConfig());
    EXPECT_EQ(screen->getStateID(), "RINK");
    EXPECT_EQ(screen->Model().setup.homeClubId, model->setup.homeClubId);
    EXPECT_EQ(screen->Model().setup.homeStreaks, model->setup.homeStreaks);
    EXPECT_EQ(screen->Model().goalies.homeStarterIndex, model->goalies.homeStarterIndex);
    EXPECT_EQ(screen->Model().world.skaters.home[2].ratings, model->world.skaters.home[2].ratings);
    EXPECT_EQ(screen->Screen().hud.name, "Broadcast");
    // Laid out for the screen's own width.
    EXPECT_FLOAT_EQ(screen->Model().renderScale[0], 1280.0f / 520.0f);
    EXPECT_EQ(screen->Model().tick.lastTicks, 5000u);
}

TEST_F(RinkScreenTest, MissingHudFontsAreReportedOnceAndTheMatchStillBuilds) {
    // The kept lines are cut back once they pass a thousand: start from none,
    // whatever the tests before logged.
    norvik::Logger::messages.clear();
    const std::size_t before = 0;
    RinkState* screen = Open(CalmConfig());
    int lines = 0;
    for (std::size_t i = before; i < norvik::Logger::messages.size(); ++i)
        if (norvik::Logger::messages[i].message.find("RinkState: failed to load HUD font - ") != std::string::npos)
            ++lines;
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(screen->hudFonts[0], nullptr);
    screen->render();  // draws without fonts or a rink image
    EXPECT_GE(screen->Model().world.skaters.home[1].playerId, 0);
}

TEST_F(RinkScreenTest, EnterInputRenderAndLeaveOnTheStack) {
    RinkState* screen = Open(CalmConfig());
    EXPECT_TRUE(screen->onEnter());
    screen->processInput();
    screen->update();
    screen->render();
    EXPECT_TRUE(running_);
    InputReader::quitRequested_ = true;
    screen->processInput();
    EXPECT_FALSE(running_);
    EXPECT_TRUE(screen->onExit());
}

TEST_F(RinkScreenTest, LeavingALanMatchOpensTheNetworkLobbyAndAnOfflineOneTheMenu) {
    for (const NetRole role : {NetRole::Host, NetRole::Client, NetRole::Offline}) {
        RinkState* screen = Open(CalmConfig());
        screen->Model().lan.netRole = role;
        screen->LeaveRink();
        machine_.sweepDefunct();
        ASSERT_NE(machine_.top(), nullptr);
        EXPECT_EQ(machine_.top()->getStateID(), role == NetRole::Offline ? "MENU" : "NET_LOBBY")
            << static_cast<int>(role);
        if (role == NetRole::Offline) continue;
        // The host comes back on HOST MATCH, to host the next one; a joiner
        // on JOIN MATCH, to join again.
        const auto* lobby = static_cast<NetLobbyState*>(machine_.top());
        const std::vector<ui::NetRoleRow> rows = lobby->model().Rows();
        EXPECT_EQ(rows[static_cast<std::size_t>(lobby->model().cursor())].action,
                  role == NetRole::Host ? ui::NetRoleAction::HostMatch : ui::NetRoleAction::JoinMatch);
    }
}

TEST_F(RinkScreenTest, LeavingAnOfflineMatchOpensTheMenuOnTheRowItWasStartedFrom) {
    using ui::MenuAction;
    const struct {
        bool practice;
        const char* league;
        MenuAction row;
    } cases[] = {
        {false, "TOP_LEAGUE", MenuAction::Exhibition},
        {true, "TOP_LEAGUE", MenuAction::Practice},
        {false, "INTL", MenuAction::InternationalMen},
        {false, "WOMEN_INTL", MenuAction::InternationalWomen},
    };
    for (const auto& c : cases) {
        RinkState* screen = Open(CalmConfig());
        screen->Model().setup.config.practice = c.practice;
        screen->Model().setup.config.league = c.league;
        screen->LeaveRink();
        machine_.sweepDefunct();
        ASSERT_NE(machine_.top(), nullptr);
        ASSERT_EQ(machine_.top()->getStateID(), "MENU");
        const auto* menu = static_cast<MenuState*>(machine_.top());
        EXPECT_EQ(menu->rows()[static_cast<size_t>(menu->selected())].action, static_cast<int>(c.row)) << c.league;
    }
}

TEST_F(RinkScreenTest, ResumeReloadsTheRinkImageAfterTheStoreWasEmptied) {
    WriteRinkImage("carolina");
    RinkState* screen = Open(CalmConfig());
    ASSERT_NE(store_->GetTexture("rink"), nullptr);
    screen->ownedTextures.insert(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 4, 4));
    store_->ClearAssets();
    screen->resume();
    EXPECT_NE(store_->GetTexture("rink"), nullptr);
    EXPECT_TRUE(screen->ownedTextures.empty());
    screen->render();
}

}  // namespace
