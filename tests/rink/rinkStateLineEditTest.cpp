// The line editor opened from a headless match's pause menu: the pause row
// pushes the editor over the human side's lines, a swap made there reaches
// the match when it resumes and is on the ice after the next stoppage, and
// the box score keeps as many lines as before.
#include <gtest/gtest.h>

#include <SDL.h>

#include <map>

#include "engine/inputReader.h"
#include "match/officiating/faceoff.h"
#include "match/overlays/pauseMenu.h"
#include "rinkScreenFixture.h"
#include "screens/roster/lineCombinationsState.h"
#include "match/officiating/penaltyBox.h"
#include "match/officiating/rinkFaceoff.h"
#include "match/rinkLifecycle.h"

namespace {

class MatchLineEditor : public rinkscreen::RinkScreenTest {
protected:
    void Tap(norvik::GameState* screen, SDL_Keycode key) {
        input_.keys.insert(key);
        screen->processInput();
        input_.keys.erase(key);
        screen->processInput();
    }
};

TEST_F(MatchLineEditor, ASwapMadeFromThePauseMenuIsOnTheIceAfterTheNextStoppage) {
    ExhibitionConfig c = CalmConfig();
    c.homeControl = "Keyboard";
    c.awayControl = kControlCpu;
    auto* rink = new RinkState(Context(1280, 720), c, RinkType::NorthAmerican);
    machine_.changeState(rink);
    rink::CloseIntro(rink->Model());
    for (int i = 0; i < 20; ++i) {
        clock_.Advance(16'000);
        rink->update();
    }
    const std::size_t statLines = rink->Model().world.stats.skaters.size();
    std::map<uint64_t, int32_t> idOf;
    for (int i = 0; i < kRosterSkaters; ++i)
        idOf[SkaterAtPlace(rink->Model().setup.homeRoster, i).key] =
            SkaterAtPlace(rink->Model().setup.homeRoster, i).id;
    const uint64_t firstLw = rink->Model().setup.homeRoster.lines[0][0].key;
    const uint64_t secondLw = rink->Model().setup.homeRoster.lines[1][0].key;
    int32_t onIce[5];
    for (int s = 0; s < 5; ++s) onIce[s] = rink->Model().world.skaters.home[s].playerId;

    rink->Model().pause.paused = true;
    const std::vector<rink::PauseItem> items = rink::PauseItems(rink->Model());
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] == rink::PauseItem::LineCombinations)
            rink->Screen().pauseMenuCursor = static_cast<int32_t>(i);
    InputState confirm;
    confirm.confirmPressed = true;
    rink->ProcessPauseInput(confirm);
    auto* editor = dynamic_cast<LineCombinationsState*>(machine_.top());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->model().clubId(), rink->Model().setup.homeRoster.teamId);
    EXPECT_EQ(&editor->model().lines(), &rink->Screen().editLines);

    // X on line 1's LW, down, X on line 2's LW; then back to the match.
    editor->processInput();
    Tap(editor, SDLK_LSHIFT);
    Tap(editor, SDLK_DOWN);
    Tap(editor, SDLK_LSHIFT);
    EXPECT_EQ(rink->Screen().editLines.lines[0][0], secondLw);
    Tap(editor, SDLK_BACKSPACE);
    machine_.sweepDefunct();
    ASSERT_EQ(machine_.top(), rink);
    EXPECT_EQ(rink->Model().setup.homeRoster.lines[0][0].key, secondLw);
    EXPECT_EQ(rink->Model().setup.homeRoster.lines[1][0].key, firstLw);
    EXPECT_EQ(rink->Model().setup.homeRoster.lines[0][0].id, idOf.at(secondLw));
    // Until the next stoppage the skaters on the ice stay where they are.
    for (int s = 0; s < 5; ++s) EXPECT_EQ(rink->Model().world.skaters.home[s].playerId, onIce[s]) << s;

    rink->Model().pause.paused = false;
    rink->Model().world.skaters.homeForwardShift.current = 0;
    rink->Model().world.skaters.homeForwardShift.autoChange = false;
    rink::Faceoff(rink->Model(), Stoppage::PeriodStart, 258.0f, 359.0f, AttackDir::Top);
    EXPECT_EQ(rink->Model().world.skaters.home[0].playerId, idOf.at(secondLw));
    EXPECT_EQ(rink->Model().world.stats.skaters.size(), statLines);
    // Play on: every line of the box score still names the player it was
    // kept for, one line each.
    for (int i = 0; i < 200; ++i) {
        clock_.Advance(16'000);
        rink->update();
    }
    EXPECT_GE(rink->Model().world.stats.skaters.size(), statLines);
    std::map<std::pair<bool, int32_t>, int> lines;
    for (const PlayerStatLine& line : rink->Model().world.stats.skaters) {
        ++lines[{line.home, line.id}];
        const Player* p = rink::FindRosterPlayerById(rink->Model().setup, line.home, line.id);
        ASSERT_NE(p, nullptr) << line.id;
        EXPECT_EQ(p->name, line.name);
    }
    for (const auto& [who, count] : lines) EXPECT_EQ(count, 1) << who.second;
}

}  // namespace
