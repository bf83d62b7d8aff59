// The players who retired in a franchise: age, overall and year of
// retirement and their regular-season career totals from the history
// archive, sortable by any column. Back pops it, or opens a new main menu
// when it was not pushed.
#pragma once

#include <string>

#include "franchise/franchise.h"
#include "screens/reportFrame.h"
#include "screens/reports/retiredPlayersModel.h"

class RetiredPlayersState : public ReportState {
public:
    using RetiredRow = RetiredPlayersModel::Row;

    // The franchise lives in the session of the screen below and outlives
    // this one.
    RetiredPlayersState(const ScreenContext& context, const Franchise& franchise, bool pushed);

    void processInput() override;
    void update() override {}
    void render() override;
    bool onEnter() override;
    bool onExit() override { return true; }
    std::string getStateID() const override { return "RETIRED_PLAYERS"; }
    void DrawBackground() override;

    void BuildRows() { model_.BuildRows(); }
    void SortRows() { model_.SortRows(); }

    const RetiredPlayersModel& model() const { return model_; }

private:
    RetiredPlayersModel model_;
};
