// The replay world on the software renderer: the viewed frame is drawn with
// the match's own sprites at the replayed positions and camera, and the
// paused match is left exactly as it stood.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/gameSettings.h"
#include "rinkScreenFixture.h"
#include "match/replay/replayViewer.h"
#include "match/replay/replayView.h"
#include "rink/screen/rinkState.h"
#include "match/replay/replayRecorder.h"
#include "match/rinkCamera.h"

namespace {

class RinkRenderReplay : public rinkscreen::RinkScreenTest {
protected:
    static constexpr int kW = 520;  // one pixel per rink unit
    static constexpr int kH = 400;
    // The home skater at the replayed frame, at the live match's pause, and
    // the replayed puck that moves the camera to the rink's lower end.
    static constexpr glm::vec2 kReplayed{120.0f, 520.0f};
    static constexpr glm::vec2 kLive{400.0f, 240.0f};
    static constexpr glm::vec2 kReplayedPuck{60.0f, 600.0f};
    static constexpr float kLiveCamera = 40.0f;
    // The camera on the replayed puck: at the lower end, as far past the
    // rink image's bottom as the screen's penalty chips need.
    float replayCamera_ = 0.0f;

    void SetUp() override {
        MatchTest::SetUp();
        OpenWindow(kW, kH);
        if (HasFatalFailure()) return;
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    }

    // A match with nothing in view but one still home skater drawn from
    // plain white strips, and a replay it recorded of that skater at
    // kReplayed; the live match then moves on to kLive and pauses in a goal
    // celebration of that skater with a boxed team-mate.
    RinkState* Prepared() {
        auto* s = new RinkState(Context(kW, kH), CalmConfig(), RinkType::NorthAmerican);
        machine_.changeState(s);
        GameSettings().iceEffects = false;
        s->Model().intro.introOpen = false;
        for (const char* prefix : {"", "cpu_"})
            for (const char* anim : {"idle", "right", "up_right", "up", "up_left", "left", "dn_left", "down", "dn_right"})
                PutStrip(s, std::string(prefix) + anim);
        for (bool home : {true, false})
            for (int i = 0; i < 5; ++i) {
                OnIceSkater& k = rink::SkatersOf(s->Model().world, home)[i];
                k.pos = {-500.0f, -500.0f};
                k.component.vel = {0.0f, 0.0f};
                k.component.frame = 0;
                k.fallTimer = k.hitFlash = k.fadeOut = 0.0f;
            }
        s->Model().world.skaters.goalies[0].x = s->Model().world.skaters.goalies[1].x = -500.0f;
        s->Model().world.skaters.home[0].pos = kReplayed;
        s->Model().world.puck.pos = kReplayedPuck;
        s->Model().world.puck.vel = {0.0f, 0.0f};
        for (int i = 0; i < 4; ++i) rink::RecordReplayFrame(s->Model(), 0.034f);
        rink::MarkReplayEvent(s->Model(), rink::ReplayEvent::Goal, "Aaa Bbb", "Ccc Ddd");
        for (int i = 0; i < 4; ++i) rink::RecordReplayFrame(s->Model(), 0.034f);
        replay_ = rink::ReplaysForViewer(s->Model(), 1234);
        EXPECT_FALSE(replay_.empty());
        replayCamera_ = CameraScrollFor(s->Model(), static_cast<float>(kH), kReplayedPuck.y);
        EXPECT_GE(replayCamera_, 718.0f - kH);

        s->Model().world.skaters.home[0].pos = kLive;
        s->Model().world.puck.pos = {-500.0f, -500.0f};
        s->Model().cameraY = kLiveCamera;
        s->Model().celebration.celebrating = true;
        s->Model().celebration.scorerSide = true;
        s->Model().celebration.scorerIndex = 0;
        s->Model().world.officiating.homeBox.entries.push_back(BoxedPenalty{2, 90.0f, false, false});
        s->Model().world.skaters.leavingIds[1][3] = 77;
        return s;
    }

    // Opens the viewer on the replay (the list first, then the replay).
    void View(RinkState* s, std::vector<rink::Replay> replays) {
        rink::StartReplayViewer(s->Screen(), std::move(replays));
        FrameButtons confirm;
        confirm.confirm = true;
        rink::ProcessReplayInput(s->Screen(), confirm);
        ASSERT_FALSE(s->Screen().replayListOpen);
    }

    void PutStrip(RinkState* s, const std::string& key) {
        SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, 20, 40, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(surf, nullptr, SDL_MapRGBA(surf->format, 255, 255, 255, 255));
        s->StoreRecolored(key, SDL_CreateTextureFromSurface(renderer_, surf));
        SDL_FreeSurface(surf);
        s->spriteStrips[key] = RinkState::SpriteStrip{key, 1};
    }

    // Clears to black and draws the replay world once.
    void Draw(RinkState* s) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        s->RenderReplayWorld();
    }

    // Whether the pixel where a skater at pos stands under that camera is the
    // white of its sprite (a 18 x 36 sprite whose feet are 16 pixels above
    // its bottom, so its middle row is the position's).
    bool SpriteAt(glm::vec2 pos, float camera) {
        Uint32 v = 0;
        const SDL_Rect r{static_cast<int>(pos.x), static_cast<int>(pos.y - camera), 1, 1};
        EXPECT_EQ(SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_RGBA8888, &v, 4), 0);
        return (v >> 8) == 0xFFFFFFu;
    }

    std::vector<rink::Replay> replay_;
};

TEST_F(RinkRenderReplay, TheViewedFrameDrawsTheReplayedSkaterWithItsSpriteAndCamera) {
    RinkState* s = Prepared();
    ASSERT_FALSE(replay_.empty());
    // The frame shown when the viewer opens: the skater stood at kReplayed
    // in all of them.
    View(s, replay_);
    rink::LiveWorldSave probe;
    ASSERT_TRUE(rink::ApplyReplayFrame(s->Screen(), s->Model(), probe));
    EXPECT_EQ(s->Model().cameraY, replayCamera_);
    rink::RestoreLiveWorld(s->Model(), probe);

    Draw(s);
    // The stick-up pose has no image here, so the white sprite also shows
    // the replay drew the skater in play, not in the live celebration.
    EXPECT_TRUE(SpriteAt(kReplayed, replayCamera_));
    EXPECT_FALSE(SpriteAt(kLive, kLiveCamera));

    // The live match, drawn the same way while the list shows, differs.
    FrameButtons back;
    back.back = true;
    rink::ProcessReplayInput(s->Screen(), back);
    ASSERT_TRUE(s->Screen().replayListOpen);
    s->Model().celebration.celebrating = false;  // the scorer in play, so the live sprite shows
    Draw(s);
    EXPECT_TRUE(SpriteAt(kLive, kLiveCamera));
    EXPECT_FALSE(SpriteAt(kReplayed, replayCamera_));
}

TEST_F(RinkRenderReplay, AfterTheFrameTheLiveMatchIsExactlyAsItWas) {
    RinkState* s = Prepared();
    ASSERT_FALSE(replay_.empty());
    OnIceSkater home[5], away[5];
    for (int i = 0; i < 5; ++i) {
        home[i] = s->Model().world.skaters.home[i];
        away[i] = s->Model().world.skaters.away[i];
    }
    const GoalieComponent g0 = s->Model().world.skaters.goalies[0], g1 = s->Model().world.skaters.goalies[1];
    const glm::vec2 puck = s->Model().world.puck.pos, vel = s->Model().world.puck.vel;
    const Possession possession = s->Model().world.puck.possession;
    const std::int32_t carrier = s->Model().world.puck.carrierIndex;

    View(s, replay_);
    Draw(s);
    ASSERT_TRUE(SpriteAt(kReplayed, replayCamera_));  // the replay did apply

    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(s->Model().world.skaters.home[i].pos, home[i].pos) << i;
        EXPECT_EQ(s->Model().world.skaters.home[i].component.vel, home[i].component.vel) << i;
        EXPECT_EQ(s->Model().world.skaters.home[i].facing, home[i].facing) << i;
        EXPECT_EQ(s->Model().world.skaters.home[i].playerId, home[i].playerId) << i;
        EXPECT_EQ(s->Model().world.skaters.away[i].pos, away[i].pos) << i;
        EXPECT_EQ(s->Model().world.skaters.away[i].skinTone, away[i].skinTone) << i;
    }
    EXPECT_EQ(s->Model().world.skaters.goalies[0].x, g0.x);
    EXPECT_EQ(s->Model().world.skaters.goalies[1].y, g1.y);
    EXPECT_EQ(s->Model().world.puck.pos, puck);
    EXPECT_EQ(s->Model().world.puck.vel, vel);
    EXPECT_EQ(s->Model().world.puck.possession, possession);
    EXPECT_EQ(s->Model().world.puck.carrierIndex, carrier);
    EXPECT_EQ(s->Model().cameraY, kLiveCamera);
    EXPECT_TRUE(s->Model().celebration.celebrating);
    EXPECT_FALSE(s->Model().world.clock.gameOver);
    ASSERT_EQ(s->Model().world.officiating.homeBox.entries.size(), 1u);
    EXPECT_EQ(s->Model().world.officiating.homeBox.entries[0].skater, 2);
    EXPECT_EQ(s->Model().world.officiating.homeBox.entries[0].remaining, 90.0f);
    EXPECT_TRUE(s->Model().world.officiating.awayBox.entries.empty());
    EXPECT_EQ(s->Model().world.skaters.leavingIds[1][3], 77);
}

TEST_F(RinkRenderReplay, AFrameThatDoesNotDecodeShowsTheLiveMatch) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> snapshot;
    };
    const Case cases[] = {
        {"tag 5", {5, 0, 0}},
        {"tag only", {4}},
        {"cut short", {4, 0, 1, 0x82}},
    };
    RinkState* s = Prepared();
    ASSERT_FALSE(replay_.empty());
    s->Model().celebration.celebrating = false;
    for (const Case& c : cases) {
        std::vector<rink::Replay> broken = replay_;
        for (rink::ReplayFrame& f : broken.back().frames) f.snapshot = c.snapshot;
        View(s, broken);
        Draw(s);
        EXPECT_TRUE(SpriteAt(kLive, kLiveCamera)) << c.what;
        EXPECT_FALSE(SpriteAt(kReplayed, replayCamera_)) << c.what;
        EXPECT_EQ(s->Model().cameraY, kLiveCamera) << c.what;
        EXPECT_EQ(s->Model().world.skaters.home[0].pos, kLive) << c.what;
    }
}

}  // namespace
