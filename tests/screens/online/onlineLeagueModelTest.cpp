// The online lobby without a window: the host rows over a host session and
// their cursor, the GM lines, the series and champion lines, line fitting,
// and the day cycle as the host board drives it (playoffs, votes, settling,
// advancing, a hand-played match folded in), on a session without a server.
#include "screens/online/onlineLeagueModel.h"

#include "engine/clock.h"
#include "franchise/franchise.h"
#include "franchise/newGame.h"
#include "franchise/online/leagueHostSession.h"
#include "franchise/online/leagueJoinerSession.h"
#include "franchise/online/leagueMessages.h"
#include "franchise/online/leagueReducer.h"
#include "franchise/playoffs.h"
#include "league/defaultTeams.h"
#include "league/teamRepository.h"
#include "match/matchResult.h"
#include "screens/online/netLobbyModel.h"
#include "support/tempBase.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using league::BoardRow;

std::string Club(int i) {
    std::string id = "c";
    id += std::to_string(i);
    return id;
}

// Clubs c0..c(n-1) of `league`; `days` days of fixtures c0-c1, c2-c3, ...,
// the first `playedDays` of them played and won by the earlier club.
Franchise SmallLeague(int clubs, int days, int playedDays, const std::string& leagueCode = "TOP_LEAGUE") {
    // The host is the GM of c0: `playerTeam` here and seat 0 below name the same club, and a test
    // that moves the host elsewhere has to change both.
    Franchise f;
    f.league = leagueCode;
    f.playerTeam = "c0";
    f.startYear = 2031;
    Season& s = f.season;
    s.league = leagueCode;
    s.seed = 77;
    for (int i = 0; i < clubs; ++i) s.alignment.teams.push_back({Club(i), 0, 0});
    // With four clubs and two days this gives c0-c1 and c2-c3 on day 0 and again on day 1. An odd
    // count leaves the last club without a fixture, because `i + 1 < clubs` stops before it: three
    // clubs play c0-c1 alone, and c2 needs a game added by the test.
    for (int d = 0; d < days; ++d)
        for (int i = 0; i + 1 < clubs; i += 2) s.schedule.push_back({d, Club(i), Club(i + 1)});
    // Results go in through `Advance` in schedule order, each as a 4-1 home win in three periods
    // without overtime. Fixtures from `playedDays` on stay open, so a league of two days with one
    // played stands between day 0 and day 1.
    for (const ScheduledGame& game : s.schedule)
        if (game.day < playedDays) s.Advance({game.home, game.away, 4, 1, false, 3});
    // The last value is the flag that `HostGmLines` shows as INACTIVE; the host starts with it
    // off.
    f.gmSeats.push_back({0, "host", "c0", false});
    return f;
}

// Six clubs of the top league with their world, as the team picker makes one.
Franchise OnlineWorld() {
    NewGameChoice choice;
    choice.league = "TOP_LEAGUE";
    // Takes the first six top-league clubs in the order of `DefaultTeams`. Six clubs make three
    // games a day, which is the count the day headings below expect.
    for (const TeamInfo& t : DefaultTeams())
        if (t.League == choice.league && choice.clubs.size() < 6) choice.clubs.push_back(t.TeamID);
    // The host gets the first club, so tests seat further GMs from club index 1 upwards.
    choice.club = choice.clubs.front();
    choice.seed = 4242;
    choice.startYear = 2031;
    Franchise f;
    CreateOnlineLeague(choice, RunOpener(), f);
    return f;
}

// Seats a GM by reducing a GmSeated event straight into `f`, so no session logs or sends it.
// `clubIndex` counts in the order of the season's alignment, and `at` throws when it is out of
// range. A refused event fails the test, but `ASSERT_TRUE` leaves just this helper and the
// caller's body goes on.
void Seat(Franchise& f, const std::string& name, uint64_t id, int clubIndex) {
    LeagueEvent e;
    e.type = LeagueEvent::GmSeated;
    e.actor = name;
    e.player = id;
    e.club = f.season.alignment.teams.at(static_cast<size_t>(clubIndex)).club;
    std::string reason;
    ASSERT_TRUE(ReduceLeagueEvent(f, e, &reason)) << reason;
}

// Gives each test a temporary base and a clock that moves when the test calls `At`, so vote
// timeouts can be checked to the millisecond without waiting.
class OnlineLeagueModelTest : public testsupport::TempBase {
protected:
    void SetUp() override {
        TempBase::SetUp();
        norvik::SetActiveClock(&clock_);
    }
    void TearDown() override {
        // The active clock is a pointer to a member of this fixture, so it is cleared before the
        // fixture goes away and would otherwise dangle.
        norvik::SetActiveClock(nullptr);
        TempBase::TearDown();
    }
    // Widens before multiplying: as a 32-bit product, anything above 4,294,967 ms would wrap
    // around. `At(1000)` sets 1,000,000 microseconds.
    void At(uint32_t ms) { clock_.nowMicros = static_cast<uint64_t>(ms) * 1000; }
    // A host session of its own over `f`, without a server.
    std::unique_ptr<league::LeagueHostSession> Host(Franchise& f) {
        // The session works on `f` through a plain pointer. The league must outlive it, and
        // changes a test makes to `f` afterwards show in the session at once.
        return std::make_unique<league::LeagueHostSession>(&f, 5, false);
    }

    norvik::ManualClock clock_;
};

TEST_F(OnlineLeagueModelTest, NoSeatsNoDraftNoFixturesGivesNoRowsAndConfirmDoesNothing) {
    Franchise f = SmallLeague(4, 1, 1);
    auto host = Host(f);
    // Day 0 is played and marked as advanced, so no vote is due; with one seat and no open
    // fixtures, no kind of row has a reason to appear.
    host->lastAdvancedDay = 0;
    EXPECT_TRUE(HostRows(*host).empty());
    HostCursor cursor;
    // Starts from a stale index to show that an empty list pulls the cursor back to 0 and that
    // confirm then chooses nothing.
    cursor.selectedRow = 3;
    BoardRow chosen{};
    EXPECT_FALSE(StepHostCursor(cursor, {}, false, false, true, chosen));
    EXPECT_EQ(cursor.selectedRow, 0);
    // A session over a null franchise has to answer with no rows as well.
    league::LeagueHostSession none(nullptr, 5, false);
    EXPECT_TRUE(HostRows(none).empty());
}

TEST_F(OnlineLeagueModelTest, RowsFollowTheDayAndTheVote) {
    Franchise f = SmallLeague(4, 2, 1);
    // The second GM is what brings PROPOSE TRADE onto the board; a host alone has nobody to trade
    // with.
    f.gmSeats.push_back({1, "gm2", "c2", false});
    auto host = Host(f);
    host->clientClubs = {{1, "c2"}};
    // Day 0 counts as closed, so the open fixtures of day 1 are offered instead of a vote.
    host->lastAdvancedDay = 0;
    EXPECT_EQ(HostRows(*host), (std::vector<BoardRow>{BoardRow::ProposeTrade, BoardRow::PlayNextGame,
                                                     BoardRow::SimRemaining}));
    host->lastAdvancedDay = -1;  // day 0 played, not advanced: the vote is on
    At(1000);
    // Opens the vote on day 0 and notes whose votes it needs; the rows below depend on that list.
    host->UpdateHostDuties();
    EXPECT_EQ(host->seatedNames, (std::vector<std::string>{"host", "gm2"}));
    EXPECT_EQ(HostRows(*host), (std::vector<BoardRow>{BoardRow::ProposeTrade, BoardRow::ReadyVote}));
    // Once the host has voted, READY (VOTE) goes away. ADVANCE DAY does not come yet, because gm2
    // is still missing and the 60 seconds are not over.
    host->CastHostVote();
    EXPECT_EQ(HostRows(*host), std::vector<BoardRow>{BoardRow::ProposeTrade});
    // Stands in for gm2's vote message. Now both seated names are among the voters, which offers
    // ADVANCE DAY without waiting for the timeout.
    host->dayVoters.push_back("gm2");
    EXPECT_EQ(HostRows(*host), (std::vector<BoardRow>{BoardRow::ProposeTrade, BoardRow::AdvanceDay}));
}

TEST_F(OnlineLeagueModelTest, TheHostsLastRowStandsALineClearOfTheStatusLine) {
    for (int height : {0, 600, 720, 1080, 1440}) {
        const ui::OnlineBoard b = ui::OnlineBoardFor(height);
        // The rows are stacked upwards from this line. Four rows reach three steps above it and
        // the vote block takes three more, so six steps in all must stay below the day heading.
        const int bottom = ui::HostRowsBottomY(b);
        EXPECT_LE(bottom + b.lineStep, b.statusY) << height;
        // Four rows and the vote block above them still clear the day heading.
        EXPECT_GT(bottom - 3 * b.lineStep - 3 * b.lineStep, b.dayY) << height;
    }
}

TEST_F(OnlineLeagueModelTest, TheHostSeesWhomTheVoteWaitsForAndHowLong) {
    Franchise f = SmallLeague(4, 2, 1);
    f.gmSeats.push_back({1, "gm2", "c2", false});
    f.gmSeats.push_back({2, "gm3", "c3", false});
    auto host = Host(f);
    host->clientClubs = {{1, "c2"}, {2, "c3"}};  // both are here
    host->lastAdvancedDay = -1;
    At(1000);
    host->UpdateHostDuties();  // the vote opens now
    ASSERT_TRUE(host->VotePending());
    // Takes the host off the list, so that the line names just the GMs he is waiting for.
    host->CastHostVote();
    EXPECT_EQ(HostWaitLine(*host), "WAITING FOR gm2, gm3 - 60 S LEFT");
    // 17.5 of the 60 seconds are gone. The 42.5 left are rounded up and read as 43.
    At(1000 + 17500);
    host->dayVoters.push_back("gm3");
    EXPECT_EQ(HostWaitLine(*host), "WAITING FOR gm2 - 43 S LEFT");
    // One millisecond is left and still reads as 1 S, so the line cannot show 0 while the host is
    // being held back.
    At(1000 + 59999);
    EXPECT_EQ(HostWaitLine(*host), "WAITING FOR gm2 - 1 S LEFT");
    At(1000 + 60000);  // timed out: the host may advance without him
    EXPECT_EQ(HostWaitLine(*host), "");
    host->dayVoters.push_back("gm2");
    // The clock goes back to the moment the vote opened, so the empty line can come from the
    // complete votes and not from the timeout.
    At(1000);
    EXPECT_EQ(HostWaitLine(*host), "") << "everyone voted";
}

TEST_F(OnlineLeagueModelTest, TheJoinerSeesHowMuchOfTheLeagueHasArrived) {
    league::LeagueJoinerSession joiner;
    joiner.joinPhase = 2;
    joiner.welcomeTicks = 1000;
    // Reports every message as sent and drops it; the joiner has no host to answer.
    joiner.sendLooseHook = [](const std::vector<uint8_t>&) { return true; };
    // One second after the welcome no size has been announced, so the line shows dots in place of
    // numbers.
    EXPECT_EQ(JoinerReceivingLine(joiner, 2000), "RECEIVING LEAGUE ...");
    // At 30,001 ms after the welcome the text changes to the advice to leave and rejoin.
    EXPECT_EQ(JoinerReceivingLine(joiner, 1000 + 30001), "STILL RECEIVING THE LEAGUE ... LEAVE AND REJOIN IF THIS STAYS");
    // 980 KB of pieces announced (the last one short), 412 KB of them in.
    const std::string text(5000, 'x');
    // Builds the header of one piece: the type in byte 0, the packed size in bytes 1 to 4, the
    // text size in 5 to 8 and the piece's index in 9 to 12. The payload follows from byte 13.
    std::vector<uint8_t> piece = {20};
    // That is 1,003,420 bytes, or 979.9 KB, which the line has to show as 980 KB.
    const uint32_t packed = 980 * 1024 - 100;
    league::PutU32(piece, packed);
    league::PutU32(piece, static_cast<uint32_t>(text.size()));
    league::PutU32(piece, 0);
    piece.resize(piece.size() + league::kBasePieceBytes, 'p');
    // The division rounds down, so one more piece makes sure that at least 412 KB are in. The
    // expected text is worked out from `in`, because the exact figure depends on
    // `kBasePieceBytes`.
    const uint32_t in = 412 * 1024 / league::kBasePieceBytes + 1;
    for (uint32_t i = 0; i < in; ++i) {
        // Rewrites the index in place, low byte first, so every pass delivers a different piece.
        // Bytes 11 and 12 stay zero, which is enough for indexes up to 65,535.
        piece[9] = static_cast<uint8_t>(i & 0xFF);
        piece[10] = static_cast<uint8_t>(i >> 8);
        joiner.OnChunk(piece.data(), static_cast<int>(piece.size()));
    }
    EXPECT_EQ(JoinerReceivingLine(joiner, 2000), "RECEIVING LEAGUE " + std::to_string(in * league::kBasePieceBytes / 1024) +
                                                     " / 980 KB");
    EXPECT_EQ(JoinerReceivingLine(joiner, 1000 + 30001),
              "STILL RECEIVING THE LEAGUE " + std::to_string(in * league::kBasePieceBytes / 1024) +
                  " / 980 KB - LEAVE AND REJOIN IF THIS STAYS");
    // A host of the previous build sends the text itself, and says its size the same way.
    league::LeagueJoinerSession older;
    older.sendHook = [](const std::vector<uint8_t>&) { return true; };
    // The join phase is not set by hand here: the welcome itself has to bring the joiner to the
    // point where it receives the league.
    const std::vector<uint8_t> welcome = league::EncodeWelcome(0, "TOP_LEAGUE", 1, "c");
    older.OnChunk(welcome.data(), static_cast<int>(welcome.size()));
    const std::string base(3000, 'b');
    const std::vector<uint8_t> chunk = league::EncodeBaseChunk(base, 0);
    older.OnChunk(chunk.data(), static_cast<int>(chunk.size()));
    // 3000 bytes are 2.93 KB and are announced as 3, while the first chunk counts as 1. The time
    // is taken from the joiner's own `welcomeTicks`, so the line is read 10 ms after the welcome
    // whatever the clock says.
    EXPECT_EQ(JoinerReceivingLine(older, older.welcomeTicks + 10), "RECEIVING LEAGUE 1 / 3 KB");
}

TEST_F(OnlineLeagueModelTest, AJoinerWhoVotedIsToldWhatTheLeagueWaitsFor) {
    league::LeagueJoinerSession joiner;
    joiner.gmName = "Mika";
    // The joiner finds out whether he has voted by looking for his own `gmName` among the voters,
    // so the host's vote alone leaves the prompt up.
    joiner.stateVoters = {"host"};
    EXPECT_EQ(JoinerReadyLine(joiner), "ENTER / A - READY (VOTE)");
    joiner.stateVoters = {"host", "Mika"};
    EXPECT_EQ(JoinerReadyLine(joiner), "VOTED - WAITING FOR THE OTHER GMS");
    // The host's DAY STATE says every GM has voted: only its ADVANCE DAY is missing.
    const std::vector<uint8_t> state = league::EncodeDayState(3, 7, {"host", "Mika"}, true);
    joiner.OnChunk(state.data(), static_cast<int>(state.size()));
    EXPECT_EQ(joiner.stateVoters, (std::vector<std::string>{"host", "Mika"}));
    EXPECT_EQ(JoinerReadyLine(joiner), "EVERY GM VOTED - WAITING FOR THE HOST TO ADVANCE THE DAY");
    // An older host's DAY STATE ends with the voters.
    std::vector<uint8_t> older = state;
    // Cuts off the six bytes behind the voters, and with them the word that every GM has voted.
    older.resize(older.size() - 6);
    joiner.OnChunk(older.data(), static_cast<int>(older.size()));
    EXPECT_EQ(joiner.stateVoters, (std::vector<std::string>{"host", "Mika"}));
    // The shorter message must also clear what the longer one set; if the earlier flag stayed, the
    // joiner would still be told that only the host is missing.
    EXPECT_EQ(JoinerReadyLine(joiner), "VOTED - WAITING FOR THE OTHER GMS");
}

TEST_F(OnlineLeagueModelTest, CursorStaysOnItsKindWhenRowsChangeAboveIt) {
    HostCursor cursor;
    BoardRow chosen{};
    const std::vector<BoardRow> before{BoardRow::ProposeTrade, BoardRow::ReadyVote, BoardRow::AdvanceDay};
    // Two steps down go from row 0 to row 2 and make the cursor remember ADVANCE DAY as its kind.
    StepHostCursor(cursor, before, false, true, false, chosen);
    StepHostCursor(cursor, before, false, true, false, chosen);
    ASSERT_EQ(cursor.rememberedRow, BoardRow::AdvanceDay);
    // READY (VOTE) goes after the host voted; the cursor keeps ADVANCE DAY.
    const std::vector<BoardRow> after{BoardRow::ProposeTrade, BoardRow::AdvanceDay};
    // The remembered kind is looked up in the new list before confirm is handled. ADVANCE DAY
    // moved from index 2 to 1; by index alone, the cursor would have pointed past the end.
    ASSERT_TRUE(StepHostCursor(cursor, after, false, false, true, chosen));
    EXPECT_EQ(chosen, BoardRow::AdvanceDay);
    EXPECT_EQ(cursor.selectedRow, 1);
    // A kind no longer offered: the index stays, lowered to the last row.
    cursor.selectedRow = 5;
    ASSERT_TRUE(StepHostCursor(cursor, {BoardRow::PlayNextGame, BoardRow::SimRemaining}, false, false, true, chosen));
    EXPECT_EQ(cursor.selectedRow, 1);
    EXPECT_EQ(chosen, BoardRow::SimRemaining);
    // Up from the first wraps to the last, both keys cancel out.
    cursor = HostCursor{};
    StepHostCursor(cursor, after, true, false, false, chosen);
    EXPECT_EQ(cursor.selectedRow, 1);
    // One step up and one down from row 1 add up to no move.
    StepHostCursor(cursor, after, true, true, false, chosen);
    EXPECT_EQ(cursor.selectedRow, 1);
}

TEST_F(OnlineLeagueModelTest, GmLinesShowTwoSeatsThenTheRestAndMarkWhoIsAway) {
    Franchise f = SmallLeague(8, 1, 0);
    f.gmSeats.push_back({1, "gm2", "c2", true});
    f.gmSeats.push_back({2, "gm3", "c4", false});
    f.gmSeats.push_back({3, "gm4", "c6", false});
    auto host = Host(f);
    // Presence is matched by club, not by number: connections 4 and 6 belong to the GMs in seats 2
    // and 3, and neither is counted as away. gm2 has no connection either, but his INACTIVE mark
    // takes the place of AWAY.
    host->clientClubs = {{4, "c4"}, {6, "c6"}};
    EXPECT_EQ(HostGmLines(*host), (std::vector<std::string>{"host - c0", "gm2 - c2  (INACTIVE)", "+ 2 MORE GMS"}));
    // gm2 came back; gm3 went.
    host->clientClubs = {{1, "c2"}, {6, "c6"}};
    f.gmSeats[1].flag = false;
    EXPECT_EQ(HostGmLines(*host), (std::vector<std::string>{"host - c0", "gm2 - c2", "+ 2 MORE GMS - 1 AWAY"}));
    host->clientClubs = {{6, "c6"}};
    // The count of absent GMs covers only the seats folded into the last line. gm2 carries his own
    // mark, so it stays at 1 for gm3. The host has no connection of his own and is not marked as
    // away.
    EXPECT_EQ(HostGmLines(*host),
              (std::vector<std::string>{"host - c0", "gm2 - c2  (AWAY)", "+ 2 MORE GMS - 1 AWAY"}));
    // Eight clubs less four seats leave four open.
    EXPECT_EQ(OpenClubsLine(f), "4 CLUBS OPEN - WAITING FOR GMS - PORT 28000");
    EXPECT_EQ(VotedLine({}), "VOTED: NOBODY");
    EXPECT_EQ(VotedLine({"host", "gm2"}), "VOTED: host, gm2");
}

TEST_F(OnlineLeagueModelTest, JoinerAddressesPickTheirPort) {
    struct Case {
        const char* typed;
        const char* host;
        int port;
    };
    // A port that is empty, too large for 16 bits (99999) or followed by letters (12ab) is
    // replaced as a whole by 28000, and the host part is kept. Trailing blanks and tabs are cut.
    for (const Case& c : {Case{"10.0.0.7:28123", "10.0.0.7", 28123}, Case{"10.0.0.7:", "10.0.0.7", 28000},
                          Case{"10.0.0.7:99999", "10.0.0.7", 28000}, Case{"10.0.0.7:12ab", "10.0.0.7", 28000},
                          Case{":28123", "", 28000}, Case{"10.0.0.7  \t", "10.0.0.7", 28000}}) {
        const LobbyAddress address = ParseLobbyAddress(c.typed);
        EXPECT_EQ(address.host, c.host) << c.typed;
        if (address.host.empty()) continue;  // nothing to join, whatever the port
        EXPECT_EQ(address.port, c.port) << c.typed;
    }
}

TEST_F(OnlineLeagueModelTest, SeriesLinesNameTheNextGameAndItsRink) {
    struct Case {
        int a, b;
        const char* line;
    };
    // The game number is both win counts plus one: 2-1 leads to game 4. Of the games tried here, 3
    // and 4 are at the second club's rink and 5 and 7 at the first's.
    for (const Case& c : {Case{2, 1, "BOS 2-1 CAR   GAME 4 AT CAR"}, Case{3, 3, "BOS 3-3 CAR   GAME 7 AT BOS"},
                          Case{2, 2, "BOS 2-2 CAR   GAME 5 AT BOS"}, Case{1, 1, "BOS 1-1 CAR   GAME 3 AT CAR"}}) {
        league::OnlineSeriesFacts facts;
        facts.live = true;
        facts.clubA = "BOS";  // unknown ids show as themselves
        facts.clubB = "CAR";
        facts.winsA = c.a;
        facts.winsB = c.b;
        EXPECT_EQ(SeriesLineFor(facts), c.line);
    }
    league::OnlineSeriesFacts won;
    won.champion = "CAR";
    // The line depends on who reads it: the winner's own GM sees CHAMPIONS, the others see the
    // club's name, and without a champion it is empty.
    EXPECT_EQ(ChampionLineFor(won, "CAR"), "CHAMPIONS");
    EXPECT_EQ(ChampionLineFor(won, "BOS"), "CAR WINS THE CUP");
    EXPECT_EQ(ChampionLineFor(league::OnlineSeriesFacts{}, "BOS"), "");
    // The first number is the round counted from 0, the second how many rounds there are. Names go
    // by the distance to the final: round 0 of 4 has one, but round 0 of 5 lies a step further out
    // and falls back to its number.
    EXPECT_EQ(OnlineRoundName(0, 4), "FIRST ROUND");
    EXPECT_EQ(OnlineRoundName(1, 4), "QUARTERFINALS");
    EXPECT_EQ(OnlineRoundName(3, 4), "FINAL");
    EXPECT_EQ(OnlineRoundName(0, 5), "ROUND 1");
}

TEST_F(OnlineLeagueModelTest, FitLineCutsLongTextsWithDotsWhenTheyFit) {
    const TextMeasure tenPerByte = [](const std::string& t) { return static_cast<int>(t.size()) * 10; };
    // 1080 high: the margin is 80, so a 200-wide window leaves 120 pixels.
    EXPECT_EQ(FitLineMeasured(tenPerByte, 200, 1080, "SHORT"), "SHORT");
    // 120 pixels hold twelve bytes, so ten letters and the two dots remain.
    EXPECT_EQ(FitLineMeasured(tenPerByte, 200, 1080, "ABCDEFGHIJKLMNOP"), "ABCDEFGHIJ..");
    // Narrower than "..": only what fits, without dots.
    EXPECT_EQ(FitLineMeasured(tenPerByte, 95, 1080, "ABCDEFGHIJKLMNOP"), "A");
    // The margin takes up the whole window, so nothing at all may be drawn.
    EXPECT_EQ(FitLineMeasured(tenPerByte, 80, 1080, "ABC"), "");
    // Without a measure there is no width to compare, and the text comes back uncut.
    EXPECT_EQ(FitLineMeasured(nullptr, 200, 1080, "ABCDEFGHIJKLMNOP"), "ABCDEFGHIJKLMNOP");
    // The margin scales with the height: 40 at 540 rows.
    EXPECT_EQ(FitLineMeasured(tenPerByte, 140, 540, "ABCDEFGHIJKLMNOP"), "ABCDEFGH..");
}

TEST_F(OnlineLeagueModelTest, BoardGeometryScalesWithTheHeight) {
    EXPECT_EQ(ui::OnlineBoardFor(540).dayY, 270);
    EXPECT_EQ(ui::OnlineBoardFor(540).fontSize, 14);
    // In proportion to the 14 of 540 rows, 200 rows would give a size of about 5; the size stops
    // at 12 to stay readable.
    EXPECT_EQ(ui::OnlineBoardFor(200).fontSize, 12);
    // A height of 0 must still yield a usable layout and not collapse every position to 0.
    EXPECT_EQ(ui::OnlineBoardFor(0).rowsBottomY, 944);
    EXPECT_EQ(ui::OnlineJoinerFor(720).tableStep, 29);  // 28.67 rounds up
}

TEST_F(OnlineLeagueModelTest, PlayoffsStartByTheFieldOfTheTable) {
    struct Case {
        int clubs;
        size_t seeds;
    };
    for (const Case& c : {Case{3, 0}, Case{12, 8}, Case{20, 16}}) {
        Franchise f = SmallLeague(c.clubs, 1, 1);
        // An odd count leaves the last club out of the pairs: give it a game.
        if (c.clubs % 2 == 1) {
            // For three clubs this is c2 against c0 on day 1. It has to be played as well, because
            // an open fixture would keep the regular season from ending.
            f.season.schedule.push_back({1, Club(c.clubs - 1), "c0"});
            f.season.Advance({Club(c.clubs - 1), "c0", 2, 1, false, 3});
        }
        auto host = Host(f);
        At(5);
        // A single call both draws up the bracket and opens the vote on the day just finished.
        host->UpdateHostDuties();
        EXPECT_EQ(f.season.playoffs.seeds.size(), c.seeds) << c.clubs;
        EXPECT_EQ(host->voteDay, league::SessionDay(f.season));
        EXPECT_EQ(host->seatedNames, std::vector<std::string>{"host"});
        // The same day opens no second vote.
        At(9);
        host->UpdateHostDuties();
        // If the vote were opened again, this would read 9 and the 60 seconds would start over
        // with every update.
        EXPECT_EQ(host->voteOpenedTicks, 5u);
    }
}

TEST_F(OnlineLeagueModelTest, CollegeSeriesAreOneGame) {
    Franchise college = SmallLeague(8, 1, 1, "COLLEGE_TIER_1");
    Franchise pro = SmallLeague(8, 1, 1);
    // The session is a temporary that ends with this statement; the bracket stays, since it is
    // written into the franchise.
    Host(college)->UpdateHostDuties();
    Host(pro)->UpdateHostDuties();
    ASSERT_FALSE(college.season.playoffs.rounds.empty());
    ASSERT_FALSE(pro.season.playoffs.rounds.empty());
    EXPECT_EQ(college.season.playoffs.rounds[0][0].winsNeeded, 1);
    EXPECT_EQ(pro.season.playoffs.rounds[0][0].winsNeeded, 4);
}

TEST_F(OnlineLeagueModelTest, AdvanceDayIsOfferedFromSixtySecondsAsAnOrdinaryAdvance) {
    Franchise f = OnlineWorld();
    Seat(f, "gm2", 1, 1);
    auto host = Host(f);
    host->clientClubs = {{1, f.gmSeats.back().club}};
    // The vote on a day needs that day's games settled, so they are simulated before the duties
    // run.
    host->SimRemaining();
    At(1000);
    host->UpdateHostDuties();
    host->CastHostVote();
    At(1000 + 59999);
    EXPECT_EQ(HostRows(*host), std::vector<BoardRow>{BoardRow::ProposeTrade});
    // The row and the call go by the same limit: one millisecond early, the board does not offer
    // the step and the session refuses it too.
    EXPECT_FALSE(host->AdvanceDay(false));
    At(1000 + 60000);
    EXPECT_EQ(HostRows(*host), (std::vector<BoardRow>{BoardRow::ProposeTrade, BoardRow::AdvanceDay}));
    ASSERT_TRUE(host->AdvanceDay(false));
    // Time running out makes this possible without gm2's vote, yet it is logged as a plain
    // DayAdvanced and nobody loses his seat.
    EXPECT_EQ(host->eventLog.back().type, LeagueEvent::DayAdvanced);
    EXPECT_EQ(host->eventLog.back().day, 0);
    EXPECT_EQ(host->lastAdvancedDay, 0);
    // Day 1's fixtures are offered again.
    EXPECT_EQ(HostRows(*host), (std::vector<BoardRow>{BoardRow::ProposeTrade, BoardRow::PlayNextGame,
                                                     BoardRow::SimRemaining}));
}

TEST_F(OnlineLeagueModelTest, AForcedDayRetiresTheSilentGmFirst) {
    Franchise f = OnlineWorld();
    Seat(f, "gm2", 1, 1);
    Seat(f, "gm3", 2, 2);
    auto host = Host(f);
    host->SimRemaining();
    At(0);
    host->UpdateHostDuties();
    // Replaces the list the vote was opened with. The host has not voted, so leaving him out makes
    // gm3 the one silent name.
    host->seatedNames = {"gm2", "gm3"};
    host->dayVoters = {"gm2"};
    At(60000);
    const size_t before = host->eventLog.size();
    ASSERT_TRUE(host->AdvanceDay(true));
    // Exactly two events are added, and their order matters: gm3 leaves first, then the day is
    // forced.
    ASSERT_EQ(host->eventLog.size(), before + 2);
    EXPECT_EQ(host->eventLog[before].type, LeagueEvent::GmLeft);
    EXPECT_EQ(host->eventLog[before].actor, "gm3");
    EXPECT_EQ(host->eventLog[before + 1].type, LeagueEvent::DayForced);
    // Index 2 is gm3, after the host and gm2. His seat stays in the list and is just marked
    // inactive.
    EXPECT_TRUE(f.gmSeats.at(2).flag);
}

TEST_F(OnlineLeagueModelTest, SimRemainingSettlesTheDayOrOnePlayoffGame) {
    Franchise f = SmallLeague(8, 2, 1);
    auto host = Host(f);
    host->lastAdvancedDay = 0;
    EXPECT_EQ(host->Remaining().size(), 4u);
    // In the regular season one call settles all four open games of the day.
    host->SimRemaining();
    EXPECT_TRUE(host->Remaining().empty());
    host->UpdateHostDuties();  // a bracket of two series
    ASSERT_EQ(f.season.playoffs.rounds.at(0).size(), 2u);
    // In the playoffs one fixture is open at a time and each call plays one game. A series takes
    // four wins, so three calls cannot finish the first one and move on to the next.
    for (size_t call = 1; call <= 3; ++call) {
        ASSERT_EQ(host->Remaining().size(), 1u);
        host->SimRemaining();
        EXPECT_EQ(f.season.playoffs.gameLog.size(), call);
        EXPECT_TRUE(host->eventLog.back().playoff);
    }
}

TEST_F(OnlineLeagueModelTest, TheSameFixtureDayAndSeedGiveTheSameScore) {
    const Franchise start = SmallLeague(8, 2, 1);
    // Both leagues are copies of one start, with the same seed and the same open fixtures.
    Franchise a = start, b = start;
    auto ha = Host(a);
    ha->SimRemaining();
    std::vector<LeagueEvent> first = ha->eventLog;
    // The first session ends and its log file is removed before the second opens, so both begin
    // without a log. The events to compare were copied out beforehand.
    ha.reset();
    std::remove("data/saves/games/leaguelog5.txt");
    auto hb = Host(b);
    hb->SimRemaining();
    // Makes sure there is something to compare: the four fixtures of day 1 give four result
    // events.
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first, hb->eventLog);
    EXPECT_EQ(a.season.results, b.season.results);
}

TEST_F(OnlineLeagueModelTest, AHandPlayedOvertimeWinIsCommittedWithThreePeriods) {
    Franchise f = SmallLeague(4, 2, 0);
    auto host = Host(f);
    MatchResult match;
    match.played = true;
    match.homeId = "c0";
    match.awayId = "c1";
    match.homeScore = 3;
    match.awayScore = 2;
    match.overtime = true;
    match.periods = 4;
    ASSERT_TRUE(FoldHandPlayedMatch(*host, false, true, match));
    // Overtime counts as a fourth period in the match, but the league's result keeps three and
    // carries the extra time in its `overtime` flag.
    EXPECT_EQ(host->eventLog.back().result.periods, 3);
    EXPECT_TRUE(host->eventLog.back().result.overtime);
    EXPECT_EQ(host->lastPlayedDay, 0);
    EXPECT_EQ(f.season.nextGame, 1);
}

TEST_F(OnlineLeagueModelTest, AMatchLeftEarlyCommitsNothing) {
    Franchise f = SmallLeague(4, 2, 0);
    auto host = Host(f);
    // Taken before the call, so that the comparison at the end shows no fixture was used up.
    const std::vector<league::SessionFixture> before = host->Remaining();
    // The third argument says whether the match was finished; when it is false, the result is not
    // looked at.
    EXPECT_FALSE(FoldHandPlayedMatch(*host, false, false, MatchResult{}));
    EXPECT_TRUE(host->eventLog.empty());
    EXPECT_EQ(host->Remaining(), before);
}

TEST_F(OnlineLeagueModelTest, ARefusedResultIsShownAndForgotten) {
    Franchise f = SmallLeague(4, 2, 0);
    auto host = Host(f);
    MatchResult match;
    match.homeId = "c2";  // not the next fixture's clubs
    match.awayId = "c0";
    match.homeScore = 1;
    EXPECT_FALSE(FoldHandPlayedMatch(*host, false, true, match));
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the reason after it open.
    EXPECT_EQ(host->hostStatus.rfind("RESULT REFUSED: ", 0), 0u) << host->hostStatus;
    // The pairing must not linger, or the next day event could name a game that was never
    // accepted.
    EXPECT_TRUE(host->lastPlayedHome.empty());
    EXPECT_EQ(host->lastPlayedDay, -1);
}

TEST_F(OnlineLeagueModelTest, PlayedHomeNamesOnlyItsOwnDay) {
    Franchise f = OnlineWorld();
    auto host = Host(f);
    // Copied by value, so the expected clubs stay fixed while the season moves on.
    const ScheduledGame first = f.season.schedule.front();
    MatchResult match;
    match.homeId = first.home;
    match.awayId = first.away;
    match.homeScore = 2;
    ASSERT_TRUE(FoldHandPlayedMatch(*host, false, true, match));
    // The order is that of a real day: settle the games, open the vote, vote, advance. The host is
    // the only GM, so his own vote is enough and the clock need not move.
    for (int day = 0; day < 2; ++day) {
        host->SimRemaining();
        host->UpdateHostDuties();
        host->CastHostVote();
        ASSERT_TRUE(host->AdvanceDay(false)) << day;
        EXPECT_EQ(host->eventLog.back().day, day);
    }
    const auto days = [&](int day) {
        for (const LeagueEvent& e : host->eventLog)
            if (e.type == LeagueEvent::DayAdvanced && e.day == day) return e;
        return LeagueEvent{};
    };
    EXPECT_EQ(days(0).playedHome, first.home);
    EXPECT_EQ(days(0).playedAway, first.away);
    // Day 1 was simulated throughout, so the pairing of day 0 must not carry over into its event.
    EXPECT_TRUE(days(1).playedHome.empty());
    EXPECT_TRUE(days(1).playedAway.empty());
}

TEST_F(OnlineLeagueModelTest, InjuryRateFollowsTheFrequency) {
    struct Case {
        bool injuries;
        int frequency;
        int rate;
    };
    // A frequency of 100 gives a rate of 35, and switching injuries off gives 0 whatever the
    // frequency.
    for (const Case& c : {Case{true, 0, 0}, Case{true, 100, 35}, Case{false, 100, 0}}) {
        Franchise f = OnlineWorld();
        // Every case opens a new session over a new league, so the log of the case before is
        // removed first.
        std::remove("data/saves/games/leaguelog5.txt");
        auto host = Host(f);
        host->SimRemaining();
        host->UpdateHostDuties();
        host->CastHostVote();
        league::DayRules rules;
        rules.injuries = c.injuries;
        rules.injuryFrequency = c.frequency;
        ASSERT_TRUE(host->AdvanceDay(false, rules));
        EXPECT_EQ(host->eventLog.back().injuryRate, c.rate) << c.frequency;
    }
}

TEST_F(OnlineLeagueModelTest, DraftIsDueOnceTheSeasonIsOverAndUnheld) {
    Franchise f = SmallLeague(3, 1, 1);  // three clubs: no playoffs
    // Gives c2 a game that is still open, so the season is not over and no draft is due yet.
    f.season.schedule.push_back({1, "c2", "c0"});
    EXPECT_FALSE(DraftDue(f));
    f.season.Advance({"c2", "c0", 2, 1, false, 3});
    EXPECT_TRUE(DraftDue(f));
    DraftRight right;
    right.holder = "c0";
    // One right from this season's draft is enough to count the draft as held.
    right.draftYear = SeasonYear(f);
    right.round = 1;
    f.draftRights.push_back(right);
    EXPECT_FALSE(DraftDue(f));
}

TEST_F(OnlineLeagueModelTest, TheHandPlayedGameSeatsTheUserAndPopsBack) {
    Franchise f = OnlineWorld();
    const ScheduledGame first = f.season.schedule.front();
    const std::vector<TeamInfo> clubs = DefaultTeams();
    const auto game = HandPlayedGameFor(f, {first.home, first.away}, clubs, 2, true, true);
    ASSERT_TRUE(game.has_value());
    EXPECT_EQ(game->config.homeId, first.home);
    EXPECT_EQ(game->config.awayId, first.away);
    EXPECT_TRUE(game->config.playoffRules);
    EXPECT_TRUE(game->config.returnByPop);
    // Worked out from the fixture, since the schedule decides whether the host's club is at home.
    EXPECT_EQ(game->config.userIsHome, first.home == f.playerTeam);
    // A club that is not in the team list gives no game at all, not one with a side left blank.
    EXPECT_FALSE(HandPlayedGameFor(f, {"nowhere", first.away}, clubs, 2, true, false).has_value());
}

TEST_F(OnlineLeagueModelTest, TheJoinersFactsAreTheReplicasAsTheyStandNow) {
    // The day is named as the host's board names it: the day whose games come next.
    Franchise f = SmallLeague(4, 2, 0);
    EXPECT_EQ(JoinerLeagueLabel(f.season), "DAY 0 - 2 GAMES TO PLAY");
    // A 2-2 tie counts as a played game like any other and lowers the number to 1.
    f.season.Advance({"c0", "c1", 2, 2, false, 3});
    EXPECT_EQ(JoinerLeagueLabel(f.season), "DAY 0 - 1 GAMES TO PLAY");
    f.season.Advance({"c2", "c3", 1, 3, false, 3});
    EXPECT_EQ(JoinerLeagueLabel(f.season), "DAY 1 - 2 GAMES TO PLAY");
    // The vote of a day is over once its day event is applied, before the next DAY STATE comes.
    league::LeagueJoinerSession joiner;
    EXPECT_FALSE(JoinerVoteOpen(joiner));
    // The vote is open while the announced day lies beyond the last advanced one. Day 0 opens it,
    // advancing day 0 closes it, and day 1 opens it again.
    joiner.stateDay = 0;
    EXPECT_TRUE(JoinerVoteOpen(joiner));
    joiner.lastAdvancedDay = 0;
    EXPECT_FALSE(JoinerVoteOpen(joiner));
    joiner.stateDay = 1;
    EXPECT_TRUE(JoinerVoteOpen(joiner));
}

// The host and a GM read the same day, said the same way, and the same
// wait: whom the vote waits for and how long is left.
TEST_F(OnlineLeagueModelTest, TheDayAndTheWaitReadAlikeOnTheHostsAndAGmsBoard) {
    Franchise f = OnlineWorld();
    Seat(f, "gm2", 1, 1);
    Seat(f, "gm3", 2, 2);
    auto host = Host(f);
    host->clientClubs = {{1, f.gmSeats[1].club}, {2, f.gmSeats[2].club}};
    league::LeagueJoinerSession gm;
    gm.gmName = "gm2";
    gm.myClub = f.gmSeats[1].club;
    gm.joinPhase = 2;
    // The copy is taken after both GMs are seated. `Seat` goes past the session, so a replica made
    // earlier would not hear of those seats.
    gm.replica = std::make_unique<Franchise>(f);
    gm.baseReady = true;
    host->connectedClients = [] { return std::vector<int>{1, 2}; };
    // Delivers straight into gm2's session, within the host's own call. What is meant for client 2
    // is reported as sent and dropped, as gm3 has no session here.
    host->sendTo = [&gm](int id, const std::vector<uint8_t>& bytes) {
        if (id == 1) gm.OnChunk(bytes.data(), static_cast<int>(bytes.size()));
        return true;
    };
    // Passes an encoded vote to the host as if it had come over the network. Unlike a direct
    // change to `dayVoters`, this lets the host pass the news on to gm2's board.
    const auto vote = [&](int id, const std::string& name) {
        const std::vector<uint8_t> bytes = league::EncodeVote(name);
        host->OnHostChunk(id, bytes.data(), static_cast<int>(bytes.size()));
    };
    EXPECT_EQ(RegularDayHeading(f.season), "DAY 0 - 3 GAMES TO PLAY");
    EXPECT_EQ(JoinerLeagueLabel(gm.replica->season), RegularDayHeading(f.season));
    At(1000);
    host->SimRemaining();
    host->UpdateHostDuties();
    host->CastHostVote();
    ASSERT_TRUE(gm.InStep());
    ASSERT_TRUE(JoinerVoteOpen(gm));
    // The heading names the day whose games come next. Day 0 is settled, so it says DAY 1 although
    // the vote is still about day 0.
    EXPECT_EQ(RegularDayHeading(f.season), "DAY 1 - 3 GAMES TO PLAY");
    EXPECT_EQ(JoinerLeagueLabel(gm.replica->season), RegularDayHeading(f.season));
    EXPECT_EQ(JoinerDayHeading(gm, false), RegularDayHeading(f.season)) << "shown over the vote when trades hide it";
    EXPECT_EQ(league::SessionVoteTitle(gm.replica->season, gm.stateDay),
              league::SessionVoteTitle(f.season, host->SessionDayNow()));
    At(1000 + 17500);
    EXPECT_EQ(HostWaitLine(*host), "WAITING FOR gm2, gm3 - 43 S LEFT");
    // The joiner is handed the time as an argument. Given the same moment, both boards count down
    // the same 60 seconds, and gm2 reads his own name in the list.
    EXPECT_EQ(JoinerWaitLine(gm, 1000 + 17500), HostWaitLine(*host));
    vote(2, "gm3");
    At(1000 + 59000);
    EXPECT_EQ(HostWaitLine(*host), "WAITING FOR gm2 - 1 S LEFT");
    EXPECT_EQ(JoinerWaitLine(gm, 1000 + 59000), HostWaitLine(*host));
    EXPECT_EQ(JoinerWaitLine(gm, 1000 + 60000), "") << "the wait is over on both boards at once";
    vote(1, "gm2");
    // Checked at a time when one second would still be left, so it is the full set of votes that
    // empties the line.
    EXPECT_EQ(JoinerWaitLine(gm, 1000 + 59000), "");
    ASSERT_TRUE(host->AdvanceDay(false));
    EXPECT_EQ(RegularDayHeading(f.season), "DAY 1 - 3 GAMES TO PLAY");
    EXPECT_EQ(JoinerLeagueLabel(gm.replica->season), RegularDayHeading(f.season));
    EXPECT_FALSE(JoinerVoteOpen(gm));
}

// The host plays his own club's games only: the day's games before his are
// settled first, and a day or a playoff game without his club is only settled.
TEST_F(OnlineLeagueModelTest, PlayNextGameIsTheHostsOwnGameAndNoOtherClubs) {
    Franchise f = SmallLeague(4, 0, 0);
    // Replaces the fixtures so that c0 plays second on day 0 and not at all on day 1.
    f.season.schedule = {{0, "c2", "c3"}, {0, "c0", "c1"}, {1, "c2", "c3"}};
    auto host = Host(f);
    EXPECT_EQ(HostRows(*host), (std::vector<BoardRow>{BoardRow::PlayNextGame, BoardRow::SimRemaining}));
    // Settles the fixtures before the host's own and returns his without playing it.
    const std::optional<league::SessionFixture> own = host->SimToOwnGame();
    ASSERT_TRUE(own.has_value());
    EXPECT_EQ(*own, (league::SessionFixture{"c0", "c1"}));
    ASSERT_EQ(host->eventLog.size(), 1u) << "the game before the host's is settled";
    EXPECT_EQ(host->eventLog[0].result.home, "c2");
    MatchResult match;
    match.homeId = "c0";
    match.awayId = "c1";
    match.homeScore = 3;
    ASSERT_TRUE(FoldHandPlayedMatch(*host, false, true, match));
    host->UpdateHostDuties();
    host->CastHostVote();
    ASSERT_TRUE(host->AdvanceDay(false));
    // Day 1 has no game of c0's.
    EXPECT_EQ(HostRows(*host), std::vector<BoardRow>{BoardRow::SimRemaining});
    EXPECT_FALSE(host->SimToOwnGame().has_value());
    // The three are the result of c2-c3, the hand-played c0-c1 and the day's advance.
    EXPECT_EQ(host->eventLog.size(), 3u) << "nothing settled for a game that is not the host's";

    // The playoffs: a series without the host's club is settled, never played.
    Franchise p = SmallLeague(8, 1, 1);
    auto playoffHost = Host(p);
    playoffHost->lastAdvancedDay = 0;
    playoffHost->UpdateHostDuties();
    ASSERT_EQ(p.season.playoffs.rounds.at(0).size(), 2u);
    const PlayoffSeries other = p.season.playoffs.rounds[0][1];
    const league::SessionFixture live = playoffHost->Remaining().at(0);
    // Moves the host to a club of the second series while the first is being played. His seat has
    // to follow, because it names the club too.
    p.playerTeam = other.higherSeed;
    p.gmSeats[0].club = p.playerTeam;
    ASSERT_NE(live.home, p.playerTeam);
    ASSERT_NE(live.away, p.playerTeam);
    EXPECT_EQ(HostRows(*playoffHost), std::vector<BoardRow>{BoardRow::SimRemaining});
    EXPECT_FALSE(playoffHost->SimToOwnGame().has_value());
    // Once the first series is decided, the host's is the one to play.
    while (playoffHost->Remaining().at(0).home != p.playerTeam && playoffHost->Remaining().at(0).away != p.playerTeam) {
        playoffHost->SimRemaining();
        playoffHost->UpdateHostDuties();
        // Closes the day by hand, so no vote stands between one playoff game and the next.
        playoffHost->lastAdvancedDay = playoffHost->SessionDayNow();
        // A series to four wins ends by its seventh game; an eighth would mean that the host's
        // series never comes up, and this ends the loop.
        ASSERT_LT(p.season.playoffs.gameLog.size(), 8u);
    }
    EXPECT_EQ(HostRows(*playoffHost), (std::vector<BoardRow>{BoardRow::PlayNextGame, BoardRow::SimRemaining}));
    const size_t played = p.season.playoffs.gameLog.size();
    const std::optional<league::SessionFixture> mine = playoffHost->SimToOwnGame();
    ASSERT_TRUE(mine.has_value());
    EXPECT_TRUE(mine->home == p.playerTeam || mine->away == p.playerTeam);
    // His game is already the next one, so nothing is settled ahead of it.
    EXPECT_EQ(p.season.playoffs.gameLog.size(), played);
}

}  // namespace
