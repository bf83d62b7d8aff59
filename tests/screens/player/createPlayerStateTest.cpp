// The create-a-player screen on a hidden window under the dummy drivers,
// driven by keys: opened from the main menu, a player made through every
// step and saved into the user's copy of a shipped database, the preview
// card's face and flag kept in step with the player, the screen without its
// fonts, and the ways out.
#include "screens/player/createPlayerState.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <string>

#include "engine/logger.h"
#include "league/database.h"
#include "league/rosterRepository.h"
#include "match/art/portraitRecipe.h"
#include "support/screenFixture.h"
#include "ui/createPlayerBoard.h"
#include "ui/letterWheel.h"
#include "ui/menuState.h"

namespace {

namespace fs = std::filesystem;

constexpr SDL_Keycode kA = SDLK_RETURN;
constexpr SDL_Keycode kB = SDLK_BACKSPACE;
constexpr SDL_Keycode kX = SDLK_LSHIFT;

using Step = CreatePlayerStep;

class CreatePlayerScreenTest : public testsupport::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        norvik::Logger::messages.clear();
        fs::create_directories(base() / "data/db");
        Database db;
        ASSERT_TRUE(db.open("data/db/qel.db"));
        RosterRepository::EnsureSchema(db);
    }

    // The generated avatars and two flags, when this build made its assets.
    bool CopyLookAssets() {
        const fs::path from = fs::path(VELMORA_BUILD_DIR) / "assets";
        const char* files[] = {"gfx/hockey_player_avatar.png", "gfx/hockey_player_avatar_female.png",
                               "gfx/hockey_goalie_avatar.png", "gfx/flags/can.png", "gfx/flags/usa.png"};
        for (const char* file : files) {
            if (!fs::exists(from / file)) return false;
            fs::create_directories((base() / "assets" / file).parent_path());
            fs::copy_file(from / file, base() / "assets" / file, fs::copy_options::overwrite_existing);
        }
        return true;
    }

    CreatePlayerState* Open() {
        return Show(static_cast<CreatePlayerState*>(BuildScreen(ScreenRoute::CreatePlayer, Context())));
    }
    CreatePlayerState* Top() {
        machine_.sweepDefunct();
        return dynamic_cast<CreatePlayerState*>(machine_.top());
    }
    void Key(norvik::GameState* s, SDL_Keycode key, int times = 1) {
        for (int i = 0; i < times; ++i) Press(s, {key});
    }
    // Moves the wheel the shorter way round to each letter and types it.
    void Type(CreatePlayerState* s, const std::string& name) {
        const std::string& letters = ui::LetterWheel::letters();
        const int n = static_cast<int>(letters.size());
        for (char c : name) {
            const int target = static_cast<int>(letters.find(c));
            while (s->model().nameWheel().selected != target) {
                const int ahead = ((target - s->model().nameWheel().selected) % n + n) % n;
                Key(s, ahead <= n / 2 ? SDLK_RIGHT : SDLK_LEFT);
            }
            Key(s, kA);
        }
    }
    // The colour of one pixel of the last frame.
    SDL_Color PixelAt(int x, int y) {
        Uint8 px[4] = {};
        const SDL_Rect at{x, y, 1, 1};
        SDL_RenderReadPixels(renderer_, &at, SDL_PIXELFORMAT_RGBA32, px, 4);
        return SDL_Color{px[0], px[1], px[2], px[3]};
    }
    static int Logged(const std::string& text) {
        int n = 0;
        for (const auto& e : norvik::Logger::messages) n += e.message.find(text) != std::string::npos;
        return n;
    }
};

TEST_F(CreatePlayerScreenTest, TheMenuRowOpensItAndBackOnTheListReturnsToTheMenu) {
    auto* menu = Show(static_cast<MenuState*>(BuildScreen(ScreenRoute::MainMenu, Context())));
    for (int guard = 0; guard < 40 && menu->rows()[static_cast<size_t>(menu->selected())].label != "Create-a-Player";
         ++guard)
        Key(menu, SDLK_DOWN);
    Key(menu, kA);
    CreatePlayerState* screen = Top();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getStateID(), "CREATE_PLAYER");
    screen->processInput();  // the frame after the menu's: this reader takes over the edges
    EXPECT_EQ(screen->model().step(), Step::Manage);
    Key(screen, SDLK_DOWN);  // whatever row is selected
    Key(screen, kB);
    machine_.sweepDefunct();
    EXPECT_EQ(machine_.top()->getStateID(), "MENU");
}

TEST_F(CreatePlayerScreenTest, APlayerMadeThroughEveryStepIsSavedAfterTheQuestion) {
    CopyLookAssets();
    CreatePlayerState* s = Open();
    s->render();
    Key(s, kA);  // NEW PLAYER
    ASSERT_EQ(s->model().step(), Step::Identity);
    s->render();
    Key(s, kA);  // the wheel on NAME
    ASSERT_TRUE(s->model().nameEntryOpen());
    s->render();
    Type(s, "ABC");
    Key(s, kX);
    EXPECT_EQ(s->model().player().name, "ABC");
    Key(s, SDLK_DOWN);
    Key(s, kA);
    ASSERT_EQ(s->model().step(), Step::Template);
    EXPECT_EQ(s->model().player().templateArchetype, 0);  // Sniper
    s->render();
    Key(s, kA);
    ASSERT_EQ(s->model().step(), Step::Ratings);
    Key(s, SDLK_LEFT, 15);
    EXPECT_EQ(s->model().player().targetOverall, 50);
    s->render();
    Key(s, kA);
    ASSERT_EQ(s->model().step(), Step::Review);
    s->render();
    Key(s, kA);
    ASSERT_TRUE(s->model().forkPromptOpen());
    s->render();
    Key(s, kB);
    EXPECT_EQ(s->model().message(), kMsgCancelled);
    EXPECT_FALSE(Exists("data/custom/qel.db"));
    Key(s, kA);
    Key(s, kA);
    EXPECT_EQ(s->model().message(), "SAVED. PORTRAIT: 13835058055282163713_abc.png");
    EXPECT_EQ(s->HintParts(), (std::vector<std::string>{"B  BACK"}));
    s->render();
    Key(s, kB);
    EXPECT_EQ(s->model().step(), Step::Manage);
    ASSERT_EQ(s->model().createdPlayers().size(), 1u);
    EXPECT_EQ(s->model().createdPlayers()[0].name, "ABC");
    s->render();
    // X on the player, then A: deleted without another own-database question.
    Key(s, SDLK_DOWN);
    Key(s, kX);
    ASSERT_TRUE(s->model().deletePromptOpen());
    s->render();
    Key(s, kA);
    EXPECT_EQ(s->model().message(), kMsgDeleted);
    EXPECT_TRUE(s->model().createdPlayers().empty());
}

TEST_F(CreatePlayerScreenTest, TheCardsFaceAndFlagFollowThePlayer) {
    if (!CopyLookAssets()) GTEST_SKIP() << "assets were not generated in this build";
    CreatePlayerState* s = Open();
    EXPECT_TRUE(s->hasFlag());  // CAN, loaded by the constructor
    Key(s, kA);
    Key(s, SDLK_UP);  // SKIN TONE
    Key(s, SDLK_RIGHT, 3);
    ASSERT_EQ(s->model().player().skinTone, 2);
    s->render();
    EXPECT_TRUE(s->hasPortrait());
    EXPECT_EQ(s->portraitToneShown(), 2);
    const ui::PreviewCardLayout card =
        ui::PreviewCardLayoutFor(ui::CreatePlayerBoardFor(kWidth, kHeight, true).card, 18, kHeight);
    // The middle of the face: the chosen tone, fully opaque.
    const int cx = card.portrait.x + card.portrait.w / 2;
    const int cy = card.portrait.y + card.portrait.h * 100 / 192;
    const SDL_Color face = PixelAt(cx, cy);
    EXPECT_EQ((Rgb{face.r, face.g, face.b}), kSkinTones[2]);
    // A tone from the player's key shows the face faded.
    Key(s, SDLK_LEFT, 3);
    s->render();
    EXPECT_EQ(s->portraitToneShown(), -1);
    const SDL_Color faded = PixelAt(cx, cy);
    EXPECT_NE((Rgb{faded.r, faded.g, faded.b}), kSkinTones[3]);

    Key(s, SDLK_UP);  // NATIONALITY: CAN to USA
    Key(s, SDLK_RIGHT);
    EXPECT_EQ(s->model().player().nationality, 1);
    EXPECT_TRUE(s->hasFlag());
    Key(s, SDLK_RIGHT);  // SWE: no flag in this folder, the card goes on without one
    EXPECT_FALSE(s->hasFlag());
    s->render();
    s->onExit();
    EXPECT_FALSE(s->hasFlag());
    EXPECT_FALSE(s->hasPortrait());
}

TEST_F(CreatePlayerScreenTest, WithoutFontsEveryStepStillWorks) {
    fs::remove(base() / "assets/gfx/fonts/GF-VarkoNarrow.TTF");
    CreatePlayerState* s = Open();
    EXPECT_EQ(Logged("CreatePlayerState: failed to load font - "), 1);
    s->render();
    Key(s, kA);
    s->render();
    Key(s, kA);
    s->render();  // the name view
    Type(s, "NO FONT");
    Key(s, kX);
    Key(s, SDLK_DOWN);  // off NAME, where A opens the wheel again
    for (Step step : {Step::Template, Step::Ratings, Step::Review}) {
        Key(s, kA);
        EXPECT_EQ(s->model().step(), step);
        s->render();
    }
    Key(s, kA);
    EXPECT_TRUE(s->model().forkPromptOpen());
    s->render();
    Key(s, kA);
    EXPECT_EQ(s->model().message(), "SAVED. PORTRAIT: 13835058055282163713_font_no.png");
    s->render();
}

TEST_F(CreatePlayerScreenTest, AGoalieWalksThreeStepsAtASmallerSize) {
    CreatePlayerState* s = Show(static_cast<CreatePlayerState*>(BuildScreen(ScreenRoute::CreatePlayer, Context(1280, 720))));
    Key(s, kA);
    Key(s, SDLK_DOWN, 6);  // GOALIE?
    Key(s, SDLK_RIGHT);
    ASSERT_TRUE(s->model().player().isGoalie);
    s->render();
    Key(s, kA);
    EXPECT_EQ(s->model().step(), Step::Ratings);
    EXPECT_EQ(s->model().StepRowCount(), 6);
    s->render();
    Key(s, kA);
    EXPECT_EQ(s->model().step(), Step::Review);
    s->render();
    Key(s, kB);
    Key(s, kB);
    EXPECT_EQ(s->model().step(), Step::Identity);
}

TEST_F(CreatePlayerScreenTest, AWindowCloseClearsTheRunningFlagAndNothingElse) {
    CreatePlayerState* s = Open();
    input_.keys.insert(kA);
    CloseWindow(s);
    input_.keys.clear();
    EXPECT_FALSE(running_);
    EXPECT_EQ(s->model().step(), Step::Manage);
}

}  // namespace
