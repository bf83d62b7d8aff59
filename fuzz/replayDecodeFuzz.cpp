// Fuzzes the replay file reader with whole files: it must never crash, a
// refusal must carry its text, and an accepted replay must encode back to
// exactly the bytes it was read from (version 4) and decode its snapshots
// without harm.
#include <cstdint>
#include <string>
#include <vector>

#include "net/netSnapshot.h"
#include "match/replay/replayFile.h"
#include "match/replay/snapshotFrame.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    rink::Replay replay;
    std::string error;
    const replay::ReplayStatus status = replay::Decode(bytes, replay, error);
    if (status != replay::ReplayStatus::Ok) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    if (replay.frames.empty() || replay.frames.size() > replay::kMaxFrames) __builtin_trap();
    std::uint32_t version = 0;
    for (int i = 0; i < 4; ++i) version |= static_cast<std::uint32_t>(bytes[8 + static_cast<size_t>(i)]) << (8 * i);
    std::vector<std::uint8_t> again;
    if (!replay::Encode(replay, again, error, version)) __builtin_trap();
    again[7] = bytes[7];  // the eighth byte is read unchecked
    if (again != bytes) __builtin_trap();
    static norvik::NetSnapshot snapshot;
    for (const rink::ReplayFrame& f : replay.frames)
        (void)rink::DecodeSnapshotFrame(f.snapshot.data(), static_cast<int>(f.snapshot.size()), snapshot);
    return 0;
}
