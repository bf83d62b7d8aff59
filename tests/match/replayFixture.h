// Small replays made in memory for the replay tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "match/replay/replay.h"

namespace replayfixture {

// A frame at t with a two-byte snapshot (the tag and one byte).
inline rink::ReplayFrame Frame(std::uint32_t t) {
    rink::ReplayFrame f;
    f.timeMs = t;
    f.snapshot = {4, 0};
    return f;
}

// A goal replay of n frames 33 ms apart with a goal marker on frame at.
inline rink::Replay GoalReplay(int n, int at = 0) {
    rink::Replay r;
    r.kind = 1;
    r.latestKind = 1;
    r.captureTime = 1234;
    r.homeId = "intl_swe";
    r.awayId = "intl_fin";
    r.homeLabel = "Sweden";
    r.awayLabel = "Finland";
    for (int i = 0; i < n; ++i) {
        rink::ReplayFrame f = Frame(static_cast<std::uint32_t>(33 * (i + 1)));
        f.period = 2;
        f.clockTenths = static_cast<std::uint16_t>(7345 - i);
        for (int k = 0; k < 10; ++k) {
            f.identities[static_cast<std::size_t>(k)] = {100 + k, static_cast<std::uint8_t>(k / 5),
                                                         static_cast<std::uint8_t>(k % 5), static_cast<std::uint8_t>(k % 6)};
        }
        if (i == at) f.markers.push_back({1, -1, -1, "Aaa Bbb", "Ccc Ddd"});
        r.frames.push_back(f);
    }
    return r;
}

}  // namespace replayfixture
