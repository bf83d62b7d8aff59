// The network lobby without a window: the role rows, the address rule, text
// entry, the seat lines, the host's greetings and setup, the match A starts,
// and a join over loopback against a real server.
#include "screens/online/netLobbyModel.h"

#include "engine/clock.h"
#include "league/defaultTeams.h"
#include "league/teamRepository.h"
#include "net/netClient.h"
#include "net/netServer.h"
#include "net/netTestSupport.h"
#include "match/lanSetup.h"
#include "support/tempBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using Open = LobbyOutcome::Open;

// Drives the lobby model frame by frame with made-up presses and typed text, then checks its
// phase, its status text and the outcome it returns. The host's messages come in one of two ways:
// Feed hands the bytes straight to the model, or a real server on loopback sends them. With a
// server, the test has to step server and model in turn on one thread until the awaited phase is
// reached. Tests that need a host which never replies aim at the silent socket held here.
class NetLobbyModelTest : public testsupport::TempBase {
protected:
    // A host address that answers nothing: a socket of this test's own, so
    // the CONNECT datagrams reach nobody else's port.
    std::string SilentHost() const { return "127.0.0.1:" + std::to_string(norvik::NetPortToHost(silent_.address())); }

    // Being a member, it keeps its port for the whole test and is destroyed after the test's local
    // models, which send to it.
    nettest::RawPeer silent_;
};

// One frame of the lobby: its presses and the text typed with them.
struct LobbyFrame {
    FrameButtons buttons;
    TypedText text;
};

LobbyOutcome Handle(NetLobbyModel& m, const LobbyFrame& frame) { return m.Handle(frame.buttons, frame.text); }

// With submit false the text is added and entry goes on. With submit true the text and the Return
// arrive in one frame, and the model must take the text in before it judges the entry.
LobbyFrame Typed(const std::string& text, bool submit = false) {
    LobbyFrame in;
    in.text.typed = text;
    in.text.submit = submit;
    return in;
}

// Sets the button alone, not text.submit, so a test can show that A on its own also ends text
// entry.
LobbyFrame Confirm() {
    LobbyFrame in;
    in.buttons.confirm = true;
    return in;
}

LobbyFrame Down() {
    LobbyFrame in;
    in.buttons.down = true;
    return in;
}

LobbyFrame Back() {
    LobbyFrame in;
    in.buttons.back = true;
    in.text.backspace = true;  // Backspace is both B and the text's own delete
    return in;
}

// The model on the address step, as JOIN MATCH leaves it.
void ToAddressEntry(NetLobbyModel& m) {
    // Needs a fresh model: one step down from row 0, HOST MATCH, lands on JOIN MATCH. From another
    // row it would open something else.
    Handle(m, Down());
    const LobbyOutcome out = Handle(m, Confirm());
    // A failed ASSERT leaves just this helper and the calling test runs on, so later failures in
    // that test may merely follow from this one.
    ASSERT_EQ(m.phase(), NetLobbyModel::AddressEntry);
    EXPECT_TRUE(out.startTextEntry);
}

// Goes around the client, so a test can reach a phase although no handshake has taken place.
void Feed(NetLobbyModel& m, const Bytes& bytes) { m.OnChunk(bytes.data(), static_cast<int>(bytes.size())); }

// A refused encoding is reported as a test failure, but the bytes are still returned, so the
// caller's own checks may fail after it.
Bytes SetupFor(std::uint8_t seat, const std::string& first, const std::string& second, const std::string& league) {
    norvik::Logger log;
    Bytes out;
    EXPECT_TRUE(rink::EncodeLanSetup(seat, first, second, league, out, log));
    return out;
}

std::string EuroClub() {
    // rfind with position 0 can match at the very start and nowhere else, so this tests for the
    // prefix. National sides listed under EURO are passed over and the first other club is taken;
    // an empty result means there is none, which the caller has to check.
    for (const TeamInfo& t : DefaultTeams())
        if (t.League == "EURO" && t.TeamID.rfind("intl", 0) != 0) return t.TeamID;
    return "";
}

}  // namespace

TEST(NetRoleRows, EveryRoleAndTheResumeRowOnlyWithASavedLeague) {
    auto labels = [](bool canResume) {
        std::vector<std::string> out;
        for (const ui::NetRoleRow& r : ui::NetRoleRows(canResume)) out.push_back(r.label);
        return out;
    };
    EXPECT_EQ(labels(false), (std::vector<std::string>{"HOST MATCH", "JOIN MATCH", "HOST LEAGUE (ONLINE)",
                                                        "JOIN LEAGUE (ONLINE)", "BACK"}));
    EXPECT_EQ(labels(true), (std::vector<std::string>{"HOST MATCH", "JOIN MATCH", "HOST LEAGUE (ONLINE)",
                                                       "JOIN LEAGUE (ONLINE)", "RESUME LEAGUE (ONLINE)", "BACK"}));
    // Index 4 changes its meaning with the saved league: RESUME LEAGUE with one, BACK without. A
    // caller therefore has to act on the row's action and not on its index.
    EXPECT_EQ(ui::NetRoleRows(true)[4].action, ui::NetRoleAction::ResumeLeague);
    EXPECT_EQ(ui::NetRoleRows(false)[4].action, ui::NetRoleAction::Back);
}

// A port that is missing, zero, above 65535 or not all digits gives 28000 and leaves the host as
// typed. 65535 is the highest port kept. In "host:1:2" the host ends at the first colon, and "1:2"
// is no number, so the default applies. ":28123" keeps its port beside an empty host; turning that
// away is left to the submit.
TEST(ParseLobbyAddress, HostAndPortByTheAddressRule) {
    const struct {
        const char* typed;
        const char* host;
        std::uint16_t port;
    } cases[] = {
        {"192.168.1.7:27015", "192.168.1.7", 27015}, {"192.168.1.7:", "192.168.1.7", 28000},
        {"192.168.1.7:0", "192.168.1.7", 28000},     {"192.168.1.7:99999", "192.168.1.7", 28000},
        {"192.168.1.7:12a", "192.168.1.7", 28000},   {"192.168.1.7:65535", "192.168.1.7", 65535},
        {"192.168.1.7 \t ", "192.168.1.7", 28000},   {"192.168.1.7:27015  ", "192.168.1.7", 27015},
        {":28123", "", 28123},                       {"host:1:2", "host", 28000},
    };
    for (const auto& c : cases) {
        const LobbyAddress a = ParseLobbyAddress(c.typed);
        EXPECT_EQ(a.host, c.host) << c.typed;
        EXPECT_EQ(a.port, c.port) << c.typed;
    }
}

// In these cases even seats play for the first club and odd seats for the second, and neighbours
// share a position: 4 and 5 are both C, 10 and 11 both RD. Seats 0 and 1 switch automatically.
// Seat 12 lies past the positions and reads like seat 0, while 255 gives no line at all.
TEST(LobbySeatLine, TheSeatPlanGivesTheClubAndPosition) {
    const struct {
        std::uint8_t seat;
        const char* line;
    } cases[] = {
        {1, "YOUR SEAT: VGK  Any (AUTO-SWITCH)"}, {2, "YOUR SEAT: CAR  LW"}, {3, "YOUR SEAT: VGK  LW"},
        {4, "YOUR SEAT: CAR  C"},                 {5, "YOUR SEAT: VGK  C"},  {6, "YOUR SEAT: CAR  RW"},
        {9, "YOUR SEAT: VGK  LD"},                {10, "YOUR SEAT: CAR  RD"}, {11, "YOUR SEAT: VGK  RD"},
        {0, "YOUR SEAT: CAR  Any (AUTO-SWITCH)"}, {12, "YOUR SEAT: CAR  Any (AUTO-SWITCH)"},
        {255, ""},
    };
    // The seat is cast to int because a uint8_t would be printed as a character in the failure
    // message.
    for (const auto& c : cases) EXPECT_EQ(LobbySeatLine(c.seat, "CAR", "VGK"), c.line) << int(c.seat);
}

TEST_F(NetLobbyModelTest, BackLeavesExceptWhileAnAddressIsBeingTyped) {
    NetLobbyModel m;
    // The outcome merely reports where to go. The model stays on its rows, so the same object can
    // go on to the address step.
    EXPECT_EQ(Handle(m, Back()).open, Open::MainMenu);
    ToAddressEntry(m);
    Handle(m, Typed("10"));
    // While text is left, Back deletes one character: "10" becomes "1", then empty, and the third
    // press leaves.
    EXPECT_EQ(Handle(m, Back()).open, Open::Nothing);
    EXPECT_EQ(m.addressText(), "1");
    EXPECT_EQ(Handle(m, Back()).open, Open::Nothing);
    EXPECT_EQ(m.addressText(), "");
    EXPECT_EQ(Handle(m, Back()).open, Open::MainMenu);
    LobbyFrame menu;
    menu.buttons.menu = true;
    NetLobbyModel typing;
    ToAddressEntry(typing);
    Handle(typing, Typed("10"));
    // The menu button has no second meaning in text entry, so it leaves even with "10" still
    // typed.
    EXPECT_EQ(Handle(typing, menu).open, Open::MainMenu);
}

TEST_F(NetLobbyModelTest, AGmNameIsOneWordWithoutControlBytes) {
    NetLobbyModel m(false);
    // Three steps down from row 0 reach JOIN LEAGUE (ONLINE), which asks for a name before it
    // opens anything.
    for (int i = 0; i < 3; ++i) Handle(m, Down());
    Handle(m, Confirm());
    ASSERT_EQ(m.phase(), NetLobbyModel::GmName);
    // Control bytes never reach the name; spaces, tabs and commas go on submit.
    Handle(m, Typed(std::string("Big\r\n,") + "\x7f"));
    EXPECT_EQ(m.gmName(), "Big,");
    // The text now reads "Big, Tom". The submit takes out the comma and the space and joins what
    // is left to "BigTom".
    const LobbyOutcome out = Handle(m, Typed(" Tom", true));
    EXPECT_EQ(out.open, Open::JoinLeague);
    EXPECT_EQ(out.gmName, "BigTom");
    // The accepted name is also kept outside the model, where code without access to this lobby
    // can read it.
    EXPECT_EQ(LeagueGmName(), "BigTom");
}

TEST_F(NetLobbyModelTest, AGmNameOfBlanksOrNoAcceptableNameAsksAgain) {
    // Three ways to fail: blanks and commas that strip down to nothing, a lone dash, and a name of
    // 33 characters. Each must leave the name step open with the prompt showing, and no screen may
    // open.
    for (const std::string& typed : {std::string(" ,\t"), std::string("-"), std::string(33, 'x')}) {
        NetLobbyModel m(false);
        for (int i = 0; i < 3; ++i) Handle(m, Down());
        Handle(m, Confirm());
        const LobbyOutcome out = Handle(m, Typed(typed, true));
        EXPECT_EQ(out.open, Open::Nothing) << typed;
        EXPECT_EQ(m.statusText(), kLobbyTypeGmName) << typed;
        EXPECT_EQ(m.phase(), NetLobbyModel::GmName);
    }
    // Separators are removed, not used to cut the name short, so the letters on both sides run
    // together.
    EXPECT_EQ(SubmittedGmName("a b,c"), "abc");
}

TEST_F(NetLobbyModelTest, TheRowsOpenTheirScreensAndTheCursorWraps) {
    NetLobbyModel m(false);
    LobbyFrame up;
    up.buttons.up = true;
    Handle(m, up);
    // Up from row 0 wraps to the end. The Down after it wraps from 4 back to 0.
    EXPECT_EQ(m.cursor(), 4);  // BACK, the last of five rows
    EXPECT_EQ(Handle(m, Confirm()).open, Open::MainMenu);
    Handle(m, Down());
    EXPECT_EQ(m.cursor(), 0);
    EXPECT_EQ(Handle(m, Confirm()).open, Open::HostMatch);
    // Opening a screen does not move the cursor, so two steps from HOST MATCH reach HOST LEAGUE
    // and one more reaches JOIN LEAGUE.
    Handle(m, Down());
    Handle(m, Down());
    EXPECT_EQ(Handle(m, Confirm()).open, Open::HostLeague);
    Handle(m, Down());
    const LobbyOutcome join = Handle(m, Confirm());
    EXPECT_EQ(join.open, Open::Nothing);
    EXPECT_TRUE(join.startTextEntry);
    EXPECT_EQ(m.phase(), NetLobbyModel::GmName);
    // Back on an empty name leaves; a new lobby carries on from that row.
    EXPECT_EQ(Handle(m, Back()).open, Open::MainMenu);
    // A new model starts at row 0 again: four steps down reach RESUME LEAGUE at index 4, and a
    // fifth reaches BACK at index 5.
    NetLobbyModel resume(true);
    for (int i = 0; i < 4; ++i) Handle(resume, Down());
    EXPECT_EQ(Handle(resume, Confirm()).open, Open::ResumeLeague);
    Handle(resume, Down());
    EXPECT_EQ(resume.cursor(), 5);
    // The resume row going away leaves the cursor on the last row that remains.
    resume.SetCanResume(false);
    // An empty frame is enough to bring the cursor back into range. Index 5 no longer exists among
    // five rows, so it becomes 4, which is BACK.
    Handle(resume, LobbyFrame{});
    EXPECT_EQ(resume.cursor(), 4);
    EXPECT_EQ(Handle(resume, Confirm()).open, Open::MainMenu);
}

TEST_F(NetLobbyModelTest, AnEmptyAddressOrHostAsksForTheAddressAndJoinsNothing) {
    NetLobbyModel m;
    ToAddressEntry(m);
    Handle(m, Typed("", true));
    EXPECT_EQ(m.statusText(), kLobbyTypeAddress);
    // Parses to an empty host and port 28123: a good port does not make up for the missing host.
    Handle(m, Typed(":28123", true));
    EXPECT_EQ(m.statusText(), "TYPE THE HOST'S IP ADDRESS");
    EXPECT_EQ(m.phase(), NetLobbyModel::AddressEntry);
    // The address is judged before a client is created, so a refused entry has no connection to
    // clean up.
    EXPECT_FALSE(m.hasClient());
}

TEST_F(NetLobbyModelTest, TheSixtyFifthCharacterIsDropped) {
    NetLobbyModel m;
    ToAddressEntry(m);
    Handle(m, Typed(std::string(63, '1')));
    // The "2" is the 64th character and fits; the "3" would be the 65th. The text is cut at the
    // limit rather than the whole addition being refused.
    Handle(m, Typed("23"));
    EXPECT_EQ(m.addressText(), std::string(63, '1') + "2");
    // Characters, not bytes: a two-byte character still fits as the 64th.
    NetLobbyModel wide;
    ToAddressEntry(wide);
    // The accented letter takes two bytes, so the kept text is 65 bytes long but 64 characters.
    // The "b" is the 65th character and is dropped.
    Handle(wide, Typed(std::string(63, 'a') + "\xC3\xA9" + "b"));
    EXPECT_EQ(wide.addressText(), std::string(63, 'a') + "\xC3\xA9");
    // Back has to delete both bytes of the last character. Taking one byte would leave broken
    // UTF-8 behind.
    Handle(wide, Back());
    EXPECT_EQ(wide.addressText(), std::string(63, 'a'));
}

TEST_F(NetLobbyModelTest, AJoinTrimsTheAddressConnectsAndWaitsForTheHost) {
    NetLobbyModel m;
    ToAddressEntry(m);
    ASSERT_TRUE(silent_.ok());
    // The blanks follow the port, so without trimming the port would not be all digits and the
    // join would go to 28000 instead of the silent socket.
    Handle(m, Typed(SilentHost() + " \t"));
    const LobbyOutcome out = Handle(m, Confirm());
    EXPECT_TRUE(out.stopTextEntry);
    EXPECT_EQ(m.phase(), NetLobbyModel::Connecting);
    EXPECT_EQ(m.hostText(), "127.0.0.1");
    EXPECT_EQ(m.port(), norvik::NetPortToHost(silent_.address()));
    EXPECT_EQ(m.statusText(), "CONNECTING TO 127.0.0.1 ...");
    ASSERT_TRUE(m.hasClient());
    // The silent socket never replies, so the handshake cannot finish between the join and this
    // check.
    EXPECT_TRUE(m.client()->IsHandshaking());
}

TEST_F(NetLobbyModelTest, OnlyAGreetingOfThisProtocolIsHeard) {
    NetLobbyModel m;
    ToAddressEntry(m);
    Handle(m, Typed(SilentHost(), true));
    // A greeting whose number differs from the default must leave the status as it was; the
    // welcome with the default number, fed afterwards, is the one that counts.
    Feed(m, rink::EncodeLanGreeting(rink::kLanWelcomeTag, 16));
    Feed(m, rink::EncodeLanGreeting(rink::kLanHelloTag, 18));
    EXPECT_EQ(m.statusText(), "CONNECTING TO 127.0.0.1 ...");
    EXPECT_EQ(m.phase(), NetLobbyModel::Connecting);
    Feed(m, rink::EncodeLanGreeting(rink::kLanWelcomeTag));
    EXPECT_EQ(m.statusText(), kLobbyWaitingForFixture);
    Feed(m, {4, 0, 15, 128, 128, 8, 13});  // a snapshot is not for the lobby
    // A hello is what the joiner itself sends, so receiving one changes nothing even with the
    // right number. The phase also stays at Connecting, because a greeting carries no fixture.
    Feed(m, rink::EncodeLanGreeting(rink::kLanHelloTag));
    EXPECT_EQ(m.statusText(), kLobbyWaitingForFixture);
    EXPECT_EQ(m.phase(), NetLobbyModel::Connecting);
}

TEST_F(NetLobbyModelTest, TheSetupShowsTheFixtureAndAnUnparsableOneChangesNothing) {
    NetLobbyModel m;
    ToAddressEntry(m);
    Handle(m, Typed(SilentHost(), true));
    Bytes bad = SetupFor(4, "carolina", "vegas", "TOP_LEAGUE");
    // One byte too many at the end makes an otherwise good setup unparsable: the message has to be
    // used up exactly.
    bad.push_back(0);
    Feed(m, bad);
    // A club id of "../x" must not get through either. The seat stays at kLanNoSeat, so nothing of
    // a refused message is kept.
    Feed(m, {6, 4, 4, '.', '.', '/', 'x', 5, 'v', 'e', 'g', 'a', 's', 0});
    EXPECT_EQ(m.phase(), NetLobbyModel::Connecting);
    EXPECT_EQ(m.seat(), rink::kLanNoSeat);
    Feed(m, SetupFor(4, "carolina", "vegas", "TOP_LEAGUE"));
    EXPECT_EQ(m.phase(), NetLobbyModel::FixtureShown);
    EXPECT_EQ(m.statusText(), "");
    EXPECT_EQ(m.fixtureFirst(), "carolina");
    EXPECT_EQ(m.fixtureSecond(), "vegas");
    EXPECT_EQ(m.fixtureLeague(), "TOP_LEAGUE");
    EXPECT_EQ(m.seat(), 4);
    // Seat 4 is even and so belongs to the first club, at centre.
    EXPECT_EQ(m.SeatLine(), "YOUR SEAT: " + ClubAbbrFor("carolina") + "  C");
    // The first club of the setup is the host's home club: the visitors come first.
    EXPECT_EQ(m.FixtureLine(), ClubNameFor("vegas") + "  @  " + ClubNameFor("carolina"));
}

TEST_F(NetLobbyModelTest, AOnTheFixtureWithoutTheHostGoesBackToTheAddress) {
    NetLobbyModel m;
    ToAddressEntry(m);
    Handle(m, Typed(SilentHost(), true));
    // Feed puts the fixture on screen while the silent host leaves the handshake open, the one
    // state in which A has no connection to start a match with.
    Feed(m, SetupFor(1, "carolina", "vegas", "TOP_LEAGUE"));
    ASSERT_EQ(m.phase(), NetLobbyModel::FixtureShown);
    const LobbyOutcome out = Handle(m, Confirm());  // the handshake has not completed
    EXPECT_EQ(out.open, Open::Nothing);
    EXPECT_TRUE(out.startTextEntry);
    EXPECT_EQ(m.statusText(), kLobbyLostHost);
    EXPECT_EQ(m.phase(), NetLobbyModel::AddressEntry);
    // Seat, clubs and client are all dropped on the way back. Left in place, they would show an
    // old fixture beside the next address.
    EXPECT_EQ(m.seat(), rink::kLanNoSeat);
    EXPECT_EQ(m.fixtureFirst(), "");
    EXPECT_FALSE(m.hasClient());
}

TEST_F(NetLobbyModelTest, ARefusalKeepsItsReasonAndReturnsToTheAddress) {
    auto server = std::make_unique<norvik::NetServer>();
    // Port 0 lets the system choose a free port, which is read back with GetBoundPort. A fixed
    // port could be in use already.
    ASSERT_TRUE(server->Start(0, 11));
    server->BanIp(0x7F000001u, 60);
    NetLobbyModel m;
    ToAddressEntry(m);
    Handle(m, Typed("127.0.0.1:" + std::to_string(server->socket.GetBoundPort()), true));
    LobbyOutcome out;
    ASSERT_TRUE(nettest::PumpUntil([&] { return m.phase() == NetLobbyModel::AddressEntry; }, [&] {
        server->Update();
        server->Poll();
        // Overwritten on every turn; the request to start text entry again must come with the
        // update that changes the phase.
        out = m.Update();
    }));
    EXPECT_TRUE(out.startTextEntry);
    EXPECT_EQ(m.statusText(), "HOST REFUSED: banned");
    EXPECT_FALSE(m.hasClient());
}

// At an address where no host listens nobody refused anything.
TEST_F(NetLobbyModelTest, AJoinThatNobodyAnswersSaysNoHostAnswered) {
    norvik::ManualClock clock;
    // The model's timeout runs on this clock, so the test need not wait in real time.
    norvik::SetActiveClock(&clock);
    NetLobbyModel m;
    ToAddressEntry(m);
    Handle(m, Typed(SilentHost(), true));
    // At most 111 turns, with t going from 0 to 11000. The bound ends the loop even if the model
    // never gives up; the phase check below then fails.
    for (int t = 0; t <= 11000 && m.phase() != NetLobbyModel::AddressEntry; t += 100) {
        clock.Advance(100000);
        m.Update();
    }
    // The clock is a local object, so it has to be taken out of use before it is destroyed, or
    // later code would read a dead clock.
    norvik::SetActiveClock(nullptr);
    EXPECT_EQ(m.phase(), NetLobbyModel::AddressEntry);
    EXPECT_EQ(m.statusText(), "NO HOST ANSWERED: connection timed out");
}

// The whole join against a real server on loopback: the hello reaches the
// host, its welcome and setup bring the fixture, and A starts a client match
// on the host's clubs, international rink included.
TEST_F(NetLobbyModelTest, AJoinOverLoopbackReachesTheFixtureAndStartsTheClientMatch) {
    const std::string euro = EuroClub();
    ASSERT_FALSE(euro.empty());
    // A national side, a EURO club and a TOP_LEAGUE club as the host's home club. The first two
    // must bring the international rink although the league sent is TOP_LEAGUE each time.
    for (const std::string& first : {std::string("intl_swe"), euro, std::string("carolina")}) {
        SCOPED_TRACE(first);
        norvik::NetServer server;
        ASSERT_TRUE(server.Start(0, 11));
        std::vector<Bytes> heard;
        server.onClientChunk = [&](int id, const norvik::NetChunk& chunk) {
            // The bytes are copied, so the comparison after the pumping does not depend on the
            // chunk's buffer.
            heard.emplace_back(chunk.data, chunk.data + chunk.size);
            const Bytes welcome = rink::EncodeLanGreeting(rink::kLanWelcomeTag);
            server.Send(id, welcome.data(), static_cast<int>(welcome.size()), true);
            // The seat is worked out from the connection's id; the first client to connect gets
            // seat 1, as checked below.
            const Bytes setup = SetupFor(rink::LanSeatByte(id), first, "vegas", "TOP_LEAGUE");
            server.Send(id, setup.data(), static_cast<int>(setup.size()), true);
        };
        const std::uint16_t port = server.socket.GetBoundPort();
        NetLobbyModel m;
        ToAddressEntry(m);
        Handle(m, Typed("127.0.0.1:" + std::to_string(port), true));
        ASSERT_EQ(m.phase(), NetLobbyModel::Connecting);
        ASSERT_TRUE(nettest::PumpUntil([&] { return m.phase() == NetLobbyModel::FixtureShown; }, [&] {
            server.Update();
            server.Poll();
            m.Update();
        }));
        // The handler answers whatever it receives, so exactly one chunk also shows that the model
        // neither repeats its hello nor replies to the welcome and the setup.
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0], rink::EncodeLanGreeting(rink::kLanHelloTag));
        EXPECT_TRUE(m.connected());
        EXPECT_EQ(m.seat(), 1);
        // The same press that falls back to the address without a finished handshake now starts
        // the match, because the connection is up.
        const LobbyOutcome out = Handle(m, Confirm());
        ASSERT_EQ(out.open, Open::ClientMatch);
        // Stops here if there is no match, since the lines below dereference the optional.
        ASSERT_TRUE(out.match.has_value());
        EXPECT_EQ(out.match->netRole, NetRole::Client);
        EXPECT_EQ(out.match->homeId, first);
        EXPECT_EQ(out.match->awayId, "vegas");
        EXPECT_EQ(out.match->awayName, ClubNameFor("vegas"));
        EXPECT_EQ(out.match->awayAbbr, ClubAbbrFor("vegas"));
        EXPECT_EQ(out.match->homeJersey, "Home");
        EXPECT_EQ(out.match->awayControl, "Keyboard");
        EXPECT_EQ(out.match->league, "TOP_LEAGUE");
        EXPECT_EQ(out.match->host, "127.0.0.1");
        EXPECT_EQ(out.match->port, port);
        EXPECT_EQ(out.match->lanSeatClaim, 1) << "the match asks for the seat the lobby showed";
        // The rink follows the home club alone: vegas is the visitor in all three rounds, yet two
        // of them are played on the international rink.
        EXPECT_EQ(out.rink, first == "carolina" ? RinkType::NorthAmerican : RinkType::International);
        // Leaving the lobby tells the host why.
        std::string reason;
        // Set after the join, so the reason recorded can only come from the leaving that follows.
        // After Leave the model has no client left, and polling the server is enough.
        server.onClientDisconnected = [&](int, const std::string& r) { reason = r; };
        m.Leave();
        EXPECT_FALSE(m.hasClient());
        EXPECT_TRUE(nettest::PumpUntil([&] { return !reason.empty(); }, [&] { server.Poll(); }));
        EXPECT_EQ(reason, kLobbyLeftReason);
    }
}

TEST_F(NetLobbyModelTest, AHostThatClosesTheConnectionSendsTheLobbyBackWithItsReason) {
    auto server = std::make_unique<norvik::NetServer>();
    ASSERT_TRUE(server->Start(0, 11));
    const std::uint16_t port = server->socket.GetBoundPort();
    NetLobbyModel m;
    ToAddressEntry(m);
    Handle(m, Typed("127.0.0.1:" + std::to_string(port), true));
    // The connection must be up first. Closing it earlier would test a refused join instead of a
    // lost host.
    ASSERT_TRUE(nettest::PumpUntil([&] { return m.connected(); }, [&] {
        server->Update();
        server->Poll();
        m.Update();
    }));
    server->DisconnectClient(0, "server stopped");
    // The server has already sent its notice, so the model alone is pumped from here.
    ASSERT_TRUE(nettest::PumpUntil([&] { return m.phase() == NetLobbyModel::AddressEntry; }, [&] { m.Update(); }));
    // A close by the host reads like a refusal and keeps the host's own reason. Silence reads
    // differently, as NO HOST ANSWERED.
    EXPECT_EQ(m.statusText(), "HOST REFUSED: server stopped");
    EXPECT_FALSE(m.hasClient());
    EXPECT_FALSE(m.connected());
}
