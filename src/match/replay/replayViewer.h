// The replay list and viewer over the match screen's record: handing the
// match's replays over, the lead-in seek, the list's and viewer's keys,
// playback, and a viewed frame written over the live world while it is
// drawn (and the live world put back after).
#pragma once

#include <cstddef>
#include <vector>

#include "match/overlays/matchScreenModel.h"
#include "match/replay/replay.h"
#include "match/replay/replayView.h"
#include "match/rinkModel.h"

class RinkModel;

namespace rink {

// Opens a replay file's replays in the viewer (replay-file mode), three
// seconds before the first one's event.
void OpenReplayFile(MatchScreenModel& screen, std::vector<Replay> replays);
// Opens the replay list with these replays (match-replays mode).
void StartReplayViewer(MatchScreenModel& screen, std::vector<Replay> replays);
// Puts the viewer three seconds before the event that made replay index.
void SeekReplayLeadIn(MatchScreenModel& screen, std::size_t index);
// One frame of input while a replay mode is on: the list, then the viewer.
// Sets replayLeaveRequested when a viewer opened from a file is left; the
// Y key saves the watched replay into the replay folder, LB and RB step to
// the previous and the next replay.
void ProcessReplayInput(MatchScreenModel& screen, const FrameButtons& in);
// Playback: dt real seconds on, stopping on the last frame.
void AdvanceReplayViewer(MatchScreenModel& screen, float dt);

// Writes the viewed frame into the live match when the viewer shows a frame
// that decodes, after moving the live world into saved; false (nothing
// written) otherwise.
bool ApplyReplayFrame(MatchScreenModel& screen, RinkModel& match, LiveWorldSave& saved);
// Puts back what ApplyReplayFrame saved.
void RestoreLiveWorld(RinkModel& match, const LiveWorldSave& saved);

// Copies of the closed replays and of the one being captured (when it has
// frames), stamped with the capture time (Unix seconds), the clubs, their
// labels and the rink, for the replay list.
std::vector<rink::Replay> ReplaysForViewer(const RinkModel& match, std::uint32_t captureTime);

}  // namespace rink
