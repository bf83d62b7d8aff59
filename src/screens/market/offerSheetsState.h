// The offer-sheets screen: every offer sheet a rival signed with one of
// the user's restricted free agents, each answered MATCH or LET GO, with
// the payroll the matches would make; B resolves them all, empties the
// pending list and pops. Its result is the changed franchise.
#pragma once

#include <cstdint>

#include "screens/market/contractScreen.h"
#include "screens/market/offerSheetsModel.h"

struct Franchise;

class OfferSheetsState : public ContractScreen {
public:
    // `season` and `day` stamp the resolution's transactions.
    OfferSheetsState(const ScreenContext& context, Franchise& franchise, int32_t season, int32_t day);

    void processInput() override;
    void render() override;

    void BuildRows() { model_.BuildRows(); }
    void Apply();
    void OpenCardForCursor();
    const OfferSheetsModel& model() const { return model_; }

private:
    Franchise& franchise_;
    OfferSheetsModel model_;
};
