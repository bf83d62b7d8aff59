// Row builders of the main menu, the play submenu and the two international
// submenus.
#include "ui/menuRows.h"

namespace ui {

namespace {

MainMenuRow Row(MenuAction a, const char* label) { return {static_cast<int>(a), label}; }

}  // namespace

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

std::vector<std::string> AllMenuLabels() {
    std::vector<std::string> labels;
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

}  // namespace ui
