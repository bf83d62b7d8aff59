// The LAN seat grid as plain lines: every row of the human slot table as a
// numbered human or as the computer, with its bench and position, the
// viewer's own row marked, placed in two columns of six.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "match/exhibitionConfig.h"

namespace rink {

// What the grid knows of the match beside the slot table.
struct SeatGridFacts {
    NetRole role = NetRole::Offline;
    // Host: seat n's client has sent input. Client: the host marked row d
    // taken. Both indexed 0..11.
    const bool* seatHasInput = nullptr;
    const bool* rowOccupied = nullptr;
    std::int32_t ownRow = -1;  // a client's own seat row
    std::string homeLabel = "HOME";
    std::string awayLabel = "AWAY";
};

enum class SeatTone : std::int32_t { Cpu = 0, Own = 1, Other = 2 };

struct SeatGridLine {
    std::string text;
    SeatTone tone = SeatTone::Cpu;
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// "LW" .. "G", "Man", "Any" for a slot position; "??" otherwise.
const char* SeatPositionText(std::int32_t position);

// One line per slot row, in table order; first line at pixel row top, on a
// window of width x height; compact selects the smaller line step.
std::vector<SeatGridLine> SeatGridLinesFor(const std::vector<PlayerSlot>& slots, const SeatGridFacts& facts,
                                           int width, int height, int top, bool compact);

}  // namespace rink
