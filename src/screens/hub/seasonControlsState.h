// The pre-game setup of a season ("PRE-GAME"): which device plays for which
// bench at which position, the jersey and the starting goalie, over the
// default background. It draws its model and feeds it the buttons and the
// device count of each frame; DONE and BACK pop it.
#pragma once

#include <memory>
#include <string>

#include "screens/hub/seasonControlsModel.h"
#include "ui/qelState.h"

class InputReader;

class SeasonControlsState : public QelState {
public:
    SeasonControlsState(const ScreenContext& context, PregameSetup setup);
    ~SeasonControlsState() override;

    void processInput() override;
    void update() override {}
    void render() override;
    bool onEnter() override;
    bool onExit() override;
    std::string getStateID() const override { return "SEASON_CONTROLS"; }
    void DrawBackground() override;

    // The first row's y and the step between rows as the next frame draws them.
    int rowsTop() const;
    int rowPitch() const;

    SeasonControlsModel& model() { return model_; }
    const SeasonControlsModel& model() const { return model_; }
    bool entered() const { return entered_; }
    bool exited() const { return exited_; }

private:
    int FontHeightNow() const;
    void DrawRow(int index, const std::string& label, const std::string& team, const std::string& position,
                 SDL_Color normal, bool bar);

    std::unique_ptr<InputReader> input_;
    SeasonControlsModel model_;
    bool entered_ = false;
    bool exited_ = false;
};
