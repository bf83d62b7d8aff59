// The match screen's input on a hidden window with a scripted input source:
// each routing state takes the frame alone, the raw trigger toggles, the
// computer-run celebration, shots, pokes and the goalie hand-over, the line
// keys during a penalty, slot rows driven by their own pads, a pad
// skating the home skater, and the replay viewer's buttons with the slot
// table in use.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

#include "engine/assetStore.h"
#include "engine/gameStateMachine.h"
#include "engine/inputReader.h"
#include "engine/inputSource.h"
#include "match/matchFixture.h"
#include "match/replayFixture.h"
#include "rinkScreenFixture.h"
#include "match/replay/replayViewer.h"
#include "rink/screen/rinkState.h"
#include "match/rinkLifecycle.h"

namespace {

class RinkInput : public rinkscreen::RinkScreenTest {
protected:
    // Home a person on the keyboard and pads, away the computer; optional slot rows.
    RinkState* Open(std::vector<PlayerSlot> slots = {}, bool awayCpu = true) {
        ExhibitionConfig cfg = CalmConfig();
        cfg.homeControl = "Keyboard";
        cfg.awayControl = awayCpu ? kControlCpu : "Keyboard";
        cfg.slots = std::move(slots);
        auto* screen = new RinkState(Context(1280, 720), std::move(cfg), RinkType::NorthAmerican);
        machine_.clean();  // the stack keeps one match at a time
        machine_.changeState(screen);
        return screen;
    }
    // Past the board and the opening faceoff: open play.
    RinkState* Playing(std::vector<PlayerSlot> slots = {}, bool awayCpu = true) {
        RinkState* s = Open(std::move(slots), awayCpu);
        rink::CloseIntro(s->Model());
        s->Model().world.clock.faceoffTimer = 0.0f;
        s->Model().world.officiating.boxWalkPhase = BoxWalkPhase::None;
        return s;
    }
    void Carry(RinkState* s, bool side, int index) {
        s->Model().world.puck.possession = PossessionOf(side);
        s->Model().world.puck.carrierIndex = index;
        s->Model().world.puck.pos = rink::SkatersOf(s->Model().world, side)[index].pos;
    }
    // One frame with the keys held (then the keys stay as given).
    void Frame(RinkState* s, std::initializer_list<SDL_Keycode> keys) {
        input_.keys = keys;
        s->processInput();
    }

};

TEST_F(RinkInput, ThePregameBoardTakesTheFrameAloneAndClosesOnConfirm) {
    RinkState* s = Open();
    ASSERT_TRUE(s->Model().intro.introOpen);
    Frame(s, {SDLK_ESCAPE});  // menu closes the board, and does not also pause
    EXPECT_FALSE(s->Model().intro.introOpen);
    EXPECT_FALSE(s->Model().pause.paused);
    Frame(s, {});
    Frame(s, {SDLK_ESCAPE});
    EXPECT_TRUE(s->Model().pause.paused);
}

TEST_F(RinkInput, EachRoutingStateTakesTheFrameAlone) {
    // Every state, with the menu key pressed: only the first matching state acts.
    struct Case {
        const char* name;
        void (*set)(RinkState*);
        bool pausesAfter;
    } cases[] = {
        {"goalie substitution", [](RinkState* s) { s->Model().goalies.goalieSubTimer = 1.0f; }, true},
        {"overlay",
         [](RinkState* s) {
             s->Screen().overlayOpen = true;
             s->Screen().overlay = Overlay::Rosters;
         },
         false},
        {"celebration",
         [](RinkState* s) {
             s->Model().celebration.celebrating = true;
             s->Model().celebration.celebrationTimer = 2.0f;
         },
         true},
        {"intermission", [](RinkState* s) { s->Model().world.clock.inIntermission = true; }, false},
        {"open play", [](RinkState*) {}, true},
    };
    for (const Case& c : cases) {
        RinkState* s = Playing();
        c.set(s);
        Frame(s, {});
        Frame(s, {SDLK_ESCAPE});
        EXPECT_EQ(s->Model().pause.paused, c.pausesAfter) << c.name;
    }
    RinkState* s = Playing();
    s->Screen().overlayOpen = true;
    s->Screen().overlay = Overlay::ScoringSummary;
    Frame(s, {});
    Frame(s, {SDLK_RETURN});
    EXPECT_FALSE(s->Screen().overlayOpen);  // confirm closes a summary
    s->Screen().overlayOpen = true;
    s->Screen().overlay = Overlay::ControlsHelp;
    Frame(s, {});
    Frame(s, {SDLK_RETURN});
    EXPECT_TRUE(s->Screen().overlayOpen);  // but not the controls help
    Frame(s, {SDLK_BACKSPACE});
    EXPECT_FALSE(s->Screen().overlayOpen);
}

TEST_F(RinkInput, TriggersToggleNameTagsAndDecalsOnlyWithoutSlots) {
    for (const bool slots : {false, true}) {
        input_.pads.assign(1, {});
        RinkState* s = slots ? Playing({PlayerSlot{1, true, -1, 1, -1}}) : Playing();
        const bool decals = s->Model().setup.starDecals;
        Frame(s, {});
        input_.pads[0].axes[SDL_CONTROLLER_AXIS_TRIGGERLEFT] = 32000;
        input_.pads[0].axes[SDL_CONTROLLER_AXIS_TRIGGERRIGHT] = 32000;
        Frame(s, {});
        EXPECT_EQ(s->nameTagsShown, !slots) << slots;
        EXPECT_EQ(s->Model().setup.starDecals, slots ? decals : !decals) << slots;
        input_.pads[0].axes = {};
    }
}

TEST_F(RinkInput, AComputerRunCelebrationEndsWithoutAKey) {
    RinkState* s = Playing();
    s->Model().control.homeCpu = true;
    s->Model().control.awayCpu = true;
    s->Model().celebration.celebrating = true;
    s->Model().celebration.celebrationTimer = 0.5f;
    Frame(s, {});
    EXPECT_TRUE(s->Model().celebration.celebrating);
    s->Model().celebration.celebrationTimer = 0.0f;
    Frame(s, {});
    EXPECT_FALSE(s->Model().celebration.celebrating);
}

TEST_F(RinkInput, AHumanCelebrationWaitsForAKey) {
    RinkState* s = Playing();
    s->Model().celebration.celebrating = true;
    s->Model().celebration.celebrationTimer = 0.0f;
    Frame(s, {});
    EXPECT_TRUE(s->Model().celebration.celebrating);
    Frame(s, {SDLK_RETURN});
    EXPECT_FALSE(s->Model().celebration.celebrating);
}

TEST_F(RinkInput, EscapeDuringAGoalPausesAndTheNextKeysWorkTheMenu) {
    RinkState* s = Playing();
    s->Model().celebration.celebrating = true;
    s->Model().celebration.celebrationTimer = 2.0f;
    Frame(s, {});
    Frame(s, {SDLK_ESCAPE});
    ASSERT_TRUE(s->Model().pause.paused);
    s->update();
    EXPECT_FLOAT_EQ(s->Model().celebration.celebrationTimer, 2.0f);  // the cheer waits under the menu
    Frame(s, {});
    Frame(s, {SDLK_DOWN});
    EXPECT_EQ(s->Screen().pauseMenuCursor, 1);
    Frame(s, {});
    Frame(s, {SDLK_UP});
    Frame(s, {});
    Frame(s, {SDLK_RETURN});  // RESUME, not a key of the celebration
    EXPECT_FALSE(s->Model().pause.paused);
    EXPECT_TRUE(s->Model().celebration.celebrating);
}

TEST_F(RinkInput, EscapeWhileAGoalieChangeWaitsPausesAndTheChangeStillWaits) {
    RinkState* s = Playing();
    s->Model().goalies.goalieSubTimer = 3.0f;
    s->Model().goalies.goalieSubSlot = 1 - s->Model().goalies.homeStarterIndex;
    s->Model().goalies.goalieSubSide = true;
    const int starter = s->Model().goalies.homeStarterIndex;
    Frame(s, {});
    Frame(s, {SDLK_ESCAPE});
    ASSERT_TRUE(s->Model().pause.paused);
    Frame(s, {});
    Frame(s, {SDLK_BACKSPACE});  // back resumes the menu; it does not hurry the change
    EXPECT_FALSE(s->Model().pause.paused);
    EXPECT_EQ(s->Model().goalies.homeStarterIndex, starter);
    Frame(s, {});
    Frame(s, {SDLK_BACKSPACE});
    EXPECT_EQ(s->Model().goalies.homeStarterIndex, 1 - starter);
}

TEST_F(RinkInput, ShotPowerFollowsHowLongShootWasHeld) {
    struct Case {
        float heldBefore;  // the charge the match's tick built up, -1 for a tap in one frame
        float factor;
    } cases[] = {{-1.0f, 1.0f}, {0.2f, 1.0f}, {0.35f, 1.35f}, {0.9f, 1.35f}};
    for (const Case& c : cases) {
        RinkState* s = Playing();
        Carry(s, true, s->Model().control.controlledIndex);
        const float power = s->Model().world.skaters.home[s->Model().control.controlledIndex].shotSpeed;
        InputState in;
        if (c.heldBefore < 0.0f) {
            in.shootPressed = in.shootReleased = true;
        } else {
            in.shoot = in.shootPressed = true;
            s->RouteInput(in);
            EXPECT_FLOAT_EQ(s->Model().control.singleHuman.shotCharge, 0.0f);
            s->Model().control.singleHuman.shotCharge = c.heldBefore;
            in = InputState{};
            in.shootReleased = true;
        }
        s->RouteInput(in);
        EXPECT_FLOAT_EQ(s->lastShotPower, power * c.factor) << c.heldBefore;
        EXPECT_EQ(s->Model().world.puck.possession, Possession::Loose) << c.heldBefore;
        EXPECT_FLOAT_EQ(s->Model().control.singleHuman.shotCharge, -1.0f);
    }
}

TEST_F(RinkInput, APassTapPokesAndALongHoldGivesTheGoalieUntilReleased) {
    RinkState* s = Playing();
    s->Model().control.manualSwitch = 0;  // automatic switching: a PASS press is not a switch
    Carry(s, false, 2);
    InputState tap;
    tap.passPressed = tap.passReleased = true;
    s->RouteInput(tap);
    EXPECT_TRUE(s->Model().control.singleHuman.pokeRequest);
    EXPECT_FLOAT_EQ(s->Model().control.singleHuman.passHold, -1.0f);

    s->Model().control.singleHuman.pokeRequest = false;
    InputState hold;
    hold.pass = hold.passPressed = true;
    s->RouteInput(hold);
    EXPECT_FLOAT_EQ(s->Model().control.singleHuman.passHold, 0.0f);
    // The tick hands over the goalie once the hold reaches 0.35 s.
    s->Model().control.singleHuman.passHold = 0.35f;
    s->Model().control.singleHuman.goalieControl = true;
    InputState steer;
    steer.pass = steer.left = steer.down = true;
    s->RouteInput(steer);
    EXPECT_EQ(s->Model().control.singleHuman.goalieX, -1);
    EXPECT_EQ(s->Model().control.singleHuman.goalieY, 1);
    EXPECT_FALSE(s->Model().control.singleHuman.left);  // the skater does not move meanwhile
    InputState release;
    release.passReleased = true;
    s->RouteInput(release);
    EXPECT_FALSE(s->Model().control.singleHuman.goalieControl);
    EXPECT_FALSE(s->Model().control.singleHuman.pokeRequest);
}

TEST_F(RinkInput, ShootWithoutThePuckChecksAndUtilityHooks) {
    RinkState* s = Playing();
    Carry(s, false, 2);
    InputState in;
    in.shootPressed = true;
    in.utilityPressed = true;
    s->RouteInput(in);
    EXPECT_TRUE(s->Model().control.singleHuman.checkRequest);
    EXPECT_TRUE(s->Model().control.singleHuman.hookRequest);
}

TEST_F(RinkInput, BothLineKeysSwitchTheSpecialUnitDuringAPenalty) {
    for (const bool next : {false, true}) {
        RinkState* s = Playing();
        rink::BoxOf(s->Model().world, false).entries.push_back(BoxedPenalty{2, 90.0f, false, false});
        ASSERT_NE(rink::ServedMinorCount(s->Model().world, true), rink::ServedMinorCount(s->Model().world, false));
        s->Model().setup.specialUnit[0] = -1;
        const int line = s->Model().world.skaters.homeForwardShift.requested;
        InputState in;
        (next ? in.lineNextPressed : in.linePrevPressed) = true;
        s->RouteInput(in);
        EXPECT_EQ(s->Model().setup.specialUnit[0], 1) << next;  // not chosen, over 60 s left: first unit, so the second
        EXPECT_EQ(s->Model().world.skaters.homeForwardShift.requested, line) << next;
        s->RouteInput(in);
        EXPECT_EQ(s->Model().setup.specialUnit[0], 0) << next;
    }
    RinkState* s = Playing();
    const int next =
        (s->Model().world.skaters.homeForwardShift.current + 1) % s->Model().world.skaters.homeForwardShift.count;
    InputState in;
    in.lineNextPressed = true;
    s->RouteInput(in);
    // At even strength the key queues the next line, which an on-the-fly
    // change may already have sent out.
    const bool queued = s->Model().world.skaters.homeForwardShift.requested == next;
    const bool changed = s->Model().world.skaters.homeForwardShift.requested < 0 &&
                         s->Model().world.skaters.homeForwardShift.current == next;
    EXPECT_TRUE(queued || changed);
}

TEST_F(RinkInput, HeldArrowsAndAScriptedPadSkateTheHomeSkater) {
    RinkState* s = Playing();
    Frame(s, {SDLK_RIGHT, SDLK_UP});
    EXPECT_TRUE(s->Model().control.singleHuman.right);
    EXPECT_TRUE(s->Model().control.singleHuman.up);
    EXPECT_FALSE(s->Model().control.singleHuman.left);

    input_.pads.assign(1, {});
    input_.ReopenControllers();  // as the platform does when a pad is plugged in
    RinkState* p = Playing();
    p->Model().control.controlledIndex = 1;
    const glm::vec2 start = p->Model().world.skaters.home[1].pos;
    input_.pads[0].buttons[SDL_CONTROLLER_BUTTON_DPAD_RIGHT] = true;
    for (int i = 0; i < 30; ++i) {
        Frame(p, {});

        clock_.Advance(16667);
        p->Model().world.clock.faceoffTimer = 0.0f;
        p->update();
    }
    EXPECT_TRUE(p->Model().control.singleHuman.right);
    EXPECT_GT(p->Model().world.skaters.home[p->Model().control.controlledIndex].pos.x, start.x + 5.0f);
}

TEST_F(RinkInput, SlotRowsAreDrivenByTheirOwnPadsAndOutOfRangeDevicesDriveNothing) {
    input_.pads.assign(2, {});
    RinkState* s = Playing({PlayerSlot{1, true, -1, 1, -1}, PlayerSlot{2, false, -1, 1, -1}}, false);
    ASSERT_TRUE(s->Model().control.usesSlots);
    input_.pads[1].buttons[SDL_CONTROLLER_BUTTON_DPAD_LEFT] = true;  // device 2, the away row
    Frame(s, {SDLK_RIGHT});  // the keyboard has no row
    EXPECT_FALSE(s->Model().control.slotStates[0].right);
    EXPECT_TRUE(s->Model().control.slotStates[1].left);
    input_.pads.resize(1);
    input_.ReopenControllers();
    Frame(s, {});
    // Device 2 is gone: its row is parked and the away side goes to the computer.
    EXPECT_EQ(s->Model().control.slots.size(), 1u);
    EXPECT_EQ(s->Model().control.parkedSlots.size(), 1u);
    EXPECT_TRUE(s->Model().control.awayCpu);
}

TEST_F(RinkInput, TheReplayViewerTakesItsButtonsFromEveryDeviceOfTheSlotTable) {
    // The table the player settings panel leaves behind: the keyboard and a pad.
    input_.pads.assign(1, {});
    RinkState* s = Playing({PlayerSlot{0, true, -2, 1, -1}, PlayerSlot{1, false, -2, 1, -1}}, false);
    ASSERT_TRUE(s->Model().control.usesSlots);
    rink::StartReplayViewer(s->Screen(), {replayfixture::GoalReplay(40, 20), replayfixture::GoalReplay(30, 10)});
    Frame(s, {});
    Frame(s, {SDLK_RETURN});  // watch the first
    ASSERT_FALSE(s->Screen().replayListOpen);
    Frame(s, {});
    Frame(s, {SDLK_TAB});  // RB on the keyboard: the next replay
    EXPECT_EQ(s->Screen().viewerReplayIndex, 1u);
    Frame(s, {});
    input_.pads[0].buttons[SDL_CONTROLLER_BUTTON_LEFTSHOULDER] = true;  // LB on the pad: back again
    Frame(s, {});
    input_.pads[0].buttons[SDL_CONTROLLER_BUTTON_LEFTSHOULDER] = false;
    EXPECT_EQ(s->Screen().viewerReplayIndex, 0u);
    Frame(s, {SDLK_e});  // Y: save
    EXPECT_EQ(s->Screen().replayStatus.rfind("SAVED ", 0), 0u) << s->Screen().replayStatus;
}

}  // namespace

TEST_F(RinkInput, EveryPressOnTheEndMenuIsTakenThoughItComesAndGoesWithinAFrame) {
    // A match frame drawn on a loaded machine can take longer than a key is
    // held: the key goes down and up between two polls.
    for (const bool slots : {false, true}) {
        SCOPED_TRACE(slots ? "keyboard on a slot row" : "single keyboard player");
        RinkState* s = slots ? Playing({PlayerSlot{0, true, -1, 1, -1}}) : Playing();
        s->Model().world.clock.gameOver = true;
        s->Model().postGame.on = true;
        s->Model().pause.gameOverMenuOpen = true;
        Frame(s, {});
        Frame(s, {});
        for (int press = 0; press < 6; ++press) {
            input_.PushKeyDown(SDLK_DOWN);
            Frame(s, {});
            for (int idle = 0; idle < 23; ++idle) Frame(s, {});  // 0.4 s apart
        }
        EXPECT_EQ(s->Screen().endMenuRow, 6) << "on QUIT TO MENU";
    }
}
