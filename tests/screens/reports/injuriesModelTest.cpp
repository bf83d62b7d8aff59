// The injuries report without a window: the seasons, the held and archived
// rows of the season on show, the filter, the texts, the season keys over a
// real archive in a temporary base, and an archive that cannot be read.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/logger.h"
#include "history/historyArchive.h"
#include "history/injuryArchive.h"
#include "league/teamRepository.h"
#include "screens/reports/injuriesModel.h"
#include "support/tempBase.h"
#include "support/frameButtonsSupport.h"

namespace {

using testsupport::Pressed;

// The illness flag also changes the injury's name, so the two kinds can be told apart by text as
// well as by flag. Each event has 4 days out until a test changes it.
InjuryEvent Event(const std::string& name, int32_t season, int32_t day, bool illness = false, uint64_t key = 0,
                  const std::string& club = "boston") {
    InjuryEvent e;
    e.playerKey = key;
    e.playerName = name;
    e.injuryName = illness ? "Flu" : "Sprained ankle";
    e.daysOut = 4;
    e.illness = illness;
    e.seasonYear = season;
    e.day = day;
    e.club = club;
    return e;
}

// The run id decides how the archive is treated: zero or below cannot be looked up, while a
// positive one is the key its events are stored under.
Franchise WithRun(int32_t runId) {
    Franchise f;
    f.runId = runId;
    f.playerTeam = "boston";
    f.startYear = 2030;
    return f;
}

SeasonCalendar CalendarOf(int32_t year) {
    SeasonCalendar c;
    c.gameDays = 150;
    c.startYear = year;
    return c;
}

// An archive that is never read: the test fails if it is.
InjuryArchiveReader Untouchable() {
    // ADD_FAILURE marks the test as failed without returning, so it can stand in a lambda that
    // returns a value. The empty list after it lets the model carry on as with an archive that has
    // no events.
    InjuryArchiveReader r;
    r.seasons = [](int32_t) -> std::optional<std::vector<int32_t>> {
        ADD_FAILURE() << "the archive was read";
        return std::vector<int32_t>{};
    };
    r.events = [](int32_t, int32_t) -> std::optional<std::vector<InjuryEvent>> {
        ADD_FAILURE() << "the archive was read";
        return std::vector<InjuryEvent>{};
    };
    return r;
}

// No value means that the archive could not be opened. That is different from an empty list, which
// is an archive without events, and the model logs only the first case.
InjuryArchiveReader Closed() {
    InjuryArchiveReader r;
    r.seasons = [](int32_t) -> std::optional<std::vector<int32_t>> { return std::nullopt; };
    r.events = [](int32_t, int32_t) -> std::optional<std::vector<InjuryEvent>> { return std::nullopt; };
    return r;
}

std::vector<std::string> Names(const InjuriesModel& m) {
    std::vector<std::string> out;
    for (const ui::InjuryRow& r : m.rows()) out.push_back(r.playerName);
    return out;
}

// Counts the log entries that contain the text; each match adds 1 because a bool converts to 0 or
// 1. The log is shared by the whole process, so SetUp empties it to keep other tests out of the
// count.
int Logged(const std::string& text) {
    int n = 0;
    for (const norvik::LogEntry& e : norvik::Logger::messages) n += e.message.find(text) != std::string::npos;
    return n;
}

class InjuriesModelTest : public testsupport::TempBase {
protected:
    void SetUp() override {
        TempBase::SetUp();
        norvik::Logger::messages.clear();
    }
    // Stores events as already saved, in the archive of the temporary base. It returns void
    // because ASSERT needs that, and a failure here ends just this helper, not the test that
    // called it. The database is a local, so it is gone before a model opens the archive itself.
    static void Archive(int32_t runId, const std::vector<InjuryEvent>& events) {
        Database db;
        ASSERT_TRUE(OpenHistoryArchive(db));
        ASSERT_TRUE(InjuryEventRepository::RecordInjuryEvents(db, runId, events));
    }
};

}  // namespace

TEST_F(InjuriesModelTest, OneRowIsOneInjuryAndNoneShowsThreeHints) {
    Franchise f = WithRun(0);
    // A day below zero lies before the season, so its cell reads PRESEASON and not a day number.
    f.injuryEvents = {Event("Ann Berg", 2030, -3)};
    InjuriesModel one(f, CalendarOf(2030), Untouchable());
    one.BuildSeasons();
    one.BuildRows();
    EXPECT_EQ(one.CountLine(), "1 INJURY");
    // With a row there are seven hints. Without one, those that need a row are dropped and three
    // remain.
    EXPECT_EQ(one.Hints().size(), 7u);
    const auto cells = InjuriesModel::Cells(one.rows()[0]);
    EXPECT_EQ(cells[6], "PRESEASON");
    EXPECT_EQ(cells[3], "4d");
    EXPECT_EQ(cells[4], "INJURY");

    f.injuryEvents.clear();
    InjuriesModel none(f, CalendarOf(2030), Untouchable());
    none.BuildSeasons();
    none.BuildRows();
    EXPECT_EQ(none.CountLine(), "0 INJURIES");
    EXPECT_EQ(none.Hints(), (std::vector<std::string>{"LB/RB  TABS", "START  FILTER", "B  BACK"}));
    // The current season is on offer even though nothing happened in it, so the screen has a year
    // to show.
    EXPECT_EQ(none.SeasonLine(), "< 2030 >  ALL  0 EVENTS");
    EXPECT_EQ(none.CursorRow(), nullptr);
}

TEST_F(InjuriesModelTest, ARunIdOfZeroIsSaidOnceAndTheArchiveIsNeverRead) {
    Franchise f = WithRun(0);
    // The season list is made from the held events alone here. It is sorted, so 2028 comes first,
    // and the current year 2030 is chosen at index 1.
    f.injuryEvents = {Event("Ann Berg", 2030, 5), Event("Old Timer", 2028, 5)};
    InjuriesModel m(f, CalendarOf(2030), Untouchable());
    EXPECT_EQ(m.RunIdProblem(),
              "InjuriesState: franchise runId is 0 - the archive is keyed on it, so no rows can be read.");
    m.BuildSeasons();
    EXPECT_EQ(m.seasons(), (std::vector<int32_t>{2028, 2030}));
    EXPECT_EQ(m.selectedSeason(), 1);
    m.BuildRows();
    EXPECT_EQ(Names(m), (std::vector<std::string>{"Ann Berg"}));
    // Two events are held, but only those of the season on show are counted as pending.
    EXPECT_EQ(m.pendingCount(), 1);
    EXPECT_EQ(m.SeasonLine(), "< 2030 >  ALL  1 EVENTS  (1 PENDING SAVE)");
    // A negative run id is refused like zero, and the message names the actual value.
    const Franchise negative = WithRun(-4);
    EXPECT_EQ(InjuriesModel(negative, CalendarOf(2030)).RunIdProblem(),
              "InjuriesState: franchise runId is -4 - the archive is keyed on it, so no rows can be read.");
    const Franchise archived = WithRun(3);
    EXPECT_EQ(InjuriesModel(archived, CalendarOf(2030)).RunIdProblem(), "");
}

TEST_F(InjuriesModelTest, AnArchiveThatDoesNotOpenLeavesTheHeldRowsAndIsLoggedOnce) {
    Franchise f = WithRun(7);
    f.injuryEvents = {Event("Ann Berg", 2030, 5)};
    InjuriesModel m(f, CalendarOf(2030), Closed());
    m.BuildSeasons();
    m.BuildRows();
    m.Handle(Pressed(&FrameButtons::lb));  // the same single season: reads the archive again
    m.Handle(Pressed(&FrameButtons::menu));
    // The archive has been tried more than once by now, but the problem is logged a single time,
    // so a screen left open does not fill the log.
    EXPECT_EQ(Logged("InjuriesState: the history archive of run 7 did not open"), 1);
    // With the press above these make three, which leads from injuries through illnesses back to
    // all. The held row is there again although the archive never opened.
    m.Handle(Pressed(&FrameButtons::menu));
    m.Handle(Pressed(&FrameButtons::menu));
    EXPECT_EQ(Names(m), (std::vector<std::string>{"Ann Berg"}));
}

TEST_F(InjuriesModelTest, TwoArchivedSeasonsCycleWithLbAndRbAndHeldEventsComeFirst) {
    Archive(3, {Event("Cy Hall", 2029, 40), Event("Dee Fox", 2029, 12, true), Event("Ed Lim", 2030, 8),
                Event("Other Run", 2031, 1)});
    // The same archive also holds another run. Its season 2027 must not appear in the list below.
    Archive(4, {Event("Not Ours", 2027, 1)});
    Franchise f = WithRun(3);
    f.injuryEvents = {Event("Ann Berg", 2030, 8)};
    InjuriesModel m(f, CalendarOf(2030));
    m.BuildSeasons();
    // Archived and held events both give 2030, which is listed once.
    EXPECT_EQ(m.seasons(), (std::vector<int32_t>{2029, 2030, 2031}));
    EXPECT_EQ(m.currentSeason(), 1);
    m.BuildRows();
    // Day 8 both, newest first; the tie goes by name in the same direction.
    EXPECT_EQ(Names(m), (std::vector<std::string>{"Ed Lim", "Ann Berg"}));
    EXPECT_EQ(m.rows()[1].source, "PENDING SAVE");
    EXPECT_EQ(m.rows()[0].source, "");
    EXPECT_EQ(m.pendingCount(), 1);

    m.Handle(Pressed(&FrameButtons::lb));
    // The cache now holds the archived events of the season LB moved to. Nothing is held for 2029,
    // so the pending count falls to 0.
    EXPECT_EQ(m.cacheSeason(), 2029);
    EXPECT_EQ(Names(m), (std::vector<std::string>{"Cy Hall", "Dee Fox"}));
    EXPECT_EQ(m.pendingCount(), 0);
    m.Handle(Pressed(&FrameButtons::menu));  // injuries only
    EXPECT_EQ(Names(m), (std::vector<std::string>{"Cy Hall"}));
    m.Handle(Pressed(&FrameButtons::menu));  // illnesses only
    EXPECT_EQ(Names(m), (std::vector<std::string>{"Dee Fox"}));
    EXPECT_EQ(InjuriesModel::Cells(m.rows()[0])[4], "ILLNESS");
    EXPECT_EQ(m.SeasonLine(), "< 2029 >  ILLNESSES  1 EVENTS");
    m.Handle(Pressed(&FrameButtons::menu));
    EXPECT_EQ(m.filter(), 0);

    // Two steps from 2029 pass 2030 and reach 2031, the last season.
    m.Handle(Pressed(&FrameButtons::rb));
    m.Handle(Pressed(&FrameButtons::rb));
    EXPECT_EQ(Names(m), (std::vector<std::string>{"Other Run"}));
    m.Handle(Pressed(&FrameButtons::rb));  // wraps to the first season
    EXPECT_EQ(m.cacheSeason(), 2029);
    // Both buttons cancel out. From 2029, LB alone would wrap to 2031 and RB alone would go to
    // 2030, so an unchanged 2029 rules out either.
    FrameButtons both;
    both.lb = both.rb = true;
    m.Handle(both);
    EXPECT_EQ(m.cacheSeason(), 2029);
}

TEST_F(InjuriesModelTest, RowsFillWhatTheEventLeftOut) {
    Franchise f = WithRun(0);
    FranchisePlayer p;
    p.player.key = 55;
    p.player.name = "Gus Ek";
    f.clubRosters["calgary"].mainSkaters.push_back(p);
    // This event lacks a club, an injury name and days out. The club is filled in from the roster
    // where key 55 plays, the name becomes a placeholder, and 0 days reads as RETURNED.
    InjuryEvent unnamed = Event("Gus Ek", 2030, 3, false, 55, "");
    unnamed.injuryName.clear();
    unnamed.daysOut = 0;
    // Key 77 is on no roster, so there is nowhere to take a club from and it stays empty. Days 3,
    // 2 and 1 fix the order of the three rows.
    InjuryEvent nowhere = Event("Hal Ng", 2030, 2, false, 77, "");
    f.injuryEvents = {unnamed, nowhere, Event("Ida Oz", 2030, 1, false, 9, "no-such-club")};
    InjuriesModel m(f, CalendarOf(2030), Untouchable());
    m.BuildSeasons();
    m.BuildRows();
    ASSERT_EQ(m.rows().size(), 3u);
    const ui::InjuryRow& gus = m.rows()[0];
    EXPECT_EQ(gus.club, "calgary");  // from the living player
    EXPECT_EQ(gus.injuryName, "(unrecorded)");
    const auto cells = InjuriesModel::Cells(gus);
    EXPECT_EQ(cells[3], "RETURNED");
    EXPECT_FALSE(cells[1].empty());
    EXPECT_EQ(m.rows()[1].club, "");
    EXPECT_EQ(InjuriesModel::Cells(m.rows()[2])[1], "");  // an abbreviation that only echoes the id

    CardFacts facts;
    // The cursor starts on the first row, Gus, and the card gets the club that was filled in and
    // that club's league, not the empty one from the event.
    ASSERT_TRUE(m.CardFactsForCursor(facts));
    EXPECT_EQ(facts.key, 55u);
    EXPECT_EQ(facts.name, "Gus Ek");
    EXPECT_EQ(facts.clubId, "calgary");
    EXPECT_EQ(facts.league, ClubLeagueFor("calgary"));
    const Franchise empty = WithRun(0);
    InjuriesModel none(empty, CalendarOf(2030), Untouchable());
    EXPECT_FALSE(none.CardFactsForCursor(facts));
}

TEST_F(InjuriesModelTest, ColumnsSortBothWaysWithTheNameAsTieBreak) {
    Franchise f = WithRun(0);
    f.injuryEvents = {Event("Bo", 2030, 5), Event("Al", 2030, 5), Event("Cy", 2030, 9)};
    // Cy gets a single day out while Bo and Al keep 4, so sorting by days also has a tie for the
    // names to settle.
    f.injuryEvents[2].daysOut = 1;
    InjuriesModel m(f, CalendarOf(2030), Untouchable());
    m.BuildSeasons();
    m.BuildRows();
    // Day 9 comes before the two of day 5. The tie follows the direction of the sort, so high to
    // low puts Bo before Al, and X turns all three round.
    EXPECT_EQ(Names(m), (std::vector<std::string>{"Cy", "Bo", "Al"}));
    m.Handle(Pressed(&FrameButtons::x));
    EXPECT_EQ(Names(m), (std::vector<std::string>{"Al", "Bo", "Cy"}));
    // The sort starts on the day column, index 6, so three steps to the left end on index 3.
    m.Handle(Pressed(&FrameButtons::left));
    m.Handle(Pressed(&FrameButtons::left));
    m.Handle(Pressed(&FrameButtons::left));  // DAYS OUT, low to high
    EXPECT_EQ(m.sortColumn(), 3);
    EXPECT_EQ(Names(m), (std::vector<std::string>{"Cy", "Al", "Bo"}));
    // Three rows and three presses: the cursor goes to 1, to 2 and back to 0.
    m.Handle(Pressed(&FrameButtons::down));
    m.Handle(Pressed(&FrameButtons::down));
    m.Handle(Pressed(&FrameButtons::down));
    EXPECT_EQ(m.cursor(), 0);  // wrapped
    // Pressed sets one button, so a lambda called on the spot builds a frame with Y and B
    // together. This model reports both, the card and the leaving, and leaves it to its caller
    // which of them to act on.
    const InjuriesOutcome out = m.Handle([] {
        FrameButtons k;
        k.y = k.back = true;
        return k;
    }());
    EXPECT_TRUE(out.openCard);
    EXPECT_TRUE(out.leave);
}
