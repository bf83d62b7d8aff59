// The routes table: for each route, its name in log lines and the screen it builds.
#include "ui/screenRoutes.h"

#include "engine/logger.h"
#include "rink/replay/replayBrowser.h"
#include "rink/view/rinkState.h"
#include "screens/franchiseSlotState.h"
#include "screens/playEditorState.h"
#include "screens/practiceDrillPickerState.h"
#include "screens/teamPickerState.h"
#include "ui/menuState.h"

#include <string>
#include <utility>

namespace {

using Builder = norvik::GameState* (*)(const ScreenContext&, int slot);

struct Route {
    ScreenRoute route;
    const char* name;
    Builder build;
};

norvik::GameState* Picker(const ScreenContext& c, PickerFlow flow, int slot, const char* league) {
    return new TeamPickerState(c, flow, slot, league);
}

// In ScreenRoute order.
constexpr Route kRoutes[] = {
    {ScreenRoute::MainMenu, "MAIN_MENU",
     [](const ScreenContext& c, int) -> norvik::GameState* {
         return new MenuState(c, false, false);
     }},
    {ScreenRoute::FranchiseContinue, "FRANCHISE_CONTINUE",
     [](const ScreenContext& c, int) -> norvik::GameState* {
         return new FranchiseSlotState(c, true);
     }},
    {ScreenRoute::FranchiseNew, "FRANCHISE_NEW",
     [](const ScreenContext& c, int) -> norvik::GameState* {
         return new FranchiseSlotState(c, false);
     }},
    {ScreenRoute::TeamPickerExhibition, "TEAM_PICKER_EXHIBITION",
     [](const ScreenContext& c, int) { return Picker(c, PickerFlow::Exhibition, 1, ""); }},
    {ScreenRoute::TeamPickerPractice, "TEAM_PICKER_PRACTICE",
     [](const ScreenContext& c, int) { return Picker(c, PickerFlow::Practice, 1, ""); }},
    {ScreenRoute::TeamPickerSeason, "TEAM_PICKER_SEASON",
     [](const ScreenContext& c, int) { return Picker(c, PickerFlow::NewSeason, 1, ""); }},
    {ScreenRoute::TeamPickerInternationalMen, "TEAM_PICKER_INTL",
     [](const ScreenContext& c, int) { return Picker(c, PickerFlow::Exhibition, 1, "INTL"); }},
    {ScreenRoute::TeamPickerInternationalWomen, "TEAM_PICKER_WOMEN_INTL",
     [](const ScreenContext& c, int) { return Picker(c, PickerFlow::Exhibition, 1, "WOMEN_INTL"); }},
    {ScreenRoute::TeamPickerFranchise, "TEAM_PICKER_FRANCHISE",
     [](const ScreenContext& c, int slot) { return Picker(c, PickerFlow::NewFranchise, slot, ""); }},
    {ScreenRoute::ReplayBrowser, "REPLAY_BROWSER",
     [](const ScreenContext& c, int) -> norvik::GameState* {
         return new MenuState(c, false, true);
     }},
    {ScreenRoute::PlayEditor, "PLAY_EDITOR",
     [](const ScreenContext& c, int) -> norvik::GameState* {
         return new PlayEditorState(c);
     }},
};

const Route* Find(ScreenRoute route) {
    for (const Route& r : kRoutes) {
        if (r.route == route) return &r;
    }
    return nullptr;
}

}  // namespace

norvik::GameState* BuildScreen(ScreenRoute route, const ScreenContext& context, int slot) {
    const Route* r = Find(route);
    if (r == nullptr) {
        norvik::Logger().Err("ScreenRoutes: no screen for route " + std::to_string(static_cast<int>(route)));
        return nullptr;
    }
    if (context.running == nullptr || context.machine == nullptr) {
        norvik::Logger().Err(std::string("ScreenRoutes: ") + r->name + " needs the running flag and the screen stack");
        return nullptr;
    }
    return r->build(context, slot);
}

norvik::GameState* BuildDrillPickerScreen(const ScreenContext& c, const ExhibitionConfig& config) {
    if (c.running == nullptr || c.machine == nullptr) {
        norvik::Logger().Err("ScreenRoutes: PRACTICE_DRILL_PICKER needs the running flag and the screen stack");
        return nullptr;
    }
    return new PracticeDrillPickerState(c, config);
}

norvik::GameState* BuildReplayScreen(const rink::Replay& replay, const ScreenContext& c) {
    if (c.running == nullptr || c.machine == nullptr) {
        norvik::Logger().Err("ScreenRoutes: the replay screen needs the running flag and the screen stack");
        return nullptr;
    }
    return new RinkState(c, rink::ReplayMatchConfig(replay), rink::ReplayRinkType(replay), {replay});
}
