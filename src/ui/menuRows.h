// The rows of the main menu and its submenus, by action id. The screen turns
// each template into a row with an empty payload.
#pragma once

#include <string>
#include <vector>

namespace ui {

enum class MenuAction : int {
    Play = 0,
    Exhibition = 1,
    NetworkPlay = 2,
    ContinueSeason = 3,
    NewSeason = 4,
    ContinueFranchise = 5,
    NewFranchise = 6,
    Playoffs = 7,
    BestOfSeven = 8,
    Practice = 9,
    InternationalTeams = 10,
    InternationalMen = 11,
    InternationalWomen = 12,
    InternationalCup = 13,
    CupMen = 14,
    CupWomen = 15,
    CreateAPlay = 16,
    CreateAPlayer = 17,
    Rosters = 18,
    TeamRatings = 19,
    LeagueLeaders = 20,
    Replays = 21,
    Settings = 22,
    Credits = 23,
    Quit = 24,
};

// The rows of NETWORK PLAY, the main menu's submenu of LAN matches and
// online leagues.
enum class NetRoleAction : int {
    HostMatch = 0,
    JoinMatch = 1,
    HostLeague = 2,
    JoinLeague = 3,
    ResumeLeague = 4,
    Back = 5,
};

struct MainMenuRow {
    int action = 0;
    std::string label;
};

std::vector<MainMenuRow> MainMenuRows(bool savedSeason, bool savedFranchise, bool offerModes);
std::vector<MainMenuRow> PlaySubMenuRows(bool savedSeason, bool savedFranchise, bool offerModes);
std::vector<MainMenuRow> InternationalSubMenuRows();
std::vector<MainMenuRow> InternationalCupSubMenuRows();
// The rows a row of that action opens as a submenu; empty for a row that
// opens no submenu.
std::vector<MainMenuRow> SubMenuRowsOf(int action, bool savedSeason, bool savedFranchise, bool offerModes);
// The actions from the main rows down to the row of `action`: each submenu
// row on the way, then the row itself ({Play, InternationalTeams,
// InternationalMen} for MEN). Empty when no menu holds such a row.
std::vector<int> MenuPathTo(int action, bool savedSeason, bool savedFranchise, bool offerModes);
// The row a match of the menu's own modes was started from: Practice for a
// drill, the international teams' MEN or WOMEN for national teams, else
// Exhibition. Leaving the match opens the menu there again.
int MatchMenuRow(bool practice, const std::string& league);
// Every label the builders can produce, so the menu panel keeps one width.
std::vector<std::string> AllMenuLabels();

// The height of one row of a list of count rows on a screen of the given
// logical height: the rows share what lies below the top third, each at most
// 52 design pixels (at least 12 once scaled) and never below 16.
int MenuRowHeight(int height, int count);
// How many replay-browser rows fit at once (at least 1).
int VisibleReplayRows(int height, int rowHeight);

}  // namespace ui
