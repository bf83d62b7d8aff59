// The loans screen's tabs, requests, releases and texts.
#include "screens/market/loansModel.h"

#include <utility>

#include "franchise/development/loans.h"
#include "franchise/franchise.h"
#include "franchise/rosterLookups.h"
#include "league/moneyLabel.h"
#include "league/teamRepository.h"
#include "screens/decisionFrameModel.h"
#include "ui/legendText.h"
#include "ui/tradeLabels.h"

// Keeps the players who can be borrowed and those already borrowed, and turns a frame's buttons
// into a cursor move, a loan, a release or a flag for the window. A successful loan changes the
// franchise and then rebuilds both lists, so rows, cap room and relief show the new state. Loans
// go through at once, whereas a release waits behind a dialog that takes the buttons until it is
// answered. The status of the last action stays until the cursor moves or the tab changes, and
// hides the cap warning meanwhile.
LoansModel::LoansModel(Franchise& franchise, int32_t seasonYear, int32_t day, CapSwitch capSwitch)
    : franchise_(franchise), seasonYear_(seasonYear), day_(day), capSwitch_(capSwitch) {
    BuildRows();
}

void LoansModel::BuildRows() {
    candidates_ = BorrowableLoansFor(franchise_, franchise_.league, capSwitch_);
    loanedIn_ = LoansBorrowedBy(franchise_, franchise_.playerTeam);
    capRoom_ = CapRoomFor(franchise_, franchise_.playerTeam, capSwitch_);
    relief_ = InjuryReliefOn(franchise_.roster);
    onLoanCursor_ = 0;
    onLoanFirst_ = 0;
}

// Joins the lending leagues paired with the user's league, turning underscores into spaces: "A_B"
// and "C" read "A B / C".
std::string LoansModel::Subtitle() const {
    std::string leagues;
    for (const LoanPair& pair : kLoanPairs) {
        if (franchise_.league != pair.borrowerLeague) continue;
        std::string name = pair.lenderLeague;
        for (char& c : name)
            if (c == '_') c = ' ';
        leagues += (leagues.empty() ? "" : " / ") + name;
    }
    // Tested before the tab, so a league with no lending pair shows this line on both tabs.
    if (leagues.empty()) return "THIS LEAGUE CANNOT BORROW ANYBODY";
    std::string cap;
    // With unlimited room the line says nothing of the cap, and the relief is left out with it.
    if (capRoom_ != kUnlimitedCapRoom) {
        cap = "   -   " + TradeCapRoomLabel(capRoom_);
        if (relief_ > 0) cap += "   RELIEF " + MoneyLabel(relief_);
    }
    if (tab_ == kOnLoan) return std::to_string(loanedIn_.size()) + " ON LOAN TO YOUR CLUB" + cap;
    return std::to_string(candidates_.size()) + " AVAILABLE FROM " + leagues + cap;
}

void LoansModel::RequestForCursor() {
    // BuildRows leaves this cursor where it was, so its range is tested before each use.
    if (borrowCursor_ < 0 || borrowCursor_ >= static_cast<int>(candidates_.size())) return;
    // A copy, because BuildRows replaces candidates_ further down.
    const LoanCandidate row = candidates_[static_cast<size_t>(borrowCursor_)];
    if (!BorrowPlayer(franchise_, row.key, row.lender, franchise_.playerTeam, seasonYear_, day_, row.squad,
                      Squad::Main)) {
        // A refusal leaves the lists and the cursor alone, so the same row stays selected.
        SetStatus("THE LOAN COULD NOT BE MADE", true);
        return;
    }
    SetStatus(row.name + " JOINS ON LOAN FROM " + ClubAbbrFor(row.lender), false);
    BuildRows();
    borrowCursor_ = 0;
    borrowFirst_ = 0;
}

void LoansModel::ReleaseForCursor() {
    if (onLoanCursor_ < 0 || onLoanCursor_ >= static_cast<int>(loanedIn_.size())) return;
    const LoanedIn row = loanedIn_[static_cast<size_t>(onLoanCursor_)];
    // A club gone from the world ends the loan without taking him back.
    const bool ownerGone = RosterForClub(static_cast<const Franchise&>(franchise_), row.owner) == nullptr;
    // The owner's roster was looked up before this call, so the message tells what held when the
    // loan ended. There are three results: a refusal, a loan ended with the player staying, and
    // the ordinary return; the first two are red.
    if (!TerminateLoan(franchise_, row.key, seasonYear_, day_, false))
        SetStatus("THEY COULD NOT BE SENT BACK", true);
    else if (ownerGone)
        SetStatus(row.name + " STAYS - " + ClubAbbrFor(row.owner) + " HAS NO ROSTER", true);
    else
        SetStatus(row.name + " GOES BACK TO " + ClubAbbrFor(row.owner), false);
    BuildRows();
}

LoansOutcome LoansModel::Handle(const FrameButtons& keys) {
    LoansOutcome out;
    if (keys.quit) {
        out.quit = true;
        return out;
    }
    if (dialog_) {
        if (keys.confirm) {
            // Closed before the release runs, so a refusal also ends the dialog and shows only in
            // the status line.
            dialog_ = false;
            ReleaseForCursor();
        } else if (keys.back || keys.menu) {
            dialog_ = false;
        }
        return out;
    }
    if (keys.lb || keys.rb) {
        // The message belongs to the tab being left.
        SetStatus({}, false);
        tab_ = tab_ == kBorrow ? kOnLoan : kBorrow;
        return out;
    }
    const int n = RowCount();
    if (n > 0) {
        // A reference, so the wrapped position is stored straight into the open tab's own cursor.
        int& cursor = tab_ == kBorrow ? borrowCursor_ : onLoanCursor_;
        const int before = cursor;
        cursor = WrapCursor(cursor, n, keys.up, keys.down);
        // Only a real move clears the message; a cursor that lands where it was keeps it.
        if (cursor != before) SetStatus({}, false);
        // The card is tested before confirm, so pressing both opens the card and borrows nobody.
        if (keys.y) {
            out.openCard = true;
            return out;
        }
        if (keys.confirm) {
            if (tab_ == kOnLoan) {
                const LoanedIn& row = loanedIn_[static_cast<size_t>(cursor)];
                question_ = ui::LoanReleaseQuestion(row.name, ClubAbbrFor(row.owner));
                dialog_ = true;
            } else {
                RequestForCursor();
            }
            return out;
        }
    }
    // Reached only when no card, request or question took the frame. On an empty list those
    // buttons do nothing and back still works.
    if (keys.back) out.pop = true;
    return out;
}

void LoansModel::ScrollToCursor(int visible) {
    borrowFirst_ = ui::ScrollToCursor(borrowCursor_, borrowFirst_, visible);
    onLoanFirst_ = ui::ScrollToCursor(onLoanCursor_, onLoanFirst_, visible);
}

// Compares the row's cap charge with the room left. Room of 1,000,000 and a charge of 1,500,000
// warn of 500,000 over; a charge equal to the room gives no warning. With the room already
// negative the whole charge is named, since all of it is added to the excess.
std::optional<std::string> LoansModel::CapWarning() const {
    if (tab_ != kBorrow || !status_.empty()) return std::nullopt;
    if (borrowCursor_ < 0 || borrowCursor_ >= static_cast<int>(candidates_.size())) return std::nullopt;
    const int64_t charge = candidates_[static_cast<size_t>(borrowCursor_)].capCharge;
    if (charge <= 0 || capRoom_ >= charge) return std::nullopt;
    if (capRoom_ < 0) return "YOU ARE ALREADY OVER THE CAP - THIS LOAN ADDS " + TradeMoneyLabel(charge);
    return "THIS LOAN PUTS YOU OVER THE CAP BY " + TradeMoneyLabel(charge - capRoom_);
}

// A player's name may hold any words, so the colour is kept with the line
// rather than read back out of it.
void LoansModel::SetStatus(std::string text, bool red) {
    status_ = std::move(text);
    statusRed_ = red;
}

std::vector<std::string> LoansModel::Hints() const {
    return {ui::kHintMove, ui::kHintTabs, ui::HintFor("A", tab_ == kOnLoan ? "SEND BACK" : "REQUEST LOAN"),
            ui::kHintCard, ui::kHintBack};
}

int LoansModel::RowCount() const {
    return static_cast<int>(tab_ == kBorrow ? candidates_.size() : loanedIn_.size());
}

int LoansModel::Cursor() const { return tab_ == kBorrow ? borrowCursor_ : onLoanCursor_; }

int LoansModel::FirstVisible() const { return tab_ == kBorrow ? borrowFirst_ : onLoanFirst_; }

std::optional<std::string> LoansModel::CursorClub() const {
    const int c = Cursor();
    if (c < 0 || c >= RowCount()) return std::nullopt;
    const std::string& club =
        tab_ == kBorrow ? candidates_[static_cast<size_t>(c)].lender : loanedIn_[static_cast<size_t>(c)].owner;
    if (club.empty()) return std::nullopt;
    return club;
}
