// The joiner session through its handlers, without sockets: refusals, the
// base and the events around it, the replica kept byte-identical with the
// host's franchise, and the ways it loses sync.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "franchise/online/leagueBaseTransfer.h"
#include "franchise/online/leagueHostSession.h"
#include "franchise/online/leagueLogFile.h"
#include "franchise/online/leagueMessages.h"
#include "franchise/rosterLookups.h"
#include "franchise/online/leagueReducer.h"
#include "league/leagueLog.h"
#include "franchise/save/franchiseFile.h"
#include "leagueSessionWire.h"
#include "onlineLeagueWorld.h"
#include "support/tempBase.h"

namespace {

using onlineworld::Bytes;
using onlineworld::SessionWire;

// These tests feed encoded messages to a LeagueJoinerSession, by hand, through a SessionWire that
// links it to a real host session, or over a simulated link with delay and loss. A joiner gets a
// WELCOME with a sequence number, then the base as pieces, and from there applies the events that
// follow that number to its replica. Events that arrive before the base wait in pendingEvents, and
// a gap, a repeat or a refused event sets lostSync. Replica and host are compared as serialized
// text, so a difference in any saved field fails the test.
class LeagueJoiner : public testsupport::TempBase {
protected:
    Franchise league = onlineworld::League();
};

// The session handles the message before this returns, so what it did can be checked on the next
// line.
void Feed(league::LeagueJoinerSession& joiner, const Bytes& bytes) {
    joiner.OnChunk(bytes.data(), static_cast<int>(bytes.size()));
}

// An event is wrapped twice: EncodeEvent writes the event itself and EncodeEventMessage makes it a
// message as the host sends it.
Bytes EventMessage(const LeagueEvent& e) { return league::EncodeEventMessage(EncodeEvent(e)); }

TEST_F(LeagueJoiner, ARefusalSaysWhyWithBothBuilds) {
    struct Case {
        Bytes message;
        std::string status;
    };
    // The reason byte decides the text, not a comparison of versions: the first row names equal
    // builds on both sides and still reads as a different build. The numbers after YOU are the
    // joiner's own, those after HOST come from the message.
    const std::vector<Case> cases = {
        {{3, 1, 6, 13}, "REFUSED: DIFFERENT BUILD (YOU 6/13, HOST 6/13)"},
        {{3, 2, 7, 14}, "REFUSED: DIFFERENT LEAGUE RULES (YOU 6/13, HOST 7/14)"},
        {{3, 3, 6, 13}, "REFUSED: THE LEAGUE IS FULL"},
        {{3, 0, 6, 13}, "REFUSED"},
        {{3, 4, 6, 13}, "REFUSED: THAT GM IS ALREADY IN THE LEAGUE"},
        {{3, 5, 6, 13}, "CONNECTING TO x ..."},  // no reason of ours: the status stays
        {{3, 1, 6}, "CONNECTING TO x ..."},
    };
    for (const Case& c : cases) {
        league::LeagueJoinerSession joiner;
        joiner.joinPhase = 1;
        joiner.joinerStatus = "CONNECTING TO x ...";
        int backToTyping = 0;
        joiner.onBackToTyping = [&backToTyping] { ++backToTyping; };
        Feed(joiner, c.message);
        EXPECT_EQ(joiner.joinerStatus, c.status);
        // These checks hold for the last two rows too. An unknown reason or a cut refusal leaves
        // the status text alone, but the attempt is still over and the player is sent back to
        // typing once.
        EXPECT_TRUE(joiner.joinRefused);
        EXPECT_EQ(joiner.joinPhase, 0);
        EXPECT_EQ(backToTyping, 1);
    }
}

TEST_F(LeagueJoiner, TheReplicaMatchesTheHostThroughEveryCommit) {
    SessionWire wire(league);
    league::LeagueJoinerSession& joiner = wire.AddJoiner(1);
    wire.Join(1, "gm1");
    ASSERT_EQ(joiner.joinPhase, 2);
    EXPECT_EQ(joiner.myGmId, 1);
    EXPECT_EQ(joiner.myClub, league.season.alignment.teams.at(1).club);
    // Events committed before the base goes wait in the queue.
    wire.host.SimRemaining();
    // The seat is taken but no base has been sent, so the joiner has no replica to apply the day's
    // events to. They must be applied after the base, in order, or the texts compared below would
    // differ.
    EXPECT_FALSE(joiner.pendingEvents.empty());
    wire.DrainBases();
    ASSERT_TRUE(joiner.InStep());
    EXPECT_TRUE(joiner.pendingEvents.empty());
    EXPECT_EQ(SerializeFranchise(*joiner.replica), SerializeFranchise(league));
    wire.host.UpdateHostDuties();
    wire.host.CastHostVote();
    ASSERT_TRUE(joiner.SendVote());
    // The host and gm1 have both voted, so the day can advance at once and without a clock.
    ASSERT_TRUE(wire.host.AllVoted());
    ASSERT_TRUE(wire.host.AdvanceDay(false));
    wire.host.SimRemaining();
    ASSERT_TRUE(joiner.InStep());
    EXPECT_EQ(joiner.dayEventsApplied, 1);
    EXPECT_EQ(joiner.lastAdvancedDay, 0);
    EXPECT_EQ(joiner.lastAppliedSeq, wire.host.committedIndex);
    // committedIndex is the number of the last event, counted from 0, while hostCommitted is how
    // many there are. After events 0, 1 and 2 the first is 2 and the second is 3.
    EXPECT_EQ(joiner.hostCommitted, static_cast<uint32_t>(wire.host.committedIndex + 1));
    EXPECT_EQ(SerializeFranchise(*joiner.replica), SerializeFranchise(league));
}

TEST_F(LeagueJoiner, ALaterJoinerResumesAfterItsOwnSeatWhateverWasCommittedMeanwhile) {
    SessionWire wire(league);
    league::LeagueJoinerSession& first = wire.AddJoiner(1);
    league::LeagueJoinerSession& second = wire.AddJoiner(2);
    wire.Join(1, "gm1");
    // A single drain starts the first joiner's transfer without finishing it, so the second has to
    // queue behind it.
    wire.host.DrainSaveQueue();  // the first transfer is under way
    wire.Join(2, "gm2");
    wire.host.SimRemaining();  // commits while the second waits its turn
    wire.DrainBases();
    ASSERT_TRUE(first.InStep());
    ASSERT_TRUE(second.InStep());
    // gm1's seat is event 0 and gm2's is event 1, so the second joiner goes on from event 2. The
    // games committed while it waited must each be applied exactly once.
    EXPECT_EQ(second.welcomeSeq, 1u);
    EXPECT_EQ(SerializeFranchise(*first.replica), SerializeFranchise(league));
    EXPECT_EQ(SerializeFranchise(*second.replica), SerializeFranchise(league));
}

TEST_F(LeagueJoiner, TheQueueBeforeTheBaseHoldsTwoHundredFiftySixEvents) {
    for (const int count : {256, 257}) {
        league::LeagueJoinerSession joiner;
        Feed(joiner, league::EncodeWelcome(0, "TOP_LEAGUE", 1, "c"));
        LeagueEvent e = onlineworld::Seat("gm", 1, "c");
        for (int i = 0; i < count; ++i) {
            // The WELCOME named event 0, so the events start at 1. The sequence has no gap, which
            // leaves the length of the queue as the one thing that can go wrong.
            e.seq = static_cast<uint32_t>(i + 1);
            Feed(joiner, EventMessage(e));
        }
        EXPECT_EQ(joiner.lostSync, count == 257) << count;
        // The size is 256 in both runs: the 257th event is not stored, and the joiner gives up its
        // sync instead of dropping one quietly.
        EXPECT_EQ(joiner.pendingEvents.size(), 256u);
    }
}

// A joiner whose base is the league as of seq `welcomeSeq`.
void GiveBase(league::LeagueJoinerSession& joiner, const Franchise& league, uint32_t welcomeSeq) {
    // The number is simply what the joiner is told; the franchise does not have to contain that
    // many events. Callers set sendHook first, because the joiner acknowledges the pieces it
    // takes.
    Feed(joiner, league::EncodeWelcome(welcomeSeq, league.league, 1, league.season.alignment.teams.at(1).club));
    const std::string base = SerializeFranchise(league);
    for (size_t i = 0; i < league::BasePieceCount(base.size()); ++i) Feed(joiner, league::EncodeBaseChunk(base, i));
}

TEST_F(LeagueJoiner, ACommittedCountAheadOfTheReplicaLosesSync) {
    league::LeagueJoinerSession joiner;
    joiner.sendHook = [](const Bytes&) { return true; };
    GiveBase(joiner, league, 8);
    ASSERT_TRUE(joiner.InStep());
    ASSERT_EQ(joiner.nextSeq, 9u);
    // A count of 9 covers events 0 to 8, and the base stood for event 8, so nothing is missing. A
    // count of 10 says that event 9 was committed, and the joiner never got it.
    Feed(joiner, league::EncodeCommitted(9));
    EXPECT_FALSE(joiner.lostSync);
    Feed(joiner, league::EncodeCommitted(10));
    EXPECT_TRUE(joiner.lostSync);
}

TEST_F(LeagueJoiner, AnEventOutOfSequenceOrRefusedLosesSync) {
    struct Case {
        uint32_t seq;
        std::string name;
        bool lost;
    };
    const std::string club = league.season.alignment.teams.at(2).club;
    // The base stands for event 2, so 3 is the one number that fits: 2 is a repeat and 4 leaves a
    // gap. The last two rows have the right number but a name the reducer turns away, one with a
    // space and one already seated.
    for (const Case& c : {Case{3, "gm2", false}, Case{2, "gm2", true}, Case{4, "gm2", true},
                          Case{3, "gm 2", true}, Case{3, "host", true}}) {
        league::LeagueJoinerSession joiner;
        joiner.sendHook = [](const Bytes&) { return true; };
        GiveBase(joiner, league, 2);
        LeagueEvent seat = onlineworld::Seat(c.name, 2, club);
        seat.seq = c.seq;
        joiner.ApplyReplicaFrame(seat);
        EXPECT_EQ(joiner.lostSync, c.lost) << c.seq << " " << c.name;
    }
}

TEST_F(LeagueJoiner, ASecondBaseAfterTheFirstIsIgnored) {
    league::LeagueJoinerSession joiner;
    joiner.sendHook = [](const Bytes&) { return true; };
    GiveBase(joiner, league, 2);
    ASSERT_TRUE(joiner.InStep());
    // The address and the text are both kept. The address would show a replica that was replaced,
    // the text one that was changed in place.
    const Franchise* before = joiner.replica.get();
    const std::string kept = SerializeFranchise(*before);
    // The same size as a real base but nothing a franchise reader takes.
    const std::string garbage(SerializeFranchise(league).size(), 'x');
    for (size_t i = 0; i < league::BasePieceCount(garbage.size()); ++i)
        Feed(joiner, league::EncodeBaseChunk(garbage, i));
    ASSERT_NE(joiner.replica, nullptr);
    EXPECT_EQ(joiner.replica.get(), before);
    EXPECT_TRUE(joiner.InStep());
    EXPECT_EQ(SerializeFranchise(*joiner.replica), kept);
}

TEST_F(LeagueJoiner, ABaseAnnouncedPastSixtyFourMebibytesIsIgnored) {
    league::LeagueJoinerSession joiner;
    int acks = 0;
    // The comma expression counts the call and then returns true, so the joiner takes the
    // acknowledgement as sent.
    joiner.sendHook = [&acks](const Bytes&) { return ++acks, true; };
    Feed(joiner, league::EncodeWelcome(0, "TOP_LEAGUE", 1, "c"));
    Bytes chunk = {11};
    // The announced size is one byte over the limit while the piece itself is tiny, so the refusal
    // has to come from the number in the header. baseExpected stays 0, and nothing is set aside
    // for it.
    league::PutU32(chunk, league::kMaxBaseBytes + 1);
    chunk.push_back('x');
    Feed(joiner, chunk);
    EXPECT_EQ(joiner.baseExpected, 0u);
    EXPECT_TRUE(joiner.baseReceived.empty());
    // A piece that would overrun the announced size is not taken either.
    Bytes small = {11};
    // The header promises 2 bytes and 3 follow. The piece is dropped whole, not cut to size, and
    // no acknowledgement goes out for either message.
    league::PutU32(small, 2);
    small.insert(small.end(), {'a', 'b', 'c'});
    Feed(joiner, small);
    EXPECT_TRUE(joiner.baseReceived.empty());
    EXPECT_EQ(acks, 0);
}

// The host and a joiner joined by a simulated link, the clock moved by hand:
// vital messages arrive in order after 60 ms, loose ones after 40 to 80 ms
// (so pieces may overtake the WELCOME), and every seventh piece datagram is
// lost.
struct LossyLeagueLink {
    // A message in flight with its arrival time in clock milliseconds. Order is the sending
    // number, which settles the sequence of messages due at the same moment.
    struct Datagram {
        uint32_t due = 0;
        uint64_t order = 0;
        bool toHost = false;
        Bytes bytes;
    };

    // The constructor puts the link in place of the transport. The host sees one connected client
    // with id 1 and a link that always has room, so what holds a piece back here is loss or delay.
    explicit LossyLeagueLink(Franchise& league) : host(&league, 5, false) {
        norvik::SetActiveClock(&clock);
        host.connectedClients = [] { return std::vector<int>{1}; };
        host.linkRoom = [](int, int) { return true; };
        host.sendTo = [this](int, const Bytes& b) { return Put(false, b, 60), true; };
        host.sendLoose = [this](int, const Bytes& b) {
            // A packed piece carries its number in bytes 9 to 12, low byte first. Reading it here
            // lets the test count sends and losses per piece without asking the host.
            const uint32_t piece = b[9] | (b[10] << 8) | (b[11] << 16) | (static_cast<uint32_t>(b[12]) << 24);
            sends[piece]++;
            // The 3rd, 10th, 17th and so on of the piece datagrams vanish. The hook still returns
            // true, so the host learns of the loss through the joiner's receipts and not from the
            // send.
            if (++pieceDatagrams % 7 == 3) {
                lost[piece]++;
                return true;
            }
            // The remainder is between 0 and 40, so the delay is 40 to 80 ms. Number 1 gets 40 +
            // 37 = 77 ms and number 2 gets 40 + 33 = 73 ms, so of two pieces sent together the
            // later one arrives first.
            return Put(false, b, 40 + static_cast<uint32_t>(order * 37 % 41)), true;
        };
        // What the joiner sends takes a constant 60 ms and is not lost, receipts included, so the
        // losses counted above are all on the way to the joiner.
        joiner.sendHook = [this](const Bytes& b) { return Put(true, b, 60), true; };
        joiner.sendLooseHook = [this](const Bytes& b) { return Put(true, b, 60), true; };
    }
    ~LossyLeagueLink() { norvik::SetActiveClock(nullptr); }

    void Put(bool toHost, const Bytes& bytes, uint32_t delay) {
        wire.push_back({clock.TicksMs() + delay, order++, toHost, bytes});
    }

    void Frame() {
        clock.Advance(16000);
        // Messages that are due are taken off the wire before one is delivered. A handler may
        // answer at once, and Put then adds to the same vector, which would break a loop still
        // walking it.
        std::vector<Datagram> due;
        for (auto it = wire.begin(); it != wire.end();) {
            if (it->due <= clock.TicksMs()) {
                due.push_back(std::move(*it));
                it = wire.erase(it);
            } else {
                ++it;
            }
        }
        // Messages with the same delay keep their sending order this way, as vital messages must.
        // With frames of 16 ms, a message sent in one frame with 60 ms to go is delivered four
        // frames later, at 64 ms.
        std::sort(due.begin(), due.end(), [](const Datagram& a, const Datagram& b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
        for (const Datagram& d : due) {
            if (d.toHost) host.OnHostChunk(1, d.bytes.data(), static_cast<int>(d.bytes.size()));
            else joiner.OnChunk(d.bytes.data(), static_cast<int>(d.bytes.size()));
        }
        // Both sides send after the frame's deliveries, so the host already knows the newest
        // receipts when it picks pieces and the joiner's receipt covers what has just come in.
        host.DrainSaveQueue();
        joiner.SendBaseReceipt();
    }

    // The clock is declared before the two sessions, so it is built before them and outlives them.
    norvik::ManualClock clock;
    league::LeagueHostSession host;
    league::LeagueJoinerSession joiner;
    std::vector<Datagram> wire;
    // One counter serves both directions, and it also feeds the delay of loose messages, so a run
    // gives the same delays each time.
    uint64_t order = 0;
    int pieceDatagrams = 0;
    std::map<uint32_t, int> sends;
    std::map<uint32_t, int> lost;
};

TEST_F(LeagueJoiner, ThePackedBaseLoadsOverALossyDelayedLinkAndOnlyLostPiecesGoAgain) {
    LossyLeagueLink link(league);
    // No Connect is called here, so the name and the connecting phase are set by hand before the
    // join goes on the wire.
    link.joiner.gmName = "gm1";
    link.joiner.joinPhase = 1;
    const Bytes join = league::EncodeJoin("gm1");
    link.Put(true, join, 60);
    // The loop waits for both ends: the joiner may be in step while its last receipt is still on
    // the way to the host. Two thousand frames are 32 seconds of the simulated clock, after which
    // the checks below fail instead of the test hanging.
    for (int frame = 0; frame < 2000 && !(link.joiner.InStep() && link.host.baseTarget == -1); ++frame) link.Frame();

    ASSERT_TRUE(link.joiner.InStep());
    EXPECT_EQ(SerializeFranchise(*link.joiner.replica), SerializeFranchise(league));
    EXPECT_EQ(link.host.baseTarget, -1);
    EXPECT_TRUE(link.host.lastBase.packed);
    EXPECT_LT(link.host.lastBase.wireBytes * 2, link.host.lastBase.textBytes);
    // Without at least one loss the check of the repeats would prove nothing.
    ASSERT_FALSE(link.lost.empty());
    // Each piece went once more for every time it was lost, and no other went twice.
    int lostCount = 0;
    for (const auto& [piece, count] : link.sends) {
        const auto lost = link.lost.find(piece);
        // A piece lost once must have been sent twice, and one that was not lost exactly once. A
        // host that repeats a piece merely because its receipt is slow would fail here.
        EXPECT_EQ(count, 1 + (lost == link.lost.end() ? 0 : lost->second)) << piece;
        if (lost != link.lost.end()) lostCount += lost->second;
    }
    EXPECT_EQ(link.host.lastBase.piecesSentAgain, static_cast<uint32_t>(lostCount));
    EXPECT_EQ(link.joiner.BaseBytesArrived(), link.joiner.BaseBytesTotal());
}

TEST_F(LeagueJoiner, PiecesThatOvertakeTheWelcomeWaitForIt) {
    league::LeagueJoinerSession joiner;
    joiner.sendHook = [](const Bytes&) { return true; };
    int receipts = 0;
    // Only messages of kind 21, the receipts, are counted; the comma expression then reports the
    // send as done.
    joiner.sendLooseHook = [&receipts](const Bytes& b) { return receipts += b[0] == 21, true; };
    joiner.joinPhase = 1;
    league::BaseSender sender(SerializeFranchise(league));
    for (uint32_t piece = 0; piece < sender.PieceCount(); ++piece) Feed(joiner, sender.PieceMessage(piece));
    joiner.SendBaseReceipt();
    // Told the host every piece is in, and kept them, but nothing to resume from yet.
    EXPECT_GE(receipts, 1);
    EXPECT_FALSE(joiner.InStep());
    // The pieces were all in before this, so the WELCOME itself has to start the loading. It names
    // event 4, which makes 5 the next one expected.
    Feed(joiner, league::EncodeWelcome(4, "TOP_LEAGUE", 1, "c"));
    ASSERT_TRUE(joiner.InStep());
    EXPECT_EQ(joiner.nextSeq, 5u);
    EXPECT_EQ(SerializeFranchise(*joiner.replica), SerializeFranchise(league));
}

TEST_F(LeagueJoiner, TheDayStateGivesTheDayAndTheVotersThatFit) {
    league::LeagueJoinerSession joiner;
    Feed(joiner, league::EncodeDayState(-1, 3, {}));
    EXPECT_EQ(joiner.stateDay, -1);
    Bytes state = league::EncodeDayState(4, 9, {"host", "gm1"});
    Feed(joiner, state);
    EXPECT_EQ(joiner.stateDay, 4);
    EXPECT_EQ(joiner.stateVoters, (std::vector<std::string>{"host", "gm1"}));
    // The flag and the wait after the voters gone, and the last name no longer fits.
    state.resize(state.size() - 7);
    Feed(joiner, state);
    EXPECT_EQ(joiner.stateVoters, (std::vector<std::string>{"host"}));
    // Three bytes are too few for a day state. The voters are emptied, so names from the message
    // before do not linger.
    Feed(joiner, Bytes{10, 1, 0});
    EXPECT_TRUE(joiner.stateVoters.empty());
}

TEST_F(LeagueJoiner, OnlyAClubIdSafeForAPathReachesTheLogos) {
    league::LeagueJoinerSession joiner;
    Feed(joiner, league::EncodeWelcome(0, "TOP_LEAGUE", 1, "../etc"));
    // The club is kept as it was sent, and the check sits in ClubForPaths, which gives an empty
    // string for a name with dots and slashes. Code that builds a file path has to ask there and
    // not read myClub.
    EXPECT_EQ(joiner.myClub, "../etc");
    EXPECT_EQ(joiner.ClubForPaths(), "");
    Feed(joiner, league::EncodeWelcome(0, "TOP_LEAGUE", 1, "wtl_boston"));
    EXPECT_EQ(joiner.ClubForPaths(), "wtl_boston");
}

// Drops the joiner at client id from the wire, as the transport reports a lost client.
void Drop(SessionWire& wire, int id) {
    // This tells the host side alone; the joiner's own session is not informed and keeps its old
    // state. A test that goes on with the same GM therefore uses a new joiner on a new client id.
    wire.connected.erase(std::remove(wire.connected.begin(), wire.connected.end(), id), wire.connected.end());
    wire.host.OnClientDisconnected(id);
}

TEST_F(LeagueJoiner, AGmWhoLeftTakesHisSeatBackByNameBeforeAndAfterAForcedDay) {
    norvik::ManualClock clock;
    norvik::SetActiveClock(&clock);
    // The copy is made before the wire touches the league, because the replay at the end has to
    // start from the state that event 0 was applied to.
    const Franchise start = league;
    SessionWire wire(league);
    league::LeagueJoinerSession& bob = wire.AddJoiner(1);
    league::LeagueJoinerSession& carl = wire.AddJoiner(2);
    wire.Join(1, "bob");
    wire.Join(2, "carl");
    wire.DrainBases();
    ASSERT_TRUE(bob.InStep() && carl.InStep());
    // A copy and not a reference, so it still holds Bob's original id, club and cleared flag after
    // the seat itself has changed.
    const Franchise::GmSeat seat = league.gmSeats.at(1);
    ASSERT_EQ(seat.name, "bob");

    // A connected GM's name is refused, and the joiner is told why.
    league::LeagueJoinerSession& twin = wire.AddJoiner(3);
    wire.Join(3, "carl");
    EXPECT_EQ(twin.joinerStatus, "REFUSED: THAT GM IS ALREADY IN THE LEAGUE");
    EXPECT_TRUE(twin.joinRefused);
    Drop(wire, 3);

    const auto expectBobBack = [&](league::LeagueJoinerSession& back) {
        ASSERT_EQ(back.joinPhase, 2);
        EXPECT_EQ(back.myGmId, seat.seat);
        EXPECT_EQ(back.myClub, seat.club);
        wire.DrainBases();
        ASSERT_TRUE(back.InStep());
        ASSERT_TRUE(carl.InStep());
        // Host, Bob and Carl make three. A return that opened a new seat in place of the old one
        // would make four.
        ASSERT_EQ(league.gmSeats.size(), 3u);
        // The whole seat is compared, flag included, so after the forced day this also proves that
        // coming back cleared the mark of having left.
        EXPECT_EQ(league.gmSeats.at(1), seat);
        EXPECT_EQ(SerializeFranchise(*back.replica), SerializeFranchise(league));
        // Carl never went away, so his replica has to get through Bob's return by events alone,
        // while Bob's is built from a fresh base.
        EXPECT_EQ(SerializeFranchise(*carl.replica), SerializeFranchise(league));
    };

    // Bob's link drops; he comes back under his name to his own seat and club.
    Drop(wire, 1);
    league::LeagueJoinerSession& bobAgain = wire.AddJoiner(4);
    wire.Join(4, "bob");
    expectBobBack(bobAgain);

    // He leaves again, misses the vote, and the forced day marks his seat left.
    Drop(wire, 4);
    // The day is played, the vote opened, and the host and Carl vote. Bob has no connection, and
    // the clock goes 1 ms past the 60 second limit before the day is forced.
    wire.host.SimRemaining();
    wire.host.UpdateHostDuties();
    wire.host.CastHostVote();
    ASSERT_TRUE(carl.SendVote());
    clock.Advance(60001ull * 1000);
    ASSERT_TRUE(wire.host.AdvanceDay(true));
    ASSERT_TRUE(league.gmSeats.at(1).flag);
    ASSERT_TRUE(carl.InStep());
    EXPECT_TRUE(carl.replica->gmSeats.at(1).flag);
    wire.host.UpdateHostDuties();
    league::LeagueJoinerSession& bobLast = wire.AddJoiner(5);
    wire.Join(5, "bob");
    expectBobBack(bobLast);

    // The log read anew from the start gives the same league.
    LeagueLog log;
    ASSERT_TRUE(league::ReadLogFile(league::LeagueLogPath(5), log));
    Franchise replayed = start;
    // The replay runs the reducer directly, with the roster data it needs and without a session.
    // The text can match only if the file holds every change the host made, in order.
    const ReduceContext context = league::DatabaseRosterContext();
    for (const LeagueEvent& e : log.events) {
        std::string reason;
        ASSERT_TRUE(ReduceLeagueEvent(replayed, e, &reason, &context)) << EncodeEvent(e) << ": " << reason;
    }
    EXPECT_EQ(SerializeFranchise(replayed), SerializeFranchise(league));
    norvik::SetActiveClock(nullptr);
}

TEST_F(LeagueJoiner, ASeatedJoinerIsToldTheHostWentNotThatItRefused) {
    struct Case {
        int phase;
        bool connected;
        std::string status;
    };
    // In phase 1 the flag connectedOnce makes the difference: without a connection no host ever
    // answered, with one it was there and went. Phase 2 means seated, where the host can only have
    // been lost.
    for (const Case& c : {Case{1, false, "NO HOST ANSWERED: timeout"}, Case{1, true, "LOST THE HOST: timeout"},
                          Case{2, true, "LOST THE HOST: timeout"}}) {
        league::LeagueJoinerSession joiner;
        joiner.joinPhase = c.phase;
        joiner.connectedOnce = c.connected;
        joiner.OnDisconnected("timeout");
        EXPECT_EQ(joiner.joinerStatus, c.status);
        EXPECT_EQ(joiner.joinPhase, 0);
    }
}

TEST_F(LeagueJoiner, AnAcceptedOfferIsCarriedOutEverywhereAndTheHostIsToldWhoAccepted) {
    SessionWire wire(league);
    league::LeagueJoinerSession& bob = wire.AddJoiner(1);
    wire.Join(1, "bob");
    wire.DrainBases();
    ASSERT_TRUE(bob.InStep());
    const std::string mine = league.playerTeam;
    const FranchiseRoster& first = *RosterForClub(league, mine);
    const FranchiseRoster& second = *RosterForClub(league, bob.myClub);
    // The player is copied because the trade moves him between rosters, while first and second
    // still refer to the league's own data.
    const FranchisePlayer give = first.mainSkaters.front();
    const auto take = std::find_if(second.mainSkaters.begin(), second.mainSkaters.end(),
                                   [&](const FranchisePlayer& p) { return p.player.role == give.player.role; });
    ASSERT_NE(take, second.mainSkaters.end());
    LeagueEvent offer;
    offer.type = LeagueEvent::TradeProposed;
    offer.actor = mine;
    // A player goes into the offer as kind 0 with his key and the club that gives him up, the year
    // left at 0. A draft pick, used in the declined offer below, is kind 1 with key 0 and a year.
    offer.trade = {mine, bob.myClub, {{0, give.player.key, mine, 0, 0}}, {{0, take->player.key, bob.myClub, 0, 0}},
                   SeasonYear(league), 0};
    std::string reason;
    ASSERT_TRUE(wire.host.CommitEvent(offer, nullptr, &reason)) << reason;
    // Bob sees the offer because the commit reached his replica, so he answers the very proposal
    // the host holds.
    ASSERT_EQ(bob.PendingTrades().size(), 1u);
    ASSERT_TRUE(bob.SendTradeAnswer(bob.PendingTrades().front()));
    // The answer, the host's commit and the events back to Bob have all run by the time
    // SendTradeAnswer returns, so the status and his replica can be checked at once.
    EXPECT_EQ(wire.host.hostStatus, "bob ACCEPTED THE TRADE");
    EXPECT_TRUE(bob.PendingTrades().empty());
    ASSERT_TRUE(bob.InStep());
    EXPECT_EQ(SerializeFranchise(*bob.replica), SerializeFranchise(league));
}

TEST_F(LeagueJoiner, ADeclinedOfferIsToldToTheHostAndChangesNothing) {
    SessionWire wire(league);
    league::LeagueJoinerSession& bob = wire.AddJoiner(1);
    wire.Join(1, "bob");
    league::LeagueJoinerSession& carl = wire.AddJoiner(2);
    wire.Join(2, "carl");
    wire.DrainBases();
    const std::string mine = league.playerTeam;
    const FranchisePlayer give = RosterForClub(league, mine)->mainSkaters.front();
    LeagueEvent offer;
    offer.type = LeagueEvent::TradeProposed;
    offer.actor = mine;
    offer.trade = {mine, bob.myClub, {{0, give.player.key, mine, 0, 0}}, {{1, 0, bob.myClub, SeasonYear(league) + 1, 1}},
                   SeasonYear(league), 0};
    std::string reason;
    ASSERT_TRUE(wire.host.CommitEvent(offer, nullptr, &reason)) << reason;
    const std::string before = SerializeFranchise(league);
    const size_t events = wire.host.eventLog.size();
    // Only the GM the offer is for can turn it down, and only an offer that is open.
    ASSERT_TRUE(carl.SendTradeDecline(offer.trade));
    TradeProposal other = offer.trade;
    // With another player key the proposal no longer equals the open offer, so the right GM is
    // turned away as well.
    other.firstGives.front().playerKey += 1;
    ASSERT_TRUE(bob.SendTradeDecline(other));
    EXPECT_EQ(wire.host.hostStatus, "");
    ASSERT_TRUE(bob.SendTradeDecline(bob.PendingTrades().front()));
    EXPECT_EQ(wire.host.hostStatus, "bob DECLINED THE TRADE");
    // Declining is a message to the host and not an event: the log does not grow and the franchise
    // text stays the same, so there is nothing to replay.
    EXPECT_EQ(wire.host.eventLog.size(), events);
    EXPECT_EQ(SerializeFranchise(league), before);
    EXPECT_EQ(league::EncodeTradeDecline(offer.trade)[0], 22);
}

}  // namespace

namespace {

// The host's first day simulated, voted by the host and every seated joiner, and advanced.
void PlayAndAdvanceADay(SessionWire& wire) {
    // The order is fixed: the games are played, the vote opens, and then votes count. A vote sent
    // before UpdateHostDuties would have no open day to go to.
    wire.host.SimRemaining();
    wire.host.UpdateHostDuties();
    wire.host.CastHostVote();
    // A joiner without a loaded base is passed over. If he is seated his vote is then missing, and
    // AdvanceDay(false) below would not advance the day.
    for (auto& [id, joiner] : wire.joiners)
        if (joiner->InStep()) joiner->SendVote();
    ASSERT_TRUE(wire.host.AdvanceDay(false));
    wire.host.UpdateHostDuties();
}

// The GM at client id `was` drops and comes back under his name as `now`, his base in.
league::LeagueJoinerSession& Rejoin(SessionWire& wire, int was, int now, const std::string& name) {
    // The drop has to come first, since the name of a GM who is still connected is refused. The
    // returned joiner is a new session owned by the wire, with nothing carried over from the old
    // one.
    Drop(wire, was);
    league::LeagueJoinerSession& back = wire.AddJoiner(now);
    wire.Join(now, name);
    wire.DrainBases();
    return back;
}

}  // namespace

TEST_F(LeagueJoiner, AGmSeatedAfterADayWasAdvancedKnowsItsVoteIsOver) {
    SessionWire wire(league);
    league::LeagueJoinerSession& bob = wire.AddJoiner(1);
    wire.Join(1, "bob");
    wire.DrainBases();
    PlayAndAdvanceADay(wire);
    ASSERT_EQ(wire.host.lastAdvancedDay, 0);
    ASSERT_EQ(bob.lastAdvancedDay, 0);

    // Carl joins, and Bob comes back, after day 0 was advanced and before
    // day 1 is played: the day state still names day 0, its vote is over.
    league::LeagueJoinerSession& carl = wire.AddJoiner(2);
    wire.Join(2, "carl");
    league::LeagueJoinerSession& bobAgain = Rejoin(wire, 1, 3, "bob");
    // Day 0 was advanced before either of these two was seated, so neither received that event
    // live. They must learn it from what a joiner is given on arrival, or they would offer a vote
    // on a day that is over.
    for (const league::LeagueJoinerSession* late : {&carl, &bobAgain}) {
        ASSERT_TRUE(late->InStep());
        EXPECT_EQ(late->stateDay, 0);
        EXPECT_EQ(late->lastAdvancedDay, 0);
    }
}

TEST_F(LeagueJoiner, AGmSeatedWhileTheDraftIsOpenIsTakenIntoIt) {
    SessionWire wire(league);
    league::LeagueJoinerSession& bob = wire.AddJoiner(1);
    wire.Join(1, "bob");
    wire.DrainBases();
    LeagueEvent open;
    open.type = LeagueEvent::DraftOpened;
    open.actor = "host";
    open.year = SeasonYear(league);
    ASSERT_TRUE(wire.host.CommitEvent(open));
    // Bob learns of the opening from the live event here. After his return the same event lies
    // before his new seat, so draftOpen has to be set in another way, from what he is given on
    // joining.
    ASSERT_TRUE(bob.draftOpen);

    // Bob's link drops during the draft; back under his name he is in it again.
    league::LeagueJoinerSession& bobAgain = Rejoin(wire, 1, 2, "bob");
    ASSERT_TRUE(bobAgain.InStep());
    EXPECT_TRUE(bobAgain.draftOpen);

    // Once the draft is closed a GM who comes is not taken into it.
    LeagueEvent close = open;
    close.type = LeagueEvent::DraftClosed;
    ASSERT_TRUE(wire.host.CommitEvent(close));
    league::LeagueJoinerSession& bobLast = Rejoin(wire, 2, 3, "bob");
    ASSERT_TRUE(bobLast.InStep());
    EXPECT_FALSE(bobLast.draftOpen);
}
