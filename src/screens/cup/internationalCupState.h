// The stand-alone international cup of the main menu: the user picks the
// whole field, then plays every game of it on the home side, between games
// the cup board, the rosters and the cup's leaders. Nothing is saved; going
// back to the menu ends the cup.
#pragma once

#include <memory>
#include <string>

#include "screens/cup/cupBoardState.h"
#include "screens/cup/internationalCupModel.h"

class InputReader;

class InternationalCupState : public CupBoardState {
public:
    InternationalCupState(const ScreenContext& context, bool women);
    ~InternationalCupState() override;

    void processInput() override;
    void update() override;
    void render() override;
    bool onEnter() override;
    bool onExit() override;
    std::string getStateID() const override { return "INTL_CUP"; }
    void DrawBackground() override;

    const InternationalCupModel& model() const { return model_; }

private:
    void Carry(IntlCupOutcome outcome);
    void OpenCupLeaders();
    void OpenCupRosters();
    void DrawPicker();

    InternationalCupModel model_;
    std::unique_ptr<InputReader> input_;
};
