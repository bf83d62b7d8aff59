// The players who left the user's club, newest departures first: the
// season, why he left and what he does now; Y opens the player's card.
// Back pops it.
#pragma once

#include <string>

#include "franchise/franchise.h"
#include "screens/reports/alumniModel.h"
#include "screens/reportFrame.h"

class AlumniState : public ReportState {
public:
    using Row = AlumniModel::Row;

    // The franchise lives in the session of the screen below and outlives
    // this one.
    AlumniState(const ScreenContext& context, const Franchise& franchise);

    void processInput() override;
    void update() override {}
    void render() override;
    bool onEnter() override;
    bool onExit() override { return true; }
    std::string getStateID() const override { return "ALUMNI"; }
    void DrawBackground() override;

    static std::string NowText(const AlumniNow& now) { return AlumniModel::NowText(now); }
    void OpenCardForCursor();

    const AlumniModel& model() const { return model_; }

private:
    AlumniModel model_;
};
