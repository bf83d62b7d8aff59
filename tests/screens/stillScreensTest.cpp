// The screens that stand still keep their last frame up: after a frame with
// no key each of them says so to the shell, which then draws it again only
// after a key or a window event, a screen above it going away or a change of
// its own; and a screen's own change is drawn on the next frame.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "franchise/cupRules.h"
#include "screens/hub/seasonHubFixture.h"
#include "screens/player/playerCardModel.h"
#include "support/screenFixture.h"
#include "support/twoClubs.h"
#include "ui/cupArguments.h"
#include "ui/menuRows.h"
#include "ui/menuState.h"
#include "ui/qelState.h"
#include "ui/screenArgument.h"
#include "ui/seasonArguments.h"

namespace {

class StillScreens : public testsupport::ScreenTest {};

season::CupRun TenNations() {
    std::vector<season::NationalSquad> squads;
    for (int i = 0; i < 10; ++i) {
        season::NationalSquad squad;
        squad.nation = static_cast<Nationality>(i);
        squads.push_back(squad);
    }
    return season::CupStart(squads, {}, 5);
}

// One frame of the shell with no key: input, update, and the frame drawn.
void OneFrame(norvik::GameState* screen) {
    screen->processInput();
    screen->update();
    screen->renderFrame();
}

// A screen of the fixture's own whose picture changes on its own now and then.
class Notice : public QelState {
public:
    using QelState::QelState;
    void processInput() override {}
    void update() override {
        if (runOut) PictureChanged();
        runOut = false;
    }
    void render() override {}
    bool onEnter() override { return true; }
    bool onExit() override { return true; }
    std::string getStateID() const override { return "NOTICE"; }
    bool runOut = false;
};

}  // namespace

TEST_F(StillScreens, EveryStandingScreenKeepsItsFrameWhileNothingHappens) {
    static const season::CupRun cup = TenNations();
    struct Case {
        const char* name;
        ScreenRoute route;
        std::function<ScreenArgument()> argument;
    };
    const std::vector<Case> cases = {
        {"season hub", ScreenRoute::SingleSeasonHub, [] { return ScreenArgument{hubtest::FourClubSeason()}; }},
        {"LEAGUE INFORMATION",
         ScreenRoute::SeasonSubMenu,
         [] {
             SeasonMenuOpen open;
             open.season = hubtest::FourClubSeason();
             open.menu = SeasonMenu::LeagueInformation;
             return ScreenArgument{std::move(open)};
         }},
        {"AROUND THE LEAGUE",
         ScreenRoute::SeasonSubMenu,
         [] {
             SeasonMenuOpen open;
             open.season = hubtest::FourClubSeason();
             return ScreenArgument{std::move(open)};
         }},
        {"create-a-player list", ScreenRoute::CreatePlayer, [] { return ScreenArgument{}; }},
        {"cup nations", ScreenRoute::InternationalCupMen, [] { return ScreenArgument{}; }},
        {"cup standings", ScreenRoute::CupView, [] { return ScreenArgument{CupBoardView{&cup}}; }},
        {"exhibition setup", ScreenRoute::GameSetup, [] { return ScreenArgument{testsupport::TwoClubs()}; }},
        {"team picker", ScreenRoute::TeamPickerExhibition, [] { return ScreenArgument{}; }},
        {"jersey picker", ScreenRoute::JerseyPicker, [] { return ScreenArgument{testsupport::TwoClubs()}; }},
        {"controls picker", ScreenRoute::ControlsPicker, [] { return ScreenArgument{testsupport::TwoClubs()}; }},
        {"drill picker", ScreenRoute::PracticeDrillPicker, [] { return ScreenArgument{testsupport::TwoClubs()}; }},
        {"playoffs setup", ScreenRoute::PlayoffsSetup, [] { return ScreenArgument{}; }},
        {"franchise slots", ScreenRoute::FranchiseNew, [] { return ScreenArgument{}; }},
        {"play editor", ScreenRoute::PlayEditor, [] { return ScreenArgument{}; }},
        {"rosters", ScreenRoute::Rosters, [] { return ScreenArgument{}; }},
        {"player card", ScreenRoute::PlayerCard, [] { return ScreenArgument{std::make_shared<CardSubject>()}; }},
        {"standings", ScreenRoute::Standings, [] { return ScreenArgument{SeasonReport{}}; }},
        {"main menu", ScreenRoute::MainMenu, [] { return ScreenArgument{}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        norvik::GameState* screen = BuildScreen(c.route, Context(), c.argument());
        ASSERT_NE(screen, nullptr);
        ShowOver(screen);
        OneFrame(screen);
        EXPECT_TRUE(screen->StillFrame());
        OneFrame(screen);
        EXPECT_TRUE(screen->StillFrame()) << "and it stays so";
    }
    // The credits scroll a step a press, as the menu's rows move.
    auto* menu = Show(new MenuState(Context()));
    menu->OpenAt(static_cast<int>(ui::MenuAction::Credits));
    menu->Activate();
    ASSERT_TRUE(menu->creditsOpen());
    OneFrame(menu);
    EXPECT_TRUE(menu->StillFrame()) << "the credits page";
}

TEST_F(StillScreens, AChangeOfItsOwnIsDrawnOnTheNextFrameOnly) {
    auto* notice = Show(new Notice(Context()));
    OneFrame(notice);
    EXPECT_TRUE(notice->StillFrame());
    notice->runOut = true;
    notice->processInput();
    notice->update();
    EXPECT_FALSE(notice->StillFrame()) << "the message that ran out must go from the screen";
    notice->renderFrame();
    EXPECT_TRUE(notice->StillFrame());
}
