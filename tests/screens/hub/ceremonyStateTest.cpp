// The ceremony screen pushed on a state machine under the dummy drivers,
// timed by a manual clock: an empty script closes at once, a 0-second step
// lasts 600 ms, a roll of six closes at 12.4 s and not before, no button but
// closing the window does anything, and a missing font still closes on time.
// With VELMORA_CEREMONY_SHOT set, one more test saves a champion step as a
// BMP for a look by eye (run it under Xvfb with SDL_VIDEODRIVER=x11).
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/assetFixtures.h"
#include "engine/assetStore.h"
#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/gameStateMachine.h"
#include "engine/inputReader.h"
#include "engine/inputSource.h"
#include "history/ceremonyScripts.h"
#include "screens/hub/ceremonyState.h"
#include "support/tempBase.h"

namespace {

namespace fs = std::filesystem;

// The screen a ceremony returns to.
class BelowScreen : public QelState {
public:
    using QelState::QelState;
    void processInput() override {}
    void update() override {}
    void render() override {}
    bool onEnter() override { return true; }
    bool onExit() override { return true; }
    void resume() override { ++resumed; }
    std::string getStateID() const override { return "BELOW"; }
    int resumed = 0;
};

TTF_Font* NoFont(int, int, norvik::AssetStore*) { return nullptr; }

ui::CeremonyScript Steps(std::vector<int> seconds, int fade = 400, int budget = 0) {
    ui::CeremonyScript s;
    s.title = "TEST";
    for (int sec : seconds) {
        ui::CeremonyStep step;
        step.heading = "STEP";
        step.lines = {"ONE", "TWO"};
        step.seconds = sec;
        s.steps.push_back(step);
    }
    s.fadeInMs = fade;
    s.budgetSeconds = budget;
    return s;
}

class CeremonyScreen : public testsupport::TempBase {
protected:
    void SetUp() override {
        TempBase::SetUp();
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        if (TTF_WasInit() == 0) {
            ASSERT_EQ(TTF_Init(), 0);
        }
        window_ = SDL_CreateWindow("ceremony", 0, 0, 1920, 1080, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        ASSERT_NE(renderer_, nullptr) << SDL_GetError();
        store_ = std::make_unique<norvik::AssetStore>();
        norvik::SetActiveInputSource(&input_);
        norvik::SetActiveClock(&clock_);
        clock_.nowMicros = 5'000'000;  // not 0, so nothing relies on a zero start
        InputReader::quitRequested_ = false;
        below_ = new BelowScreen(Context());
        machine_.pushState(below_);
    }

    void TearDown() override {
        machine_.clean();
        machine_.sweepDefunct();
        store_.reset();
        norvik::SetActiveInputSource(nullptr);
        norvik::SetActiveClock(nullptr);
        InputReader::quitRequested_ = false;
        if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
        if (window_ != nullptr) SDL_DestroyWindow(window_);
        SDL_Quit();
        TempBase::TearDown();
    }

    CeremonyState* Push(ui::CeremonyScript script, CeremonyState::FontLoader fonts = &ScaledFont) {
        auto* screen = new CeremonyState(Context(), std::move(script), fonts);
        machine_.pushState(screen);
        pushedAt_ = clock_.TicksMs();
        return screen;
    }

    // One frame as the main loop runs it, after `ms` of time.
    void Frame(uint32_t ms) {
        clock_.Advance(static_cast<uint64_t>(ms) * 1000);
        machine_.processInput();
        machine_.update();
        machine_.render();
    }

    bool CeremonyOnTop() const { return machine_.top() != nullptr && machine_.top()->getStateID() == "CEREMONY"; }

    // Frames of `ms` until the ceremony is gone; the time since the push at
    // the frame that closed it (0 when it never closed).
    uint32_t RunUntilClosed(uint32_t ms, uint32_t limitMs = 60000) {
        while (CeremonyOnTop()) {
            Frame(ms);
            if (clock_.TicksMs() - pushedAt_ > limitMs) return 0;
        }
        return clock_.TicksMs() - pushedAt_;
    }

    ScreenContext Context() { return ScreenContext{renderer_, 1920, 1080, false, store_.get(), &running_, &machine_}; }

    norvik::ScriptedInput input_;
    norvik::ManualClock clock_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<norvik::AssetStore> store_;
    norvik::GameStateMachine machine_;
    BelowScreen* below_ = nullptr;
    bool running_ = true;
    uint32_t pushedAt_ = 0;
};

}  // namespace

TEST_F(CeremonyScreen, AnEmptyScriptClosesWithinTheFirstFrames) {
    CeremonyState* screen = Push(ui::CeremonyScript{});
    EXPECT_EQ(screen->getStateID(), "CEREMONY");
    Frame(16);
    Frame(16);
    EXPECT_FALSE(CeremonyOnTop());
    EXPECT_EQ(machine_.top(), below_);
    EXPECT_EQ(below_->resumed, 1);
    EXPECT_TRUE(running_);
}

TEST_F(CeremonyScreen, AZeroSecondStepLasts600Ms) {
    CeremonyState* screen = Push(Steps({0}, 0));
    for (int t = 10; t < 600; t += 10) {
        Frame(10);
        ASSERT_TRUE(CeremonyOnTop()) << t;
    }
    Frame(10);  // 600 ms: the step's time is over in this frame's update
    ASSERT_TRUE(CeremonyOnTop());
    EXPECT_TRUE(screen->model().Over());
    Frame(10);
    EXPECT_FALSE(CeremonyOnTop());
}

TEST_F(CeremonyScreen, ARollOfSixClosesAt12400MsAndNotBefore) {
    std::vector<ceremonyScripts::Inductee> six;
    for (int i = 0; i < 6; ++i) {
        ceremonyScripts::Inductee in;
        in.name = "LEGEND " + std::to_string(i);
        in.inducted = true;
        six.push_back(in);
    }
    CeremonyState* screen = Push(ceremonyScripts::BuildRollOfHonourScript(six));
    ASSERT_EQ(screen->model().playedSteps(), 4);
    for (uint32_t t = 16; t < 12400; t += 16) {
        Frame(16);
        ASSERT_TRUE(CeremonyOnTop()) << t;
        ASSERT_FALSE(screen->model().Over()) << t;
    }
    Frame(16);  // 12400 ms
    EXPECT_TRUE(screen->model().Over());
    EXPECT_EQ(screen->model().shownStep(), 3);
    Frame(16);
    EXPECT_FALSE(CeremonyOnTop());
    EXPECT_EQ(clock_.TicksMs() - pushedAt_, 12416u);
}

TEST_F(CeremonyScreen, ConfirmBackAndMenuDoNothing) {
    Push(Steps({1}));
    const SDL_Keycode keys[] = {SDLK_RETURN, SDLK_BACKSPACE, SDLK_ESCAPE, SDLK_SPACE};
    for (int round = 0; round < 3; ++round) {
        for (SDL_Keycode k : keys) {
            input_.keys.insert(k);
            Frame(16);
            input_.keys.erase(k);
            Frame(16);
            ASSERT_TRUE(CeremonyOnTop());
        }
    }
    EXPECT_EQ(RunUntilClosed(16), 1424u);  // over in the frame at 1408 (400 + 1000 and more), closed in the next
    EXPECT_TRUE(running_);
}

TEST_F(CeremonyScreen, ClosingTheWindowStopsTheProgramAtOnce) {
    Push(Steps({5}));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    input_.events.push_back(quit);
    Frame(16);
    EXPECT_FALSE(running_);
    EXPECT_TRUE(CeremonyOnTop());  // the shell tears the stack down
}

TEST_F(CeremonyScreen, AMissingFontDrawsOnlyTheBackgroundAndStillClosesOnTime) {
    CeremonyState* screen = Push(Steps({2, 2}), &NoFont);
    EXPECT_FALSE(screen->hasFont());
    Frame(16);
    EXPECT_TRUE(screen->lastFrame().texts.empty());
    EXPECT_EQ(RunUntilClosed(16), 4416u);  // 400 + 4000, then the closing frame
}

TEST_F(CeremonyScreen, StepsWithMissingTexturesLogosAndPortraitsStillPlay) {
    ui::CeremonyScript script = Steps({1, 1, 1});
    script.steps[0].texture = "ceremony_trophy";  // not in the store
    script.steps[1].clubId = "../../etc/passwd";  // no logo for a path-like id
    script.steps[2].hasPortrait = true;           // no portraits in this build
    script.steps[2].clubId = "boston";
    CeremonyState* screen = Push(script);
    EXPECT_EQ(RunUntilClosed(16), 3424u);
    (void)screen;
}

TEST_F(CeremonyScreen, TheCeremonyTrackReplacesTheMenuMusicAndOutlastsTheScreen) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 2048), 0) << Mix_GetError();
    // The tracks from a pack, where the mixer tells the format by its content.
    std::vector<packtool::PackInput> entries;
    for (int t : {1, 6}) entries.push_back({kTrackFiles[t] + 9, assettest::WavBytes(44100 * 5)});
    assettest::WriteBytes(base() / "assets.pak", assettest::Pack(entries));
    ASSERT_TRUE(store_->LoadPack("./assets.pak"));
    Audio& audio = AudioSystem();
    audio.init(store_.get());
    ASSERT_TRUE(audio.hasTrack(Track::Ceremony));
    audio.playMusic(Track::MainMenu);
    ASSERT_EQ(audio.currentTrack(), Track::MainMenu);

    Push(Steps({0}, 0));
    EXPECT_EQ(audio.currentTrack(), Track::Ceremony);
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_GT(RunUntilClosed(16), 0u);
    EXPECT_EQ(audio.currentTrack(), Track::Ceremony);  // nothing stops it when the ceremony closes
    EXPECT_TRUE(Mix_PlayingMusic());

    audio.release();
    Mix_CloseAudio();
}

TEST_F(CeremonyScreen, AChampionStepSavedForALookByEye) {
    const char* out = std::getenv("VELMORA_CEREMONY_SHOT");
    if (out == nullptr || *out == '\0') GTEST_SKIP() << "set VELMORA_CEREMONY_SHOT to a .bmp path to save the frame";
    const char* assets = std::getenv("VELMORA_CEREMONY_ASSETS");
    const fs::path from = assets != nullptr ? fs::path(assets) : fs::path(VELMORA_BUILD_DIR) / "assets";
    for (const char* file : {"gfx/fonts/GF-VarkoNarrow.TTF", "gfx/ceremony/trophy.png", "gfx/clubcrests/boston.png"}) {
        ASSERT_TRUE(fs::exists(from / file)) << (from / file);
        fs::create_directories((base() / "assets" / file).parent_path());
        fs::copy_file(from / file, base() / "assets" / file);
    }
    IMG_Init(IMG_INIT_PNG);
    SDL_ShowWindow(window_);
    LoadCeremonyImages(store_.get(), renderer_);

    awards::AwardWinner champion;
    champion.id = awards::AwardId::LeagueChampion;
    champion.awarded = true;
    champion.clubId = "boston";
    ceremonyScripts::SeasonHonours honours;
    CeremonyState* screen =
        Push(ceremonyScripts::BuildChampionshipScript(champion, "BOSTON", true, honours));
    ASSERT_TRUE(screen->hasFont());
    // Past the fade and the bridging card, into the champion's step.
    Frame(400);
    Frame(2000);
    Frame(1000);
    ASSERT_EQ(screen->model().shownStep(), 1);
    screen->render();

    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(shot, nullptr);
    ASSERT_EQ(SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch), 0)
        << SDL_GetError();
    EXPECT_EQ(SDL_SaveBMP(shot, out), 0) << SDL_GetError();
    SDL_FreeSurface(shot);
    EXPECT_EQ(screen->lastFrame().logos.size(), 2u);
    EXPECT_TRUE(screen->lastFrame().hasPicture);
}
