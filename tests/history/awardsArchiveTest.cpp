// The awards archive: older tables gain their columns, the two purges of
// reconstructed rows, live writes replacing reconstructed sets inside one
// transaction, the stored forms of keys, values and tie lists, and readers.
#include <gtest/gtest.h>

#include "history/awardsArchive.h"
#include "historyFixture.h"
#include "winnerFixtures.h"

namespace {

using awards::AwardId;
using awards::AwardWinner;
using historytest::ArchiveTest;

// Club and number are fixed, so rows written through this helper read back with TeamID 'boston'
// unless a test changes the winner first.
AwardWinner Player(AwardId id, const std::string& name, uint64_t key, double value = 0.0) {
    return awardtest::PlayerWinner(id, name, key, "boston", 9, value);
}

// A club award carries no player: it is stored with an empty WinnerName and key 0, and TeamID
// alone says who won.
AwardWinner Club(AwardId id, const std::string& club) { return awardtest::ClubWinner(id, club); }

class AwardsArchive : public ArchiveTest {
protected:
    // Every test starts with the current table. A test that calls EnsureSchema again does so to
    // run the column upgrade or the purges over rows it has just put in. If the ASSERT fails here,
    // googletest skips the test body.
    void SetUp() override {
        ArchiveTest::SetUp();
        ASSERT_TRUE(AwardsRepository::EnsureSchema(db));
    }
    // A row written as the backfill writes it.
    void Reconstructed(int32_t season, const std::string& league, int award, const std::string& name,
                       const std::string& key) {
        // Run 1 and Source 1 are fixed; Source 1 marks a reconstructed row. The key is passed as
        // text in its stored form, a signed decimal, so "-5" stands for a key with the top bit
        // set. Going round the repository's writer lets a test store rows the writer would refuse,
        // such as one without a name.
        ASSERT_TRUE(db.execBound("INSERT INTO HistoryAwards (RunID, SeasonYear, LeagueID, AwardID, WinnerName, "
                                 "TeamID, PlayerKey, Source) VALUES (1, ?, ?, ?, ?, 'boston', ?, 1);",
                                 {season, league, award, name, key}));
    }
    // Rows in which the player only shared the award get a suffix, so one list comparison checks
    // the winners, their order and the ties.
    std::vector<std::string> Winners(const std::vector<StoredAward>& list) {
        std::vector<std::string> out;
        for (const StoredAward& a : list) out.push_back(a.winnerName + (a.playerTied ? " (tied)" : ""));
        return out;
    }
};

}  // namespace

TEST_F(AwardsArchive, AnOlderTableGainsSourceTheTieListsAndTheFigureAndItsRowsReadLive) {
    // The table made by SetUp is replaced by one of nine columns, without Source, the tie lists
    // and Figure. The INSERT names no columns and therefore depends on exactly these nine.
    ASSERT_TRUE(db.exec("DROP TABLE HistoryAwards;"
                        "CREATE TABLE HistoryAwards (RunID INTEGER, SeasonYear INTEGER, LeagueID TEXT, AwardID "
                        "INTEGER, WinnerName TEXT, TeamID TEXT, PlayerKey TEXT, Number INTEGER, Value REAL);"
                        "INSERT INTO HistoryAwards VALUES (1, 2030, 'TOP_LEAGUE', 0, 'Ann', 'boston', '5', 9, 99);"));
    ASSERT_TRUE(AwardsRepository::EnsureSchema(db));
    const std::vector<std::string> columns = Columns("HistoryAwards");
    // The new columns must be the last four, in this order. The defaults matter for rows already
    // stored: Source 0 makes them live, so the purges of reconstructed rows leave them alone.
    EXPECT_EQ(std::vector<std::string>(columns.end() - 4, columns.end()),
              (std::vector<std::string>{"Source INTEGER DEFAULT 0", "TiedNames TEXT", "TiedKeys TEXT",
                                        "Figure INTEGER DEFAULT 0"}));
    const std::vector<StoredAward> awards = AwardsRepository::LoadRunAwards(db, 1);
    ASSERT_EQ(awards.size(), 1u);
    EXPECT_EQ(awards[0].figure, awards::AwardFigure::AsAwarded) << "an older row: the award's own figure";
    EXPECT_FALSE(awards[0].reconstructed);
    EXPECT_TRUE(awards[0].tiedNames.empty());
    EXPECT_TRUE(awards[0].tiedKeys.empty());
    EXPECT_EQ(awards[0].playerKey, 5u);
    EXPECT_DOUBLE_EQ(awards[0].value, 99.0);
}

TEST_F(AwardsArchive, ReconstructedRowsWithoutAWinnerArePurgedExceptTeamTitles) {
    // The key 7 does not save this row: without a winner's name a player award is purged.
    Reconstructed(2030, "TOP_LEAGUE", 3, "", "7");
    Reconstructed(2030, "TOP_LEAGUE", 9, "", "0");
    Reconstructed(2030, "TOP_LEAGUE", 10, "", "0");
    Reconstructed(2030, "TOP_LEAGUE", 1, "Ann", "5");
    // A missing name can be NULL as well as empty. Award 9 keeps the empty form and award 10 gets
    // NULL, and both team titles must survive.
    ASSERT_TRUE(db.exec("UPDATE HistoryAwards SET WinnerName = NULL WHERE AwardID = 10;"));
    // A live row just as nameless as award 3, but with Source 0; the purge must not touch it.
    ASSERT_TRUE(db.exec("INSERT INTO HistoryAwards (RunID, SeasonYear, LeagueID, AwardID, WinnerName, Source) VALUES "
                        "(1, 2030, 'TOP_LEAGUE', 4, '', 0);"));
    ASSERT_TRUE(AwardsRepository::EnsureSchema(db));
    // Only award 3 is gone: it was reconstructed, had no name and was not a team title.
    EXPECT_EQ(db.query("SELECT AwardID, Source FROM HistoryAwards ORDER BY AwardID;"),
              (DbRows{{"1", "1"}, {"4", "0"}, {"9", "1"}, {"10", "1"}}));
}

TEST_F(AwardsArchive, AForwardAwardOfAnUnknownPositionPurgesItsReconstructedSeasonOnly) {
    // The negative key has the top bit set, so the winner's position group is undetermined. For a
    // forward award that discards the whole reconstructed set of this run, season and league,
    // which takes Bo's sound-looking row along.
    Reconstructed(2030, "TOP_LEAGUE", 20, "Ann", "-5");
    Reconstructed(2030, "TOP_LEAGUE", 1, "Bo", "6");
    // Same season, other league: the purge goes by league too, so Cy stays.
    Reconstructed(2030, "EURO", 1, "Cy", "7");
    Reconstructed(2031, "TOP_LEAGUE", 11, "Di", "-8");  // purged as well, with its season
    Reconstructed(2032, "TOP_LEAGUE", 21, "Ed", "-9");  // a defence award: kept
    // The live row shares season and league with the purged set and shows that only reconstructed
    // rows are deleted.
    ASSERT_TRUE(db.exec("INSERT INTO HistoryAwards (RunID, SeasonYear, LeagueID, AwardID, WinnerName, PlayerKey, "
                        "Source) VALUES (1, 2030, 'TOP_LEAGUE', 2, 'Live', '3', 0);"));
    ASSERT_TRUE(AwardsRepository::EnsureSchema(db));
    EXPECT_EQ(db.query("SELECT WinnerName FROM HistoryAwards ORDER BY WinnerName;"),
              (DbRows{{"Cy"}, {"Ed"}, {"Live"}}));
}

TEST_F(AwardsArchive, LiveAwardsReplaceAReconstructedSetAndAreWrittenOnce) {
    Reconstructed(2030, "TOP_LEAGUE", 0, "Old", "5");
    EXPECT_TRUE(AwardsRepository::HasSeasonAwards(db, 1, 2030, "TOP_LEAGUE"));
    // The reconstructed row does not count as already written: it is deleted and the live winner
    // takes its place with Source 0.
    EXPECT_TRUE(
        AwardsRepository::RecordSeasonAwards(db, 1, 2030, "TOP_LEAGUE", {Player(AwardId::TopPoints, "New", 6)}));
    EXPECT_EQ(db.query("SELECT WinnerName, Source FROM HistoryAwards;"), (DbRows{{"New", "0"}}));
    // A second live set and a reconstructed set both leave it alone.
    EXPECT_TRUE(
        AwardsRepository::RecordSeasonAwards(db, 1, 2030, "TOP_LEAGUE", {Player(AwardId::TopPoints, "Again", 7)}));
    // A reconstructed set never displaces a live one. The call still returns true, so true means
    // that nothing failed, not that rows were written.
    EXPECT_TRUE(WriteAwards(db, 1, 2030, "TOP_LEAGUE", {Player(AwardId::TopPoints, "Backfill", 8)},
                            kAwardSourceReconstructed));
    EXPECT_EQ(db.query("SELECT WinnerName, Source FROM HistoryAwards;"), (DbRows{{"New", "0"}}));
    // The backfill writes where nothing is stored.
    EXPECT_TRUE(WriteAwards(db, 1, 2031, "TOP_LEAGUE", {Player(AwardId::TopPoints, "Backfill", 8)},
                            kAwardSourceReconstructed));
    EXPECT_EQ(One("SELECT Source FROM HistoryAwards WHERE SeasonYear = 2031;"), "1");
    // The check is made per league: 2030 has awards, but none for EURO.
    EXPECT_FALSE(AwardsRepository::HasSeasonAwards(db, 1, 2030, "EURO"));
}

TEST_F(AwardsArchive, TheChampionsJoinTheRegularSeasonsAwardsWithoutRewritingThem) {
    // The same title is passed to both writes below and must end up stored once.
    const AwardWinner regular = Club(AwardId::RegularSeasonChampion, "carolina");
    ASSERT_TRUE(AwardsRepository::RecordSeasonAwards(db, 1, 2030, "TOP_LEAGUE",
                                                     {Player(AwardId::TopPoints, "Kay", 6), regular}));
    // The final: the same regular season decided again beside the playoff honours.
    ASSERT_TRUE(AwardsRepository::RecordSeasonAwards(
        db, 1, 2030, "TOP_LEAGUE",
        {Player(AwardId::TopPoints, "Other", 7), regular, Club(AwardId::LeagueChampion, "nashville"),
         Player(AwardId::PlayoffMvp, "McMahon", 8)}));
    EXPECT_EQ(db.query("SELECT AwardID, WinnerName, TeamID, Source FROM HistoryAwards ORDER BY AwardID;"),
              (DbRows{{"0", "Kay", "boston", "0"}, {"8", "McMahon", "boston", "0"}, {"9", "", "carolina", "0"},
                      {"10", "", "nashville", "0"}}));
}

TEST_F(AwardsArchive, TheFigureAnAwardWasWonOnIsKeptForEveryReader) {
    AwardWinner goalie = Player(AwardId::PlayoffMvp, "Hurley", 41);
    // The value 12 alone does not say what was counted. The figure stored beside it tells readers
    // that these are goalie wins.
    goalie.value = 12;
    goalie.figure = awards::AwardFigure::GoalieWins;
    ASSERT_TRUE(AwardsRepository::RecordSeasonAwards(db, 1, 2030, "TOP_LEAGUE",
                                                     {goalie, Player(AwardId::TopPoints, "Kay", 6)}));
    const std::vector<StoredAward> season = AwardsRepository::LoadSeasonAwards(db, 1, 2030, "TOP_LEAGUE");
    ASSERT_EQ(season.size(), 2u);
    // The rows come back in order of award id, not in the order written: top points is 0 and the
    // playoff MVP 8, so the goalie is second.
    EXPECT_EQ(season[0].figure, awards::AwardFigure::AsAwarded);
    EXPECT_EQ(season[1].figure, awards::AwardFigure::GoalieWins);
    const std::vector<StoredAward> hers = AwardsRepository::LoadPlayerAwards(db, 1, 41, "Hurley");
    ASSERT_EQ(hers.size(), 1u);
    EXPECT_EQ(hers[0].figure, awards::AwardFigure::GoalieWins);
    // A number no version wrote reads as the award's own figure.
    ASSERT_TRUE(db.exec("UPDATE HistoryAwards SET Figure = 99 WHERE AwardID = 8;"));
    EXPECT_EQ(AwardsRepository::LoadSeasonAwards(db, 1, 2030, "TOP_LEAGUE")[1].figure,
              awards::AwardFigure::AsAwarded);
}

TEST_F(AwardsArchive, AFailedLiveWriteKeepsTheReconstructedAwards) {
    Reconstructed(2030, "TOP_LEAGUE", 0, "Old", "5");
    Reconstructed(2030, "TOP_LEAGUE", 1, "Older", "6");
    // The second insert fails, after the reconstructed rows were deleted.
    ASSERT_TRUE(db.exec("CREATE TRIGGER RefuseNewer BEFORE INSERT ON HistoryAwards WHEN NEW.WinnerName = 'Newer' "
                        "BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
    // 'New' goes in before 'Newer' is refused. RAISE(ABORT) undoes only the failing statement and
    // leaves the transaction open, so the writer has to roll back the delete and the first insert
    // itself.
    EXPECT_FALSE(AwardsRepository::RecordSeasonAwards(
        db, 1, 2030, "TOP_LEAGUE", {Player(AwardId::TopPoints, "New", 6), Player(AwardId::TopGoal, "Newer", 7)}));
    // Both old rows are back and 'New' is gone: the season is replaced as a whole or not at all.
    EXPECT_EQ(db.query("SELECT WinnerName, Source FROM HistoryAwards ORDER BY AwardID;"),
              (DbRows{{"Old", "1"}, {"Older", "1"}}));
    // SQLite refuses a BEGIN inside an open transaction, so this succeeds only if the failed write
    // closed its own.
    EXPECT_TRUE(db.exec("BEGIN; COMMIT;"));
    ASSERT_TRUE(db.exec("DROP TRIGGER RefuseNewer;"));
    // The same call works once the trigger is gone, so the failure left nothing behind that blocks
    // a retry.
    EXPECT_TRUE(AwardsRepository::RecordSeasonAwards(
        db, 1, 2030, "TOP_LEAGUE", {Player(AwardId::TopPoints, "New", 6), Player(AwardId::TopGoal, "Newer", 7)}));
    EXPECT_EQ(db.query("SELECT WinnerName, Source FROM HistoryAwards ORDER BY AwardID;"),
              (DbRows{{"New", "0"}, {"Newer", "0"}}));
}

TEST_F(AwardsArchive, OnlyAwardedEntriesThatNameSomeoneAreWritten) {
    AwardWinner notAwarded = Player(AwardId::TopGoal, "Ann", 5);
    notAwarded.awarded = false;
    // None of the four can be stored: one is not awarded, one player award has no name, and two
    // club awards have no club. Skipping them is no failure, so the call returns true, as it does
    // for the empty set below.
    EXPECT_TRUE(AwardsRepository::RecordSeasonAwards(
        db, 1, 2030, "TOP_LEAGUE",
        {notAwarded, Player(AwardId::TopPoints, "", 5), Club(AwardId::RegularSeasonChampion, ""),
         Club(AwardId::GoldMedal, "")}));
    EXPECT_TRUE(AwardsRepository::RecordSeasonAwards(db, 1, 2030, "TOP_LEAGUE", {}));
    EXPECT_EQ(Count("HistoryAwards"), 0);
    // What counts as naming someone depends on the award: a club award needs only its club, while
    // a player award needs the winner's name.
    EXPECT_TRUE(AwardsRepository::RecordSeasonAwards(
        db, 1, 2030, "TOP_LEAGUE",
        {Club(AwardId::LeagueChampion, "boston"), Club(AwardId::BronzeMedal, "swe"),
         Player(AwardId::PlayerOfTheTournament, "Ann", 5)}));
    EXPECT_EQ(db.query("SELECT AwardID, WinnerName, TeamID, PlayerKey FROM HistoryAwards ORDER BY AwardID;"),
              (DbRows{{"10", "", "boston", "0"}, {"32", "", "swe", "0"}, {"36", "Ann", "boston", "5"}}));
    // Run ids start at 1. For 0 or less both the live and the reconstructed write return false,
    // although the award itself would be valid.
    EXPECT_FALSE(AwardsRepository::RecordSeasonAwards(db, 0, 2030, "EURO", {Player(AwardId::TopPoints, "A", 1)}));
    EXPECT_FALSE(WriteAwards(db, -1, 2030, "EURO", {Player(AwardId::TopPoints, "A", 1)}, kAwardSourceReconstructed));
}

TEST_F(AwardsArchive, StoredFormsOfKeysValuesAndTieLists) {
    // Keys are unsigned 64-bit but stored as signed decimal text, so all bits set becomes "-1".
    // The value 2/3 is stored rounded to six decimals. The apostrophes here, in a tied name and in
    // the league id check that text reaches the database unbroken.
    AwardWinner tied = Player(AwardId::TopPoints, "O'Neil", 0xFFFFFFFFFFFFFFFFull, 2.0 / 3.0);
    tied.tiedNames = {"D'Arcy", "Bo"};
    tied.tiedKeys = {0x8000000000000000ull, 12};
    // Ties known only by name: TiedNames is filled while TiedKeys has to stay NULL.
    AwardWinner namesOnly = Player(AwardId::TopGoal, "Cy", 3, 41.0);
    namesOnly.tiedNames = {"Di"};
    ASSERT_TRUE(AwardsRepository::RecordSeasonAwards(db, 1, 2030, "O'LEAGUE",
                                                     {tied, namesOnly, Player(AwardId::TopAssists, "Ed", 4)}));
    // The query returns "" for NULL as well as for empty text, so typeof is needed to tell them
    // apart. The value is compared inside SQL, which tests the stored number and not its printed
    // form.
    EXPECT_EQ(db.query("SELECT LeagueID, WinnerName, PlayerKey, typeof(PlayerKey), Value = 0.666667, TiedNames, "
                       "TiedKeys, typeof(TiedNames), typeof(TiedKeys), Source FROM HistoryAwards ORDER BY AwardID;"),
              (DbRows{{"O'LEAGUE", "O'Neil", "-1", "text", "1", "D'Arcy,Bo", "-9223372036854775808,12", "text", "text",
                       "0"},
                      {"O'LEAGUE", "Cy", "3", "text", "0", "Di", "", "text", "null", "0"},
                      {"O'LEAGUE", "Ed", "4", "text", "0", "", "", "null", "null", "0"}}));
    const std::vector<StoredAward> back = AwardsRepository::LoadSeasonAwards(db, 1, 2030, "O'LEAGUE");
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[0].playerKey, 0xFFFFFFFFFFFFFFFFull);
    EXPECT_EQ(back[0].tiedNames, tied.tiedNames);
    EXPECT_EQ(back[0].tiedKeys, tied.tiedKeys);
    // The rounding is not undone on reading: the value comes back as 0.666667, not as 2/3.
    EXPECT_DOUBLE_EQ(back[0].value, 0.666667);
    EXPECT_EQ(back[0].seasonYear, 2030);
    EXPECT_EQ(back[0].leagueId, "O'LEAGUE");
    EXPECT_EQ(back[1].tiedNames, namesOnly.tiedNames);
    EXPECT_TRUE(back[1].tiedKeys.empty());
    EXPECT_TRUE(back[2].tiedNames.empty());
}

TEST_F(AwardsArchive, StoredAwardIdsOutsideTheTableReadAsUnknown) {
    for (int id : {40, -1, 36, 0}) Reconstructed(2030, "TOP_LEAGUE", id, "W" + std::to_string(id), "1");
    std::vector<int32_t> ids;
    for (const StoredAward& a : AwardsRepository::LoadRunAwards(db, 1)) ids.push_back(static_cast<int32_t>(a.awardId));
    // Sorting uses the stored number, before it is mapped: -1, 0, 36, 40. The two outside the
    // table then both read as 37, one past the last award, which is why 37 appears first and last.
    EXPECT_EQ(ids, (std::vector<int32_t>{37, 0, 36, 37}));
    EXPECT_STREQ(awards::AwardLabel(awards::kUnknownAward), "UNKNOWN AWARD");
    EXPECT_STREQ(awards::AwardLabel(AwardId::HighestPlusMinus), "HIGHEST +/-");
}

TEST_F(AwardsArchive, PlayerAwardsByKeyAloneOrByNameAndTies) {
    // Three kinds of tie for Ann with key 5: this one names her key, the next has her name with
    // key 99, and the last has her name but no keys at all.
    AwardWinner tiedWithAnn = Player(AwardId::MostHits, "Bo", 12);
    tiedWithAnn.tiedNames = {"Ann"};
    tiedWithAnn.tiedKeys = {5};
    AwardWinner tiedWithOtherAnn = Player(AwardId::MostShots, "Bo", 12);
    tiedWithOtherAnn.tiedNames = {"Ann"};
    tiedWithOtherAnn.tiedKeys = {99};
    AwardWinner tiedByNameOnly = Player(AwardId::MostFights, "Cy", 13);
    tiedByNameOnly.tiedNames = {"Di", "Ann"};
    // Three wins by an Ann: under key 0, under 77 and under 5. Key 0 tells nothing and is accepted
    // on the name, whereas 77 belongs to another player of that name.
    ASSERT_TRUE(AwardsRepository::RecordSeasonAwards(
        db, 1, 2030, "TOP_LEAGUE",
        {Player(AwardId::TopPoints, "Ann", 0), Player(AwardId::TopAssists, "Ann", 77),
         Player(AwardId::MostPpg, "Ann", 5), tiedWithAnn, tiedWithOtherAnn, tiedByNameOnly}));
    // A row won under the key with no name (the writer stores none such).
    ASSERT_TRUE(db.exec("INSERT INTO HistoryAwards (RunID, SeasonYear, LeagueID, AwardID, WinnerName, PlayerKey) "
                        "VALUES (1, 2030, 'TOP_LEAGUE', 1, '', '5');"));
    // Key 0 under the name, an unnamed winner under the key, the player's own
    // row and the ties; not another Ann's row, nor a tie of another key.
    EXPECT_EQ(Winners(AwardsRepository::LoadPlayerAwards(db, 1, 5, "Ann")),
              (std::vector<std::string>{"Ann", "", "Ann", "Cy (tied)", "Bo (tied)"}));
    // Without a name the search goes by the winner's key alone. It finds the unnamed row and the
    // win under key 5, but neither the key 0 row nor the tie that lists key 5.
    EXPECT_EQ(Winners(AwardsRepository::LoadPlayerAwards(db, 1, 5, "")), (std::vector<std::string>{"", "Ann"}));
    EXPECT_TRUE(AwardsRepository::LoadPlayerAwards(db, 0, 5, "Ann").empty());
}

TEST_F(AwardsArchive, ClubRowsAndTheSeasonAndLeagueLists) {
    ASSERT_TRUE(AwardsRepository::RecordSeasonAwards(
        db, 1, 2031, "TOP_LEAGUE",
        {Club(AwardId::RegularSeasonChampion, "boston"), Club(AwardId::LeagueChampion, "toronto"),
         Player(AwardId::TopPoints, "Ann", 5)}));
    ASSERT_TRUE(AwardsRepository::RecordSeasonAwards(
        db, 1, 2030, "INTL", {Club(AwardId::GoldMedal, "can"), Club(AwardId::SilverMedal, "swe")}));
    Reconstructed(2029, "EURO", 9, "", "0");
    // The helper always writes 'boston', so the club is blanked afterwards to get a title that
    // names nobody.
    ASSERT_TRUE(db.exec("UPDATE HistoryAwards SET TeamID = '' WHERE SeasonYear = 2029;"));
    // The 2029 title without a club is left out, and so are the player award and the two medals,
    // which belong to the podium list.
    const std::vector<StoredAward> titles = AwardsRepository::LoadTeamAwards(db, 1);
    ASSERT_EQ(titles.size(), 2u);
    EXPECT_EQ(titles[0].clubId, "boston");
    EXPECT_EQ(titles[0].awardId, AwardId::RegularSeasonChampion);
    EXPECT_EQ(titles[1].clubId, "toronto");
    EXPECT_EQ(titles[1].leagueId, "TOP_LEAGUE");
    const std::vector<StoredAward> podium = AwardsRepository::LoadCupPodium(db, 1);
    ASSERT_EQ(podium.size(), 2u);
    EXPECT_EQ(podium[0].clubId, "can");
    EXPECT_EQ(podium[1].awardId, AwardId::SilverMedal);
    EXPECT_TRUE(AwardsRepository::LoadTeamAwards(db, 0).empty());
    // The 2029 row still counts here although it names no club. Both lists are sorted and free of
    // repeats, whatever the order of writing: 2031 was stored before 2030.
    EXPECT_EQ(AwardsRepository::ListAwardSeasons(db, 1), (std::vector<int32_t>{2029, 2030, 2031}));
    EXPECT_EQ(AwardsRepository::ListAwardLeagues(db, 1), (std::vector<std::string>{"EURO", "INTL", "TOP_LEAGUE"}));
}

TEST(AwardLists, SplitKeepsInnerEmptyItemsAndDropsATrailingOne) {
    // Only an empty item at the very end is dropped, so "," gives one empty item, the one before
    // the comma. Spaces are kept as part of the item, as in " Ann".
    struct Case {
        const char* text;
        std::vector<std::string> items;
    } cases[] = {
        {"", {}},
        {"Ann", {"Ann"}},
        {"Ann,", {"Ann"}},
        {",Ann", {"", "Ann"}},
        {"a,,b", {"a", "", "b"}},
        {",", {""}},
        {"Lee, Ann,Bo", {"Lee", " Ann", "Bo"}},
    };
    for (const Case& c : cases) EXPECT_EQ(SplitOn(c.text), c.items) << c.text;
    // An empty or unreadable item becomes 0 instead of being skipped, so the keys after it keep
    // their positions. A number too large for a signed 64-bit value stops at its maximum, and "-1"
    // gives back the key with all bits set.
    EXPECT_EQ(SplitKeys("-1,12,,x,99999999999999999999"),
              (std::vector<uint64_t>{0xFFFFFFFFFFFFFFFFull, 12, 0, 0, 0x7FFFFFFFFFFFFFFFull}));
}
