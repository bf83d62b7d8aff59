// The alumni rows, summary, keys and card.
#include "screens/reports/alumniModel.h"

#include <algorithm>

#include "franchise/livingPlayer.h"
#include "franchise/playerLocation.h"
#include "league/leagueRules.h"
#include "league/teamRepository.h"
#include "ui/leagueCodeLabel.h"
#include "ui/textFormat.h"

// Holds the alumni list's state and decisions apart from any drawing. BuildRows and BuildSummary
// read the franchise when called, so they must be called again if its alumni change. Handle moves
// the cursor and tells the screen what to do, FollowCursor brings the scroll after it, and
// CardForCursor turns the chosen row into facts for a card.
const std::array<ui::TableColumn, AlumniModel::kColumnCount> AlumniModel::kColumns = {{
    {"YEAR", 0.01f},
    {"PLAYER", 0.1017f},
    {"POS", 0.3882f},
    {"LEFT", 0.4341f},
    {"NOW", 0.5716f},
}};

AlumniModel::AlumniModel(const Franchise& franchise) : franchise_(franchise) {}

std::string AlumniModel::NowText(const AlumniNow& now) {
    switch (now.status) {
        case AlumniNow::OnClub: return ClubAbbrFor(now.club) + " " + ui::LeagueCode(LeagueForTeam(now.club));
        case AlumniNow::FreeAgent: return "FREE AGENT";
        case AlumniNow::Retired: return "RETIRED";
        default: return "-";
    }
}

void AlumniModel::BuildRows() {
    rows_ = ui::AlumniRowsFor(franchise_, &AlumniModel::NowText);
    // Both go back to the top because the old positions may lie past the end of the new rows.
    cursor_ = 0;
    scroll_ = 0;
}

void AlumniModel::BuildSummary() {
    const auto& alumni = franchise_.alumni;
    const long long graduated = std::count_if(alumni.begin(), alumni.end(), [](const AlumniRecord& a) {
        return a.reason == AlumniReason::Graduated;
    });
    const long long total = static_cast<long long>(alumni.size());
    summary_ = std::to_string(total) + " ALUMNI   -   " + std::to_string(graduated) + " GRADUATED   -   " +
               std::to_string(total - graduated) + " OTHER EXITS";
}

AlumniOutcome AlumniModel::Handle(const FrameButtons& keys) {
    AlumniOutcome out;
    if (keys.quit) {
        out.quit = true;
        return out;
    }
    const int n = static_cast<int>(rows_.size());
    // The cursor moves before the card button is read, so pressing both in one frame opens the
    // card of the row just reached.
    cursor_ = ui::WrapCursor(cursor_, n, keys.up, keys.down);
    if (keys.y && n > 0) {
        out.openCard = true;
        return out;
    }
    out.leave = keys.back;
    return out;
}

int AlumniModel::VisibleRows(int height) {
    // Repeats the header and first-row offsets of AlumniState::render, so a change there must be
    // made here too. At least one row is reported, however low the window.
    const int top = height / 7 + ui::Scaled(34, height) + ui::Scaled(30, height);
    return std::max(1, (height - top - ui::Scaled(122, height)) / std::max(1, ui::Scaled(26, height)));
}

void AlumniModel::FollowCursor(int visible) { scroll_ = ui::ScrollToCursor(cursor_, scroll_, visible); }

const AlumniModel::Row* AlumniModel::CursorRow() const {
    if (cursor_ < 0 || static_cast<size_t>(cursor_) >= rows_.size()) return nullptr;
    return &rows_[static_cast<size_t>(cursor_)];
}

bool AlumniModel::CardForCursor(CardFacts& facts) const {
    const Row* row = CursorRow();
    if (row == nullptr) return false;
    std::string club;
    LivingPlayerIdentity who;
    const bool located = LocateByKeyAndName(franchise_, row->key, row->name, club);
    const bool alive = FindLivingPlayer(franchise_, row->key, who);
    // Reset only once a row is certain, so a false return leaves the caller's facts untouched.
    facts = CardFacts{};
    // A key that now plays under another name is not his: the franchise
    // cannot know him by it.
    facts.key = alive && who.name != row->name ? 0 : row->key;
    facts.name = row->name;
    facts.position = row->position;
    // The club is given only when both lookups agree on it; otherwise it stays empty.
    if (located && alive && who.club == club) facts.clubId = club;
    facts.runId = franchise_.runId;
    return true;
}
