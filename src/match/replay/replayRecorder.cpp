// Instant replays while a match runs: a frame every 33 ms of match time into
// a ten-second ring, events opening and joining replays, and closing them.
// Only an offline match records; LAN matches keep nothing.
#include "match/replay/replayRecorder.h"

#include "match/rinkModel.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "net/netSnapshot.h"
#include "match/replay/snapshotFrame.h"
#include "match/replay/worldSnapshot.h"
#include "match/rinkModelGoalies.h"

namespace rink {

namespace {

constexpr std::int32_t kPriority[4] = {1, 3, 2, 3};
constexpr std::uint32_t kQuietCloseMs = 9999;
constexpr std::uint32_t kLengthCloseMs = 29999;
constexpr std::uint32_t kJoinWindowMs = 20000;
constexpr std::uint32_t kLongestSpanMs = 30000;

}  // namespace

std::int32_t ReplayEventPriority(std::uint8_t kind) { return kind <= 3 ? kPriority[kind] : 0; }

const char* ReplayKindWord(std::uint8_t kind) {
    switch (kind) {
        case 0: return "SHOT";
        case 1: return "GOAL";
        case 2: return "HIT";
        case 3: return "FIGHT";
        default: return "REPLAY";
    }
}

bool ReplayRecorder::PushFrame(ReplayFrame frame) {
    if (hasFrame && lastFrameTime > frame.timeMs) return false;
    lastFrameTime = frame.timeMs;
    hasFrame = true;
    ring.push_back(std::move(frame));
    while (ring.size() > kRingFrames) ring.pop_front();
    if (pendingActive) {
        if (!pending.frames.empty() && pending.frames.back().timeMs != lastFrameTime)
            pending.frames.push_back(ring.back());
        if (lastFrameTime - pendingStartTime > kLengthCloseMs || lastFrameTime - lastMarkTime > kQuietCloseMs)
            FinishPending();
    }
    return true;
}

void ReplayRecorder::MarkEvent(std::uint8_t kind, const std::string& participantA, const std::string& participantB) {
    if (!hasFrame || ring.empty()) return;
    const std::uint32_t t = lastFrameTime;
    auto place = [&](Replay& replay) {
        if (replay.frames.empty()) return;
        ReplayFrame* target = &replay.frames.back();
        for (ReplayFrame& f : replay.frames) {
            if (f.timeMs == t) {
                target = &f;
                break;
            }
        }
        target->markers.push_back(ReplayMarker{kind, -1, -1, participantA, participantB});
    };
    if (pendingActive && t - lastMarkTime <= kJoinWindowMs) {
        place(pending);
        // Ties go to the later event: a shot gives way to anything, a hit
        // never replaces a goal or a fight.
        if (pending.kind > 3 || ReplayEventPriority(pending.kind) <= ReplayEventPriority(kind)) pending.kind = kind;
        pending.latestKind = kind;
        lastMarkTime = t;
        return;
    }
    if (pendingActive) FinishPending();
    pending = Replay{};
    pending.kind = kind;
    pending.latestKind = kind;
    pending.frames.assign(ring.begin(), ring.end());
    place(pending);
    pendingStartTime = t;
    lastMarkTime = t;
    pendingActive = true;
}

void ReplayRecorder::FinishPending() {
    if (!pendingActive) return;
    std::vector<ReplayFrame>& frames = pending.frames;
    std::size_t drop = 0;
    while (frames.size() - drop >= 2 && frames.back().timeMs - frames[drop].timeMs > kLongestSpanMs) ++drop;
    // A replay closed for its length is just over 30 s past its first event,
    // so the cut always takes the frame that event sits on: its markers move
    // onto the first frame kept, ahead of that frame's own, or the replay
    // would lose the event it was opened for and its row its name and time.
    std::vector<ReplayMarker> carried;
    for (std::size_t i = 0; i < drop; ++i)
        for (ReplayMarker& m : frames[i].markers) carried.push_back(std::move(m));
    if (!carried.empty()) {
        std::vector<ReplayMarker>& kept = frames[drop].markers;
        kept.insert(kept.begin(), std::make_move_iterator(carried.begin()), std::make_move_iterator(carried.end()));
    }
    frames.erase(frames.begin(), frames.begin() + static_cast<std::ptrdiff_t>(drop));
    completed.push_back(std::move(pending));
    while (completed.size() > kKeptReplays) completed.erase(completed.begin());
    pending = Replay{};
    pendingActive = false;
}

}  // namespace rink

namespace {

// Milliseconds of a tick step, truncated; 0 for a step that is not positive
// (or not a number), and never more than a second however long the stall.
std::uint32_t StepMs(float dt) {
    if (!(dt > 0.0f)) return 0;
    return static_cast<std::uint32_t>(std::min(dt, 1.0f) * 1000.0f);
}

std::uint16_t Clamp16(std::int64_t v) { return static_cast<std::uint16_t>(std::clamp<std::int64_t>(v, 0, 65535)); }

}  // namespace

namespace rink {

void RecordReplayFrame(RinkModel& match, float dt) {
    if (match.lan.netRole != RinkModel::NetRole::Offline) return;
    match.capture.replayAccumMs += StepMs(dt);
    if (match.capture.replayAccumMs < 33) return;
    match.capture.replayAccumMs -= 33;

    norvik::NetSnapshot current;
    current.Reset();
    bool boxed[10];
    for (int k = 0; k < 10; ++k) boxed[k] = rink::IsBoxed(match, k < 5, k % 5);
    if (!rink::AddWorldItems(current, match.world, boxed)) return;
    current.Finish();

    static const norvik::NetSnapshot empty = [] {
        norvik::NetSnapshot s;
        s.Finish();
        return s;
    }();
    std::uint8_t buffer[1 + rink::kMaxSnapshotDeltaBytes];
    buffer[0] = rink::kSnapshotTag;
    const int n = norvik::NetSnapshotDelta::Create(empty, current, buffer + 1, rink::kMaxSnapshotDeltaBytes);
    if (n <= 0) return;

    rink::ReplayFrame frame;
    frame.timeMs = match.capture.replayClockMs + 33;
    match.capture.replayClockMs = frame.timeMs;
    frame.homeGoals = Clamp16(match.world.clock.homeScore);
    frame.awayGoals = Clamp16(match.world.clock.awayScore);
    frame.period = static_cast<std::uint8_t>(std::clamp(match.world.clock.period, 0, 255));
    frame.clockTenths = match.world.clock.seconds > 0.0f
                            ? Clamp16(static_cast<std::int64_t>(std::min(match.world.clock.seconds, 6553.5f) * 10.0f))
                            : 0;
    for (int pass = 0; pass < 2; ++pass) {
        const OnIceSkater* skaters = rink::SkatersOf(match.world, pass == 0);
        for (int slot = 0; slot < 5; ++slot) {
            rink::ReplayIdentity& id = frame.identities[static_cast<std::size_t>(pass * 5 + slot)];
            id.playerId = skaters[slot].playerId;
            id.side = static_cast<std::uint8_t>(pass);
            id.slot = static_cast<std::uint8_t>(slot);
            id.skinTone = static_cast<std::uint8_t>(skaters[slot].skinTone & 0xFF);
        }
    }
    frame.homeGoalieId = rink::Starter(match, true).id;
    frame.awayGoalieId = rink::Starter(match, false).id;
    frame.snapshot.assign(buffer, buffer + 1 + n);
    match.capture.recorder.PushFrame(std::move(frame));
}

void MarkReplayEvent(RinkModel& match, rink::ReplayEvent kind, const std::string& first, const std::string& second) {
    if (match.lan.netRole != RinkModel::NetRole::Offline) return;
    match.capture.recorder.MarkEvent(static_cast<std::uint8_t>(kind), first, second);
}

}  // namespace rink
