// What the line editor knows and does, without a window: the grid of its
// four tabs over the caller's line set, the cursor and the armed cell, the
// swap, pick and automatic-lines rules, the roster check after each change,
// the flash line, and what one frame's buttons ask for (the picker for a
// slot, a player card, back). The caller's LineAssignment and roster are
// changed in place; nothing here writes a file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/frameButtons.h"
#include "franchise/franchiseRoster.h"
#include "franchise/lineAssignment.h"
#include "franchise/playStyle.h"
#include "franchise/rosterIssue.h"
#include "franchise/season/formRecords.h"
#include "screens/player/cardRecordsModel.h"
#include "ui/lineStatus.h"
#include "ui/rosterArguments.h"

struct Franchise;
struct LineupCover;

// What a frame asks of the screen, in this order: leave (quit or back), then
// a player card, then the picker.
struct LineOutcome {
    bool quit = false;
    bool back = false;
    bool openCard = false;
    CardFacts card;
    bool openPicker = false;
    PlayerPick pick;  // its chosen key points at the model's picked key
};

inline constexpr int kLineFlashFrames = 180;
inline constexpr const char* kSwapBlocked = "SWAP BLOCKED -- A FORWARD CANNOT PLAY A DEFENSE SLOT (OR THE REVERSE)";
inline constexpr const char* kGoalieDressHint = "GOALIE DRESS ORDER, BENCH INCLUDED -- X TO ARM, X AGAIN TO SWAP";

class LineCombinationsModel {
public:
    // One cell of the grid and the place of the line set behind it.
    struct SlotRef {
        uint64_t* slot = nullptr;  // the key the cell edits; null for a bench cell or no cell
        bool goalieRow = false;
        bool bench = false;
        uint64_t benchKey = 0;  // the undressed goalie a bench cell shows, 0 for none
        LineupRole role = LineupRole::LeftWing;  // LeftWing on the goalie row
        std::string label;                       // "LW" .. "RD", or "G1", "G2" ...
        LineCompetition group = LineCompetition::ForwardLines;
        int unit = 0;  // line, pair or special unit; 0 on the goalie row
    };

    // An empty league reads the club's own (LeagueForTeam). Runs the roster
    // check once. `covers`, when given, are the club's covers for injured
    // players: BEST LINES says in them who is owed a place on his return.
    LineCombinationsModel(FranchiseRoster& roster, LineAssignment& lines, std::string clubName, std::string clubId,
                          bool fromSeason, int32_t runId, std::string league, const Franchise* franchise,
                          std::vector<LineupCover>* covers = nullptr);
    LineCombinationsModel(const LineCombinationsModel&) = delete;
    LineCombinationsModel& operator=(const LineCombinationsModel&) = delete;

    LineOutcome Handle(const FrameButtons& input);
    // The picker's answer: a key picked for the remembered cell takes that
    // cell; when he held another place of the cell's group, the player he
    // displaces takes that place. Then the picked key is 0.
    void TakePick();
    // One frame of the flash line's count-down. True on the frame it runs out.
    bool Update();

    SlotRef ResolveSlot(ui::LineTab tab, int row, int col) const;
    static int RowCount(ui::LineTab) { return 4; }
    int ColCount(ui::LineTab tab, int row) const;
    // The previous (-1) or next (+1) tab, the cursor on its first cell.
    void MoveTab(int step);
    static uint64_t SlotShownKey(const SlotRef& cell);
    // Skater cells: each shown player must be of the class of the other
    // cell's place; empty cells and unknown keys pass.
    bool EligibleForSwap(const SlotRef& a, const SlotRef& b, std::string& refusal) const;
    void SwapSlots(const SlotRef& a, const SlotRef& b);
    PlayStyle ClubStyle() const;
    std::string PickHeading(const SlotRef& cell) const;
    static std::string UnitLabel(ui::LineTab tab, int row);
    void RevalidateRoster();
    std::string StatusLine() const;
    // "START  BEST LINES": automatic lines for the club's style, every
    // player left without a place scratched.
    void BestLines();
    // Who the cell's player is, for his card; no key: none. His records
    // (CardRecordsOfScreen) fill the card, as on every other screen.
    bool CardFactsFor(const SlotRef& cell, CardFacts& facts) const;
    // The franchise, else the season's roster this screen edits and the
    // league database.
    CardRecords CardRecordsOfScreen() const;

    // The cursor, arm and pick cells.
    ui::LineTab tab() const { return tab_; }
    int row() const { return row_; }
    int col() const { return col_; }
    void SetCursor(ui::LineTab tab, int row, int col);
    bool armed() const { return armed_; }
    bool ArmedOn(ui::LineTab tab, int row, int col) const;
    uint64_t pickedKey() const { return pickedKey_; }
    uint64_t* pickedKeyOut() { return &pickedKey_; }

    const std::vector<RosterIssue>& issues() const { return issues_; }
    const std::string& flashText() const { return flashText_; }
    int flashFrames() const { return flashFrames_; }
    std::vector<SeasonFormEntry>& form() { return form_; }
    const std::vector<SeasonFormEntry>& form() const { return form_; }

    FranchiseRoster& roster() { return roster_; }
    const FranchiseRoster& roster() const { return roster_; }
    LineAssignment& lines() { return lines_; }
    const LineAssignment& lines() const { return lines_; }
    const std::string& clubName() const { return clubName_; }
    const std::string& clubId() const { return clubId_; }
    const std::string& league() const { return league_; }
    int32_t runId() const { return runId_; }
    bool fromSeason() const { return fromSeason_; }
    const Franchise* franchise() const { return franchise_; }

    // The main-squad record of a key, or null.
    const FranchisePlayer* MainSkater(uint64_t key) const;
    const FranchiseGoalie* MainGoalie(uint64_t key) const;

private:
    void Flash(const std::string& text);
    void ArmOrSwap();
    void OpenPicker(LineOutcome& out);
    // Every place of a group: all forward lines, all pairs, both units of a
    // kind, or both dressed goalies.
    std::vector<uint64_t*> GroupPlaces(LineCompetition group);
    void ClearGroup(LineCompetition group, uint64_t key);

    FranchiseRoster& roster_;
    LineAssignment& lines_;
    std::string clubName_;
    std::string clubId_;
    bool fromSeason_ = false;
    int32_t runId_ = 0;
    std::string league_;
    const Franchise* franchise_ = nullptr;
    std::vector<LineupCover>* covers_ = nullptr;

    ui::LineTab tab_ = ui::LineTab::Forwards;
    int row_ = 0;
    int col_ = 0;
    bool armed_ = false;
    ui::LineTab armedTab_ = ui::LineTab::Forwards;
    int armedRow_ = 0;
    int armedCol_ = 0;
    ui::LineTab pickTab_ = ui::LineTab::Forwards;
    int pickRow_ = 0;
    int pickCol_ = 0;
    uint64_t pickedKey_ = 0;
    std::vector<RosterIssue> issues_;
    std::string flashText_;
    int flashFrames_ = 0;
    std::vector<SeasonFormEntry> form_;
};
