// The match screen's pregame board and seat grid on a hidden window at
// 1920x1080 and 1280x720: the boards are built once from the match's rosters,
// starters and configured season facts, the frame dims the match, and the
// LAN seat grid draws the viewer's line in gold when the font is there.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/assetStore.h"
#include "rinkScreenFixture.h"
#include "rink/screen/rinkState.h"

namespace {

namespace fs = std::filesystem;

class RinkPregame : public rinkscreen::RinkScreenTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        std::tie(width_, height_) = GetParam();
        OpenWindow(width_, height_);
    }

    // The UI font under its asset name when one can be found, so measuring
    // and drawing take their real paths; the board must cope either way.
    void ProvideFont() {
        const fs::path target = base() / "assets/gfx/fonts/GF-VarkoNarrow.TTF";
        std::error_code ec;
        fs::create_directories(target.parent_path(), ec);
        for (const fs::path& source : {fs::path(VELMORA_BUILD_DIR) / "assets/gfx/fonts/GF-VarkoNarrow.TTF",
                                      fs::path("/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf")}) {
            if (fs::exists(source) && fs::copy_file(source, target, fs::copy_options::overwrite_existing, ec)) return;
        }
    }

    RinkState* Open(ExhibitionConfig cfg) {
        auto* screen = new RinkState(Context(width_, height_), std::move(cfg), RinkType::NorthAmerican);
        machine_.changeState(screen);
        return screen;
    }

    SDL_Color Pixel(int x, int y) {
        Uint32 v = 0;
        const SDL_Rect r{x, y, 1, 1};
        EXPECT_EQ(SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_RGBA8888, &v, 4), 0);
        return SDL_Color{static_cast<Uint8>(v >> 24), static_cast<Uint8>(v >> 16), static_cast<Uint8>(v >> 8), 255};
    }

    std::vector<Uint32> Frame(RinkState* screen) {
        screen->render();
        std::vector<Uint32> pixels(static_cast<size_t>(width_) * static_cast<size_t>(height_));
        EXPECT_EQ(SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA8888, pixels.data(), width_ * 4), 0);
        return pixels;
    }

    int width_ = 0, height_ = 0;
};

TEST_P(RinkPregame, TheBoardIsBuiltOnceFromTheMatchAndDimsTheFrame) {
    ProvideFont();
    ExhibitionConfig cfg = CalmConfig();
    cfg.homeName = "CAROLINA";
    cfg.awayName = "FLORIDA";
    cfg.homeStarter = 1;
    cfg.homeRecord = TeamRecordFacts{2, 1, 1, "WWLT"};
    cfg.homeSeasonLines.valid = true;
    SeasonSkaterLine line;
    line.name = home_.lines[0][0].name;
    line.number = home_.lines[0][0].jersey;
    line.gamesPlayed = 9;
    line.goals = 4;
    cfg.homeSeasonLines.skaters.push_back(line);
    cfg.lastMeeting = "LAST MEETING: CAROLINA 3 FLORIDA 2";
    RinkState* screen = Open(cfg);
    ASSERT_TRUE(screen->Model().intro.introOpen);
    EXPECT_FALSE(screen->pregameBuilt);
    screen->render();
    ASSERT_TRUE(screen->pregameBuilt);

    const ui::PregameBoard& away = screen->pregameBoards[0];
    const ui::PregameBoard& home = screen->pregameBoards[1];
    ASSERT_EQ(away.rows.size(), 20u);
    ASSERT_EQ(home.rows.size(), 20u);
    EXPECT_EQ(away.rows[0].name, away_.lines[0][0].name);
    EXPECT_EQ(home.rows[0].name, home_.lines[0][0].name);
    EXPECT_TRUE(home.rows[19].starter);  // the configured starter
    EXPECT_FALSE(away.hasStats);
    EXPECT_TRUE(home.hasStats);
    EXPECT_EQ(home.rows[0].goals, 4);
    EXPECT_EQ(home.record.wins, 2);

    // Dimmed at the left margin, outside both panels.
    const SDL_Color dim = Pixel(1, height_ / 2);
    EXPECT_LT(dim.r + dim.g + dim.b, 3 * 40);

    // A later change to the roster does not rebuild the boards.
    screen->Model().setup.homeRoster.lines[0][0].name = "SOMEBODY ELSE";
    screen->render();
    EXPECT_EQ(screen->pregameBoards[1].rows[0].name, home_.lines[0][0].name);
}

TEST_P(RinkPregame, WithoutFontsOrLogosTheBoardStillDrawsInALanMatch) {
    RinkState* screen = Open(CalmConfig());
    screen->Model().lan.netRole = NetRole::Host;
    screen->Model().control.slots = {PlayerSlot{0, true, 1, 1, -1}, PlayerSlot{-1, false, -1, 2, 0}};
    screen->render();
    EXPECT_TRUE(screen->pregameBuilt);
    screen->RenderNetSeatGrid(0, false);
    screen->Model().control.slots.clear();
    screen->RenderNetSeatGrid(0, true);  // no rows: nothing
    screen->Model().lan.netRole = NetRole::Offline;
}

TEST_P(RinkPregame, SeatGridDrawsTheViewersLineInGold) {
    ProvideFont();
    RinkState* screen = Open(CalmConfig());
    if (screen->smallFont == nullptr) GTEST_SKIP() << "no UI font in this build";
    screen->Model().lan.netRole = NetRole::Host;
    screen->Model().control.slots = {PlayerSlot{0, true, 1, 1, -1}, PlayerSlot{-1, false, -1, 2, 0}};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const int top = 100;
    screen->RenderNetSeatGrid(top, false);
    const int left = width_ / 2 - static_cast<int>(std::lround(560.0 * height_ / 1080));
    const int lineHeight = TTF_FontHeight(screen->smallFont);
    const SDL_Rect area{left, top, width_ / 3, 2 * lineHeight + 10};
    std::vector<Uint32> pixels(static_cast<size_t>(area.w) * static_cast<size_t>(area.h));
    ASSERT_EQ(SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_RGBA8888, pixels.data(), area.w * 4), 0);
    int gold = 0, grey = 0;
    for (Uint32 v : pixels) {
        const int r = static_cast<int>(v >> 24), g = static_cast<int>((v >> 16) & 0xFF), b = static_cast<int>((v >> 8) & 0xFF);
        if (r > 200 && g > 170 && b < 60) ++gold;
        if (r > 100 && r < 150 && r == g && g == b) ++grey;
    }
    EXPECT_GT(gold, 0);  // "YOU P1  CAROLINA  C" on the host
    EXPECT_GT(grey, 0);  // the unconnected LAN seat as a CPU line
    screen->Model().lan.netRole = NetRole::Offline;
}

// While the board is up the match under it, with the board's veil and
// panels, is one kept picture: every frame looks as one drawing it all, a
// puck moved under the board shows, and the picture goes with the board.
TEST_P(RinkPregame, TheKeptPictureUnderTheBoardLooksAsTheMatchDrawnUnderIt) {
    ProvideFont();
    const fs::path pack = fs::path(VELMORA_BUILD_DIR) / "assets.pak";
    if (fs::exists(pack)) store_->LoadPack(pack.string());  // the rink, sprites and light, when built
    ExhibitionConfig cfg = CalmConfig();
    cfg.homeName = "CAROLINA";
    cfg.awayName = "FLORIDA";
    RinkState* screen = Open(cfg);
    ASSERT_TRUE(screen->Model().intro.introOpen);
    // The puck where the match put it, and moved under the board as a
    // snapshot could move it.
    const glm::vec2 spots[2] = {screen->Model().world.puck.pos,
                                screen->Model().world.puck.pos + glm::vec2{40.0f, 25.0f}};
    std::vector<Uint32> drawn[2];
    screen->boardBackdrop.SetEnabled(false);
    for (int spot = 0; spot < 2; ++spot) {
        screen->Model().world.puck.pos = spots[spot];
        drawn[spot] = Frame(screen);
        EXPECT_TRUE(screen->boardBackdrop.Empty());
    }
    EXPECT_FALSE(drawn[0] == drawn[1]) << "the puck shows under the board";
    screen->boardBackdrop.SetEnabled(true);
    for (int spot = 0; spot < 2; ++spot) {
        screen->Model().world.puck.pos = spots[spot];
        for (int frame = 0; frame < 3; ++frame) {
            EXPECT_TRUE(Frame(screen) == drawn[spot]) << "puck " << spot << ", frame " << frame;
            EXPECT_FALSE(screen->boardBackdrop.Empty());
        }
    }
    screen->Model().intro.introOpen = false;
    screen->render();
    EXPECT_TRUE(screen->boardBackdrop.Empty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, RinkPregame, ::testing::Values(std::make_pair(1920, 1080), std::make_pair(1280, 720)),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
