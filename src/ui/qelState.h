// The base of every screen: what a screen needs to draw (renderer, logical
// size, debug flag, asset store), the references every screen is given
// (running flag, screen stack), its own logger, its text cache, and the
// main-menu music coming back when a screen above it is popped.
#pragma once

#include "engine/gameState.h"
#include "engine/logger.h"
#include "ui/screenRoutes.h"
#include "ui/textCache.h"

#include <SDL.h>

#include <functional>
#include <string>

namespace ui {
struct TeamBoardEnv;
}  // namespace ui

namespace norvik {
class AssetStore;
class GameStateMachine;
}  // namespace norvik

class QelState : public norvik::GameState {
public:
    // The context must hold its running flag and screen stack (BuildScreen
    // checks; a test building a screen itself gives both).
    explicit QelState(const ScreenContext& context);

    // render with this screen's text cache lent to the text drawer.
    void renderFrame() override;
    // A screen's picture changes with the person's keys, the window and the
    // screens above it: the shell keeps the last frame up between those,
    // unless the screen animates or says that something it shows changed.
    bool StillFrame() const override { return !pictureChanged_ && !Animating(); }
    // True while the picture moves by itself (a blinking notice, a clock
    // that runs, a ceremony, a match in play): drawn every frame.
    virtual bool Animating() const { return false; }
    // Restarts the main-menu music unless it already plays.
    void resume() override;
    virtual void DrawBackground() {}

    // Text in the UI font at design size pt, top-left at (x, y).
    void DrawTextA(const std::string& text, int x, int y, SDL_Color colour, int pt);
    // text shortened to maxWidth pixels in the UI font at pt.
    std::string FitCell(const std::string& text, int maxWidth, int pt) const;
    // text shortened to a column from left to right, less a scaled margin of 8.
    std::string FitColumn(const std::string& text, int left, int right, int pt) const;

    // The team board's drawing environment on this screen: the UI font at
    // design sizes for measuring and drawing, the hint row, and the logo
    // callback the screen gives.
    ui::TeamBoardEnv TeamBoardEnvFor(std::function<SDL_Texture*()> clubTexture) const;

    int logicalWidth() const { return width_; }
    int logicalHeight() const { return height_; }

    // What this screen was built with, for building the next one.
    ScreenContext Context() const;
    // Replaces this screen by the route's screen. False, with nothing
    // changed, when the route builds none (see BuildScreen).
    bool ChangeTo(ScreenRoute route);
    bool ChangeTo(ScreenRoute route, ScreenArgument argument);
    // Opens the route's screen over this one, which resumes when it is
    // popped. False, with nothing changed, when the route builds none.
    bool PushTo(ScreenRoute route);
    bool PushTo(ScreenRoute route, ScreenArgument argument);

    // For a screen that opened by itself over one whose keys the person may
    // still be pressing: until it has been drawn, and one poll after that,
    // it takes no key (a screen that polls through KeysCount).
    void TakeNoKeysUntilShown() { keysHeldBack_ = true; }

protected:
    // Asked once after each poll: false while the keys are held back, so a
    // press made before the screen could be seen does not act on it.
    bool KeysCount();

    // A design distance scaled to this screen's height.
    int S(int designPixels) const;

    // Something this screen shows changed without a key (a timed message
    // ran out, a result came back): the next frame is drawn.
    void PictureChanged() { pictureChanged_ = true; }

    SDL_Renderer* renderer_;
    int width_;
    int height_;
    bool debug_;
    norvik::AssetStore* store_;
    bool& running_;
    norvik::GameStateMachine& machine_;
    norvik::Logger logger_;
    // The textures of the text this screen draws, freed with the screen.
    TextCache textCache_;

private:
    bool pictureChanged_ = false;
    bool keysHeldBack_ = false;
    bool shown_ = false;             // drawn at least once
    bool shownAtLastPoll_ = false;   // drawn before the last poll asked
};
