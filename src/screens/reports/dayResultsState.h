// The games of one schedule day of the player's league season: the last
// day fully played, the next game's day or the game day after, with scores
// and results of the games played. It sorts by any column; back pops it.
#pragma once

#include <string>

#include "franchise/season.h"
#include "screens/reports/dayResultsModel.h"
#include "screens/reportFrame.h"

class DayResultsState : public ReportState {
public:
    using Row = DayResultsModel::Row;

    DayResultsState(const ScreenContext& context, Season season, SeasonDay day);

    void processInput() override;
    void update() override {}
    void render() override;
    bool onEnter() override;
    bool onExit() override;
    std::string getStateID() const override { return "DAY_RESULTS"; }
    void DrawBackground() override;

    int32_t ResolveDay() const { return model_.ResolveDay(); }
    void BuildRows() { model_.BuildRows(); }
    void SortRows() { model_.SortRows(); }
    std::string DayTitle() const { return model_.DayTitle(); }
    std::string EmptyMessage() const { return model_.EmptyMessage(); }

    const DayResultsModel& model() const { return model_; }

private:
    DayResultsModel model_;
};
