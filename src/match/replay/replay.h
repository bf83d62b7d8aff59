// Instant replays as data: the frames a match records, the events marked on
// them, a whole replay and the recorder's buffers. Plain values, copyable.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace rink {

// Kind of a replay event, stored as one byte.
enum class ReplayEvent : std::uint8_t { Shot = 0, Goal = 1, Hit = 2, Fight = 3 };

struct ReplayMarker {
    std::uint8_t kind = 0;  // a ReplayEvent value
    std::int32_t reservedA = -1;
    std::int32_t reservedB = -1;
    std::string participantA;
    std::string participantB;
};

// Who stood in one skater slot when a frame was taken.
struct ReplayIdentity {
    std::int32_t playerId = -1;
    std::uint8_t side = 0;        // 0 home, 1 away
    std::uint8_t slot = 0;        // on-ice slot 0..4
    std::uint8_t skinTone = 255;  // 0..5; 255 unknown
};

struct ReplayFrame {
    std::uint32_t timeMs = 0;  // strictly increasing within a replay
    std::uint16_t homeGoals = 0;
    std::uint16_t awayGoals = 0;
    std::uint8_t period = 1;
    std::uint16_t clockTenths = 0;
    std::array<ReplayIdentity, 10> identities{};  // home slots 0..4, then away
    std::int32_t homeGoalieId = -1;
    std::int32_t awayGoalieId = -1;
    std::vector<std::uint8_t> snapshot;  // tag byte 4, then a snapshot delta
    std::vector<ReplayMarker> markers;
};

struct Replay {
    std::uint8_t kind = 0;        // primary event kind
    std::uint8_t latestKind = 0;  // kind of the event joined last
    std::uint32_t captureTime = 0;
    std::string homeId;
    std::string awayId;
    std::string homeLabel;
    std::string awayLabel;
    std::string rinkType = "NORTH_AMERICAN";
    std::vector<ReplayFrame> frames;
};

// The match's recorder: the rolling buffer of recent frames, the replay
// being captured and the closed ones.
struct ReplayRecorder {
    std::deque<ReplayFrame> ring;
    std::vector<Replay> completed;
    Replay pending;
    bool pendingActive = false;
    bool hasFrame = false;
    std::uint32_t lastFrameTime = 0;
    std::uint32_t pendingStartTime = 0;
    std::uint32_t lastMarkTime = 0;

    // Frames kept in the ring (about 9.9 s at 33 ms a frame) and closed
    // replays kept in the match.
    static constexpr std::size_t kRingFrames = 301;
    static constexpr std::size_t kKeptReplays = 64;

    // Puts a frame into the ring (frames must not go back in time) and, while
    // a replay is captured, onto it; closes the capture after 10 s without an
    // event or 30 s after its first. False when the frame was dropped.
    bool PushFrame(ReplayFrame frame);
    // Joins an event into the replay being captured, or opens a new one that
    // starts with the ring. Ignored before the first frame.
    void MarkEvent(std::uint8_t kind, const std::string& participantA, const std::string& participantB);
    // Closes the replay being captured, trimmed to its last 30 s, into
    // completed; the events on the frames trimmed off stay, on the first
    // frame kept.
    void FinishPending();
};

// The recorder as the match holds it, with its clocks: the match time of
// the frames (milliseconds) and the step time not yet made into a frame.
struct ReplayCapture {
    ReplayRecorder recorder;
    std::uint32_t replayClockMs = 0;
    std::uint32_t replayAccumMs = 0;
};

// Priority of an event kind when joined into a replay (0 for an unknown kind).
std::int32_t ReplayEventPriority(std::uint8_t kind);
// "SHOT", "GOAL", "HIT", "FIGHT"; "REPLAY" for any other value.
const char* ReplayKindWord(std::uint8_t kind);

}  // namespace rink
