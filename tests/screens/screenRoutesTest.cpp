// The routes table: each route builds its own screen with the caller's
// window and stack from the one kind of argument it takes, the hub routes
// build the hub over what they are given, and a route it cannot build, or
// given another kind, gives no screen and one log line.
#include "ui/screenRoutes.h"

#include "engine/logger.h"
#include "rink/screen/rinkState.h"
#include "screens/online/onlineLeagueLobbyState.h"
#include "screens/setup/franchiseSlotState.h"
#include "screens/player/playerCardModel.h"
#include "screens/player/playerCardState.h"
#include "screens/roster/rostersBrowserState.h"
#include "screens/reports/leagueLeadersState.h"
#include "screens/reports/seasonLeadersState.h"
#include "screens/reports/standingsState.h"
#include "screens/hub/seasonHubState.h"
#include "screens/setup/teamPickerState.h"
#include "support/screenFixture.h"
#include "support/twoClubs.h"
#include "ui/menuState.h"
#include "ui/screenArgument.h"
#include "match/replayFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using testsupport::TwoClubs;

class ScreenRoutesTest : public testsupport::ScreenTest {
protected:
    // Starts each test with an empty log, after the base set-up has written whatever it writes, so
    // that a count of log lines covers this test alone.
    void SetUp() override {
        ScreenTest::SetUp();
        norvik::Logger::messages.clear();
    }
};

}  // namespace

// Checks only that a route gives the right kind of screen. Several routes share one id, such as
// the main menu, the replay browser and the settings page, which all answer MENU; what tells such
// screens apart is left to the tests below.
TEST_F(ScreenRoutesTest, EveryRouteBuildsItsScreenFromItsKindOfArgument) {
    struct Case {
        ScreenRoute route;
        // A plain function pointer, which a lambda without captures converts to. Each argument is
        // thus made only when its case runs, and arguments of different kinds fit in one table.
        ScreenArgument (*argument)();
        const char* id;
    } cases[] = {
        {ScreenRoute::MainMenu, [] { return ScreenArgument{}; }, "MENU"},
        {ScreenRoute::FranchiseContinue, [] { return ScreenArgument{}; }, "FRANCHISE_SLOT"},
        {ScreenRoute::FranchiseNew, [] { return ScreenArgument{}; }, "FRANCHISE_SLOT"},
        {ScreenRoute::TeamPickerExhibition, [] { return ScreenArgument{}; }, "TEAM_PICKER"},
        {ScreenRoute::TeamPickerFranchise, [] { return ScreenArgument{SaveSlot{6}}; }, "TEAM_PICKER"},
        {ScreenRoute::ReplayBrowser, [] { return ScreenArgument{}; }, "MENU"},
        {ScreenRoute::PlayEditor, [] { return ScreenArgument{}; }, "PLAY_EDITOR"},
        {ScreenRoute::CreatePlayer, [] { return ScreenArgument{}; }, "CREATE_PLAYER"},
        {ScreenRoute::GameSetup, [] { return ScreenArgument{TwoClubs()}; }, "GAME_SETUP"},
        {ScreenRoute::PracticeDrillPicker, [] { return ScreenArgument{TwoClubs()}; }, "PRACTICE_DRILL_PICKER"},
        {ScreenRoute::JerseyPicker, [] { return ScreenArgument{TwoClubs()}; }, "JERSEY_PICKER"},
        {ScreenRoute::ControlsPicker, [] { return ScreenArgument{TwoClubs()}; }, "CONTROLS_PICKER"},
        {ScreenRoute::Match, [] { return ScreenArgument{MatchStart{TwoClubs(), RinkType::International}}; }, "RINK"},
        {ScreenRoute::Replay, [] { return ScreenArgument{replayfixture::GoalReplay(30, 20)}; }, "RINK"},
        {ScreenRoute::LineCombinations,
         [] {
             // The target carries nothing but pointers to the roster and the lines, so both must
             // outlive this lambda. Statics do, and a lambda can use them without a capture, which
             // would stop it from converting to a function pointer.
             static FranchiseRoster roster;
             static LineAssignment lines;
             LineEditorTarget target;
             target.roster = &roster;
             target.lines = &lines;
             return ScreenArgument{target};
         },
         "LINE_COMBINATIONS"},
        {ScreenRoute::PlayerSelect,
         [] {
             // Static for the same reason as above: the pick points at the roster and at the
             // number that receives the choice.
             static FranchiseRoster roster;
             static uint64_t chosen = 0;
             PlayerPick pick;
             pick.roster = &roster;
             pick.chosen = &chosen;
             return ScreenArgument{pick};
         },
         "PLAYER_SELECT"},
        {ScreenRoute::Rosters, [] { return ScreenArgument{}; }, "ROSTERS_BROWSER"},
        {ScreenRoute::RostersBrowser, [] { return ScreenArgument{RostersBrowse{true, nullptr, nullptr, 4}}; },
         "ROSTERS_BROWSER"},
        {ScreenRoute::LeagueLeaders, [] { return ScreenArgument{}; }, "LEAGUE_LEADERS"},
        {ScreenRoute::Standings, [] { return ScreenArgument{SeasonReport{}}; }, "STANDINGS"},
        {ScreenRoute::SeasonLeaders, [] { return ScreenArgument{SeasonReport{}}; }, "SEASON_LEADERS"},
        {ScreenRoute::Injuries,
         [] {
             // The injuries route refuses a report without a franchise, so this case needs one,
             // and it must still exist after the lambda has returned its pointer.
             static const Franchise franchise;
             SeasonReport report;
             report.franchise = &franchise;
             return ScreenArgument{std::move(report)};
         },
         "INJURIES"},
        {ScreenRoute::PlayerCard, [] { return ScreenArgument{std::make_shared<CardSubject>()}; }, "PLAYER_CARD"},
        {ScreenRoute::SingleSeasonHub, [] { return ScreenArgument{Season{}}; }, "SEASON_HUB"},
        {ScreenRoute::SettingsPage, [] { return ScreenArgument{}; }, "MENU"},
        {ScreenRoute::TeamPickerLanHost, [] { return ScreenArgument{}; }, "TEAM_PICKER"},
        {ScreenRoute::TeamPickerOnlineLeague, [] { return ScreenArgument{}; }, "TEAM_PICKER"},
        {ScreenRoute::NetLobby, [] { return ScreenArgument{}; }, "NET_LOBBY"},
        {ScreenRoute::NetLobbyAt, [] { return ScreenArgument{MenuRow{1}}; }, "NET_LOBBY"},
        {ScreenRoute::NetLobbyGmName, [] { return ScreenArgument{OnlineJoin{"Mika", "REFUSED"}}; }, "NET_LOBBY"},
    };
    for (const Case& c : cases) {
        // BuildScreen returns a raw pointer that the caller owns, so each screen goes straight
        // into a unique_ptr and is destroyed before the next case builds its own.
        std::unique_ptr<norvik::GameState> screen(BuildScreen(c.route, Context(), c.argument()));
        // An assertion, not an expectation, because the next line dereferences the screen. The
        // first route that gives nothing ends the whole test, with its id in the message.
        ASSERT_NE(screen, nullptr) << c.id;
        EXPECT_EQ(screen->getStateID(), c.id);
    }
}

// Looks inside the built screens to see that the argument's contents arrived. The casts are to
// references, so a screen of another type throws std::bad_cast and fails the test instead of being
// read as the wrong class.
TEST_F(ScreenRoutesTest, ArgumentsReachTheScreenTheyAreFor) {
    // No third argument means an empty ScreenArgument. Continue and new franchise share the slot
    // screen, so continueMode is what shows which route was taken.
    std::unique_ptr<norvik::GameState> slots(BuildScreen(ScreenRoute::FranchiseContinue, Context()));
    EXPECT_TRUE(dynamic_cast<FranchiseSlotState&>(*slots).model().continueMode());

    std::unique_ptr<norvik::GameState> match(
        BuildScreen(ScreenRoute::Match, Context(), MatchStart{TwoClubs(), RinkType::International}));
    auto& rink = dynamic_cast<RinkState&>(*match);
    EXPECT_EQ(rink.Model().setup.config.homeId, "anaheim");
    EXPECT_EQ(rink.Model().rinkType, RinkType::International);
    // A match and a replay both build a RinkState; the list of viewer replays tells them apart,
    // empty here and holding one entry for the replay further down.
    EXPECT_TRUE(rink.Screen().viewerReplays.empty());

    SeasonReport report;
    report.season.playerTeam = "carolina";
    report.stats.skaters.resize(2);
    report.playoffs = true;
    // The report keeps only a pointer to this franchise. It is declared before the screens that
    // use it, so it is destroyed after them.
    Franchise franchise;
    report.franchise = &franchise;
    // The report is passed without a move because the standings below are built from the same one
    // and must still find its season.
    std::unique_ptr<norvik::GameState> leaders(BuildScreen(ScreenRoute::SeasonLeaders, Context(), report));
    auto& board = dynamic_cast<SeasonLeadersState&>(*leaders);
    EXPECT_TRUE(board.model().playoffs());
    // Setting playoffs on the report must not switch on the cup view as well.
    EXPECT_FALSE(board.model().cup());
    EXPECT_EQ(board.model().franchise(), &franchise);
    // The two skater entries were never filled in; their number alone shows that the statistics
    // came through.
    EXPECT_EQ(board.model().table().skaters.size(), 2u);
    std::unique_ptr<norvik::GameState> standings(BuildScreen(ScreenRoute::Standings, Context(), report));
    // Standings built from a report count as pushed over another screen, while the league leaders
    // below, built from no argument, do not.
    EXPECT_TRUE(dynamic_cast<StandingsState&>(*standings).model().pushed());
    EXPECT_EQ(dynamic_cast<StandingsState&>(*standings).model().season().playerTeam, "carolina");
    std::unique_ptr<norvik::GameState> preview(BuildScreen(ScreenRoute::LeagueLeaders, Context()));
    EXPECT_FALSE(dynamic_cast<LeagueLeadersState&>(*preview).model().pushed());

    std::unique_ptr<norvik::GameState> replay(
        BuildScreen(ScreenRoute::Replay, Context(), replayfixture::GoalReplay(30, 20)));
    auto& viewer = dynamic_cast<RinkState&>(*replay);
    EXPECT_EQ(viewer.Screen().viewerReplays.size(), 1u);
    // The home club comes from the replay's own match setup, not from the two clubs used for the
    // match above.
    EXPECT_EQ(viewer.Model().setup.config.homeId, "intl_swe");

    // The main menu's browser goes back to a new menu; a season's pops.
    std::unique_ptr<norvik::GameState> menuRosters(BuildScreen(ScreenRoute::Rosters, Context()));
    EXPECT_FALSE(dynamic_cast<RostersBrowserState&>(*menuRosters).model().popOnBack());
    Season season;
    // The run id 12 and the address of this season go in, and the model must return both
    // unchanged. The season is declared first so that it outlives the browser.
    std::unique_ptr<norvik::GameState> seasonRosters(
        BuildScreen(ScreenRoute::RostersBrowser, Context(), RostersBrowse{true, nullptr, &season, 12}));
    const RostersBrowserModel& browse = dynamic_cast<RostersBrowserState&>(*seasonRosters).model();
    EXPECT_TRUE(browse.popOnBack());
    EXPECT_EQ(browse.season(), &season);
    EXPECT_EQ(browse.runId(), 12);

    // The card's subject travels as a shared pointer. Position "G" is what makes the model choose
    // the goalie card, so the check below covers the choice as well as the name.
    auto subject = std::make_shared<CardSubject>();
    subject->name = "Al Bo";
    subject->position = "G";
    std::unique_ptr<norvik::GameState> card(BuildScreen(ScreenRoute::PlayerCard, Context(), subject));
    const PlayerCardModel& shown = dynamic_cast<PlayerCardState&>(*card).model();
    EXPECT_EQ(shown.subject().name, "Al Bo");
    EXPECT_TRUE(shown.goalieCard());
}

TEST_F(ScreenRoutesTest, TheBuiltScreenActsOnTheCallersStack) {
    // The cast is unchecked, so the test relies on the main menu route giving a MenuState; the
    // test of all routes checks that screen's id. A null result would stay null through the cast.
    MenuState* menu = Show(static_cast<MenuState*>(BuildScreen(ScreenRoute::MainMenu, Context())));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(machine_.top(), menu);
    // Closing the window must clear the very flag that the context points at, which is the
    // fixture's running_. A screen with a flag of its own would leave it true.
    CloseWindow(menu);
    EXPECT_FALSE(running_);  // the caller's running flag
}

TEST_F(ScreenRoutesTest, NoScreenForAnUnknownRouteOrAnIncompleteContext) {
    // The cast makes a route value outside those the table knows; the answer must be a null
    // pointer, not a default screen.
    EXPECT_EQ(BuildScreen(static_cast<ScreenRoute>(99), Context()), nullptr);
    // Each context is a fresh copy with a single pointer taken away, so a refusal can have only
    // that one cause.
    ScreenContext noStack = Context();
    noStack.machine = nullptr;
    EXPECT_EQ(BuildScreen(ScreenRoute::MainMenu, noStack), nullptr);
    ScreenContext noFlag = Context();
    noFlag.running = nullptr;
    EXPECT_EQ(BuildScreen(ScreenRoute::FranchiseNew, noFlag), nullptr);
    // A correct argument does not make up for the missing flag, so a route that takes an argument
    // is refused just like one that takes none.
    EXPECT_EQ(BuildScreen(ScreenRoute::GameSetup, noFlag, TwoClubs()), nullptr);
}

TEST_F(ScreenRoutesTest, AnotherKindOfArgumentOpensNothingAndSaysWhatWasWanted) {
    struct Case {
        ScreenRoute route;
        ScreenArgument (*argument)();
        // The text expected in the log. Most cases pass another kind of argument, but some pass
        // the right kind with nothing in it: an empty session handle, an empty card handle, or a
        // season report without the franchise that the injuries need. Those get a message of their
        // own instead of the "takes ..., not ..." form.
        const char* line;
    } cases[] = {
        {ScreenRoute::MainMenu, [] { return ScreenArgument{SaveSlot{3}}; },
         "ScreenRoutes: MAIN_MENU takes nothing, not a save slot"},
        {ScreenRoute::TeamPickerFranchise, [] { return ScreenArgument{}; },
         "ScreenRoutes: TEAM_PICKER_FRANCHISE takes a save slot, not nothing"},
        {ScreenRoute::GameSetup, [] { return ScreenArgument{MatchStart{}}; },
         "ScreenRoutes: GAME_SETUP takes a match configuration, not a match start"},
        {ScreenRoute::Match, [] { return ScreenArgument{TwoClubs()}; },
         "ScreenRoutes: MATCH takes a match start, not a match configuration"},
        {ScreenRoute::Replay, [] { return ScreenArgument{MatchStart{}}; },
         "ScreenRoutes: REPLAY takes a replay, not a match start"},
        {ScreenRoute::SeasonHub, [] { return ScreenArgument{Season{}}; },
         "ScreenRoutes: SEASON_HUB takes a franchise session, not a season"},
        {ScreenRoute::SeasonHub, [] { return ScreenArgument{SessionHandle{}}; },
         "ScreenRoutes: SEASON_HUB was given an empty franchise session"},
        {ScreenRoute::Standings, [] { return ScreenArgument{Season{}}; },
         "ScreenRoutes: STANDINGS takes a season report, not a season"},
        {ScreenRoute::Injuries, [] { return ScreenArgument{SeasonReport{}}; },
         "ScreenRoutes: INJURIES needs the franchise whose injuries it lists"},
        {ScreenRoute::PlayerCard, [] { return ScreenArgument{}; },
         "ScreenRoutes: PLAYER_CARD takes a player card's subject, not nothing"},
        {ScreenRoute::PlayerCard, [] { return ScreenArgument{CardHandle{}}; },
         "ScreenRoutes: PLAYER_CARD was given no player card subject"},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so that the count of one below belongs to this call and not to
        // the cases before it.
        norvik::Logger::messages.clear();
        EXPECT_EQ(BuildScreen(c.route, Context(), c.argument()), nullptr) << c.line;
        // Exactly one line is allowed per refusal. It is an assertion because the next check reads
        // messages[0], which must exist.
        ASSERT_EQ(norvik::Logger::messages.size(), 1u) << c.line;
        // Searches within the message instead of comparing it whole, so the logger may put
        // something before or after the expected text.
        EXPECT_NE(norvik::Logger::messages[0].message.find(c.line), std::string::npos)
            << norvik::Logger::messages[0].message;
    }
}

TEST_F(ScreenRoutesTest, TheHubRoutesBuildTheHubOverWhatTheyAreGiven) {
    Franchise franchise;
    // Slot 4 is put into the franchise before the session is opened, and the hub's session must
    // report the same 4.
    franchise.slot = 4;
    franchise.playerTeam = "vegas";
    std::unique_ptr<norvik::GameState> hub(BuildScreen(ScreenRoute::SeasonHub, Context(), OpenSession(franchise, {})));
    auto& franchiseHub = dynamic_cast<SeasonHubState&>(*hub);
    ASSERT_NE(franchiseHub.model().session(), nullptr);
    EXPECT_EQ(franchiseHub.model().session()->slot, 4);
    // The hub's season must name the same club as the season inside the session's franchise, so a
    // franchise hub does not show some separate season.
    EXPECT_EQ(franchiseHub.model().season().playerTeam, franchiseHub.model().franchise()->season.playerTeam);

    Season season;
    season.playerTeam = "carolina";
    std::unique_ptr<norvik::GameState> single(BuildScreen(ScreenRoute::SingleSeasonHub, Context(), std::move(season)));
    auto& seasonHub = dynamic_cast<SeasonHubState&>(*single);
    // A null franchise is what marks the hub of a single season; the season itself is handed over
    // and read back through the model.
    EXPECT_EQ(seasonHub.model().franchise(), nullptr);
    EXPECT_EQ(seasonHub.model().season().playerTeam, "carolina");

    // The online league's routes: a new league hosted, one resumed, and a GM joining.
    for (const ScreenRoute route : {ScreenRoute::OnlineLeagueLobby, ScreenRoute::OnlineLeagueResume}) {
        // The franchise goes in with slot 3, so the 5 expected below cannot simply be the
        // session's own slot passed along.
        franchise.slot = 3;
        // A new session is opened for each of the two routes, so the second lobby does not depend
        // on what the first did with its session.
        std::unique_ptr<norvik::GameState> lobby(BuildScreen(route, Context(), OpenSession(franchise, {})));
        auto* host = dynamic_cast<OnlineLeagueLobbyState*>(lobby.get());
        ASSERT_NE(host, nullptr);
        EXPECT_EQ(host->getStateID(), "ONLINE_LEAGUE");
        EXPECT_FALSE(host->isJoiner());
        ASSERT_NE(host->host()->franchise, nullptr);
        EXPECT_EQ(host->host()->franchise->playerTeam, "vegas");
        EXPECT_EQ(host->host()->saveSlot, 5);  // an online league lives in slot 5
        // Both routes give the same host screen with the same franchise; only the resume route
        // sets this flag.
        EXPECT_EQ(host->host()->resuming, route == ScreenRoute::OnlineLeagueResume);
    }
    // Only the GM's name is given, so the second field of OnlineJoin, which the lobby case above
    // fills with "REFUSED", keeps its default.
    std::unique_ptr<norvik::GameState> join(BuildScreen(ScreenRoute::OnlineLeagueJoin, Context(), OnlineJoin{"Mika"}));
    auto* joiner = dynamic_cast<OnlineLeagueLobbyState*>(join.get());
    ASSERT_NE(joiner, nullptr);
    // Must hold before joiner() is dereferenced on the next line, hence an assertion. It also
    // separates this screen from the host's, which has the same class.
    ASSERT_TRUE(joiner->isJoiner());
    EXPECT_EQ(joiner->joiner()->gmName, "Mika");
}

TEST_F(ScreenRoutesTest, PickerRoutesBuildThePickerForTheirFlowSlotAndLeague) {
    struct Case {
        ScreenRoute route;
        int slot;  // 0: no argument
        PickerFlow flow;
        // Flows that are given no slot expect 1, the new franchise expects the 6 from its
        // argument, and the online league expects 5 although it is given none.
        int expectedSlot;
        // The first tab shows which league the picker opens on. The exhibition route and the two
        // international routes share flow and slot, so this is the only column that tells them
        // apart.
        const char* firstTab;
    } cases[] = {
        {ScreenRoute::TeamPickerExhibition, 0, PickerFlow::Exhibition, 1, "TOP_LEAGUE"},
        {ScreenRoute::TeamPickerPractice, 0, PickerFlow::Practice, 1, "TOP_LEAGUE"},
        {ScreenRoute::TeamPickerSeason, 0, PickerFlow::NewSeason, 1, "TOP_LEAGUE"},
        {ScreenRoute::TeamPickerInternationalMen, 0, PickerFlow::Exhibition, 1, "INTL"},
        {ScreenRoute::TeamPickerInternationalWomen, 0, PickerFlow::Exhibition, 1, "WOMEN_INTL"},
        {ScreenRoute::TeamPickerFranchise, 6, PickerFlow::NewFranchise, 6, "TOP_LEAGUE"},
        {ScreenRoute::TeamPickerLanHost, 0, PickerFlow::LanHost, 1, "TOP_LEAGUE"},
        {ScreenRoute::TeamPickerOnlineLeague, 0, PickerFlow::OnlineLeagueHost, 5, "TOP_LEAGUE"},
    };
    for (const Case& c : cases) {
        // Slot 0 leads to a call without an argument, not to a SaveSlot holding 0, because the
        // routes go by the kind of argument they are given. Only the franchise row passes a slot.
        std::unique_ptr<norvik::GameState> screen(c.slot == 0 ? BuildScreen(c.route, Context())
                                                               : BuildScreen(c.route, Context(), SaveSlot{c.slot}));
        auto* picker = dynamic_cast<TeamPickerState*>(screen.get());
        // The route's number is printed because all the cases expect the same screen id, which
        // would not say which one failed.
        ASSERT_NE(picker, nullptr) << static_cast<int>(c.route);
        EXPECT_EQ(picker->getStateID(), "TEAM_PICKER");
        EXPECT_EQ(picker->model().flow(), c.flow);
        EXPECT_EQ(picker->model().slot(), c.expectedSlot);
        EXPECT_EQ(picker->model().tabs().front(), c.firstTab);
    }
}
