// The schedule of one season: every fixture with its date, clubs, score and
// result, the user's games and the next one marked; it sorts by any column
// and jumps back to the next game. Back pops it (or, not pushed, opens a new
// main menu).
#pragma once

#include <string>

#include "franchise/season.h"
#include "screens/reportFrame.h"
#include "screens/reports/scheduleModel.h"

class ScheduleState : public ReportState {
public:
    using Row = ScheduleModel::Row;

    ScheduleState(const ScreenContext& context, Season season, bool returnByPop);

    void processInput() override;
    void update() override {}
    void render() override;
    bool onEnter() override;
    bool onExit() override;
    std::string getStateID() const override { return "SCHEDULE"; }
    void DrawBackground() override;

    const ScheduleModel& model() const { return model_; }

private:
    ScheduleModel model_;
    bool returnByPop_ = true;
};
