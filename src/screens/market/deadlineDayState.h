// The trade deadline day played back after its advance: an intro with the
// clubs' stances, then a clock from 7:00 AM to the 3:00 PM buzzer that adds
// the day's deals to a feed as their times pass. Start stops the clock, and
// while it stands A opens the trades screen for the user's own deals, which
// join the feed on the way back; A or B skips to the buzzer, and after it
// leaves. Nothing is handed back.
#pragma once

#include <cstdint>
#include <optional>

#include "franchise/season/seasonCalendar.h"
#include "screens/market/deadlineDayModel.h"
#include "screens/decisionScreen.h"

struct Franchise;

class DeadlineDayState : public DecisionScreen {
public:
    using FeedRow = DeadlineDayModel::FeedRow;

    // startYear is not read; the calendar and the day (the last completed
    // game day, at least 0) go to the trades screen unchanged.
    DeadlineDayState(const ScreenContext& context, Franchise& franchise, DeadlineDayResult result, int32_t startYear,
                     SeasonCalendar calendar, int32_t day);

    void processInput() override;
    void update() override;
    void resume() override;
    void render() override;

    void RevealThrough(int32_t step) { model_.RevealThrough(step); }
    // The trades screen over this one, through the routes table.
    void OpenTrades();

    const DeadlineDayModel& model() const { return model_; }

private:
    void DrawIntro();
    void DrawDay();

    Franchise& franchise_;
    DeadlineDayModel model_;
    SeasonCalendar calendar_;
    int32_t day_;
};
