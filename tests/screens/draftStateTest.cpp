// The draft screen under the dummy drivers with scripted keys: the view
// opened by its route and left by B (pop, or the main menu without the back
// flag), a live draft finished by picks and one by B, both written and
// popped once, and a draft with nothing for the user, which leaves on its
// first frame and keeps the screen below.
#include <gtest/gtest.h>

#include "draftWorld.h"
#include "historyScreens.h"
#include "screens/draftState.h"
#include "ui/screenArgument.h"

namespace {

using namespace historyscreens;
using namespace draftworld;

// Opens the draft screen through its route with a desk that decides the mode: the class to view,
// the back flag, and then the franchise and standings of a live draft. The screen works on the
// fixture's own franchise, so tests read the written picks there.
class DraftScreenTest : public HistoryScreenTest {
protected:
    DraftState* Open(DraftDesk desk, bool pushed = true) {
        auto* screen = dynamic_cast<DraftState*>(BuildScreen(ScreenRoute::DraftClass, Context(), desk));
        EXPECT_NE(screen, nullptr);
        if (screen == nullptr) return nullptr;
        // Pushed puts the screen over a parked one, which B can return to; otherwise it stands
        // alone.
        return pushed ? ShowOver(screen) : Show(screen);
    }
    Franchise franchise_ = SmallWorld();
};

}  // namespace

// With neither a live franchise nor a table, the screen only browses. RB changes the tab, START
// steps the filter, Y opens a card, and none of it may write a pick.
TEST_F(DraftScreenTest, TheViewBrowsesOpensACardAndPops) {
    DraftState* s = Open(DraftDesk{&franchise_, true, nullptr, nullptr});
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getStateID(), "DRAFT_CLASS");
    EXPECT_EQ(s->columns().size(), 10u);
    EXPECT_FALSE(s->model().live());
    s->render();
    Press(s, {kRB});
    EXPECT_EQ(s->model().tab(), DraftModel::kForwards);
    Press(s, {kStart});
    EXPECT_EQ(s->model().filter(), 1);
    s->render();
    Press(s, {kY});
    EXPECT_TRUE(CardShown("DraftState"));
    Press(s, {kB});
    EXPECT_EQ(TopId(), "PARKED");
    EXPECT_TRUE(franchise_.draftPicks.empty());
}

// Without the back flag there is no screen to return to, so B replaces the view with the main
// menu.
TEST_F(DraftScreenTest, WithoutTheBackFlagBOpensTheMainMenu) {
    DraftState* s = Open(DraftDesk{&franchise_, false, nullptr, nullptr}, false);
    ASSERT_NE(s, nullptr);
    Press(s, {kB});
    EXPECT_EQ(TopId(), "MENU");
}

TEST_F(DraftScreenTest, TheRouteRefusesNoFranchiseAndShowsTheClassForHalfADraft) {
    EXPECT_EQ(BuildScreen(ScreenRoute::DraftClass, Context(), DraftDesk{}), nullptr);
    EXPECT_EQ(Logged("ScreenRoutes: DRAFT_CLASS needs the franchise"), 1);
    // A live draft needs both the franchise and the standings. Given only one, the screen logs the
    // problem and falls back to the plain view, so no pick can be written.
    DraftState* s = Open(DraftDesk{&franchise_, true, &franchise_, nullptr});
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->model().live());
    EXPECT_EQ(Logged("half a live draft"), 1);
}

// Four clubs share a class of twelve, so there are three rounds and the clubs pick in the same
// order in each. With the user first he is on the clock at picks 1, 5 and 9, and the other clubs'
// picks run by themselves after each of his.
TEST_F(DraftScreenTest, ALiveDraftFinishedByPicksIsWrittenAndPopsOnce) {
    const Standings table = Table({"anaheim", "boston", "chicago", "dallas"});
    DraftState* s = Open(DraftDesk{&franchise_, true, &franchise_, &table});
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->model().OnTheClock());
    s->render();
    int picks = 0;
    // The bound of ten keeps a screen that fails to pop from looping forever; the count below then
    // reports it.
    while (TopId() == "DRAFT_CLASS" && picks < 10) {
        Press(s, {kA});
        ++picks;
    }
    EXPECT_EQ(picks, 3) << "the user picks first, fifth and ninth; the class is gone by his fourth";
    EXPECT_EQ(TopId(), "PARKED");
    EXPECT_EQ(machine_.depth(), 1u);
    EXPECT_EQ(franchise_.draftPicks.size(), 12u);
    int own = 0;
    // Three of the twelve rights must be the user's, one for each round.
    for (const DraftRight& r : franchise_.draftRights) own += r.holder == "anaheim" ? 1 : 0;
    EXPECT_EQ(own, 3);
}

// The user picks second here, so one pick has been made before he is on the clock. B lets the
// model make all the remaining picks, his own included, and then pops.
TEST_F(DraftScreenTest, BackInALiveDraftSimulatesTheRestAndPopsOnce) {
    const Standings table = Table({"boston", "anaheim", "chicago", "dallas"});
    DraftState* s = Open(DraftDesk{&franchise_, true, &franchise_, &table});
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->model().FooterHints().back(), "B  SIM REST");
    Press(s, {kB});
    EXPECT_EQ(TopId(), "PARKED");
    EXPECT_EQ(machine_.depth(), 1u);
    EXPECT_EQ(franchise_.draftPicks.size(), 12u);
    EXPECT_EQ(franchise_.draftRanks.size(), 0u) << "the whole class was drafted";
}

// The user's club is missing from the standings, so no pick ever waits for him and the whole draft
// runs during construction. The screen must still be entered normally, then leave on its first
// input frame without writing the results a second time.
TEST_F(DraftScreenTest, ADraftWithNothingForTheUserLeavesOnItsFirstFrameOnly) {
    const Standings table = Table({"boston", "chicago", "dallas"});
    auto* s = dynamic_cast<DraftState*>(
        BuildScreen(ScreenRoute::DraftClass, Context(), DraftDesk{&franchise_, true, &franchise_, &table}));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(franchise_.draftPicks.size(), 12u) << "written while it was built";
    ShowOver(s);
    EXPECT_EQ(TopId(), "DRAFT_CLASS") << "entering pops nothing";
    // Leaving is tied to the first frame and not to entering, so the pop removes this screen and
    // not the parked one below it.
    s->processInput();
    EXPECT_EQ(TopId(), "PARKED") << "the first frame leaves; the screen below stays";
    EXPECT_EQ(machine_.depth(), 1u);
    EXPECT_EQ(franchise_.draftPicks.size(), 12u) << "written once";
}
