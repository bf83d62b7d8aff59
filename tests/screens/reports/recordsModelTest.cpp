// The all-time records without a window: rows from an archive's career
// lines, the sorts of each tab and the goalies' percentages, the filter built
// once, the tabs, the context cycle and the empty texts, and an archive that
// does not open.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/logger.h"
#include "league/teamRepository.h"
#include "screens/reports/recordsModel.h"
#include "support/tempBase.h"

namespace {

// Checks RecordsModel on its own: career lines made by hand go into a fake archive, the model
// reads them through the archive's reader, and single frames of buttons are passed to Handle. What
// the tests compare is the resulting rows, sort state, filter and texts. The reader looks into the
// fixture's archive at the moment of each read, so tables and the closed mark have to be set
// before the build or context change that should see them.
CareerSkaterLine Skater(const std::string& name, const std::string& club, int32_t goals, int32_t assists,
                        int32_t games = 10) {
    CareerSkaterLine line;
    // The key comes from the name alone, so two lines of one name would count as the same player.
    line.key = std::hash<std::string>{}(name);
    line.name = name;
    line.club = club;
    line.seasons = 1;
    line.gamesPlayed = games;
    line.goals = goals;
    line.assists = assists;
    return line;
}

CareerGoalieLine Goalie(const std::string& name, int32_t games, int32_t saves, int32_t shots) {
    CareerGoalieLine line;
    line.key = std::hash<std::string>{}(name);
    line.name = name;
    line.club = "boston";
    line.gamesPlayed = games;
    line.saves = saves;
    line.shotsAgainst = shots;
    // Derived, so that saves and goals against add up to the shots: 1000 shots with 990 saves
    // leave 10 goals.
    line.goalsAgainst = shots - saves;
    // A full 60 minutes for each game, which makes the goals-against average simply goals divided
    // by games.
    line.secondsPlayed = static_cast<int64_t>(games) * 3600;
    return line;
}

// An archive of one table per context; counts the reads.
struct FakeArchive {
    std::map<CareerContext, CareerTable> tables;
    bool closed = false;
    int reads = 0;

    CareerArchiveReader Reader() {
        CareerArchiveReader r;
        // The lambda keeps a pointer to this archive, so the archive must outlive the reader and
        // stay where it is.
        r.table = [this](CareerContext context, int32_t) -> std::optional<CareerTable> {
            // Counted before the closed check, so a failed read counts as well.
            ++reads;
            if (closed) return std::nullopt;
            // A context nobody filled is created here as an empty table. That is a successful read
            // without lines, which the model must tell apart from the nullopt of a closed archive.
            return tables[context];
        };
        return r;
    }
};

// Buttons named together are down in the same frame, which lets a test press LB and RB at once.
FrameButtons Keys(std::initializer_list<bool FrameButtons::*> pressed) {
    FrameButtons k;
    for (bool FrameButtons::*key : pressed) k.*key = true;
    return k;
}

std::vector<std::string> Names(const std::vector<RecordsModel::Row>& rows) {
    std::vector<std::string> out;
    for (const auto& r : rows) out.push_back(r.name);
    return out;
}
std::vector<std::string> Names(const std::vector<RecordsModel::GRow>& rows) {
    std::vector<std::string> out;
    for (const auto& r : rows) out.push_back(r.name);
    return out;
}

class RecordsModelTest : public testsupport::TempBase {
protected:
    void SetUp() override {
        TempBase::SetUp();
        // The log is shared by the whole process; without clearing it, lines of an earlier test
        // would be counted in this one.
        norvik::Logger::messages.clear();
    }
    RecordsModel Built(int32_t runId = 7) {
        RecordsModel m(true, runId, archive_.Reader());
        m.BuildRows();
        return m;
    }
    FakeArchive archive_;
};

}  // namespace

TEST_F(RecordsModelTest, RowsTakeTheCareerLineAndDeriveTheirRates) {
    CareerSkaterLine s = Skater("Anna Berg", "boston", 12, 30, 40);
    s.shots = 96;
    s.faceoffsWon = 30;
    s.faceoffsLost = 70;
    s.timeOnIce = 40 * 60 * 18;  // 18 minutes a game, in seconds
    s.plusMinus = 4;
    archive_.tables[CareerContext::Regular].skaters = {s, Skater("Bo Dahl", "denver", 0, 0, 0)};
    const RecordsModel m = Built();
    ASSERT_EQ(m.rows().size(), 2u);
    const RecordsModel::Row& anna = m.rows()[0];
    EXPECT_EQ(anna.name, "A. Berg");
    EXPECT_EQ(anna.clubId, "boston");
    EXPECT_EQ(anna.points, 42);
    // 12 goals on 96 shots are 12.5 percent, 30 of 100 faceoffs are 30 percent, and 43200 seconds
    // over 40 games are 18 minutes.
    EXPECT_FLOAT_EQ(anna.shootingPct, 12.5f);
    EXPECT_FLOAT_EQ(anna.faceoffPct, 30.0f);
    EXPECT_FLOAT_EQ(anna.iceTimePerGame, 18.0f);
    EXPECT_EQ(anna.flag, 1);
    EXPECT_EQ(RecordsModel::SkaterCells(anna, 0)[5], "+4");
    EXPECT_EQ(RecordsModel::SkaterCells(anna, 1)[3], "12.5");
    // Nothing to divide by gives 0, not a crash or a NaN.
    const RecordsModel::Row& bo = m.rows()[1];
    EXPECT_EQ(bo.shootingPct, 0.0f);
    EXPECT_EQ(bo.faceoffPct, 0.0f);
    EXPECT_EQ(bo.iceTimePerGame, 0.0f);
}

TEST_F(RecordsModelTest, EqualPointsFallToTheNameInTheSortsDirection) {
    // Cy and Al both have 10 points, Bo has 20. High to low, the tie is also broken by name from
    // high to low, so Cy stands before Al; after X the whole order is mirrored, ties included.
    archive_.tables[CareerContext::Regular].skaters = {Skater("Cy Ek", "boston", 5, 5), Skater("Al Ho", "boston", 4, 6),
                                                       Skater("Bo Ju", "boston", 20, 0)};
    RecordsModel m = Built();
    EXPECT_EQ(Names(m.rows()), (std::vector<std::string>{"B. Ju", "C. Ek", "A. Ho"}));  // high to low
    m.Handle(Keys({&FrameButtons::x}));
    EXPECT_EQ(Names(m.rows()), (std::vector<std::string>{"A. Ho", "C. Ek", "B. Ju"}));
}

TEST_F(RecordsModelTest, AGoalieOfTwentyFourGamesNeverRanksBeforeOneOfTwentyFiveOnAPercentage) {
    // The 24-game goalie has the better save percentage and average.
    archive_.tables[CareerContext::Regular].goalies = {Goalie("Few Games", 24, 990, 1000),
                                                       Goalie("Many Games", 25, 800, 1000)};
    RecordsModel m = Built();
    // LB on the first tab wraps round to the last one.
    m.Handle(Keys({&FrameButtons::lb}));  // to GOALIES
    ASSERT_TRUE(m.goalieTab());
    for (int column : {7, 8}) {
        // Both directions are tried, because simply reversing the order would lift the 24-game
        // goalie to the top in one of them.
        for (bool flag : {false, true}) {
            while (m.goalieSortColumn() != column) m.Handle(Keys({&FrameButtons::right}));
            // X flips the direction, so it is pressed only when the current one differs from the
            // one wanted.
            if (m.goalieFlag() != flag) m.Handle(Keys({&FrameButtons::x}));
            EXPECT_EQ(m.goalieRows()[0].name, "M. Games") << "column " << column << " flag " << flag;
        }
    }
    EXPECT_EQ(Names(m.goalieRows()), (std::vector<std::string>{"M. Games", "F. Games"}));
    // The goalie short of 25 games shows dashes where the percentage would stand.
    EXPECT_EQ(RecordsModel::GoalieCells(m.goalieRows()[1])[5], "--");
    // On another column the games decide as usual.
    while (m.goalieSortColumn() != 2) m.Handle(Keys({&FrameButtons::right}));
    // The direction reached here depends on the presses above, so the expectation reads the flag:
    // low to high puts 24 games first, high to low 25.
    EXPECT_EQ(m.goalieRows()[0].name, m.goalieFlag() ? "F. Games" : "M. Games");
}

TEST_F(RecordsModelTest, TabsTakeTheirColumnsAndDefaultSortAndTheGoaliesKeepTheirOwn) {
    archive_.tables[CareerContext::Regular].skaters = {Skater("Al Ho", "boston", 4, 6)};
    RecordsModel m = Built();
    EXPECT_EQ(m.columns().size(), 9u);
    EXPECT_EQ(m.sortColumn(), 6);
    m.Handle(Keys({&FrameButtons::rb}));
    EXPECT_EQ(m.tab(), 1);
    EXPECT_EQ(m.columns()[5].header, std::string("S%"));
    EXPECT_EQ(m.sortColumn(), 5);
    // Reverses the sort of tab 1, so that the return to SKATERS can show that a skater tab starts
    // with its default column and direction again.
    m.Handle(Keys({&FrameButtons::x}));
    m.Handle(Keys({&FrameButtons::lb}));  // back to SKATERS: PTS, high to low again
    EXPECT_EQ(m.tab(), 0);
    EXPECT_EQ(m.sortColumn(), 6);
    EXPECT_FALSE(m.sortFlag());
    // The goalies' sort survives a round of the tabs.
    m.Handle(Keys({&FrameButtons::lb}));
    m.Handle(Keys({&FrameButtons::x}));
    // Four presses on four tabs go once round, from 3 over 0, 1 and 2 back to 3.
    for (int i = 0; i < 4; ++i) m.Handle(Keys({&FrameButtons::rb}));
    EXPECT_EQ(m.tab(), 3);
    EXPECT_TRUE(m.goalieFlag());
    // LB and RB together: RB wins.
    m.Handle(Keys({&FrameButtons::lb, &FrameButtons::rb}));
    // From tab 3, RB wraps to 0; had LB won, the tab would be 2.
    EXPECT_EQ(m.tab(), 0);
}

TEST_F(RecordsModelTest, TheFilterIsBuiltFromTheFirstLoadAndKeptAcrossContexts) {
    // Two skaters of boston must give one filter entry, and anaheim must come first although it is
    // filed second.
    archive_.tables[CareerContext::Regular].skaters = {Skater("Al Ho", "boston", 4, 6), Skater("Bo Ju", "anaheim", 1, 0),
                                                       Skater("Cy Ek", "boston", 2, 2)};
    archive_.tables[CareerContext::Playoff].skaters = {Skater("Di Ox", "chicago", 1, 1)};
    RecordsModel m = Built();
    const std::string anaheim = ClubNameFor("anaheim"), boston = ClubNameFor("boston");
    // The expected filter is written in this order, so the test stops here if the club names ever
    // sort the other way.
    ASSERT_LT(anaheim, boston);
    const std::vector<std::string> built = m.filter();
    EXPECT_EQ(built, (std::vector<std::string>{"ALL TEAMS", anaheim, boston}));
    // Each press moves one entry on: from ALL TEAMS over anaheim to boston.
    m.Handle(Keys({&FrameButtons::menu}));
    m.Handle(Keys({&FrameButtons::menu}));
    EXPECT_EQ(Names(m.rows()), (std::vector<std::string>{"A. Ho", "C. Ek"}));
    EXPECT_TRUE(m.PassesTeamFilter(boston));
    EXPECT_FALSE(m.PassesTeamFilter(anaheim));
    // Past the last entry the filter wraps: boston, ALL TEAMS, anaheim.
    m.Handle(Keys({&FrameButtons::menu}));
    m.Handle(Keys({&FrameButtons::menu}));
    EXPECT_EQ(Names(m.rows()), (std::vector<std::string>{"B. Ju"}));
    m.Handle(Keys({&FrameButtons::y}));  // POSTSEASON: the same clubs are offered
    EXPECT_EQ(m.context(), 1);
    EXPECT_EQ(m.filter(), built);
    EXPECT_EQ(m.filterIndex(), 1);
    // The playoff table holds one skater of chicago, whom the anaheim filter hides. The list is
    // empty because of the filter, and the message has to say that instead of claiming there are
    // no records.
    EXPECT_TRUE(m.rows().empty());
    EXPECT_EQ(m.EmptyMessage(), "NO RECORDS FOR THIS CLUB - START CYCLES THE FILTER");
    EXPECT_EQ(m.Subtitle(), "POSTSEASON   -   " + anaheim);
    m.Handle(Keys({&FrameButtons::menu}));
    m.Handle(Keys({&FrameButtons::menu}));
    EXPECT_EQ(m.filterIndex(), 0);
    EXPECT_EQ(Names(m.rows()), (std::vector<std::string>{"D. Ox"}));
}

TEST_F(RecordsModelTest, EmptyTextsFollowTheContextAndTheFilter) {
    RecordsModel m = Built();
    EXPECT_EQ(m.EmptyMessage(), "NO RECORDS YET - PLAY A SEASON");
    EXPECT_EQ(m.Hints()[4], "");  // one filter entry: nothing to cycle
    m.Handle(Keys({&FrameButtons::y}));
    m.Handle(Keys({&FrameButtons::y}));
    EXPECT_EQ(m.context(), 2);
    EXPECT_EQ(m.EmptyMessage(), "NO INTERNATIONAL CUP GAMES YET");
    m.Handle(Keys({&FrameButtons::y}));
    EXPECT_EQ(m.context(), 0);
    // One read at the build and one for each of the three Y presses: returning to the first
    // context reads the archive again.
    EXPECT_EQ(archive_.reads, 4);
}

TEST_F(RecordsModelTest, RunIdZeroReadsNothingAndSaysSo) {
    RecordsModel m(false, 0, archive_.Reader());
    m.BuildRows();
    // The run id is checked before the reader is asked, so not even a failed read is counted.
    EXPECT_EQ(archive_.reads, 0);
    EXPECT_EQ(m.RunIdProblem(), "RecordsState: franchise runId is 0 - the archive is keyed on it, so no records can be read.");
    EXPECT_TRUE(m.rows().empty());
    EXPECT_FALSE(m.pushed());
    EXPECT_TRUE(m.Handle(Keys({&FrameButtons::back})).leave);
}

TEST_F(RecordsModelTest, AClosedArchiveLeavesTheListsEmptyAndIsToldOnce) {
    archive_.closed = true;
    RecordsModel m = Built();
    // A second context means a second failed read, yet the log line must still appear only once.
    m.Handle(Keys({&FrameButtons::y}));
    EXPECT_TRUE(m.rows().empty());
    // A failed read leaves the filter without even ALL TEAMS, unlike an open but empty archive;
    // the subtitle still has to name ALL TEAMS.
    EXPECT_TRUE(m.filter().empty());
    EXPECT_EQ(m.Subtitle(), "POSTSEASON   -   ALL TEAMS");
    int told = 0;
    for (const norvik::LogEntry& e : norvik::Logger::messages)
        told += e.message.find("RecordsState: the history archive did not open - run 7 shows no records.") !=
                std::string::npos;
    EXPECT_EQ(told, 1);
    // Keys still act on the empty lists.
    m.Handle(Keys({&FrameButtons::down, &FrameButtons::left, &FrameButtons::menu}));
    EXPECT_EQ(m.cursor(), 0);
}

TEST_F(RecordsModelTest, TheCursorWrapsWithinTheActiveList) {
    archive_.tables[CareerContext::Regular].skaters = {Skater("Al Ho", "boston", 4, 6), Skater("Bo Ju", "anaheim", 1, 0)};
    archive_.tables[CareerContext::Regular].goalies = {Goalie("Gus Lo", 30, 900, 1000)};
    RecordsModel m = Built();
    m.Handle(Keys({&FrameButtons::up}));
    // Up from row 0 wraps to the last of the two rows, which is Bo with 1 point behind Al with 10.
    EXPECT_EQ(m.cursor(), 1);
    EXPECT_EQ(m.CursorClubId(), "anaheim");
    m.Handle(Keys({&FrameButtons::lb}));
    m.Handle(Keys({&FrameButtons::down}));
    // With one goalie, down wraps straight back to row 0.
    EXPECT_EQ(m.goalieCursor(), 0);
    EXPECT_EQ(m.cursor(), 1);  // the skaters' cursor is their own
}
