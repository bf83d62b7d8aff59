// The draft history, the alumni and the retired players under the dummy
// drivers with scripted keys: each opens by its route with the franchise of
// the screen below, draws with and without rows, moves, pages or sorts,
// opens the card where it has one, and leaves by pop or by a new main
// menu; the retired players read their careers from an archive in the
// test's base.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/assetStore.h"
#include "screens/historyScreens.h"
#include "screens/reports/alumniState.h"
#include "screens/reports/draftHistoryState.h"
#include "screens/reports/retiredPlayersState.h"
#include "ui/screenArgument.h"

namespace {

using namespace historyscreens;

FranchisePlayer Skater(uint64_t key, const std::string& name) {
    FranchisePlayer p;
    p.player.key = key;
    p.player.name = name;
    return p;
}

class FranchisePagesTest : public HistoryScreenTest {
protected:
    // Run id 0 means there is no archive to read careers from. The test that needs career totals
    // sets its own id from NewRun.
    void SetUp() override {
        HistoryScreenTest::SetUp();
        franchise_.league = "TOP_LEAGUE";
        franchise_.playerTeam = "boston";
        franchise_.runId = 0;
    }
    // Builds the screen through its route, as the program does, and hands over a pointer to
    // franchise_, so a test fills the franchise first. The cast is unchecked: Screen must be the
    // class the route builds. A pushed screen is laid over a parked one and B pops back to it;
    // otherwise B has nothing below to return to and opens the main menu.
    template <class Screen>
    Screen* Opened(ScreenRoute route, bool pushed = true) {
        auto* screen = static_cast<Screen*>(BuildScreen(route, Context(), FranchisePages{&franchise_, pushed}));
        return pushed ? ShowOver(screen) : Show(screen);
    }
    Franchise franchise_;
};

}  // namespace

TEST_F(FranchisePagesTest, TheDraftHistoryStepsYearsPagesOpensACardAndPops) {
    for (int i = 1; i <= 40; ++i) {
        DraftRecord r;
        r.year = 2026;
        // Picks 1 to 34 fall in round 1 and 35 to 40 in round 2, by whole-number division: (34 -
        // 1) / 34 + 1 = 1 and (35 - 1) / 34 + 1 = 2.
        r.round = (i - 1) / 34 + 1;
        r.pickNumber = i;
        r.club = "chicago";
        r.playerKey = static_cast<uint64_t>(500 + i);
        r.name = std::to_string(i) + " Pick";
        r.detail = "LW";
        r.detail2 = "EURO";
        r.formerClub = "kingston";
        franchise_.draftPicks.push_back(r);
    }
    // A copy of the first pick becomes the only one of 2025, which gives LB a second year to step
    // to. Pushing a vector's own element is allowed even when the push makes it grow.
    franchise_.draftPicks.push_back(franchise_.draftPicks.front());
    franchise_.draftPicks.back().year = 2025;
    // Key 501 is that of pick 1 (500 + 1), so the first row has a club he plays for now.
    franchise_.clubRosters["denver"].mainSkaters.push_back(Skater(501, "1 Pick"));
    auto* s = Opened<DraftHistoryState>(ScreenRoute::DraftHistory);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getStateID(), "DRAFT_HISTORY");
    EXPECT_EQ(s->model().Subtitle(), "< 2027 DRAFT >   40 PICKS");
    EXPECT_EQ(s->model().rows()[0].nowClub, "denver");
    s->render();
    Press(s, {SDLK_RIGHT});
    EXPECT_EQ(s->model().cursor(), DraftHistoryModel::PageStep(kHeight));
    s->render();
    // The cursor is a page down by now, so up moves a single row and does not wrap. The card then
    // opens from a row in the middle of the list.
    Press(s, {SDLK_UP});
    Press(s, {kY});
    EXPECT_TRUE(CardShown("DraftHistoryState"));
    EXPECT_EQ(TopId(), "DRAFT_HISTORY");
    Press(s, {kLB});
    EXPECT_EQ(s->model().Subtitle(), "< 2026 DRAFT >   1 PICKS");
    // Another year starts at its first row. The old cursor would point far past the end of a list
    // with one pick.
    EXPECT_EQ(s->model().cursor(), 0);
    s->render();
    Press(s, {kB});
    EXPECT_EQ(TopId(), "PARKED");
}

TEST_F(FranchisePagesTest, WithoutDraftsTheDraftHistorySaysSoAndNotPushedBackOpensTheMenu) {
    auto* s = Opened<DraftHistoryState>(ScreenRoute::DraftHistory, false);
    EXPECT_TRUE(s->model().years().empty());
    s->render();
    // Year, cursor and card keys all arrive with no year and no row behind them.
    Press(s, {kLB, SDLK_DOWN, kY});
    EXPECT_FALSE(CardShown("DraftHistoryState"));
    Press(s, {kB});
    EXPECT_EQ(TopId(), "MENU");
}

TEST_F(FranchisePagesTest, TheAlumniListMovesOpensTheCardOfEitherKindAndPops) {
    AlumniRecord a;
    a.season = 2030;
    a.key = 7;
    a.name = "Ann Berg";
    a.position = "C";
    a.reason = AlumniReason::Graduated;
    // Bo copies Ann's season and position and differs in key, name and reason. Traded is not a
    // count of its own in the summary: it falls under the other exits.
    AlumniRecord b = a;
    b.key = 8;
    b.name = "Bo Dahl";
    b.reason = AlumniReason::Traded;
    franchise_.alumni = {a, b};
    // Only Bo is on a roster. Ann is on none, so the two rows cover a card with a living player
    // behind it and one without.
    franchise_.clubRosters["denver"].mainSkaters.push_back(Skater(8, "Bo Dahl"));
    auto* s = Opened<AlumniState>(ScreenRoute::Alumni);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getStateID(), "ALUMNI");
    EXPECT_EQ(s->model().summary(), "2 ALUMNI   -   1 GRADUATED   -   1 OTHER EXITS");
    s->render();
    Press(s, {SDLK_DOWN});
    EXPECT_EQ(s->model().cursor(), 1);
    EXPECT_EQ(s->model().CursorRow()->nowClub, "denver");
    s->render();
    Press(s, {kY});
    EXPECT_TRUE(CardShown("AlumniState"));
    Press(s, {SDLK_UP, kY});
    EXPECT_EQ(s->model().cursor(), 0);
    EXPECT_TRUE(CardShown("AlumniState"));
    Press(s, {kB});
    EXPECT_EQ(TopId(), "PARKED");
}

TEST_F(FranchisePagesTest, AnEmptyAlumniListDrawsItsLineAndYDoesNothing) {
    auto* s = Opened<AlumniState>(ScreenRoute::Alumni);
    s->render();
    Press(s, {kY});
    EXPECT_FALSE(CardShown("AlumniState"));
    EXPECT_EQ(TopId(), "ALUMNI");
    // Y with no row must not swallow the B that comes after it.
    Press(s, {kY, kB});
    EXPECT_EQ(TopId(), "PARKED");
}

TEST_F(FranchisePagesTest, TheRetiredPlayersReadTheirCareersSortAndLeave) {
    franchise_.runId = NewRun();
    // Four games with a goal and an assist each add up to the 4 goals and 4 assists expected
    // below, and to 4 games for the goalie.
    for (int g = 0; g < 4; ++g)
        ArchiveGame(franchise_.runId, 2030, kGameKindRegular, {SkaterLine("boston", "Old Timer", 31, 1, 1)},
                    {GoalieLine("boston", "Last Stop", 32)});
    RetiredPlayer skater;
    skater.key = 31;
    skater.name = "Old Timer";
    skater.club = "boston";
    skater.overall = 80;
    skater.season = 1;
    RetiredPlayer goalie = skater;
    goalie.key = 32;
    goalie.name = "Last Stop";
    goalie.overall = 60;
    goalie.goalie = true;
    goalie.season = 2;
    // The two retirees sit in different lists, one on the franchise and one on its roster. Both
    // rows must show up, so the model has to join the lists.
    franchise_.retiredPlayers = {skater};
    franchise_.roster.retired = {goalie};
    auto* s = Opened<RetiredPlayersState>(ScreenRoute::RetiredPlayers, false);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getStateID(), "RETIRED_PLAYERS");
    ASSERT_EQ(s->model().rows().size(), 2u);
    EXPECT_EQ(s->model().rows()[0].name, "Last Stop");  // the later year first
    EXPECT_EQ(s->model().rows()[0].gamesPlayed, 4);
    EXPECT_EQ(s->model().rows()[1].goals, 4);
    EXPECT_EQ(s->model().rows()[1].assists, 4);
    s->render();
    // X re-sorts the rows by overall, low to high: the goalie's 60 comes before the skater's 80,
    // so he stays on top for a new reason.
    Press(s, {kX});
    EXPECT_EQ(s->model().rows()[0].name, "Last Stop");  // OVR, low to high
    Press(s, {SDLK_LEFT});
    EXPECT_EQ(s->model().sortColumn(), 3);
    Press(s, {SDLK_DOWN});
    s->render();
    Press(s, {kB});
    EXPECT_EQ(TopId(), "MENU");
}

TEST_F(FranchisePagesTest, RetiredPlayersWithoutARunOrRetireesSayWhy) {
    auto* s = Opened<RetiredPlayersState>(ScreenRoute::RetiredPlayers);
    // The reason goes to the log exactly once. The screen still opens and draws without rows, and
    // the keys pressed below find nothing to move or sort.
    EXPECT_EQ(Logged("RetiredPlayersState: franchise runId is 0 - the archive is keyed on it, so every career total reads 0."),
              1);
    EXPECT_TRUE(s->model().rows().empty());
    s->render();
    Press(s, {kX, SDLK_DOWN});
    Press(s, {kB});
    EXPECT_EQ(TopId(), "PARKED");
}

TEST_F(FranchisePagesTest, RoutesWithoutAFranchiseOpenNothing) {
    // Each of the three routes refuses with a null screen and one log line of its own, hence the
    // count of 3 after the loop.
    for (ScreenRoute route : {ScreenRoute::DraftHistory, ScreenRoute::Alumni, ScreenRoute::RetiredPlayers})
        EXPECT_EQ(BuildScreen(route, Context(), FranchisePages{}), nullptr);
    EXPECT_EQ(Logged("needs the franchise whose pages it shows"), 3);
}

namespace {

// Draws one frame and reads the whole output back, one 32-bit value per pixel. The rows are packed
// without padding, so the pitch is w * 4 bytes. The checks are EXPECT because the function returns
// a value.
std::vector<Uint32> FramePixels(norvik::GameState* screen, SDL_Renderer* renderer) {
    screen->renderFrame();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    std::vector<Uint32> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
    EXPECT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA8888, pixels.data(), w * 4), 0);
    return pixels;
}

}  // namespace

// The report frame keeps its background, veil and the cursor club's logo as
// one picture: each frame looks as one that lays them afresh, also once the
// cursor reaches another club's pick.
TEST_F(FranchisePagesTest, TheKeptBackdropLooksAsTheLayersDrawnAfresh) {
    // The asset pack is optional. Without it the frames are still compared, and just the two
    // texture checks at the end are left out.
    const std::filesystem::path pack = std::filesystem::path(VELMORA_BUILD_DIR) / "assets.pak";
    const bool assets = std::filesystem::exists(pack) && store_->LoadPack(pack.string());  // when built
    for (const char* club : {"chicago", "boston"}) {
        const std::filesystem::path crest = std::filesystem::path("assets/gfx/clubcrests") / (std::string(club) + ".png");
        std::error_code ec;
        std::filesystem::create_directories((base() / crest).parent_path(), ec);
        // The error code keeps a missing crest from throwing; the test then simply goes on without
        // that picture.
        std::filesystem::copy_file(std::filesystem::path(VELMORA_BUILD_DIR) / crest, base() / crest, ec);
    }
    // Going from row 0 to 1 keeps the club and going to row 2 changes it. So the kept picture has
    // to serve a second row and then give way to one with the other logo.
    const char* clubs[] = {"chicago", "chicago", "boston"};
    for (int i = 1; i <= 3; ++i) {
        DraftRecord r;
        r.year = 2026;
        r.round = 1;
        r.pickNumber = i;
        r.club = clubs[i - 1];
        r.playerKey = static_cast<uint64_t>(700 + i);
        r.name = std::to_string(i) + " Pick";
        franchise_.draftPicks.push_back(r);
    }
    auto* s = Opened<DraftHistoryState>(ScreenRoute::DraftHistory);
    ASSERT_NE(s, nullptr);
    for (int row = 0; row < 3; ++row) {
        if (row > 0) Press(s, {SDLK_DOWN});
        ASSERT_EQ(s->model().cursor(), row);
        // With the cache off the layers are drawn anew, which gives the picture to compare with
        // for this very row.
        s->backdropCache().SetEnabled(false);
        const std::vector<Uint32> drawn = FramePixels(s, renderer_);
        s->backdropCache().SetEnabled(true);
        // Two frames, because the first with the cache on may have to lay the picture while the
        // next can take it as kept. Comparing inside EXPECT_TRUE keeps a mismatch from printing
        // the pixel vectors.
        for (int frame = 0; frame < 2; ++frame)
            EXPECT_TRUE(FramePixels(s, renderer_) == drawn) << "row " << row << ", frame " << frame;
        // Without this the test would also pass if the cache were never used, since frames drawn
        // anew are equal anyway.
        EXPECT_FALSE(s->backdropCache().Empty());
    }
    if (assets) {
        EXPECT_NE(store_->GetTexture("picker_bg"), nullptr);
        EXPECT_NE(store_->GetTexture("club_logo_boston"), nullptr) << "the logo was laid";
    }
}
