// The roster move screen on a hidden window: built through the routes table
// in both modes, moves by keys changing the caller's roster, lines and
// franchise, the status line counted down by update, the player card,
// input primed on entering and resuming, a window close and back.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/logger.h"
#include "franchise/franchise.h"
#include "franchise/franchiseTestWorld.h"
#include "screens/roster/rosterMoveState.h"
#include "support/screenFixture.h"
#include "ui/screenArgument.h"

namespace {

namespace fs = std::filesystem;
using namespace testworld;

// Has no role argument, so a test that needs defencemen changes the role on the returned copy.
FranchisePlayer Named(uint64_t key, const std::string& name) {
    FranchisePlayer p = Skater(key);
    p.player.name = name;
    p.player.age = 25;
    return p;
}

// The fixture owns the franchise and the screens work on it through pointers, so a key press can
// be checked by looking at franchise_ afterwards.
class RosterMoveScreenTest : public testsupport::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The log is shared by the whole program. Without this, messages left by an earlier test
        // would be counted by Logged.
        norvik::Logger::messages.clear();
        franchise_ = World("anaheim");
        franchise_.roster.mainSkaters = {Named(1, "Ames"), Named(2, "Berg")};
        franchise_.roster.mainGoalies = {Goaltender(3)};
        franchise_.roster.scratchedSkaters = {Named(4, "Cole")};
        franchise_.lines.lines[0] = {1, 2, 0};
        franchise_.clubRosters["abbotsford"].mainSkaters = {Named(21, "Dunn")};
        // Eady is on the club's farm list while Dunn is on a main list. Both can be called up,
        // since the farm pane draws on more than one list of a club.
        franchise_.clubRosters["glensfalls"].farmSkaters = {Named(22, "Eady")};
        // Without these records neither player would be offered, because the top club may only
        // call up players whose rights it holds.
        franchise_.draftRights = {{21, "anaheim", 0, 0, 0}, {22, "anaheim", 0, 0, 0}};
        franchise_.season.schedule.resize(4);
    }

    static int Logged(const std::string& text) {
        int n = 0;
        // Adds 1 for an entry that contains the text, however often it occurs there, so the result
        // is a number of log entries.
        for (const norvik::LogEntry& e : norvik::Logger::messages) n += e.message.find(text) != std::string::npos;
        return n;
    }

    RosterMoveTarget Target(RosterMoveMode mode) {
        RosterMoveTarget t;
        // Pointers into the fixture, not copies: what the screen moves is moved in franchise_
        // itself.
        t.roster = &franchise_.roster;
        t.lines = &franchise_.lines;
        t.mode = mode;
        t.clubLabel = "Anaheim";
        t.clubId = "anaheim";
        t.franchise = &franchise_;
        t.runId = 3;
        t.day = 2;
        // The farm fields stay empty in the scratches mode. With both ids filled in, the call-up
        // mode gets its switch between two tiers.
        if (mode == RosterMoveMode::CallUpDown) {
            t.farmLabel = "Abbotsford";
            t.farmId = "abbotsford";
            t.secondFarmId = "glensfalls";
            t.secondFarmLabel = "Glens Falls";
        }
        return t;
    }

    RosterMoveState* Open(RosterMoveMode mode) {
        norvik::GameState* built = BuildScreen(ScreenRoute::RosterMove, Context(), Target(mode));
        auto* screen = dynamic_cast<RosterMoveState*>(built);
        // EXPECT is used because ASSERT returns without a value, which does not compile in a
        // function that returns a pointer.
        EXPECT_NE(screen, nullptr);
        return ShowOver(screen);
    }

    Franchise franchise_;
};

}  // namespace

TEST_F(RosterMoveScreenTest, AScratchMovesThePlayerAndShowsInScratched) {
    RosterMoveState* screen = Open(RosterMoveMode::Scratches);
    EXPECT_EQ(screen->getStateID(), "ROSTER_MOVE");
    screen->render();
    Press(screen, {SDLK_RETURN});  // Ames, the first active row
    EXPECT_EQ(franchise_.roster.scratchedSkaters.back().player.key, 1u);
    // Ames had the first place on the first line; the scratch leaves 0 there.
    EXPECT_EQ(franchise_.lines.lines[0][0], 0u);
    ASSERT_EQ(screen->model().right().rows.size(), 2u);
    // The new scratch was added at the end of the roster's list but is shown first, because the
    // pane sorts by name: Ames, then Cole.
    EXPECT_EQ(screen->model().right().rows[0].name, "Ames");
    screen->render();
}

TEST_F(RosterMoveScreenTest, TwentyActivePlayersShowToTheLastGoalie) {
    // The checks below read the texts that were drawn, and without a font there would be none to
    // read.
    if (!fs::exists(base() / "assets/gfx/fonts/GF-VarkoNarrow.TTF")) GTEST_SKIP() << "no font";
    franchise_.roster.mainSkaters.clear();
    // Keys 101 to 112 are twelve forwards and 113 to 118 six defencemen. With two goalies and
    // three headers that makes 23 entries.
    for (uint64_t key = 101; key <= 118; ++key) {
        FranchisePlayer p = Named(key, "Skater " + std::to_string(key));
        if (key > 112) p.player.role = LineupRole::LeftDefence;
        franchise_.roster.mainSkaters.push_back(p);
    }
    FranchiseGoalie first = Goaltender(201);
    first.player.name = "Zed First";
    FranchiseGoalie second = Goaltender(202);
    second.player.name = "Zed Second";
    franchise_.roster.mainGoalies = {first, second};
    auto* s = Open(RosterMoveMode::Scratches);
    s->processInput();
    s->render();
    const auto drew = [s](const std::string& start) {
        // A find from the end starting at position 0 can only match at the beginning, so this
        // compares prefixes.
        for (const auto& d : s->drawnTexts())
            if (d.text.rfind(start, 0) == 0) return true;
        return false;
    };
    EXPECT_TRUE(drew("GOALTENDERS"));
    EXPECT_TRUE(drew("Zed First"));
    EXPECT_TRUE(drew("Zed Second"));
    // A scroll hint starts with its count, so any list cut by one to three entries would be caught
    // here.
    EXPECT_FALSE(drew("1 MORE") || drew("2 MORE") || drew("3 MORE"));
    for (const auto& a : s->drawnTexts())
        for (const auto& b : s->drawnTexts())
            if (&a != &b) {
                // Each drawn text is held against every other one, its own address left out. Both
                // the closed-up rows and the headings around them must stay clear of each other.
                EXPECT_FALSE(SDL_HasIntersection(&a.box, &b.box)) << a.text << " / " << b.text;
            }
}

TEST_F(RosterMoveScreenTest, AListLongerThanItsPaneSaysHowManyAreOutOfSight) {
    if (!fs::exists(base() / "assets/gfx/fonts/GF-VarkoNarrow.TTF")) GTEST_SKIP() << "no font";
    franchise_.roster.mainSkaters.clear();
    // The keys all have three digits, so sorting by name gives the same order as sorting by number
    // and Skater 160 is the last skater.
    for (uint64_t key = 101; key <= 160; ++key) franchise_.roster.mainSkaters.push_back(Named(key, "Skater " + std::to_string(key)));
    auto* s = Open(RosterMoveMode::Scratches);
    s->processInput();
    s->render();
    const auto hint = [s]() {
        for (const auto& d : s->drawnTexts())
            if (d.text.find("MORE") != std::string::npos) return d.text;
        // An empty string means no hint was drawn. It would pass a check that ABOVE is missing,
        // which is why the check that BELOW is present comes first.
        return std::string();
    };
    EXPECT_NE(hint().find("MORE BELOW"), std::string::npos) << hint();
    EXPECT_EQ(hint().find("ABOVE"), std::string::npos) << hint();
    Press(s, {SDLK_UP});  // wraps to the last row
    s->render();
    EXPECT_NE(hint().find("MORE ABOVE"), std::string::npos) << hint();
    EXPECT_EQ(hint().find("BELOW"), std::string::npos) << hint();
    // The last row is the goalie's. Skater 160 is in the group above him and has to be visible too
    // at the end of the list.
    EXPECT_TRUE(std::any_of(s->drawnTexts().begin(), s->drawnTexts().end(),
                            [](const auto& d) { return d.text.rfind("Skater 160", 0) == 0; }));
}

TEST_F(RosterMoveScreenTest, TheCallUpModeShowsTheFarmClubAndSwitchesTiers) {
    RosterMoveState* screen = Open(RosterMoveMode::CallUpDown);
    ASSERT_EQ(screen->model().right().rows.size(), 1u);
    EXPECT_EQ(screen->model().right().rows[0].name, "Dunn");
    EXPECT_EQ(screen->TeamIdFor(false), "abbotsford");
    // The switch also puts the focus back on the left pane, which is why the Return that follows
    // sends Cole down instead of calling someone up.
    Press(screen, {SDLK_TAB});  // RB
    EXPECT_EQ(screen->model().right().rows[0].name, "Eady");
    EXPECT_EQ(screen->TeamLabelFor(false), "Glens Falls");
    screen->render();

    // Down goes Cole: on waivers before the season's last game.
    Press(screen, {SDLK_RETURN});
    EXPECT_TRUE(franchise_.roster.scratchedSkaters.empty());
    // Cole joins the farm whose tier is on show, here the second one, and goes to that club's main
    // list.
    EXPECT_EQ(franchise_.clubRosters["glensfalls"].mainSkaters.back().player.key, 4u);
    EXPECT_EQ(screen->model().statusFrames(), 300);
    // One update takes one frame off the status line, which is what makes the notice disappear by
    // itself after 300 frames.
    screen->update();
    EXPECT_EQ(screen->model().statusFrames(), 299);
    screen->render();

    // Up comes Eady from the tier-2 farm.
    Press(screen, {SDLK_RIGHT});
    // Eady is under the cursor: Cole, who just went down, has no rights record and is not offered
    // for a call-up. A player called up arrives among the scratched, not among the dressed.
    Press(screen, {SDLK_RETURN});
    ASSERT_EQ(franchise_.roster.scratchedSkaters.size(), 1u);
    EXPECT_EQ(franchise_.roster.scratchedSkaters[0].player.key, 22u);
}

TEST_F(RosterMoveScreenTest, TheRouteHandsOverTheParentsAndRefusesNoRoster) {
    franchise_.playerTeam = "abbotsford";
    franchise_.league = "FARM_LEAGUE_TIER_1";
    franchise_.clubRosters["anaheim"];
    // Empties the roster that SetUp gave this club, Dunn included. The user's club is now this
    // one, and its own players are those in franchise_.roster.
    franchise_.clubRosters["abbotsford"] = {};
    RosterMoveTarget t = Target(RosterMoveMode::CallUpDown);
    t.clubId = "abbotsford";
    t.farmId = "glensfalls";
    t.secondFarmId.clear();
    t.parents = {"anaheim"};
    t.parentsLabel = "Anaheim";
    auto* screen = dynamic_cast<RosterMoveState*>(BuildScreen(ScreenRoute::RosterMove, Context(), std::move(t)));
    ASSERT_NE(screen, nullptr);
    ShowOver(screen);
    EXPECT_EQ(screen->model().parentsLabel(), "Anaheim");
    ASSERT_EQ(screen->model().right().rows.size(), 1u);
    // Eady's rights lie with anaheim, which is now a parent of the user's club, so calling him up
    // is a loan.
    EXPECT_TRUE(screen->model().right().rows[0].onLoanPick);
    screen->render();

    // A default target has neither a roster nor lines. The route has to refuse it with one log
    // line and a null result, since the screen would have nothing to work on.
    RosterMoveTarget none;
    EXPECT_EQ(BuildScreen(ScreenRoute::RosterMove, Context(), std::move(none)), nullptr);
    EXPECT_EQ(Logged("ScreenRoutes: ROSTER_MOVE was given no roster or no lines"), 1);
}

TEST_F(RosterMoveScreenTest, HeldButtonsAndAWindowClose) {
    // The key is down before the screen exists. Entering takes note of the buttons already held,
    // so the first frame sees no new press.
    input_.keys.insert(SDLK_RETURN);
    RosterMoveState* screen = Open(RosterMoveMode::Scratches);
    screen->processInput();
    EXPECT_EQ(franchise_.roster.mainSkaters.size(), 2u) << "the A held while it opened does not scratch";
    input_.keys.clear();

    input_.keys.insert(SDLK_RETURN);
    // Resuming has to take note of held buttons again, otherwise the key that closed the screen
    // above would act here in the same stroke.
    screen->resume();
    screen->processInput();
    EXPECT_EQ(franchise_.roster.mainSkaters.size(), 2u) << "nor after a screen above it closed";
    input_.keys.clear();

    input_.keys.insert(SDLK_RETURN);
    // The press and the window close arrive in the same frame. The close is dealt with first and
    // ends the frame, so Return moves nobody.
    CloseWindow(screen);
    EXPECT_FALSE(running_);
    EXPECT_EQ(franchise_.roster.mainSkaters.size(), 2u) << "a window close ends the frame";
    // Closing the window stops the program's loop but does not pop the screen.
    EXPECT_EQ(machine_.top(), screen);
}

TEST_F(RosterMoveScreenTest, BackReturnsToTheScreenBelow) {
    RosterMoveState* screen = Open(RosterMoveMode::CallUpDown);
    Press(screen, {SDLK_BACKSPACE});
    // A popped state stays with the machine until it is swept, so the top is read after this call.
    machine_.sweepDefunct();
    EXPECT_EQ(machine_.top()->getStateID(), "PARKED");
}

TEST_F(RosterMoveScreenTest, YOpensTheCardAndBackReturnsToTheMoves) {
    RosterMoveState* screen = Open(RosterMoveMode::Scratches);
    // This key stands for Y, which opens the card of the player under the cursor.
    Press(screen, {SDLK_e});
    machine_.sweepDefunct();
    ASSERT_EQ(machine_.top()->getStateID(), "PLAYER_CARD");
    {
        norvik::GameState* card = machine_.top();
        card->processInput();  // the card's first frame after the list's
        input_.keys.insert(SDLK_BACKSPACE);
        card->processInput();  // B pops the card and the list resumes
        // B is let go before the list gets its frame. Held on, it would be the same button that
        // leaves the list.
        input_.keys.erase(SDLK_BACKSPACE);
        machine_.sweepDefunct();
        screen->processInput();  // the list's frame with B let go
    }
    EXPECT_EQ(machine_.top(), screen);
}

TEST_F(RosterMoveScreenTest, WithoutAFontItStillTakesInput) {
    // The file has to be gone before Open, because the failed load is logged before the first
    // render.
    fs::remove(base() / "assets/gfx/fonts/GF-VarkoNarrow.TTF");
    RosterMoveState* screen = Open(RosterMoveMode::Scratches);
    EXPECT_EQ(Logged("RosterMoveState: failed to load font - "), 1);
    // Drawing without a font must get through without a crash, and moves go on working after it.
    screen->render();
    Press(screen, {SDLK_RETURN});
    EXPECT_EQ(franchise_.roster.scratchedSkaters.size(), 2u);
    EXPECT_EQ(Logged("RosterMoveState: no logo for anaheim"), 1) << "told once, however many frames";
    // Another frame runs into the same missing logo, and the count below must not rise with it.
    screen->render();
    EXPECT_EQ(Logged("RosterMoveState: no logo for anaheim"), 1);
}
