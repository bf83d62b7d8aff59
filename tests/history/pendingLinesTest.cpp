// The pending game lines: every reader answers the same whether a day's lines
// are folded in or still pending, a fold leaves the indexed tables as direct
// writes would, a failed fold moves nothing and says so once, an archive of
// the layout before the pending tables opens and takes new games, and a
// writer killed at any moment leaves whole days and a sound file.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/logger.h"
#include "history/historyRepository.h"
#include "historyFixture.h"

namespace {

using historytest::ArchiveTest;
using historytest::GameLines;
using historytest::Goalie;
using historytest::Skater;

// These are the ids CreateRun hands out, in this order, in a fresh archive, and Build asserts
// both. The tests that skip Build use run 1 without creating it first.
constexpr int32_t kRun = 1;
constexpr int32_t kCollegeRun = 2;
// Key 11 is the skater who changes club between the seasons and 14 is the goalie Kim, so a reader
// limited to these keys has both a skater and a goalie to find.
const std::vector<uint64_t> kSomeKeys{11, 14};

// When the builder folds what it wrote.
enum class Folds { EveryGame, AfterFirstSeason, Never };

// One game's lines; the statistics vary by game so that sums and the last
// ten games tell the games apart, and the times carry fractions.
SeasonStatTable Lines(int32_t game, const std::string& home, const std::string& away, int32_t year) {
    const bool moved = year > 2030;  // key 11 changes club, number and name
    // Keys 12 and 13 stay put in both years. Key 0 stands for a player without a key, who can be
    // told apart only by his name, so he covers the lookups that go by name.
    std::vector<SeasonSkaterLine> skaters{
        Skater(moved ? away : home, moved ? 19 : 9, moved ? "Ann B" : "Ann", 11),
        Skater(home, 10, "Bea", 12),
        Skater(away, 11, "Cy", 13),
        Skater(home, 44, "Old Guy", 0),
    };
    for (size_t i = 0; i < skaters.size(); ++i) {
        SeasonSkaterLine& s = skaters[i];
        // The seed depends on game, place in the list and year, so neighbouring games rarely agree
        // in every column. Game 0, first skater, 2030 gives seed 2030: 2 goals, 2 assists,
        // plus-minus 0 - 2 = -2, 2 shots and 0 hits.
        const int32_t seed = game * 7 + static_cast<int32_t>(i) * 3 + year;
        s.goals = seed % 3;
        s.assists = seed % 4;
        s.plusMinus = seed % 5 - 2;
        s.shots = seed % 6;
        s.hits = seed % 2;
        s.powerPlayGoals = seed % 3 == 0;
        // Seed 2030 gives 2030 % 97 = 90, hence about 901.37 + 100.17 = 1001.54 seconds. Such
        // values have no exact binary form, so a float sum can change in its last digits when its
        // rows are added in another order; the comparisons between archives would then notice a
        // fold that reorders lines.
        s.timeOnIce = 901.37f + static_cast<float>(seed % 97) * 1.113f;
        s.powerPlayTimeOnIce = 60.25f + static_cast<float>(seed % 7);
        s.shortHandedTimeOnIce = 12.5f + static_cast<float>(seed % 5) * 0.7f;
    }
    std::vector<SeasonGoalieLine> goalies{Goalie(away, 30, "Kim", 14), Goalie(home, 31, "Lou", 15)};
    for (size_t i = 0; i < goalies.size(); ++i) {
        SeasonGoalieLine& g = goalies[i];
        // Saves run from 20 to 28, and the shots are derived from them so that shots minus saves
        // equals the 2 goals against.
        g.saves = 20 + (game + static_cast<int32_t>(i)) % 9;
        g.shotsAgainst = g.saves + 2;
        g.goalsAgainst = 2;
        // The parity of game plus position gives exactly one of the two goalies the win: in game 0
        // Kim gets 0 wins and 1 loss, Lou 1 win and 0 losses. This does not look at the score set
        // in Game.
        g.wins = (game + static_cast<int32_t>(i)) % 2;
        g.losses = 1 - g.wins;
        g.minutesPlayed = 60.0f + static_cast<float>(game % 3) * 1.37f;
    }
    return GameLines(std::move(skaters), std::move(goalies));
}

ArchivedGame Game(int32_t index, GamePhase phase, const std::string& home, const std::string& away, int32_t year) {
    ArchivedGame game;
    game.index = index;
    game.phase = phase;
    game.result = GameResult{home, away, 3 + index % 2, 2, index % 3 == 0, 3};
    // The phase shifts the number that feeds the seeds, so game 0 of the regular season, of the
    // playoffs and of the cup carry different statistics. Without the shift a reader that mixed up
    // the phases could still give matching numbers.
    game.lines = Lines(index + static_cast<int32_t>(phase) * 50, home, away, year);
    return game;
}

// Two seasons of run 1 (regular days of two games written as the hub writes
// them, single playoff and cup games written one by one, feeder seasons) and
// a college run whose playoff games count as its regular season.
void Build(Database& db, Folds folds) {
    // SQLite no longer waits for the disk on each commit, which matters because the reader test
    // builds an archive for every reader and fold pattern. Only a power cut or system crash could
    // harm such a file, and no test that uses Build depends on surviving one.
    ASSERT_TRUE(db.exec("PRAGMA synchronous = OFF;"));
    ASSERT_EQ(HistoryRepository::CreateRun(db, "franchise", "TOP_LEAGUE", "boston", 2030), kRun);
    ASSERT_EQ(HistoryRepository::CreateRun(db, "season", "COLLEGE_TIER_1", "bc", 2030), kCollegeRun);
    // Folds after a write only in the EveryGame pattern. An ASSERT inside a lambda leaves just the
    // lambda, so Build would run on after a failed fold; the callers' ASSERT_NO_FATAL_FAILURE is
    // what then stops the test.
    const auto written = [&] {
        if (folds == Folds::EveryGame) {
            ASSERT_TRUE(history::FoldPendingLines(db));
        }
    };
    for (int32_t year : {2030, 2031}) {
        for (int32_t day = 0; day < 3; ++day) {
            // Day d holds the indexes 2d and 2d + 1, so a season has games 0 to 5. Home ice
            // between boston and toronto swaps on day 1, which puts key 11 on both clubs within a
            // single season.
            const std::vector<ArchivedGame> games{
                Game(day * 2, GamePhase::Regular, day % 2 ? "toronto" : "boston", day % 2 ? "boston" : "toronto",
                     year),
                Game(day * 2 + 1, GamePhase::Regular, "ottawa", "boston", year)};
            // The reference archive gets the same games in the same order, but one per call with a
            // fold after each, so its line tables never receive more than one game at a time.
            // Keeping the order equal is what allows the row-for-row comparison of the two
            // archives.
            if (folds == Folds::EveryGame) {
                for (const ArchivedGame& g : games) {
                    ASSERT_TRUE(HistoryRepository::RecordGames(db, kRun, year, {g}));
                    written();
                }
            } else {
                ASSERT_TRUE(HistoryRepository::RecordGames(db, kRun, year, games));
            }
        }
        // These calls take the score as arguments, so only the lines of the built game are used
        // and its result is ignored. Index 1 is the overtime game.
        for (int32_t index : {0, 1}) {
            const ArchivedGame g = Game(index, GamePhase::Playoff, "boston", "toronto", year);
            ASSERT_TRUE(HistoryRepository::RecordGame(db, kRun, year, index, true, "boston", "toronto", 4, 1,
                                                      index == 1, g.lines));
            written();
        }
        const ArchivedGame cup = Game(0, GamePhase::CupPhase, "can", "swe", year);
        ASSERT_TRUE(HistoryRepository::RecordCupGame(db, kRun, year, 0, "can", "swe", 2, 1, false, cup.lines));
        written();
        // The college run gets no regular games at all. A regular-season answer for it can
        // therefore be filled only from these games, which are flagged as playoff.
        const ArchivedGame college = Game(0, GamePhase::Playoff, "bc", "bu", year);
        ASSERT_TRUE(HistoryRepository::RecordGame(db, kCollegeRun, year, 0, true, "bc", "bu", 2, 0, false,
                                                  college.lines));
        written();
        // Key 11 also gets a season total in another league, so his career mixes game lines with a
        // stored season. This is no game line, so no call to written follows it.
        SeasonStatTable feeder = GameLines({Skater("hershey", 9, "Ann", 11)});
        feeder.skaters[0].goals = 5;
        ASSERT_TRUE(HistoryRepository::RecordPlayerSeasons(db, kRun, year, {{"MINOR", feeder}}));
        // From here 2030 sits in the indexed tables while everything written for 2031 stays
        // pending, so a reader has to bring both halves together.
        if (folds == Folds::AfterFirstSeason && year == 2030) {
            ASSERT_TRUE(history::FoldPendingLines(db));
        }
    }
}

// Adds up both pending tables, so 0 means that neither skaters nor goalies are waiting for a fold.
int Pending(Database& db) {
    int rows = 0;
    for (const char* table : {history::kPendingSkaterLines, history::kPendingGoalieLines})
        for (const DbRow& r : db.query(std::string("SELECT COUNT(*) FROM ") + table + ";"))
            rows += std::stoi(r[0]);
    return rows;
}

template <class T>
bool Empty(const std::vector<T>& v) {
    return v.empty();
}
template <class K, class V>
bool Empty(const std::map<K, V>& m) {
    return m.empty();
}
// One filled half is enough here, since a cup or playoff table is compared as a whole; the pair
// overload below is stricter.
bool Empty(const SeasonStatTable& t) { return t.skaters.empty() && t.goalies.empty(); }
// A meeting without a top scorer counts as empty too: the scorer has to come from the lines, so a
// reader that found the game but missed its pending lines would be caught.
bool Empty(const LastMeeting& m) { return !m.found || m.topScorer.empty(); }
template <class A, class B>
bool Empty(const std::pair<A, B>& p) {
    // Either empty half makes the pair empty, so a career table must name both skaters and goalies
    // to prove anything. This template has to stay below the overloads it calls, because they are
    // looked up from where it is defined.
    return Empty(p.first) || Empty(p.second);
}

// A reader's answers on two archives: whether they are equal, and whether
// the first says anything at all (an empty answer would prove nothing).
struct Reader {
    const char* name;
    std::function<std::pair<bool, bool>(Database&, Database&)> compare;
    bool folds = true;  // false: answers while the lines stay pending
};

// Hides the differing return types of the readers behind one signature. The closure copies the
// read function because the Reader lives on in a static list after this call returns.
template <class Read>
Reader Case(const char* name, Read read, bool folds = true) {
    return {name,
            [read](Database& a, Database& b) {
                // The order of the arguments matters: only the first answer is tested for
                // emptiness, so the archive with pending lines must be passed first. Once the two
                // are equal, the second needs no test of its own.
                const auto first = read(a);
                const auto second = read(b);
                return std::pair{first == second, !Empty(first)};
            },
            folds};
}

// Turns a career table into a pair that can be compared with == and passed to Empty. Only its
// skaters and goalies take part in the comparison.
std::pair<std::vector<CareerSkaterLine>, std::vector<CareerGoalieLine>> Split(const CareerTable& t) {
    return {t.skaters, t.goalies};
}

// Add a case here for a new reader, and pass false as the last argument if it must answer without
// folding. Its arguments have to match something Build writes, or the test fails on the empty
// answer. The two last-meeting cases are the ones that leave lines pending.
const std::vector<Reader>& Readers() {
    using H = HistoryRepository;
    static const std::vector<Reader> readers{
        Case("career seasons, regular",
             [](Database& db) { return H::LoadCareerSkaterSeasons(db, 11, CareerContext::Regular, kRun, ""); }),
        Case("career seasons, playoffs",
             [](Database& db) { return H::LoadCareerSkaterSeasons(db, 11, CareerContext::Playoff, kRun, ""); }),
        Case("career seasons, cup",
             [](Database& db) { return H::LoadCareerSkaterSeasons(db, 11, CareerContext::Cup, kRun, "Ann B"); }),
        Case("career seasons, college playoffs as regular",
             [](Database& db) { return H::LoadCareerSkaterSeasons(db, 12, CareerContext::Regular, kCollegeRun, ""); }),
        Case("goalie career seasons",
             [](Database& db) { return H::LoadCareerGoalieSeasons(db, 14, CareerContext::Regular, kRun, "Kim"); }),
        Case("player card season rows", [](Database& db) { return H::LoadSkaterSeasonRows(db, 11, kRun, ""); }),
        Case("player card rows of a keyless player",
             [](Database& db) { return H::LoadSkaterSeasonRows(db, 0, kRun, "Old Guy"); }),
        Case("player card goalie rows", [](Database& db) { return H::LoadGoalieSeasonRows(db, 14, kRun, ""); }),
        Case("leaders, regular",
             [](Database& db) { return Split(H::LoadCareerTable(db, CareerContext::Regular, kRun)); }),
        Case("leaders, playoffs",
             [](Database& db) { return Split(H::LoadCareerTable(db, CareerContext::Playoff, kRun)); }),
        Case("records of some players",
             [](Database& db) { return Split(H::LoadCareerTotals(db, CareerContext::Regular, kRun, &kSomeKeys)); }),
        Case("games before a season",
             [](Database& db) { return H::CareerGamesBefore(db, kRun, 2031, "TOP_LEAGUE", "TOP_LEAGUE"); }),
        Case("season table", [](Database& db) { return H::LoadSeasonTable(db, kRun, 2031, false); }),
        Case("first season's table", [](Database& db) { return H::LoadSeasonTable(db, kRun, 2030, false); }),
        Case("playoff table", [](Database& db) { return H::LoadSeasonTable(db, kRun, 2031, true); }),
        Case("cup table", [](Database& db) { return H::LoadCupSeasonTable(db, kRun, 2030); }),
        Case("hall of fame season clubs", [](Database& db) { return H::LoadRunSeasonClubs(db, kRun); }),
        Case("season clubs of some players", [](Database& db) { return H::LoadRunSeasonClubs(db, kRun, &kSomeKeys); }),
        Case("cup appearances", [](Database& db) { return H::LoadRunCupAppearances(db, kRun); }),
        Case(
            "last meeting", [](Database& db) { return H::LoadLastMeeting(db, kRun, 2031, "boston", "toronto"); },
            false),
        Case(
            "last meeting of the first season",
            [](Database& db) { return H::LoadLastMeeting(db, kRun, 2030, "ottawa", "boston"); }, false),
    };
    return readers;
}

class PendingLines : public ArchiveTest {
protected:
    // A fresh archive file of its own beside the fixture's.
    void Open(Database& archive, const std::string& name) {
        // The reader test opens the same name again and again. With the former file still there,
        // CreateRun would not return ids 1 and 2 and Build would stop at its first assertions.
        // Removing a file that does not exist is no error.
        std::filesystem::remove(base() / name);
        ASSERT_TRUE(archive.open((base() / name).string()));
    }
    // The message list is shared by the whole process and may hold lines from earlier tests, so
    // callers compare the count before and after rather than expecting a fixed number.
    static int FoldLines() {
        int lines = 0;
        for (const norvik::LogEntry& e : norvik::Logger::messages)
            if (e.message.find("could not fold the pending game lines") != std::string::npos) ++lines;
        return lines;
    }
};

}  // namespace

TEST_F(PendingLines, EveryReaderAnswersTheSameWhetherTheLinesAreFoldedOrNot) {
    Database direct;
    Open(direct, "direct.db");
    // A fatal assertion inside Build returns from Build alone. This wrapper ends the test as well,
    // so no reader is judged on a half-built archive.
    ASSERT_NO_FATAL_FAILURE(Build(direct, Folds::EveryGame));
    ASSERT_EQ(Pending(direct), 0);
    for (const Reader& reader : Readers()) {
        for (Folds folds : {Folds::Never, Folds::AfterFirstSeason}) {
            SCOPED_TRACE(std::string(reader.name) + (folds == Folds::Never ? ", nothing folded" : ", half folded"));
            // Each combination needs its own archive, because the first reader that folds would
            // leave nothing pending for the next one.
            Database archive;
            Open(archive, "archive.db");
            ASSERT_NO_FATAL_FAILURE(Build(archive, folds));
            // Guards the premise: with nothing pending, both archives would be in the same state
            // and their agreement would show nothing.
            ASSERT_GT(Pending(archive), 0);
            const auto [same, said] = reader.compare(archive, direct);
            EXPECT_TRUE(same);
            EXPECT_TRUE(said);
            if (reader.folds) {
                EXPECT_EQ(Pending(archive), 0) << "a reader of the line tables folds first";
            } else {
                EXPECT_GT(Pending(archive), 0) << "asked before every match, it leaves the lines pending";
            }
        }
    }
}

TEST_F(PendingLines, AFoldLeavesTheLineTablesRowForRowAsDirectWritesWould) {
    Database direct;
    Open(direct, "direct.db");
    ASSERT_NO_FATAL_FAILURE(Build(direct, Folds::EveryGame));
    Database late;
    Open(late, "late.db");
    ASSERT_NO_FATAL_FAILURE(Build(late, Folds::Never));
    // Shows that the skater rows compared below can only have come from the single fold, not from
    // the writes themselves.
    EXPECT_EQ(late.query("SELECT COUNT(*) FROM HistorySkaterLines;"), (DbRows{{"0"}}));
    ASSERT_TRUE(history::FoldPendingLines(late));
    EXPECT_EQ(Pending(late), 0);
    for (const char* table : {"HistorySkaterLines", "HistoryGoalieLines", "HistoryGames"}) {
        SCOPED_TRACE(table);
        // Selecting the rowid makes the comparison cover the order of insertion as well as the
        // values: the same rows folded in another order would fail.
        const std::string all = std::string("SELECT rowid, * FROM ") + table + " ORDER BY rowid;";
        const DbRows rows = direct.query(all);
        EXPECT_FALSE(rows.empty());
        EXPECT_EQ(late.query(all), rows);
    }
    // Nothing left: a second fold writes nothing.
    EXPECT_TRUE(history::FoldPendingLines(late));
    const std::string count = "SELECT COUNT(*) FROM HistorySkaterLines;";
    EXPECT_EQ(late.query(count), direct.query(count));
}

TEST_F(PendingLines, AFailedFoldMovesNothingSaysSoOnceAndIsTriedAgainByTheNextReader) {
    // The schema has to exist before the trigger that makes an insert fail can be attached to one
    // of its tables.
    ASSERT_TRUE(HistoryRepository::EnsureSchema(db));
    ASSERT_TRUE(HistoryRepository::RecordGames(db, kRun, 2030,
                                               {Game(0, GamePhase::Regular, "boston", "toronto", 2030),
                                                Game(1, GamePhase::Regular, "toronto", "boston", 2030)}));
    // Two games of four skaters and two goalies leave 12 pending rows, of which 4 are goalies, so
    // a failure on the third goalie insert strikes in the middle of the fold.
    const int pending = Pending(db);
    FailNthInsert("HistoryGoalieLines", 3);  // the skaters go in first, then this undoes them
    const int logged = FoldLines();
    // A reader whose fold fails still returns, answering from the indexed tables alone, which are
    // empty here. The second reader tries and fails again but must not log again.
    EXPECT_TRUE(HistoryRepository::LoadSeasonTable(db, kRun, 2030, false).skaters.empty());
    EXPECT_TRUE(HistoryRepository::LoadSkaterSeasonRows(db, 11, kRun, "").empty());
    EXPECT_EQ(FoldLines(), logged + 1) << "one line for the failure, however many readers meet it";
    EXPECT_EQ(Pending(db), pending);
    EXPECT_EQ(Count("HistorySkaterLines"), 0);
    EXPECT_EQ(Count("HistoryGoalieLines"), 0);
    EXPECT_TRUE(db.exec("BEGIN; COMMIT;"));  // no transaction left open
    // A game written meanwhile joins the others.
    ASSERT_TRUE(
        HistoryRepository::RecordGames(db, kRun, 2030, {Game(2, GamePhase::Regular, "boston", "ottawa", 2030)}));

    // With the trigger gone, the next reader is enough to complete the fold; nothing has to be
    // reset or reopened after the failure.
    DropFailTrigger("HistoryGoalieLines");
    const SeasonStatTable table = HistoryRepository::LoadSeasonTable(db, kRun, 2030, false);
    EXPECT_EQ(Pending(db), 0);
    // Three games are folded together, the two that failed before and the one written in between:
    // 3 x 4 = 12 skater rows and 3 x 2 = 6 goalie rows. Fewer would mean a lost game, more a game
    // moved twice.
    EXPECT_EQ(Count("HistorySkaterLines"), 12);
    EXPECT_EQ(Count("HistoryGoalieLines"), 6);
    // Key 11 plays for two clubs in these games, so the sum over all rows is checked; it is 12
    // however the table groups him.
    int32_t games = 0;
    for (const SeasonSkaterLine& s : table.skaters) games += s.gamesPlayed;
    EXPECT_EQ(games, 12);
}

TEST_F(PendingLines, AnArchiveOfTheLayoutBeforeThePendingTablesOpensReadsAndTakesNewGames) {
    // The layout-12 file as the writers before the pending tables left it:
    // a game with its lines written straight into the indexed tables.
    ASSERT_TRUE(db.exec(
        "CREATE TABLE HistoryMeta (SchemaVersion INTEGER); INSERT INTO HistoryMeta VALUES (12);"
        "CREATE TABLE HistoryRuns (RunID INTEGER PRIMARY KEY AUTOINCREMENT, Mode TEXT, League TEXT, "
        "PlayerTeam TEXT, StartYear INTEGER);"
        "INSERT INTO HistoryRuns (Mode, League, PlayerTeam, StartYear) VALUES ('franchise', 'TOP_LEAGUE', "
        "'boston', 2030);"
        "CREATE TABLE HistoryGames (GameID INTEGER PRIMARY KEY AUTOINCREMENT, RunID INTEGER, SeasonYear INTEGER, "
        "GameIndex INTEGER, Playoff INTEGER, HomeTeamID TEXT, AwayTeamID TEXT, HomeGoals INTEGER, AwayGoals INTEGER, "
        "Overtime INTEGER);"
        "INSERT INTO HistoryGames (RunID, SeasonYear, GameIndex, Playoff, HomeTeamID, AwayTeamID, HomeGoals, "
        "AwayGoals, Overtime) VALUES (1, 2030, 0, 0, 'boston', 'toronto', 3, 2, 0);"
        "CREATE TABLE HistorySkaterLines (GameID INTEGER, RunID INTEGER, SeasonYear INTEGER, Playoff INTEGER, "
        "TeamID TEXT, Number INTEGER, Name TEXT, Goals INTEGER, Assists INTEGER, PlusMinus INTEGER, Pim INTEGER, "
        "Hits INTEGER, Shots INTEGER, PpGoals INTEGER, ShGoals INTEGER, Toi REAL, Takeaways INTEGER DEFAULT 0, "
        "Giveaways INTEGER DEFAULT 0, FaceoffsTaken INTEGER DEFAULT 0, FaceoffsWon INTEGER DEFAULT 0, "
        "PpPoints INTEGER DEFAULT 0, BlockedShots INTEGER DEFAULT 0, GwGoals INTEGER DEFAULT 0, "
        "OtGoals INTEGER DEFAULT 0, PlayerKey INTEGER DEFAULT 0, PpToi REAL DEFAULT 0, PkToi REAL DEFAULT 0, "
        "ShPts INTEGER DEFAULT 0, Fights INTEGER DEFAULT 0);"
        "INSERT INTO HistorySkaterLines (GameID, RunID, SeasonYear, Playoff, TeamID, Number, Name, Goals, Assists, "
        "Toi, PlayerKey) VALUES (1, 1, 2030, 0, 'boston', 9, 'Ann', 2, 1, 1200.5, 11);"
        "CREATE TABLE HistoryGoalieLines (GameID INTEGER, RunID INTEGER, SeasonYear INTEGER, Playoff INTEGER, "
        "TeamID TEXT, Number INTEGER, Name TEXT, Wins INTEGER, Losses INTEGER, Ties INTEGER, Shutouts INTEGER, "
        "Saves INTEGER, ShotsAgainst INTEGER, GoalsAgainst INTEGER, Minutes REAL, PlayerKey INTEGER DEFAULT 0);"
        "INSERT INTO HistoryGoalieLines (GameID, RunID, SeasonYear, Playoff, TeamID, Number, Name, Wins, Saves, "
        "Minutes, PlayerKey) VALUES (1, 1, 2030, 0, 'toronto', 30, 'Kim', 0, 25, 60, 14);"
        "CREATE TABLE HistoryPlayerSeasons (RunID INTEGER, SeasonYear INTEGER, PlayerKey INTEGER, TeamID TEXT, "
        "LeagueID TEXT, Position INTEGER, GP INTEGER, Goals INTEGER, Assists INTEGER, PlusMinus INTEGER, "
        "Pim INTEGER, Hits INTEGER, Shots INTEGER, BlockedShots INTEGER, Takeaways INTEGER, Giveaways INTEGER, "
        "FaceoffsTaken INTEGER, FaceoffsWon INTEGER, PpGoals INTEGER, PpPoints INTEGER, ShGoals INTEGER, "
        "ShPts INTEGER, GwGoals INTEGER, OtGoals INTEGER, Toi REAL, PpToi REAL, PkToi REAL, Wins INTEGER, "
        "Losses INTEGER, Ties INTEGER, Shutouts INTEGER, Saves INTEGER, ShotsAgainst INTEGER, GoalsAgainst INTEGER, "
        "Minutes REAL, Name TEXT DEFAULT '', Number INTEGER DEFAULT 0, Fights INTEGER DEFAULT 0);"
        "CREATE INDEX IdxHistorySkatersPlayer ON HistorySkaterLines (RunID, PlayerKey, SeasonYear, TeamID);"
        "CREATE INDEX IdxHistoryGoaliesPlayer ON HistoryGoalieLines (RunID, PlayerKey, SeasonYear, TeamID);"));

    const SeasonStatTable before = HistoryRepository::LoadSeasonTable(db, kRun, 2030, false);
    ASSERT_EQ(before.skaters.size(), 1u);
    EXPECT_EQ(before.skaters[0].name, "Ann");
    EXPECT_EQ(before.skaters[0].goals, 2);
    ASSERT_EQ(before.goalies.size(), 1u);
    EXPECT_EQ(before.goalies[0].saves, 25);
    // Both pending tables exist although nothing has been written through the repository yet: the
    // read above was enough to add them to the old file.
    EXPECT_EQ(One("SELECT COUNT(*) FROM sqlite_master WHERE name IN ('HistoryPendingSkaterLines', "
                  "'HistoryPendingGoalieLines');"),
              "2");

    // The same two players again, with statistics that differ from the stored ones, so the sums
    // below show whether old and new lines are both counted.
    SeasonStatTable next = GameLines({Skater("boston", 9, "Ann", 11)}, {Goalie("toronto", 30, "Kim", 14)});
    next.skaters[0].goals = 1;
    next.goalies[0].saves = 30;
    ASSERT_TRUE(HistoryRepository::RecordGame(db, kRun, 2030, 1, false, "toronto", "boston", 1, 4, false, next));
    // The new line waits in the pending table while the old one stays in the indexed table, so the
    // career read that follows has to cover both.
    EXPECT_EQ(Count(history::kPendingSkaterLines), 1);
    const std::vector<CareerSkaterSeason> career =
        HistoryRepository::LoadCareerSkaterSeasons(db, 11, CareerContext::Regular, kRun, "");
    ASSERT_EQ(career.size(), 1u);
    EXPECT_EQ(career[0].gamesPlayed, 2);
    // 2 goals from the old line plus 1 from the new one. The goalie's saves below add up the same
    // way, 25 + 30 = 55.
    EXPECT_EQ(career[0].goals, 3);
    const SeasonStatTable after = HistoryRepository::LoadSeasonTable(db, kRun, 2030, false);
    ASSERT_EQ(after.goalies.size(), 1u);
    EXPECT_EQ(after.goalies[0].saves, 55);
    // SQLite also checks here that the index entries agree with their tables, which covers the old
    // file's indexes after the fold added rows to them.
    EXPECT_EQ(One("PRAGMA integrity_check;"), "ok");

    // Deleting the run takes its lines from wherever they are.
    ASSERT_TRUE(HistoryRepository::RecordGame(db, kRun, 2030, 2, false, "boston", "toronto", 2, 2, false, next));
    ASSERT_TRUE(HistoryRepository::DeleteRun(db, kRun));
    for (const char* table :
         {"HistorySkaterLines", "HistoryGoalieLines", history::kPendingSkaterLines, history::kPendingGoalieLines})
        EXPECT_EQ(Count(table), 0) << table;
}

// A writer that records day after day, each day's games in one transaction
// as the hub writes them and every few days a fold, until it is killed. Each
// kill lands wherever the writer is; the file must hold whole days only.
TEST_F(PendingLines, AWriterKilledAtAnyMomentLeavesWholeDaysAndASoundFile) {
    // A SQLite connection must not be carried across a fork, so the fixture's own is closed before
    // the first child starts.
    db.close();
    constexpr int32_t kGamesPerDay = 3;
    constexpr int kLinesPerGame = 6;  // four skaters and two goalies
    // The rounds share one archive, so each writer goes on from the day after the last one stored
    // and also works on a file that a kill has already interrupted.
    int32_t nextDay = 0;
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Database writer;
            // The child leaves through _exit, which skips destructors and exit handlers, so it
            // never runs the parent's test teardown. The codes 1, 2 and 3 tell whether opening,
            // recording or folding failed.
            if (!OpenHistoryArchive(writer)) _exit(1);
            for (int32_t day = nextDay;; ++day) {
                std::vector<ArchivedGame> games;
                for (int32_t g = 0; g < kGamesPerDay; ++g)
                    games.push_back(Game(day * kGamesPerDay + g, GamePhase::Regular, "boston", "toronto", 2030));
                // The outer transaction makes the day the unit that survives or vanishes. The fold
                // comes after its commit, so a kill can also land between the two or within the
                // fold.
                DbTransaction action(writer);
                if (!HistoryRepository::RecordGames(writer, kRun, 2030, games) || !action.commit()) _exit(2);
                if (day % 4 == 3 && !history::FoldPendingLines(writer)) _exit(3);
                // Reports readiness after six days. Any six days in a row include one where day %
                // 4 is 3, so at least one fold has finished before the kill can come.
                if (day == nextDay + 5) (void)!write(ready[1], "r", 1);
            }
        }
        // Only the child holds the write end now: a writer that fails before
        // it is ready ends the read instead of leaving it waiting.
        close(ready[1]);
        char byte = 0;
        // One byte means the writer is well under way; 0 means the pipe was closed because the
        // child ended early.
        const bool started = read(ready[0], &byte, 1) == 1;
        close(ready[0]);
        if (started) {
            // Waits 1000, 3300, 5600 and 7900 microseconds in the four rounds, so the kills fall
            // at different points of the writer's work.
            usleep(static_cast<useconds_t>(1000 + round * 2300));
            kill(child, SIGKILL);
        }
        int status = 0;
        // Waiting for the child's end also ensures that its file locks are gone before the archive
        // is opened again.
        waitpid(child, &status, 0);
        ASSERT_TRUE(started && WIFSIGNALED(status)) << "the writer stopped by itself: " << WEXITSTATUS(status);

        Database archive;
        ASSERT_TRUE(OpenHistoryArchive(archive));
        EXPECT_EQ(archive.query("PRAGMA integrity_check;"), (DbRows{{"ok"}}));
        const DbRows games = archive.query("SELECT COUNT(*), MAX(GameIndex) FROM HistoryGames;");
        const int count = std::stoi(games[0][0]);
        // Has to come before MAX is parsed, since an empty table gives NULL there rather than a
        // number.
        ASSERT_GT(count, 0);
        EXPECT_EQ(count % kGamesPerDay, 0) << "a day's games are all there or none";
        // Indexes start at 0 and have no gaps: 18 games must end with index 17. A lost day
        // followed by a later one would break this.
        EXPECT_EQ(std::stoi(games[0][1]) + 1, count);
        // Every game has all its lines, each in one place only.
        const DbRows lines = archive.query(
            "SELECT g.GameID, (SELECT COUNT(*) FROM HistorySkaterLines s WHERE s.GameID = g.GameID) + (SELECT COUNT(*) "
            "FROM HistoryGoalieLines s WHERE s.GameID = g.GameID), (SELECT COUNT(*) FROM HistoryPendingSkaterLines p "
            "WHERE p.GameID = g.GameID) + (SELECT COUNT(*) FROM HistoryPendingGoalieLines p WHERE p.GameID = "
            "g.GameID) FROM HistoryGames g;");
        // Six rows on one side and none on the other is the only valid state. A fold cut in half
        // would show as a mix, and one that copied without deleting as six on both sides.
        for (const DbRow& row : lines) {
            const int folded = std::stoi(row[1]);
            const int pending = std::stoi(row[2]);
            EXPECT_TRUE((folded == kLinesPerGame && pending == 0) || (folded == 0 && pending == kLinesPerGame))
                << "game " << row[0] << ": " << folded << " folded, " << pending << " pending";
        }
        // The loop above starts from the games and cannot see lines whose game is missing, so
        // skater lines left over from an unfinished day are looked for here.
        EXPECT_EQ(archive.query("SELECT COUNT(*) FROM (SELECT GameID FROM HistorySkaterLines UNION ALL SELECT GameID "
                                "FROM HistoryPendingSkaterLines) WHERE GameID NOT IN (SELECT GameID FROM "
                                "HistoryGames);"),
                  (DbRows{{"0"}}));
        // 18 stored games are 6 whole days, so the next writer starts with day 6 and index 18.
        nextDay = count / kGamesPerDay;
    }
}
