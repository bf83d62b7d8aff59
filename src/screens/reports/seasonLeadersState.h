// The season leaders: one league season, postseason or international cup in
// six tabs of sortable tables (skaters, forwards, defencemen, goalies,
// special teams, additional), with a club filter (Start) and the player
// card of the row under the cursor (Y). Back pops it.
#pragma once

#include <string>
#include <vector>

#include "franchise/franchise.h"
#include "franchise/season.h"
#include "franchise/seasonStats.h"
#include "screens/reportFrame.h"
#include "screens/reports/seasonLeadersModel.h"

class SeasonLeadersState : public ReportState {
public:
    using SkaterRow = SeasonLeadersModel::SkaterRow;
    using GoalieRow = SeasonLeadersModel::GoalieRow;
    using SpecialTeamRow = SeasonLeadersModel::SpecialTeamRow;
    using KeyBand = SeasonLeadersModel::KeyBand;
    static constexpr auto kKeyBands = SeasonLeadersModel::kKeyBands;

    // The franchise may be null (a single season); it lives in the session
    // of the screen below and outlives this one. The cup flag shows an
    // international cup's statistics.
    SeasonLeadersState(const ScreenContext& context, Season season, SeasonStatTable table, bool playoffs,
                       const Franchise* franchise, bool cup);
    ~SeasonLeadersState() override;

    void processInput() override;
    void update() override {}
    void render() override;
    bool onEnter() override;
    bool onExit() override;
    void resume() override;
    std::string getStateID() const override { return "SEASON_LEADERS"; }
    void DrawBackground() override;

    int32_t ResolvePosition(uint64_t key) const { return model_.ResolvePosition(key); }
    void BuildTeamFilter(std::vector<std::string> names) { model_.BuildTeamFilter(std::move(names)); }
    bool PassesTeamFilter(const std::string& label) const { return model_.PassesTeamFilter(label); }
    void BuildRows() { model_.BuildRows(); }
    const std::vector<SkaterRow>* SkaterRowsForTab() const { return model_.SkaterRowsForTab(); }
    int SkaterRowCount() const { return model_.SkaterRowCount(); }
    const ui::TableState& TableForTab() const { return model_.TableForTab(); }
    std::string CursorClubId() const { return model_.CursorClubId(); }
    static void SortSkaterRows(std::vector<SkaterRow>& rows, const ui::TableState& table) {
        SeasonLeadersModel::SortSkaterRows(rows, table);
    }
    static void SortGoalies(std::vector<GoalieRow>& rows, const ui::TableState& table) {
        SeasonLeadersModel::SortGoalies(rows, table);
    }
    static void SortSpecialTeams(std::vector<SpecialTeamRow>& rows, const ui::TableState& table) {
        SeasonLeadersModel::SortSpecialTeams(rows, table);
    }
    void OpenCardForCursor();

    const SeasonLeadersModel& model() const { return model_; }

private:
    SeasonLeadersModel model_;
};
