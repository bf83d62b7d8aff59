// The four off-season contract screens drawn on one small franchise and
// saved for a look by eye when VELMORA_CONTRACT_SHOTS names a folder: the
// re-sign screen with marks and its result view, the qualifying offers, the
// offer sheets with one match, and the targets with a maximum.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "screens/market/contractScreenFixture.h"
#include "franchise/franchise.h"
#include "franchise/marketTestWorld.h"
#include "screens/market/faTargetsState.h"
#include "screens/market/offerSheetsState.h"
#include "screens/market/qualifyState.h"
#include "screens/market/resignState.h"
#include "ui/screenArgument.h"

namespace {

namespace fs = std::filesystem;
using namespace markettest;

// Puts four contract screens one after another over a single franchise, drives each with a few key
// presses and writes the drawn frame to a PNG. SetUp builds the franchise in f_, and each desk
// gets a pointer to it, so a change one screen makes there is there for the next. Nothing here
// judges the pictures: the checks cover building the screens, reading the frame and writing the
// file. Without the environment variable the test skips itself after SetUp has run.
FranchisePlayer Player(uint64_t key, const std::string& name, int age, int overall, int32_t salary, int32_t years,
                       int seasons) {
    FranchisePlayer p = Aged(key, age, LineupRole::Center, overall);
    p.player.name = name;
    p.contract = Paid(static_cast<int32_t>(key), salary, years);
    p.seasons = seasons;
    return p;
}

class ContractScreensLook : public contractscreens::ContractScreenTest {
protected:
    void SetUp() override {
        ContractScreenTest::SetUp();
        // The backdrop has to lie under base() before a screen opens. If the build folder has
        // none, the pictures are taken without this copy. copy_file is called without options and
        // throws when the target exists, so base() must not hold the picture yet.
        const fs::path built = fs::path(VELMORA_BUILD_DIR) / "assets/gfx/default-bkg.jpg";
        if (fs::exists(built)) {
            fs::create_directories(base() / "assets/gfx");
            fs::copy_file(built, base() / "assets/gfx/default-bkg.jpg");
        }
        f_ = MarketWorld();
        f_.roster.mainSkaters = {Player(1, "Aaro Lind", 24, 78, 3200, 1, 4), Player(2, "Bo Strand", 31, 74, 4500, 1, 11),
                                 Player(3, "Cal Noor", 27, 70, 2000, 3, 6), Player(4, "Dag Holm", 22, 66, 900, 1, 2)};
        f_.clubRosters["abbotsford"].mainSkaters = {Player(5, "Eli Varg", 23, 62, 1500, 1, 3)};
        f_.draftRights = {DraftRight{5, "anaheim", 0, 0, 0}};
        f_.freeAgentPool.mainSkaters = {Player(11, "Finn Ek", 29, 80, 0, 0, 9), Player(12, "Gus Ro", 25, 72, 0, 0, 4),
                                        Player(13, "Hal Berg", 33, 68, 0, 0, 14)};
        // Key 12 is Gus Ro in the free agent pool above, so the offer belongs to a player the
        // screens can find.
        f_.qualifyingOffers[12] = {"boston", 1500};
        PendingOfferSheet s;
        s.key = 4;
        s.name = "Dag Holm";
        s.position = "C";
        s.holder = "anaheim";
        s.offeringClub = "boston";
        s.salary = 9800;
        s.years = 4;
        s.pickYear = kYear + 1;
        s.rounds = {1};
        s.age = 22;
        s.overall = 66;
        s.offeringClubName = "BOS";
        // The second sheet starts as a copy, so holder, offering club, years and pick year stay as
        // in the first. Keys 4 and 1 both stand in the roster above.
        PendingOfferSheet t = s;
        t.key = 1;
        t.name = "Aaro Lind";
        t.salary = 14000;
        t.rounds = {1, 3};
        f_.offerSheets = {s, t};
    }

    // Reads whatever the renderer drew last, so call render() right before it. Surface and read
    // use the same pixel format, and the surface's own pitch covers any padding at the row ends. A
    // failed ASSERT leaves this function, not the test.
    void Save(const std::string& name) {
        SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(shot, nullptr);
        ASSERT_EQ(SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch), 0);
        EXPECT_EQ(IMG_SavePNG(shot, (fs::path(out_) / name).c_str()), 0) << SDL_GetError();
        SDL_FreeSurface(shot);
    }

    // The cast gives null when the route builds a screen of another type, which the EXPECT then
    // reports.
    template <class Screen, class Desk>
    Screen* Open(ScreenRoute route, Desk desk) {
        auto* screen = dynamic_cast<Screen*>(BuildScreen(route, Context(), std::move(desk)));
        EXPECT_NE(screen, nullptr);
        return ShowOver(screen);
    }

    Franchise f_;
    std::string out_;
};

}  // namespace

TEST_F(ContractScreensLook, EveryScreenSavedForALookByEye) {
    const char* out = std::getenv("VELMORA_CONTRACT_SHOTS");
    if (out == nullptr || *out == '\0') GTEST_SKIP() << "set VELMORA_CONTRACT_SHOTS to a folder to save the screens";
    out_ = out;
    // One flag serves the re-sign, qualify and targets desks; the test neither resets nor reads
    // it.
    bool done = false;
    auto* resign = Open<ResignState>(ScreenRoute::Resign, ResignDesk{&f_, &done, kYear + 1});
    Press(resign, {SDLK_RETURN});
    Press(resign, {SDLK_DOWN});
    Press(resign, {SDLK_DOWN});
    Press(resign, {SDLK_RETURN});
    resign->render();
    Save("resign.png");
    // Backspace turns the re-sign screen to its result view, so the same screen is drawn and saved
    // a second time.
    Press(resign, {SDLK_BACKSPACE});
    resign->render();
    Save("resign-result.png");

    std::vector<uint64_t> keys;
    auto* qualify = Open<QualifyState>(ScreenRoute::Qualify, QualifyDesk{&f_, &done, &keys});
    Press(qualify, {SDLK_RETURN});
    qualify->render();
    Save("qualify.png");

    auto* sheets = Open<OfferSheetsState>(ScreenRoute::OfferSheets, OfferSheetDesk{&f_, kYear, 100});
    Press(sheets, {SDLK_RETURN});
    sheets->render();
    Save("offer-sheets.png");

    std::vector<FreeAgentTarget> targets;
    auto* fa = Open<FaTargetsState>(ScreenRoute::FaTargets, TargetDesk{&f_, &done, &targets});
    Press(fa, {SDLK_RETURN});
    Press(fa, {SDLK_TAB});
    Press(fa, {SDLK_TAB});
    Press(fa, {SDLK_DOWN});
    Press(fa, {SDLK_RETURN});
    fa->render();
    Save("fa-targets.png");
}
