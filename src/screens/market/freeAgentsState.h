// The in-season free-agent market: every signable free agent of the world
// with his ask of the user's club, filtered, sorted, with the player's card
// and a sign prompt that signs him at once (on an ordinary deal he lands
// scratched, on an emergency deal outside the cap he dresses). It hands
// nothing back; the franchise it was given changes when a signing succeeds.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "screens/decisionScreen.h"
#include "screens/market/freeAgentsModel.h"

struct AffiliationMap;
struct Franchise;

class FreeAgentsState : public DecisionScreen {
public:
    using FreeAgentRow = FreeAgentsModel::FreeAgentRow;

    struct Column {
        const char* label;
        float x;  // the left edge as a fraction of the width
    };

    // `change` may be null (a market to browse); `backToCaller` false makes
    // B open the main menu instead of returning to the screen below. The
    // affiliation map is kept for the screens built on this one.
    FreeAgentsState(const ScreenContext& context, const Franchise& read, bool backToCaller, Franchise* change,
                    const AffiliationMap* affiliations);
    ~FreeAgentsState() override;

    void processInput() override;
    void render() override;

    void BuildRows() { model_->BuildRows(); }
    void ApplyFilter() { model_->ApplyFilter(); }
    void SortRows() { model_->SortRows(); }
    bool RowPassesFilter(const FreeAgentRow& row) const { return model_->RowPassesFilter(row); }
    bool IsEligible(const FreeAgentRow& row) const { return model_->IsEligible(row); }
    std::string PosFilterLabel() const { return model_->PosFilterLabel(); }
    std::string ArchFilterLabel() const { return model_->ArchFilterLabel(); }
    void BeginSign() { model_->BeginSign(); }
    void ConfirmSign();
    void DrawPrompt();

    const FreeAgentsModel& model() const { return *model_; }
    const std::vector<Column>& columns() const { return columns_; }

protected:
    std::optional<std::string> WatermarkClub() const override { return model_->CursorClub(); }

private:
    void Carry(const FreeAgentsOutcome& outcome);
    void OpenCardForCursor();

    const Franchise& read_;
    bool backToCaller_;
    Franchise* change_;
    const AffiliationMap* affiliations_;
    std::vector<Column> columns_;
    std::unique_ptr<FreeAgentsModel> model_;
};
