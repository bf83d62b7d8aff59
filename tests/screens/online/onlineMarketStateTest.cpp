// The online draft and trade screens as the lobby opens them through the
// routes table: built from their desks, pumping the lobby's network every
// frame, drawn, and popped by back; a desk without a franchise builds none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "franchise/franchise.h"
#include "franchise/online/leagueEvent.h"
#include "league/defaultTeams.h"
#include "screens/online/onlineDraftState.h"
#include "screens/online/onlineTradeState.h"
#include "support/screenFixture.h"
#include "ui/screenArgument.h"

namespace {

class OnlineMarketScreens : public testsupport::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Picks two real top-league clubs: the first is the host's, the second bee's, and the
        // tests reach the second through `gmSeats[1]`.
        std::vector<std::string> clubs;
        for (const TeamInfo& t : DefaultTeams())
            if (t.League == "TOP_LEAGUE" && clubs.size() < 2) clubs.push_back(t.TeamID);
        ASSERT_EQ(clubs.size(), 2u);
        league_.league = "TOP_LEAGUE";
        league_.playerTeam = clubs[0];
        league_.startYear = 2031;
        league_.gmSeats = {{0, "host", clubs[0], false}, {1, "bee", clubs[1], false}};
        // Each club holds a 2032 pick of its own, which gives the trade screen something to offer
        // on both sides.
        league_.futurePicks = {{2032, 1, clubs[0], clubs[0], true}, {2032, 1, clubs[1], clubs[1], true}};
        league_.clubRosters[clubs[1]] = FranchiseRoster();
    }

    // The update and the drawing of one frame.
    void Frame(norvik::GameState* screen) {
        screen->update();
        screen->render();
    }

    Franchise league_;
    // Counts calls of the desk's `pump`; every test has its own fixture and so starts from 0.
    int pumps_ = 0;
};

TEST_F(OnlineMarketScreens, TheTradeScreenPumpsEveryFrameProposesThroughTheLobbyAndPops) {
    std::vector<TradeProposal> proposed;
    OnlineTradeDesk desk;
    desk.franchise = &league_;
    desk.onPropose = [&](const TradeProposal& p) { proposed.push_back(p); };
    desk.pump = [this] { ++pumps_; };
    // The desk is moved into the screen, so its hooks are called from there. They refer to
    // `proposed` and this fixture, which must stay alive while the screen is in use.
    norvik::GameState* built = BuildScreen(ScreenRoute::OnlineTrade, Context(), std::move(desk));
    ASSERT_NE(built, nullptr);
    // The cast relies on the route: OnlineTrade builds an `OnlineTradeState`.
    auto* screen = ShowOver(static_cast<OnlineTradeState*>(built));
    EXPECT_EQ(screen->getStateID(), "ONLINE_TRADE");
    Frame(screen);
    Frame(screen);
    // Two frames make two pumps, so the lobby's network keeps running while this screen covers it.
    EXPECT_EQ(pumps_, 2);

    Press(screen, {SDLK_RETURN});  // the own 2032 pick
    ASSERT_EQ(screen->model().give().size(), 1u);
    Press(screen, {SDLK_RIGHT});
    Press(screen, {SDLK_RETURN});  // the other club's
    ASSERT_EQ(screen->model().get().size(), 1u);
    // Back to the own side, then down past the single pick to the propose row.
    Press(screen, {SDLK_LEFT});
    Press(screen, {SDLK_DOWN});
    Frame(screen);
    // Read just before the key press, so the difference below is the proposal closing the screen
    // by itself.
    const size_t depth = machine_.depth();
    Press(screen, {SDLK_RETURN});  // PROPOSE TRADE
    ASSERT_EQ(proposed.size(), 1u);
    EXPECT_EQ(proposed.front().secondClub, league_.gmSeats[1].club);
    EXPECT_EQ(machine_.depth(), depth - 1);
}

TEST_F(OnlineMarketScreens, TheHostDraftClosesAnEmptyDraftOnceAndBackReturnsToTheLobby) {
    std::vector<LeagueEvent> committed;
    OnlineDraftDesk desk;
    desk.franchise = &league_;
    desk.host = true;
    // Accepts the event but does not apply it to `league_`. After the first frame the league looks
    // as it did before, so the screen itself has to remember that it closed the draft.
    desk.commit = [&](const LeagueEvent& e, std::string*) {
        committed.push_back(e);
        return true;
    };
    desk.pump = [this] { ++pumps_; };
    norvik::GameState* built = BuildScreen(ScreenRoute::OnlineDraft, Context(), std::move(desk));
    ASSERT_NE(built, nullptr);
    auto* screen = ShowOver(static_cast<OnlineDraftState*>(built));
    EXPECT_EQ(screen->getStateID(), "ONLINE_DRAFT");
    Frame(screen);
    // A second frame would send a second close if the screen did not keep track.
    Frame(screen);
    EXPECT_EQ(pumps_, 2);
    ASSERT_EQ(committed.size(), 1u) << "no table, no picks: only the close";
    EXPECT_EQ(committed.front().type, LeagueEvent::DraftClosed);
    EXPECT_EQ(screen->model().ClockLine(), "ON THE CLOCK: -");
    const size_t depth = machine_.depth();
    Press(screen, {SDLK_BACKSPACE});
    EXPECT_EQ(machine_.depth(), depth - 1);
}

TEST_F(OnlineMarketScreens, AJoinerDraftFollowsItsReplicaAndADeskWithoutAFranchiseBuildsNothing) {
    OnlineDraftDesk desk;
    desk.franchise = &league_;
    desk.club = league_.gmSeats[1].club;
    // Any choice sent to the host fails the test, including one set off by the Return key below.
    desk.send = [](const std::vector<uint8_t>&) { ADD_FAILURE() << "nothing to choose"; };
    desk.pump = [this] { ++pumps_; };
    norvik::GameState* built = BuildScreen(ScreenRoute::OnlineDraft, Context(), std::move(desk));
    ASSERT_NE(built, nullptr);
    auto* screen = ShowOver(static_cast<OnlineDraftState*>(built));
    Frame(screen);
    Press(screen, {SDLK_RETURN});
    // The key press adds no pump; the count comes from the one frame.
    EXPECT_EQ(pumps_, 1);
    EXPECT_FALSE(screen->model().isHost());
    EXPECT_EQ(screen->model().Title(), "ONLINE DRAFT");
    // A joiner does not write picks into the league himself.
    EXPECT_TRUE(league_.draftPicks.empty());

    // A default desk has no franchise, and both routes answer that with a null pointer, which the
    // caller has to check for.
    EXPECT_EQ(BuildScreen(ScreenRoute::OnlineDraft, Context(), OnlineDraftDesk{}), nullptr);
    EXPECT_EQ(BuildScreen(ScreenRoute::OnlineTrade, Context(), OnlineTradeDesk{}), nullptr);
}

TEST_F(OnlineMarketScreens, ClosingTheWindowEndsTheGameFromEitherScreen) {
    OnlineTradeDesk trade;
    trade.franchise = &league_;
    trade.onPropose = [](const TradeProposal&) {};
    OnlineDraftDesk draft;
    draft.franchise = &league_;
    draft.club = league_.gmSeats[1].club;
    draft.send = [](const std::vector<uint8_t>&) {};
    norvik::GameState* screens[] = {BuildScreen(ScreenRoute::OnlineTrade, Context(), std::move(trade)),
                                    BuildScreen(ScreenRoute::OnlineDraft, Context(), std::move(draft))};
    for (norvik::GameState* built : screens) {
        ASSERT_NE(built, nullptr);
        // Closing the first screen cleared this, so it is set again; otherwise the second check
        // would pass without the screen doing anything.
        running_ = true;
        ShowOver(built);
        CloseWindow(built);
        EXPECT_FALSE(running_) << built->getStateID();
    }
}

}  // namespace
