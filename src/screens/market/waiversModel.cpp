// The waiver wire's marks, seats, make-room picker and texts.
#include "screens/market/waiversModel.h"

#include "franchise/franchise.h"
#include "franchise/rosterMoves.h"
#include "franchise/salaryCap.h"
#include "league/leagueRules.h"
#include "screens/decisionFrameModel.h"
#include "ui/legendText.h"

// Turns button presses into waiver claims, with a wire page for marking players and a picker page
// for naming who goes down. Marking a row on the wire takes a free seat if one is left, and
// otherwise opens the picker, which sets the mark only once a player is chosen. Both pages share
// the rows and their marks, and the free seats and most texts are worked out from those marks on
// each call. Handle reports quitting, opening a card or finishing, and Intents then turns the
// marks into claims.
WaiversModel::WaiversModel(const Franchise& franchise) : franchise_(franchise) { BuildRows(); }

// A call replaces every row, so all marks made so far are lost.
void WaiversModel::BuildRows() {
    rows_.clear();
    for (const WaiverBoardRow& board : UserWaiverBoard(franchise_)) {
        Row row;
        // Only the board's part of the row is assigned; claim and sendDownId keep their defaults,
        // unmarked and 0.
        static_cast<WaiverBoardRow&>(row) = board;
        rows_.push_back(std::move(row));
    }
    candidates_ = DemotionCandidatesFor(franchise_, franchise_.playerTeam);
}

int32_t WaiversModel::SeatsAfterMarks() const {
    int32_t seats = OrgRosterCapFor(LeagueForTeam(franchise_.playerTeam)) - OrganisationCount(franchise_.roster);
    // A marked claim costs one seat even when somebody goes down for it, so the count can fall
    // below 0.
    for (const Row& row : rows_) seats -= row.claim ? 1 : 0;
    return seats;
}

std::vector<WaiverBoardRow> WaiversModel::RoomChoicesFor(int32_t row) const {
    std::vector<WaiverBoardRow> free;
    for (const WaiverBoardRow& candidate : candidates_) {
        bool taken = false;
        for (size_t i = 0; i < rows_.size(); ++i) {
            // The row being decided is left out of the check, so its own earlier choice does not
            // block it.
            if (static_cast<int32_t>(i) == row) continue;
            taken = taken || (rows_[i].claim && rows_[i].sendDownId == candidate.playerId);
        }
        if (!taken) free.push_back(candidate);
    }
    return free;
}

void WaiversModel::ToggleCursorRow() {
    if (cursor_ < 0 || cursor_ >= static_cast<int>(rows_.size())) return;
    Row& row = rows_[static_cast<size_t>(cursor_)];
    if (row.claim) {
        // The send-down choice goes with the mark, so that player is free again for another claim.
        row.claim = false;
        row.sendDownId = 0;
        return;
    }
    // The row itself is not marked yet, so a count of 1 is enough: this claim takes the last seat.
    if (SeatsAfterMarks() > 0) {
        row.claim = true;
        return;
    }
    choices_ = RoomChoicesFor(cursor_);
    // With nobody left to send down the row stays unmarked and the wire stays open.
    if (choices_.empty()) return;
    mode_ = Mode::Picker;
    pickerCursor_ = 0;
    pickerFirst_ = 0;
    // The picker has a cursor of its own, so the row it was opened for is kept here until
    // ClosePicker.
    target_ = cursor_;
}

void WaiversModel::ClosePicker() {
    mode_ = Mode::Wire;
    target_ = -1;
}

std::vector<WaiverIntent> WaiversModel::Intents() const {
    std::vector<WaiverIntent> intents;
    for (const Row& row : rows_)
        if (row.claim) intents.push_back({row.playerId, row.sendDownId});
    return intents;
}

WaiversOutcome WaiversModel::Handle(const FrameButtons& keys) {
    WaiversOutcome out;
    if (keys.quit) {
        out.quit = true;
        return out;
    }
    // The picker takes the whole frame, so the press that picks a player cannot also toggle a row
    // on the wire.
    if (mode_ == Mode::Picker) {
        const int m = static_cast<int>(choices_.size());
        if (m > 0) {
            pickerCursor_ = WrapCursor(pickerCursor_, m, keys.up, keys.down);
            if (keys.confirm && target_ >= 0 && target_ < static_cast<int32_t>(rows_.size())) {
                Row& row = rows_[static_cast<size_t>(target_)];
                // The mark and the player going down are set together, so no claim waits half made
                // while the picker is open.
                row.claim = true;
                row.sendDownId = choices_[static_cast<size_t>(pickerCursor_ % m)].playerId;
                ClosePicker();
                return out;
            }
        }
        if (keys.back) ClosePicker();  // the claim is cancelled: the row stays unmarked
        return out;
    }
    const int n = static_cast<int>(rows_.size());
    if (n > 0) {
        cursor_ = WrapCursor(cursor_, n, keys.up, keys.down);
        if (keys.confirm) ToggleCursorRow();
    }
    // Clears the marks but stays on the page; leaving with no claims takes back as well.
    if (keys.menu) {
        for (Row& row : rows_) {
            row.claim = false;
            row.sendDownId = 0;
        }
    }
    // The card comes before back, so pressing both opens the card and keeps the page.
    if (n > 0 && keys.y) {
        out.openCard = true;
        return out;
    }
    // Back on the wire hands the claims over and does not cancel them, which is why its hint reads
    // CONFIRM.
    if (keys.back) out.confirm = true;
    return out;
}

void WaiversModel::ScrollToCursor(int visible) {
    first_ = ui::ScrollToCursor(cursor_, first_, visible);
    pickerFirst_ = ui::ScrollToCursor(pickerCursor_, pickerFirst_, visible);
}

std::string WaiversModel::Subtitle() const {
    int32_t claimed = 0;
    int64_t salary = 0;
    for (const Row& row : rows_) {
        if (!row.claim) continue;
        ++claimed;
        salary += row.salary;
    }
    const size_t n = rows_.size();
    std::string text = std::to_string(n) + (n == 1 ? " PLAYER" : " PLAYERS") + " ON WAIVERS   -   " +
                       std::to_string(claimed) + " CLAIMED";
    // The league's own cap flag decides here, whatever the game-wide setting.
    const LeagueFinances finances = LeagueFinancesFor(franchise_, franchise_.league);
    if (!finances.capEnabled) return text;
    const int64_t payroll = CapPayrollFor(franchise_, franchise_.playerTeam) + salary;
    return text + "   -   PAYROLL " + CapPayrollText(payroll, finances.capCeiling, InjuryReliefOn(franchise_.roster));
}

std::string WaiversModel::RoomText(const Row& row) const {
    // A chosen player is named if still among the candidates, otherwise the general text stands
    // in.
    if (row.sendDownId != 0) {
        for (const WaiverBoardRow& c : candidates_)
            if (c.playerId == row.sendDownId) return "DOWN: " + c.name;
        return "SENDS DOWN";
    }
    // Rows without a chosen player all read the same, because the count is taken after all marks.
    return SeatsAfterMarks() > 0 ? "HAS ROOM" : "SENDS DOWN";
}

bool WaiversModel::RoomAmber(const Row& row) const { return row.sendDownId != 0 || SeatsAfterMarks() <= 0; }

bool WaiversModel::NoteAmber() const { return SeatsAfterMarks() <= 0; }

std::string WaiversModel::NoteText() const {
    return NoteAmber() ? "YOUR ROSTER IS FULL - EVERY CLAIM SENDS ONE OF YOUR OWN DOWN"
                       : "A CLAIMED PLAYER BRINGS THEIR CONTRACT WITH THEM - THE WORST CLUB CLAIMS FIRST";
}

std::string WaiversModel::PickerSubtitle() const {
    std::string text = "CHOOSE WHO GOES DOWN TO CLAIM ";
    // Without a valid target the sentence ends before the name, so no row is read outside the
    // list.
    if (target_ >= 0 && target_ < static_cast<int32_t>(rows_.size())) text += rows_[static_cast<size_t>(target_)].name;
    return text;
}

std::vector<std::string> WaiversModel::WireHints() {
    return {ui::kHintMove, ui::HintFor("A", "CLAIM/PASS"), ui::HintFor("START", "PASS ALL"), ui::kHintCard,
            ui::HintFor("B", "CONFIRM")};
}

std::vector<std::string> WaiversModel::PickerHints() {
    return {ui::kHintMove, ui::HintFor("A", "SEND DOWN"), ui::HintFor("B", "CANCEL CLAIM")};
}
