// The screen base's shared behaviour and its size-bound text helpers.
#include "ui/qelState.h"

#include "engine/audio.h"
#include "engine/gameStateMachine.h"
#include "ui/legend.h"
#include "ui/palette.h"
#include "ui/screenArgument.h"
#include "ui/teamBoard.h"
#include "ui/textDraw.h"
#include "ui/textFormat.h"

#include <utility>

// Screens take their renderer, size, asset store and state machine from one context, and Context
// packs the same values again for the next screen. ChangeTo and PushTo build that screen first and
// hand it to the machine only if it was made. renderFrame records that a picture was drawn, which
// KeysCount waits for before it lets keys through. The context's running and machine pointers are
// dereferenced here, so neither may be null.
QelState::QelState(const ScreenContext& context)
    : renderer_(context.renderer),
      width_(context.width),
      height_(context.height),
      debug_(context.debug),
      store_(context.store),
      running_(*context.running),
      machine_(*context.machine) {}

ScreenContext QelState::Context() const {
    return ScreenContext{renderer_, width_, height_, debug_, store_, &running_, &machine_};
}

bool QelState::ChangeTo(ScreenRoute route) { return ChangeTo(route, std::monostate{}); }

bool QelState::ChangeTo(ScreenRoute route, ScreenArgument argument) {
    norvik::GameState* next = BuildScreen(route, Context(), std::move(argument));
    // With no screen built the machine is left alone: the current screen stays and the caller sees
    // false.
    if (next == nullptr) return false;
    machine_.changeState(next);
    return true;
}

bool QelState::PushTo(ScreenRoute route) { return PushTo(route, std::monostate{}); }

bool QelState::PushTo(ScreenRoute route, ScreenArgument argument) {
    norvik::GameState* next = BuildScreen(route, Context(), std::move(argument));
    if (next == nullptr) return false;
    machine_.pushState(next);
    return true;
}

bool QelState::KeysCount() {
    if (!keysHeldBack_) return true;
    // The poll after the first picture may still hold a press made while it
    // was being drawn; the one after that holds only presses made with the
    // screen in sight.
    const bool seen = shownAtLastPoll_;
    // Polls before the first frame leave this false. After that frame, poll one stores true but
    // still returns false; poll two reads that true, clears the hold and returns true.
    shownAtLastPoll_ = shown_;
    if (!seen) return false;
    keysHeldBack_ = false;
    return true;
}

void QelState::renderFrame() {
    shown_ = true;
    // Cleared before render(), so a change flagged while drawing is still set afterwards.
    pictureChanged_ = false;
    TextCacheFrame frame(textCache_);
    render();
}

void QelState::resume() { AudioSystem().playMusic(Track::MainMenu); }

void QelState::DrawTextA(const std::string& text, int x, int y, SDL_Color colour, int pt) {
    ::DrawTextA(renderer_, ScaledFont(pt, height_, store_), text, x, y, colour);
}

std::string QelState::FitCell(const std::string& text, int maxWidth, int pt) const {
    TTF_Font* font = ScaledFont(pt, height_, store_);
    return ui::FitWidth(text, maxWidth, [font](const std::string& s) { return TextWidth(font, s); });
}

std::string QelState::FitColumn(const std::string& text, int left, int right, int pt) const {
    // Without a positive height the margin is a plain 8: left 100 and right 300 then leave 192 for
    // the text.
    const int margin = height_ > 0 ? ui::Scaled(8, height_) : 8;
    return FitCell(text, right - left - margin, pt);
}

int QelState::S(int designPixels) const { return ui::Scaled(designPixels, height_); }

ui::TeamBoardEnv QelState::TeamBoardEnvFor(std::function<SDL_Texture*()> clubTexture) const {
    ui::TeamBoardEnv env;
    env.renderer = renderer_;
    env.width = width_;
    env.height = height_;
    // The callbacks capture these copies rather than this, so they do not depend on the screen
    // object; the renderer and store they point to must still outlive them.
    const int height = height_;
    norvik::AssetStore* store = store_;
    SDL_Renderer* renderer = renderer_;
    env.textWidth = [height, store](const std::string& text, int pt) {
        return TextWidth(ScaledFont(pt, height, store), text);
    };
    env.drawText = [height, store, renderer](const std::string& text, int x, int y, SDL_Color colour, int pt) {
        ::DrawTextA(renderer, ScaledFont(pt, height, store), text, x, y, colour);
    };
    env.drawHints = [height, store, renderer](const std::vector<std::string>& hints, int cx, int y, int h,
                                              int maxWidth) {
        DrawHintFooter(renderer, ScaledFont(24, height, store), hints, cx, y, h, maxWidth, ui::kHintText);
    };
    env.clubTexture = std::move(clubTexture);
    return env;
}
