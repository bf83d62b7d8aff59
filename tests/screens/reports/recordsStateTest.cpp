// The all-time records under the dummy drivers with scripted keys, over an
// archive in the test's base: opened by its route, it draws every tab,
// sorts, cycles the filter and the context, and leaves by pop or by a new
// main menu; a run id of 0 and a damaged archive give the empty table and
// their one log line.
#include <gtest/gtest.h>

#include "screens/historyScreens.h"
#include "screens/reports/recordsState.h"
#include "ui/screenArgument.h"

namespace {

using namespace historyscreens;

class RecordsScreenTest : public HistoryScreenTest {
protected:
    RecordsState* Opened(int32_t runId, bool pushed = true) {
        auto* screen = static_cast<RecordsState*>(BuildScreen(ScreenRoute::Records, Context(), ArchiveRecords{pushed, runId}));
        return pushed ? ShowOver(screen) : Show(screen);
    }
    // Two skaters of Boston and Chicago over three games, a goalie of Boston.
    int32_t Archived() {
        const int32_t run = NewRun();
        for (int g = 0; g < 3; ++g)
            ArchiveGame(run, 2030, kGameKindRegular,
                        {SkaterLine("boston", "Ann Berg", 11, 1, 1), SkaterLine("chicago", "Bo Dahl", 12, 0, 2)},
                        {GoalieLine("boston", "Cy Ek", 13)});
        return run;
    }
};

}  // namespace

TEST_F(RecordsScreenTest, ItListsSortsCyclesTabsFilterAndContextThenPops) {
    RecordsState* s = Opened(Archived());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getStateID(), "RECORDS");
    EXPECT_TRUE(s->entered());
    ASSERT_EQ(s->model().rows().size(), 2u);
    EXPECT_EQ(s->model().rows()[0].name, "B. Dahl");  // 6 points before 6: by name, high to low
    EXPECT_EQ(s->model().rows()[0].points, 6);
    s->render();
    Press(s, {kX});
    EXPECT_EQ(s->model().rows()[0].name, "A. Berg");
    Press(s, {SDLK_DOWN});
    EXPECT_EQ(s->model().cursor(), 1);
    Press(s, {SDLK_RIGHT});
    EXPECT_EQ(s->model().sortColumn(), 7);
    EXPECT_EQ(s->model().cursor(), 0);
    for (int tab = 1; tab < 4; ++tab) {
        Press(s, {kRB});
        EXPECT_EQ(s->model().tab(), tab);
        s->render();
    }
    EXPECT_EQ(s->model().goalieRows().size(), 1u);
    Press(s, {kStart});
    EXPECT_EQ(s->model().filterIndex(), 1);
    s->render();
    Press(s, {kY});
    Press(s, {kY});
    EXPECT_EQ(s->model().context(), 2);
    EXPECT_EQ(s->model().EmptyMessage(), "NO INTERNATIONAL CUP GAMES YET");
    s->render();
    Press(s, {kB});
    EXPECT_EQ(TopId(), "PARKED");
    EXPECT_EQ(Logged("RecordsState: franchise runId"), 0);
}

TEST_F(RecordsScreenTest, NotPushedBackOpensTheMainMenu) {
    RecordsState* s = Opened(Archived(), false);
    Press(s, {kB});
    EXPECT_EQ(TopId(), "MENU");
}

TEST_F(RecordsScreenTest, RunIdZeroShowsTheEmptyTableAndSaysWhyOnce) {
    RecordsState* s = Opened(0);
    EXPECT_EQ(Logged("RecordsState: franchise runId is 0 - the archive is keyed on it, so no records can be read."), 1);
    EXPECT_TRUE(s->model().rows().empty());
    s->render();
    Press(s, {SDLK_DOWN, kX, kRB, kStart});
    EXPECT_EQ(s->model().cursor(), 0);
    Press(s, {kB});
    EXPECT_EQ(TopId(), "PARKED");
}

TEST_F(RecordsScreenTest, ADamagedArchiveShowsTheEmptyTableAndSaysSoOnce) {
    DamageArchive();
    RecordsState* s = Opened(3);
    Press(s, {kY});
    EXPECT_TRUE(s->model().rows().empty());
    EXPECT_EQ(Logged("RecordsState: the history archive did not open - run 3 shows no records."), 1);
    s->render();
    EXPECT_EQ(ReadFile("data/custom/history.db"), std::string(4096, 'x'));  // nothing written over it
}
