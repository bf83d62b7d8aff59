// The qualifying-offer screen of the off-season: the organisation's
// restricted players with expiring contracts, each marked QUALIFY or left
// declined, with the payroll the offers would leave; B hands the marked
// keys and the done flag to the pusher and pops.
#pragma once

#include <cstdint>
#include <vector>

#include "screens/market/contractScreen.h"
#include "screens/market/qualifyModel.h"

struct Franchise;

class QualifyState : public ContractScreen {
public:
    // `done` and `qualified` may be null.
    QualifyState(const ScreenContext& context, Franchise& franchise, bool* done, std::vector<uint64_t>* qualified);

    void processInput() override;
    void render() override;

    void BuildRows() { model_.BuildRows(); }
    void Apply();
    void OpenCardForCursor();
    const QualifyModel& model() const { return model_; }

private:
    Franchise& franchise_;
    bool* done_;
    std::vector<uint64_t>* qualified_;
    QualifyModel model_;
};
