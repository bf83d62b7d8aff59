// College recruiting at the year end: the recruits the user's college club
// may try for, each with the answer he would give, picked with A up to the
// organisation's open slots. B hands the picked keys back (in table order)
// to the season hub, which recruits them in the second half of the
// off-season, and pops; the franchise is not changed here.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "screens/decisionScreen.h"
#include "screens/draft/recruitModel.h"

struct Franchise;

class RecruitState : public DecisionScreen {
public:
    // prestige is the school's (SchoolPrestige of the user's club); either
    // pointer may be null.
    RecruitState(const ScreenContext& context, const Franchise& franchise, int32_t prestige, bool* done,
                 std::vector<uint64_t>* keys);

    void processInput() override;
    void render() override;

    void BuildRows() { model_->BuildRows(); }
    // Writes the picked keys and the done flag through what was given, then pops.
    void Apply();
    void OpenCardForCursor();

    const RecruitModel& model() const { return *model_; }

protected:
    std::optional<std::string> WatermarkClub() const override { return model_->CursorClub(); }

private:
    const Franchise& franchise_;
    int32_t prestige_;
    bool* done_;
    std::vector<uint64_t>* keys_;
    std::vector<GridColumn> columns_;
    std::optional<RecruitModel> model_;
};
