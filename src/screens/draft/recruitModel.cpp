// The recruiting table's slots, picks and keys.
#include "screens/draft/recruitModel.h"

#include <algorithm>

#include "franchise/franchise.h"
#include "franchise/rosterMoves.h"
#include "league/leagueRules.h"
#include "league/teamRepository.h"
#include "screens/decisionFrameModel.h"
#include "ui/legendText.h"

// Keeps the recruiting table: candidate rows, a pick flag for each and the number of open slots
// that limits the picks. The rows are built at once on construction, and Handle then moves the
// cursor and toggles picks. The franchise is held const, so nothing is signed here: back only sets
// apply, and PickedKeys gives the chosen ids.
RecruitModel::RecruitModel(const Franchise& franchise, int32_t prestige) : franchise_(franchise), prestige_(prestige) {
    BuildRows();
}

void RecruitModel::BuildRows() {
    // Held at 0 for an organisation over its cap: a cap of 26 with 28 players gives 0, not -2.
    // Outside a college league there are no slots, so nothing can be picked.
    openSlots_ = IsCollegeLeague(franchise_.league)
                     ? std::max(0, OrgRosterCapFor(franchise_.league) - OrganisationCount(franchise_.roster))
                     : 0;
    rows_ = ui::RecruitRowsFor(RecruitCandidates(franchise_), prestige_,
                               [](const std::string& club) { return ClubAbbrFor(club); }, kRowLimit);
    // One flag per row at the same index, so the two must be resized together. Rebuilding the rows
    // drops earlier picks.
    picks_.assign(rows_.size(), false);
    const RecruitNeeds needs = RecruitNeedsOf(franchise_.roster);
    needsLine_ = ui::RecruitNeedsLine(needs);
    namesNeed_ = needs.forwards > 0 || needs.defense > 0 || needs.goalies > 0;
    cursor_ = 0;
    first_ = 0;
}

int32_t RecruitModel::PickCount() const {
    return static_cast<int32_t>(std::count(picks_.begin(), picks_.end(), true));
}

void RecruitModel::TogglePick() {
    if (cursor_ < 0 || cursor_ >= static_cast<int>(picks_.size())) return;
    const size_t i = static_cast<size_t>(cursor_);
    // Taking a pick back works even when the slots are full; adding one doesn't. With 2 slots and
    // 2 picks, a third press does nothing until one is released.
    if (picks_[i]) {
        picks_[i] = false;
    } else if (PickCount() < openSlots_) {
        picks_[i] = true;
    }
}

// Keys come in table order, not in the order they were picked.
std::vector<uint64_t> RecruitModel::PickedKeys() const {
    std::vector<uint64_t> keys;
    for (size_t i = 0; i < rows_.size(); ++i)
        if (picks_[i]) keys.push_back(rows_[i].id);
    return keys;
}

RecruitOutcome RecruitModel::Handle(const FrameButtons& keys) {
    RecruitOutcome out;
    if (keys.quit) {
        out.quit = true;
        return out;
    }
    // An empty table skips cursor, picks and card, but back below still works, so the user can
    // leave.
    if (!rows_.empty()) {
        cursor_ = WrapCursor(cursor_, static_cast<int>(rows_.size()), keys.up, keys.down);
        if (keys.confirm) TogglePick();
        // Returning here means a back press in the same frame doesn't apply the picks.
        if (keys.y) {
            out.openCard = true;
            return out;
        }
    }
    if (keys.back) out.apply = true;
    return out;
}

void RecruitModel::ScrollToCursor(int visible) { first_ = ui::ScrollToCursor(cursor_, first_, visible); }

std::string RecruitModel::Subtitle() const {
    return ui::RecruitSubtitle(prestige_, openSlots_, PickCount(), static_cast<int32_t>(rows_.size()));
}

// No value stands for both a missing cursor row and a recruit without a club.
std::optional<std::string> RecruitModel::CursorClub() const {
    if (cursor_ < 0 || cursor_ >= static_cast<int>(rows_.size())) return std::nullopt;
    const std::string& club = rows_[static_cast<size_t>(cursor_)].club;
    if (club.empty()) return std::nullopt;
    return club;
}

std::vector<std::string> RecruitModel::Hints() {
    return {ui::kHintMove, ui::HintFor("A", "CHOOSE/UNCHOOSE"), ui::kHintCard, ui::HintFor("B", "CONFIRM")};
}
