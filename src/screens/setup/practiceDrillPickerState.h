// The practice drill picker: nine drill tiles for two clubs already chosen;
// A starts the highlighted drill as a match, B goes back to a new team picker
// for practice.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <string>

#include "screens/setup/practiceDrillPickerModel.h"
#include "ui/qelState.h"

class InputReader;

class PracticeDrillPickerState : public QelState {
public:
    using DrillItem = ::DrillItem;

    PracticeDrillPickerState(const ScreenContext& context, ExhibitionConfig config);
    ~PracticeDrillPickerState() override;

    void processInput() override;
    void update() override {}
    void render() override;
    bool onEnter() override;
    bool onExit() override;
    std::string getStateID() const override { return "PRACTICE_DRILL_PICKER"; }

    int GridCols() const { return model_.columns(); }
    int GridRows() const { return model_.rows(); }

    const PracticeDrillPickerModel& model() const { return model_; }
    bool exited() const { return exited_; }

private:
    std::unique_ptr<InputReader> input_;
    PracticeDrillPickerModel model_;
    bool exited_ = false;
    TTF_Font* nameFont_ = nullptr;
    TTF_Font* titleFont_ = nullptr;
    TTF_Font* textFont_ = nullptr;
};
