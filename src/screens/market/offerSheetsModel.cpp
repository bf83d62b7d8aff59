// The offer-sheets screen's rows, keys, payroll line and resolution.
#include "screens/market/offerSheetsModel.h"

#include <algorithm>

#include "franchise/franchise.h"
#include "franchise/market/restrictedFreeAgents.h"
#include "franchise/market/tradeExecution.h"
#include "franchise/salaryCap.h"
#include "league/leagueRules.h"
#include "screens/decisionFrameModel.h"
#include "ui/legendText.h"

// Holds one match-or-let-go choice for each pending offer sheet and carries the choices out
// together on confirmation. BuildRows copies the franchise's sheets and makes rows and choices in
// the same order, so one index means the same sheet in all three lists; it has to run before
// Handle or Apply has anything to work on. Handle only changes choices and returns flags, and the
// franchise stays as it is until Apply. The payroll figures are worked out from the choices on
// each call, so they follow every toggle.
OfferSheetsModel::OfferSheetsModel(Franchise& franchise, int32_t season, int32_t day)
    : franchise_(franchise), season_(season), day_(day) {}

void OfferSheetsModel::BuildRows() {
    sheets_ = franchise_.offerSheets;
    rows_.clear();
    for (const PendingOfferSheet& s : sheets_)
        rows_.push_back(ui::SheetRow{s.key, s.name, s.position, s.offeringClubName, s.age, s.overall, s.salary,
                                     s.years, ui::CompensationLabel(s.rounds)});
    // Every sheet starts as let go, and building again discards the choices made so far.
    match_.assign(rows_.size(), false);
    cursor_ = 0;
    scroll_ = 0;
}

OfferSheetsOutcome OfferSheetsModel::Handle(const FrameButtons& in) {
    OfferSheetsOutcome out;
    if (in.quit) {
        out.quit = true;
        return out;
    }
    const int n = static_cast<int>(rows_.size());
    cursor_ = WrapCursor(cursor_, n, in.up, in.down);
    // The test on n keeps an empty list from being indexed.
    if (in.confirm && n > 0 && cursor_ < n) match_[static_cast<size_t>(cursor_)] = !match_[static_cast<size_t>(cursor_)];
    if (in.x) std::fill(match_.begin(), match_.end(), true);
    // Comes after the match-all, so pressing both lets everybody go.
    if (in.menu) std::fill(match_.begin(), match_.end(), false);
    // Returns before the confirm flag is set, so opening a card never resolves the sheets in the
    // same frame.
    if (in.y && n > 0) {
        out.openCard = true;
        return out;
    }
    out.confirm = in.back;
    return out;
}

// The user's own club counts even without an entry in clubRosters.
bool OfferSheetsModel::Known(const std::string& club) const {
    return !club.empty() && (club == franchise_.playerTeam || franchise_.clubRosters.count(club) > 0);
}

void OfferSheetsModel::LetGo(const PendingOfferSheet& sheet) {
    Franchise& f = franchise_;
    auto keep = [&] { MatchOfferSheet(f, sheet, season_, day_); };
    // Tested before the player moves: a rival that cannot hand over the picks does not get him,
    // and the sheet is matched instead. A failed move below ends the same way.
    if (!OwnsRequiredPicks(f, sheet.offeringClub, sheet.rounds, sheet.pickYear)) {
        keep();
        return;
    }
    if (!ResolveOfferSheet(f, sheet, sheet.offeringClub, TransactionType::OfferSheet, season_, day_)) {
        keep();
        return;
    }
    // Hands over one pick for each round. Only a pick that is available, of the sheet's year, and
    // both originally and still the rival's will do. Rounds 1 and 3 move two picks.
    for (int32_t round : sheet.rounds) {
        for (FuturePick& pick : f.futurePicks) {
            if (!pick.available || pick.year != sheet.pickYear || pick.round != round ||
                pick.originalClub != sheet.offeringClub || pick.owner != sheet.offeringClub)
                continue;
            pick.owner = sheet.holder;
            // No transaction is recorded when holder and rival are the same club.
            if (sheet.holder != sheet.offeringClub) {
                Transaction t;
                t.seasonYear = season_;
                t.day = day_;
                t.playerName = sheet.name;
                // The position field carries the round here: 2 becomes "R2".
                t.position = std::string(1, 'R').append(std::to_string(round));
                t.fromClub = sheet.offeringClub;
                t.toClub = sheet.holder;
                t.type = TransactionType::Compensation;
                f.transactions.push_back(std::move(t));
            }
            break;
        }
    }
}

void OfferSheetsModel::Apply() {
    for (size_t i = 0; i < sheets_.size(); ++i) {
        const PendingOfferSheet& sheet = sheets_[i];
        // A sheet naming a club that is not in the world is neither matched nor let go; the clear
        // at the end drops it with the others.
        if (!Known(sheet.holder) || !Known(sheet.offeringClub)) continue;
        if (i < match_.size() && match_[i])
            MatchOfferSheet(franchise_, sheet, season_, day_);
        else
            LetGo(sheet);
    }
    // Emptied only after the loop. The loop reads the copy in sheets_, so this list can change
    // while sheets are resolved.
    franchise_.offerSheets.clear();
}

// Moves the window no further than needed: with 10 visible from 0, cursor 12 gives 12 - 10 + 1 =
// 3, showing rows 3 to 12.
void OfferSheetsModel::ScrollToCursor(int visible) {
    visible = std::max(1, visible);
    if (cursor_ < scroll_) scroll_ = cursor_;
    if (cursor_ >= scroll_ + visible) scroll_ = cursor_ - visible + 1;
}

// Adds the matched salaries to the payroll as it stands: 80,000,000 with matches of 2,000,000 and
// 3,000,000 gives 85,000,000.
int64_t OfferSheetsModel::ProspectivePayroll() const {
    int64_t payroll = CapPayrollFor(franchise_, franchise_.playerTeam);
    for (size_t i = 0; i < rows_.size() && i < match_.size(); ++i)
        if (match_[i]) payroll += rows_[i].salary;
    return payroll;
}

std::string OfferSheetsModel::CountLine() const {
    const LeagueFinances finances = LeagueFinancesFor(franchise_, franchise_.league);
    const size_t n = rows_.size();
    const auto matched = std::count(match_.begin(), match_.end(), true);
    return std::to_string(n) + (n == 1 ? " OFFER SHEET   -   " : " OFFER SHEETS   -   ") + std::to_string(matched) +
           " TO MATCH   -   PAYROLL " +
           CapPayrollText(ProspectivePayroll(), finances.capCeiling, InjuryReliefOn(franchise_.roster));
}

bool OfferSheetsModel::OverCap() const {
    const LeagueFinances finances = LeagueFinancesFor(franchise_, franchise_.league);
    // A payroll exactly at the ceiling is not over it, and with the cap off nothing is.
    return finances.capEnabled && finances.capCeiling < ProspectivePayroll();
}

std::vector<std::string> OfferSheetsModel::FooterHints() const {
    return {ui::kHintMove, ui::HintFor("A", "MATCH/LET GO"), ui::HintFor("X", "MATCH ALL"),
            ui::HintFor("START", "LET ALL GO"), ui::kHintCard, ui::HintFor("B", "CONFIRM")};
}
