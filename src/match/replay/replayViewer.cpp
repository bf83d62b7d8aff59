// The replay list and viewer of the match screen as model: handing the
// match's replays over, the lead-in seek, list and viewer input and saving
// the watched replay.
#include "match/replay/replayViewer.h"

#include <algorithm>

#include "match/rinkModel.h"
#include "match/replay/replayBrowser.h"
#include "match/replay/replayFile.h"
#include "match/replay/replayFiles.h"

namespace {

constexpr std::uint32_t kLeadInMs = 3000;

// Works on its own copy, so the recorder's replay stays as it was. The recorder fills in only
// kinds and frames; the clubs, labels, rink and jerseys a saved file needs are added here. A side
// without a configured name is labelled with its club id.
rink::Replay Stamped(rink::Replay copy, std::uint32_t captureTime, const RinkModel& m) {
    copy.captureTime = captureTime;
    copy.homeId = m.setup.homeClubId;
    copy.awayId = m.setup.awayClubId;
    copy.homeLabel = m.setup.config.homeName.empty() ? m.setup.homeClubId : m.setup.config.homeName;
    copy.awayLabel = m.setup.config.awayName.empty() ? m.setup.awayClubId : m.setup.config.awayName;
    copy.rinkType = m.rinkType == RinkType::International ? "INTERNATIONAL" : "NORTH_AMERICAN";
    // A file played later must dress the sides as they were seen.
    rink::StampReplayJerseys(copy, m.setup.config.homeJersey, m.setup.config.awayJersey);
    return copy;
}

// Guards both the index and the frame list; code that takes frames.front(), frames.back() or
// size() - 1 relies on this check coming first.
bool HasFrames(const std::vector<rink::Replay>& list, std::size_t index) {
    return index < list.size() && !list[index].frames.empty();
}

}  // namespace

namespace rink {

// Closed replays come first in the order they closed, and the one still being captured goes last.
// It is copied, not finished, so the recorder can go on adding to it, and the copy ends at the
// newest frame so far.
std::vector<rink::Replay> ReplaysForViewer(const RinkModel& match, std::uint32_t captureTime) {
    std::vector<rink::Replay> out;
    out.reserve(match.capture.recorder.completed.size() + 1);
    for (const rink::Replay& r : match.capture.recorder.completed) out.push_back(Stamped(r, captureTime, match));
    if (match.capture.recorder.pendingActive && !match.capture.recorder.pending.frames.empty())
        out.push_back(Stamped(match.capture.recorder.pending, captureTime, match));
    return out;
}

}  // namespace rink

// Sets the frame, time and playing flag but not viewerReplayIndex, which the caller must set to
// match. With no usable frames it changes nothing, so callers reset the position beforehand.
void rink::SeekReplayLeadIn(MatchScreenModel& screen, std::size_t index) {
    if (!HasFrames(screen.viewerReplays, index)) return;
    const rink::Replay& r = screen.viewerReplays[index];
    // Looks for the replay's primary kind, not its first marker: a replay opened by a shot and
    // then joined by a goal leads in to the goal. Without such a marker, frame 0 counts as the
    // event.
    std::size_t marked = 0;
    for (std::size_t i = 0; i < r.frames.size(); ++i) {
        const auto& markers = r.frames[i].markers;
        if (std::any_of(markers.begin(), markers.end(), [&](const rink::ReplayMarker& m) { return m.kind == r.kind; })) {
            marked = i;
            break;
        }
    }
    const std::uint32_t t = r.frames[marked].timeMs;
    // The times are unsigned, so an event earlier than 3000 ms must be caught here or the
    // subtraction would wrap. With frames at multiples of 33, an event at 12045 gives target 9045
    // and starts on the frame at 9075.
    const std::uint32_t target = t < kLeadInMs ? 0u : t - kLeadInMs;
    std::size_t frame = r.frames.size() - 1;
    for (std::size_t i = 0; i < r.frames.size(); ++i) {
        if (r.frames[i].timeMs >= target) {
            frame = i;
            break;
        }
    }
    screen.viewerFrameIndex = frame;
    screen.viewerTimeMs = r.frames[frame].timeMs;
    screen.viewerPlaying = true;
}

void rink::OpenReplayFile(MatchScreenModel& screen, std::vector<Replay> replays) {
    // The library takes its copy before the move below empties the argument.
    screen.replayLibrary = replays;
    screen.viewerReplays = std::move(replays);
    screen.viewerReplayIndex = 0;
    screen.viewerFrameIndex = 0;
    screen.viewerTimeMs = 0;
    screen.viewerPlaying = false;
    rink::SeekReplayLeadIn(screen, 0);
    screen.replayListOpen = false;
    screen.replayViewerMode = 2;
}

void rink::StartReplayViewer(MatchScreenModel& screen, std::vector<rink::Replay> replays) {
    screen.replayLibrary = std::move(replays);
    screen.replayListCursor = 0;
    screen.replayListOpen = true;
    // Mode 1 keeps a list to go back to and allows saving; in mode 2, set by OpenReplayFile,
    // leaving the viewer raises replayLeaveRequested instead.
    screen.replayViewerMode = 1;
    screen.viewerReplays = screen.replayLibrary;
    screen.viewerReplayIndex = 0;
    screen.viewerFrameIndex = 0;
    screen.viewerTimeMs = 0;
    screen.viewerPlaying = false;
    rink::SeekReplayLeadIn(screen, 0);
}

void rink::ProcessReplayInput(MatchScreenModel& screen, const FrameButtons& in) {
    if (screen.replayListOpen) {
        const int n = static_cast<int>(screen.replayLibrary.size());
        // Needs n >= 1, as the modulo would otherwise divide by zero. Adding n - 1 steps back
        // without going negative: cursor 0 of 3 rows goes to 2.
        if (in.up && n >= 1) screen.replayListCursor = ((screen.replayListCursor % n) + n - 1) % n;
        if (in.down && n >= 1) screen.replayListCursor = ((screen.replayListCursor % n + n) % n + 1) % n;
        if (in.confirm && n >= 1) {
            screen.replayListOpen = false;
            screen.viewerReplays = screen.replayLibrary;
            screen.viewerReplayIndex = 0;
            screen.viewerFrameIndex = 0;
            screen.viewerTimeMs = 0;
            screen.viewerPlaying = false;
            // The first replay is set up as a fallback; the chosen row replaces it only if it has
            // frames.
            rink::SeekReplayLeadIn(screen, 0);
            if (screen.replayListCursor >= 0 &&
                HasFrames(screen.viewerReplays, static_cast<std::size_t>(screen.replayListCursor))) {
                screen.viewerReplayIndex = static_cast<std::size_t>(screen.replayListCursor);
                rink::SeekReplayLeadIn(screen, screen.viewerReplayIndex);
            }
            // Returning here keeps the same confirm press from also pausing the replay it has just
            // opened.
            return;
        }
        if (in.back || in.menu) {
            screen.replayViewerMode = 0;
            screen.replayListOpen = false;
            screen.replayStatus.clear();
        }
        return;
    }

    if (HasFrames(screen.viewerReplays, screen.viewerReplayIndex)) {
        const std::vector<rink::ReplayFrame>& frames = screen.viewerReplays[screen.viewerReplayIndex].frames;
        // A position the list or a file left outside the frames counts as the last one.
        if (screen.viewerFrameIndex >= frames.size()) screen.viewerFrameIndex = frames.size() - 1;
        // Confirm pauses, resumes, or on the last frame starts again from frame 0 rather than from
        // the lead-in. The time then snaps to the shown frame's own time.
        if (in.confirm) {
            if (screen.viewerPlaying) {
                screen.viewerPlaying = false;
            } else if (screen.viewerFrameIndex + 1 == frames.size()) {
                screen.viewerFrameIndex = 0;
                screen.viewerPlaying = true;
            } else {
                screen.viewerPlaying = true;
            }
            screen.viewerTimeMs = frames[screen.viewerFrameIndex].timeMs;
        }
        // Steps from the shown frame's time in signed 64-bit, so 500 - 1000 is clamped to the
        // first frame instead of wrapping. The last frame at or before the target is shown: with
        // frames every 33 ms from 0, going left from 1980 gives time 980 and the frame at 957.
        // Stepping also pauses.
        auto step = [&](std::int64_t delta) {
            const std::int64_t target =
                std::clamp<std::int64_t>(static_cast<std::int64_t>(frames[screen.viewerFrameIndex].timeMs) + delta,
                                         frames.front().timeMs, frames.back().timeMs);
            screen.viewerTimeMs = static_cast<std::uint32_t>(target);
            std::size_t at = 0;
            for (std::size_t i = 0; i < frames.size(); ++i)
                if (static_cast<std::int64_t>(frames[i].timeMs) <= target) at = i;
            screen.viewerFrameIndex = at;
            screen.viewerPlaying = false;
        };
        if (in.left) step(-1000);
        if (in.right) step(1000);
    }
    const std::size_t count = screen.viewerReplays.size();
    if (in.lb && count > 0) {
        // Adding count before taking 1 away keeps the unsigned index from wrapping: from 0 of 3 it
        // goes to 2. If that neighbour has no frames the viewer stays where it is; it does not
        // look further.
        const std::size_t p = (screen.viewerReplayIndex % count + count - 1) % count;
        if (HasFrames(screen.viewerReplays, p)) {
            screen.viewerReplayIndex = p;
            rink::SeekReplayLeadIn(screen, p);
        }
    }
    if (in.rb && count > 0) {
        const std::size_t p = (screen.viewerReplayIndex % count + 1) % count;
        if (HasFrames(screen.viewerReplays, p)) {
            screen.viewerReplayIndex = p;
            rink::SeekReplayLeadIn(screen, p);
        }
    }
    // This runs after LB and RB, so a press in the same frame saves the replay just switched to.
    if (in.y && screen.replayViewerMode == 1 && HasFrames(screen.viewerReplays, screen.viewerReplayIndex)) {
        const rink::Replay& watched = screen.viewerReplays[screen.viewerReplayIndex];
        const std::string path = replay::GeneratedPath(watched, replay::kReplayDir);
        std::string error;
        if (replay::Save(watched, path, error) == replay::ReplayStatus::Ok) {
            screen.replayStatus = "SAVED " + path;
        } else {
            screen.replayStatus = error;
        }
    }
    if (in.back) {
        if (screen.replayViewerMode == 1) {
            // Playback is stopped so that it does not run on behind the list.
            screen.viewerPlaying = false;
            screen.replayListOpen = true;
        } else {
            screen.replayViewerMode = 0;
            screen.replayLeaveRequested = true;
        }
        // Back wins over menu when both are pressed, or menu would close the list that was just
        // reopened.
        return;
    }
    // In mode 1 menu skips the list and ends the whole replay mode, clearing the save message with
    // it.
    if (in.menu) {
        if (screen.replayViewerMode == 1) {
            screen.replayViewerMode = 0;
            screen.replayListOpen = false;
            screen.replayStatus.clear();
        } else {
            screen.replayViewerMode = 0;
            screen.replayLeaveRequested = true;
        }
    }
}

// The negated test also turns away a dt that is not a number. The step is cut to whole
// milliseconds: from time 33, a dt of 0.0625 adds 62 and gives 95, which shows the frame at 66
// when the next is at 99.
void rink::AdvanceReplayViewer(MatchScreenModel& screen, float dt) {
    if (!screen.viewerPlaying || screen.viewerReplayIndex >= screen.viewerReplays.size() || !(dt > 0.0f)) return;
    const std::vector<rink::ReplayFrame>& frames = screen.viewerReplays[screen.viewerReplayIndex].frames;
    if (frames.empty()) return;
    const std::uint32_t t = screen.viewerTimeMs + static_cast<std::uint32_t>(dt * 1000.0f);
    if (t >= frames.back().timeMs) {
        // Playback stops on the last frame.
        screen.viewerTimeMs = frames.back().timeMs;
        screen.viewerFrameIndex = frames.size() - 1;
        screen.viewerPlaying = false;
        return;
    }
    screen.viewerTimeMs = t;
    // Only moves forward, and passes several frames after a long dt. It relies on seeks and steps
    // leaving the frame index at or before viewerTimeMs.
    while (screen.viewerFrameIndex + 1 < frames.size() && frames[screen.viewerFrameIndex + 1].timeMs <= t)
        ++screen.viewerFrameIndex;
}
