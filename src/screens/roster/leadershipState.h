// The captaincy screen of the user's club: the seats of the letter format on
// the left (the format line, the captain and alternates, the computer's
// choice), the club's skaters on the right. A seat is given, taken or left to
// the computer; every change is written into the club's roster at once.
#pragma once

#include <SDL_ttf.h>

#include <string>

#include "screens/roster/leadershipModel.h"
#include "screens/reportFrame.h"

class LeadershipState : public ReportState {
public:
    using Body = leadershipui::Body;

    // The roster must outlive the screen; its letters are edited in place.
    LeadershipState(const ScreenContext& context, FranchiseRoster& roster, std::string clubName, std::string clubId,
                    int32_t seasonYear, SeasonStatTable seasonStats);
    ~LeadershipState() override;

    void processInput() override;
    void update() override {
        if (model_.Update()) PictureChanged();
    }
    void render() override;
    bool onEnter() override;
    bool onExit() override { return true; }
    std::string getStateID() const override { return "TEAM_LEADERSHIP"; }
    void DrawBackground() override;

    std::string HolderName(uint64_t key) const { return model_.HolderName(key); }
    void RestoreCpu() { model_.RestoreCpu(); }

    const LeadershipModel& model() const { return model_; }

private:
    void DrawSeats(int top, int rowHeight);
    void DrawCandidates(int top, int rowHeight, int visible);

    LeadershipModel model_;
    TTF_Font* hintFont_ = nullptr;
};
