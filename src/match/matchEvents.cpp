// The match event table and its receiver.
#include "match/matchEvents.h"

#include <string>

#include "match/rinkModel.h"

namespace rink {

namespace {

// Checks incoming match events against one constant table and hands those that pass to their apply
// functions. ApplyMatchEvent has CheckMatchEvent look the row up, compare the field count and then
// test the ranges; only an event without a fault reaches the row's function, so those functions
// can rely on the ranges below. A faulty event changes nothing in the match beyond a log line. The
// table is fixed at compile time and its shape is asserted there, which lets the lookups run
// without checking the rows again.
constexpr FieldRange kSide{0, 1};
constexpr FieldRange kSlot{0, 4};
constexpr FieldRange kSlotOrNone{-1, 4};
constexpr FieldRange kFlag{0, 1};
// For a field that must arrive as 0: another value there drops the whole event.
constexpr FieldRange kZero{0, 0};
// No 32-bit value fails this range, so an apply function gets such a field as sent and can assume
// nothing about it.
constexpr FieldRange kAny{std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()};
constexpr FieldRange kCount{0, std::numeric_limits<std::int32_t>::max()};
// A match counter restated by the host (goals, shots, hits, seconds on ice,
// minutes x 100): far above any match, and far below where the client's own
// increments of it would overflow.
constexpr FieldRange kTally{-1000000, 1000000};
// A faceoff dot in wire units (x 256), with room around the ice.
constexpr FieldRange kDotCoordinate{-256 * 256, 1024 * 256};

// Ranges stand in field order and are all the checking done here. Upper ends taken from constants,
// such as kForwardLines - 1, follow when the constant changes; plain numbers have to be kept in
// step by hand.
constexpr MatchEventRow kMatchEvents[] = {
    {MatchEvent::Goal, "goal", 4, {kSide, kSlotOrNone, kSlotOrNone, kSlotOrNone}, ApplyGoalEvent},
    {MatchEvent::Faceoff,
     "faceoff",
     4,
     {FieldRange{0, static_cast<std::int32_t>(Stoppage::BoxWalkEnd)}, kDotCoordinate, kDotCoordinate, kFlag},
     ApplyFaceoffEvent},
    {MatchEvent::Penalty,
     "penalty",
     6,
     {kSide, kSlot, FieldRange{1, static_cast<std::int32_t>(Infraction::GameMisconduct)}, FieldRange{1, 3600}, kFlag,
      kSlotOrNone},
     ApplyPenaltyEvent},
    {MatchEvent::BoxRelease, "box release", 4, {kSide, kSlot, kZero, kZero}, ApplyReleaseEvent},
    {MatchEvent::Injury, "injury", 4, {kSide, kSlotOrNone, kFlag, FieldRange{1, 3}}, ApplyInjuryEvent},
    {MatchEvent::GoalieChange, "goalie change", 3, {kSide, FieldRange{0, kRosterGoalies - 1}, kZero}, ApplyGoalieChangeEvent},
    {MatchEvent::NextPeriod, "next period", 1, {kAny}, ApplyNextPeriodEvent},
    {MatchEvent::GameOver, "game over", 1, {FieldRange{0, 2}}, ApplyGameOverEvent},
    {MatchEvent::LineChange, "line change", 7, {kSide, FieldRange{0, 5}, kAny, kAny, kAny, kAny, kAny},
     ApplyLineChangeEvent},
    {MatchEvent::ClockSync, "clock sync", 6, {kCount, kCount, FieldRange{1, 99}, kCount, kFlag, kFlag},
     ApplyClockSyncEvent},
    {MatchEvent::GoalieLine, "goalie line", 7, {kSide, kAny, kAny, kAny, kAny, kCount, kAny}, ApplyGoalieLineEvent},
    {MatchEvent::FightResult, "fight result", 5, {kSlot, kSlot, kFlag, kFlag, kFlag}, ApplyFightResultEvent},
    {MatchEvent::StatLine, "stat line", 7, {kSide, kAny, FieldRange{0, 5}, kTally, kTally, kTally, kTally},
     ApplyStatLineEvent},
    {MatchEvent::TeamTotals, "team totals", 7, {kSide, kFlag, kTally, kTally, kTally, kTally, kTally},
     ApplyTeamTotalsEvent},
    {MatchEvent::ResyncBegin, "resync begin", 1, {kAny}, ApplyResyncBeginEvent},
    // A count other than 1 or 2 empties the list, so any count is taken.
    {MatchEvent::BoxList, "box list", 7, {kSide, kAny, kSlotOrNone, kCount, kSlotOrNone, kCount, FieldRange{0, 3}},
     ApplyBoxListEvent},
    {MatchEvent::PauseState, "pause state", 2, {kFlag, FieldRange{-1, 11}}, ApplyPauseStateEvent},
    {MatchEvent::LineUnits,
     "line units",
     6,
     {kSide, FieldRange{0, kForwardLines - 1}, FieldRange{0, kDefencePairs - 1}, FieldRange{-1, kForwardLines - 1},
      kFlag, FieldRange{-1, 1}},
     ApplyLineUnitsEvent},
    {MatchEvent::GoalieChangeReason, "goalie change reason", 3, {kSide, FieldRange{1, 3}, FieldRange{0, 99}},
     ApplyGoalieChangeReasonEvent},
    {MatchEvent::SeatRow,
     "seat row",
     7,
     {FieldRange{0, 11}, FieldRange{0, 2}, kFlag, FieldRange{-2, 5}, FieldRange{-1, 11}, FieldRange{-1, 7}, kFlag},
     ApplySeatRowEvent},
};

constexpr bool TableIsWellFormed() {
    std::uint8_t previous = 0;
    for (const MatchEventRow& row : kMatchEvents) {
        const auto kind = static_cast<std::uint8_t>(row.kind);
        // Kinds must strictly rise from above 0, so a kind 0 or a number used twice stops the
        // build, while gaps are allowed. Bounding fieldCount here also keeps the index below
        // inside the seven ranges.
        if (kind <= previous || row.fieldCount < 1 || row.fieldCount > kMatchEventFields) return false;
        for (int i = 0; i < row.fieldCount; ++i)
            if (row.ranges[static_cast<std::size_t>(i)].low > row.ranges[static_cast<std::size_t>(i)].high)
                return false;
        previous = kind;
    }
    return true;
}
static_assert(TableIsWellFormed(), "match event rows go in rising kind order with 1 to 7 ordered ranges");

}  // namespace

std::span<const MatchEventRow> MatchEventTable() { return kMatchEvents; }

// Takes the raw byte because a received number may match no enumerator. The returned pointer is
// into the constant table, so it stays valid for the whole run.
const MatchEventRow* FindMatchEvent(std::uint8_t kind) {
    for (const MatchEventRow& row : kMatchEvents)
        if (static_cast<std::uint8_t>(row.kind) == kind) return &row;
    return nullptr;
}

// A reference cannot be null, so a kind without a row yields the first one, Goal; use
// FindMatchEvent where that difference matters.
const MatchEventRow& RowOf(MatchEvent kind) {
    const MatchEventRow* row = FindMatchEvent(static_cast<std::uint8_t>(kind));
    return row != nullptr ? *row : kMatchEvents[0];
}

EventFault CheckMatchEvent(std::uint8_t kind, std::span<const std::int32_t> fields) {
    const MatchEventRow* row = FindMatchEvent(kind);
    if (row == nullptr) return EventFault::UnknownKind;
    // The count must match exactly and is tested before the loop, which indexes the row's ranges
    // by field. A goal needs a span of 4: passing all seven wire fields gives WrongCount.
    if (fields.size() != static_cast<std::size_t>(row->fieldCount)) return EventFault::WrongCount;
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i] < row->ranges[i].low || fields[i] > row->ranges[i].high) return EventFault::OutOfRange;
    return EventFault::None;
}

bool ApplyMatchEvent(RinkModel& match, std::uint8_t kind, std::span<const std::int32_t> fields) {
    const EventFault fault = CheckMatchEvent(kind, fields);
    if (fault == EventFault::None) {
        // The lookup cannot be null once the check has passed. The function gets a bare pointer
        // with no length, so it may read only the row's own fieldCount values.
        FindMatchEvent(kind)->apply(match, fields.data());
        return true;
    }
    // Null only for UnknownKind, which is why the WrongCount text can read the row without a test.
    const MatchEventRow* row = FindMatchEvent(kind);
    std::string line = "match event " + std::to_string(kind);
    if (row != nullptr) line += std::string(" (") + row->name + ")";
    switch (fault) {
        case EventFault::UnknownKind: line += " is not a known kind"; break;
        case EventFault::WrongCount:
            line += " with " + std::to_string(fields.size()) + " fields, not " + std::to_string(row->fieldCount);
            break;
        // Lists the whole event, not just the bad field: a penalty with infraction 0 may log
        // "match event 3 (penalty) out of range: 1 2 0 120 0 -1 - dropped".
        case EventFault::OutOfRange: {
            line += " out of range:";
            for (std::int32_t v : fields) line += " " + std::to_string(v);
            break;
        }
        case EventFault::None: break;
    }
    match.logger.Err(line + " - dropped");
    return false;
}

}  // namespace rink
