// The controls picker: the last step before an exhibition match whose clubs
// and jerseys are fixed. The people at the machine bind the keyboard and the
// open controllers to a side and a position, one device at a time, then
// start the match. Back on the first step returns to the jersey picker.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <string>

#include "screens/setup/controlsPickerModel.h"
#include "ui/qelState.h"
#include "ui/textDraw.h"

class InputReader;

class ControlsPickerState : public QelState {
public:
    // Where the screen's fonts come from; ScaledFont unless a test says else.
    using FontLoader = TTF_Font* (*)(int pt, int height, norvik::AssetStore* store);

    ControlsPickerState(const ScreenContext& context, ExhibitionConfig config, FontLoader fonts = &ScaledFont);
    ~ControlsPickerState() override;

    void processInput() override;
    void update() override {}
    void render() override;
    bool onEnter() override;
    bool onExit() override;
    std::string getStateID() const override { return "CONTROLS_PICKER"; }
    void DrawBackground() override;

    void DrawLobby();
    // Hands the bindings and side markers to a new match, which replaces this screen.
    void StartGame(ExhibitionConfig config, RinkType rink);

    const ControlsPickerModel& model() const { return model_; }
    bool entered() const { return entered_; }
    bool exited() const { return exited_; }

private:
    std::unique_ptr<InputReader> input_;
    ControlsPickerModel model_;
    bool entered_ = false;
    bool exited_ = false;
    TTF_Font* smallFont_ = nullptr;
    TTF_Font* titleFont_ = nullptr;
};
