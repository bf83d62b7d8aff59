// The free-agent market on a hidden window, and through it the decision
// screens' frame: built through the routes table, a button held while it is
// built, a window close, the user's background, a missing font or logo, the
// sign prompt by keys, and the two ways back.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>

#include "engine/assetStore.h"
#include "engine/logger.h"
#include "franchise/franchise.h"
#include "franchise/franchiseTestWorld.h"
#include "screens/market/freeAgentsState.h"
#include "support/screenFixture.h"
#include "ui/screenArgument.h"

namespace {

namespace fs = std::filesystem;
using namespace testworld;

// The players made here differ in key and name alone, so their overalls are equal and the market
// has to order them by something else. The logo test below relies on that order.
FranchisePlayer Free(uint64_t key, const std::string& name) {
    FranchisePlayer p = Skater(key);
    p.player.name = name;
    p.player.age = 27;
    p.seasons = 8;
    return p;
}

// The fixture gives the market three players: Ames and Berg in the free-agent pool, and Dunn on a
// club's roster.
class FreeAgentsScreenTest : public testsupport::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The logger's list of messages is static and outlives a test, so it is emptied here.
        // Otherwise lines from an earlier test would be added to the counts that Logged returns.
        norvik::Logger::messages.clear();
        franchise_ = World("anaheim");
        franchise_.freeAgentPool.mainSkaters = {Free(11, "Ames"), Free(12, "Berg")};
        FranchisePlayer listed = Free(21, "Dunn");
        franchise_.clubRosters["glensfalls"].mainSkaters.push_back(listed);
    }

    // Counts messages, not occurrences: the comparison yields 0 or 1 for a message, however often
    // the text stands in it.
    static int Logged(const std::string& text) {
        int n = 0;
        for (const norvik::LogEntry& e : norvik::Logger::messages) n += e.message.find(text) != std::string::npos;
        return n;
    }

    // The two switches choose the market's shape. With backToCaller the B key pops the screen,
    // without it B opens the main menu. Without signing, the third field is null and the market
    // can only be browsed.
    FreeAgentsState* Open(bool backToCaller = true, bool signing = true) {
        FreeAgentMarket market{&franchise_, backToCaller, signing ? &franchise_ : nullptr, nullptr};
        norvik::GameState* built = BuildScreen(ScreenRoute::FreeAgents, Context(), std::move(market));
        auto* screen = dynamic_cast<FreeAgentsState*>(built);
        EXPECT_NE(screen, nullptr);
        return ShowOver(screen);
    }

    // An ASSERT in here leaves this helper only: the test is marked as failed, but its own body
    // goes on.
    void WriteImage(const fs::path& path, int w, int h) {
        fs::create_directories(path.parent_path());
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0);  // read by its contents whatever its name
        SDL_FreeSurface(s);
    }

    // Tells by its size which file became the background, since the test writes its images in
    // different sizes. A missing texture reads as 0 by 0.
    SDL_Point BackgroundSize() {
        SDL_Texture* bg = store_->GetTexture("picker_bg");
        SDL_Point size{0, 0};
        if (bg != nullptr) SDL_QueryTexture(bg, nullptr, nullptr, &size.x, &size.y);
        return size;
    }

    // The market gets a pointer to this object, so a signing made by keys can be read here
    // straight away.
    Franchise franchise_;
};

}  // namespace

TEST_F(FreeAgentsScreenTest, TheRouteBuildsItAndRefusesNoFranchise) {
    FreeAgentsState* screen = Open();
    EXPECT_EQ(screen->getStateID(), "FREE_AGENTS");
    EXPECT_EQ(screen->model().rows().size(), 3u);
    EXPECT_EQ(screen->columns().size(), 8u);
    screen->render();

    // A default market carries no franchise: the route returns null and logs one line. The
    // SaveSlot further down is refused for being the wrong kind of argument.
    EXPECT_EQ(BuildScreen(ScreenRoute::FreeAgents, Context(), FreeAgentMarket{}), nullptr);
    EXPECT_EQ(Logged("ScreenRoutes: FREE_AGENTS was given no franchise"), 1);
    EXPECT_EQ(BuildScreen(ScreenRoute::FreeAgents, Context(), SaveSlot{}), nullptr) << "another kind is refused";
}

TEST_F(FreeAgentsScreenTest, AButtonHeldWhileTheScreenIsBuiltDoesNotAct) {
    // The key goes down before the screen is built, so the first frame finds it already held and
    // must not take it for a new press.
    input_.keys.insert(SDLK_RETURN);
    FreeAgentsState* screen = Open();
    screen->processInput();
    EXPECT_EQ(screen->model().prompt(), FreeAgentsModel::Prompt::Closed);
    input_.keys.clear();
    screen->processInput();  // released
    Press(screen, {SDLK_RETURN});
    EXPECT_EQ(screen->model().prompt(), FreeAgentsModel::Prompt::Asking);

    // The same after a screen above it closes: resume polls once.
    input_.keys.insert(SDLK_BACKSPACE);
    // Backspace was put down before resume, whose poll records it as held. The next frame
    // therefore sees no new press and the question stays open.
    screen->resume();
    screen->processInput();
    EXPECT_EQ(screen->model().prompt(), FreeAgentsModel::Prompt::Asking) << "the held B does not cancel";
}

// Q and Return are down in the same frame as the close. Neither may act, so the filter stays at 0
// and no prompt opens.
TEST_F(FreeAgentsScreenTest, AWindowCloseEndsTheFrame) {
    FreeAgentsState* screen = Open();
    input_.keys.insert(SDLK_q);
    input_.keys.insert(SDLK_RETURN);
    CloseWindow(screen);
    EXPECT_FALSE(running_);
    EXPECT_EQ(screen->model().posFilter(), 0);
    EXPECT_EQ(screen->model().prompt(), FreeAgentsModel::Prompt::Closed);
}

// Return means three things in turn: it opens the question, signs the player, then closes the
// result. The signing takes the list from three rows to two and puts the player among the
// scratched skaters.
TEST_F(FreeAgentsScreenTest, SigningByKeysRebuildsTheList) {
    FreeAgentsState* screen = Open();
    Press(screen, {SDLK_RETURN});
    screen->render();  // the prompt drawn over the table
    Press(screen, {SDLK_RETURN});
    EXPECT_EQ(screen->model().promptTitle(), "SIGNED.");
    EXPECT_EQ(screen->model().rows().size(), 2u);
    EXPECT_EQ(franchise_.roster.scratchedSkaters.size(), 1u);
    screen->render();
    Press(screen, {SDLK_RETURN});
    EXPECT_EQ(screen->model().prompt(), FreeAgentsModel::Prompt::Closed);
}

TEST_F(FreeAgentsScreenTest, BackPopsOrOpensTheMainMenu) {
    Open();
    Press(machine_.top(), {SDLK_BACKSPACE});
    // The sweep comes before top() is read, so that the screen closed by B is off the stack and
    // the parked one below it shows.
    machine_.sweepDefunct();
    EXPECT_EQ(machine_.top()->getStateID(), "PARKED");

    FreeAgentsState* screen = Open(false);
    Press(screen, {SDLK_BACKSPACE});
    EXPECT_EQ(machine_.top()->getStateID(), "MENU");
}

TEST_F(FreeAgentsScreenTest, ABrowseOnlyMarketSignsNobody) {
    FreeAgentsState* screen = Open(true, false);
    screen->render();
    Press(screen, {SDLK_RETURN});
    EXPECT_EQ(screen->model().prompt(), FreeAgentsModel::Prompt::Closed);
}

TEST_F(FreeAgentsScreenTest, TheUsersBackgroundIsTakenWhenItOpens) {
    WriteImage(base() / "assets/gfx/default-bkg.jpg", 3, 2);
    WriteImage(base() / "data/custom/gfx/default-bkg.jpg", 7, 5);
    Open();
    EXPECT_EQ(BackgroundSize().x, 7);
    EXPECT_EQ(BackgroundSize().y, 5);

    // The file has to go first, because a directory cannot be created where a regular file stands.
    // The second Open then falls back to the 3 by 2 image, which also shows that the background is
    // looked up again at an opening.
    fs::remove(base() / "data/custom/gfx/default-bkg.jpg");
    fs::create_directories(base() / "data/custom/gfx/default-bkg.jpg");  // there, but it does not read
    Open();
    EXPECT_EQ(BackgroundSize().x, 3);
}

TEST_F(FreeAgentsScreenTest, MissingFontAndLogoAreToldOnceAndKeysStillWork) {
    fs::remove(base() / "assets/gfx/fonts/GF-VarkoNarrow.TTF");
    FreeAgentsState* screen = Open();
    screen->render();
    // A second render must not repeat the messages: the counts below stay at 1 after two frames.
    screen->render();
    Press(screen, {SDLK_q});
    EXPECT_EQ(screen->model().posFilter(), 1);
    EXPECT_EQ(Logged("FreeAgentsState: failed to load font - "), 1);
    EXPECT_EQ(Logged("FreeAgentsState: no background image"), 1);

    // The cursor row stands at a club without a logo file here.
    Press(screen, {SDLK_q});  // C: Dunn, Berg and Ames, equal overalls in reverse name order
    // Dunn heads the filtered list, and his club is the one named in the logo message. Without
    // this the count below would say nothing about a missing logo.
    ASSERT_EQ(screen->model().CursorClub().value_or(""), "glensfalls");
    screen->render();
    screen->render();
    EXPECT_EQ(Logged("FreeAgentsState: no logo for glensfalls"), 1);
}

TEST_F(FreeAgentsScreenTest, YOpensTheCardAndBackReturnsToTheMarket) {
    FreeAgentsState* screen = Open();
    Press(screen, {SDLK_e});
    machine_.sweepDefunct();
    ASSERT_EQ(machine_.top()->getStateID(), "PLAYER_CARD");
    {
        norvik::GameState* card = machine_.top();
        // This frame runs with no key down, so the backspace that follows counts as a new press
        // for the card.
        card->processInput();  // the card's first frame after the list's
        input_.keys.insert(SDLK_BACKSPACE);
        card->processInput();  // B pops the card and the list resumes
        input_.keys.erase(SDLK_BACKSPACE);
        machine_.sweepDefunct();
        screen->processInput();  // the list's frame with B let go
    }
    // The same pointer is back on top: the list waited under the card and was not built again.
    EXPECT_EQ(machine_.top(), screen);
}
