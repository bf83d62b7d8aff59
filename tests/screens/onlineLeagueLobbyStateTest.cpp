// The online league lobby on screen: the joiner's address entry (its cap,
// Backspace as typing, back leaving, an address without a host), and the
// host board's rows settling a day and drawing it, on a league without a
// server.
#include "screens/online/onlineLeagueLobbyState.h"

#include "engine/inputReader.h"
#include "franchise/session.h"
#include "support/screenFixture.h"
#include "ui/menuState.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class OnlineLeagueLobbyStateTest : public testsupport::ScreenTest {
protected:
    OnlineLeagueLobbyState* Joiner() { return Show(new OnlineLeagueLobbyState(Context(), std::string("Mika"))); }

    norvik::GameState* Top() {
        machine_.sweepDefunct();
        return machine_.top();
    }
};

// Four clubs, two days of fixtures, nothing played; the host at c0.
SessionHandle SmallLeague() {
    Franchise f;
    f.league = "TOP_LEAGUE";
    f.playerTeam = "c0";
    f.season.league = "TOP_LEAGUE";
    f.season.seed = 9;
    for (const char* club : {"c0", "c1", "c2", "c3"}) f.season.alignment.teams.push_back({club, 0, 0});
    for (int day = 0; day < 2; ++day) {
        f.season.schedule.push_back({day, "c0", "c1"});
        f.season.schedule.push_back({day, "c2", "c3"});
    }
    f.gmSeats.push_back({0, "host", "c0", false});
    return OpenSession(std::move(f), {});
}

TEST_F(OnlineLeagueLobbyStateTest, TheAddressTakesSixtyFourCharactersAndBackspaceIsTyping) {
    OnlineLeagueLobbyState* lobby = Joiner();
    EXPECT_TRUE(SDL_IsTextInputActive());
    for (int i = 0; i < 3; ++i) {
        input_.PushText(std::string(22, '1'));
        lobby->processInput();
    }
    EXPECT_EQ(lobby->addressInput().size(), 64u);
    lobby->render();
}

TEST_F(OnlineLeagueLobbyStateTest, BackWithAnAddressTypedDeletesInstead) {
    OnlineLeagueLobbyState* again = Joiner();
    input_.PushText("10.0");
    again->processInput();
    // The key is both B and, through text entry, the typing's own delete.
    InputReader::textBackspace_ = true;
    Press(again, {SDLK_BACKSPACE});
    EXPECT_EQ(Top(), again);
    EXPECT_EQ(again->addressInput(), "10.");
}

TEST_F(OnlineLeagueLobbyStateTest, AnAddressWithoutAHostAsksForOneAndStaysInTheEntry) {
    OnlineLeagueLobbyState* lobby = Joiner();
    input_.PushText(":28123");
    lobby->processInput();
    Press(lobby, {SDLK_RETURN});
    EXPECT_EQ(lobby->joiner()->joinPhase, 0);
    EXPECT_EQ(lobby->joiner()->joinerStatus, "TYPE THE HOST'S IP ADDRESS");
    EXPECT_FALSE(lobby->joiner()->HasClient());
    lobby->render();
}

TEST_F(OnlineLeagueLobbyStateTest, BackOnAnEmptyAddressLeavesForTheMainMenu) {
    OnlineLeagueLobbyState* lobby = Joiner();
    Press(lobby, {SDLK_BACKSPACE});
    EXPECT_NE(dynamic_cast<MenuState*>(Top()), nullptr);
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(OnlineLeagueLobbyStateTest, TheHostBoardSettlesTheDayAndOpensItsVote) {
    // Built without onEnter, so no port is opened.
    OnlineLeagueLobbyState lobby(Context(), SmallLeague(), false);
    ASSERT_EQ(lobby.HostRows(),
              (std::vector<league::BoardRow>{league::BoardRow::PlayNextGame, league::BoardRow::SimRemaining}));
    lobby.processInput();  // the cursor takes its first row
    lobby.ActivateHostRow(league::BoardRow::SimRemaining);
    EXPECT_EQ(lobby.host()->eventLog.size(), 2u);
    EXPECT_EQ(lobby.Remaining(), (std::vector<league::SessionFixture>{{"c0", "c1"}, {"c2", "c3"}}));  // day 1
    lobby.update();  // the day is complete: its vote opens
    EXPECT_EQ(lobby.host()->voteDay, 0);
    EXPECT_EQ(lobby.HostRows(), std::vector<league::BoardRow>{league::BoardRow::ReadyVote});
    lobby.ActivateHostRow(league::BoardRow::ReadyVote);
    ASSERT_EQ(lobby.HostRows(), std::vector<league::BoardRow>{league::BoardRow::AdvanceDay});
    lobby.render();
    // A match that never reported leaves everything as it was.
    lobby.resume();
    EXPECT_FALSE(lobby.gamePending());
    EXPECT_EQ(lobby.host()->eventLog.size(), 2u);
}

}  // namespace
