// The host session through its handlers, without sockets: seats, refusals,
// votes, draft choices, trade answers, the commit's guards and the base
// transfer's queue.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/paths.h"
#include "franchise/online/leagueLogFile.h"
#include "franchise/online/leagueMessages.h"
#include "franchise/online/leagueSession.h"
#include "franchise/save/franchiseFile.h"
#include "league/defaultTeams.h"
#include "league/leagueLog.h"
#include "leagueSessionWire.h"
#include "onlineLeagueWorld.h"
#include "support/tempBase.h"

namespace {

using onlineworld::Bytes;
using onlineworld::Kinds;
using onlineworld::SessionWire;

// These tests hand encoded messages to a LeagueHostSession through OnHostChunk and read the result
// from two places: the messages the wire recorded per client in sent, and the session's own public
// fields. The session works on the Franchise it is given by reference, so a seat taken over the
// wire shows up in league.gmSeats at once. Seating comes before voting, and a vote opens after
// SimRemaining and then UpdateHostDuties. Base transfers move when DrainSaveQueue is called, so a
// test must drain again after an acknowledgement before it looks at the queue.
class LeagueHost : public testsupport::TempBase {
protected:
    Franchise league = onlineworld::League();
};

// The league's alignment replaced by the first n clubs of the top league.
void UseClubs(Franchise& league, size_t n) {
    // The alignment is emptied first because the loop uses its size as the count of clubs taken so
    // far. If the default table has fewer than n clubs of that league, the result is shorter than
    // n.
    league.season.alignment.teams.clear();
    for (const TeamInfo& t : DefaultTeams())
        if (t.League == "TOP_LEAGUE" && league.season.alignment.teams.size() < n)
            league.season.alignment.teams.push_back({t.TeamID, 0, 0});
    // The seats are reset to the host alone, on a club that is still in the new alignment. This
    // needs n of at least 1, because front() has no element to return on an empty list.
    league.gmSeats = {{0, "host", league.season.alignment.teams.front().club, false}};
}

// The message is handled before this returns, so a test can check the session on the next line.
// The client id is whatever the caller passes, which lets tests speak for a client that has no
// seat or the wrong one.
void Send(league::LeagueHostSession& host, int client, const Bytes& bytes) {
    host.OnHostChunk(client, bytes.data(), static_cast<int>(bytes.size()));
}

// Two listening clients, 1 and 2, seated under these names.
void SeatTwo(SessionWire& wire, const std::string& first, const std::string& second) {
    // Both clients listen before the first join, so client 2 also records the commit of client 1's
    // seat. Joining in this order gives the first name the lower seat id and the earlier free
    // club.
    wire.AddListener(1);
    wire.AddListener(2);
    Send(wire.host, 1, league::EncodeJoin(first));
    Send(wire.host, 2, league::EncodeJoin(second));
}

// A refusal is the kind byte 3, the reason, and then the host's build and rules. Build 5 against
// the host's 6 gives reason 1, rules 12 against 13 gives 2, a name the host does not take gives 0,
// and a name already present gives 4.
TEST_F(LeagueHost, JoinRefusalsAreTheFourBytesOfTheirReason) {
    struct Case {
        uint8_t build;
        uint8_t rules;
        std::string name;
        Bytes expected;
    };
    const std::vector<Case> cases = {
        {5, 13, "gm1", {3, 1, 6, 13}},
        {6, 12, "gm1", {3, 2, 6, 13}},
        {6, 13, "gm one", {3, 0, 6, 13}},
        {6, 13, "gm\tone", {3, 0, 6, 13}},
        {6, 13, "-", {3, 0, 6, 13}},
        {6, 13, "host", {3, 4, 6, 13}},  // the host's own seat is always here
    };
    for (const Case& c : cases) {
        // Each case runs on its own copy and its own wire, so a seat wrongly granted in one row
        // cannot change the outcome of the next.
        Franchise copy = league;
        SessionWire wire(copy);
        wire.AddListener(4);
        Send(wire.host, 4, league::EncodeJoin(c.name, c.build, c.rules));
        ASSERT_EQ(wire.sent[4].size(), 1u) << c.name;
        EXPECT_EQ(wire.sent[4][0], c.expected) << c.name << " build " << int(c.build);
        EXPECT_EQ(copy.gmSeats.size(), 1u);
        // A refused join commits no event, so there is nothing for the other GMs to replay.
        EXPECT_TRUE(wire.host.eventLog.empty());
    }
}

TEST_F(LeagueHost, AShortOrCutJoinIsIgnored) {
    SessionWire wire(league);
    wire.AddListener(2);
    // The third message announces a name of 5 bytes (5, 0 with the low byte first) but carries
    // one. Unlike a bad name, which is refused with reason 0, a message that cannot be read gets
    // no answer at all.
    for (const Bytes& b : {Bytes{1}, Bytes{1, 6, 13}, Bytes{1, 6, 13, 5, 0, 'g'}, Bytes{}})
        Send(wire.host, 2, b);
    EXPECT_TRUE(wire.sent[2].empty());
    EXPECT_EQ(league.gmSeats.size(), 1u);
}

TEST_F(LeagueHost, TheFirstJoinerGetsIdOneAndTheFirstFreeClub) {
    SessionWire wire(league);
    wire.AddListener(3);
    wire.AddListener(7);  // another connected joiner sees the commit and the day state
    Send(wire.host, 3, league::EncodeJoin("gm1"));
    // The host's club comes first in the alignment, so the first free one is at index 1.
    const std::string club = league.season.alignment.teams.at(1).club;
    ASSERT_EQ(league.gmSeats.size(), 2u);
    EXPECT_EQ(league.gmSeats[1], (Franchise::GmSeat{1, "gm1", club, false}));
    // The seat is an event like any other: its commit goes out as kinds 4 and 5 to every listener,
    // then the WELCOME, kind 2, to the joiner alone, then the day state, kind 10, to both. The
    // next check relies on the WELCOME being at index 2.
    EXPECT_EQ(Kinds(wire.sent[3]), (std::vector<int>{4, 5, 2, 10}));
    EXPECT_EQ(Kinds(wire.sent[7]), (std::vector<int>{4, 5, 10}));
    // The WELCOME carries the sequence number of the joiner's own seat event. This is the first
    // commit of the league, so that number is 0 and equals committedIndex.
    EXPECT_EQ(wire.sent[3][2], league::EncodeWelcome(0, league.league, 1, club));
    EXPECT_EQ(wire.host.clientClubs.at(3), club);
    EXPECT_EQ(wire.host.baseQueue, (std::vector<int>{3}));
    // The host's name is not in this list yet. The vote test below finds it there, in front, once
    // SimRemaining and UpdateHostDuties have run.
    EXPECT_EQ(wire.host.seatedNames, (std::vector<std::string>{"gm1"}));
    EXPECT_EQ(wire.host.committedIndex, 0);
}

TEST_F(LeagueHost, OneConnectionTakesOneSeat) {
    SessionWire wire(league);
    wire.AddListener(3);
    Send(wire.host, 3, league::EncodeJoin("gm1"));
    // The first join's four messages are dropped so that the comparison below covers the second
    // answer alone: a refusal with reason 0, with the seat count still at two.
    wire.sent[3].clear();
    Send(wire.host, 3, league::EncodeJoin("gm2"));
    EXPECT_EQ(wire.sent[3], (std::vector<Bytes>{{3, 0, 6, 13}}));
    EXPECT_EQ(league.gmSeats.size(), 2u);
}

TEST_F(LeagueHost, SeatsStopAtTheClubsAndAtTwelveGms) {
    struct Case {
        size_t clubs;
        int acceptedJoins;
    };
    // The host's own club counts against the clubs: 8 clubs leave room for 7 joiners and 2 leave
    // room for 1. With 30 clubs the limit is 12 joiners instead, which makes 13 seats together
    // with the host.
    for (const Case c : {Case{8, 7}, Case{30, 12}, Case{2, 1}}) {
        Franchise copy = league;
        UseClubs(copy, c.clubs);
        SessionWire wire(copy);
        for (int i = 1; i <= c.acceptedJoins + 1; ++i) {
            // The client starts to listen just before its own join, so it has recorded no earlier
            // commits. That is why an accepted joiner's WELCOME is at index 2 and a refused one
            // has exactly one message.
            wire.AddListener(i);
            Send(wire.host, i, league::EncodeJoin("gm" + std::to_string(i)));
            ASSERT_FALSE(wire.sent[i].empty());
            if (i <= c.acceptedJoins) {
                EXPECT_EQ(wire.sent[i].at(2)[0], 2) << c.clubs << " clubs, join " << i;
            } else {
                EXPECT_EQ(wire.sent[i], (std::vector<Bytes>{{3, 3, 6, 13}})) << c.clubs << " clubs, join " << i;
            }
        }
        EXPECT_EQ(copy.gmSeats.size(), static_cast<size_t>(c.acceptedJoins + 1));
    }
}

// A seated GM at client 1 and the vote of session day 0 open.
struct VotingLeague {
    // The clock is made active before anyone is seated or any vote opens, so the vote's waiting
    // time is counted on it. SimRemaining has to come before UpdateHostDuties, which then opens
    // the vote for the day just played.
    explicit VotingLeague(Franchise& league) : wire(league) {
        norvik::SetActiveClock(&clock);
        SeatTwo(wire, "gm1", "gm2");
        wire.host.SimRemaining();
        wire.host.UpdateHostDuties();
    }
    // The active clock is a bare pointer to a member of this struct, so it is cleared before the
    // member goes away.
    ~VotingLeague() { norvik::SetActiveClock(nullptr); }
    norvik::ManualClock clock;
    SessionWire wire;
};

// A vote that does not count gets no error here, so each step is read from dayVoters. The name
// must belong to the seat of the sending connection, a second vote by the same GM adds nothing,
// and gm2 is still absent at the end, so his last two votes fail because of the day and not as
// repeats.
TEST_F(LeagueHost, OnlyTheSeatedGmsOwnClientVotesOnceOnTheDayUnderVote) {
    VotingLeague v(league);
    league::LeagueHostSession& host = v.wire.host;
    ASSERT_EQ(host.voteDay, 0);
    ASSERT_EQ(host.seatedNames, (std::vector<std::string>{"host", "gm1", "gm2"}));
    Send(host, 2, league::EncodeVote("gm1"));  // gm2's connection naming gm1
    Send(host, 1, league::EncodeVote("nobody"));
    Send(host, 1, Bytes{9, 3, 0, 'g'});  // cut name
    EXPECT_TRUE(host.dayVoters.empty());
    Send(host, 1, league::EncodeVote("gm1"));
    Send(host, 1, league::EncodeVote("gm1"));
    EXPECT_EQ(host.dayVoters, (std::vector<std::string>{"gm1"}));
    host.voteDay = 1;  // the vote names another day than the session's
    Send(host, 2, league::EncodeVote("gm2"));
    EXPECT_EQ(host.dayVoters, (std::vector<std::string>{"gm1"}));
    // The day is put back first, so that lastAdvancedDay is the one thing left that can turn the
    // next vote away.
    host.voteDay = 0;
    host.lastAdvancedDay = 0;  // already advanced
    Send(host, 2, league::EncodeVote("gm2"));
    EXPECT_EQ(host.dayVoters, (std::vector<std::string>{"gm1"}));
}

TEST_F(LeagueHost, TheDayAdvancesOnceAllVotedOrTheVoteTimedOut) {
    VotingLeague v(league);
    league::LeagueHostSession& host = v.wire.host;
    host.CastHostVote();
    Send(host, 1, league::EncodeVote("gm1"));
    // The clock counts in microseconds. This stops at 59,999 ms, one short of the limit, and the
    // next step of 1,000 microseconds reaches 60,000 ms, where the vote times out. gm2 has not
    // voted, so until then AdvanceDay(false) does nothing and returns false.
    v.clock.Advance(59999ull * 1000);
    EXPECT_FALSE(host.VoteTimedOut());
    EXPECT_FALSE(host.AdvanceDay(false));
    v.clock.Advance(1000);
    EXPECT_TRUE(host.VoteTimedOut());
    ASSERT_TRUE(host.AdvanceDay(false));
    EXPECT_EQ(host.eventLog.back().type, LeagueEvent::DayAdvanced);
    // This is the rate the event carries when AdvanceDay is called without DayRules; the forced
    // day below passes its own and gets 0.
    EXPECT_EQ(host.eventLog.back().injuryRate, 35);
    EXPECT_EQ(host.lastAdvancedDay, 0);
    EXPECT_FALSE(host.AdvanceDay(false));  // nothing left to advance
}

TEST_F(LeagueHost, AForcedDayRetiresTheGmsWhoDidNotVoteFirst) {
    VotingLeague v(league);
    league::LeagueHostSession& host = v.wire.host;
    host.CastHostVote();
    Send(host, 1, league::EncodeVote("gm1"));
    v.clock.Advance(60000ull * 1000);
    // The size before the call is also the index of the first new event, so the checks below can
    // name the two events exactly. The absent GM's GmLeft must come before DayForced, since the
    // events are applied in log order.
    const size_t before = host.eventLog.size();
    ASSERT_TRUE(host.AdvanceDay(true, league::DayRules{true, 0, 1}));
    ASSERT_EQ(host.eventLog.size(), before + 2);
    EXPECT_EQ(host.eventLog[before].type, LeagueEvent::GmLeft);
    EXPECT_EQ(host.eventLog[before].actor, "gm2");
    EXPECT_EQ(host.eventLog[before + 1].type, LeagueEvent::DayForced);
    EXPECT_EQ(host.eventLog[before + 1].injuryRate, 0);
}

TEST_F(LeagueHost, SimulatingADayAgainFromTheSameLeagueRepeatsItsResults) {
    Franchise first = league;
    Franchise second = league;
    SessionWire a(first);
    SessionWire b(second);
    a.host.SimRemaining();
    b.host.SimRemaining();
    // Two empty logs would also be equal, so the comparison below means something only if games
    // were really played.
    ASSERT_FALSE(a.host.eventLog.empty());
    EXPECT_EQ(a.host.eventLog, b.host.eventLog);
    EXPECT_TRUE(a.host.Remaining().empty() || league::SessionDay(first.season) == 0);
}

TEST_F(LeagueHost, AnEventTooLongForOneMessageIsRefusedBeforeTheReducer) {
    SessionWire wire(league);
    wire.AddListener(1);
    LeagueEvent offer;
    offer.type = LeagueEvent::TradeProposed;
    offer.actor = league.playerTeam;
    offer.trade.firstClub = league.playerTeam;
    offer.trade.secondClub = league.season.alignment.teams.at(1).club;
    // Eighty entries, for the years 2032 to 2111, make the encoded event longer than one message
    // can carry.
    for (int i = 0; i < 80; ++i)
        offer.trade.firstGives.push_back({1, 0, league.playerTeam, 2032 + i, 1});
    // The whole franchise is kept as text, so a change anywhere in it would show after the
    // refusal, not just one in the seats or trades.
    const std::string before = SerializeFranchise(league);
    std::string reason;
    EXPECT_FALSE(wire.host.CommitEvent(offer, nullptr, &reason));
    EXPECT_EQ(reason, "event too long for one message");
    EXPECT_EQ(SerializeFranchise(league), before);
    EXPECT_TRUE(wire.host.eventLog.empty());
    EXPECT_TRUE(wire.sent[1].empty());
    // An event that is too long is the caller's problem and not the disk's, so the session stays
    // able to commit the next one.
    EXPECT_FALSE(wire.host.logBroken);
}

TEST_F(LeagueHost, AFailedAppendStillBroadcastsThenRefusesTheNextCommit) {
    SessionWire wire(league);
    wire.AddListener(1);
    // A folder where the log file should be: the folder takes the probe, the append fails.
    std::filesystem::create_directories(PrepareWritablePath(league::LeagueLogPath(5)));
    std::string reason;
    // The first commit returns true although its append fails: the seat is in the franchise and
    // the listener has been sent it, so the two still agree. The failure is kept in logBroken, and
    // the second commit is turned away before it changes the franchise or reaches anyone.
    ASSERT_TRUE(wire.host.CommitEvent(onlineworld::Seat("gm1", 1, league.season.alignment.teams.at(1).club), nullptr,
                                      &reason))
        << reason;
    EXPECT_TRUE(wire.host.logBroken);
    EXPECT_EQ(Kinds(wire.sent[1]), (std::vector<int>{4, 5}));
    EXPECT_EQ(league.gmSeats.size(), 2u);
    EXPECT_FALSE(wire.host.CommitEvent(onlineworld::Seat("gm2", 2, league.season.alignment.teams.at(2).club),
                                       nullptr, &reason));
    EXPECT_EQ(reason, "the league log is not writable");
    EXPECT_EQ(wire.host.hostStatus, "THE LEAGUE LOG IS NOT ON DISK - NOTHING MORE COMMITTED");
    EXPECT_EQ(wire.sent[1].size(), 2u);
    EXPECT_EQ(league.gmSeats.size(), 2u);
}

TEST_F(LeagueHost, DraftChoicesCountOnlyWhileTheYearsDraftIsOpen) {
    SessionWire wire(league);
    SeatTwo(wire, "gm1", "gm2");
    // No draft is open yet, so the choice is dropped. It is not kept for later either: the list
    // after the opening holds 33 and 22 and no trace of an early entry.
    Send(wire.host, 1, league::EncodeDraftChoice(11));
    EXPECT_EQ(wire.host.DraftChoiceCount(), 0);
    LeagueEvent open;
    open.type = LeagueEvent::DraftOpened;
    open.actor = "host";
    open.year = SeasonYear(league);
    ASSERT_TRUE(wire.host.CommitEvent(open));
    Send(wire.host, 1, league::EncodeDraftChoice(11));
    Send(wire.host, 2, league::EncodeDraftChoice(22));
    Send(wire.host, 1, league::EncodeDraftChoice(33));  // replaces gm1's choice
    Send(wire.host, 9, league::EncodeDraftChoice(44));  // not a seated client
    Send(wire.host, 2, Bytes{14, 1, 2, 3});             // short
    const std::string c1 = wire.host.clientClubs.at(1);
    const std::string c2 = wire.host.clientClubs.at(2);
    // Choices are kept by club and not by client. gm1's second choice overwrites 11 with 33 in its
    // old place, and the short message leaves gm2's 22 as it was.
    EXPECT_EQ(wire.host.draftChoices,
              (std::vector<std::pair<std::string, uint64_t>>{{c1, 33}, {c2, 22}}));
    // Closing reuses the same actor and year and changes the type alone. The commit empties the
    // list, and a choice sent afterwards stays out of it.
    LeagueEvent close = open;
    close.type = LeagueEvent::DraftClosed;
    ASSERT_TRUE(wire.host.CommitEvent(close));
    EXPECT_TRUE(wire.host.draftChoices.empty());
    Send(wire.host, 1, league::EncodeDraftChoice(55));
    EXPECT_TRUE(wire.host.draftChoices.empty());
}

TEST_F(LeagueHost, ATradeAnswerMustComeFromTheReceivingGmAndMatchAnOffer) {
    SessionWire wire(league);
    wire.AddListener(1);
    Send(wire.host, 1, league::EncodeJoin("gm1"));
    TradeProposal answer;
    answer.firstClub = league.playerTeam;
    // gm1 was seated on the club at index 1, so index 2 belongs to someone else. No offer is
    // pending in this test, yet the first status names the wrong GM, which shows that the sender
    // is checked before the offer is looked up.
    answer.secondClub = league.season.alignment.teams.at(2).club;  // not gm1's club
    Bytes message = league::EncodeTradeAnswer(answer);
    Send(wire.host, 1, message);
    EXPECT_EQ(wire.host.hostStatus, "TRADE ANSWER FROM THE WRONG GM");
    answer.secondClub = wire.host.clientClubs.at(1);
    message = league::EncodeTradeAnswer(answer);
    Send(wire.host, 1, message);
    EXPECT_EQ(wire.host.hostStatus, "TRADE ANSWER DOES NOT MATCH A PENDING OFFER");
}

TEST_F(LeagueHost, ABaseOf2500BytesGoesAsThreePiecesEachAcknowledged) {
    SessionWire wire(league);
    wire.AddListener(1);
    // The queue and the text are filled by hand, with no join, so the size can be chosen freely:
    // 2500 bytes split into 1024, 1024 and a rest of 452.
    wire.host.baseQueue = {1};
    wire.host.baseTexts[1] = std::string(2500, 'x');
    wire.host.DrainSaveQueue();
    ASSERT_EQ(wire.sent[1].size(), 3u);
    const std::vector<size_t> sizes = {1024, 1024, 452};
    for (size_t i = 0; i < 3; ++i) {
        const Bytes& m = wire.sent[1][i];
        // A plain piece is the kind byte 11, four bytes of total size and then the text. GetU32
        // moves pos from 1 to 5, so what is left after pos is the payload.
        size_t pos = 1;
        uint32_t total = 0;
        ASSERT_TRUE(league::GetU32(m.data(), m.size(), pos, total));
        EXPECT_EQ(m[0], 11);
        EXPECT_EQ(total, 2500u);
        EXPECT_EQ(m.size() - pos, sizes[i]);
    }
    // A joiner fed those pieces acknowledges each and tries the base after the third.
    league::LeagueJoinerSession joiner;
    std::vector<Bytes> acks;
    joiner.sendHook = [&acks](const Bytes& b) {
        acks.push_back(b);
        return true;
    };
    // The joiner needs a WELCOME before it can try a base. Its lostSync turns true at the third
    // piece and not sooner, because the text is read once all 2500 bytes are in.
    const Bytes welcome = league::EncodeWelcome(0, "TOP_LEAGUE", 1, "c");
    joiner.OnChunk(welcome.data(), static_cast<int>(welcome.size()));
    for (size_t i = 0; i < 3; ++i) {
        joiner.OnChunk(wire.sent[1][i].data(), static_cast<int>(wire.sent[1][i].size()));
        EXPECT_EQ(joiner.lostSync, i == 2);  // the text is no save
    }
    EXPECT_EQ(acks, (std::vector<Bytes>{league::EncodeAck(1), league::EncodeAck(2), league::EncodeAck(3)}));
    // The number in an acknowledgement is the count of pieces taken so far, not the index of one
    // piece. The transfer is seen to end after the next drain.
    for (uint32_t n = 1; n <= 3; ++n) Send(wire.host, 1, league::EncodeAck(n));
    wire.host.DrainSaveQueue();
    EXPECT_TRUE(wire.host.baseQueue.empty());
    EXPECT_EQ(wire.host.baseTarget, -1);
}

TEST_F(LeagueHost, AJoinerOfThePreviousBuildGetsThePlainPiecesAndOursThePackedOnes) {
    for (const bool packed : {false, true}) {
        Franchise copy = league;
        SessionWire wire(copy);
        wire.AddListener(1);
        Send(wire.host, 1, league::EncodeJoin("gm1", league::kBuildVersion, league::kRulesVersion, packed));
        wire.host.DrainSaveQueue();
        const std::vector<int> kinds = Kinds(wire.sent[1]);
        const auto plain = std::count(kinds.begin(), kinds.end(), 11);
        const auto pieces = std::count(kinds.begin(), kinds.end(), 20);
        EXPECT_EQ(plain > 0, !packed);
        EXPECT_EQ(pieces > 0, packed);
        // Either way the seat is the same and the base is the franchise as saved.
        EXPECT_EQ(wire.host.clientClubs.count(1), 1u);
        if (packed) {
            // The base pieces are the last messages sent, so the first of them sits at the total
            // minus their count. In a packed piece the size of the unpacked text starts at byte 5.
            const Bytes& first = wire.sent[1][kinds.size() - static_cast<size_t>(pieces)];
            size_t pos = 5;
            uint32_t textSize = 0;
            ASSERT_TRUE(league::GetU32(first.data(), first.size(), pos, textSize));
            EXPECT_EQ(textSize, SerializeFranchise(copy).size());
        }
    }
}

TEST_F(LeagueHost, BasePiecesGoAsFastAsTheLinkHasRoomAndNoFaster) {
    SessionWire wire(league);
    wire.AddListener(1);
    wire.host.baseQueue = {1};
    // The text is exactly twenty pieces of 1024 bytes, so the counts below can be read as pieces.
    wire.host.baseTexts[1] = std::string(20 * 1024, 'x');
    // A full link takes nothing, whatever the acknowledgements say.
    wire.roomLeft = 0;
    wire.host.DrainSaveQueue();
    EXPECT_TRUE(wire.sent[1].empty());
    // Room for three: three pieces, and the rest waits for room, not for ACK messages.
    wire.roomLeft = 3;
    wire.host.DrainSaveQueue();
    EXPECT_EQ(wire.sent[1].size(), 3u);
    wire.host.DrainSaveQueue();
    EXPECT_EQ(wire.sent[1].size(), 3u);
    // A value of -1 lifts the limit. The other 17 pieces go in a single drain although no
    // acknowledgement has arrived, which shows that room on the link sets the pace.
    wire.roomLeft = -1;
    wire.host.DrainSaveQueue();
    EXPECT_EQ(wire.sent[1].size(), 20u);
    // Sent is not done: the transfer ends when the joiner has taken every piece.
    EXPECT_EQ(wire.host.baseTarget, 1);
    Send(wire.host, 2, league::EncodeAck(20));  // not the target
    wire.host.DrainSaveQueue();
    EXPECT_EQ(wire.host.baseTarget, 1);
    // One message with the count 20 covers all the pieces. The same count from client 2 changed
    // nothing, because a transfer listens to its own target.
    Send(wire.host, 1, league::EncodeAck(20));
    wire.host.DrainSaveQueue();
    EXPECT_EQ(wire.host.baseTarget, -1);
    EXPECT_TRUE(wire.host.baseQueue.empty());
}

TEST_F(LeagueHost, ADisconnectedJoinerLeavesTheBaseQueueAndItsTransferEnds) {
    SessionWire wire(league);
    wire.AddListener(1);
    wire.AddListener(2);
    Send(wire.host, 1, league::EncodeJoin("gm1"));
    Send(wire.host, 2, league::EncodeJoin("gm2"));
    wire.host.DrainSaveQueue();
    ASSERT_EQ(wire.host.baseTarget, 1);
    // The client is taken off the connected list before the session is told, the same order as
    // when the transport has already lost it.
    wire.connected = {2};
    wire.host.OnClientDisconnected(1);
    EXPECT_EQ(wire.host.baseTarget, -1);
    EXPECT_EQ(wire.host.baseQueue, (std::vector<int>{2}));
    EXPECT_EQ(wire.host.clientClubs.count(1), 0u);
    EXPECT_EQ(league.gmSeats.size(), 3u);  // the seat stays
    // A new client on the old id gets nothing of the ended transfer.
    wire.connected = {1, 2};
    // The old recordings are cleared so that a leftover piece of the ended transfer would stand
    // out. The next drain must go to client 2, who was waiting behind.
    wire.sent[1].clear();
    wire.host.DrainSaveQueue();
    EXPECT_EQ(wire.host.baseTarget, 2);
    EXPECT_TRUE(wire.sent[1].empty());
}

TEST_F(LeagueHost, TheHostIsToldWhichGmWentAndWhy) {
    SessionWire wire(league);
    SeatTwo(wire, "bob", "carl");
    // The reason text decides the wording: the room's own leave reason gives the plain sentence,
    // and another reason is quoted in brackets.
    wire.host.OnClientDisconnected(1, league::kLeftRoomReason);
    EXPECT_EQ(wire.host.hostStatus, "bob LEFT THE LEAGUE ROOM");
    wire.host.OnClientDisconnected(2, "timeout");
    EXPECT_EQ(wire.host.hostStatus, "carl LOST THE CONNECTION (timeout)");
    wire.host.hostStatus.clear();
    wire.host.OnClientDisconnected(3, "timeout");  // never seated: nothing to tell
    EXPECT_EQ(wire.host.hostStatus, "");
}

TEST_F(LeagueHost, AGmWhoComesBackIsNoLongerShownAsGone) {
    SessionWire wire(league);
    SeatTwo(wire, "bob", "carl");
    wire.AddListener(3);
    wire.AddListener(4);
    // Bob leaves and comes back: his note goes. Carl's note stays while only
    // Bob comes back, and goes when Carl does.
    wire.host.OnClientDisconnected(2, "timeout");
    ASSERT_EQ(wire.host.hostStatus, "carl LOST THE CONNECTION (timeout)");
    wire.host.OnClientDisconnected(1, league::kLeftRoomReason);
    ASSERT_EQ(wire.host.hostStatus, "bob LEFT THE LEAGUE ROOM");
    Send(wire.host, 3, league::EncodeJoin("bob"));
    ASSERT_EQ(wire.host.clientClubs.count(3), 1u);
    EXPECT_EQ(wire.host.hostStatus, "");
    // There is one status line, and Bob's leaving had overwritten Carl's note. It is put back by
    // hand to check that Bob's refused join does not clear a note about somebody else.
    wire.host.hostStatus = "carl LOST THE CONNECTION (timeout)";
    Send(wire.host, 1, league::EncodeJoin("bob"));  // refused: bob is here
    EXPECT_EQ(wire.host.hostStatus, "carl LOST THE CONNECTION (timeout)");
    Send(wire.host, 4, league::EncodeJoin("carl"));
    EXPECT_EQ(wire.host.hostStatus, "");
}

}  // namespace
