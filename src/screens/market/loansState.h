// The loans screen: the user's club borrows players from the clubs of its
// paired lending leagues (BORROW) and sends borrowed players back after a
// question (ON LOAN). Each request and release changes the franchise at
// once; B pops the screen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "screens/decisionScreen.h"
#include "screens/market/loansModel.h"

struct Franchise;

class LoansState : public DecisionScreen {
public:
    // seasonYear is the franchise's current season; day the last completed
    // game day, at least 0.
    LoansState(const ScreenContext& context, Franchise& franchise, int32_t seasonYear, int32_t day);

    void processInput() override;
    void render() override;

    void BuildRows() { model_->BuildRows(); }
    std::string Subtitle() const { return model_->Subtitle(); }
    void RequestForCursor() { model_->RequestForCursor(); }
    void ReleaseForCursor() { model_->ReleaseForCursor(); }
    void OpenCardForCursor();

    const LoansModel& model() const { return *model_; }

protected:
    std::optional<std::string> WatermarkClub() const override { return model_->CursorClub(); }

private:
    Franchise& franchise_;
    int32_t seasonYear_;
    int32_t day_;
    std::vector<GridColumn> columns_;
    std::optional<LoansModel> model_;
};
