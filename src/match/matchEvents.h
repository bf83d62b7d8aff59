// The match's discrete events as one table: what the host sends its LAN
// clients (a goal, a faceoff, a penalty ...) and what a client does with
// each. Every row names the kind, its field count, the range of each field
// and the function that applies it; the sender and the receiver both read
// the row, so the two ends cannot disagree about an event's shape.
//
// An event travels as its kind and seven signed 32-bit fields; a row's
// fields past its count are 0 on the wire and never read.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <span>

class RinkModel;

namespace rink {

// The kinds, numbered as the LAN protocol numbers them. Append only: a
// number once used never changes its meaning.
enum class MatchEvent : std::uint8_t {
    Goal = 1,          // side (1 home), scorer, first and second assist (slots, -1 none)
    Faceoff = 2,       // stoppage, dot x and y x 256, attack direction
    Penalty = 3,       // side, slot booked, infraction, whole seconds, full-strength flag, slot serving
    BoxRelease = 4,    // side, slot, 0, 0
    Injury = 5,        // side, slot (-1 the goalie), goalie flag, injury tier
    GoalieChange = 6,  // side, roster goalie going in, 0
    NextPeriod = 7,    // the new period (the client does not read it)
    GameOver = 8,      // 0 home won, 1 away won, 2 level
    LineChange = 9,    // side, count (5), the five player ids on the ice by slot
    ClockSync = 10,    // home and away score, period, clock x 10, game-over flag, pregame-board flag
    GoalieLine = 11,   // side, player id, counters 1, 3 and 2, minutes x 100, four decisions one per byte
    FightResult = 12,  // home fighter, away fighter, home-won flag, home and away misconduct flags
    StatLine = 13,     // side, player id, part 0..5, four fields of the line
    TeamTotals = 14,   // side, half 0..1, five team counters
    ResyncBegin = 15,  // 0
    BoxList = 16,      // side, count, slot and whole seconds of two entries, flag bits
    PauseState = 17,   // 1 paused / 0 running, the holding human slot row or -1
    // Ours, past the protocol's own kinds (a client without the row drops it):
    LineUnits = 18,    // side, forward line, defence pair, line asked for (-1), change flag, special unit (-1)
    GoalieChangeReason = 19,  // side, reason (1 hurt, 2 goals against, 3 a person's choice), goals against
    SeatRow = 20,      // slot row, kind, home flag, position, seat, device, announce flag
};

inline constexpr int kMatchEventFields = 7;

// Both ends included.
struct FieldRange {
    std::int32_t low = 0;
    std::int32_t high = 0;
};

// Applies a checked event: every field is within its row's range.
using MatchEventApply = void (*)(RinkModel& match, const std::int32_t* fields);

struct MatchEventRow {
    MatchEvent kind;
    const char* name;
    int fieldCount;
    std::array<FieldRange, kMatchEventFields> ranges;  // the first fieldCount are used
    MatchEventApply apply;
};

// Every row, in the order of the kinds.
std::span<const MatchEventRow> MatchEventTable();
// The row of a kind as it arrives; null for a kind not in the table.
const MatchEventRow* FindMatchEvent(std::uint8_t kind);
const MatchEventRow& RowOf(MatchEvent kind);

enum class EventFault : std::uint8_t { None, UnknownKind, WrongCount, OutOfRange };
// What is wrong with an event, checked whole before anything is applied.
EventFault CheckMatchEvent(std::uint8_t kind, std::span<const std::int32_t> fields);

// The receiver: looks the row up, checks the event whole and applies it, or
// drops it with one log line in the match's log. True when applied.
bool ApplyMatchEvent(RinkModel& match, std::uint8_t kind, std::span<const std::int32_t> fields);
inline bool ApplyMatchEvent(RinkModel& match, MatchEvent kind, std::span<const std::int32_t> fields) {
    return ApplyMatchEvent(match, static_cast<std::uint8_t>(kind), fields);
}

// The apply functions of the rows, each in the file of its topic.
void ApplyGoalEvent(RinkModel& match, const std::int32_t* fields);          // rinkCelebration.cpp
void ApplyFaceoffEvent(RinkModel& match, const std::int32_t* fields);       // officiating/rinkFaceoff.cpp
void ApplyPenaltyEvent(RinkModel& match, const std::int32_t* fields);       // officiating/penaltyBox.cpp
void ApplyReleaseEvent(RinkModel& match, const std::int32_t* fields);       // officiating/penaltyBox.cpp
void ApplyInjuryEvent(RinkModel& match, const std::int32_t* fields);        // officiating/matchInjuries.cpp
void ApplyGoalieChangeEvent(RinkModel& match, const std::int32_t* fields);        // rinkModelGoalies.cpp
void ApplyGoalieChangeReasonEvent(RinkModel& match, const std::int32_t* fields);  // rinkModelGoalies.cpp
void ApplyNextPeriodEvent(RinkModel& match, const std::int32_t* fields);    // rinkPeriods.cpp
void ApplyGameOverEvent(RinkModel& match, const std::int32_t* fields);      // rinkPeriods.cpp
void ApplyFightResultEvent(RinkModel& match, const std::int32_t* fields);   // officiating/fightResolution.cpp
void ApplyPauseStateEvent(RinkModel& match, const std::int32_t* fields);    // overlays/pauseMenu.cpp
// The rows that restate the match to a client (lanEvents.cpp).
void ApplyLineChangeEvent(RinkModel& match, const std::int32_t* fields);
void ApplyClockSyncEvent(RinkModel& match, const std::int32_t* fields);
void ApplyGoalieLineEvent(RinkModel& match, const std::int32_t* fields);
void ApplyStatLineEvent(RinkModel& match, const std::int32_t* fields);
void ApplyTeamTotalsEvent(RinkModel& match, const std::int32_t* fields);
void ApplyResyncBeginEvent(RinkModel& match, const std::int32_t* fields);
void ApplyBoxListEvent(RinkModel& match, const std::int32_t* fields);
void ApplyLineUnitsEvent(RinkModel& match, const std::int32_t* fields);
void ApplySeatRowEvent(RinkModel& match, const std::int32_t* fields);  // lanSeats.cpp

}  // namespace rink
