// The re-sign screen's rows, keys, renewals and texts.
#include "screens/market/resignModel.h"

#include <algorithm>

#include "franchise/franchise.h"
#include "franchise/franchiseContracts.h"
#include "franchise/rosterLookups.h"
#include "franchise/rosterWalk.h"
#include "franchise/salaryCap.h"
#include "league/leagueRules.h"
#include "league/moneyLabel.h"
#include "league/teamRepository.h"
#include "screens/decisionFrameModel.h"
#include "ui/legendText.h"

namespace {

// Lists the expiring contracts, collects keep marks, and on confirmation writes the renewals into
// the franchise. The model has two views: while deciding, marks can change and the payroll is
// projected from them; Apply then carries the marks out and turns to the result view, where the
// next confirm or back sets the done flag and asks for the pop. RenewExpiring does the contract
// work for one player, and the remaining methods turn rows into text and tones for the screen.
// BuildRows must come before these, as it fills both rows and columns.
constexpr int32_t kVeteranAfter = 32;

// The first entry with the key on one roster, in the walk's order.
template <class Visit>
bool FindOnRoster(FranchiseRoster& roster, uint64_t key, Visit&& visit) {
    // The result says only that the key was found, not that visit changed anything, which is why
    // RenewExpiring keeps a flag of its own.
    return ForEachEntry(roster, [&](auto& e) {
        if (e.player.key != key) return false;
        visit(e);
        return true;
    });
}

// When several rights name the same player the first one counts. The pointer goes into draftRights
// and holds only while that list is unchanged.
const DraftRight* FirstRight(const Franchise& f, uint64_t key) {
    for (const DraftRight& r : f.draftRights)
        if (r.playerKey == key) return &r;
    return nullptr;
}

}  // namespace

ResignModel::ResignModel(Franchise& franchise, bool* done, int32_t seasonYear, Affiliations affiliations)
    : franchise_(franchise), done_(done), seasonYear_(seasonYear), affiliations_(std::move(affiliations)) {}

void ResignModel::BuildRows() {
    rows_.clear();
    const AffiliationMap map = affiliations_ ? affiliations_() : AffiliationMap{};
    bool locked = false;
    // The list is a temporary that lives for the whole loop, so its entries can be moved into the
    // rows instead of copied.
    for (ExpiringEntry& entry : CollectExpiring(franchise_, map)) {
        locked = locked || entry.lock != 0;
        rows_.push_back(Row{std::move(entry), false, false});
    }
    // One locked entry is enough to show the STATUS heading in a lower league. Otherwise the
    // heading is blank but the column stays, so the later column indices do not shift.
    const bool status = LeagueIsTop(franchise_.league) || locked;
    columns_ = {{"KEEP", 0.01f},   {"PLAYER", 0.0673f},  {"POS", 0.3538f},  {"AGE", 0.3997f},
                {status ? "STATUS" : "", 0.4456f}, {"CURRENT", 0.5259f}, {"ASK", 0.6176f}, {"CLUB", 0.7437f}};
    cursor_ = 0;
    scroll_ = 0;
}

// Fills two lists of equal length, where keep[i] belongs to entries[i]; whatever the caller had in
// them is dropped.
void ResignModel::Marks(std::vector<ExpiringEntry>& entries, std::vector<bool>& keep) const {
    entries.clear();
    keep.clear();
    for (const Row& row : rows_) {
        entries.push_back(row.entry);
        keep.push_back(row.keep);
    }
}

// Refusals come first, then the user's own roster is searched, and only then the farm clubs. The
// franchise is not written to until the renew step has accepted the terms.
bool RenewExpiring(Franchise& f, const AffiliationMap& affiliations, const ExpiringEntry& entry,
                   int32_t seasonYear) {
    const uint64_t k = entry.key;
    const auto loan = std::find_if(f.loans.begin(), f.loans.end(), [&](const Loan& l) { return l.playerKey == k; });
    // Only a loan to the user's club is refused here; a player the user has lent out passes on to
    // the roster searches.
    if (loan != f.loans.end() && loan->borrower == f.playerTeam) return false;
    const DraftRight* right = FirstRight(f, k);
    // Applies when the user runs a farm-league club and the player is not on loan: a different,
    // top-league holder of his rights blocks the renewal. Missing rights or an empty holder do
    // not.
    if (loan == f.loans.end() && LeagueOf(LeagueForTeam(f.playerTeam)).Farm() && right != nullptr &&
        !right->holder.empty() && right->holder != f.playerTeam && LeagueIsTop(LeagueForTeam(right->holder)))
        return false;

    const int32_t years = entry.askedYears;
    const int32_t asked = entry.askedSalary;
    bool renewed = false;
    auto renew = [&](auto& e, const std::string& club) {
        Contract& c = e.contract;
        // An asked salary of 0 passes and is raised to the minimum below, while a negative one, or
        // a term without years, leaves the entry untouched.
        if (c.years <= 0 || years <= 0 || asked < 0) return;
        // Archiving has to precede the writes, because c refers to the live contract and the old
        // terms are gone once they are overwritten.
        ArchiveContract(f, k, club, c);
        WriteRenewalTerm(c, seasonYear, years);
        // An ask of 600,000 against a club minimum of 750,000 is written as 750,000; an ask of
        // 900,000 stands.
        c.salary = std::max(asked, MinContractSalaryForClub(f, club));
        // The comparison is strict: at 32 the contract is still Standard, at 33 it is Veteran.
        c.type = static_cast<int32_t>(e.player.age > kVeteranAfter ? ContractType::Veteran : ContractType::Standard);
        // Takes the current number and moves the counter on, so with the counter at 41 this
        // contract gets 41 and the next one 42. A refused renewal uses up no number.
        c.id = f.nextContractId++;
        renewed = true;
    };
    // Being found here settles the matter even if the terms were refused; the farm clubs are not
    // searched as well.
    if (FindOnRoster(f.roster, k, [&](auto& e) { renew(e, f.playerTeam); })) return renewed;

    const std::string second = T2Affiliate(affiliations, f.playerTeam);
    const std::string holder = right != nullptr ? right->holder : std::string();
    // Away from the user's roster, the rights must belong to the user's club or to the affiliate
    // found above. A player without a rights record ends here with false.
    if (holder.empty() || (holder != f.playerTeam && (second.empty() || holder != second))) return false;
    // The player may sit on a different club's roster than the one holding his rights, so the
    // archive and the minimum salary go by holder, not by the club being walked.
    ForEachWorldRoster(f, [&](const std::string& club, FranchiseRoster& roster) {
        if (!LeagueOf(LeagueForTeam(club)).Farm()) return false;
        return FindOnRoster(roster, k, [&](auto& e) { renew(e, holder); });
    });
    return renewed;
}

// Runs through the marks in row order. keep stays as the user's wish and kept records what
// happened, so a marked row whose renewal was refused ends with keep true and kept false.
bool ResignModel::Apply() {
    const AffiliationMap map = affiliations_ ? affiliations_() : AffiliationMap{};
    resigned_ = 0;
    letGo_ = 0;
    for (Row& row : rows_) {
        row.kept = false;
        if (!row.keep) {
            ++letGo_;
            continue;
        }
        if (RenewExpiring(franchise_, map, row.entry, seasonYear_)) {
            row.kept = true;
            ++resigned_;
        }
    }
    // Set even when nobody was re-signed, so confirming without marks, or without rows, also
    // reaches the result view.
    result_ = true;
    return resigned_ > 0;
}

ResignOutcome ResignModel::Handle(const FrameButtons& in) {
    ResignOutcome out;
    if (in.quit) {
        out.quit = true;
        return out;
    }
    const int n = static_cast<int>(rows_.size());
    // The cursor moves before the views part, so the result list can be scrolled too, and a toggle
    // in the same frame acts on the row just reached.
    cursor_ = WrapCursor(cursor_, n, in.up, in.down);
    // Leaving here in the result view keeps the marks fixed and stops a second B from renewing the
    // same contracts again.
    if (result_) {
        if (in.confirm || in.back) {
            if (done_ != nullptr) *done_ = true;
            out.pop = true;
        }
        return out;
    }
    if (n > 0) {
        // A locked row cannot be marked singly, and X passes over it as well, so keep is true only
        // for contracts that are the user's to renew.
        if (in.confirm && cursor_ < n && rows_[static_cast<size_t>(cursor_)].entry.lock == 0)
            rows_[static_cast<size_t>(cursor_)].keep = !rows_[static_cast<size_t>(cursor_)].keep;
        if (in.x)
            for (Row& row : rows_) row.keep = row.entry.lock == 0;
        // Handled after X, so a frame with both buttons ends with no marks.
        if (in.menu)
            for (Row& row : rows_) row.keep = false;
        if (in.y) {
            out.openCard = true;
            return out;
        }
    }
    // The press that applies the marks does not also leave: pop stays false, and a later frame's
    // press closes the result view.
    if (in.back) out.cashSound = Apply();
    return out;
}

// Moves the offset no further than needed. With 8 visible rows, scroll 4 and cursor 2 it becomes
// 2; with cursor 12 it becomes 5, showing rows 5 to 12.
void ResignModel::ScrollToCursor(int visible) {
    visible = std::max(1, visible);
    if (cursor_ < scroll_) scroll_ = cursor_;
    if (cursor_ >= scroll_ + visible) scroll_ = cursor_ - visible + 1;
}

std::string ResignModel::Title() const { return result_ ? "RE-SIGNINGS" : "CONTRACTS EXPIRING"; }

int64_t ResignModel::ProjectedPayroll() const {
    // A renewal is a contract: once carried out it is in the payroll the
    // next screens show, so a marked row counts here already.
    std::vector<ExpiringEntry> expiring;
    expiring.reserve(rows_.size());
    for (const Row& row : rows_) expiring.push_back(row.entry);
    int64_t payroll = YearEndPayroll(franchise_, expiring);
    // The base leaves out all listed contracts, so each marked one is added once. From 60,000,000,
    // a marked ask of 2,000,000 gives 62,000,000; a player in the minors adds his newMinorsCharge
    // in place of the ask.
    for (const Row& row : rows_)
        if (row.keep) payroll += row.entry.inMinors ? row.entry.newMinorsCharge : row.entry.askedSalary;
    return payroll;
}

bool ResignModel::OverCap() const {
    const LeagueFinances finances = LeagueFinancesFor(franchise_, franchise_.league);
    // Matches the qualifying screen's rule: a payroll equal to the ceiling is not over it.
    return finances.capEnabled && ProjectedPayroll() > finances.capCeiling;
}

std::string ResignModel::PayrollFragment() const {
    const LeagueFinances finances = LeagueFinancesFor(franchise_, franchise_.league);
    if (!finances.capEnabled) return "";
    return "   -   PAYROLL " +
           CapPayrollText(ProjectedPayroll(), finances.capCeiling, InjuryReliefOn(franchise_.roster));
}

std::string ResignModel::Subtitle() const {
    if (result_) return std::to_string(resigned_) + " RE-SIGNED   -   " + std::to_string(letGo_) + " LET GO";
    const size_t n = rows_.size();
    const auto marked = std::count_if(rows_.begin(), rows_.end(), [](const Row& r) { return r.keep; });
    return std::to_string(n) + (n == 1 ? " PLAYER" : " PLAYERS") + " OUT OF CONTRACT   -   " +
           std::to_string(marked) + " MARKED TO KEEP" + PayrollFragment();
}

std::string ResignModel::HeaderLabel(size_t column) const {
    // Guards against an index past the end, including the time before BuildRows, when there are no
    // columns.
    if (column >= columns_.size()) return "";
    if (column == 0 && result_) return "RESULT";
    return columns_[column].label;
}

ToneText ResignModel::FirstCell(const Row& row) const {
    if (result_) return row.kept ? ToneText{"KEPT", ContractTone::Green} : ToneText{"GONE", ContractTone::Amber};
    return row.keep ? ToneText{"[X]", ContractTone::Green} : ToneText{"[ ]", ContractTone::Dim};
}

ToneText ResignModel::StatusCell(const Row& row) {
    const ExpiringEntry& e = row.entry;
    // The lock is tested first, so a locked player never reads RFA or UFA whatever his status;
    // lock values other than 1 and 2 give a blank cell.
    if (e.lock != 0) return {e.lock == 1 ? "PARENT" : e.lock == 2 ? "LOAN" : "", ContractTone::Dim};
    // A contract with the affiliate is no top-league deal: nobody can tender
    // him a qualifying offer, so let go he is as free as a veteran, which the
    // line under the table says too. Only the restricted players the next
    // screen lists read RFA.
    if (e.status == 1 && !e.affiliateRights) return {"RFA", ContractTone::Cyan};
    // Status 2 reads UFA, and so does status 1 with affiliateRights set, which fell through the
    // test above; status 0 stays blank.
    return {e.status == 0 ? "" : "UFA", ContractTone::Amber};
}

std::string ResignModel::AskText(const Row& row) {
    return std::to_string(row.entry.askedYears) + "yr " + MoneyLabel(row.entry.askedSalary);
}

ToneText ResignModel::ClubCell(const Row& row) const {
    if (!row.entry.club.empty()) return {ClubAbbrFor(row.entry.club), ContractTone::Dim};
    return {ClubAbbrFor(franchise_.playerTeam), ContractTone::White};
}

// The first matching case wins, from the strongest limit down: locks, then restricted, then the
// minors. An unrestricted player in the minors therefore gets the line naming his club, not the
// general one.
ToneText ResignModel::CursorLine() const {
    if (rows_.empty() || cursor_ < 0 || cursor_ >= static_cast<int>(rows_.size())) return {};
    const ExpiringEntry& e = rows_[static_cast<size_t>(cursor_)].entry;
    if (e.lock == 1) return {"THE PARENT CLUB HOLDS THIS CONTRACT - IT IS NOT YOURS TO RENEW.", ContractTone::Amber};
    if (e.lock == 2) return {"THIS DEAL IS THE LENDER'S - IT IS NOT YOURS TO RENEW.", ContractTone::Amber};
    if (e.status == 1 && !e.affiliateRights)
        return {e.name + " IS RESTRICTED - A QUALIFYING OFFER CAN BRING THEM BACK", ContractTone::Cyan};
    if (e.inMinors)
        return {e.name + " PLAYS FOR " + ClubAbbrFor(e.club) + " IN THE MINORS - LET THEM GO AND THEY ARE GONE",
                ContractTone::Amber};
    if (e.status == 2 || e.affiliateRights)
        return {e.name + " IS UNRESTRICTED - LET THEM GO AND THEY ARE GONE", ContractTone::Amber};
    return {e.name + " - LET THEM GO AND THEY ARE GONE", ContractTone::Amber};
}

std::vector<std::string> ResignModel::FooterHints() const {
    return {ui::kHintMove,           ui::HintFor("A", "KEEP/RELEASE"), ui::HintFor("X", "ALL"),
            ui::HintFor("START", "NONE"), ui::kHintCard,              ui::HintFor("B", "CONFIRM")};
}
