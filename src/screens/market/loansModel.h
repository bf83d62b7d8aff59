// The loans screen without a window: two tabs, BORROW (the players the
// user's club may borrow from its paired lending leagues) and ON LOAN (the
// players it has borrowed), each with its own cursor; a request borrows the
// cursor's player at once, a release asks first and sends him back. The
// franchise changes at once; nothing is handed back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/frameButtons.h"
#include "franchise/development/loanPools.h"
#include "franchise/salaryCap.h"
#include "ui/reportTable.h"

struct Franchise;

struct LoansOutcome {
    bool quit = false;
    bool pop = false;
    bool openCard = false;  // the card of the current tab's cursor row
};

class LoansModel {
public:
    enum Tab : int { kBorrow = 0, kOnLoan = 1 };

    LoansModel(Franchise& franchise, int32_t seasonYear, int32_t day, CapSwitch capSwitch);

    // Both lists, the cap room and the relief again; the ON LOAN cursor goes
    // back to the top, the BORROW cursor keeps its place.
    void BuildRows();
    std::string Subtitle() const;
    // Borrows the BORROW cursor's player into the user's main squad.
    void RequestForCursor();
    // Sends the ON LOAN cursor's player back to his club.
    void ReleaseForCursor();
    LoansOutcome Handle(const FrameButtons& keys);
    void ScrollToCursor(int visible);

    // The warning under the BORROW table when the cursor's loan would take
    // the club over the cap (or further over); none otherwise.
    std::optional<std::string> CapWarning() const;
    bool StatusRed() const { return statusRed_; }
    std::vector<std::string> Hints() const;
    int RowCount() const;
    int Cursor() const;
    int FirstVisible() const;
    // The lending club on BORROW, the owning club on ON LOAN; none outside the rows.
    std::optional<std::string> CursorClub() const;

    Tab tab() const { return tab_; }
    const std::vector<LoanCandidate>& candidates() const { return candidates_; }
    const std::vector<LoanedIn>& loanedIn() const { return loanedIn_; }
    int64_t capRoom() const { return capRoom_; }
    int64_t relief() const { return relief_; }
    const std::string& status() const { return status_; }
    bool dialogOpen() const { return dialog_; }
    const std::string& question() const { return question_; }
    const Franchise& franchise() const { return franchise_; }

private:
    Franchise& franchise_;
    int32_t seasonYear_;
    int32_t day_;
    CapSwitch capSwitch_;
    Tab tab_ = kBorrow;
    std::vector<LoanedIn> loanedIn_;
    int onLoanCursor_ = 0;
    int onLoanFirst_ = 0;
    bool dialog_ = false;
    std::string question_;
    std::vector<LoanCandidate> candidates_;
    int64_t capRoom_ = kUnlimitedCapRoom;
    int64_t relief_ = 0;
    void SetStatus(std::string text, bool red);

    std::string status_;
    bool statusRed_ = false;  // the status line is a refusal
    int borrowCursor_ = 0;
    int borrowFirst_ = 0;
};
