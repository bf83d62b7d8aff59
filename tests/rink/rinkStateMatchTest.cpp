// The match screen running its match under the dummy drivers: entering
// takes the opening faceoff, updating ticks the match, the hats are drawn
// from the store by key (so emptying the store leaves nothing dangling), and
// leaving then deleting the screen is clean.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <memory>

#include "engine/assetStore.h"
#include "engine/gameStateMachine.h"
#include "engine/inputReader.h"
#include "engine/inputSource.h"
#include "match/matchFixture.h"
#include "rinkScreenFixture.h"
#include "rink/screen/rinkState.h"
#include "match/rinkLifecycle.h"

namespace {

namespace fs = std::filesystem;

class RinkMatchScreenTest : public rinkscreen::RinkScreenTest {
protected:
    std::unique_ptr<RinkState> Open() {
        const ExhibitionConfig cfg = CpuConfig();
        return std::make_unique<RinkState>(Context(1280, 720), cfg, RinkType::NorthAmerican);
    }

    // A small image as the user's hat.
    void WriteHatImage() {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(s, nullptr);
        fs::create_directories(base() / "data/custom/gfx/ceremony");
        ASSERT_EQ(SDL_SaveBMP(s, (base() / "data/custom/gfx/ceremony/hat.png").c_str()), 0);
        SDL_FreeSurface(s);
    }

};

TEST_F(RinkMatchScreenTest, UpdateTicksTheMatchTheScreenEntered) {
    auto screen = Open();
    EXPECT_TRUE(screen->onEnter());
    EXPECT_FLOAT_EQ(screen->Model().world.clock.faceoffTimer, 0.7f);
    rink::CloseIntro(screen->Model());
    for (int i = 0; i < 30; ++i) {
        clock_.Advance(50'000);
        screen->update();
        screen->render();
    }
    EXPECT_LT(screen->Model().world.clock.seconds, 1200.0f);
    EXPECT_TRUE(screen->onExit());
    screen.reset();  // the destructor leaves once more
}

TEST_F(RinkMatchScreenTest, HatsAreDrawnByKeySoAnEmptiedStoreLeavesNothingBehind) {
    WriteHatImage();
    auto screen = Open();
    ASSERT_NE(store_->GetTexture("ceremony_hat"), nullptr);
    screen->onEnter();
    screen->Model().celebration.celebrating = true;
    screen->Model().celebration.hats = {game::Hat{100.0f, 100.0f, 0.0f, 0.0f, 4.0f, 0.0f, false}};
    screen->render();
    store_->ClearAssets();  // a screen above emptied the store
    screen->render();
    screen->resume();  // the rink image is gone: the match reloads, the hat with it
    EXPECT_NE(store_->GetTexture("ceremony_hat"), nullptr);
    screen->render();
}

TEST_F(RinkMatchScreenTest, AMissingHatImageIsTriedOnceAndDrawsNothing) {
    auto screen = Open();
    EXPECT_EQ(store_->GetTexture("ceremony_hat"), nullptr);
    EXPECT_TRUE(store_->IsKnownMissing("./assets/gfx/ceremony/hat.png"));
    screen->Model().celebration.celebrating = true;
    screen->Model().celebration.hats = {game::Hat{}};
    screen->render();
}

}  // namespace
