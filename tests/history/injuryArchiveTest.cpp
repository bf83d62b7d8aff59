// The injury archive: older tables gain their columns, keys kept as signed
// decimal text, events appended together or not at all, read newest first.
#include <gtest/gtest.h>

#include "history/injuryArchive.h"
#include "historyFixture.h"

namespace {

using historytest::ArchiveTest;

// Writes injury events to the fixture's database through InjuryEventRepository and reads them
// back, looking at the raw table wherever the stored form matters. Events belong to a run, and
// both loading functions take the run's id, so runs sharing the table must stay apart. Recording
// reports success as a bool, and the row count shows what a refused or failed call left behind.
class InjuryArchive : public ArchiveTest {};

InjuryEvent Event(int32_t year, int32_t day, const std::string& name) {
    InjuryEvent e;
    e.playerKey = 100;
    e.playerName = name;
    e.injuryName = "wrist";
    e.daysOut = 4;
    e.seasonYear = year;
    e.day = day;
    e.club = "boston";
    return e;
}

// Keeps the order of the events, so comparing names also checks the sort order.
std::vector<std::string> Names(const std::vector<InjuryEvent>& events) {
    std::vector<std::string> out;
    for (const InjuryEvent& e : events) out.push_back(e.playerName);
    return out;
}

}  // namespace

TEST_F(InjuryArchive, AnOlderTableGainsPlayerNameThenTeamIdAndItsRowsReadEmpty) {
    // The table lacks PlayerName and TeamID, and its one row is there to show that upgrading keeps
    // existing data.
    ASSERT_TRUE(db.exec("CREATE TABLE HistoryInjuries (RunID INTEGER, SeasonYear INTEGER, SimDay INTEGER, PlayerKey "
                        "TEXT, InjuryName TEXT, DaysOut INTEGER, Illness INTEGER);"
                        "INSERT INTO HistoryInjuries VALUES (1, 2030, 5, '77', 'ankle', 9, 0);"));
    ASSERT_TRUE(InjuryEventRepository::EnsureSchema(db));
    // Added columns go to the end of a SQLite table, so this also fixes the order in which the two
    // are added.
    EXPECT_EQ(Columns("HistoryInjuries"),
              (std::vector<std::string>{"RunID INTEGER", "SeasonYear INTEGER", "SimDay INTEGER", "PlayerKey TEXT",
                                        "InjuryName TEXT", "DaysOut INTEGER", "Illness INTEGER", "PlayerName TEXT",
                                        "TeamID TEXT"}));
    const std::vector<InjuryEvent> events = InjuryEventRepository::LoadInjuryEvents(db, 1, 2030);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].playerKey, 77u);
    EXPECT_EQ(events[0].injuryName, "ankle");
    EXPECT_EQ(events[0].daysOut, 9);
    EXPECT_EQ(events[0].playerName, "");
    EXPECT_EQ(events[0].club, "");
}

TEST_F(InjuryArchive, EmptyListsAreStoredAndRunIdsOfZeroOrLessRefused) {
    EXPECT_TRUE(InjuryEventRepository::RecordInjuryEvents(db, 1, {}));
    // SQLite refuses BEGIN inside an open transaction, so this fails if recording the empty list
    // left one open.
    EXPECT_TRUE(db.exec("BEGIN; COMMIT;"));
    EXPECT_FALSE(InjuryEventRepository::RecordInjuryEvents(db, 0, {Event(2030, 1, "A")}));
    EXPECT_FALSE(InjuryEventRepository::RecordInjuryEvents(db, -1, {Event(2030, 1, "A")}));
    EXPECT_EQ(Count("HistoryInjuries"), 0);
    EXPECT_TRUE(InjuryEventRepository::LoadInjuryEvents(db, 0, 0).empty());
    EXPECT_TRUE(InjuryEventRepository::LoadSeasons(db, 0).empty());
}

TEST_F(InjuryArchive, KeysPastTheSignedRangeAreNegativeTextWithTheSameBits) {
    InjuryEvent e = Event(2030, 1, "A");
    // This is 2^64 - 16, which read as a signed 64-bit number is -16. The typeof check makes sure
    // the column holds text and not an integer.
    e.playerKey = 0xFFFFFFFFFFFFFFF0ull;
    ASSERT_TRUE(InjuryEventRepository::RecordInjuryEvents(db, 1, {e}));
    EXPECT_EQ(db.query("SELECT PlayerKey, typeof(PlayerKey), Illness FROM HistoryInjuries;"),
              (DbRows{{"-16", "text", "0"}}));
    EXPECT_EQ(InjuryEventRepository::LoadInjuryEvents(db, 1, 0).at(0).playerKey, 0xFFFFFFFFFFFFFFF0ull);
}

TEST_F(InjuryArchive, SeasonZeroReadsEverySeasonNewestFirstAndAYearOnlyItsOwn) {
    // Sorting goes by year and then by day, both falling: 2031 day 4, 2031 day 1, 2030 day 9, 2030
    // day 3, hence d, b, c, a.
    ASSERT_TRUE(InjuryEventRepository::RecordInjuryEvents(
        db, 1, {Event(2030, 3, "a"), Event(2031, 1, "b"), Event(2030, 9, "c"), Event(2031, 4, "d")}));
    ASSERT_TRUE(InjuryEventRepository::RecordInjuryEvents(db, 2, {Event(2031, 5, "other run")}));
    EXPECT_EQ(Names(InjuryEventRepository::LoadInjuryEvents(db, 1, 0)),
              (std::vector<std::string>{"d", "b", "c", "a"}));
    EXPECT_EQ(Names(InjuryEventRepository::LoadInjuryEvents(db, 1, 2030)), (std::vector<std::string>{"c", "a"}));
    // Seasons come back rising and once each, the opposite direction to the events.
    EXPECT_EQ(InjuryEventRepository::LoadSeasons(db, 1), (std::vector<int32_t>{2030, 2031}));
}

TEST_F(InjuryArchive, AFailingThirdInsertOfFiveStoresNone) {
    ASSERT_TRUE(InjuryEventRepository::EnsureSchema(db));
    std::vector<InjuryEvent> five;
    for (int i = 0; i < 5; ++i) five.push_back(Event(2030, i, "p" + std::to_string(i)));
    // The first two inserts succeed before the third fails, so a count of 0 shows that they were
    // rolled back.
    FailNthInsert("HistoryInjuries", 3);
    EXPECT_FALSE(InjuryEventRepository::RecordInjuryEvents(db, 1, five));
    EXPECT_EQ(Count("HistoryInjuries"), 0);
    DropFailTrigger("HistoryInjuries");
    // The same list goes in whole once the failure is lifted, so the failed call left nothing that
    // blocks a retry.
    EXPECT_TRUE(InjuryEventRepository::RecordInjuryEvents(db, 1, five));
    EXPECT_EQ(Count("HistoryInjuries"), 5);
}
