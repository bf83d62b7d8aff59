// The replay list and viewer of the match screen as model: handing the
// match's replays over, the lead-in seek, list and viewer input and saving
// the watched replay.
#include "rink/rinkModel.h"

#include <algorithm>

#include "rink/replay/replayBrowser.h"
#include "rink/replay/replayFile.h"
#include "rink/replay/replayFiles.h"

namespace {

// Copies the recorder's replays out for viewing and drives the list and the viewer from one input
// record. While replayListOpen is set the list takes the input; otherwise it goes to playback of
// viewerReplays, the copy of replayLibrary being watched. Starting the viewer, confirming a row
// and changing replay all go through SeekReplayLeadIn, which sets frame, time and the playing flag
// together.
constexpr std::uint32_t kLeadInMs = 3000;

rink::Replay Stamped(rink::Replay copy, std::uint32_t captureTime, const RinkModel& m) {
    // The replay comes in by value, so stamping it leaves the recorder's own entry unchanged.
    copy.captureTime = captureTime;
    copy.homeId = m.homeClubId;
    copy.awayId = m.awayClubId;
    copy.homeLabel = m.config.homeName.empty() ? m.homeClubId : m.config.homeName;
    copy.awayLabel = m.config.awayName.empty() ? m.awayClubId : m.config.awayName;
    copy.rinkType = m.rinkType == RinkType::International ? "INTERNATIONAL" : "NORTH_AMERICAN";
    // A file played later must dress the sides as they were seen.
    rink::StampReplayJerseys(copy, m.config.homeJersey, m.config.awayJersey);
    return copy;
}

// Callers rely on this before they use front(), back() or size() - 1, which need at least one
// frame; an index past the list counts as having none.
bool HasFrames(const std::vector<rink::Replay>& list, std::size_t index) {
    return index < list.size() && !list[index].frames.empty();
}

}  // namespace

std::vector<rink::Replay> RinkModel::ReplaysForViewer(std::uint32_t captureTime) const {
    std::vector<rink::Replay> out;
    out.reserve(recorder.completed.size() + 1);
    for (const rink::Replay& r : recorder.completed) out.push_back(Stamped(r, captureTime, *this));
    // A capture still in progress goes last, after the completed replays, and is left out until it
    // has a frame.
    if (recorder.pendingActive && !recorder.pending.frames.empty())
        out.push_back(Stamped(recorder.pending, captureTime, *this));
    return out;
}

// Starts playback three seconds before the first marker of the replay's own kind, or from frame 0
// when no frame carries one. A marker at 8000 ms gives a target of 5000, and the first frame at or
// after that is shown. An empty or out-of-range replay changes nothing.
void RinkModel::SeekReplayLeadIn(std::size_t index) {
    if (!HasFrames(viewerReplays, index)) return;
    const rink::Replay& r = viewerReplays[index];
    std::size_t marked = 0;
    for (std::size_t i = 0; i < r.frames.size(); ++i) {
        const auto& markers = r.frames[i].markers;
        if (std::any_of(markers.begin(), markers.end(), [&](const rink::ReplayMarker& m) { return m.kind == r.kind; })) {
            marked = i;
            break;
        }
    }
    const std::uint32_t t = r.frames[marked].timeMs;
    // The times are unsigned, so a marker at 2000 ms must become 0 here instead of wrapping to a
    // huge value.
    const std::uint32_t target = t < kLeadInMs ? 0u : t - kLeadInMs;
    std::size_t frame = r.frames.size() - 1;
    for (std::size_t i = 0; i < r.frames.size(); ++i) {
        if (r.frames[i].timeMs >= target) {
            frame = i;
            break;
        }
    }
    viewerFrameIndex = frame;
    viewerTimeMs = r.frames[frame].timeMs;
    viewerPlaying = true;
}

void RinkModel::StartReplayViewer(std::vector<rink::Replay> replays) {
    replayLibrary = std::move(replays);
    replayListCursor = 0;
    replayListOpen = true;
    replayViewerMode = 1;
    viewerReplays = replayLibrary;
    viewerReplayIndex = 0;
    viewerFrameIndex = 0;
    viewerTimeMs = 0;
    viewerPlaying = false;
    // If the first replay has no frames this returns early, and the stopped position at frame 0
    // set above stands.
    SeekReplayLeadIn(0);
}

void RinkModel::ProcessReplayInput(const rink::ReplayControls& in) {
    if (replayListOpen) {
        const int n = static_cast<int>(replayLibrary.size());
        // Up from row 0 of 4 gives (0 + 3) % 4 = 3, the last row; the n >= 1 test keeps the modulo
        // from dividing by zero.
        if (in.up && n >= 1) replayListCursor = ((replayListCursor % n) + n - 1) % n;
        if (in.down && n >= 1) replayListCursor = ((replayListCursor % n + n) % n + 1) % n;
        if (in.confirm && n >= 1) {
            replayListOpen = false;
            viewerReplays = replayLibrary;
            viewerReplayIndex = 0;
            viewerFrameIndex = 0;
            viewerTimeMs = 0;
            viewerPlaying = false;
            // Replay 0 is set up first as the fallback: a chosen row without frames leaves the
            // viewer there.
            SeekReplayLeadIn(0);
            if (replayListCursor >= 0 && HasFrames(viewerReplays, static_cast<std::size_t>(replayListCursor))) {
                viewerReplayIndex = static_cast<std::size_t>(replayListCursor);
                SeekReplayLeadIn(viewerReplayIndex);
            }
            // Returning here keeps the same confirm press from reaching the viewer below, where it
            // would pause the replay just started.
            return;
        }
        if (in.back || in.menu) {
            replayViewerMode = 0;
            replayListOpen = false;
            replayStatus.clear();
        }
        return;
    }

    if (HasFrames(viewerReplays, viewerReplayIndex)) {
        const std::vector<rink::ReplayFrame>& frames = viewerReplays[viewerReplayIndex].frames;
        // A position the list or a file left outside the frames counts as the last one.
        if (viewerFrameIndex >= frames.size()) viewerFrameIndex = frames.size() - 1;
        if (in.confirm) {
            if (viewerPlaying) {
                viewerPlaying = false;
            } else if (viewerFrameIndex + 1 == frames.size()) {
                // Confirm on the last frame plays the replay again from its start.
                viewerFrameIndex = 0;
                viewerPlaying = true;
            } else {
                viewerPlaying = true;
            }
            // A step can leave the time between two frames, so it is taken again from the frame
            // shown.
            viewerTimeMs = frames[viewerFrameIndex].timeMs;
        }
        auto step = [&](std::int64_t delta) {
            // Signed 64-bit arithmetic lets a step back from 400 ms reach -600 before it is
            // clamped to the first frame's time.
            const std::int64_t target = std::clamp<std::int64_t>(
                static_cast<std::int64_t>(frames[viewerFrameIndex].timeMs) + delta, frames.front().timeMs,
                frames.back().timeMs);
            viewerTimeMs = static_cast<std::uint32_t>(target);
            std::size_t at = 0;
            // Picks the last frame not later than the target: with frames at 0, 400 and 900 ms, a
            // target of 700 shows the one at 400.
            for (std::size_t i = 0; i < frames.size(); ++i)
                if (static_cast<std::int64_t>(frames[i].timeMs) <= target) at = i;
            viewerFrameIndex = at;
            viewerPlaying = false;
        };
        if (in.left) step(-1000);
        if (in.right) step(1000);
    }
    const std::size_t count = viewerReplays.size();
    if (in.lb && count > 0) {
        // Wraps from the first replay to the last. A neighbour without frames is not skipped; the
        // current replay simply stays.
        const std::size_t p = (viewerReplayIndex % count + count - 1) % count;
        if (HasFrames(viewerReplays, p)) {
            viewerReplayIndex = p;
            SeekReplayLeadIn(p);
        }
    }
    if (in.rb && count > 0) {
        const std::size_t p = (viewerReplayIndex % count + 1) % count;
        if (HasFrames(viewerReplays, p)) {
            viewerReplayIndex = p;
            SeekReplayLeadIn(p);
        }
    }
    if (in.y && replayViewerMode == 1 && HasFrames(viewerReplays, viewerReplayIndex)) {
        const rink::Replay& watched = viewerReplays[viewerReplayIndex];
        const std::string path = replay::GeneratedPath(watched, replay::kReplayDir);
        std::string error;
        if (replay::Save(watched, path, error) == replay::ReplayStatus::Ok) {
            replayStatus = "SAVED " + path;
        } else {
            replayStatus = error;
        }
    }
    if (in.back) {
        // In mode 1 back returns to the list; in another mode there is no list to return to, so
        // leaving is requested.
        if (replayViewerMode == 1) {
            viewerPlaying = false;
            replayListOpen = true;
        } else {
            replayViewerMode = 0;
            replayLeaveRequested = true;
        }
        return;
    }
    if (in.menu) {
        if (replayViewerMode == 1) {
            replayViewerMode = 0;
            replayListOpen = false;
            replayStatus.clear();
        } else {
            replayViewerMode = 0;
            replayLeaveRequested = true;
        }
    }
}
