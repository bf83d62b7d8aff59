// One finding of a roster check: its kind and one user-facing sentence.
// The season hub blocks the next game on the count kinds (0 to 5) and on the
// salary cap (12).
#pragma once

#include <cstdint>
#include <string>

// The numbers are fixed: other code and tests read them, in this order.
enum class RosterIssueKind : int32_t {
    TooFewGoalies = 0,      // too few healthy goalies
    TooManyGoalies = 1,     // too many goalies on the main roster
    TooFewSkaters = 2,      // too few skaters on the main roster
    TooManySkaters = 3,     // too many skaters on the main roster
    TooFewForwards = 4,     // too few healthy forwards
    TooFewDefencemen = 5,   // too few healthy defencemen
    EmptySlot = 6,          // a unit or goalie slot is empty
    NotOnMainRoster = 7,    // a slot holds a player who is not on the main roster
    InjuredInSlot = 8,      // a slot holds an injured player
    OnePlayerTwoSlots = 9,  // one player in two slots of a group
    WrongSlot = 10,         // a forward in a defence slot or the reverse
    OrganisationTooLarge = 11,
    OverCap = 12,  // over the salary cap (AppendCapIssue)
};

// The count findings: the roster cannot be dressed at all.
constexpr bool IsCountIssue(RosterIssueKind kind) {
    return kind >= RosterIssueKind::TooFewGoalies && kind <= RosterIssueKind::TooFewDefencemen;
}

struct RosterIssue {
    RosterIssueKind code = RosterIssueKind::TooFewGoalies;
    std::string text;
};
