// The draft screen: the franchise's draft class on the user's club's board,
// to browse (the season hub's DRAFT CLASS) or to draft from while the user's
// club is on the clock (RUN THE DRAFT). A live draft is written into the
// franchise before the screen leaves; it hands nothing else back.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "screens/decisionScreen.h"
#include "screens/draft/draftModel.h"

struct Franchise;
struct Standings;

class DraftState : public DecisionScreen {
public:
    struct Column {
        const char* label;
        float x;  // the left edge as a fraction of the width
    };

    // `change` and `standings` null: the view. Both given: the live draft,
    // whose computer picks before the user's first are made here.
    DraftState(const ScreenContext& context, const Franchise& read, bool backToCaller, Franchise* change,
               const Standings* standings);
    ~DraftState() override;

    void processInput() override;
    void update() override;
    void render() override;

    void BuildRows() { model_->BuildRows(); }
    void ApplyFilter() { model_->ApplyFilter(); }
    void AdvanceToUserPick() { model_->AdvanceToUserPick(); }
    // Pop back to the pusher, or the main menu without the back flag.
    void Leave();
    // The rows a page key moves at this screen's size.
    int PageSize() const;

    const DraftModel& model() const { return *model_; }
    const std::vector<Column>& columns() const { return columns_; }

protected:
    std::optional<std::string> WatermarkClub() const override;

private:
    // A draft finished before the screen was pushed leaves on its first frame.
    bool LeaveIfOwed();
    void OpenCardForCursor();

    std::vector<Column> columns_;
    std::unique_ptr<DraftModel> model_;
};
