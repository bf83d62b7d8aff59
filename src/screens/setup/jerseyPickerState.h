// The jersey picker: which of the three jerseys each side of an exhibition
// wears, first the home club's, then the away club's, each shown on a skater
// recoloured to the club in that jersey. Both chosen, the controls picker
// takes over; back on the home step returns to the team picker.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <string>
#include <vector>

#include "screens/setup/jerseyPickerModel.h"
#include "ui/qelState.h"
#include "ui/textDraw.h"

class InputReader;

class JerseyPickerState : public QelState {
public:
    // Where the screen's fonts come from; ScaledFont unless a test says else.
    using FontLoader = TTF_Font* (*)(int pt, int height, norvik::AssetStore* store);

    JerseyPickerState(const ScreenContext& context, ExhibitionConfig config, FontLoader fonts = &ScaledFont);
    ~JerseyPickerState() override;

    void processInput() override;
    void update() override {}
    void render() override;
    bool onEnter() override;
    bool onExit() override;
    std::string getStateID() const override { return "JERSEY_PICKER"; }
    void DrawBackground() override;

    // One preview per option for the club of the side being chosen.
    void BuildPreviews();
    void FreePreviews();
    void DrawList();

    const JerseyPickerModel& model() const { return model_; }
    // The screen's own textures, one per option (an entry may be null).
    const std::vector<SDL_Texture*>& previews() const { return previews_; }
    const std::string& previewClub() const { return previewClub_; }
    bool entered() const { return entered_; }
    bool exited() const { return exited_; }

private:
    std::unique_ptr<InputReader> input_;
    JerseyPickerModel model_;
    std::vector<SDL_Texture*> previews_;
    std::string previewClub_;
    bool entered_ = false;
    bool exited_ = false;
    TTF_Font* smallFont_ = nullptr;
    TTF_Font* titleFont_ = nullptr;
};
