// The online league lobby on screen: the joiner's address entry (its cap,
// Backspace as typing, back leaving, an address without a host), and the
// host board's rows settling a day and drawing it, the draft and trade
// screens the rows and the joiner's replica open, on a league without a
// server.
#include "screens/online/onlineLeagueLobbyState.h"

#include "engine/inputReader.h"
#include "franchise/newGame.h"
#include "franchise/online/leagueEvent.h"
#include "franchise/online/leagueLogFile.h"
#include "franchise/online/leagueMessages.h"
#include "franchise/save/saveSlots.h"
#include "franchise/session.h"
#include "screens/online/netLobbyState.h"
#include "league/defaultTeams.h"
#include "net/netServer.h"
#include "net/netTestSupport.h"
#include "support/screenFixture.h"
#include "ui/menuState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// Fixture for lobbies in both roles. A joiner's lobby goes through Show onto the state machine, so
// Top() returns it while it is on screen. Most host lobbies are built on the stack instead and
// never pushed, so the machine starts empty and whatever Top() finds was opened by the row under
// test.
class OnlineLeagueLobbyStateTest : public testsupport::ScreenTest {
protected:
    OnlineLeagueLobbyState* Joiner() { return Show(new OnlineLeagueLobbyState(Context(), std::string("Mika"))); }

    // Screens that have left are swept first, so the result is the screen now in front. It is null
    // when nothing has been pushed, which the closed draft test relies on.
    norvik::GameState* Top() {
        machine_.sweepDefunct();
        return machine_.top();
    }
};

// Four clubs, two days of fixtures, nothing played; the host at c0.
SessionHandle SmallLeague() {
    // The same two pairings are scheduled on day 0 and day 1, four games in all. There is one GM
    // seat and it holds playerTeam, so the host alone makes up the whole vote.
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

// Six clubs of one league with a second GM seated, its season and playoffs
// over, so the year's draft is due.
Franchise DraftTimeLeague() {
    // Takes the first six clubs of TOP_LEAGUE in DefaultTeams order. The first is the host's and
    // the second goes to Mika, so at least two must match. Mika's seat is pushed last, and the
    // tests depend on that order: gmSeats.back() is the second GM and pop_back() removes him.
    NewGameChoice choice;
    choice.league = "TOP_LEAGUE";
    for (const TeamInfo& t : DefaultTeams())
        if (t.League == choice.league && choice.clubs.size() < 6) choice.clubs.push_back(t.TeamID);
    choice.club = choice.clubs.front();
    choice.seed = 4242;
    choice.startYear = 2031;
    Franchise f;
    CreateOnlineLeague(choice, RunOpener(), f);
    f.gmSeats.push_back({1, "Mika", choice.clubs[1], false});
    // A nextGame equal to the schedule's size points past the last fixture, so no regular season
    // game is left to play.
    f.season.nextGame = static_cast<int32_t>(f.season.schedule.size());
    // With one round, index 0, a currentRound of 1 lies past the end and marks the playoffs as
    // finished. Without this the draft would not be due.
    f.season.playoffs.rounds.resize(1);
    f.season.playoffs.currentRound = 1;
    return f;
}

// count_if returns a signed count. The cast lets the result be compared with unsigned literals
// such as 1u without a sign mismatch.
size_t CountOf(const std::vector<LeagueEvent>& events, int type) {
    return static_cast<size_t>(
        std::count_if(events.begin(), events.end(), [type](const LeagueEvent& e) { return e.type == type; }));
}

TEST_F(OnlineLeagueLobbyStateTest, HoldDraftOpensTheDraftOnceAndReopensItWithoutCommitting) {
    OnlineLeagueLobbyState lobby(Context(), OpenSession(DraftTimeLeague(), {}), false);
    const std::vector<league::BoardRow> rows = lobby.HostRows();
    ASSERT_NE(std::find(rows.begin(), rows.end(), league::BoardRow::HoldDraft), rows.end());
    lobby.ActivateHostRow(league::BoardRow::HoldDraft);
    ASSERT_EQ(lobby.host()->eventLog.size(), 1u);
    // This is a reference into the log itself, so it is read here, before the later row press
    // could append an event and move the elements.
    const LeagueEvent& opened = lobby.host()->eventLog.front();
    EXPECT_EQ(opened.type, LeagueEvent::DraftOpened);
    EXPECT_EQ(opened.actor, "host");
    EXPECT_EQ(opened.year, SeasonYear(*lobby.host()->franchise));
    ASSERT_NE(Top(), nullptr);
    EXPECT_EQ(Top()->getStateID(), "ONLINE_DRAFT");
    // The host backs out with the draft unfinished: the row stays, and the
    // screen comes back on the draft already open.
    machine_.popState();
    const std::vector<league::BoardRow> again = lobby.HostRows();
    ASSERT_NE(std::find(again.begin(), again.end(), league::BoardRow::HoldDraft), again.end());
    lobby.ActivateHostRow(league::BoardRow::HoldDraft);
    // Counts only the DraftOpened events, so the check is about a second opening and not about the
    // length of the log.
    EXPECT_EQ(CountOf(lobby.host()->eventLog, LeagueEvent::DraftOpened), 1u);
    ASSERT_NE(Top(), nullptr);
    EXPECT_EQ(Top()->getStateID(), "ONLINE_DRAFT");
}

TEST_F(OnlineLeagueLobbyStateTest, AClosedDraftIsNotHeldAgain) {
    OnlineLeagueLobbyState lobby(Context(), OpenSession(DraftTimeLeague(), {}), false);
    const int32_t year = SeasonYear(*lobby.host()->franchise);
    // The draft is opened and then closed straight through CommitEvent, with no screen involved.
    // Both events carry the current season's year, which is what ties the closed draft to this
    // season.
    for (int type : {LeagueEvent::DraftOpened, LeagueEvent::DraftClosed}) {
        LeagueEvent e;
        e.type = type;
        e.actor = "host";
        e.year = year;
        ASSERT_TRUE(lobby.host()->CommitEvent(e));
    }
    const std::vector<league::BoardRow> rows = lobby.HostRows();
    EXPECT_EQ(std::find(rows.begin(), rows.end(), league::BoardRow::HoldDraft), rows.end());
    // The row is pressed although HostRows no longer offers it. The press must do nothing by
    // itself: the log stays at the two events committed above and no screen is pushed.
    lobby.ActivateHostRow(league::BoardRow::HoldDraft);
    EXPECT_EQ(lobby.host()->eventLog.size(), 2u);
    EXPECT_EQ(Top(), nullptr);
}

TEST_F(OnlineLeagueLobbyStateTest, TheDraftsCommitsAreSavedOnceAtTheNextPump) {
    OnlineLeagueLobbyState lobby(Context(), OpenSession(DraftTimeLeague(), {}), false);
    league::LeagueHostSession& host = *lobby.host();
    const std::string save = FranchiseSlotPath(host.saveSlot);
    // A file already at this path would let the exists checks below pass without any write, so it
    // is removed first, and again before the Stop case.
    std::remove(save.c_str());
    LeagueEvent opened;
    opened.type = LeagueEvent::DraftOpened;
    opened.actor = "host";
    opened.year = SeasonYear(*host.franchise);
    ASSERT_TRUE(host.CommitAndSave(opened, nullptr));
    // The commit has succeeded but the file is not there yet: CommitAndSave only leaves the save
    // pending, and the next Pump writes it.
    EXPECT_FALSE(std::filesystem::exists(save));
    // A joiner welcomed in this pump must get the franchise of the last commit.
    host.Pump();
    EXPECT_TRUE(std::filesystem::exists(save));
    std::remove(save.c_str());
    ASSERT_TRUE(host.CommitAndSave(opened, nullptr));
    // No Pump follows this second commit, so Stop has to write the pending save itself. Otherwise
    // the last commit before closing would be lost.
    host.Stop();
    EXPECT_TRUE(std::filesystem::exists(save));
}

TEST_F(OnlineLeagueLobbyStateTest, ProposeTradeOpensTheTradeScreenAndCommitsAnOfferOnce) {
    OnlineLeagueLobbyState lobby(Context(), OpenSession(DraftTimeLeague(), {}), false);
    lobby.ActivateHostRow(league::BoardRow::ProposeTrade);
    ASSERT_NE(Top(), nullptr);
    EXPECT_EQ(Top()->getStateID(), "ONLINE_TRADE");
    league::LeagueHostSession& host = *lobby.host();
    const std::string mine = host.franchise->playerTeam;
    const std::string theirs = host.franchise->gmSeats.back().club;
    TradeProposal offer;
    offer.firstClub = mine;
    offer.secondClub = theirs;
    // Both sides give an entry without a player, so the playerKey is 0. The year 2032 is the one
    // after the league's startYear of 2031.
    offer.firstGives = {{1, 0, mine, 2032, 1}};
    offer.secondGives = {{1, 0, theirs, 2032, 2}};
    offer.seasonYear = SeasonYear(*host.franchise);
    EXPECT_TRUE(ProposeTrade(host, offer));
    ASSERT_EQ(host.eventLog.size(), 1u);
    EXPECT_EQ(host.eventLog.front().type, LeagueEvent::TradeProposed);
    // The actor of a trade event is the proposing club's ID, unlike the draft events, whose actor
    // is the string "host".
    EXPECT_EQ(host.eventLog.front().actor, mine);
    EXPECT_TRUE(league::SameTradeOffer(host.eventLog.front().trade, offer));
    // The identical offer is refused while the first is pending. The reason goes to hostStatus and
    // the log keeps its single event.
    EXPECT_FALSE(ProposeTrade(host, offer));
    EXPECT_EQ(host.hostStatus, "THAT OFFER IS ALREADY PENDING");
    EXPECT_EQ(host.eventLog.size(), 1u);
    offer.secondClub = mine;  // the reducer's refusal reaches the board
    EXPECT_FALSE(ProposeTrade(host, offer));
    EXPECT_EQ(host.hostStatus, "TRADE REFUSED: a club cannot trade with itself");
}

TEST_F(OnlineLeagueLobbyStateTest, TheJoinerOpensTheDraftOnceItsReplicaHasOne) {
    OnlineLeagueLobbyState* lobby = Joiner();
    league::LeagueJoinerSession& joiner = *lobby->joiner();
    lobby->update();
    EXPECT_EQ(Top(), lobby);  // no replica yet
    // A replica alone is not enough to open the draft screen. The session's draftOpen flag must be
    // set as well, so the two are set in separate steps with an update after each.
    joiner.replica = std::make_unique<Franchise>(DraftTimeLeague());
    joiner.myClub = joiner.replica->gmSeats.back().club;
    lobby->update();
    EXPECT_EQ(Top(), lobby);  // no draft open yet
    joiner.draftOpen = true;
    lobby->update();
    ASSERT_NE(Top(), nullptr);
    EXPECT_EQ(Top()->getStateID(), "ONLINE_DRAFT");
    machine_.popState();
    // draftOpen is still true here, so only the lobby's own memory of having pushed the screen
    // keeps this update from opening it again.
    lobby->update();
    EXPECT_EQ(Top(), lobby);  // pushed once per lobby
}

TEST_F(OnlineLeagueLobbyStateTest, TheAddressTakesSixtyFourCharactersAndBackspaceIsTyping) {
    OnlineLeagueLobbyState* lobby = Joiner();
    EXPECT_TRUE(SDL_IsTextInputActive());
    // Three pushes of 22 make 66 characters. The first two bring the address to 44, and of the
    // third only 20 fit under the cap of 64.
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
    // One press removes exactly one character, "10.0" to "10.", and is not also taken as back,
    // which would leave the screen with an address half typed.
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
    // The missing host is caught before any client is created, so joinPhase stays 0 and the
    // address can be corrected at once.
    EXPECT_FALSE(lobby->joiner()->HasClient());
    lobby->render();
}

TEST_F(OnlineLeagueLobbyStateTest, BackOnAnEmptyAddressLeavesForTheMainMenu) {
    OnlineLeagueLobbyState* lobby = Joiner();
    // Here textBackspace_ is not set and there is nothing to delete, so the same key acts as back.
    Press(lobby, {SDLK_BACKSPACE});
    EXPECT_NE(dynamic_cast<MenuState*>(Top()), nullptr);
    // Text input has to stop when the entry is left, or it would stay on under the main menu.
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(OnlineLeagueLobbyStateTest, EscapeLeavesTheAddressEntryInOnePressWhateverIsTyped) {
    OnlineLeagueLobbyState* lobby = Joiner();
    input_.PushText("192.168.100.200");
    lobby->processInput();
    ASSERT_EQ(lobby->addressInput(), "192.168.100.200");
    // Escape is not a typing key, so unlike Backspace it leaves at once and does not eat the 15
    // characters one by one.
    Press(lobby, {SDLK_ESCAPE});
    EXPECT_NE(dynamic_cast<MenuState*>(Top()), nullptr);
    EXPECT_FALSE(SDL_IsTextInputActive());
}

// A name the host refused is typed again where it was typed: Escape goes
// back to the GM name with the name and the refusal, not to the main menu.
TEST_F(OnlineLeagueLobbyStateTest, EscapeAfterARefusedNameGoesBackToTheName) {
    OnlineLeagueLobbyState* lobby = Joiner();
    input_.PushText("10.0.0.7:28123");
    lobby->processInput();
    league::LeagueJoinerSession& joiner = *lobby->joiner();
    // No connection is made here. The phase is set by hand to that of a join in progress, and the
    // host's answer is then fed to OnChunk as raw bytes, the second of which is the refusal
    // reason.
    joiner.joinPhase = 1;
    const std::vector<uint8_t> refused{3, static_cast<uint8_t>(league::RefuseReason::GmAlreadyIn), 6, 13};
    joiner.OnChunk(refused.data(), static_cast<int>(refused.size()));
    // The refusal puts the joiner back at phase 0, the address entry, and it is from there that
    // Escape is pressed.
    ASSERT_EQ(joiner.joinPhase, 0);
    Press(lobby, {SDLK_ESCAPE});
    auto* lobbyScreen = dynamic_cast<NetLobbyState*>(Top());
    ASSERT_NE(lobbyScreen, nullptr);
    EXPECT_EQ(lobbyScreen->model().phase(), NetLobbyModel::GmName);
    EXPECT_EQ(lobbyScreen->model().gmName(), "Mika");
    EXPECT_EQ(lobbyScreen->model().statusText(), "REFUSED: THAT GM IS ALREADY IN THE LEAGUE");
    EXPECT_TRUE(SDL_IsTextInputActive());
    lobbyScreen->render();
    // A new name joins the host typed before, without typing it again.
    input_.PushText("2");
    lobbyScreen->processInput();
    Press(lobbyScreen, {SDLK_RETURN});
    auto* rejoin = dynamic_cast<OnlineLeagueLobbyState*>(Top());
    ASSERT_NE(rejoin, nullptr);
    // The typed "2" is added to the name that was kept, so "Mika" becomes "Mika2" and the GM need
    // not retype it.
    EXPECT_EQ(rejoin->joiner()->gmName, "Mika2");
    EXPECT_EQ(rejoin->addressInput(), "10.0.0.7:28123");
    // Another refusal still leaves for the main menu.
    lobby = Joiner();
    lobby->joiner()->joinPhase = 1;
    // A full league cannot be cured by another name, so this reason does not lead back to the name
    // entry.
    const std::vector<uint8_t> full{3, static_cast<uint8_t>(league::RefuseReason::LeagueFull), 6, 13};
    lobby->joiner()->OnChunk(full.data(), static_cast<int>(full.size()));
    Press(lobby, {SDLK_ESCAPE});
    EXPECT_NE(dynamic_cast<MenuState*>(Top()), nullptr);
}

TEST_F(OnlineLeagueLobbyStateTest, TheHostBoardSettlesTheDayAndOpensItsVote) {
    // Built without onEnter, so no port is opened.
    OnlineLeagueLobbyState lobby(Context(), SmallLeague(), false);
    ASSERT_EQ(lobby.HostRows(),
              (std::vector<league::BoardRow>{league::BoardRow::PlayNextGame, league::BoardRow::SimRemaining}));
    lobby.processInput();  // the cursor takes its first row
    lobby.ActivateHostRow(league::BoardRow::SimRemaining);
    // One event for each of day 0's two fixtures.
    EXPECT_EQ(lobby.host()->eventLog.size(), 2u);
    EXPECT_EQ(lobby.Remaining(), (std::vector<league::SessionFixture>{{"c0", "c1"}, {"c2", "c3"}}));  // day 1
    lobby.update();  // the day is complete: its vote opens
    // voteDay names the day just finished, 0, and not the day that would come next.
    EXPECT_EQ(lobby.host()->voteDay, 0);
    EXPECT_EQ(lobby.HostRows(), std::vector<league::BoardRow>{league::BoardRow::ReadyVote});
    lobby.ActivateHostRow(league::BoardRow::ReadyVote);
    // The host holds the only seat, so his one vote completes the count and the board goes
    // straight on to AdvanceDay.
    ASSERT_EQ(lobby.HostRows(), std::vector<league::BoardRow>{league::BoardRow::AdvanceDay});
    lobby.render();
    // A match that never reported leaves everything as it was.
    lobby.resume();
    EXPECT_FALSE(lobby.gamePending());
    EXPECT_EQ(lobby.host()->eventLog.size(), 2u);
}

TEST_F(OnlineLeagueLobbyStateTest, TheHostClosesTheLeagueOnlyOnASecondBack) {
    // This lobby is shown on the machine, unlike the other host lobbies, because the test needs to
    // see it leave for the menu.
    OnlineLeagueLobbyState* lobby = Show(new OnlineLeagueLobbyState(Context(), SmallLeague(), false));
    Press(lobby, {SDLK_BACKSPACE});
    EXPECT_EQ(Top(), lobby);
    EXPECT_TRUE(lobby->confirmingClose());
    lobby->render();
    Press(lobby, {SDLK_RETURN});  // stays
    EXPECT_FALSE(lobby->confirmingClose());
    // Staying clears the earlier back, so this press asks again instead of closing, and a second
    // one is needed after it.
    Press(lobby, {SDLK_BACKSPACE});
    EXPECT_EQ(Top(), lobby);
    Press(lobby, {SDLK_BACKSPACE});
    EXPECT_NE(dynamic_cast<MenuState*>(Top()), nullptr);
}

TEST_F(OnlineLeagueLobbyStateTest, AJoinerAcceptsOrDeclinesAnOfferOnlyWhenAsked) {
    OnlineLeagueLobbyState* lobby = Joiner();
    league::LeagueJoinerSession& joiner = *lobby->joiner();
    joiner.replica = std::make_unique<Franchise>(DraftTimeLeague());
    joiner.myClub = joiner.replica->gmSeats.back().club;
    // Phase 2 with baseReady set stands in for a joiner who is seated and has the league, without
    // a network.
    joiner.joinPhase = 2;
    joiner.baseReady = true;
    std::vector<std::vector<uint8_t>> sent;
    // The hook collects each outgoing message in place of a connection and returns true to report
    // it as sent.
    joiner.sendHook = [&sent](const std::vector<uint8_t>& b) {
        sent.push_back(b);
        return true;
    };
    const std::string host = joiner.replica->playerTeam;
    // The two offers differ only in the player key, 11 or 12, which is how the checks below tell
    // which one was answered.
    for (const uint64_t key : {11ull, 12ull}) {
        LeagueEvent offer;
        offer.type = LeagueEvent::TradeProposed;
        offer.trade = {host, joiner.myClub, {{0, key, host, 0, 0}}, {{1, 0, joiner.myClub, 2032, 1}}, 2031, 0};
        joiner.replicaTrades.push_back(offer);
    }
    ASSERT_EQ(lobby->JoinerPendingTrades().size(), 2u);
    // The first Return only opens the question. Nothing may reach the host until the GM has
    // answered it.
    Press(lobby, {SDLK_RETURN});
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(lobby->askingTrade());
    lobby->render();
    Press(lobby, {SDLK_BACKSPACE});  // declines, tells the host, and stays
    EXPECT_EQ(Top(), lobby);
    ASSERT_EQ(sent.size(), 1u);
    // The declined offer, key 11, is still at the front of replicaTrades. Declining only takes it
    // out of JoinerPendingTrades, which is why that list shrinks to key 12 below.
    EXPECT_EQ(sent.front(), league::EncodeTradeDecline(joiner.replicaTrades.front().trade));
    sent.clear();
    ASSERT_EQ(lobby->JoinerPendingTrades().size(), 1u);
    EXPECT_EQ(lobby->JoinerPendingTrades().front().firstGives.front().playerKey, 12u);
    // The first of these presses asks about the remaining offer and the second accepts it, so one
    // message goes out for the two.
    Press(lobby, {SDLK_RETURN});
    Press(lobby, {SDLK_RETURN});  // accepts
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.front(), league::EncodeTradeAnswer(joiner.replicaTrades.back().trade));
    EXPECT_FALSE(lobby->askingTrade());
}

// A GM who presses Backspace on his seated board leaves the league room
// there and then: the host's board says so at once, not after its link to
// him times out.
TEST_F(OnlineLeagueLobbyStateTest, AGmsBackspaceTellsTheHostAtOnceThatHeLeft) {
    Franchise league = DraftTimeLeague();
    // Mika's seat is removed so that he joins as a new GM and does not meet a seat already in his
    // name.
    league.gmSeats.pop_back();
    // The session is given a pointer to the local league, so league is declared first and outlives
    // host.
    league::LeagueHostSession host(&league, 5, false);
    // Port 0 lets the system choose a free port, so the test cannot clash with one in use. The
    // real number is then read back from the bound socket.
    ASSERT_TRUE(host.Start(0));
    const uint16_t port = host.server->socket.GetBoundPort();
    OnlineLeagueLobbyState* lobby = Joiner();
    ASSERT_TRUE(lobby->joiner()->Connect("127.0.0.1", port, "Mika"));
    // Both ends run on this thread, so each must be pumped in turn for the handshake to move. The
    // wait covers both views: the joiner reaching phase 2 and the host listing his club.
    ASSERT_TRUE(nettest::PumpUntil([&] { return lobby->joiner()->joinPhase == 2 && !host.clientClubs.empty(); },
                                   [&] {
                                       host.Pump();
                                       lobby->update();
                                   }))
        << lobby->joiner()->joinerStatus;
    Press(lobby, {SDLK_BACKSPACE});
    EXPECT_NE(dynamic_cast<MenuState*>(Top()), nullptr);
    // Only the host is pumped now, since the joiner's screen has been left. His club must go from
    // clientClubs within the limit of 1000 given here.
    EXPECT_TRUE(nettest::PumpUntil([&] { return host.clientClubs.empty(); }, [&] { host.Pump(); }, 1000));
    EXPECT_EQ(host.hostStatus, "Mika LEFT THE LEAGUE ROOM");
    host.Stop();
}

}  // namespace
