// What the roster move screen knows and does without a window: the two
// panes of players side by side (active and scratched, or scratched and the
// farm club), the focus, the farm tier shown, the status line, and what one
// frame's buttons make of them. A move scratches or unscratches a player,
// or sends one down or calls one up by the call-up rules of the franchise
// (or, in a single season, on the club's own roster). The screen draws it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/frameButtons.h"
#include "franchise/franchiseRoster.h"
#include "franchise/lineAssignment.h"
#include "screens/player/playerCardModel.h"
#include "ui/rosterArguments.h"
#include "ui/textFormat.h"

struct Franchise;
struct SeasonStatTable;

// What the screen has to do after a frame.
struct RosterMoveOutcome {
    bool quit = false;      // clear the running flag
    bool pop = false;       // leave to the screen below
    bool openCard = false;  // the card of the focused pane's cursor row
    bool cardLeft = false;
};

class RosterMoveModel {
public:
    using Mode = RosterMoveMode;

    struct PaneRow {
        uint64_t key = 0;
        bool goalie = false;
        int group = 0;  // 0 forwards, 1 defence (positions 3 and 4), 2 goalies
        std::string name;
        std::string position;  // PositionTag, "G" for a goalie
        std::string archetypeCode;
        std::string archetypeLabel;
        std::string nationality;
        int32_t jersey = 0;
        int32_t age = 0;
        int32_t height = 0;
        int32_t weight = 0;
        char hand = 'L';
        int32_t overall = 0;
        bool injured = false;
        int32_t injuryDays = 0;
        SkaterRatings skaterRatings;  // for a skater
        GoalieRatings goalieRatings;  // for a goalie
        bool notOwned = false;    // the club does not own this scratched player
        bool onLoanPick = false;  // calling him up would be a loan
    };
    struct PaneDisplayEntry {
        bool header = false;
        std::string headerText;
        int row = -1;  // -1 for a header
    };
    struct Pane {
        std::string label;
        bool grouped = false;
        std::vector<PaneRow> rows;
        std::vector<PaneDisplayEntry> entries;
        std::vector<int> rowEntry;  // the display entry of each row
        int cursor = 0;
        int scroll = 0;  // the first visible display entry
    };

    static constexpr int kWaiverFrames = 300;
    static constexpr int kRefusalFrames = 240;
    static constexpr const char* kWaiverNotice =
        "ON WAIVERS - ANY CLUB MAY CLAIM THEM BEFORE THE NEXT DAY IS PLAYED";
    static constexpr const char* kNotOwnedEnding = "  (NOT OWNED)";
    static constexpr const char* kEmptyPane = "(EMPTY)";

    // The panes are built at once. The roster and lines are the club's and
    // are changed in place; the franchise, when given, holds them.
    RosterMoveModel(FranchiseRoster& roster, LineAssignment& lines, Mode mode, std::string clubLabel,
                    std::string clubId, std::string farmLabel, std::string farmId, std::string secondFarmId,
                    Franchise* franchise, int32_t runId, int32_t day, std::string secondFarmLabel,
                    const SeasonStatTable* seasonStats);

    // The parent clubs the opener hands over in the call-up mode.
    void SetParents(std::vector<std::string> parents, std::string parentsLabel);

    RosterMoveOutcome Handle(const FrameButtons& input);
    // Counts the status line down one frame. True on the frame it runs out.
    bool Tick();

    void RebuildPanes();
    void BuildPane(Pane& pane, const std::vector<FranchisePlayer>& skaters, const std::vector<FranchiseGoalie>& goalies,
                   bool grouped, const std::string& label) const;
    // The move of the pane's cursor row (nothing for an empty pane).
    void DoMove(bool left);
    // The facts of the pane's cursor row for its player card, and the letter
    // this roster gives him (the card's own finding wins with a franchise);
    // false for an empty pane.
    bool CardFactsFor(bool left, CardFacts& facts, std::string& captaincy) const;

    const std::string& TeamIdFor(bool left) const;
    const std::string& TeamLabelFor(bool left) const;
    // The selected farm club's roster; null without a franchise, for no farm
    // id or the club's own, or an id with no roster.
    const FranchiseRoster* ResolveFarm() const;

    // The line under the title, and the six footer hints (an empty one in
    // the farm tier's place when there is only one farm).
    std::string Subtitle() const;
    std::vector<std::string> FooterHints() const;
    // The farm tier may be switched: the call-up mode with a franchise and two farm ids.
    bool TwoFarms() const;

    // Moves the pane's first visible entry so that the cursor row's entry is
    // among the `visible` ones (at least 1), then keeps it inside the entries.
    static void ScrollToCursor(Pane& pane, int visible);
    // Where a pane's entries go between its header at `top` and `bottom`:
    // the row pitch of the screen's height, closed up to fit every entry
    // when that keeps each row at least a line of the row font tall
    // (`textHeight`), so a full squad with its group headers shows whole.
    struct PaneWindow {
        int firstY = 0;     // the first entry's top
        int rowHeight = 0;  // from one entry's top to the next
        int visible = 1;    // how many entries fit
    };
    static PaneWindow PaneWindowFor(int entryCount, int top, int bottom, int screenHeight, int textHeight);
    // What lies outside the pane's window after its scroll, "2 MORE ABOVE",
    // "3 MORE BELOW" or both; empty when every entry is in sight.
    static std::string ScrollHint(const Pane& pane, int visible);
    // The pane's header: its label and its row count ("ACTIVE (20)").
    static std::string HeaderText(const Pane& pane);
    // A row's text without its not-owned ending.
    static std::string RowBody(const PaneRow& row);
    // The row's text fitted to `room` pixels (at least 1) as `measure` gives
    // widths: the not-owned ending stays whole and the rest is shortened,
    // unless the ending alone is wider than the room.
    template <typename Measure>
    static std::string FitRowText(const PaneRow& row, int room, Measure&& measure) {
        if (room < 1) room = 1;
        const std::string body = RowBody(row);
        if (!row.notOwned) return ui::FitWidth(body, room, measure);
        const std::string ending = kNotOwnedEnding;
        const int endingWidth = measure(ending);
        if (endingWidth > room) return ui::FitWidth(body + ending, room, measure);
        return ui::FitWidth(body, room - endingWidth, measure) + ending;
    }
    static const char* GroupLabel(int group);

    Mode mode() const { return mode_; }
    const Pane& left() const { return left_; }
    const Pane& right() const { return right_; }
    Pane& left() { return left_; }
    Pane& right() { return right_; }
    bool focusLeft() const { return focusLeft_; }
    bool farmTier2() const { return farmTier2_; }
    const std::string& statusText() const { return statusText_; }
    int statusFrames() const { return statusFrames_; }
    const std::string& clubId() const { return clubId_; }
    const std::vector<std::string>& parents() const { return parents_; }
    const std::string& parentsLabel() const { return parentsLabel_; }
    const FranchiseRoster& roster() const { return roster_; }
    const LineAssignment& lines() const { return lines_; }
    const Franchise* franchise() const { return franchise_; }
    int32_t runId() const { return runId_; }
    const SeasonStatTable* seasonStats() const { return seasonStats_; }

private:
    Pane& PaneOf(bool left) { return left ? left_ : right_; }
    const std::string& SelectedFarmId() const;
    const std::string& SelectedFarmLabel() const;
    // The single-season and scratch moves; each answers the refusal or "".
    std::string Scratch(uint64_t key);
    std::string Unscratch(uint64_t key);
    std::string SendDownOnRoster(uint64_t key);
    std::string CallUpOnRoster(uint64_t key);
    void Refused(const std::string& sentence);

    FranchiseRoster& roster_;
    LineAssignment& lines_;
    Mode mode_;
    std::string clubLabel_;
    std::string clubId_;
    std::string farmLabel_;
    std::string farmId_;
    std::string secondFarmId_;
    Franchise* franchise_;
    int32_t runId_;
    int32_t day_;
    std::string secondFarmLabel_;
    const SeasonStatTable* seasonStats_;
    std::vector<std::string> parents_;
    std::string parentsLabel_;

    Pane left_;
    Pane right_;
    bool focusLeft_ = true;
    bool farmTier2_ = false;
    std::string statusText_;
    int statusFrames_ = 0;
};
