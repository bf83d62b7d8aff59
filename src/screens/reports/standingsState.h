// The standings screen: one season's league table, sortable by any column,
// or the clubs grouped by division (Y). Back pops it, or opens a new main
// menu when it was not pushed.
#pragma once

#include <string>

#include "franchise/season.h"
#include "screens/reportFrame.h"
#include "screens/reports/standingsModel.h"

class StandingsState : public ReportState {
public:
    using Row = StandingsModel::Row;
    using DivisionLine = StandingsModel::DivisionLine;

    StandingsState(const ScreenContext& context, Season season, bool pushed);

    void processInput() override;
    void update() override {}
    void render() override;
    bool onEnter() override;
    bool onExit() override;
    std::string getStateID() const override { return "STANDINGS"; }
    void DrawBackground() override;

    // The rows from the season and the club list, sorted.
    void BuildRows();
    void BuildDivisionLines() { model_.BuildDivisionLines(); }
    void SortRows() { model_.SortRows(); }
    const Row* FindRow(const std::string& club) const { return model_.FindRow(club); }

    const StandingsModel& model() const { return model_; }

private:
    void DrawRowCells(const Row& row, int32_t number, int y);

    StandingsModel model_;
};
