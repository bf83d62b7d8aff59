// The all-time records: the career totals of one franchise run from the
// history archive, on four tabs (skaters, shooting, special teams, goalies),
// for one game context at a time (Y) and optionally one club (START).
// Back pops it, or opens a new main menu when it was not pushed.
#pragma once

#include <SDL_ttf.h>

#include <array>
#include <string>

#include "screens/reports/recordsModel.h"
#include "screens/reportFrame.h"

class RecordsState : public ReportState {
public:
    using Row = RecordsModel::Row;
    using GRow = RecordsModel::GRow;
    static constexpr const auto& kContexts = RecordsModel::kContexts;

    RecordsState(const ScreenContext& context, bool pushed, int32_t runId);

    void processInput() override;
    void update() override {}
    void render() override;
    bool onEnter() override;
    bool onExit() override;
    std::string getStateID() const override { return "RECORDS"; }
    void DrawBackground() override;

    void BuildRows() { model_.BuildRows(); }
    void BuildTeamFilter(std::vector<std::string> clubs) { model_.BuildTeamFilter(std::move(clubs)); }
    void ApplyFilter() { model_.ApplyFilter(); }
    bool PassesTeamFilter(const std::string& club) const { return model_.PassesTeamFilter(club); }
    void ApplyTab() { model_.ApplyTab(); }
    void SortRows() { model_.SortRows(); }
    void SortGoalieRows() { model_.SortGoalieRows(); }

    const RecordsModel& model() const { return model_; }

private:
    void DrawTabs(int y);
    void DrawRow(int index, int y);

    RecordsModel model_;
    TTF_Font* hintFont_ = nullptr;
};
