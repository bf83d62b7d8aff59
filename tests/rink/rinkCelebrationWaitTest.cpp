// The end of a goal's celebration in a match a person plays: once the
// cheering has run its time the screen says which key plays on, in the
// names of the device in use, and while it waits the shell's redraw gate
// keeps the still picture instead of drawing it sixty times a second.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>

#include "engine/legendBrand.h"
#include "engine/redrawGate.h"
#include "match/overlays/celebrationWait.h"
#include "match/rinkCelebration.h"
#include "match/rinkLifecycle.h"
#include "match/rinkModelGoalies.h"
#include "rinkScreenFixture.h"
#include "rink/screen/rinkState.h"

namespace {

constexpr std::uint64_t kFrameMicros = 16'667;

class CelebrationWait : public rinkscreen::PanelScreenTest {
protected:
    void SetUp() override {
        PanelScreenTest::SetUp();
        brand_ = ui::CurrentLegendBrand();
        ui::CurrentLegendBrand() = ui::PadBrand::Keyboard;
    }
    void TearDown() override {
        ui::CurrentLegendBrand() = brand_;
        PanelScreenTest::TearDown();
    }

    // The home side on the keyboard against the computer, in open play.
    RinkState* Playing() {
        ExhibitionConfig cfg = CalmConfig();
        cfg.homeControl = "Keyboard";
        cfg.awayControl = kControlCpu;
        RinkState* s = ShowMatch(std::move(cfg), rinkscreen::Size{960, 540}, true);
        s->onEnter();
        rink::CloseIntro(s->Model());
        s->Model().world.clock.faceoffTimer = 0.0f;
        return s;
    }

    // The home centre scores off a pass from his left wing.
    static void HomeGoal(RinkState* s) {
        RinkModel& m = s->Model();
        rink::NoteCarrier(m, true, 0);
        rink::NoteCarrier(m, true, 1);
        ++m.world.clock.homeScore;
        rink::BeginGoalCelebration(m, true, rink::Starter(m, true).id, rink::Starter(m, false).id);
    }

    // One frame as the shell runs it: keys, tick, then a drawing when the
    // gate lets one through. True when the frame was drawn.
    bool Frame(RinkState* s) {
        clock_.Advance(kFrameMicros);
        s->processInput();
        s->update();
        norvik::RedrawGate::Frame f;
        f.still = s->StillFrame();
        f.top = s;
        f.nowMicros = clock_.nowMicros;
        if (!gate_.Due(f)) return false;
        s->renderFrame();
        return true;
    }
    int DrawnOf(RinkState* s, int frames) {
        int drawn = 0;
        for (int i = 0; i < frames; ++i) drawn += Frame(s) ? 1 : 0;
        return drawn;
    }

    norvik::RedrawGate gate_;
    ui::PadBrand brand_ = ui::PadBrand::Keyboard;
};

TEST_F(CelebrationWait, OnceTheCheeringHasRunTheScreenAsksForEnter) {
    RinkState* s = Playing();
    HomeGoal(s);
    ASSERT_TRUE(s->Model().celebration.celebrating);
    // While the cheering runs nothing is asked of the person.
    while (s->Model().celebration.celebrationTimer > 0.5f) Frame(s);
    EXPECT_EQ(s->PlayOnPrompt(), "");
    while (s->Model().celebration.celebrationTimer > 0.0f) Frame(s);
    Frame(s);
    ASSERT_TRUE(s->Model().celebration.celebrating);
    EXPECT_EQ(s->PlayOnPrompt(), "PRESS ENTER TO PLAY ON");
    ui::CurrentLegendBrand() = ui::PadBrand::Lettered;
    EXPECT_EQ(s->PlayOnPrompt(), "PRESS A TO PLAY ON");
    ui::CurrentLegendBrand() = ui::PadBrand::Keyboard;

    // The words stand on a band along the bottom and change nothing else of
    // the frame: the same moment with the cheering still running is drawn
    // without them.
    DrawOnWhite([&] { s->render(); });
    const std::vector<Uint32> asking = pixels_;
    s->Model().celebration.celebrationTimer = 0.5f;
    EXPECT_EQ(s->PlayOnPrompt(), "");
    DrawOnWhite([&] { s->render(); });
    s->Model().celebration.celebrationTimer = 0.0f;
    int bandRows = 0, elsewhere = 0;
    const int bandTop = size_.h - size_.h / 10;
    for (int y = 0; y < size_.h; ++y)
        for (int x = 0; x < size_.w; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(size_.w) + x;
            if (asking[i] == pixels_[i]) continue;
            (y >= bandTop ? bandRows : elsewhere) += 1;
        }
    EXPECT_GT(bandRows, size_.w);
    EXPECT_EQ(elsewhere, 0);

    // The key plays on, and the words go with the celebration.
    input_.keys = {SDLK_RETURN};
    Frame(s);
    input_.keys = {};
    EXPECT_FALSE(s->Model().celebration.celebrating);
    EXPECT_EQ(s->PlayOnPrompt(), "");
}

TEST_F(CelebrationWait, WhileItWaitsTheStillPictureIsNotDrawnAgain) {
    RinkState* s = Playing();
    HomeGoal(s);
    // The cheering moves (the team-mates circle the scorer, who pumps his
    // stick): every frame of its last second is drawn.
    while (s->Model().celebration.celebrationTimer > 1.0f) Frame(s);
    EXPECT_EQ(DrawnOf(s, 50), 50);
    while (s->Model().celebration.celebrationTimer > 0.0f) Frame(s);

    // Then the team-mates glide to a stop, drawn as they go, and the
    // picture stands: only the gate's own quarter-second refresh draws it.
    EXPECT_GE(DrawnOf(s, 30), 20);
    DrawnOf(s, 60);
    const std::int32_t pose = s->Model().postGame.poseFrame;
    const std::uint64_t scene = rink::CelebrationSceneKey(s->Model());
    const int waiting = DrawnOf(s, 120);
    EXPECT_TRUE(s->Model().celebration.celebrating);
    EXPECT_LE(waiting, 9);
    EXPECT_GE(waiting, 7);
    EXPECT_EQ(s->Model().postGame.poseFrame, pose);
    EXPECT_EQ(rink::CelebrationSceneKey(s->Model()), scene);

    // Play moves again after the press.
    input_.keys = {SDLK_RETURN};
    Frame(s);
    input_.keys = {};
    EXPECT_FALSE(s->Model().celebration.celebrating);
    EXPECT_EQ(DrawnOf(s, 30), 30);
}

TEST_F(CelebrationWait, NothingIsAskedWhereNoPressOfThisMachineIsAwaited) {
    struct Case {
        const char* what;
        void (*set)(RinkModel&);
    };
    const Case cases[] = {
        {"both sides run by the computer", [](RinkModel& m) { m.control.homeCpu = m.control.awayCpu = true; }},
        {"the goal ended the game", [](RinkModel& m) { m.world.clock.gameOver = true; }},
        {"paused", [](RinkModel& m) { m.pause.paused = true; }},
        {"a goalie change waits", [](RinkModel& m) { m.goalies.goalieSubTimer = 3.0f; }},
        {"a LAN joiner, whose host plays on", [](RinkModel& m) { m.lan.netRole = NetRole::Client; }},
    };
    for (const Case& c : cases) {
        RinkState* s = Playing();
        HomeGoal(s);
        s->Model().celebration.celebrationTimer = 0.0f;
        ASSERT_EQ(s->PlayOnPrompt(), "PRESS ENTER TO PLAY ON") << c.what;
        c.set(s->Model());
        EXPECT_EQ(s->PlayOnPrompt(), "") << c.what;
        EXPECT_FALSE(rink::CelebrationHoldsStill(s->Model())) << c.what;
    }
}

}  // namespace
