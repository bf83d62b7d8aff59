// The re-sign screen of the off-season: the organisation's expiring
// contracts with what each player asks, marked to keep or let go, renewed
// on confirmation, then a result view; dismissing it sets the pusher's done
// flag and pops.
#pragma once

#include <cstdint>

#include "screens/market/contractScreen.h"
#include "screens/market/resignModel.h"

struct Franchise;

class ResignState : public ContractScreen {
public:
    // `done` may be null; `seasonYear` starts the renewed contracts.
    ResignState(const ScreenContext& context, Franchise& franchise, bool* done, int32_t seasonYear);

    void processInput() override;
    void render() override;

    void BuildRows() { model_.BuildRows(); }
    void OpenCardForCursor();
    const ResignModel& model() const { return model_; }

private:
    Franchise& franchise_;
    ResignModel model_;
};
