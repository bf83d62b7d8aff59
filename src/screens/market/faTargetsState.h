// The free-agent targets screen of the off-season: the pool with what the
// user's club would offer and the picks a restricted player would cost,
// sortable by every column; targets marked with an optional maximum salary
// are handed to the pusher with the done flag on B, for the market to bid.
#pragma once

#include <vector>

#include "franchise/market/offseasonFreeAgency.h"
#include "screens/market/contractScreen.h"
#include "screens/market/faTargetsModel.h"

struct Franchise;

class FaTargetsState : public ContractScreen {
public:
    // `done` and `targets` may be null.
    FaTargetsState(const ScreenContext& context, Franchise& franchise, bool* done,
                   std::vector<FreeAgentTarget>* targets);

    void processInput() override;
    void render() override;

    void BuildRows() { model_.BuildRows(); }
    void SortRows() { model_.SortRows(); }
    void Apply();
    void OpenCardForCursor();
    const FaTargetsModel& model() const { return model_; }

private:
    Franchise& franchise_;
    bool* done_;
    std::vector<FreeAgentTarget>* targets_;
    FaTargetsModel model_;
};
