// What the draft screen knows and does without a window: the franchise's
// draft class as the user's club's scouts rank it (cut to 500 rows), the
// position tabs and filters, the page and row keys, and the live draft: the
// order with its traded picks, every club's board, the computer picks run up
// to the user's turn, the user's pick, the rest simulated, and the finished
// draft written into the franchise once. The screen draws the model.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/frameButtons.h"
#include "franchise/development/draftClass.h"
#include "franchise/development/draftOrder.h"
#include "franchise/development/draftRun.h"
#include "franchise/standings.h"

struct Franchise;

// What the screen has to do after a frame.
struct DraftOutcome {
    bool quit = false;      // clear the running flag
    bool leave = false;     // pop, or the main menu without the back flag
    bool openCard = false;  // the card of the cursor row
};

// A running draft: the class and order are the model's own vectors.
struct LiveDraft {
    const std::vector<DraftProspect>& draftClass;
    std::vector<DraftPick>& order;
    DraftChooser chooser;
    std::string userClub;  // emptied when the user hands the rest to the computer
    std::vector<bool> taken;
    int32_t remaining = 0;
    size_t next = 0;  // the pick on the clock
};

class DraftModel {
public:
    static constexpr size_t kBoardRows = 500;
    enum Tab : int { kAll = 0, kForwards, kDefensemen, kGoalies, kTabCount };
    static constexpr int kFilterCount = 7;

    // `change` and `standings` both given: a live draft, whose computer picks
    // before the user's first are made here; a draft with nothing left for
    // the user is finished here too, and leaveOwed() tells the screen to
    // leave on its first frame.
    DraftModel(const Franchise& read, bool backToCaller, Franchise* change, const Standings* standings);
    ~DraftModel();

    void BuildRows();
    void ApplyFilter();
    void StartLiveDraft(const Standings& standings);
    void AdvanceToUserPick();
    // The cursor row drafted by the user; false when he is not on the clock
    // or the row cannot be taken.
    bool DraftCursorRow();
    // The user's club leaves the clock: every pick left made by the owners'
    // boards, then the draft written.
    void SimulateRest();
    void FinishDraft();

    // One frame's keys; pageSize is the rows a page key moves.
    DraftOutcome Handle(const FrameButtons& input, int pageSize);
    // Moves the first visible row so that the cursor is one of `page` rows.
    void ScrollToCursor(int page);

    bool live() const { return live_ != nullptr; }
    bool OnTheClock() const;
    // A draft finished before the screen was shown: leave at the first frame.
    bool leaveOwed() const { return leaveOwed_; }
    void ClearLeaveOwed() { leaveOwed_ = false; }
    bool backToCaller() const { return backToCaller_; }
    bool finished() const { return finished_; }

    std::string TitleText() const;
    std::string StatusText() const;    // the pick on the clock; "" without one
    std::string LastPickLine() const;  // "LAST PICK   ..." or ""
    std::string CountLine() const;     // "<n> ELIGIBLE PROSPECTS"
    std::string TabLine() const;
    std::string FilterLine() const;
    std::vector<std::string> FooterHints() const;
    // The own-club bar behind a row: an amateur user club's own players.
    bool OwnClubRow(const ScoutedProspect& row) const;

    static const char* TabLabel(int tab);
    static const char* FilterName(int filter);
    static std::string HeightText(int32_t inches);  // 70 gives 5'10
    static std::vector<std::string> Cells(const ScoutedProspect& row, int boardIndex);

    const std::vector<DraftProspect>& draftClass() const { return class_; }
    const std::vector<DraftPick>& order() const { return order_; }
    const std::vector<ScoutedProspect>& board() const { return board_; }
    const std::vector<int>& visible() const { return visible_; }
    const LiveDraft* liveDraft() const { return live_.get(); }
    const ScoutedProspect* CursorRow() const;
    const std::string& lastPick() const { return lastPick_; }
    size_t classSize() const { return class_.size(); }
    int clubCount() const { return clubCount_; }
    int32_t draftYear() const { return draftYear_; }
    int tab() const { return tab_; }
    int filter() const { return filter_; }
    int cursor() const { return cursor_; }
    int firstVisible() const { return first_; }
    const Franchise& read() const { return read_; }

private:
    bool FilterAllowed(int filter) const;
    void RunComputerPicks();  // step 2 of AdvanceToUserPick

    const Franchise& read_;
    bool backToCaller_;
    Franchise* change_;

    std::vector<DraftProspect> class_;
    std::vector<DraftPick> order_;
    std::unordered_map<uint64_t, int32_t> keyIndex_;
    std::unique_ptr<LiveDraft> live_;
    std::string lastPick_;
    int32_t draftYear_ = 0;
    std::vector<ScoutedProspect> board_;
    std::vector<int> visible_;
    int clubCount_ = 0;
    int tab_ = kAll;
    int filter_ = 0;
    int cursor_ = 0;
    int first_ = 0;
    bool finished_ = false;
    bool leaveOwed_ = false;
};
