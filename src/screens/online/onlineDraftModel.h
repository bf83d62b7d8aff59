// The online league's entry draft without a window: the order (traded picks
// with their new owners), the class, every club's board and the local GM's,
// all derived from the franchise alone so that the host and every joiner see
// the same draft while their franchises are in step. The host's model makes
// every pick a league event through the lobby's commit: computer clubs at
// once, its own GM's, the joiners' queued choices, forced picks for a GM
// whose clock ran out, and the close. A joiner's model only sends its choice.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/frameButtons.h"
#include "franchise/development/draftClass.h"
#include "franchise/development/draftOrder.h"
#include "franchise/development/draftRun.h"
#include "franchise/online/leagueSession.h"
#include "ui/onlineArguments.h"

struct Franchise;
struct LeagueEvent;

class OnlineDraftModel {
public:
    // Seconds another GM's club may stay on the clock before the host may let
    // the computer pick for it.
    static constexpr uint32_t kPickSeconds = 60;

    struct BoardRow {
        uint64_t player = 0;
        std::string name;
        std::string position;

        bool operator==(const BoardRow&) const = default;
    };

    // The host: its own club picks through commit; choices may be null.
    OnlineDraftModel(Franchise& franchise, league::CommitFn commit, league::PumpFn pump,
                     league::DraftChoiceQueue* choices);
    // A joiner of club myClub, over its replica.
    OnlineDraftModel(Franchise& franchise, std::string myClub, league::SendFn send, league::PumpFn pump);

    void BuildDerived();
    void RefreshBoard();

    // The owner of the first pick not made yet; "" when every pick is made.
    std::string OnTheClock() const;
    // That pick, or null.
    const DraftPick* PickOnTheClock() const;
    bool CommitPick(const DraftPick& pick, uint64_t player, const std::string& actor);
    bool SimAndCommitCpuPick(const std::string& actor);

    // One frame: the board, the pump, then on the host the computer run, the
    // clock against nowMs, and the joiners' choices.
    void Update(uint32_t nowMs);
    // True when the screen should pop.
    bool Handle(const FrameButtons& input);

    // Every drafted key and rights holding of the league, from the franchise.
    std::set<uint64_t> TakenPlayers() const;
    bool ActiveGm(const std::string& club) const;

    std::string Title() const;
    std::string ClockLine() const;     // "ON THE CLOCK: BOS (YOU)", "ON THE CLOCK: -"
    bool ClockLineLit() const;         // a club is on the clock
    // "LAST PICK   12. BOS  J. Smith": the latest pick of this draft, whoever
    // made it, as every screen of the league sees it; empty before the first.
    std::string LastPickLine() const;
    std::vector<std::string> FooterHints() const;
    bool FooterLit() const;            // the host may let the computer pick

    bool isHost() const { return isHost_; }
    bool closed() const { return closed_; }
    bool overdue() const { return overdue_; }
    const std::string& status() const { return status_; }
    const std::string& myClub() const { return myClub_; }
    int32_t draftYear() const { return draftYear_; }
    const std::vector<DraftPick>& order() const { return order_; }
    const std::vector<DraftProspect>& draftClass() const { return class_; }
    const std::vector<BoardRow>& rows() const { return rows_; }
    int cursor() const { return cursor_; }
    int32_t clockPick() const { return clockPick_; }
    // The first drawn row, kept so that the cursor is one of `visible` rows.
    int ScrollFor(int visible);

private:
    void RunComputerClubs();
    void TakeChoices();
    // Brings the kept picks up to the franchise: the draft records and rights
    // added since the last look are read, and only when a list lost entries
    // (something other than a pick changed it) is everything taken again.
    void CatchUp() const;
    // Drafted already, or not of this class.
    bool Taken(uint64_t key) const;

    Franchise& franchise_;
    bool isHost_ = false;
    league::CommitFn commit_;
    league::PumpFn pump_;
    league::SendFn send_;
    league::DraftChoiceQueue* choices_ = nullptr;

    std::vector<DraftPick> order_;
    std::vector<DraftProspect> class_;
    std::unordered_map<uint64_t, size_t> classIndex_;  // key -> place in class_
    // What the picks took so far, kept pick by pick rather than taken from
    // every draft record and right of the league at each pick.
    mutable std::vector<bool> taken_;  // by place in class_
    mutable std::set<int32_t> made_;   // pick numbers of this year's draft
    mutable bool caughtUp_ = false;
    mutable size_t recordsSeen_ = 0;
    mutable size_t rightsSeen_ = 0;
    mutable uint64_t lastRecordKey_ = 0;  // the key of the last record and right read, to
    mutable uint64_t lastRightKey_ = 0;   // tell a list that lost one and gained one
    DraftChooser decider_;
    std::string myClub_;
    std::vector<ScoutedProspect> myBoard_;
    std::vector<BoardRow> rows_;
    int cursor_ = 0;
    int scrollTop_ = 0;
    int32_t draftYear_ = 0;
    bool closed_ = false;
    std::string status_;
    int32_t clockPick_ = -1;
    uint32_t clockSince_ = 0;
    bool overdue_ = false;
    // The last pick's line as last built, and the pick it was built for.
    mutable uint64_t lastLineKey_ = 0;
    mutable int32_t lastLinePick_ = -1;
    mutable std::string lastLine_;
};
