// What the team picker knows and does, without a window: the purpose it was
// opened for, the league tabs, the clubs of the shown tab in name order, the
// steps of the choice (first club, visiting club, divisions), the wipe
// question of the online league, and what one frame's buttons make of them:
// a match configuration to start, a creation to run, or the menu.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/frameButtons.h"
#include "franchise/newGame.h"
#include "league/teamInfo.h"
#include "match/exhibitionConfig.h"
#include "match/rinkGeometry.h"

enum class PickerFlow : int {
    Exhibition = 0,
    Practice = 1,
    NewSeason = 2,
    NewFranchise = 3,
    LanHost = 4,
    OnlineLeagueHost = 5,
};

// New season, franchise and online league: one club, "SELECT YOUR TEAM".
bool IsCreationFlow(PickerFlow flow);

struct FranchiseTier {
    const char* league;
    bool franchise;  // offered for a new franchise
    bool online;     // offered for an online league
};

inline constexpr std::array<FranchiseTier, 15> kFranchiseTiers{{
    {"TOP_LEAGUE", true, true},
    {"FARM_LEAGUE_TIER_1", true, false},
    {"FARM_LEAGUE_TIER_2", true, false},
    {"FARM_LEAGUE_TIER_3", true, false},
    {"FARM_LEAGUE_TIER_4", true, false},
    {"JUNIOR_TIER_1", true, false},
    {"JUNIOR_TIER_2", true, false},
    {"COLLEGE_TIER_1", true, false},
    {"COLLEGE_TIER_2", true, false},
    {"EURO", true, false},
    {"WOMEN_TOP_LEAGUE", true, true},
    {"WOMEN_JUNIOR_TIER_1", true, false},
    {"WOMEN_EURO", true, false},
    {"WOMEN_COLLEGE_TIER_1", true, false},
    {"WOMEN_COLLEGE_TIER_2", true, false},
}};

// The league tabs of a picker: flows 3 and 5 the tiers of their column that
// have clubs; the others the one league passed (when it has clubs) or every
// league with clubs, in league order. Never empty: no league gives one empty
// code, which matches no club.
std::vector<std::string> PickerTabs(PickerFlow flow, const std::string& leagueCode, const std::vector<TeamInfo>& clubs);

// The clubs of the league in list order, then stably sorted by name as byte
// strings, so equal names keep the list's order.
std::vector<TeamInfo> ClubsOfLeague(const std::vector<TeamInfo>& clubs, const std::string& league);

// The division counts offered for a league of `clubCount` clubs: 1 up to
// max(1, (clubCount + 4) / 8); none for no club.
std::vector<int> DivisionChoices(int clubCount);

// "MEN TOP LEAGUE", "WOMEN TOP LEAGUE", "MEN INTL": the code with blanks for
// "_", after "MEN " unless it is a women's league. The pickers, the rosters
// browser and the playoffs board all name a league by it.
std::string LeagueBrowseLabel(const std::string& code);

// The configuration a match flow starts: the clubs, the home club's league,
// the practice flag, and for a LAN host its role, jerseys and controls.
ExhibitionConfig PickerMatchConfig(PickerFlow flow, const TeamInfo& home, const TeamInfo& away);

// The menu row (ui::MenuAction) a picker of this flow and league filter is
// opened from, for Back to return to; -1 for a picker the main menu does not
// open (a franchise slot's, the network lobby's).
int PickerMenuRow(PickerFlow flow, const std::string& leagueCode);
// The rink of a LAN match: international for a national team or a home club
// of "EURO" or "WOMEN_EURO".
RinkType LanRinkFor(const std::string& homeId);
inline constexpr const char* kWipeOnlineQuestion = "WIPE THE SAVED ONLINE LEAGUE?";

struct PickerOutcome {
    enum class Kind { Nothing, Quit, MainMenu, StartMatch, Create };
    Kind kind = Kind::Nothing;
    int menuRow = -1;         // MainMenu: the menu action to come back to (-1: the main rows)
    ExhibitionConfig config;  // StartMatch
    NewGameChoice choice;     // Create: league, club, clubs and divisions (seed and year are the caller's)
};

class TeamPickerModel {
public:
    // onlineSaved answers whether slot 5 holds a league worth the wipe question.
    TeamPickerModel(PickerFlow flow, int slot, const std::string& leagueCode, std::vector<TeamInfo> clubs,
                    std::function<bool()> onlineSaved = OnlineLeagueSaved);

    // One frame; rowsPerColumn is the board's, for moving left and right.
    PickerOutcome Handle(const FrameButtons& input, int rowsPerColumn);
    // Refills the shown clubs for the current tab; the cursor goes to 0.
    void RebuildFiltered();

    PickerFlow flow() const { return flow_; }
    int slot() const { return slot_; }
    const std::vector<TeamInfo>& allClubs() const { return allClubs_; }
    const std::vector<std::string>& tabs() const { return tabs_; }
    int tab() const { return tab_; }
    int cursor() const { return cursor_; }
    int step() const { return step_; }
    const std::vector<TeamInfo>& shown() const { return shown_; }
    const TeamInfo& chosen() const { return chosen_; }
    const std::vector<int>& choices() const { return choices_; }
    int choiceIndex() const { return choiceIndex_; }
    int divisions() const { return divisions_; }
    bool dialogOpen() const { return dialogOpen_; }
    const std::string& dialogText() const { return dialogText_; }
    bool wipeConfirmed() const { return wipeConfirmed_; }
    const std::string& currentLeague() const { return tabs_[static_cast<size_t>(tab_)]; }

private:
    PickerOutcome Create();
    PickerOutcome ConfirmCreation();

    PickerFlow flow_;
    int slot_;
    std::string leagueCode_;
    std::function<bool()> onlineSaved_;
    std::vector<TeamInfo> allClubs_;
    std::vector<std::string> tabs_;
    int tab_ = 0;
    int cursor_ = 0;
    std::vector<TeamInfo> shown_;
    int step_ = 0;
    TeamInfo chosen_;
    std::vector<int> choices_;
    int choiceIndex_ = 0;
    int divisions_ = 0;
    bool dialogOpen_ = false;
    std::string dialogText_;
    bool wipeConfirmed_ = false;
};
