// The ceremony screen: plays a ceremony script (championship, cup podium,
// roll of honour) with its music, fading in and showing each step for its
// time with a caption, a picture or club logo, a name and text lines, then
// closes itself. Only closing the window ends it early.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <memory>
#include <string>

#include "history/ceremonyScript.h"
#include "screens/hub/ceremonyLayout.h"
#include "screens/hub/ceremonyModel.h"
#include "ui/portraitCache.h"
#include "ui/qelState.h"
#include "ui/textDraw.h"

class InputReader;

// Adds the ceremony images (trophy and the three medals) to the store under
// the ids the scripts name; the screen that pushes a ceremony calls it.
void LoadCeremonyImages(norvik::AssetStore* store, SDL_Renderer* renderer);

class CeremonyState : public QelState {
public:
    // Where the screen's fonts come from; ScaledFont unless a test says else.
    using FontLoader = TTF_Font* (*)(int pt, int height, norvik::AssetStore* store);

    CeremonyState(const ScreenContext& context, ui::CeremonyScript script, FontLoader fonts = &ScaledFont);
    ~CeremonyState() override;

    void processInput() override;
    void update() override;
    void render() override;
    bool onEnter() override;
    bool onExit() override { return true; }
    std::string getStateID() const override { return "CEREMONY"; }
    // The show runs on its own clock until it is over.
    bool Animating() const override { return !model_.Over(); }

    const CeremonyModel& model() const { return model_; }
    // The plan of the frame last drawn (or about to be), for tests.
    const ceremony::Frame& lastFrame() const { return frame_; }
    bool hasFont() const { return font_ != nullptr; }

private:
    SDL_Texture* Stage();
    // The step's picture: its portrait, or the store texture it names.
    SDL_Texture* PictureOf(const ui::CeremonyStep& step, int32_t index);
    void DrawStep(const ui::CeremonyStep* step, int32_t index);
    void DrawInto(SDL_Texture* texture, const ceremony::Box& box);

    CeremonyModel model_;
    std::unique_ptr<InputReader> input_;
    FontLoader fonts_;
    TTF_Font* font_ = nullptr;
    PortraitCache portraits_;
    SDL_Texture* stage_ = nullptr;
    int stageWidth_ = 0;
    int stageHeight_ = 0;
    uint32_t lastTicks_ = 0;
    bool popped_ = false;

    // The frame plan is rebuilt only when the step or its images change.
    ceremony::Frame frame_;
    int32_t planStep_ = -2;
    ceremony::ImageSize planPicture_;
    ceremony::ImageSize planLogo_;
};
