// The screen base's shared behaviour and its size-bound text helpers.
#include "ui/qelState.h"

#include "engine/audio.h"
#include "ui/textDraw.h"
#include "ui/textFormat.h"

QelState::QelState(SDL_Renderer* renderer, int width, int height, bool debug, norvik::AssetStore* store,
                   bool& running, norvik::GameStateMachine& machine)
    : renderer_(renderer),
      width_(width),
      height_(height),
      debug_(debug),
      store_(store),
      running_(running),
      machine_(machine) {}

void QelState::resume() { AudioSystem().playMusic(Track::MainMenu); }

void QelState::DrawTextA(const std::string& text, int x, int y, SDL_Color colour, int pt) {
    ::DrawTextA(renderer_, ScaledFont(pt, height_, store_), text, x, y, colour);
}

std::string QelState::FitCell(const std::string& text, int maxWidth, int pt) const {
    TTF_Font* font = ScaledFont(pt, height_, store_);
    return ui::FitWidth(text, maxWidth, [font](const std::string& s) { return TextWidth(font, s); });
}

std::string QelState::FitColumn(const std::string& text, int left, int right, int pt) const {
    const int margin = height_ > 0 ? ui::Scaled(8, height_) : 8;
    return FitCell(text, right - left - margin, pt);
}

int QelState::S(int designPixels) const { return ui::Scaled(designPixels, height_); }
