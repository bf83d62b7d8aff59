// The screen-test fixture: the window, the stack and the resets.
#include "support/screenFixture.h"

#include "engine/clock.h"
#include "engine/controlsConfig.h"
#include "engine/gameSettings.h"
#include "engine/inputReader.h"
#include "engine/legendBrand.h"
#include "engine/randomSeam.h"

#include <SDL_ttf.h>

#include <filesystem>

namespace testsupport {

namespace fs = std::filesystem;

void ResetProcessRecords() {
    GameSettings() = RuleSettings{};
    ControlsConfig() = ControlsRemap{};
    norvik::SetActiveInputSource(nullptr);
    InputReader::quitRequested_ = false;
    InputReader::textTyped_.clear();
    InputReader::textSubmit_ = false;
    InputReader::textBackspace_ = false;
    InputReader::heldAtLastPoll_ = false;
    ui::CurrentLegendBrand() = ui::PadBrand::Keyboard;
    norvik::SetActiveClock(nullptr);
    norvik::SetClockSeedSource({});
    norvik::SetWallClockYearSource({});
}

void ScreenTest::SetUp() {
    TempBase::SetUp();
    ResetProcessRecords();
    // The real font, so drawing and measuring take their real paths.
    const fs::path font = fs::path(VELMORA_BUILD_DIR) / "assets/gfx/fonts/GF-VarkoNarrow.TTF";
    if (fs::exists(font)) {
        fs::create_directories(base() / "assets/gfx/fonts");
        fs::copy_file(font, base() / "assets/gfx/fonts/GF-VarkoNarrow.TTF");
    }
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    // Fonts are cached for the whole run, so the font library stays up.
    if (TTF_WasInit() == 0) {
        ASSERT_EQ(TTF_Init(), 0);
    }
    window_ = SDL_CreateWindow("screen", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window_, nullptr) << SDL_GetError();
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    store_ = std::make_unique<norvik::AssetStore>();
    norvik::SetActiveInputSource(&input_);
    running_ = true;
}

void ScreenTest::TearDown() {
    machine_.clean();
    machine_.sweepDefunct();
    store_.reset();
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    renderer_ = nullptr;
    window_ = nullptr;
    SDL_Quit();
    ResetProcessRecords();
    TempBase::TearDown();
}

ScreenContext ScreenTest::Context() { return Context(kWidth, kHeight); }

ScreenContext ScreenTest::Context(int width, int height) {
    return ScreenContext{renderer_, width, height, false, store_.get(), &running_, &machine_};
}

void ScreenTest::Press(norvik::GameState* screen, std::initializer_list<SDL_Keycode> keys) {
    for (SDL_Keycode k : keys) input_.keys.insert(k);
    screen->processInput();
    for (SDL_Keycode k : keys) input_.keys.erase(k);
    screen->processInput();
}

void ScreenTest::CloseWindow(norvik::GameState* screen) {
    input_.Push(SDL_QUIT);
    screen->processInput();
}

}  // namespace testsupport
