// The injuries report: one season's injury and illness events of a
// franchise, the ones it still holds and the archived ones, filtered,
// sortable, season by season (LB, RB). Back pops it.
#pragma once

#include <string>

#include "franchise/franchise.h"
#include "franchise/season/seasonCalendar.h"
#include "screens/reports/injuriesModel.h"
#include "screens/reportFrame.h"

class InjuriesState : public ReportState {
public:
    // The franchise lives in the session of the screen below and outlives
    // this one.
    InjuriesState(const ScreenContext& context, const Franchise& franchise, const SeasonCalendar& calendar);

    void processInput() override;
    void update() override {}
    void render() override;
    bool onEnter() override;
    bool onExit() override { return true; }
    void resume() override;
    std::string getStateID() const override { return "INJURIES"; }
    void DrawBackground() override;

    void BuildSeasons() { model_.BuildSeasons(); }
    void LoadSeasonIntoCache(int32_t season) { model_.LoadSeasonIntoCache(season); }
    void BuildRows() { model_.BuildRows(); }
    void SortRows() { model_.SortRows(); }
    static std::string PreseasonLabel(int32_t day) { return InjuriesModel::PreseasonLabel(day); }
    void OpenCardForCursor();

    const InjuriesModel& model() const { return model_; }

private:
    InjuriesModel model_;
};
