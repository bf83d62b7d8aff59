// What the rosters browser knows and does, without a window: the leagues
// that have clubs, the clubs of the shown league, the club board's geometry
// (cached per league, over a text measure), the chosen club's player list for
// its dressed, scratched or farm tab with rights and injuries from the
// franchise, the sort, and what one frame's buttons make of them: back, the
// main menu or a player card. It never changes a roster.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/frameButtons.h"
#include "franchise/affiliations.h"
#include "league/roster.h"
#include "league/starTiers.h"
#include "league/teamInfo.h"
#include "screens/player/playerCardModel.h"
#include "screens/setup/teamPickerModel.h"
#include "ui/teamBoardLayout.h"

struct Franchise;
struct FranchiseRoster;
struct Season;

// The part of a full name after its last blank; the whole name without one.
std::string LastName(const std::string& fullName);
// How many of DRESSED, SCRATCHED and FARM a club offers (1 to 3).
int OfferedTabs(const Franchise* franchise, const Season* season, const std::string& clubId);
// The codes of LeagueOrder that some club plays in; one empty code when none does.
std::vector<std::string> BrowsedLeagues(const std::vector<TeamInfo>& clubs);

// The tops of what stands above a club's player list: its name, its league,
// the tab names and the column labels. Each keeps its place down the screen
// unless the line above it, at its font's real height, would reach it; then
// it moves down just clear. h: the screen's logical height; titleHeight and
// lineHeight: one line of the title font and of the list font (0 when
// missing); tabs: the tab names are drawn.
struct RosterListHeads {
    int title = 0;
    int league = 0;
    int tabs = 0;
    int columns = 0;
};
RosterListHeads RosterListHeadsFor(int h, int titleHeight, int lineHeight, bool tabs);

// One row of the player list.
struct RosterEntry {
    std::string lastName;
    std::string fullName;
    int32_t number = 0;
    std::string position;     // "LW", "C", "RW", "LD", "RD" or "G"
    std::string altPosition;  // a special unit's other place, or empty
    std::string typeCode;     // archetype code, "FWD" past the eight, "GOL" for goalies
    int32_t age = 0;
    int32_t heightInches = 0;
    int32_t weight = 0;
    int32_t overall = 0;
    char hand = 'L';
    int32_t tier = 0;  // 0, 1 star, 2 superstar of the club's league
    std::string nation;
    std::string archetypeText;  // empty for goalies
    uint64_t key = 0;
    std::string injuryText;  // "12d", or empty
    int32_t injuryDays = 0;
    std::string injuryName;
    std::string rightsAbbrev;  // the club holding his rights, or empty
    int32_t tone = -1;
    bool rated = false;
    // The fourteen skater ratings, then the five goalie ratings; 60 until filled.
    std::array<int32_t, 19> ratings{60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60};
};

// "6'1" from 73 inches.
std::string HeightText(int inches);

// The list's columns: header text and left edge as a fraction of the width.
struct RosterColumn {
    const char* label;
    float x;
};
inline constexpr RosterColumn kRosterColumns[11] = {
    {"#", 0.03f},     {"POS", 0.081f}, {"NAME", 0.158f}, {"RIGHTS", 0.472f}, {"TYPE", 0.561f}, {"AGE", 0.625f},
    {"HT", 0.677f},   {"WT", 0.741f},  {"HAND", 0.793f}, {"OVR", 0.857f},    {"INJ", 0.909f}};

// Sorts by the column (0 number .. 10 injury), ascending or not; rows with
// a rights or injury text stay above rows without one in both directions on
// those columns; equal keys fall back to the last name, then the full name.
void SortRosterEntries(std::vector<RosterEntry>& entries, int column, bool ascending);

struct BrowserAction {
    enum class Kind { Nothing, Quit, Pop, MainMenu, OpenCard };
    Kind kind = Kind::Nothing;
    CardFacts card;                // OpenCard
    std::string seasonCaptaincy;   // OpenCard: the single season's letter for him, when it has one
};

// Where the browser reads what a franchise or season does not hold.
struct BrowserSources {
    std::function<Roster(const std::string& clubId)> authoredRoster;  // LoadRoster(id, 1)
    std::function<AffiliationMap()> affiliations;                    // LoadAffiliations
};
BrowserSources GameBrowserSources();

class RostersBrowserModel {
public:
    RostersBrowserModel(bool popOnBack, const Franchise* franchise, const Season* season, int32_t runId,
                        std::vector<TeamInfo> allClubs, BrowserSources sources = GameBrowserSources());

    // One frame; the board's rows per column move the cursor left and right.
    BrowserAction Handle(const FrameButtons& input, int boardRows);

    // The clubs of the shown league by name; cursor to the first.
    void RebuildFiltered();
    // Shows the league of the franchise or season, cursor on the user's club;
    // nothing without either, or when no club plays in that league.
    void OpenOnUserClub();
    // The board of the shown league: its cards and geometry, computed again
    // only when the league differs from the cached one. measure is the UI
    // font's width at a design point size (0 without a font).
    const ui::TeamBoardLayout& Board(int width, int height, const ui::PointMeasure& measure);
    const std::vector<ui::TeamBoardRow>& BoardCards() const { return cards_; }
    // The highlighted club's list for the current tab, with rights, injuries
    // and the sort.
    void BuildRosterList();
    void FillRights();
    void FillInjuries();
    void SortEntries();
    // Moves the first visible row so the selected one is among `visible` rows.
    void KeepSelectedVisible(int visible);
    // The card facts of the selected row; false when the list is empty.
    bool CardFactsForSelected(CardFacts& facts) const;
    // "CAPTAIN" or "ALTERNATE CAPTAIN" by the single season's letters (no
    // franchise), else empty.
    std::string SeasonCaptaincy(uint64_t key) const;

    int mode() const { return mode_; }
    int tab() const { return tab_; }
    int league() const { return league_; }
    int cursor() const { return cursor_; }
    int sortColumn() const { return sortColumn_; }
    bool ascending() const { return ascending_; }
    int selected() const { return selected_; }
    int firstVisible() const { return firstVisible_; }
    bool popOnBack() const { return popOnBack_; }
    const Franchise* franchise() const { return franchise_; }
    const Season* season() const { return season_; }
    int32_t runId() const { return runId_; }
    const std::vector<std::string>& leagues() const { return leagues_; }
    const std::vector<TeamInfo>& clubs() const { return clubs_; }
    const std::vector<TeamInfo>& allClubs() const { return allClubs_; }
    const TeamInfo& selectedClub() const { return selectedClub_; }
    const std::vector<RosterEntry>& entries() const { return entries_; }
    // The tabs the selected club offers.
    int SelectedTabs() const;
    // What LB/RB does in the list: "LB/RB  OTHER TEAM" for a club of one tab,
    // else "LB/RB  TABS".
    std::string TabHint() const;
    // The highlighted club, or null when the league has none.
    const TeamInfo* Highlighted() const;

private:
    const FranchiseRoster* FindRoster(const std::string& clubId) const;
    void AddLinePlayers(const Roster& roster);
    void AddSkater(const Player& p, const std::string& position, const std::string& altPosition);
    void AddGoalie(const Goalie& g);
    void AddFarmTab(const FranchiseRoster& own);
    const AffiliationMap& Affiliations();

    bool popOnBack_ = false;
    const Franchise* franchise_ = nullptr;
    const Season* season_ = nullptr;
    int32_t runId_ = 0;
    BrowserSources sources_;
    std::vector<TeamInfo> allClubs_;
    std::vector<std::string> leagues_;
    std::vector<TeamInfo> clubs_;
    int league_ = 0;
    int cursor_ = 0;
    int mode_ = 0;
    int tab_ = 0;
    TeamInfo selectedClub_;
    Roster authoredRoster_;
    std::vector<RosterEntry> entries_;
    int sortColumn_ = 2;
    bool ascending_ = true;
    int selected_ = 0;
    int firstVisible_ = 0;
    ui::TeamBoardLayout layout_;
    int layoutLeague_ = -1;
    std::vector<ui::TeamBoardRow> cards_;
    StarThresholds tiers_;
    bool affiliationsLoaded_ = false;
    AffiliationMap affiliations_;
};
