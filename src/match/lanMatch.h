// The LAN match's own records: a remote seat's buttons as its input message
// carries them, the 30-byte event record, the two buffers a client draws
// between, and the match's whole LAN state. The message layouts (little-endian inside the transport's chunk):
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
//    8   roster keys     1+n     host -> client (lanSetup.h)
//    9   seat claim        2     client -> host, tag, seat byte (lanSeats.h)
//   10   banner          5+n     host -> client (lanBanners.h)
//   11   form            2+n     host -> client, one a side (lanForm.h)
//
//   held bits: 0 up 1 down 2 left 3 right 4 shoot 5 pass 6 burst 7 utility
//              8 linePrev 9 lineNext (10..31 zero)
//   edge bits: 0 shoot pressed 1 shoot released 2 pass pressed 3 pass released
//              4 utility pressed 5 linePrev pressed 6 lineNext pressed (7..31 zero)
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "net/netOutbox.h"
#include "match/exhibitionConfig.h"

#include "match/goalieComponent.h"
#include "match/matchEvents.h"
#include "match/onIceSkater.h"
#include "match/replay/snapshotFrame.h"

namespace norvik {
class NetServer;
class NetClient;
class NetSnapshot;
}  // namespace norvik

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

// An event waiting to be sent to the LAN clients: kind and seven fields.
struct NetEvent {
    MatchEvent kind = MatchEvent::Goal;
    std::int32_t values[kMatchEventFields]{};
};

// This machine's part in a LAN match: its role, the transport it owns, the
// seats, what waits to be sent and the timers that pace it, and what a
// client keeps of the host's snapshots.
struct LanMatch {
    NetRole netRole = NetRole::Offline;
    std::vector<std::string> hostAddresses;
    norvik::NetServer* server = nullptr;
    norvik::NetClient* client = nullptr;
    bool clientHasSnapshot = false;
    bool seatConnected[12]{};
    std::int32_t localPeerId = -1;
    bool slotActive[12]{};
    bool netBusy = true;
    std::string hostAddress;
    std::uint16_t netPort = kDefaultNetPort;
    norvik::NetSnapshot* snapshot = nullptr;
    std::vector<NetEvent> queuedEvents;
    float clientFaceoffTimer = 0.0f;
    bool netLive = false;
    // One outbox per joiner seat, so a burst of events never overruns a connection.
    std::array<norvik::NetOutbox, kLanJoinerSeats> seatOutbox;
    std::array<SeatKeys, 12> seatInput{};
    std::uint32_t seatsLeft = 0;
    std::uint32_t seatsToResync = 0;
    bool hostLost = false;
    // Client: the host went after the final whistle; the final screen stays,
    // saying so (endNotice).
    bool hostEnded = false;
    std::string endNotice;
    float retryTimer = 0.0f;
    float snapshotTimer = 0.0f;
    float clockSyncTimer = 0.0f;
    float inputSendTimer = 0.0f;
    SeatKeys netInputHeld;
    SeatKeys netInputEdges;
    bool leaveHeld = false;
    // The LAN layer wants the screen to leave the match (to the main menu).
    bool netLeaveRequested = false;
    SnapBuffer snapBuffers[2];
    std::int32_t latestBuffer = 0;
    std::uint32_t appliedCount = 0;
    // When set, every chunk this machine would send goes here instead
    // (client id, or -1 from a client; bytes; vital): tests without sockets.
    std::function<void(int, std::span<const std::uint8_t>, bool)> netSendTap;
    bool netSnapshotFresh = false;
    std::int32_t busyRetries = 0;
    float leaveHeldTime = 0.0f;
    float sinceApply = 0.0f;
    // A client's clock between the host's syncs: the real time since the
    // last one, the clock and period it last showed (the box clocks follow
    // what it shows), and the host's walk off the ice at a period's end.
    float sinceClockSync = 0.0f;
    float lastSyncClock = -1.0f;
    bool hostClockStill = false;  // two syncs in a row showed the same clock
    bool stoppedSinceSync = false;  // this machine saw play stopped since the last sync
    bool whistleHeard = false;      // the host stopped play; its next faceoff restarts it
    float hostFaceoffLeft = 0.0f;   // the host's countdown to its draw, from its faceoff's arrival
    bool hostFaceoffHeard = false;  // a faceoff of the host's has come since this machine joined
    float clockShown = 0.0f;
    std::int32_t periodShown = -1;
    float periodEndTimer = -1.0f;
    // A client's own id for each of the host's player ids, by side ([0]
    // home), matched by key: two machines' databases number players apart.
    std::map<std::int32_t, std::int32_t> hostIds[2];
    bool hostKeysTaken = false;  // the host sent its keys: an id it did not map is nobody here
    // The line chip's units as the host last sent them, by side ([0] home):
    // forward line, defence pair, line asked for, change flag, special unit.
    // A host compares with them; a client that has them shows them.
    std::array<std::int32_t, 5> unitsSent[2] = {{-2, -2, -2, -2, -2}, {-2, -2, -2, -2, -2}};
    bool hostUnits = false;
    // Host: the seat byte each client asked for (255 none), which clients
    // have sent input since their welcome (a lobby's connection never does),
    // and the slot rows as the joiners were last told them.
    std::array<std::uint8_t, 12> seatClaims = {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
    std::uint32_t seatsHeardInput = 0;
    std::vector<PlayerSlot> rowsSent;
    // Host: the device each joiner says it plays on (-1 not told).
    std::array<std::int8_t, 12> seatDevice = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    // Client: the device this machine's person last played on (-1 none yet),
    // and the one the host was last told of (-1 none since the welcome).
    std::int32_t ownDevice = -1;
    std::int32_t ownDeviceSent = -1;
    // Host: the goalie-change banner as the joiners were last sent it.
    std::uint32_t goalieBannerSent = 0;
    // Host: the banner lines over the ice (kind, text) as the joiners were
    // last sent them; not valid until the first list goes out.
    std::vector<std::pair<std::int32_t, std::string>> flashesSent;
    bool flashesSentValid = false;
    // Client: the host sends its banner lines over the ice, so this screen
    // shows those and makes none of its own from the host's events.
    bool hostSendsFlashes = false;
};

}  // namespace rink
