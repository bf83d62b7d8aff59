// The retired players without a window: the rows of both retired lists with
// their careers from the archive, latest year first, the sorts (OVR both
// ways, ties kept), a goalie's line, and an archive that does not open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/logger.h"
#include "league/teamRepository.h"
#include "screens/reports/retiredPlayersModel.h"
#include "support/tempBase.h"

namespace {

// Checks how RetiredPlayersModel joins retired players with their careers. The tests put retirees
// into the franchise's two lists and career lines into a fake archive, matched by key, then build
// the rows and read them directly or after a sort. Built takes a new reader each time, so the
// feeder has to be switched on before it is called, while tables and the closed mark are looked up
// when the model reads.
RetiredPlayer Retiree(uint64_t key, const std::string& name, int32_t season, int32_t overall, bool goalie = false) {
    RetiredPlayer r;
    r.key = key;
    r.name = name;
    r.club = "boston";
    r.age = 36;
    r.overall = overall;
    r.season = season;
    r.goalie = goalie;
    return r;
}

// One table answers for whatever context is asked. The contexts are noted in order, so a test can
// prove which were read, or that none was.
struct FakeArchive {
    CareerTable table;
    CareerTable feeder;
    bool withFeeder = false;
    bool closed = false;
    std::vector<CareerContext> asked;
    CareerArchiveReader Reader() {
        CareerArchiveReader r;
        r.table = [this](CareerContext context, int32_t) -> std::optional<CareerTable> {
            // Noted before the closed check, so a failed request is on the list too.
            asked.push_back(context);
            if (closed) return std::nullopt;
            return table;
        };
        // Without this the feeder function stays empty, and the model has to cope with a reader
        // that has only the game lines.
        if (withFeeder)
            r.feeder = [this](int32_t) -> std::optional<CareerTable> {
                if (closed) return std::nullopt;
                return feeder;
            };
        return r;
    }
};

// The row of that name; an empty row when there is none.
RetiredRow RowNamed(const RetiredPlayersModel& m, const std::string& name) {
    for (const RetiredRow& r : m.rows())
        if (r.name == name) return r;
    // A missing name gives default values and does not stop the test.
    return RetiredRow{};
}

// A skater's career line of that key.
CareerSkaterLine SkaterLine(uint64_t key, int32_t games, int32_t goals, int32_t assists, int32_t plusMinus) {
    CareerSkaterLine s;
    s.key = key;
    s.gamesPlayed = games;
    s.goals = goals;
    s.assists = assists;
    s.plusMinus = plusMinus;
    return s;
}

CareerGoalieLine GoalieLine(uint64_t key, int32_t games) {
    CareerGoalieLine g;
    g.key = key;
    g.gamesPlayed = games;
    return g;
}

std::vector<std::string> Names(const RetiredPlayersModel& m) {
    std::vector<std::string> out;
    for (const RetiredRow& r : m.rows()) out.push_back(r.name);
    return out;
}

class RetiredPlayersModelTest : public testsupport::TempBase {
protected:
    void SetUp() override {
        TempBase::SetUp();
        norvik::Logger::messages.clear();
        // Must not be 0, since the model then leaves the archive unread; the 4 also appears in the
        // log line checked below.
        franchise_.runId = 4;
    }
    RetiredPlayersModel Built() {
        RetiredPlayersModel m(franchise_, true, archive_.Reader());
        m.BuildRows();
        return m;
    }
    Franchise franchise_;
    FakeArchive archive_;
};

}  // namespace

TEST_F(RetiredPlayersModelTest, TheLatestYearComesFirstAndOneYearKeepsItsListOrder) {
    // Two retirees share season 2, one in each list. The franchise's own list is taken before the
    // roster's, so World B stands before Club A although his OVR is lower.
    franchise_.retiredPlayers = {Retiree(1, "Old", 0, 70), Retiree(2, "World B", 2, 60)};
    franchise_.roster.retired = {Retiree(3, "Club A", 2, 80), Retiree(4, "Mid", 1, 75)};
    RetiredPlayersModel m = Built();
    EXPECT_EQ(Names(m), (std::vector<std::string>{"World B", "Club A", "Mid", "Old"}));
    EXPECT_EQ(m.rows()[0].year, 3);  // the season index + 1
    EXPECT_EQ(m.sortColumn(), 4);    // OVR carries the marker, not yet applied
    EXPECT_FALSE(m.sortFlag());
    // Exactly one entry: the build reads the regular season once and no other context.
    EXPECT_EQ(archive_.asked, (std::vector<CareerContext>{CareerContext::Regular}));
    m.Handle(FrameButtons{.x = true});  // OVR, low to high
    EXPECT_EQ(Names(m), (std::vector<std::string>{"World B", "Old", "Mid", "Club A"}));
    // The second X turns the order round: 80, 75, 70, 60.
    m.Handle(FrameButtons{.x = true});
    EXPECT_EQ(Names(m), (std::vector<std::string>{"Club A", "Mid", "Old", "World B"}));
}

TEST_F(RetiredPlayersModelTest, CareersComeFromTheFirstLineOfTheKeyAndAGoalieTakesOnlyGames) {
    franchise_.retiredPlayers = {Retiree(1, "Skater", 3, 70), Retiree(2, "Keeper", 3, 72, true),
                                 Retiree(3, "Unknown", 3, 50)};
    const CareerSkaterLine s = SkaterLine(1, 400, 120, 200, -14);
    // A second line under key 1. The first one counts, so the games stay 400, neither 1 nor 401.
    const CareerSkaterLine later = SkaterLine(1, 1, 120, 200, -14);
    // A skater line under the goalie's key with 9 goals, which must not reach his row.
    const CareerSkaterLine goalieAsSkater = SkaterLine(2, 0, 9, 0, 0);
    archive_.table.skaters = {s, later, goalieAsSkater};
    archive_.table.goalies = {GoalieLine(2, 250)};
    const RetiredPlayersModel m = Built();
    const RetiredRow skater = RowNamed(m, "Skater"), keeper = RowNamed(m, "Keeper"), unknown = RowNamed(m, "Unknown");
    EXPECT_EQ(skater.gamesPlayed, 400);
    // 120 goals and 200 assists give 320 points.
    EXPECT_EQ(RetiredPlayersModel::Cells(skater)[9], "320");
    EXPECT_EQ(RetiredPlayersModel::Cells(skater)[10], "-14");
    EXPECT_EQ(RetiredPlayersModel::Cells(keeper)[2], "G");
    EXPECT_EQ(keeper.gamesPlayed, 250);
    EXPECT_EQ(RetiredPlayersModel::Cells(keeper)[7], "0");
    EXPECT_EQ(RetiredPlayersModel::Cells(keeper)[9], "0");
    // No career line has key 3; the retiree is listed all the same, as a skater with zeros.
    EXPECT_EQ(RetiredPlayersModel::Cells(unknown)[2], "S");
    EXPECT_EQ(unknown.gamesPlayed, 0);
    EXPECT_EQ(skater.clubName, ClubNameFor("boston"));
}

TEST_F(RetiredPlayersModelTest, ACareerInTheOtherLeaguesOfTheWorldCountsBesideTheGameLines) {
    // One skater only ever played abroad, one on both sides, a goalie abroad.
    franchise_.retiredPlayers = {Retiree(1, "Abroad", 3, 70), Retiree(2, "Both", 3, 72),
                                 Retiree(3, "Keeper", 3, 68, true)};
    archive_.table.skaters = {SkaterLine(2, 20, 4, 6, 3)};
    // Key 2 also has a line in the game table, and the two are added up: 20 + 36 games, 4 + 9
    // goals, 6 + 12 assists and 3 - 5 = -2 plus-minus. Key 1 is only here, so his points are 9 +
    // 12 = 21.
    archive_.feeder.skaters = {SkaterLine(1, 36, 9, 12, -5), SkaterLine(2, 36, 9, 12, -5)};
    archive_.feeder.goalies = {GoalieLine(3, 41)};
    // Has to be set before Built, which decides at that moment whether the reader gets a feeder.
    archive_.withFeeder = true;
    const RetiredPlayersModel m = Built();
    const auto row = [&m](const std::string& name) { return RowNamed(m, name); };
    EXPECT_EQ(row("Abroad").gamesPlayed, 36);
    EXPECT_EQ(RetiredPlayersModel::Cells(row("Abroad"))[9], "21");
    EXPECT_EQ(row("Both").gamesPlayed, 56);
    EXPECT_EQ(row("Both").goals, 13);
    EXPECT_EQ(row("Both").assists, 18);
    EXPECT_EQ(row("Both").plusMinus, -2);
    EXPECT_EQ(row("Keeper").gamesPlayed, 41);
    EXPECT_EQ(row("Keeper").goals, 0);
}

TEST_F(RetiredPlayersModelTest, EqualValuesFallToTheNameAndEqualRowsKeepTheirOrder) {
    franchise_.retiredPlayers = {Retiree(1, "Bea", 1, 70), Retiree(2, "Ada", 1, 70), Retiree(3, "Bea", 1, 70)};
    // The two Beas agree in name, year and OVR, so the age is what tells them apart after the
    // sort.
    franchise_.retiredPlayers[2].age = 40;
    RetiredPlayersModel m = Built();
    // High to low must come from the comparison and not from reversing a sorted list, as reversing
    // would put the Bea of 40 before the one of 36.
    m.Handle(FrameButtons{.right = true});  // YEAR: all equal, by name high to low
    EXPECT_EQ(Names(m), (std::vector<std::string>{"Bea", "Bea", "Ada"}));
    EXPECT_EQ(m.rows()[0].age, 36);  // the two Beas as filed
    EXPECT_EQ(m.rows()[1].age, 40);
}

TEST_F(RetiredPlayersModelTest, WithoutRetireesOrAnArchiveTheScreenStillLists) {
    const RetiredPlayersModel none = Built();
    EXPECT_TRUE(none.rows().empty());
    EXPECT_EQ(none.Subtitle(), "0 RETIREES");
    franchise_.retiredPlayers = {Retiree(1, "Only", 1, 70)};
    archive_.closed = true;
    const RetiredPlayersModel closed = Built();
    EXPECT_EQ(closed.Subtitle(), "1 RETIREE");
    // A closed archive costs the career numbers, not the row itself.
    EXPECT_EQ(closed.rows()[0].gamesPlayed, 0);
    int told = 0;
    for (const norvik::LogEntry& e : norvik::Logger::messages)
        told += e.message.find("RetiredPlayersState: the history archive did not open - run 4") != std::string::npos;
    EXPECT_EQ(told, 1);
    franchise_.runId = 0;
    // The builds above have already asked the archive; only requests made with run id 0 may count
    // from here on.
    archive_.asked.clear();
    RetiredPlayersModel noRun(franchise_, false, archive_.Reader());
    noRun.BuildRows();
    EXPECT_TRUE(archive_.asked.empty());
    EXPECT_EQ(noRun.RunIdProblem(),
              "RetiredPlayersState: franchise runId is 0 - the archive is keyed on it, so every career total reads 0.");
    EXPECT_TRUE(noRun.Handle(FrameButtons{.back = true}).leave);
    EXPECT_FALSE(noRun.pushed());
}
