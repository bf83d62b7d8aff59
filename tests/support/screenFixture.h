// The shared base of every screen test: a hidden 1920x1080 window with a
// software renderer under the dummy drivers, an asset store, a screen stack,
// keys and pads injected through a scripted input source, and every
// process-wide record a screen reads or changes put back to its default
// before and after each test, so no test sees what another left behind.
#pragma once

#include "engine/assetStore.h"
#include "engine/gameState.h"
#include "engine/gameStateMachine.h"
#include "engine/inputSource.h"
#include "support/tempBase.h"
#include "ui/screenRoutes.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

namespace testsupport {

// Puts back every process-wide record a screen uses: the rule settings, the
// controls, the input source (the real one), the input reader's window-close
// flag, typed text and pad family, the clock and the seed source. The asset
// and writable bases are TempBase's.
void ResetProcessRecords();

// A screen that does nothing, to stand below a screen pushed over another.
class ParkedScreen : public norvik::GameState {
public:
    void processInput() override {}
    void update() override {}
    void render() override {}
    bool onEnter() override { return true; }
    bool onExit() override { return true; }
    std::string getStateID() const override { return "PARKED"; }
};

class ScreenTest : public TempBase {
protected:
    static constexpr int kWidth = 1920;
    static constexpr int kHeight = 1080;

    void SetUp() override;
    void TearDown() override;

    // What a screen under test is built with (the fixture's window and stack),
    // at the window's size or at a logical size of its own.
    ScreenContext Context();
    ScreenContext Context(int width, int height);
    // Makes screen the only one on the stack (entered once) and returns it.
    template <class Screen>
    Screen* Show(Screen* screen) {
        machine_.clean();
        machine_.changeState(screen);
        return screen;
    }
    // Places screen over a parked screen, as a screen opened on top of another.
    template <class Screen>
    Screen* ShowOver(Screen* screen) {
        machine_.clean();
        machine_.changeState(new ParkedScreen());
        machine_.pushState(screen);
        return screen;
    }
    // One frame with the keys held, then one with them released.
    void Press(norvik::GameState* screen, std::initializer_list<SDL_Keycode> keys);
    // One frame with a window-close request.
    void CloseWindow(norvik::GameState* screen);

    norvik::ScriptedInput input_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<norvik::AssetStore> store_;
    norvik::GameStateMachine machine_;
    bool running_ = true;
};

}  // namespace testsupport
