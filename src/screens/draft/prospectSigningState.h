// The prospect signing screen: the prospects whose rights the user's
// organisation holds and who are ready to join it, marked and signed at
// once, then what became of each. It changes the franchise itself and hands
// nothing back; the season hub pushes it at the year's end.
#pragma once

#include <memory>
#include <string>

#include "screens/decisionScreen.h"
#include "screens/draft/prospectSigningModel.h"

struct Franchise;

class ProspectSigningState : public DecisionScreen {
public:
    using Row = ProspectSigningModel::Row;

    struct Column {
        const char* label;
        float x;  // the left edge as a fraction of the width
    };

    ProspectSigningState(const ScreenContext& context, Franchise& franchise, AffiliationMap affiliations,
                         int32_t year, int32_t day);
    ~ProspectSigningState() override;

    void processInput() override;
    void render() override;

    void BuildRows() { model_->BuildRows(); }
    int32_t ClassifyFailure(const ProspectOffer& offer) const { return model_->ClassifyFailure(offer); }
    std::string PassConsequence(const Row& row) const { return model_->PassConsequence(row); }
    void Apply();
    void OpenCardForCursor();

    const ProspectSigningModel& model() const { return *model_; }
    const std::vector<Column>& columns() const { return columns_; }

private:
    Franchise& franchise_;
    std::vector<Column> columns_;
    std::unique_ptr<ProspectSigningModel> model_;
};
