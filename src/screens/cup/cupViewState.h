// The read-only board of a cup that belongs to the season hub (a single
// season's or a franchise's): the banner, and the group tables or the
// knockout bracket. It plays, records and saves nothing.
#pragma once

#include <memory>
#include <string>

#include "screens/cup/cupBoardState.h"

class InputReader;

// Which board the cup screens show after one frame's table buttons: LB the
// group tables (0), RB the bracket (1), RB applied after LB.
int CupTableViewAfter(int tableView, bool lbPressed, bool rbPressed);

class CupViewState : public CupBoardState {
public:
    // The run is the hub's and outlives this screen.
    CupViewState(const ScreenContext& context, const season::CupRun& run);
    ~CupViewState() override;

    void processInput() override;
    void update() override {}
    void render() override;
    bool onEnter() override;
    bool onExit() override;
    std::string getStateID() const override { return "CUP"; }
    void DrawBackground() override;

    int tableView() const { return tableView_; }

private:
    const season::CupRun* run_;
    int tableView_ = 0;
    std::unique_ptr<InputReader> input_;
};
