// The LAN match's own records: a remote seat's buttons as its input message
// carries them, the 30-byte event record, and the two buffers a client draws
// between. The message layouts (little-endian inside the transport's chunk):
//
//   tag  message          bytes  layout
//   ---  ---------------  -----  --------------------------------------------
//    1   hello             5     tag, protocol (17)
//    2   welcome           5     tag, protocol (17)
//    3   input             9     tag, held bits (u32), edge bits (u32)
//    4   snapshot          1+n   tag, delta from the empty snapshot
//    5   event            30     tag, kind, seven signed 32-bit fields
//    6   setup          5..256   tag, seat byte, three texts (lanSetup.h)
//    7   pause request     2     tag, 0 pause / 1 resume
//
//   held bits: 0 up 1 down 2 left 3 right 4 shoot 5 pass 6 burst 7 utility
//              8 linePrev 9 lineNext (10..31 zero)
//   edge bits: 0 shoot pressed 1 shoot released 2 pass pressed 3 pass released
//              4 utility pressed 5 linePrev pressed 6 lineNext pressed (7..31 zero)
#pragma once

#include <cstdint>
#include <span>

#include "rink/model/goalieComponent.h"
#include "rink/model/matchEvents.h"
#include "rink/model/onIceSkater.h"
#include "rink/model/replay/snapshotFrame.h"

namespace rink {

inline constexpr std::uint8_t kLanInputTag = 3;
inline constexpr std::uint8_t kLanEventTag = 5;
inline constexpr std::uint8_t kLanPauseTag = 7;
inline constexpr int kLanInputBytes = 9;
inline constexpr int kLanEventBytes = 30;
inline constexpr int kLanJoinerSeats = 11;
inline constexpr float kLanSendPeriod = 1.0f / 30.0f;
inline constexpr float kLanClockSyncPeriod = 1.0f;
inline constexpr float kLanLeaveHold = 2.0f;
inline constexpr int kLanBusyRetries = 5;
// Farther than this between two snapshots is a jump, drawn at once.
inline constexpr float kLanSnapDistance = 48.0f;
inline constexpr float kLanPredictHold = 0.7f;

// One seat's buttons, named as the platform's input record names them.
struct SeatKeys {
    bool up = false;
    bool down = false;
    bool left = false;
    bool right = false;
    bool shoot = false;
    bool pass = false;
    bool burst = false;
    bool utility = false;
    bool linePrev = false;
    bool lineNext = false;
    bool shootPressed = false;
    bool shootReleased = false;
    bool passPressed = false;
    bool passReleased = false;
    bool utilityPressed = false;
    bool linePrevPressed = false;
    bool lineNextPressed = false;

    bool operator==(const SeatKeys&) const = default;
};

std::uint32_t HeldBitsOf(const SeatKeys& keys);
std::uint32_t EdgeBitsOf(const SeatKeys& keys);
// The held buttons of one and the edges of the other.
void EncodeLanInput(const SeatKeys& held, const SeatKeys& edges, std::uint8_t out[kLanInputBytes]);
// False, leaving out alone, for another size or tag, or bits out of range.
bool DecodeLanInput(const std::uint8_t* bytes, int size, SeatKeys& out);
// Gathers the edges of one frame into those waiting to be sent.
void MergeEdges(SeatKeys& into, const SeatKeys& frame);

// The wire record of an event; fields past the row's count are 0.
void EncodeLanEvent(MatchEvent kind, std::span<const std::int32_t> fields, std::uint8_t out[kLanEventBytes]);

// One applied snapshot as a client keeps it.
struct SnapBuffer {
    OnIceSkater skaters[10];  // 0..4 home, 5..9 away, by slot
    GoalieComponent goalies[2];  // home first
    PuckSnapInput puck;
};

}  // namespace rink
