// The franchise's inbox: the user's club's mail of the current season,
// each message opened and closed under the cursor (A) to read its detail
// lines. Back pops it, and leaving sets the hub's unread count to 0.
#pragma once

#include <string>
#include <vector>

#include "franchise/franchise.h"
#include "franchise/season/mailLine.h"
#include "franchise/season/seasonCalendar.h"
#include "screens/reports/mailboxModel.h"
#include "screens/reportFrame.h"

class MailboxState : public ReportState {
public:
    using Row = MailboxModel::Row;

    // The franchise and the hub's letters outlive the screen; unread may be
    // null.
    MailboxState(const ScreenContext& context, const Franchise& franchise, const SeasonCalendar& calendar,
                 int32_t lastCompletedDay, const std::vector<MailLine>& letters, int* unread);

    void processInput() override;
    void update() override {}
    void render() override;
    bool onEnter() override;
    bool onExit() override;
    void resume() override;
    std::string getStateID() const override { return "MAILBOX"; }

    void BuildRows() { model_.BuildRows(); }

    const MailboxModel& model() const { return model_; }

private:
    MailboxModel model_;
};
