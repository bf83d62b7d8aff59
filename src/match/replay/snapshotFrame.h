// The match's snapshot items: how skaters, goalies, the puck and the match
// generator are flattened into snapshot words (net/netSnapshot.h), and how a
// snapshot message or replay frame is read back into match records. Shared by
// the replay recorder and viewer and by the LAN match.
//
//   type  ids                          words   contents
//   ----  ---------------------------  ------  ---------------------------------
//     5   0                            2+2n    human slot table (not in replays)
//     4   0                            1       the match generator state
//     1   0..4 home, 5..9 away by slot 13 (9)  skater
//     2   0 home, 1 away               5       goalie
//     3   0                            6       puck
//
//   skater: [0] side 0 home 1 away  [1] slot  [2,3] position  [4,5] velocity
//           [6] facing  [7] animation frame  [8] flags: bit 0 boxed, bit 1
//           down timer running, bit 3 pose flag  [9,10] the two action timers
//           [11,12] stick direction.  A 9-word item stops after the flags.
//   goalie: [0] side  [1,2] position  [3] state value  [4] 4 when busy, else 0
//   puck:   [0,1] position  [2,3] velocity  [4] possession (0 loose, 1 home,
//           2 away)  [5] carrier slot, -1 when loose
//
// Reals travel as value x 256 rounded half away from zero. A message or
// frame is the tag byte 4, then the delta from the empty snapshot.
#pragma once

#include <cstdint>
#include <vector>

#include "match/goalieComponent.h"
#include "match/onIceSkater.h"

namespace norvik {
class NetSnapshot;
}

namespace rink {

inline constexpr std::uint8_t kSnapshotTag = 4;
inline constexpr std::uint16_t kItemSkater = 1;
inline constexpr std::uint16_t kItemGoalie = 2;
inline constexpr std::uint16_t kItemPuck = 3;
inline constexpr std::uint16_t kItemRandom = 4;
inline constexpr std::uint16_t kItemSlots = 5;
inline constexpr int kSkaterWords = 13;
inline constexpr int kShortSkaterWords = 9;
inline constexpr int kGoalieWords = 5;
inline constexpr int kPuckWords = 6;
inline constexpr int kMaxSlotWords = 26;
// The delta behind the tag byte never takes more than this.
inline constexpr int kMaxSnapshotDeltaBytes = 2047;

// The puck part of a decoded snapshot.
struct PuckSnapInput {
    float x = 0.0f;
    float y = 0.0f;
    float vx = 0.0f;
    float vy = 0.0f;
    std::int32_t possession = 0;
    std::int32_t carrier = -1;
};

// A real as value x 256, rounded half away from zero; a value beyond the
// 32-bit range is held at its end and one that is not a number gives 0.
std::int32_t ToFixed(float value);
float FromFixed(std::int32_t word);

// The movement direction a velocity shows (Idle below a speed of 18).
SkateDir SkateDirForVelocity(float vx, float vy);

// The words of one skater, goalie and puck item. boxed and downTimer come
// from the match's queries; posed is the skater's pose flag.
void SkaterItemWords(const OnIceSkater& s, int side, int slot, bool boxed, std::int32_t out[kSkaterWords]);
void GoalieItemWords(const GoalieComponent& g, int side, std::int32_t out[kGoalieWords]);
void PuckItemWords(const PuckSnapInput& puck, std::int32_t out[kPuckWords]);

// For bytes whose first byte is 4 and that are 2 or more long: the delta
// after the tag applied to an empty snapshot. False otherwise.
bool DecodeSnapshotFrame(const std::uint8_t* bytes, int length, norvik::NetSnapshot& out);

// Writes a decoded snapshot into the records, starting from their present
// contents. Fails when an item it needs is missing or has another word
// count; the records may then be partly written and must be discarded.
// boxBits (optional): bit 2k for a boxed skater k (0..4 home, 5..9 away),
// bit 2k + 1 for a running down timer. slotWords (optional, 26 words) and
// slotWordCount receive the slot item, which is then required.
bool ApplySnapshot(const norvik::NetSnapshot& snapshot, OnIceSkater home[5], OnIceSkater away[5],
                   std::uint32_t* boxBits, GoalieComponent goalies[2], PuckSnapInput& puck, std::uint32_t& random,
                   std::int32_t* slotWords = nullptr, int* slotWordCount = nullptr);

}  // namespace rink
