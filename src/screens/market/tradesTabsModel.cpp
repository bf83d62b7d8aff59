// The trades screen's other tabs: the opponent's trade block, the incoming
// offers and loan requests, the season's trade history and the club's loans
// with their recall, send-back and loan grant.
#include "screens/market/tradesModel.h"

#include <algorithm>
#include <set>

#include "engine/logger.h"
#include "franchise/development/loans.h"
#include "franchise/market/tradeDeadline.h"
#include "franchise/franchise.h"
#include "franchise/rosterLookups.h"
#include "franchise/rosterMoves.h"
#include "history/historyArchive.h"
#include "history/transactionArchive.h"
#include "league/leagueRules.h"
#include "screens/decisionFrameModel.h"
#include "ui/tradeDeals.h"
#include "ui/tradeLabels.h"

namespace {

// Skaters average below 65 over their 14 ratings, goalies below 65 over five.
constexpr int64_t kMovableSkaterSum = 909;
// Five ratings of 65 make 325, so 324 is the highest whole sum whose average is still below 65.
// The sums are compared with <=, which lets in the limit itself.
constexpr int64_t kMovableGoalieSum = 324;
// The test is strictly greater: a player of 30 is not listed for age alone, one of 31 is.
constexpr int32_t kVeteranAge = 30;

// The ratings are compared as a whole sum, not as a divided average, so no rounding can move a
// player across the limit.
int64_t Sum(const SkaterRatings& r) {
    int64_t sum = 0;
    for (int i = 0; i < SkaterRatings::kCount; ++i) sum += r[i];
    return sum;
}

int64_t Sum(const GoalieRatings& r) {
    int64_t sum = 0;
    for (int i = 0; i < GoalieRatings::kCount; ++i) sum += r[i];
    return sum;
}

// The separator goes in only once there is text, so the result never starts with a comma and an
// empty list gives an empty string.
std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        if (!text.empty()) text += ", ";
        text += name;
    }
    return text;
}

// The selection after up and down over the table's rows.
void MoveSelection(ui::TableState& table, size_t rows, const FrameButtons& in) {
    // Only the cursor moves here. The scroll follows in KeepTableScroll, which is told how many
    // rows are visible.
    table.cursor = WrapCursor(table.cursor, static_cast<int>(rows), in.up, in.down);
}

}  // namespace

// False means only that the archive did not open, and out is then left as it was. Once it is open
// the loaded list replaces whatever out held, and an empty list still counts as success.
bool ReadArchivedTransactions(int32_t runId, int32_t seasonYear, std::vector<Transaction>& out) {
    Database db;
    if (!OpenHistoryArchive(db)) return false;
    out = TransactionRepository::LoadTransactions(db, runId, seasonYear);
    return true;
}

// Clearing comes before the roster lookup, so an opponent without a roster leaves an empty table
// and not the previous club's rows. The cursor is not reset here, which is why OpenBlockCard
// clamps it before use.
void TradesModel::BuildTradeBlockRows() {
    blockRows_.clear();
    const FranchiseRoster* roster = OpponentRoster();
    if (roster == nullptr) return;
    // Either condition is enough. A skater of 31 is listed however high the ratings, one of 25
    // only with a sum of 909 or less. Scratched players go through the same test as the main
    // roster.
    auto skaters = [&](const std::vector<FranchisePlayer>& list) {
        for (const FranchisePlayer& p : list)
            if (Sum(p.player.ratings) <= kMovableSkaterSum || p.player.age > kVeteranAge)
                blockRows_.push_back(RowFrom(p, opponent_));
    };
    auto goalies = [&](const std::vector<FranchiseGoalie>& list) {
        for (const FranchiseGoalie& g : list)
            if (Sum(g.player.ratings) <= kMovableGoalieSum || g.player.age > kVeteranAge)
                blockRows_.push_back(RowFrom(g, opponent_));
    };
    skaters(roster->mainSkaters);
    skaters(roster->scratchedSkaters);
    goalies(roster->mainGoalies);
    goalies(roster->scratchedGoalies);
}

void TradesModel::HandleBlockInput(const FrameButtons& in) {
    // Left and right do the same thing, as CycleOpponent takes no direction. The frame ends here,
    // so up, down or Y pressed with them has no effect on the rows.
    if (in.left || in.right) {
        CycleOpponent();
        return;
    }
    MoveSelection(blockTable_, blockRows_.size(), in);
    if (in.y) OpenBlockCard();
}

void TradesModel::OpenBlockCard() {
    if (blockRows_.empty()) return;
    // The empty check above has to come first: std::clamp needs an upper bound no lower than its
    // lower one, and an empty list would give -1 against 0.
    const int s = std::clamp(blockTable_.cursor, 0, static_cast<int>(blockRows_.size()) - 1);
    OpenCardForRow(blockRows_[static_cast<size_t>(s)], opponent_);
}

// Each row is a snapshot of texts plus an index into one of two franchise lists. Anything that
// erases from those lists makes the indices stale, so the rows have to be built again before they
// are used.
void TradesModel::BuildIncomingRows() {
    incomingRows_.clear();
    auto open = [&](int32_t made) { return OfferDaysOpen(made, day_); };
    // What the user's own trades or the world's moves have overtaken is
    // withdrawn, so that every offer listed can still be carried out.
    WithdrawStaleOffers(franchise_);
    // With the window closed no offer can be taken up: none is listed to be
    // answered.
    const size_t offers = WindowOpen() ? franchise_.incomingOffers.size() : 0;
    for (size_t i = 0; i < offers; ++i) {
        const TradeProposal& offer = franchise_.incomingOffers[i];
        const int d = open(offer.day);
        // A negative count only hides the entry. It stays in the franchise's list, so row numbers
        // and list indices can drift apart.
        if (d < 0) continue;
        IncomingRow row;
        // The place in the franchise's list, not in the table: if offers 0 and 2 are open and 1 is
        // not, table rows 0 and 1 carry the indices 0 and 2.
        row.index = static_cast<int>(i);
        row.club = offer.firstClub;
        row.clubLabel = ClubDisplayName(offer.firstClub);
        // A row has one card but an offer may hold several assets. The first asset of kind 0
        // supplies the key, and the others show only in the texts.
        for (const TradeAsset& a : offer.firstGives)
            if (a.kind == 0) {
                row.key = a.playerKey;
                break;
            }
        // The offering club is the first side, so what it gives is what the user would receive,
        // and secondGives is what it asks for.
        row.gives = OfferLabels(offer.firstGives);
        row.wants = OfferLabels(offer.secondGives);
        row.daysOpen = d;
        incomingRows_.push_back(std::move(row));
    }
    // Loan requests are listed whether or not the trade window is open; only the offers above
    // depend on it.
    for (size_t i = 0; i < franchise_.loanRequests.size(); ++i) {
        const IncomingLoan& request = franchise_.loanRequests[i];
        const int d = open(request.day);
        if (d < 0) continue;
        IncomingRow row;
        // This index counts in loanRequests, so it means something only together with isLoan. An
        // offer and a loan request can carry the same number.
        row.index = static_cast<int>(i);
        row.isLoan = true;
        row.club = request.borrower;
        row.clubLabel = ClubDisplayName(request.borrower);
        row.key = request.playerKey;
        row.gives = "NOTHING - A FREE LOAN";
        row.wants = PlayerNameForKey(franchise_, request.playerKey);
        row.daysOpen = d;
        incomingRows_.push_back(std::move(row));
    }
    // The rows may have changed entirely, so the selection starts at the top again, also after a
    // decline.
    incomingTable_.cursor = 0;
    incomingTable_.scroll = 0;
}

// One action at most is taken per frame, in the order accept, card, decline, back. Accepting
// changes nothing in the franchise yet: it fills the pending fields and raises a prompt.
void TradesModel::HandleIncomingInput(const FrameButtons& in) {
    MoveSelection(incomingTable_, incomingRows_.size(), in);
    const bool rows = !incomingRows_.empty();
    // The pointer looks into incomingRows_ and is null when there are none. It must not be used
    // after BuildIncomingRows has run, which refills that vector.
    const IncomingRow* row =
        rows ? &incomingRows_[static_cast<size_t>(
                   std::clamp(incomingTable_.cursor, 0, static_cast<int>(incomingRows_.size()) - 1))]
             : nullptr;
    if (in.confirm && row != nullptr) {
        if (!row->isLoan) {
            // The index was taken when the rows were built, so it is checked against the list as
            // it stands now. A press on a row that no longer fits does nothing.
            if (row->index < 0 || row->index >= static_cast<int>(franchise_.incomingOffers.size())) return;
            // A copy is taken and given the present season and day. The offer in the list keeps
            // the day it was made, on which its days open are counted.
            pendingTrade_ = franchise_.incomingOffers[static_cast<size_t>(row->index)];
            pendingTrade_.seasonYear = SeasonYearNow();
            pendingTrade_.day = day_;
            pendingIncoming_ = row->index;
            promptKind_ = kConfirm;
            promptText_ = ui::IncomingConfirmQuestion(row->wants, row->clubLabel, row->gives);
            promptHint_ = "A=YES  B=NO";
            return;
        }
        if (row->index < 0 || row->index >= static_cast<int>(franchise_.loanRequests.size())) return;
        pendingLoan_ = row->index;
        // The pending index of an offer is set to -1, so that only the loan request is left for
        // this answer.
        pendingIncoming_ = -1;
        promptKind_ = kConfirm;
        promptText_ = "ARE YOU SURE YOU WANT TO LOAN " + (row->wants.empty() ? "THIS PLAYER" : row->wants) +
                      " TO " + (row->clubLabel.empty() ? "THIS CLUB" : row->clubLabel) +
                      "? THEY STAY YOURS AND IT COSTS YOU NOTHING.";
        promptHint_ = "A=YES  B=NO";
        return;
    }
    if (in.y) {
        OpenIncomingCard();
        return;
    }
    // Declining is a key of its own: back leaves here as on every other tab,
    // so leaving never answers an offer.
    if (!in.x || row == nullptr) {
        pop_ = in.back;
        return;
    }
    // The row's kind picks the list to erase from. The index is checked again, since erasing past
    // the end is undefined.
    if (row->isLoan) {
        if (row->index >= 0 && row->index < static_cast<int>(franchise_.loanRequests.size()))
            franchise_.loanRequests.erase(franchise_.loanRequests.begin() + row->index);
    } else if (row->index >= 0 && row->index < static_cast<int>(franchise_.incomingOffers.size())) {
        franchise_.incomingOffers.erase(franchise_.incomingOffers.begin() + row->index);
    }
    // Erasing moves later entries down by one: with entry 1 gone, the old entry 2 is now 1. The
    // rows are rebuilt so their indices match again.
    BuildIncomingRows();
}

void TradesModel::OpenIncomingCard() {
    if (incomingRows_.empty()) return;
    const IncomingRow& row = incomingRows_[static_cast<size_t>(
        std::clamp(incomingTable_.cursor, 0, static_cast<int>(incomingRows_.size()) - 1))];
    // Key 0 stands for no player, so such a row has no card to open.
    if (row.key == 0) return;
    // A loan request's player is still the user's.
    const std::string club = row.isLoan ? UserClub() : row.club;
    AssetRow found;
    if (RowForKey(club, row.key, found)) OpenCardForRow(found, club);
}

// Two sources are merged for the calendar's season, the archive and the franchise's own log. The
// trades are then grouped into deals and turned to the user's point of view.
void TradesModel::BuildHistoryRows() {
    historyRows_.clear();
    historyTable_.cursor = 0;
    historyTable_.scroll = 0;
    const int32_t year = calendar_.startYear;
    if (year <= 0) return;

    std::vector<Transaction> archived;
    // Without an archive reader the log is used alone and nothing is reported. If the reader
    // fails, anything it left behind is dropped, and toldNoArchive_ keeps the log message to one
    // however often the tab is rebuilt.
    if (archive_ && !archive_(franchise_.runId, year, archived)) {
        archived.clear();
        if (!toldNoArchive_)
            norvik::Logger().Log("TradesState: the history archive did not open; the log alone is listed");
        toldNoArchive_ = true;
    }
    // A trade the archive already holds is read from there alone, so that a
    // trade written to the archive today is not listed a second time.
    std::set<int32_t> archivedTrades;
    for (const Transaction& t : archived)
        if (t.type == TransactionType::Trade) archivedTrades.insert(t.tradeId);
    // These pointers lead into archived and franchise_.transactions, so neither may change until
    // the deals below have been read.
    std::vector<const Transaction*> trades;
    // The comparison is by trade id, so all log entries of an archived trade are left out
    // together. If trade 7 is in both sources, only the archive's entries for it go on.
    for (const Transaction& t : franchise_.transactions)
        if (t.type == TransactionType::Trade && t.seasonYear == year && archivedTrades.count(t.tradeId) == 0)
            trades.push_back(&t);
    for (const Transaction& t : archived)
        if (t.type == TransactionType::Trade && t.seasonYear == year) trades.push_back(&t);

    for (const ui::TradeDeal& deal : ui::GroupTradeDeals(trades)) {
        // The user may be on either side of a deal. As clubA they get toA and gave toB, as clubB
        // the reverse; a deal between two other clubs is skipped.
        const bool sideA = deal.clubA == UserClub();
        if (!sideA && deal.clubB != UserClub()) continue;
        HistoryRow row;
        row.club = sideA ? deal.clubB : deal.clubA;
        row.clubLabel = ClubDisplayName(row.club);
        row.youGet = Joined(sideA ? deal.toA : deal.toB);
        row.youGave = Joined(sideA ? deal.toB : deal.toA);
        // Negative days lie before the first calendar day and have no date to show.
        row.date = deal.day < 0 ? "PRESEASON" : FormatCalendarDate(DateForDay(deal.day, calendar_));
        historyRows_.push_back(std::move(row));
    }
}

void TradesModel::HandleHistoryInput(const FrameButtons& in) { MoveSelection(historyTable_, historyRows_.size(), in); }

void TradesModel::BuildLoanRows() {
    loanRows_.clear();
    for (const LoanBoardEntry& entry : LoanBoardFor(franchise_)) {
        LoanRow row;
        row.key = entry.key;
        row.name = PlayerNameForKey(franchise_, entry.key);
        row.clubLabel = ClubDisplayName(entry.otherClub);
        row.club = entry.otherClub;
        // The holder is the borrower in both directions, because OpenLoanCard looks the player up
        // on the borrowing club's roster.
        row.holder = entry.borrower;
        row.incoming = entry.userBorrows;
        loanRows_.push_back(std::move(row));
    }
    loanTable_.cursor = 0;
    loanTable_.scroll = 0;
}

void TradesModel::HandleLoansInput(const FrameButtons& in) {
    MoveSelection(loanTable_, loanRows_.size(), in);
    if (loanRows_.empty()) return;
    const LoanRow& row =
        loanRows_[static_cast<size_t>(std::clamp(loanTable_.cursor, 0, static_cast<int>(loanRows_.size()) - 1))];
    // The prompt's answer comes later, so what it needs is copied into the pending fields and not
    // read from the row again.
    if (in.confirm) {
        const std::string name = row.name.empty() ? "THIS PLAYER" : row.name;
        if (row.incoming) {
            pendingSendBack_ = true;
            promptText_ = "SEND " + name + " BACK TO " + (row.clubLabel.empty() ? "THEIR CLUB" : row.clubLabel) +
                          "? THEY LEAVE YOUR ROSTER NOW.";
        } else {
            // Only a recall adds a player to the user's roster, so only a recall is checked for
            // room. The check comes before the prompt, so the user is not asked about a move that
            // cannot be made.
            if (!ClubHasLoanRoom(franchise_.roster, LeagueForTeam(UserClub()))) {
                Notice("NO ROOM ON YOUR ROSTER TO BRING THEM HOME. MAKE A ROSTER SPOT FIRST.");
                return;
            }
            // RunRecall handles both directions and reads this flag only to choose its wording.
            pendingSendBack_ = false;
            promptText_ = "ARE YOU SURE YOU WANT TO RECALL " + name + " FROM " +
                          (row.clubLabel.empty() ? "THIS CLUB" : row.clubLabel) + "? THEY COME HOME TO YOUR SCRATCHES.";
        }
        // The incoming tab raises the same kind of prompt, so its two indices are cleared before
        // the loan's key is set.
        pendingIncoming_ = -1;
        pendingLoan_ = -1;
        pendingRecall_ = row.key;
        promptKind_ = kConfirm;
        promptHint_ = "A=YES  B=NO";
        return;
    }
    if (in.y) OpenLoanCard();
}

void TradesModel::OpenLoanCard() {
    if (loanRows_.empty()) return;
    const LoanRow& row =
        loanRows_[static_cast<size_t>(std::clamp(loanTable_.cursor, 0, static_cast<int>(loanRows_.size()) - 1))];
    AssetRow found;
    if (RowForKey(row.holder, row.key, found)) OpenCardForRow(found, row.holder);
}

// Ends the loan for both recall and send-back. Whether the owning club still exists is settled
// first, because the loan record may be gone after TerminateLoan.
void TradesModel::RunRecall(uint64_t key) {
    const auto loan = std::find_if(franchise_.loans.begin(), franchise_.loans.end(),
                                   [key](const Loan& l) { return l.playerKey == key; });
    // A borrowed player whose owning club has left the world has nowhere to
    // go: the loan record ends and he stays, which is not a send-back.
    const bool ownerGone = loan != franchise_.loans.end() && loan->owner != UserClub() &&
                           WorldRosterFor(franchise_, loan->owner) == nullptr;
    // A missing loan stops the test before TerminateLoan is called. The iterator is not read again
    // afterwards, since a change to the loans could invalidate it.
    if (loan == franchise_.loans.end() || !TerminateLoan(franchise_, key, SeasonYearNow(), day_, false)) {
        Notice(pendingSendBack_ ? "THEY COULD NOT BE SENT BACK. AN INJURED PLAYER STAYS UNTIL HEALED."
                                : "THEY COULD NOT BE RECALLED.");
    } else if (ownerGone) {
        Notice("THEIR CLUB NO LONGER EXISTS - THEY STAY ON YOUR ROSTER.");
    } else {
        Notice(pendingSendBack_ ? "SENT BACK. THEY HAVE LEFT YOUR ROSTER."
                                : "RECALLED. THEY ARE BACK IN YOUR SCRATCHES.");
    }
    RebuildAfterTrade();
}

// An index outside the list returns without a notice or a rebuild, so nothing has changed in that
// case.
void TradesModel::RunAcceptLoan(int index) {
    if (index < 0 || index >= static_cast<int>(franchise_.loanRequests.size())) return;
    // A copy, not a reference: the erase below would leave a reference pointing at another request
    // or past the end.
    const IncomingLoan request = franchise_.loanRequests[static_cast<size_t>(index)];
    // The request is answered whatever the outcome.
    franchise_.loanRequests.erase(franchise_.loanRequests.begin() + index);
    const bool lent = AcceptLoanRequest(franchise_, request, SeasonYearNow(), day_);
    Notice(lent ? "LOAN COMPLETED" : "THE LOAN COULD NOT BE COMPLETED - THE PLAYER OR THE CLUB HAS CHANGED.");
    // The rebuild runs after a refusal too, because the request has left the list either way.
    RebuildAfterTrade();
}
