// Round trips through the archive: a season of games folded game by game
// with SeasonStatTable::Record equals, line for line, the table rebuilt from
// the archived game lines; transactions and injuries come back as written.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "history/historyRepository.h"
#include "history/injuryArchive.h"
#include "history/transactionArchive.h"
#include "historyFixture.h"
#include "league/roster.h"

namespace {

using historytest::ArchiveTest;

// A small fixed generator, so the games are the same on every run.
struct Lcg {
    // Each Lcg starts from this fixed seed, so a new one replays the same sequence of draws.
    uint32_t state = 12345;
    // Returns a value from 0 to bound - 1, and bound must be above zero because it is the divisor.
    // The state wraps modulo 2^32 by unsigned arithmetic. The low 8 bits are dropped because they
    // repeat after short cycles in a generator of this kind, and the 24 bits that remain always
    // fit a positive int32_t.
    int32_t Next(int32_t bound) {
        state = state * 1664525u + 1013904223u;
        return static_cast<int32_t>((state >> 8) % static_cast<uint32_t>(bound));
    }
};

// Fills every place with values that follow from its index, so a wrong line in a failed comparison
// can be traced back to its player. Skater i gets the key keyBase + i and goalie i gets keyBase +
// 100 + i, so the bases of two clubs must lie far enough apart; the test uses 1000 and 2000.
Roster MakeRoster(const std::string& club, uint64_t keyBase, const std::string& namePrefix) {
    Roster r;
    r.teamId = club;
    for (int i = 0; i < kRosterSkaters; ++i) {
        Player& p = SkaterAtPlace(r, i);
        // MakeGame files its stat lines under these same ids, so id and place must stay equal
        // here.
        p.id = i;
        p.key = keyBase + static_cast<uint64_t>(i);
        p.jersey = i + 2;
        p.name = namePrefix + std::to_string(i);
    }
    // Quotes and commas travel unchanged.
    SkaterAtPlace(r, 3).name = "O'Neil, \"Jr\"";
    for (int i = 0; i < kRosterGoalies; ++i) {
        // Goalie ids start at 100, and MakeGame picks 100 or 101.
        r.goalies[i].id = 100 + i;
        r.goalies[i].key = keyBase + 100 + static_cast<uint64_t>(i);
        r.goalies[i].jersey = 30 + i;
        r.goalies[i].name = namePrefix + "Goalie" + std::to_string(i);
    }
    return r;
}

// Draws one game's lines for both sides. The order of the draws is part of the result: adding,
// removing or moving a Next call changes every later number of the season.
GameStats MakeGame(Lcg& rng, bool homeFirst) {
    GameStats stats;
    for (int side = 0; side < 2; ++side) {
        // With homeFirst true side 0 is the home club, with false side 1 is. The test passes
        // bostonHome, so Boston's lines are drawn first in every game, at home or away.
        const bool home = (side == 0) == homeFirst;
        for (int id = 0; id < kRosterSkaters; ++id) {
            // The draw comes before the line is requested, so a skater who sits out gets no line
            // for this game and the games played differ between players.
            if (rng.Next(5) == 0) continue;  // some players sit some games out
            PlayerStatLine& p = stats.player(home, id, "");
            p.goals = rng.Next(3);
            p.assists = rng.Next(3);
            // Gives -2 to 2, so negative values make the round trip too.
            p.plusMinus = rng.Next(5) - 2;
            p.penaltyMinutes = rng.Next(3) * 2;
            p.hits = rng.Next(4);
            p.shots = rng.Next(6);
            p.fights = rng.Next(10) == 0 ? 1 : 0;
            p.blockedShots = rng.Next(3);
            p.takeaways = rng.Next(3);
            p.giveaways = rng.Next(3);
            p.faceoffsTaken = rng.Next(12);
            // Integer division: 11 faceoffs taken give 5 won, never more than were taken.
            p.faceoffsWon = p.faceoffsTaken / 2;
            p.powerPlayGoals = rng.Next(2);
            // Built on the goals, so the points are never fewer than the goals.
            p.powerPlayPoints = p.powerPlayGoals + rng.Next(2);
            p.shortHandedGoals = rng.Next(8) == 0 ? 1 : 0;
            p.shortHandedPoints = p.shortHandedGoals;
            p.gameWinningGoals = rng.Next(10) == 0 ? 1 : 0;
            p.overtimeGoals = rng.Next(30) == 0 ? 1 : 0;
            // Halves and quarters add up exactly in both float and double.
            p.timeOnIce = static_cast<float>(600 + rng.Next(900)) + 0.5f;
            // The quarter is a binary fraction, so a season's sum has no rounding that depends on
            // the order or type of the addition.
            p.powerPlayTime = static_cast<float>(rng.Next(240)) + 0.25f;
            p.shortHandedTime = static_cast<float>(rng.Next(120));
        }
        // One goalie per side and game, one of two at random, so both build up a record of their
        // own.
        GoalieStatLine& g = stats.goalie(home, 100 + rng.Next(2), "");
        // Exactly one of wins and losses is 1. The two sides draw independently, since only the
        // tables are compared and not the sense of the result.
        g.wins = rng.Next(2);
        g.losses = 1 - g.wins;
        g.saves = 20 + rng.Next(15);
        g.shotsAgainst = g.saves + rng.Next(5);
        // Saves and goals against add up to the shots: 25 saves on 27 shots leave 2 goals, and 0
        // goals make a shutout.
        g.goalsAgainst = g.shotsAgainst - g.saves;
        g.shutouts = g.goalsAgainst == 0 ? 1 : 0;
        g.minutes = 60.0f + static_cast<float>(rng.Next(2)) * 2.5f;
    }
    return stats;
}

// The comparison goes index by index, so the table built in memory is first put in the order club,
// number, name. Lines equal in all three keep the order in which they were recorded.
template <typename Line>
void SortLikeTheArchive(std::vector<Line>& lines) {
    std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) {
        return std::tie(a.club, a.number, a.name) < std::tie(b.club, b.number, b.name);
    });
}

// The whole numbers and strings are compared as one tuple of references; a field added to
// SeasonSkaterLine is only checked once it is listed on both sides.
void ExpectSameSkater(const SeasonSkaterLine& a, const SeasonSkaterLine& b) {
    EXPECT_EQ(std::tie(a.club, a.name, a.number, a.key, a.clubCount, a.gamesPlayed, a.goals, a.assists, a.plusMinus,
                       a.penaltyMinutes, a.hits, a.shots, a.fights, a.blockedShots, a.takeaways, a.giveaways,
                       a.faceoffsTaken, a.faceoffsWon, a.powerPlayGoals, a.powerPlayPoints, a.shortHandedGoals,
                       a.shortHandedPoints, a.gameWinningGoals, a.overtimeGoals),
              std::tie(b.club, b.name, b.number, b.key, b.clubCount, b.gamesPlayed, b.goals, b.assists, b.plusMinus,
                       b.penaltyMinutes, b.hits, b.shots, b.fights, b.blockedShots, b.takeaways, b.giveaways,
                       b.faceoffsTaken, b.faceoffsWon, b.powerPlayGoals, b.powerPlayPoints, b.shortHandedGoals,
                       b.shortHandedPoints, b.gameWinningGoals, b.overtimeGoals));
    // Ice times are compared exactly, without a tolerance, which holds because MakeGame only uses
    // halves and quarters.
    EXPECT_EQ(a.timeOnIce, b.timeOnIce);
    EXPECT_EQ(a.powerPlayTimeOnIce, b.powerPlayTimeOnIce);
    EXPECT_EQ(a.shortHandedTimeOnIce, b.shortHandedTimeOnIce);
    // Guards the indexing of b below. A failed ASSERT leaves only this helper, so the caller goes
    // on to the next player.
    ASSERT_EQ(a.recentGames.size(), b.recentGames.size());
    for (size_t i = 0; i < a.recentGames.size(); ++i) {
        EXPECT_EQ(a.recentGames[i].points, b.recentGames[i].points) << i;
        EXPECT_EQ(a.recentGames[i].plusMinus, b.recentGames[i].plusMinus) << i;
    }
}

// The goalie counterpart, with the same rules: one tuple, exact minutes, and equal list lengths
// before the recent games are indexed.
void ExpectSameGoalie(const SeasonGoalieLine& a, const SeasonGoalieLine& b) {
    EXPECT_EQ(std::tie(a.club, a.name, a.number, a.key, a.clubCount, a.gamesPlayed, a.wins, a.losses, a.ties,
                       a.shutouts, a.saves, a.shotsAgainst, a.goalsAgainst),
              std::tie(b.club, b.name, b.number, b.key, b.clubCount, b.gamesPlayed, b.wins, b.losses, b.ties,
                       b.shutouts, b.saves, b.shotsAgainst, b.goalsAgainst));
    EXPECT_EQ(a.minutesPlayed, b.minutesPlayed);
    ASSERT_EQ(a.recentGames.size(), b.recentGames.size());
    for (size_t i = 0; i < a.recentGames.size(); ++i) {
        EXPECT_EQ(a.recentGames[i].saves, b.recentGames[i].saves) << i;
        EXPECT_EQ(a.recentGames[i].shotsAgainst, b.recentGames[i].shotsAgainst) << i;
    }
}

class ArchiveRoundTrip : public ArchiveTest {};

}  // namespace

TEST_F(ArchiveRoundTrip, ArchivedGamesRebuildTheSeasonTableLineForLine) {
    const int32_t run = HistoryRepository::CreateRun(db, "franchise", "TOP_LEAGUE", "boston", 2031);
    // The first run of a fresh archive gets the number 1.
    ASSERT_EQ(run, 1);
    const Roster boston = MakeRoster("boston", 1000, "Bos");
    const Roster toronto = MakeRoster("toronto", 2000, "Tor");
    // Halfway through, a Boston skater is traded to Toronto under a new number.
    Roster torontoAfterTrade = toronto;
    // The copy takes the key 1005 and the name Bos5 along, so one key appears under two clubs. The
    // id must then become 17, the place he fills, or MakeGame's lines for id 17 would not match
    // him.
    SkaterAtPlace(torontoAfterTrade, 17) = SkaterAtPlace(boston, 5);
    SkaterAtPlace(torontoAfterTrade, 17).id = 17;
    SkaterAtPlace(torontoAfterTrade, 17).jersey = 77;

    Lcg rng;
    SeasonStatTable season;
    SeasonStatTable playoffs;
    // Games 0 to 11 use Toronto's first roster and 12 to 24 the one after the trade. Boston is at
    // home in the even games.
    for (int32_t game = 0; game < 25; ++game) {
        const Roster& away = game < 12 ? toronto : torontoAfterTrade;
        const bool bostonHome = game % 2 == 0;
        const GameStats stats = MakeGame(rng, bostonHome);
        const std::string& home = bostonHome ? boston.teamId : away.teamId;
        const std::string& visitor = bostonHome ? away.teamId : boston.teamId;
        const Roster& homeRoster = bostonHome ? boston : away;
        const Roster& visitorRoster = bostonHome ? away : boston;
        // A fresh table for each game holds that game's lines alone, which is what the archive is
        // given. The running table records the same stats, so both ways start from identical
        // input.
        SeasonStatTable one;
        one.Record(stats, home, homeRoster, visitor, visitorRoster);
        // Games 0 to 21 are the regular season, and 22 to 24 go to a playoff table of their own.
        const bool playoff = game >= 22;
        (playoff ? playoffs : season).Record(stats, home, homeRoster, visitor, visitorRoster);
        ASSERT_TRUE(HistoryRepository::RecordGame(db, run, 2031, game, playoff, home, visitor, 3, 2, false, one));
    }

    struct Expect {
        // A pointer, so that the sort below works on the table itself and not on a copy.
        SeasonStatTable* table;
        bool playoffs;
    };
    for (const Expect& e : {Expect{&season, false}, Expect{&playoffs, true}}) {
        SCOPED_TRACE(e.playoffs ? "playoffs" : "regular season");
        SortLikeTheArchive(e.table->skaters);
        SortLikeTheArchive(e.table->goalies);
        const SeasonStatTable back = HistoryRepository::LoadSeasonTable(db, run, 2031, e.playoffs);
        // Both sizes are asserted first, because the loops index the two tables together.
        ASSERT_EQ(back.skaters.size(), e.table->skaters.size());
        ASSERT_EQ(back.goalies.size(), e.table->goalies.size());
        for (size_t i = 0; i < back.skaters.size(); ++i) {
            SCOPED_TRACE(back.skaters[i].name);
            ExpectSameSkater(back.skaters[i], e.table->skaters[i]);
        }
        for (size_t i = 0; i < back.goalies.size(); ++i) ExpectSameGoalie(back.goalies[i], e.table->goalies[i]);
    }
    // The regular season held more than ten games for most players: the
    // lists are cut to the latest ten.
    size_t fullLists = 0;
    // Each full list adds 1. With 22 regular games and four chances in five to play, a skater who
    // stays in place averages about 17 games, well over ten.
    for (const SeasonSkaterLine& s : season.skaters) fullLists += s.recentGames.size() == kRecentGamesKept;
    EXPECT_GT(fullLists, 10u);
    // No cup game was archived, so the cup table must stay empty and not pick up league games.
    EXPECT_TRUE(HistoryRepository::LoadCupSeasonTable(db, run, 2031).skaters.empty());
}

TEST_F(ArchiveRoundTrip, TransactionsComeBackAsWrittenNewestFirst) {
    std::vector<Transaction> written;
    for (int i = 0; i < 5; ++i) {
        Transaction t;
        // Gives 2030 for the first three and 2031 for the last two. The days rise from -2 to 28,
        // so every entry is newer than the one before it.
        t.seasonYear = 2030 + i / 3;
        t.day = i == 0 ? -2 : i * 7;
        // The last key has all 64 bits set, beyond the range of a signed 64-bit integer, so it
        // shows that keys survive storage bit for bit.
        t.playerKey = i == 4 ? 0xFFFFFFFFFFFFFFFFull : 500u + static_cast<uint64_t>(i);
        t.playerName = i == 2 ? "O'Neil, \"Jr\"" : "Player " + std::to_string(i);
        t.position = i == 1 ? "G" : "C";
        t.fromClub = i == 3 ? "" : "st_john's";
        t.toClub = i == 2 ? "" : "boston";
        // The types are 0, 4, 8, 12 and 42; each number has to come back unchanged.
        t.type = static_cast<TransactionType>(i == 4 ? 42 : i * 4);
        t.tradeId = i;
        t.contractId = -i;
        t.notes = i == 1 ? "cap hit 1,250; \"two-way\"" : "";
        written.push_back(t);
    }
    ASSERT_TRUE(TransactionRepository::RecordTransactions(db, 3, written));
    // With 0 as the last argument the load returns all five entries.
    const std::vector<Transaction> back = TransactionRepository::LoadTransactions(db, 3, 0);
    ASSERT_EQ(back.size(), written.size());
    // Newest season first, then latest day: the written order reversed.
    for (size_t i = 0; i < back.size(); ++i) {
        const Transaction& a = back[i];
        const Transaction& b = written[written.size() - 1 - i];
        SCOPED_TRACE(b.playerName);
        EXPECT_EQ(std::tie(a.seasonYear, a.day, a.playerKey, a.playerName, a.position, a.fromClub, a.toClub, a.type,
                           a.tradeId, a.contractId, a.notes),
                  std::tie(b.seasonYear, b.day, b.playerKey, b.playerName, b.position, b.fromClub, b.toClub, b.type,
                           b.tradeId, b.contractId, b.notes));
    }
}

TEST_F(ArchiveRoundTrip, InjuriesComeBackAsWrittenNewestFirst) {
    std::vector<InjuryEvent> written;
    for (int i = 0; i < 4; ++i) {
        InjuryEvent e;
        // The last key has its top bit set and would be negative if read as signed, yet it must
        // come back as the same unsigned value.
        e.playerKey = i == 3 ? 0x8000000000000001ull : 900u + static_cast<uint64_t>(i);
        e.playerName = i == 1 ? "D'Arcy, \"Ace\"" : "Hurt " + std::to_string(i);
        e.injuryName = i == 2 ? "" : "knee, left";
        e.daysOut = 3 * i;
        // The one illness is also the entry with an empty injury name, so the flag has to be
        // stored by itself.
        e.illness = i == 2;
        // Two events fall in 2030 and two in 2031, with days 10 to 13, so the newest-first load is
        // again the written order reversed.
        e.seasonYear = 2030 + i / 2;
        e.day = 10 + i;
        e.club = i == 0 ? "" : "st_john's";
        written.push_back(e);
    }
    ASSERT_TRUE(InjuryEventRepository::RecordInjuryEvents(db, 2, written));
    const std::vector<InjuryEvent> back = InjuryEventRepository::LoadInjuryEvents(db, 2, 0);
    ASSERT_EQ(back.size(), written.size());
    for (size_t i = 0; i < back.size(); ++i) {
        const InjuryEvent& a = back[i];
        const InjuryEvent& b = written[written.size() - 1 - i];
        EXPECT_EQ(std::tie(a.playerKey, a.playerName, a.injuryName, a.daysOut, a.illness, a.seasonYear, a.day, a.club),
                  std::tie(b.playerKey, b.playerName, b.injuryName, b.daysOut, b.illness, b.seasonYear, b.day, b.club));
    }
}
