// Recording replays: frames every 33 ms of match time into the ring, events
// opening, joining and closing replays, the kept list, and nothing on a LAN.
#include <gtest/gtest.h>

#include "matchPlay.h"
#include "net/netSnapshot.h"
#include "replayFixture.h"
#include "match/replay/replay.h"
#include "match/replay/replayBrowser.h"
#include "match/replay/snapshotFrame.h"
#include "match/officiating/fights.h"
#include "match/replay/replayRecorder.h"

namespace {

using matchplay::PlayTest;
using replayfixture::Frame;

// A recorder fed n frames 33 ms apart from the first at 33.
void Feed(rink::ReplayRecorder& r, std::uint32_t& t, int n) {
    for (int i = 0; i < n; ++i) {
        // The time moves before the push, so after Feed t is the time of the newest frame. The
        // tests rely on this when they take t as the time of an event. Passing it by reference
        // lets the next Feed carry on without going back in time.
        t += 33;
        ASSERT_TRUE(r.PushFrame(Frame(t)));
    }
}

TEST(ReplayRecorder, TheRingKeepsTheLast301Frames) {
    rink::ReplayRecorder r;
    std::uint32_t t = 0;
    Feed(r, t, 302);
    ASSERT_EQ(r.ring.size(), 301u);
    // The 302 frames run from 33 to 9966. Only the one at 33 had to go, which leaves 300 steps of
    // 33 ms, or 9900 ms of lead-in.
    EXPECT_EQ(r.ring.front().timeMs, 66u);
    EXPECT_EQ(r.ring.back().timeMs, 9966u);
    EXPECT_FALSE(r.PushFrame(Frame(100)));  // back in time: dropped
    EXPECT_EQ(r.ring.back().timeMs, 9966u);
}

// An event is marked on the newest frame, and here there is none, so no replay may be opened.
TEST(ReplayRecorder, AnEventBeforeTheFirstFrameIsIgnored) {
    rink::ReplayRecorder r;
    r.MarkEvent(1, "A", "B");
    EXPECT_FALSE(r.pendingActive);
}

TEST(ReplayRecorder, AShotAndAGoalFourSecondsApartMakeOneGoalReplay) {
    rink::ReplayRecorder r;
    std::uint32_t t = 0;
    Feed(r, t, 400);
    const std::uint32_t shotAt = t;
    r.MarkEvent(0, "Shooter", "Goalie");
    ASSERT_TRUE(r.pendingActive);
    // A new replay starts with the whole ring, so that it shows the seconds that led up to the
    // event.
    ASSERT_EQ(r.pending.frames.size(), 301u);
    EXPECT_EQ(r.pending.frames.back().timeMs, shotAt);
    Feed(r, t, 121);  // about 4 s
    const std::uint32_t goalAt = t;
    r.MarkEvent(1, "Scorer", "Goalie");
    // These 400 frames are 13200 ms, more than the 10 s of quiet needed. The frames pushed after
    // the closing must not end up in the replay, as the check of its last frame shows.
    Feed(r, t, 400);  // quiet: closes after 10 s
    ASSERT_FALSE(r.pendingActive);
    ASSERT_EQ(r.completed.size(), 1u);
    const rink::Replay& replay = r.completed[0];
    EXPECT_EQ(replay.kind, 1);
    EXPECT_EQ(replay.latestKind, 1);
    int markers = 0;
    for (const rink::ReplayFrame& f : replay.frames) {
        for (const rink::ReplayMarker& m : f.markers) {
            ++markers;
            // Each marker sits on the frame that was newest when its event came, and joining the
            // goal must not move the shot's.
            EXPECT_EQ(f.timeMs, m.kind == 0 ? shotAt : goalAt);
            EXPECT_EQ(m.reservedA, -1);
        }
    }
    EXPECT_EQ(markers, 2);
    // Closed on the first frame more than 9999 ms after the goal.
    EXPECT_EQ(replay.frames.back().timeMs, goalAt + 33 * 304);
    EXPECT_GT(replay.frames.back().timeMs - goalAt, 9999u);
    EXPECT_LE(replay.frames.back().timeMs - goalAt - 33, 9999u);
}

TEST(ReplayRecorder, KindTiesGoToTheLaterEvent) {
    struct Case {
        std::uint8_t first, second, kind;
    };
    // Goal and fight rank equally, so the later one wins: 1 then 3 gives 3, and 3 then 1 gives 1.
    // Both outrank a hit, and a hit outranks a shot whichever comes first. latestKind ignores the
    // ranking and follows the last event.
    const Case cases[] = {{1, 3, 3}, {3, 1, 1}, {1, 2, 1}, {0, 0, 0}, {2, 0, 2}, {0, 2, 2}, {3, 2, 3}};
    for (const Case& c : cases) {
        rink::ReplayRecorder r;
        std::uint32_t t = 0;
        Feed(r, t, 10);
        r.MarkEvent(c.first, "", "");
        Feed(r, t, 10);
        r.MarkEvent(c.second, "", "");
        EXPECT_EQ(r.pending.kind, c.kind) << int(c.first) << " then " << int(c.second);
        EXPECT_EQ(r.pending.latestKind, c.second);
    }
}

TEST(ReplayRecorder, EventsEveryFiveSecondsCloseAfterThirtyAndKeepTheLastThirty) {
    rink::ReplayRecorder r;
    std::uint32_t t = 0;
    Feed(r, t, 310);
    const std::uint32_t first = t;
    r.MarkEvent(2, "", "");
    while (r.pendingActive) {
        // 152 frames are 5016 ms, well under the 10 s of quiet, so only the length limit can close
        // this replay.
        Feed(r, t, 152);  // about 5 s
        // The replay can close during the Feed above. Marking without this check would then open a
        // second one, and the loop would go on.
        if (r.pendingActive) r.MarkEvent(2, "", "");
    }
    ASSERT_EQ(r.completed.size(), 1u);
    const rink::Replay& replay = r.completed[0];
    EXPECT_GT(replay.frames.back().timeMs - first, 29999u);
    EXPECT_LE(replay.frames.back().timeMs - replay.frames.front().timeMs, 30000u);
    // At 33 ms a frame, 30000 ms hold 909 whole steps (29997 ms), and so 910 frames.
    EXPECT_LE(replay.frames.size(), 910u);
}

TEST(ReplayRecorder, AReplayClosedForItsLengthKeepsTheEventThatOpenedIt) {
    // Closed just over 30 s after its first event and cut to its last 30 s,
    // the replay lost the frame of that event: a hit opened it, and its row
    // read a bare "HIT", with no time and nobody in it.
    struct Case {
        std::uint8_t kind;
        const char* headline;
    };
    const Case cases[] = {{2, "A. Hitter HIT B. Victim"}, {1, "A. Hitter GOAL B. Victim"}, {3, "FIGHT"}};
    for (const Case& c : cases) {
        rink::ReplayRecorder r;
        std::uint32_t t = 0;
        Feed(r, t, 310);
        const std::uint32_t first = t;
        r.MarkEvent(c.kind, c.kind == 3 ? "" : "Aaa Hitter", c.kind == 3 ? "" : "Bbb Victim");
        int events = 1;
        while (r.pendingActive) {
            Feed(r, t, 152);  // about 5 s
            if (!r.pendingActive) break;
            // Shots keep the replay open but rank below or level with nothing that opened it here,
            // so the kind and the headline stay those of the first event.
            r.MarkEvent(0, "Ccc Shooter", "Ddd Goalie");
            ++events;
        }
        ASSERT_EQ(r.completed.size(), 1u);
        const rink::Replay& replay = r.completed[0];
        ASSERT_GT(replay.frames.back().timeMs - first, 29999u) << "closed for its length";
        EXPECT_LE(replay.frames.back().timeMs - replay.frames.front().timeMs, 30000u);
        int marked = 0;
        for (const rink::ReplayFrame& f : replay.frames) marked += static_cast<int>(f.markers.size());
        EXPECT_EQ(marked, events) << int(c.kind);
        // The closing frame comes 910 steps after the first event, at 30030 ms, so the cut starts
        // 33 ms too late to hold that event's frame. Its marker has to move to the new front
        // frame, ahead of any other there, or the row would find neither names nor time.
        ASSERT_FALSE(replay.frames.front().markers.empty()) << int(c.kind);
        EXPECT_EQ(replay.frames.front().markers.front().kind, c.kind);
        const ui::ReplayRowCells cells = ui::ReplayListCells(replay);
        EXPECT_EQ(cells.what, c.headline);
        EXPECT_FALSE(cells.when.empty()) << int(c.kind);
    }
}

TEST(ReplayRecorder, The65thReplayDropsTheFirst) {
    rink::ReplayRecorder r;
    std::uint32_t t = 0;
    // Some frames must come first, since an event with an empty ring is ignored.
    Feed(r, t, 5);
    for (int i = 0; i < 65; ++i) {
        r.MarkEvent(static_cast<std::uint8_t>(i % 4), std::to_string(i), "");
        // 310 frames are 10230 ms, enough to close each replay before the next event. They also
        // push the marked frame out of the 301-frame ring, so "1" cannot turn up in the lead-in of
        // a later replay.
        Feed(r, t, 310);
    }
    ASSERT_EQ(r.completed.size(), 64u);
    // The oldest kept replay is the second one marked.
    bool foundSecond = false;
    for (const rink::ReplayFrame& f : r.completed.front().frames)
        for (const rink::ReplayMarker& m : f.markers) foundSecond = foundSecond || m.participantA == "1";
    EXPECT_TRUE(foundSecond);
}

class ReplayRecording : public PlayTest {};

TEST_F(ReplayRecording, TicksMakeFramesEvery33MsOfMatchTime) {
    auto m = Match(Cpu(Config()));
    struct Step {
        float dt;
        std::size_t frames;
        std::uint32_t accum;
    };
    m->capture.replayAccumMs = 0;
    // The time is summed until it reaches 33 ms, and a negative step adds nothing. The last step
    // makes 20 + 50 = 70, yet gives one frame and carries 37 over: a call adds at most one frame
    // here.
    const Step steps[] = {{0.016f, 0, 16}, {0.017f, 1, 0}, {-1.0f, 1, 0}, {0.020f, 1, 20}, {0.050f, 2, 37}};
    for (const Step& s : steps) {
        rink::RecordReplayFrame(*m, s.dt);
        EXPECT_EQ(m->capture.recorder.ring.size(), s.frames) << s.dt;
        EXPECT_EQ(m->capture.replayAccumMs, s.accum) << s.dt;
    }
    EXPECT_EQ(m->capture.recorder.ring[0].timeMs, 33u);
    EXPECT_EQ(m->capture.recorder.ring[1].timeMs, 66u);
    const rink::ReplayFrame& f = m->capture.recorder.ring[1];
    ASSERT_GE(f.snapshot.size(), 2u);
    EXPECT_EQ(f.snapshot[0], 4);
    // Identities 0 to 4 are the home skaters and 5 to 9 the away ones, so entry 6 is side 1, slot
    // 1.
    EXPECT_EQ(f.identities[6].side, 1);
    EXPECT_EQ(f.identities[6].slot, 1);
    EXPECT_EQ(f.identities[6].playerId, m->world.skaters.away[1].playerId);
    EXPECT_EQ(f.clockTenths, static_cast<std::uint16_t>(m->world.clock.seconds * 10.0f));
    // The snapshot carries the live match: it applies back to the same places.
    norvik::NetSnapshot s;
    ASSERT_TRUE(rink::DecodeSnapshotFrame(f.snapshot.data(), static_cast<int>(f.snapshot.size()), s));
    // The snapshot is applied to fresh objects, so that the comparison with the live match cannot
    // pass on values that were already there.
    OnIceSkater home[5], away[5];
    GoalieComponent g[2];
    rink::PuckSnapInput puck;
    std::uint32_t random = 0, bits = 0;
    ASSERT_TRUE(rink::ApplySnapshot(s, home, away, &bits, g, puck, random));
    EXPECT_EQ(random, m->world.rng);
    // Positions may differ by up to 1/256 after the trip through the snapshot, while the random
    // state has to match exactly.
    EXPECT_NEAR(away[3].pos.x, m->world.skaters.away[3].pos.x, 1.0f / 256);
    EXPECT_NEAR(puck.y, m->world.puck.pos.y, 1.0f / 256);
}

TEST_F(ReplayRecording, AFightThatStartsOpensAFightReplay) {
    auto m = Match(Cpu(Config()));
    m->world.clock.rules.fighting = true;
    if (!rink::FightingAllowed(*m)) GTEST_SKIP() << "fights are not allowed in this league";
    // Each call brings 50 ms and so yields a frame. Without frames in the ring the fight's event
    // would be ignored.
    for (int i = 0; i < 10; ++i) rink::RecordReplayFrame(*m, 0.05f);
    // The test marks no event itself; starting the fight has to do that.
    rink::TryStartFight(*m, 1, 1);
    ASSERT_TRUE(m->capture.recorder.pendingActive);
    EXPECT_EQ(m->capture.recorder.pending.latestKind, static_cast<std::uint8_t>(rink::ReplayEvent::Fight));
}

TEST_F(ReplayRecording, ANetworkMatchRecordsNothing) {
    auto m = Match(Cpu(Config()));
    // The role is set before the first tick, so the ring, the pending replay and the replay clock
    // must all stay untouched through 5 s of ticks and a goal.
    m->lan.netRole = NetRole::Host;
    for (int i = 0; i < 100; ++i) rink::RecordReplayFrame(*m, 0.05f);
    rink::MarkReplayEvent(*m, rink::ReplayEvent::Goal, "A", "B");
    EXPECT_TRUE(m->capture.recorder.ring.empty());
    EXPECT_FALSE(m->capture.recorder.pendingActive);
    EXPECT_EQ(m->capture.replayClockMs, 0u);
}

}  // namespace
