// The network lobby on screen: the screens its rows open, typing an address
// and joining, A starting the match, and leaving with the text entry stopped
// and the connection closed.
#include "screens/online/netLobbyState.h"

#include "engine/inputReader.h"
#include "engine/logger.h"
#include "net/netServer.h"
#include "net/netTestSupport.h"
#include "match/lanSetup.h"
#include "screens/online/onlineLeagueLobbyState.h"
#include "screens/setup/teamPickerState.h"
#include "support/screenFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Shows the lobby state on the fixture's state machine, presses keys on it and checks which state
// ends up on top. The joins run against a real server on loopback, so the test steps server and
// lobby by turns until the fixture appears. A state that exits stays on the stack until the next
// sweep, which is why checks on an exited lobby come before the call to Top.
class NetLobbyStateTest : public testsupport::ScreenTest {
protected:
    NetLobbyState* Open() { return Show(new NetLobbyState(Context())); }

    void Down(NetLobbyState* lobby, int times) {
        // One press per row, as every press is a frame of its own and moves the cursor by one.
        for (int i = 0; i < times; ++i) Press(lobby, {SDLK_DOWN});
    }

    norvik::GameState* Top() {
        // Without the sweep a lobby that has exited would still be the top state and hide the
        // screen it opened.
        machine_.sweepDefunct();
        return machine_.top();
    }
};

}  // namespace

TEST_F(NetLobbyStateTest, HostRowsOpenTheTeamPickerForTheirFlows) {
    NetLobbyState* lobby = Open();
    Press(lobby, {SDLK_RETURN});
    EXPECT_TRUE(lobby->exited());  // parked until the next sweep
    // The cast gives null for any other screen, and the ASSERT below stops the test before the
    // picker is used.
    auto* picker = dynamic_cast<TeamPickerState*>(Top());
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->model().flow(), PickerFlow::LanHost);

    // A new lobby starts at row 0 again, so two steps down reach HOST LEAGUE.
    lobby = Open();
    Down(lobby, 2);
    Press(lobby, {SDLK_RETURN});
    picker = dynamic_cast<TeamPickerState*>(Top());
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->model().flow(), PickerFlow::OnlineLeagueHost);
    // The same number as in the name of the save file that the resume test writes.
    EXPECT_EQ(picker->model().slot(), 5);
}

TEST_F(NetLobbyStateTest, JoinLeagueAsksForTheGmNameThenOpensTheJoinerLobby) {
    NetLobbyState* lobby = Open();
    Down(lobby, 3);
    Press(lobby, {SDLK_RETURN});
    ASSERT_EQ(lobby->model().phase(), NetLobbyModel::GmName);
    EXPECT_TRUE(SDL_IsTextInputActive());
    lobby->render();
    // The text is taken in a frame of its own, before Return. The comma is dropped on submit, so
    // "Mi,ka" joins as "Mika".
    input_.PushText("Mi,ka");
    lobby->processInput();
    Press(lobby, {SDLK_RETURN});
    auto* league = dynamic_cast<OnlineLeagueLobbyState*>(Top());
    ASSERT_NE(league, nullptr);
    EXPECT_EQ(league->getStateID(), "ONLINE_LEAGUE");
    ASSERT_TRUE(league->isJoiner());
    EXPECT_EQ(league->joiner()->gmName, "Mika");
    EXPECT_EQ(league->joiner()->joinPhase, 0);
}

TEST_F(NetLobbyStateTest, AResumeWithoutASaveSaysSoAndDropsTheRow) {
    // An empty file is enough for the resume row to be offered, but no league can be loaded from
    // it. That gap is what this test needs.
    WriteFile("data/saves/games/leaguelog5.txt", "");
    // The messages are static and outlast a test, so an old one could otherwise satisfy the check
    // below.
    norvik::Logger::messages.clear();
    NetLobbyState* lobby = Open();
    ASSERT_TRUE(lobby->model().canResume());
    Down(lobby, 4);
    Press(lobby, {SDLK_RETURN});
    EXPECT_EQ(Top(), lobby);
    EXPECT_TRUE(nettest::Logged("NetLobbyState: could not load the saved online league"));
    // The row goes once loading has failed, so the player is not offered the same failure again.
    // The cursor was on that row, and the render below has to cope with the shorter list.
    EXPECT_FALSE(lobby->model().canResume());
    lobby->render();
}

TEST_F(NetLobbyStateTest, TypingAnAddressJoinsTheHostAndLeavingClosesTheConnection) {
    norvik::NetServer server;
    ASSERT_TRUE(server.Start(0, 11));
    // This server sends no welcome, just the setup; the lobby shows the fixture from the setup
    // alone.
    server.onClientChunk = [&](int id, const norvik::NetChunk&) {
        norvik::Logger log;
        std::vector<std::uint8_t> setup;
        rink::EncodeLanSetup(rink::LanSeatByte(id), "carolina", "vegas", "TOP_LEAGUE", setup, log);
        server.Send(id, setup.data(), static_cast<int>(setup.size()), true);
    };
    std::string reason;
    server.onClientDisconnected = [&](int, const std::string& r) { reason = r; };

    NetLobbyState* lobby = Open();
    Down(lobby, 1);
    Press(lobby, {SDLK_RETURN});
    ASSERT_EQ(lobby->model().phase(), NetLobbyModel::AddressEntry);
    EXPECT_TRUE(SDL_IsTextInputActive());
    lobby->render();
    input_.PushText("127.0.0.1:" + std::to_string(server.socket.GetBoundPort()));
    lobby->processInput();
    Press(lobby, {SDLK_RETURN});
    ASSERT_EQ(lobby->model().phase(), NetLobbyModel::Connecting);
    // Text entry ends as soon as the join starts, so keys pressed while waiting no longer count as
    // typing.
    EXPECT_FALSE(SDL_IsTextInputActive());
    lobby->render();
    ASSERT_TRUE(nettest::PumpUntil([&] { return lobby->model().phase() == NetLobbyModel::FixtureShown; }, [&] {
        server.Update();
        server.Poll();
        lobby->update();
    }));
    EXPECT_EQ(lobby->model().seat(), 1);
    lobby->render();

    Press(lobby, {SDLK_BACKSPACE});  // B on the fixture leaves the lobby
    EXPECT_TRUE(lobby->exited());
    ASSERT_NE(Top(), nullptr);
    EXPECT_EQ(Top()->getStateID(), "MENU");
    // The typed text is static, so anything left in it could turn up in the next screen's text
    // entry.
    EXPECT_TRUE(InputReader::textTyped_.empty());
    EXPECT_TRUE(nettest::PumpUntil([&] { return !reason.empty(); }, [&] { server.Poll(); }));
    EXPECT_EQ(reason, "left the lobby");
}

TEST_F(NetLobbyStateTest, AOnTheFixtureStartsTheClientMatch) {
    norvik::NetServer server;
    ASSERT_TRUE(server.Start(0, 11));
    server.onClientChunk = [&](int id, const norvik::NetChunk&) {
        norvik::Logger log;
        std::vector<std::uint8_t> setup;
        rink::EncodeLanSetup(rink::LanSeatByte(id), "carolina", "vegas", "TOP_LEAGUE", setup, log);
        server.Send(id, setup.data(), static_cast<int>(setup.size()), true);
    };
    NetLobbyState* lobby = Open();
    Down(lobby, 1);
    Press(lobby, {SDLK_RETURN});
    input_.PushText("127.0.0.1:" + std::to_string(server.socket.GetBoundPort()));
    // Address and Return arrive in one frame here, unlike in the test above. The address has to be
    // added before the submit is judged, or the lobby would ask for it again.
    input_.PushKeyDown(SDLK_RETURN);  // Return as text entry reports it
    lobby->processInput();
    ASSERT_EQ(lobby->model().phase(), NetLobbyModel::Connecting);
    ASSERT_TRUE(nettest::PumpUntil([&] { return lobby->model().phase() == NetLobbyModel::FixtureShown; }, [&] {
        server.Update();
        server.Poll();
        lobby->update();
    }));
    std::string reason;
    // Set before the press that starts the match, so that the closing of the lobby's connection is
    // not missed.
    server.onClientDisconnected = [&](int, const std::string& r) { reason = r; };
    Press(lobby, {SDLK_RETURN});
    ASSERT_NE(Top(), nullptr);
    EXPECT_EQ(Top()->getStateID(), "RINK");
    EXPECT_TRUE(nettest::PumpUntil([&] { return !reason.empty(); }, [&] { server.Poll(); }));
    // The lobby gives up its own connection even when a match follows, so the host sees the same
    // reason as for a plain leave.
    EXPECT_EQ(reason, "left the lobby");
}
