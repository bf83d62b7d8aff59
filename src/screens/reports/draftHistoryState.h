// The franchise's drafts, one year at a time (LB, RB): every recorded pick
// with its round, pick, clubs and leagues and where the player is now; Y
// opens the player's card. Back pops it, or opens a new main menu when it
// was not pushed.
#pragma once

#include <string>

#include "franchise/franchise.h"
#include "screens/reports/draftHistoryModel.h"
#include "screens/reportFrame.h"

class DraftHistoryState : public ReportState {
public:
    using Row = DraftHistoryModel::Row;

    // The franchise lives in the session of the screen below and outlives
    // this one.
    DraftHistoryState(const ScreenContext& context, const Franchise& franchise, bool pushed);

    void processInput() override;
    void update() override {}
    void render() override;
    bool onEnter() override;
    bool onExit() override { return true; }
    void resume() override;
    std::string getStateID() const override { return "DRAFT_HISTORY"; }
    void DrawBackground() override;

    void BuildYears() { model_.BuildYears(); }
    void BuildRows() { model_.BuildRows(); }
    static std::string ClubName(const std::string& clubId) { return DraftHistoryModel::ClubName(clubId); }
    void OpenCardForCursor();

    const DraftHistoryModel& model() const { return model_; }

private:
    DraftHistoryModel model_;
};
