// The league log on disk and in memory: the lines each commit appends, what
// the reader accepts, the resume of a host (the last advanced day, and a
// damaged log moved aside so a fresh one starts), and the open offers.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/logger.h"
#include "franchise/online/leagueLogFile.h"
#include "franchise/online/leagueReducer.h"
#include "franchise/online/leagueSession.h"
#include "league/leagueLog.h"
#include "onlineLeagueWorld.h"
#include "support/tempBase.h"

namespace {

// The tests write here directly, while the code under test finds the log through
// league::LeagueLogPath(5). The 5 in this name and the slot number passed in the tests must stay
// equal, or the tests would write one file and read another.
constexpr const char* kLogFile = "data/saves/games/leaguelog5.txt";

class LeagueLogFile : public testsupport::TempBase {
protected:
    // Reads into the caller's log instead of a new one, so that a test can fill it first and see
    // what a failed read leaves behind.
    bool Read(const std::string& text, LeagueLog& log) {
        WriteFile(kLogFile, text);
        return league::ReadLogFile(league::LeagueLogPath(5), log);
    }
};

LeagueEvent Left(uint32_t seq, const std::string& name) {
    LeagueEvent e;
    e.seq = seq;
    e.type = LeagueEvent::GmLeft;
    e.actor = name;
    return e;
}

// Matches a line such as "0 11 host TOP_LEAGUE 4 35 1 - - 0" for seq 0 and day 4. The fields after
// the 35 are not set here, so the comparison in the resume test relies on them reading back as a
// new event's defaults.
LeagueEvent Day(uint32_t seq, int day) {
    LeagueEvent e;
    e.seq = seq;
    e.type = LeagueEvent::DayAdvanced;
    e.actor = "host";
    e.league = "TOP_LEAGUE";
    e.day = day;
    e.injuryRate = 35;
    return e;
}

// The key alone tells two offers between the same clubs apart. The one asset is given by the from
// club, which gets nothing back, and seq stays unset because the pending-offer tests go by
// position in the list.
LeagueEvent Offer(int type, const std::string& from, const std::string& to, uint64_t key, int day) {
    LeagueEvent e;
    e.type = type;
    e.trade = {from, to, {TradeAsset{0, key, from, 0, 0}}, {}, 2031, day};
    return e;
}

// Logger::messages is shared and keeps lines from earlier work, so a test must clear it before the
// call whose message it looks for.
bool Logged(const std::string& text) {
    for (const norvik::LogEntry& entry : norvik::Logger::messages)
        if (entry.message.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace

TEST_F(LeagueLogFile, AfterASeatAndTheFirstDayTheFileHoldsFourLines) {
    Franchise league = onlineworld::League();
    const std::string club = league.season.alignment.teams.at(1).club;
    LeagueEvent seat = onlineworld::Seat("gm2", 1, club);
    ASSERT_TRUE(ReduceLeagueEvent(league, seat));
    // The sequence number is the first field of the written line, so it has to be set before the
    // append. It also has to match for the comparison with the events read back below.
    seat.seq = 0;
    ASSERT_TRUE(league::AppendLogEvent(seat, 5));
    onlineworld::PlayDay(league, 0);
    LeagueEvent day = onlineworld::DayEvent(league, 0);
    ASSERT_TRUE(ReduceLeagueEvent(league, day));
    day.seq = 1;
    ASSERT_TRUE(league::AppendLogEvent(day, 5));

    // Each append writes two lines, the event and then a count of events, which is one more than
    // the event's own number: event 0 is followed by committed=1 and event 1 by committed=2.
    EXPECT_EQ(ReadFile(kLogFile), "0 14 gm2 1 " + club + "\ncommitted=1\n1 11 host " + league.season.league +
                                      " 0 35 1 - - 0\ncommitted=2\n");
    LeagueLog log;
    ASSERT_TRUE(league::ReadLogFile(league::LeagueLogPath(5), log));
    EXPECT_EQ(log.events, (std::vector<LeagueEvent>{seat, day}));
    // The file stores a count but the log holds the index of the last committed event, so
    // committed=2 reads back as 1.
    EXPECT_EQ(log.committed, 1);
}

TEST_F(LeagueLogFile, OneCommitReadsBackAsOneCommittedEvent) {
    ASSERT_TRUE(league::AppendLogEvent(Left(0, "gm2"), 5));
    EXPECT_EQ(ReadFile(kLogFile), "0 13 gm2\ncommitted=1\n");
    LeagueLog log;
    ASSERT_TRUE(league::ReadLogFile(league::LeagueLogPath(5), log));
    EXPECT_EQ(log.events, std::vector<LeagueEvent>{Left(0, "gm2")});
    EXPECT_EQ(log.committed, 0);
}

TEST_F(LeagueLogFile, AnAppendThatCannotOpenTheFileFails) {
    std::filesystem::create_directories(base() / kLogFile);  // a folder where the file should be
    EXPECT_FALSE(league::AppendLogEvent(Left(0, "gm2"), 5));
}

TEST_F(LeagueLogFile, TheReaderChecksSequenceAndCommittedCount) {
    // An index of -1 means no usable count was read. The last readable count wins, even when
    // lower: committed=2 and then committed=1 gives index 0. Only that last count is held against
    // the events, so an early committed=9 passes while a final committed=2 after one event is
    // refused. Event numbers must run 0, 1, 2 without a gap or a repeat. Blank lines, CRLF
    // endings, a missing last newline and committed=x do no harm.
    const struct {
        const char* text;
        bool ok;
        size_t events;
        int64_t committed;
    } cases[] = {
        {"", true, 0, -1},
        {"0 13 a\n1 13 b\n", true, 2, -1},
        {"committed=3\n", false, 0, 0},
        {"0 13 a\ncommitted=1\n1 13 b\ncommitted=2\n3 13 c\ncommitted=4\n", false, 0, 0},
        {"0 13 a\ncommitted=1\n0 13 b\ncommitted=2\n", false, 0, 0},
        {"0 13 a\n\n\ncommitted=1\n\n1 13 b\ncommitted=2\n\n", true, 2, 1},
        {"0 13 a\ncommitted=1\n1 13 b\ncommitted=2\ncommitted=1\n", true, 2, 0},
        {"0 13 a\ncommitted=9\n1 13 b\ncommitted=1", true, 2, 0},
        {"0 13 a\ncommitted=x\n", true, 1, -1},
        {"0 13 a\n1 99 b\ncommitted=2\n", false, 0, 0},
        {"0 13 a\r\ncommitted=1\r\n", true, 1, 0},
        {"0 13 a\ncommitted=2\n", false, 0, 0},
    };
    for (const auto& c : cases) {
        LeagueLog log;
        // The stale event serves both outcomes: a refused text must leave it in place, and an
        // accepted one must replace it, even the empty text, which gives no events.
        log.events = {Left(0, "stale")};
        const bool ok = Read(c.text, log);
        EXPECT_EQ(ok, c.ok) << c.text;
        if (!ok) {
            EXPECT_EQ(log.events, std::vector<LeagueEvent>{Left(0, "stale")}) << c.text;
            // For refused texts the events and committed columns of the table are only fillers and
            // are not compared.
            continue;
        }
        EXPECT_EQ(log.events.size(), c.events) << c.text;
        EXPECT_EQ(log.committed, c.committed) << c.text;
    }
    LeagueLog log;
    EXPECT_FALSE(league::ReadLogFile("./data/saves/games/leaguelog9.txt", log));  // missing
}

TEST_F(LeagueLogFile, AResumedHostTakesTheLastCommittedDay) {
    // With a count, only committed days matter: days 4 and 6 with committed=1 resume at day 4.
    // With no count at all, the last logged day is taken, so 6, and a type 12 line gives a day
    // just as type 11 does. A sound log without any day line still leaves the day unknown, at -1.
    const struct {
        const char* text;
        int committed;
        int lastDay;
        bool unknown;
    } cases[] = {
        {"0 11 host TOP_LEAGUE 4 35 1 - - 0\n1 11 host TOP_LEAGUE 6 35 1 - - 0\ncommitted=1\n", 0, 4, false},
        {"0 11 host TOP_LEAGUE 4 35 1 - - 0\n1 12 host TOP_LEAGUE 6 35 1 - - 0\n", -1, 6, false},
        {"0 13 gm2\ncommitted=1\n", 0, -1, true},
    };
    for (const auto& c : cases) {
        WriteFile(kLogFile, c.text);
        const league::ResumedLog resumed = league::ResumeLeagueLog(5);
        EXPECT_EQ(resumed.committedIndex, c.committed) << c.text;
        EXPECT_EQ(resumed.lastAdvancedDay, c.lastDay) << c.text;
        EXPECT_EQ(resumed.lastDayUnknown, c.unknown) << c.text;
        EXPECT_FALSE(resumed.appendBlocked);
        EXPECT_FALSE(Exists(std::string(kLogFile) + ".bad"));
    }
    WriteFile(kLogFile, "0 11 host TOP_LEAGUE 4 35 1 - - 0\n");
    // An event that no count covers is still handed back in events; only committedIndex tells that
    // it was not committed.
    EXPECT_EQ(league::ResumeLeagueLog(5).events, std::vector<LeagueEvent>{Day(0, 4)});
}

TEST_F(LeagueLogFile, ADamagedLogIsMovedAsideAndAFreshOneStarts) {
    // An older moved log already occupies the target name. The move must replace it, which the
    // comparison with the newer damaged text proves further down.
    WriteFile(std::string(kLogFile) + ".bad", "an older damaged log\n");
    // The event number jumps from 0 to 2, which is enough for the reader to refuse the whole log,
    // including its committed first event.
    const std::string damaged = "0 13 a\ncommitted=1\n2 13 b\ncommitted=3\n";
    WriteFile(kLogFile, damaged);
    norvik::Logger::messages.clear();

    const league::ResumedLog resumed = league::ResumeLeagueLog(5);
    EXPECT_TRUE(resumed.events.empty());
    EXPECT_EQ(resumed.committedIndex, -1);
    EXPECT_TRUE(resumed.lastDayUnknown);
    EXPECT_FALSE(resumed.appendBlocked);
    EXPECT_TRUE(Logged("OnlineLeagueLobbyState: the league log could not be read; the last advanced day is UNKNOWN"));
    EXPECT_TRUE(Logged("leaguelog5.txt.bad"));
    EXPECT_EQ(ReadFile(std::string(kLogFile) + ".bad"), damaged);
    // The damaged file has to be gone from the live path, since appending adds to whatever is
    // there and the new event 0 would follow the old lines.
    EXPECT_FALSE(Exists(kLogFile));

    // The next commit, numbered from 0, starts a log that reads.
    ASSERT_TRUE(league::AppendLogEvent(Left(0, "gm2"), 5));
    LeagueLog log;
    EXPECT_TRUE(league::ReadLogFile(league::LeagueLogPath(5), log));
    EXPECT_EQ(log.events.size(), 1u);
}

TEST_F(LeagueLogFile, ADamagedLogThatCannotBeMovedBlocksAppending) {
    // A folder with content where the damaged log would go.
    WriteFile(std::string(kLogFile) + ".bad/keep.txt", "x");
    WriteFile(kLogFile, "not a log line\n");
    const league::ResumedLog resumed = league::ResumeLeagueLog(5);
    // With the move failed, the unreadable lines are still at the live path, so the host is told
    // not to append. The file itself must stay as it was.
    EXPECT_TRUE(resumed.appendBlocked);
    EXPECT_TRUE(resumed.lastDayUnknown);
    EXPECT_EQ(ReadFile(kLogFile), "not a log line\n");
}

// No log is not the same as a damaged one: the day is unknown in both cases, but here there is
// nothing to move and appending stays open.
TEST_F(LeagueLogFile, AMissingLogLeavesTheDayUnknownAndMovesNothing) {
    const league::ResumedLog resumed = league::ResumeLeagueLog(5);
    EXPECT_TRUE(resumed.lastDayUnknown);
    EXPECT_FALSE(resumed.appendBlocked);
    EXPECT_FALSE(Exists(std::string(kLogFile) + ".bad"));
}

TEST(LeaguePendingTrades, AnOfferStaysOpenUntilAnEqualOneIsAccepted) {
    const LeagueEvent a = Offer(LeagueEvent::TradeProposed, "boston", "carolina", 1, 3);
    const LeagueEvent b = Offer(LeagueEvent::TradeProposed, "boston", "carolina", 2, 3);
    // The acceptance names the offer's deal; its year and day do not count.
    const LeagueEvent acceptA = Offer(LeagueEvent::TradeAccepted, "boston", "carolina", 1, 9);
    LeagueLog log;
    log.events = {a, Left(1, "gm2"), b, acceptA};
    // Offers are listed for the club they were made to, the second club. The acceptance closes the
    // offer with key 1, the one with key 2 stays open, and boston, which made both, has none
    // waiting.
    EXPECT_EQ(league::PendingTradesFor(log, "carolina"), std::vector<TradeProposal>{b.trade});
    EXPECT_TRUE(league::PendingTradesFor(log, "boston").empty());

    // An acceptance closes one offer, not all equal ones: of two identical offers and one
    // acceptance, one offer remains.
    EXPECT_EQ(league::PendingTradesFor(std::vector<LeagueEvent>{a, a, acceptA}, "carolina"),
              std::vector<TradeProposal>{a.trade});
    // An acceptance before its offer, or of another deal, consumes nothing.
    const LeagueEvent otherPick = Offer(LeagueEvent::TradeAccepted, "boston", "carolina", 3, 3);
    EXPECT_EQ(league::PendingTradesFor(std::vector<LeagueEvent>{acceptA, a, otherPick}, "carolina"),
              std::vector<TradeProposal>{a.trade});
    TradeProposal changedClub = a.trade;
    // The key is unchanged here, so the asset's pick club must take part in the comparison by
    // itself.
    changedClub.firstGives[0].pickClub = "vegas";
    EXPECT_FALSE(league::SameTradeOffer(a.trade, changedClub));
    TradeProposal changedDay = a.trade;
    changedDay.day = 40;
    changedDay.seasonYear = 1999;
    EXPECT_TRUE(league::SameTradeOffer(a.trade, changedDay));
}
