// The replay list and viewer as model: opening, list and viewer input,
// saving, leaving; the replay frame borrowed into the paused match and put
// back; a replay recorded from a played match through the file; and a saved
// replay played from the file as it was seen: jerseys, score and clock.
#include <gtest/gtest.h>

#include "matchPlay.h"
#include "replayFixture.h"
#include "match/matchRunner.h"
#include "match/replay/matchDigest.h"
#include "match/replay/replayBrowser.h"
#include "match/replay/replayFile.h"
#include "match/replay/replayFiles.h"
#include "match/replay/replayViewer.h"
#include "match/overlays/pauseMenu.h"
#include "match/overlays/skaterTags.h"
#include "match/rinkHumans.h"
#include "match/replay/replayRecorder.h"
#include "support/frameButtonsSupport.h"

namespace {

using testsupport::Pressed;

using matchplay::PlayTest;

// Shared base for the tests below. PlayTest supplies the match, clock and screen helpers, and
// Recorded adds a replay that the match's own recorder made instead of a hand-built one.
class ReplayViewer : public PlayTest {
protected:
    // A replay recorded by the match itself: a goal marked after 200 frames.
    rink::Replay Recorded(RinkModel& m, int before = 200, int after = 100) {
        // At 33 ms a frame the default 200 frames give 6.6 s of play before the mark, more than
        // the three-second lead-in, and the 100 frames after it give 3.3 s of aftermath.
        for (int i = 0; i < before; ++i) Frame(m, 33);
        rink::MarkReplayEvent(m, rink::ReplayEvent::Goal, "Aaa Bbb", "Ccc Ddd");
        for (int i = 0; i < after; ++i) Frame(m, 33);
        // An empty list is reported with EXPECT because gtest's ASSERT macros cannot be used in a
        // function that returns a value. The caller then gets a replay without frames, since
        // back() on an empty vector is undefined.
        auto list = rink::ReplaysForViewer(m, 1234);
        EXPECT_FALSE(list.empty());
        return list.empty() ? rink::Replay{} : list.back();
    }
};

// Walks the list through its states: cursor wrap at both ends, opening with confirm, back to the
// list, opening another replay, and leaving with menu. The three entries are a long replay, a
// short one and an empty one, so each opening takes a different branch.
TEST_F(ReplayViewer, TheListMovesWrapsOpensAndCloses) {
    auto m = Match(Cpu(Config()));
    rink::StartReplayViewer(ScreenOf(*m),
                            {replayfixture::GoalReplay(200, 150), replayfixture::GoalReplay(10, 5), rink::Replay{}});
    EXPECT_EQ(ScreenOf(*m).replayViewerMode, 1);
    EXPECT_TRUE(ScreenOf(*m).replayListOpen);
    // The cursor starts at 0 of three entries, so up wraps to 2 and the following down wraps to 0
    // again.
    rink::ProcessReplayInput(ScreenOf(*m), Pressed(&FrameButtons::up));
    EXPECT_EQ(ScreenOf(*m).replayListCursor, 2);
    rink::ProcessReplayInput(ScreenOf(*m), Pressed(&FrameButtons::down));
    EXPECT_EQ(ScreenOf(*m).replayListCursor, 0);
    // The third replay has no frames: confirming on it leaves the first showing.
    ScreenOf(*m).replayListCursor = 2;
    // The index stays at 0 although the cursor is on 2, yet the list still closes. The fixture's
    // frame i lies at (i + 1) x 33 ms, so the goal is at 151 x 33 = 4983 and the target at 1983.
    // Frame 59 at 1980 is too early, and frame 60 at 2013 is the first that fits.
    rink::ProcessReplayInput(ScreenOf(*m), Pressed(&FrameButtons::confirm));
    EXPECT_FALSE(ScreenOf(*m).replayListOpen);
    EXPECT_EQ(ScreenOf(*m).viewerReplayIndex, 0u);
    // Lead-in: the first frame at or after three seconds before the goal on frame 150.
    EXPECT_EQ(ScreenOf(*m).viewerFrameIndex, 60u);
    EXPECT_TRUE(ScreenOf(*m).viewerPlaying);
    // While a replay from the paused match is showing, back returns to the list and stops
    // playback. Menu, further down, ends the whole session and drops to mode 0 without asking to
    // leave the match.
    rink::ProcessReplayInput(ScreenOf(*m), Pressed(&FrameButtons::back));
    EXPECT_TRUE(ScreenOf(*m).replayListOpen);
    EXPECT_FALSE(ScreenOf(*m).viewerPlaying);
    ScreenOf(*m).replayListCursor = 1;
    rink::ProcessReplayInput(ScreenOf(*m), Pressed(&FrameButtons::confirm));
    EXPECT_EQ(ScreenOf(*m).viewerReplayIndex, 1u);
    EXPECT_EQ(ScreenOf(*m).viewerFrameIndex, 0u);  // the goal at 198 ms: the target clamps to 0
    rink::ProcessReplayInput(ScreenOf(*m), Pressed(&FrameButtons::menu));
    EXPECT_EQ(ScreenOf(*m).replayViewerMode, 0);
    EXPECT_FALSE(ScreenOf(*m).replayLeaveRequested);
}

// Covers the buttons during playback: left and right seek, confirm toggles or restarts, and lb and
// rb change replay. The empty replay in the middle is there to show what switching does with one
// that has nothing to play.
TEST_F(ReplayViewer, PlayFreezeStepAndSwitch) {
    auto m = Match(Cpu(Config()));
    rink::StartReplayViewer(ScreenOf(*m),
                            {replayfixture::GoalReplay(100, 0), rink::Replay{}, replayfixture::GoalReplay(50, 40)});
    rink::ProcessReplayInput(ScreenOf(*m), Pressed(&FrameButtons::confirm));
    ASSERT_EQ(ScreenOf(*m).viewerFrameIndex, 0u);
    rink::ProcessReplayInput(ScreenOf(*m), Pressed(&FrameButtons::left));  // at the first frame: stays, pauses
    EXPECT_EQ(ScreenOf(*m).viewerTimeMs, 33u);
    EXPECT_FALSE(ScreenOf(*m).viewerPlaying);
    // Right adds 1000 ms to the current 33. The time keeps the exact target of 1033 while the
    // index takes the last frame not later than it, so time and frame need not coincide after a
    // seek.
    rink::ProcessReplayInput(ScreenOf(*m), Pressed(&FrameButtons::right));
    EXPECT_EQ(ScreenOf(*m).viewerTimeMs, 1033u);
    EXPECT_EQ(ScreenOf(*m).viewerFrameIndex, 30u);  // 31 x 33 = 1023 is the last at or before
    // 99 is the last of 100 frames. The time is left at the earlier seek's value, so the restart
    // has to be decided by the frame index.
    ScreenOf(*m).viewerFrameIndex = 99;
    rink::ProcessReplayInput(ScreenOf(*m), Pressed(&FrameButtons::confirm));  // paused on the last: restart
    EXPECT_EQ(ScreenOf(*m).viewerFrameIndex, 0u);
    EXPECT_TRUE(ScreenOf(*m).viewerPlaying);
    rink::ProcessReplayInput(ScreenOf(*m), Pressed(&FrameButtons::confirm));
    EXPECT_FALSE(ScreenOf(*m).viewerPlaying);
    // From 0 of three, lb wraps straight to 2 and the next rb wraps back to 0. The final rb is the
    // one that lands on the empty replay, and it is refused rather than carried on to 2.
    rink::ProcessReplayInput(ScreenOf(*m), Pressed(&FrameButtons::lb));  // skips the empty one... wraps to 2
    EXPECT_EQ(ScreenOf(*m).viewerReplayIndex, 2u);
    rink::ProcessReplayInput(ScreenOf(*m), Pressed(&FrameButtons::rb));  // 0
    EXPECT_EQ(ScreenOf(*m).viewerReplayIndex, 0u);
    rink::ProcessReplayInput(ScreenOf(*m), Pressed(&FrameButtons::rb));  // 1 has no frames: stays
    EXPECT_EQ(ScreenOf(*m).viewerReplayIndex, 0u);
}

// Contrasts the two viewer modes: mode 1, opened over a match, saves on y, while mode 2, a screen
// built around replays, ignores it.
TEST_F(ReplayViewer, YSavesANewFileEachPressOnlyInMatchReplays) {
    auto m = Match(Cpu(Config()));
    rink::StartReplayViewer(ScreenOf(*m), {replayfixture::GoalReplay(20, 5)});
    rink::ProcessReplayInput(ScreenOf(*m), Pressed(&FrameButtons::confirm));
    rink::ProcessReplayInput(ScreenOf(*m), Pressed(&FrameButtons::y));
    EXPECT_EQ(ScreenOf(*m).replayStatus, "SAVED ./data/saves/replays/1234_intl_swe-intl_fin_GOAL.rpl");
    // A second save of the same replay gets the suffix _2, so the first file is not overwritten.
    // The count of two below also relies on the replay folder listing nothing when the test
    // starts.
    rink::ProcessReplayInput(ScreenOf(*m), Pressed(&FrameButtons::y));
    EXPECT_EQ(ScreenOf(*m).replayStatus, "SAVED ./data/saves/replays/1234_intl_swe-intl_fin_GOAL_2.rpl");
    EXPECT_EQ(replay::ListFilesIn(replay::kReplayDir).files.size(), 2u);

    // Passing replays to Build opens the viewer directly in mode 2. There is no match to return to
    // here, so back ends the session and raises the leave request instead of just closing the
    // viewer.
    auto viewer = Build(Config(), RinkType::NorthAmerican, {replayfixture::GoalReplay(20, 5)});
    EXPECT_EQ(ScreenOf(*viewer).replayViewerMode, 2);
    rink::ProcessReplayInput(ScreenOf(*viewer), Pressed(&FrameButtons::y));
    EXPECT_TRUE(ScreenOf(*viewer).replayStatus.empty());
    rink::ProcessReplayInput(ScreenOf(*viewer), Pressed(&FrameButtons::back));
    EXPECT_EQ(ScreenOf(*viewer).replayViewerMode, 0);
    EXPECT_TRUE(ScreenOf(*viewer).replayLeaveRequested);
}

// Checks one borrow and return: ApplyReplayFrame puts the old values in saved and writes the frame
// over the world, and RestoreLiveWorld puts them back. The two calls must be paired before the
// match is used again.
TEST_F(ReplayViewer, AppliedFramesLeaveThePausedMatchExactlyAsItWas) {
    auto m = Match(Cpu(Config()));
    rink::Replay replay = Recorded(*m);
    // The live match moves on, then pauses in a goal celebration with a boxed skater.
    for (int i = 0; i < 60; ++i) Frame(*m, 33);
    // These fields get values that differ from what the applied frame shows: no celebration, an
    // empty box and a leaving id of 0. Left at those values, they would pass the checks at the end
    // even if nothing were restored.
    m->celebration.celebrating = true;
    m->world.officiating.homeBox.entries.push_back(BoxedPenalty{2, 90.0f, false, false});
    m->world.skaters.leavingIds[1][3] = 77;
    m->cameraY = 123.5f;
    // A field-by-field copy of what a frame may overwrite.
    OnIceSkater home[5], away[5];
    for (int i = 0; i < 5; ++i) {
        home[i] = m->world.skaters.home[i];
        away[i] = m->world.skaters.away[i];
    }
    // Copies by value, like the skater arrays and the box entries. References would follow the
    // world as the frame is applied and compare it with itself.
    const GoalieComponent g0 = m->world.skaters.goalies[0], g1 = m->world.skaters.goalies[1];
    const glm::vec2 puck = m->world.puck.pos, vel = m->world.puck.vel;
    const Possession possession = m->world.puck.possession;
    const std::int32_t carrier = m->world.puck.carrierIndex;
    const float camera = m->cameraY;
    const auto boxEntries = m->world.officiating.homeBox.entries;

    rink::StartReplayViewer(ScreenOf(*m), {replay});
    rink::LiveWorldSave saved;
    // With the list open there is no frame to show, so the call returns false and no restore is
    // owed. After confirm it returns true, and then saved holds the live state.
    EXPECT_FALSE(rink::ApplyReplayFrame(ScreenOf(*m), *m, saved));  // the list is showing
    rink::ProcessReplayInput(ScreenOf(*m), Pressed(&FrameButtons::confirm));
    ASSERT_TRUE(rink::ApplyReplayFrame(ScreenOf(*m), *m, saved));
    EXPECT_FALSE(m->celebration.celebrating);
    EXPECT_TRUE(m->world.officiating.homeBox.entries.empty());
    EXPECT_EQ(m->world.skaters.leavingIds[1][3], 0);
    rink::RestoreLiveWorld(*m, saved);
    rink::ProcessReplayInput(ScreenOf(*m), Pressed(&FrameButtons::menu));

    // The comparisons, floats included, are for exact equality. A restore that recalculated
    // positions or timers to nearly the same value would fail here.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(m->world.skaters.home[i].pos, home[i].pos);
        EXPECT_EQ(m->world.skaters.home[i].component.vel, home[i].component.vel);
        EXPECT_EQ(m->world.skaters.home[i].facing, home[i].facing);
        EXPECT_EQ(m->world.skaters.home[i].component.frame, home[i].component.frame);
        EXPECT_EQ(m->world.skaters.home[i].playerId, home[i].playerId);
        EXPECT_EQ(m->world.skaters.home[i].skinTone, home[i].skinTone);
        EXPECT_EQ(m->world.skaters.away[i].pos, away[i].pos);
        EXPECT_EQ(m->world.skaters.away[i].pokeTimer, away[i].pokeTimer);
        EXPECT_EQ(m->world.skaters.away[i].pokeDir, away[i].pokeDir);
    }
    EXPECT_EQ(m->world.skaters.goalies[0].x, g0.x);
    EXPECT_EQ(m->world.skaters.goalies[1].y, g1.y);
    EXPECT_EQ(m->world.skaters.goalies[1].saving, g1.saving);
    EXPECT_EQ(m->world.puck.pos, puck);
    EXPECT_EQ(m->world.puck.vel, vel);
    EXPECT_EQ(m->world.puck.possession, possession);
    EXPECT_EQ(m->world.puck.carrierIndex, carrier);
    EXPECT_EQ(m->cameraY, camera);
    EXPECT_TRUE(m->celebration.celebrating);
    // The size is asserted first because entries[0] on an empty vector would be undefined.
    ASSERT_EQ(m->world.officiating.homeBox.entries.size(), boxEntries.size());
    EXPECT_EQ(m->world.officiating.homeBox.entries[0].skater, 2);
    EXPECT_EQ(m->world.officiating.homeBox.entries[0].remaining, 90.0f);
    EXPECT_EQ(m->world.skaters.leavingIds[1][3], 77);
}

TEST_F(ReplayViewer, AReplayedFrameMarksNoSkaterAsThePersonsAndTheLiveMarksComeBack) {
    // A frame keeps no record of whom the person drove then: his live seat's
    // tag and bracket over whoever holds that slot in the frame would name
    // a skater he did not drive. Seated at home without slots, and away
    // through a slot.
    ExhibitionConfig away = Config();
    away.homeControl = kControlCpu;
    away.awayControl = "Keyboard";
    away.slots = {PlayerSlot{0, false, -1, 1, -1}};
    // The two pairs have the same type although the literals differ in length, because std::pair
    // deduces const char* for both. That is what lets them share one braced list.
    for (const auto& [what, cfg] : {std::pair{"home", Config()}, std::pair{"away slot", away}}) {
        auto m = Match(cfg);
        rink::Replay replay = Recorded(*m);
        const std::vector<rink::SkaterTag> live = rink::SkaterTags(*m);
        // One live tag is required before the frame goes on. Without it the empty list during the
        // replay would prove nothing, and live[0] further down would not exist.
        ASSERT_EQ(live.size(), 1u) << what;

        rink::StartReplayViewer(ScreenOf(*m), {replay});
        rink::ProcessReplayInput(ScreenOf(*m), Pressed(&FrameButtons::confirm));
        rink::LiveWorldSave saved;
        ASSERT_TRUE(rink::ApplyReplayFrame(ScreenOf(*m), *m, saved)) << what;
        EXPECT_TRUE(rink::SkaterTags(*m).empty()) << what;
        // All ten slots are checked on both sides, since the person is seated at home in one case
        // and away in the other.
        for (const bool side : {true, false})
            for (int i = 0; i < 5; ++i) EXPECT_FALSE(rink::IsHumanControlled(*m, side, i)) << what << " " << i;
        rink::RestoreLiveWorld(*m, saved);

        const std::vector<rink::SkaterTag> back = rink::SkaterTags(*m);
        ASSERT_EQ(back.size(), 1u) << what;
        EXPECT_EQ(back[0].side, live[0].side) << what;
        EXPECT_EQ(back[0].index, live[0].index) << what;
        EXPECT_EQ(back[0].text, live[0].text) << what;
    }
}

// Uses an untouched twin as the reference. Comparing digests after each frame catches a bad
// restore at once, and playing on afterwards catches state that the digest does not cover but that
// changes later play.
TEST_F(ReplayViewer, AViewerSessionGivesTheLiveWorldBackExactly) {
    // Two matches built alike and ticked alike; one of them is paused for a
    // viewer session that seeks, steps and switches replays while every
    // frame it shows is written over the live world and taken back.
    auto live = Match(Cpu(Config()));
    auto twin = Match(Cpu(Config()));
    // The clock moves once for both models. Advancing it once per model would give them different
    // times, and they would drift apart without any viewer being involved.
    auto both = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            clock_.Advance(33000);
            TickAsScreen(*live);
            TickAsScreen(*twin);
        }
    };
    both(300);
    for (RinkModel* m : {live.get(), twin.get()})
        rink::MarkReplayEvent(*m, rink::ReplayEvent::Hit, "Aaa Bbb", "Ccc Ddd");
    both(400);
    for (RinkModel* m : {live.get(), twin.get()})
        rink::MarkReplayEvent(*m, rink::ReplayEvent::Goal, "Aaa Bbb", "Ccc Ddd");
    both(100);
    // Precondition: if the twins already differed here, the comparison at the end would say
    // nothing about the viewer.
    ASSERT_EQ(rink::MatchDigest(live->world), rink::MatchDigest(twin->world));
    const std::uint64_t before = rink::MatchDigest(live->world);
    // The camera is kept apart because the digest takes the world, and cameraY belongs to the
    // model.
    const float cameraBefore = live->cameraY;

    live->pause.paused = true;
    live->pause.pauseMenuOpen = true;
    rink::StartReplayViewer(ScreenOf(*live), rink::ReplaysForViewer(*live, 1234));
    ASSERT_FALSE(ScreenOf(*live).replayLibrary.empty());
    rink::ProcessReplayInput(ScreenOf(*live), Pressed(&FrameButtons::confirm));
    // A default FrameButtons has nothing pressed. The session is 40 idle frames, six button
    // presses and 40 idle frames, 86 in all, so playback runs before and after the seeking.
    std::vector<FrameButtons> presses(40);
    using Button = bool FrameButtons::*;
    const Button seeks[] = {&FrameButtons::left, &FrameButtons::right, &FrameButtons::rb,
                            &FrameButtons::confirm, &FrameButtons::lb, &FrameButtons::confirm};
    for (Button b : seeks) presses.push_back(Pressed(b));
    presses.resize(presses.size() + 40);
    int shown = 0;
    // Each pass takes input, advances the playback, borrows and gives back, so the world is live
    // again before the next input. When no frame could be applied the pass ends early, since there
    // is nothing in saved to restore.
    for (const FrameButtons& c : presses) {
        rink::ProcessReplayInput(ScreenOf(*live), c);
        rink::AdvanceReplayViewer(ScreenOf(*live), 0.033f);
        rink::LiveWorldSave saved;
        if (!rink::ApplyReplayFrame(ScreenOf(*live), *live, saved)) continue;
        // Counts frames that really changed the world. If the applied frames matched the live
        // state, the restore check below would pass without testing anything, so over 40 of the 86
        // must differ.
        if (rink::MatchDigest(live->world) != before) ++shown;
        rink::RestoreLiveWorld(*live, saved);
        ASSERT_EQ(rink::MatchDigest(live->world), before) << "after frame " << ScreenOf(*live).viewerFrameIndex;
        ASSERT_EQ(live->cameraY, cameraBefore);
    }
    EXPECT_GT(shown, 40) << "the frames shown were not the live world";
    rink::ProcessReplayInput(ScreenOf(*live), Pressed(&FrameButtons::menu));
    EXPECT_EQ(ScreenOf(*live).replayViewerMode, 0);
    // The pause set by hand above must be cleared before both models tick again, so that the two
    // play on alike. The next check shows that clearing it leaves the world untouched.
    rink::ClearPause(live->pause);
    EXPECT_EQ(rink::MatchDigest(live->world), before);

    // Played on, the two stay alike: nothing of the session is left behind.
    both(600);
    EXPECT_EQ(rink::MatchDigest(live->world), rink::MatchDigest(twin->world));
    EXPECT_EQ(live->cameraY, twin->cameraY);
}

// A frame that cannot be read must be turned down before anything is written: the return is false
// and the skater stands where he was, so the caller has nothing to restore.
TEST_F(ReplayViewer, FramesThatDoNotDecodeShowTheLiveMatch) {
    auto m = Match(Cpu(Config()));
    rink::Replay replay = Recorded(*m, 20, 20);
    struct Case {
        const char* what;
        std::vector<std::uint8_t> snapshot;
    };
    const Case cases[] = {
        {"tag 5", {5, 0, 0}},
        {"tag only", {4}},
        {"no items", {4, 0, 0}},
        {"cut short", {4, 0, 1, 0x82}},
    };
    for (const Case& c : cases) {
        rink::Replay broken = replay;
        // Every frame gets the bad bytes, so it does not matter which one the lead-in picks.
        for (rink::ReplayFrame& f : broken.frames) f.snapshot = c.snapshot;
        rink::StartReplayViewer(ScreenOf(*m), {broken});
        rink::ProcessReplayInput(ScreenOf(*m), Pressed(&FrameButtons::confirm));
        const glm::vec2 at = m->world.skaters.home[1].pos;
        rink::LiveWorldSave saved;
        EXPECT_FALSE(rink::ApplyReplayFrame(ScreenOf(*m), *m, saved)) << c.what;
        EXPECT_EQ(m->world.skaters.home[1].pos, at) << c.what;
    }
}

TEST_F(ReplayViewer, IdentitiesGoByTheirPlaceNotTheirSideAndSlotBytes) {
    auto m = Match(Cpu(Config()));
    rink::Replay replay = Recorded(*m, 20, 20);
    for (rink::ReplayFrame& f : replay.frames) {
        // The array position decides the owner: 0 to 4 are the home slots and 5 to 9 the away
        // slots. Entry 3 thus becomes home[3] with id 503, and entry 7 becomes away[2] with id
        // 507. The 200 and 250 fit no side or slot and have no effect.
        for (int k = 0; k < 10; ++k) {
            f.identities[static_cast<std::size_t>(k)] = {500 + k, 200, 250, static_cast<std::uint8_t>(k == 3 ? 200 : 4)};
        }
    }
    rink::StartReplayViewer(ScreenOf(*m), {replay});
    rink::ProcessReplayInput(ScreenOf(*m), Pressed(&FrameButtons::confirm));
    rink::LiveWorldSave saved;
    ASSERT_TRUE(rink::ApplyReplayFrame(ScreenOf(*m), *m, saved));
    EXPECT_EQ(m->world.skaters.home[3].playerId, 503);
    EXPECT_EQ(m->world.skaters.home[3].skinTone, 0);  // above 5 counts as 0
    EXPECT_EQ(m->world.skaters.away[2].playerId, 507);
    EXPECT_EQ(m->world.skaters.away[2].skinTone, 4);
    rink::RestoreLiveWorld(*m, saved);
}

// An id that is not accepted becomes an empty string while the display name stays, so the club can
// still be named on screen. The rink type is compared by exact case, and a string that does not
// match falls back to North American.
TEST_F(ReplayViewer, AClubIdFromAFileEntersTheConfigurationOnlyWhenSafe) {
    rink::Replay r = replayfixture::GoalReplay(2);
    r.rinkType = "INTERNATIONAL";
    ExhibitionConfig c = rink::ReplayMatchConfig(r);
    EXPECT_EQ(c.homeId, "intl_swe");
    EXPECT_EQ(c.homeName, "Sweden");
    EXPECT_EQ(rink::ReplayRinkType(r), RinkType::International);
    r.homeId = "../../etc/passwd";
    r.awayId = "Florida";
    r.rinkType = "international";
    c = rink::ReplayMatchConfig(r);
    EXPECT_EQ(c.homeId, "");
    EXPECT_EQ(c.awayId, "");
    EXPECT_EQ(c.awayName, "Finland");
    EXPECT_EQ(rink::ReplayRinkType(r), RinkType::NorthAmerican);
}

// Runs the full trip for three jersey pairs: play, mark, save with y, load the file and build a
// viewer from it. Then the instant replay and the file run side by side.
TEST_F(ReplayViewer, ASavedReplayPlaysBackInTheJerseysAndScoreOfTheMoment) {
    struct Case {
        const char* home;
        const char* away;
        const char* shownHome;
        const char* shownAway;
    } cases[] = {
        {"Alternate", "Home", "Alternate", "Home"},
        {"Away", "Away", "Away", "Away"},
        {"", "", "Home", "Home"},  // the home jersey is what an unnamed one is drawn in
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.home) + "/" + c.away);
        ExhibitionConfig cfg = Cpu(CalmConfig());
        cfg.homeJersey = c.home;
        cfg.awayJersey = c.away;
        auto m = Match(cfg);
        DropPuck(*m);
        for (int i = 0; i < 300; ++i) Frame(*m, 33);
        // The score moves on with the goal, as the match's own does.
        ++m->world.clock.homeScore;
        // The score is raised before the mark, so frames from here on carry 1 and those of the
        // three-second lead-in still carry 0. Both values are checked further down.
        rink::MarkReplayEvent(*m, rink::ReplayEvent::Goal, "Aaa Bbb", "Ccc Ddd");
        for (int i = 0; i < 100; ++i) Frame(*m, 33);
        rink::StartReplayViewer(ScreenOf(*m), rink::ReplaysForViewer(*m, 1234));
        // Opens the last entry of the list, where the goal just marked is expected. The size is
        // unsigned, hence the cast before subtracting.
        ScreenOf(*m).replayListCursor = static_cast<std::int32_t>(ScreenOf(*m).replayLibrary.size()) - 1;
        rink::ProcessReplayInput(ScreenOf(*m), Pressed(&FrameButtons::confirm));
        rink::ProcessReplayInput(ScreenOf(*m), Pressed(&FrameButtons::y));
        // rfind with position 0 matches at the start and nowhere else, so this is a prefix test.
        // The substr(6) below then drops the six characters of the prefix and leaves the path.
        ASSERT_EQ(ScreenOf(*m).replayStatus.rfind("SAVED ", 0), 0u) << ScreenOf(*m).replayStatus;

        rink::Replay file;
        std::string error;
        ASSERT_EQ(replay::Load(ScreenOf(*m).replayStatus.substr(6), file, error), replay::ReplayStatus::Ok) << error;
        const ExhibitionConfig shown = rink::ReplayMatchConfig(file);
        EXPECT_EQ(shown.homeJersey, c.shownHome);
        EXPECT_EQ(shown.awayJersey, c.shownAway);
        EXPECT_EQ(shown.homeControl, kControlCpu);  // no skater marked as a person's
        auto viewer = Build(shown, rink::ReplayRinkType(file), {file});
        // References, so the comparisons in the loop see the frame index move with each tick.
        // Copies would stay on the lead-in frame.
        const MatchScreenModel& played = ScreenOf(*viewer);
        const MatchScreenModel& instant = ScreenOf(*m);
        EXPECT_EQ(played.viewerReplays[0].frames[played.viewerFrameIndex].homeGoals, 0);  // the lead-in
        // Frame for frame the file shows what the instant replay showed.
        for (int step = 0; step < 150; ++step) {
            const rink::ReplayFrame& live =
                instant.viewerReplays[instant.viewerReplayIndex].frames[instant.viewerFrameIndex];
            const rink::ReplayFrame& back = played.viewerReplays[0].frames[played.viewerFrameIndex];
            ASSERT_EQ(back.timeMs, live.timeMs) << step;
            ASSERT_EQ(back.homeGoals, live.homeGoals) << step;
            ASSERT_EQ(back.awayGoals, live.awayGoals) << step;
            ASSERT_EQ(back.clockTenths, live.clockTenths) << step;
            clock_.Advance(33000);
            TickAsScreen(*m);
            TickAsScreen(*viewer);  // the same 33 ms on the one clock
        }
        EXPECT_EQ(played.viewerReplays[0].frames[played.viewerFrameIndex].homeGoals, 1);
    }
}

TEST_F(ReplayViewer, AFileWithoutJerseysOrWithForeignNumbersPlaysInHomeAndAway) {
    rink::Replay r = replayfixture::GoalReplay(3, 1);  // markers as older versions wrote them: -1
    ExhibitionConfig c = rink::ReplayMatchConfig(r);
    EXPECT_EQ(c.homeJersey, "Home");
    EXPECT_EQ(c.awayJersey, "Away");
    // 7 is no jersey number, so home falls back to its default. 1 is the number that the stamp
    // below writes for Away, so the away result is the same by number or by default, and the home
    // check is the one that shows the fallback.
    r.frames[1].markers[0].reservedA = 7;
    r.frames[1].markers[0].reservedB = 1;
    c = rink::ReplayMatchConfig(r);
    EXPECT_EQ(c.homeJersey, "Home");
    EXPECT_EQ(c.awayJersey, "Away");
    // Stamping replaces whatever the marker held: 7 becomes 2 for Alternate, and 1 is written for
    // Away. ReplayJerseys then reads the same pair back and reports success.
    rink::StampReplayJerseys(r, "Alternate", "Away");
    EXPECT_EQ(r.frames[1].markers[0].reservedA, 2);
    EXPECT_EQ(r.frames[1].markers[0].reservedB, 1);
    std::string home, away;
    ASSERT_TRUE(rink::ReplayJerseys(r, home, away));
    EXPECT_EQ(home, "Alternate");
    EXPECT_EQ(away, "Away");
}

TEST(ReplayFromARunnerMatch, EncodesDecodesToEqualValuesAndReencodesToTheSameBytes) {
    ExhibitionConfig config;
    config.homeControl = kControlCpu;
    config.awayControl = kControlCpu;
    rink::MatchRunner runner(config);
    // Stops at 20000 steps or when the runner has no more to play. The event marked at step 3000
    // gives the list something to hold even if the match produces no event of its own, and its
    // empty names go through the file format as well.
    for (int i = 0; i < 20000 && runner.Step(); ++i) {
        if (i == 3000) rink::MarkReplayEvent(runner.Model(), rink::ReplayEvent::Fight, "", "");
    }
    RinkModel& m = runner.Model();
    // Comes before the list is taken, since the stepping can stop soon after an event whose replay
    // is still pending.
    m.capture.recorder.FinishPending();
    const std::vector<rink::Replay> replays = rink::ReplaysForViewer(m, 1700000000u);
    ASSERT_FALSE(replays.empty());
    for (const rink::Replay& r : replays) {
        std::vector<std::uint8_t> bytes, again;
        std::string error;
        ASSERT_TRUE(replay::Encode(r, bytes, error)) << error;
        rink::Replay back;
        ASSERT_EQ(replay::Decode(bytes, back, error), replay::ReplayStatus::Ok) << error;
        // Asserted, not merely expected, because the loop below indexes back.frames by the
        // original's length and would read past the end of a shorter result.
        ASSERT_EQ(back.frames.size(), r.frames.size());
        EXPECT_EQ(back.homeId, r.homeId);
        EXPECT_EQ(back.captureTime, 1700000000u);
        for (std::size_t i = 0; i < r.frames.size(); ++i) {
            const rink::ReplayFrame &a = r.frames[i], &b = back.frames[i];
            EXPECT_EQ(a.timeMs, b.timeMs);
            EXPECT_EQ(a.snapshot, b.snapshot);
            EXPECT_EQ(a.markers.size(), b.markers.size());
            EXPECT_EQ(a.clockTenths, b.clockTenths);
            for (std::size_t k = 0; k < 10; ++k) {
                EXPECT_EQ(a.identities[k].playerId, b.identities[k].playerId);
                EXPECT_EQ(a.identities[k].skinTone, b.identities[k].skinTone);
            }
        }
        // Encoding the decoded replay again must give identical bytes. This also covers fields
        // that the loop above does not compare, such as the contents of the markers, of which it
        // checks just the number.
        ASSERT_TRUE(replay::Encode(back, again, error));
        EXPECT_EQ(again, bytes);
    }
}

}  // namespace
