// The franchise's log of player movements, one season at a time (LB, RB):
// the moves already in the history archive and those the franchise still
// holds, filtered by type (START), sorted by any column, each opening the
// player's card (Y). Back pops it.
#pragma once

#include <string>

#include "franchise/franchise.h"
#include "franchise/season/seasonCalendar.h"
#include "screens/reportFrame.h"
#include "screens/reports/transactionsModel.h"

class TransactionsState : public ReportState {
public:
    using SeasonEntry = TransactionsModel::SeasonEntry;
    using Row = TransactionsModel::Row;
    static constexpr const auto& kFilters = TransactionsModel::kFilters;

    // The franchise lives in the session of the screen below and outlives
    // this one; the calendar is copied.
    TransactionsState(const ScreenContext& context, const Franchise& franchise, const SeasonCalendar& calendar);

    void processInput() override;
    void update() override {}
    void render() override;
    bool onEnter() override;
    bool onExit() override { return true; }
    void resume() override;
    std::string getStateID() const override { return "TRANSACTIONS"; }
    void DrawBackground() override;

    void BuildSeasons() { model_.BuildSeasons(); }
    void LoadSeasonIntoCache(int32_t year) { model_.LoadSeasonIntoCache(year); }
    void BuildRows() { model_.BuildRows(); }
    void SortRows() { model_.SortRows(); }
    void JumpToNewestSeasonForFilter() { model_.JumpToNewestSeasonForFilter(); }
    void OpenCardForCursor();
    std::string FilterLabel(int filter) const { return TransactionsModel::FilterLabel(filter); }
    std::string EmptyMessage() const { return model_.EmptyMessage(); }

    const TransactionsModel& model() const { return model_; }

private:
    TransactionsModel model_;
};
