// The draft screen under the dummy drivers with scripted keys: the view
// opened by its route and left by B (pop, or the main menu without the back
// flag), a live draft finished by picks and one by B, both written and
// popped once, and a draft with nothing for the user, which leaves on its
// first frame and keeps the screen below.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "screens/draftWorld.h"
#include "screens/historyScreens.h"
#include "screens/draft/draftState.h"
#include "screens/draft/playerDevelopmentState.h"
#include "screens/draft/prospectSigningState.h"
#include "ui/screenArgument.h"

namespace {

using namespace historyscreens;
using namespace draftworld;

// GoogleTest builds a new fixture for each test, so each starts from an undrafted small world and
// a draft written by one test cannot reach the next.
class DraftScreenTest : public HistoryScreenTest {
protected:
    // Goes through the route, as the program would, and checks that it yields a DraftState. The
    // check is an EXPECT with a return of its own because an ASSERT cannot be used in a function
    // that returns a value. With pushed the screen lies over the parked one; without it, it is
    // shown alone.
    DraftState* Open(DraftDesk desk, bool pushed = true) {
        auto* screen = dynamic_cast<DraftState*>(BuildScreen(ScreenRoute::DraftClass, Context(), desk));
        EXPECT_NE(screen, nullptr);
        if (screen == nullptr) return nullptr;
        return pushed ? ShowOver(screen) : Show(screen);
    }
    // The desk passes this by pointer, so it has to stay alive while a screen uses it.
    Franchise franchise_ = SmallWorld();
};

}  // namespace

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
    // Browsing leaves the franchise as it was: the desk named no franchise to write a draft to.
    EXPECT_TRUE(franchise_.draftPicks.empty());
}

TEST_F(DraftScreenTest, WithoutTheBackFlagBOpensTheMainMenu) {
    DraftState* s = Open(DraftDesk{&franchise_, false, nullptr, nullptr}, false);
    ASSERT_NE(s, nullptr);
    Press(s, {kB});
    EXPECT_EQ(TopId(), "MENU");
}

// A live draft needs both the franchise to write to and the table. With one of them missing the
// route logs it and falls back to the view, while without any franchise there is nothing to show
// and it returns null.
TEST_F(DraftScreenTest, TheRouteRefusesNoFranchiseAndShowsTheClassForHalfADraft) {
    EXPECT_EQ(BuildScreen(ScreenRoute::DraftClass, Context(), DraftDesk{}), nullptr);
    EXPECT_EQ(Logged("ScreenRoutes: DRAFT_CLASS needs the franchise"), 1);
    DraftState* s = Open(DraftDesk{&franchise_, true, &franchise_, nullptr});
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->model().live());
    EXPECT_EQ(Logged("half a live draft"), 1);
}

TEST_F(DraftScreenTest, ALiveDraftFinishedByPicksIsWrittenAndPopsOnce) {
    const Standings table = Table({"anaheim", "boston", "chicago", "dallas"});
    DraftState* s = Open(DraftDesk{&franchise_, true, &franchise_, &table});
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->model().OnTheClock());
    s->render();
    int picks = 0;
    // The limit of 10 ends the loop even if the screen fails to pop, so a broken draft fails the
    // test instead of hanging it.
    while (TopId() == "DRAFT_CLASS" && picks < 10) {
        Press(s, {kA});
        ++picks;
    }
    // After his ninth pick overall the computer makes the tenth to twelfth, which empties the
    // class. His next turn would find nobody, so the draft ends inside the third key press.
    EXPECT_EQ(picks, 3) << "the user picks first, fifth and ninth; the class is gone by his fourth";
    EXPECT_EQ(TopId(), "PARKED");
    // A second pop would take the parked screen away too, so the depth has to be checked along
    // with the top.
    EXPECT_EQ(machine_.depth(), 1u);
    EXPECT_EQ(franchise_.draftPicks.size(), 12u);
    int own = 0;
    for (const DraftRight& r : franchise_.draftRights) own += r.holder == "anaheim" ? 1 : 0;
    EXPECT_EQ(own, 3);
}

TEST_F(DraftScreenTest, BackInALiveDraftSimulatesTheRestAndPopsOnce) {
    const Standings table = Table({"boston", "anaheim", "chicago", "dallas"});
    DraftState* s = Open(DraftDesk{&franchise_, true, &franchise_, &table});
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->model().FooterHints().back(), "B  SIM REST");
    Press(s, {kB});
    EXPECT_EQ(TopId(), "PARKED");
    EXPECT_EQ(machine_.depth(), 1u);
    EXPECT_EQ(franchise_.draftPicks.size(), 12u);
    // Ranks are left for prospects nobody took, and 28 picks for 12 prospects leave none.
    EXPECT_EQ(franchise_.draftRanks.size(), 0u) << "the whole class was drafted";
}

TEST_F(DraftScreenTest, ADraftWithNothingForTheUserLeavesOnItsFirstFrameOnly) {
    const Standings table = Table({"boston", "chicago", "dallas"});
    // Built by hand and not by Open, which would show the screen at once: the records have to be
    // checked between building and showing.
    auto* s = dynamic_cast<DraftState*>(
        BuildScreen(ScreenRoute::DraftClass, Context(), DraftDesk{&franchise_, true, &franchise_, &table}));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(franchise_.draftPicks.size(), 12u) << "written while it was built";
    ShowOver(s);
    // The draft is already over here, but the screen waits for its first processInput to leave; a
    // pop while it is being entered could hit the screen below.
    EXPECT_EQ(TopId(), "DRAFT_CLASS") << "entering pops nothing";
    s->processInput();
    EXPECT_EQ(TopId(), "PARKED") << "the first frame leaves; the screen below stays";
    EXPECT_EQ(machine_.depth(), 1u);
    EXPECT_EQ(franchise_.draftPicks.size(), 12u) << "written once";
}

// Saves pictures for a person to look at and compares no pixels, so it is skipped unless the
// variable names a folder.
TEST_F(DraftScreenTest, TheDraftAndYearEndScreensSavedForALookByEye) {
    namespace fs = std::filesystem;
    const char* out = std::getenv("VELMORA_DRAFT_SHOTS");
    if (out == nullptr || *out == '\0') GTEST_SKIP() << "set VELMORA_DRAFT_SHOTS to a folder to save the screens";
    const fs::path built = fs::path(VELMORA_BUILD_DIR) / "assets/gfx";
    for (const char* file : {"default-bkg.jpg", "clubcrests/anaheim.png", "clubcrests/barrie.png"}) {
        // Art that the build folder lacks is passed over, and the screens are then drawn without
        // it.
        if (!fs::exists(built / file)) continue;
        fs::create_directories((base() / "assets/gfx" / file).parent_path());
        fs::copy_file(built / file, base() / "assets/gfx" / file);
    }
    // Reads back what the renderer holds at that moment, so it has to follow render directly. The
    // surface and the read use the same pixel format, which lets the pixels go straight into its
    // memory.
    auto save = [&](const std::string& name) {
        SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(shot, nullptr);
        ASSERT_EQ(SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch), 0);
        EXPECT_EQ(SDL_SaveBMP(shot, (fs::path(out) / name).c_str()), 0) << SDL_GetError();
        SDL_FreeSurface(shot);
    };
    DraftState* view = Open(DraftDesk{&franchise_, true, nullptr, nullptr});
    view->render();
    save("draft-class.bmp");
    // The user is third, so the picture shows a board with two picks already made.
    const Standings table = Table({"boston", "chicago", "anaheim", "dallas"});
    DraftState* live = Open(DraftDesk{&franchise_, true, &franchise_, &table});
    Press(live, {kRB});
    live->render();
    save("draft-live.bmp");
    // Simulates the rest and closes the live draft before the next screens are opened.
    Press(live, {kB});

    Franchise signing = SmallWorld();
    // Indexing alone is enough to give sandiego an entry, so the offer's destination club exists
    // in this world.
    signing.clubRosters["sandiego"];
    ProspectOffer offer;
    offer.key = 1000;
    offer.name = "Skater 1000";
    offer.position = "C";
    offer.age = 20;
    offer.overall = 60;
    offer.holder = "anaheim";
    offer.currentClub = "barrie";
    offer.destinationClub = "sandiego";
    offer.destinationLeague = "FARM_LEAGUE_TIER_1";
    offer.noRoom = true;
    offer.yearsLeft = 2;
    signing.prospectOffers = {offer};
    auto* prospects = ShowOver(static_cast<ProspectSigningState*>(BuildScreen(
        ScreenRoute::ProspectSigning, Context(), ProspectDesk{&signing, ParseAffiliations("anaheim,sandiego\n"), kYear, 4})));
    Press(prospects, {kA});
    prospects->render();
    save("prospects-decision.bmp");
    // B does not end the work with this screen: the same object is drawn again for the second
    // picture.
    Press(prospects, {kB});
    prospects->render();
    save("prospects-results.bmp");

    Franchise report = SmallWorld();
    // A copy, so barrie keeps its own list while the user's roster gets the same skaters.
    report.roster.mainSkaters = report.clubRosters["barrie"].mainSkaters;
    OffSeasonResult result;
    result.developments.push_back(DevDelta{1001, 0, 42, {}});
    result.developments.push_back(DevDelta{1002, 3, -28, {}});
    result.promoted = {"Skater 1003"};
    result.openGoaliePlaces = 2;
    // The report carries the addresses of this flag, the result and the franchise, so all three
    // are locals that outlast the drawing below.
    bool advance = false;
    auto* development = ShowOver(static_cast<PlayerDevelopmentState*>(BuildScreen(
        ScreenRoute::PlayerDevelopment, Context(), DevelopmentReport{&report, &advance, &result})));
    development->render();
    save("development.bmp");
}
