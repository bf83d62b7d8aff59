// Row builders of the main menu, the play submenu and the two international
// submenus.
#include "ui/menuRows.h"

#include "league/leagueTable.h"
#include "ui/textFormat.h"

#include <algorithm>

namespace ui {

namespace {

// Builds the menu lists as data: the builders pair action ids with labels, and flags for saved
// games and offered modes decide which rows appear. SubMenuRowsOf links a row to the list it
// opens, and FindPath follows those links to turn an action id into the route that MenuPathTo
// returns. Nothing is kept between calls, so a route fits the lists on screen only if both were
// built with the same flags. Two sizing functions at the end work from the screen height.
MainMenuRow Row(MenuAction a, const char* label) { return {static_cast<int>(a), label}; }

}  // namespace

// Neither saved-game flag is read; offerModes alone changes this list, adding REPLAYS as the
// second row.
std::vector<MainMenuRow> MainMenuRows(bool /*savedSeason*/, bool /*savedFranchise*/, bool offerModes) {
    std::vector<MainMenuRow> rows{Row(MenuAction::Play, "PLAY")};
    if (offerModes) rows.push_back(Row(MenuAction::Replays, "REPLAYS"));
    rows.push_back(Row(MenuAction::CreateAPlay, "Create-a-Play"));
    rows.push_back(Row(MenuAction::CreateAPlayer, "Create-a-Player"));
    rows.push_back(Row(MenuAction::Rosters, "Rosters"));
    rows.push_back(Row(MenuAction::TeamRatings, "Team Ratings"));
    rows.push_back(Row(MenuAction::LeagueLeaders, "League Leaders"));
    rows.push_back(Row(MenuAction::Settings, "Settings"));
    rows.push_back(Row(MenuAction::Credits, "Credits"));
    rows.push_back(Row(MenuAction::Quit, "Quit"));
    return rows;
}

// A saved game puts a Continue row above its New row and rewords the latter: "Season" becomes "New
// Season", but the action stays NewSeason. With offerModes false, neither saved flag has an
// effect.
std::vector<MainMenuRow> PlaySubMenuRows(bool savedSeason, bool savedFranchise, bool offerModes) {
    std::vector<MainMenuRow> rows{Row(MenuAction::Exhibition, "Exhibition"),
                                  Row(MenuAction::NetworkPlay, "Network Play")};
    if (offerModes) {
        if (savedSeason) rows.push_back(Row(MenuAction::ContinueSeason, "Continue Season"));
        rows.push_back(Row(MenuAction::NewSeason, savedSeason ? "New Season" : "Season"));
        if (savedFranchise) rows.push_back(Row(MenuAction::ContinueFranchise, "Continue Franchise"));
        rows.push_back(Row(MenuAction::NewFranchise, savedFranchise ? "New Franchise" : "Franchise"));
    }
    rows.push_back(Row(MenuAction::Playoffs, "Playoffs"));
    rows.push_back(Row(MenuAction::BestOfSeven, "Best of Seven"));
    rows.push_back(Row(MenuAction::Practice, "Practice"));
    rows.push_back(Row(MenuAction::InternationalTeams, "International Teams"));
    rows.push_back(Row(MenuAction::InternationalCup, "International Cup"));
    return rows;
}

std::vector<MainMenuRow> InternationalSubMenuRows() {
    return {Row(MenuAction::InternationalMen, "MEN"), Row(MenuAction::InternationalWomen, "WOMEN")};
}

std::vector<MainMenuRow> InternationalCupSubMenuRows() {
    return {Row(MenuAction::CupMen, "MEN"), Row(MenuAction::CupWomen, "WOMEN")};
}

std::vector<MainMenuRow> SubMenuRowsOf(int action, bool savedSeason, bool savedFranchise, bool offerModes) {
    switch (static_cast<MenuAction>(action)) {
        case MenuAction::Play: return PlaySubMenuRows(savedSeason, savedFranchise, offerModes);
        case MenuAction::InternationalTeams: return InternationalSubMenuRows();
        case MenuAction::InternationalCup: return InternationalCupSubMenuRows();
        // FindPath takes the empty list to mean that a row opens nothing, and does not descend.
        default: return {};
    }
}

namespace {

// Depth first from rows: the actions down to the row of `action`.
bool FindPath(const std::vector<MainMenuRow>& rows, int action, bool savedSeason, bool savedFranchise,
              bool offerModes, std::vector<int>& path) {
    for (const MainMenuRow& r : rows) {
        if (r.action != action) continue;
        path.push_back(action);
        return true;
    }
    for (const MainMenuRow& r : rows) {
        const std::vector<MainMenuRow> sub = SubMenuRowsOf(r.action, savedSeason, savedFranchise, offerModes);
        if (sub.empty()) continue;
        // The row joins the path before its submenu is searched and comes off again if that fails.
        // For CupWomen (15) the path grows to 0, 10, drops back to 0 and ends as 0, 13, 15.
        path.push_back(r.action);
        if (FindPath(sub, action, savedSeason, savedFranchise, offerModes, path)) return true;
        path.pop_back();
    }
    return false;
}

}  // namespace

std::vector<int> MenuPathTo(int action, bool savedSeason, bool savedFranchise, bool offerModes) {
    std::vector<int> path;
    FindPath(MainMenuRows(savedSeason, savedFranchise, offerModes), action, savedSeason, savedFranchise, offerModes,
             path);
    return path;
}

int MatchMenuRow(bool practice, const std::string& league) {
    if (practice) return static_cast<int>(MenuAction::Practice);
    const LeagueRow& row = LeagueOf(league);
    if (row.Is(LeagueKind::National, false)) return static_cast<int>(MenuAction::InternationalMen);
    if (row.Is(LeagueKind::National, true)) return static_cast<int>(MenuAction::InternationalWomen);
    return static_cast<int>(MenuAction::Exhibition);
}

std::vector<std::string> AllMenuLabels() {
    std::vector<std::string> labels;
    // One flag can stand for both saved games because season and franchise labels depend only on
    // their own flag. Repeated labels stay in the list.
    for (bool saved : {false, true}) {
        for (bool offer : {false, true}) {
            for (const auto& r : MainMenuRows(saved, saved, offer)) labels.push_back(r.label);
            for (const auto& r : PlaySubMenuRows(saved, saved, offer)) labels.push_back(r.label);
        }
    }
    for (const auto& r : InternationalCupSubMenuRows()) labels.push_back(r.label);
    for (const auto& r : InternationalSubMenuRows()) labels.push_back(r.label);
    return labels;
}

int MenuRowHeight(int height, int count) {
    const int cap = height >= 1 ? std::max(12, static_cast<int>(52 * (height / 1080.0))) : 52;
    // At height 1080, 1080 - 360 - 45 leaves 675: 10 rows would get 67 each and are held to 52,
    // while 20 rows get 33. The 16 is applied last, so it wins over both share and cap.
    return std::max(16, std::min((height - height / 3 - height / 24) / std::max(count, 1), cap));
}

int VisibleReplayRows(int height, int rowHeight) {
    // A row height of 0 divides by 1 instead, and a screen too low for one row still reports 1.
    return std::max(1, (height - height / 3 - Scaled(40, height)) / std::max(rowHeight, 1));
}

}  // namespace ui
