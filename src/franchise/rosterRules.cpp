// The roster rules.
#include "franchise/rosterRules.h"

#include <algorithm>
#include <iterator>

#include "franchise/rosterMoves.h"

namespace {

using Kind = RosterIssueKind;

// Checks a roster and its line assignment against the limits in RosterRules and gathers each
// breach as an issue with a text for the user. ValidateRoster runs the head counts first, then
// sends the skater units through CheckGroup to CheckSkaterUnit, and ends with the dressed goalies.
// It changes nothing and does not stop at the first problem. ScratchUnlined is the part that
// alters a roster, and it relies on HoldsPlace to tell who is in the lineup.
constexpr const char* kCannot = "Cannot dress this roster. ";

// Each table gives the role of a slot by its index, so its order must match the order of keys
// inside the units of LineAssignment.
constexpr LineupRole kLineRoles[3] = {LineupRole::LeftWing, LineupRole::Center, LineupRole::RightWing};
constexpr LineupRole kPairRoles[2] = {LineupRole::LeftDefence, LineupRole::RightDefence};
constexpr LineupRole kPowerPlayRoles[5] = {LineupRole::LeftWing, LineupRole::Center, LineupRole::RightWing,
                                           LineupRole::LeftDefence, LineupRole::RightDefence};
constexpr LineupRole kPenaltyKillRoles[4] = {LineupRole::LeftWing, LineupRole::Center, LineupRole::LeftDefence,
                                             LineupRole::RightDefence};

void Add(std::vector<RosterIssue>& issues, RosterIssueKind code, std::string text) {
    issues.push_back(RosterIssue{code, std::move(text)});
}

// With 18 as n this builds, for example, "Cannot dress this roster. The team must dress at least
// 18 skaters."
std::string Count(const char* before, int32_t n, const char* after) {
    return std::string(kCannot) + before + std::to_string(n) + after;
}

bool Contains(const std::vector<uint64_t>& keys, uint64_t key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// N is deduced from both the units and the role table, so a table of the wrong length does not
// compile.
template <size_t U, size_t N>
void CheckGroup(const FranchiseRoster& roster, const std::array<std::array<uint64_t, N>, U>& units,
                const LineupRole (&roles)[N], const char* name, std::vector<RosterIssue>& issues) {
    std::vector<uint64_t> seen;
    for (size_t i = 0; i < U; ++i)
        CheckSkaterUnit(roster, units[i].data(), static_cast<int>(N), roles, name + std::to_string(i + 1), seen,
                        issues);
}

}  // namespace

// Both keys and roles must hold at least `slots` elements. The caller owns `seen` and passes the
// same list for each unit of a group, which is how a repeat in a later unit is noticed.
void CheckSkaterUnit(const FranchiseRoster& roster, const uint64_t* keys, int slots, const LineupRole* roles,
                     const std::string& unitName, std::vector<uint64_t>& seen, std::vector<RosterIssue>& issues) {
    const std::string unit = kCannot + unitName;
    for (int s = 0; s < slots; ++s) {
        const uint64_t key = keys[s];
        if (key == 0) {
            Add(issues, Kind::EmptySlot, unit + " has an empty slot.");
            continue;
        }
        const auto found = std::find_if(roster.mainSkaters.begin(), roster.mainSkaters.end(),
                                        [key](const FranchisePlayer& p) { return p.player.key == key; });
        if (found == roster.mainSkaters.end()) {
            Add(issues, Kind::NotOnMainRoster,
                unit + " is holding a slot for a player who is not on the main roster.");
            // A slot whose key is empty, off the main roster or injured yields that one issue and
            // never enters `seen`, so an injured player in two slots is reported as injured twice
            // and not as a duplicate.
            continue;
        }
        if (!IsHealthy(found->injury)) {
            Add(issues, Kind::InjuredInSlot, unit + " is holding a slot for an injured player.");
            continue;
        }
        // Only forward against defence matters: a left wing may fill the centre slot, but a
        // defenceman may not. The check goes on afterwards, so one slot can be both wrong and a
        // duplicate.
        if (IsDefenceman(*found) != IsDefenceRole(roles[s]))
            Add(issues, Kind::WrongSlot, unit + " assigns a player to a slot they cannot play.");
        if (Contains(seen, key))
            Add(issues, Kind::OnePlayerTwoSlots, unit + " assigns one player to two slots.");
        else
            seen.push_back(key);
    }
}

// Returns the issues in the order of the checks, and an empty list when none of them found a
// breach.
std::vector<RosterIssue> ValidateRoster(const FranchiseRoster& roster, const LineAssignment& a,
                                        const RosterRules& rules) {
    std::vector<RosterIssue> issues;
    // Injured skaters count here, unlike in the forward and defence counts below: 20 on the list
    // with 2 injured is 20 for the dressing limits but 18 available.
    const auto skaters = static_cast<int32_t>(roster.mainSkaters.size());
    if (skaters < rules.minDressedSkaters)
        Add(issues, Kind::TooFewSkaters,
            Count("The team must dress at least ", rules.minDressedSkaters, " skaters."));
    if (skaters > rules.maxDressedSkaters)
        Add(issues, Kind::TooManySkaters,
            Count("The team may dress at most ", rules.maxDressedSkaters, " skaters."));

    const auto healthyGoalies = static_cast<int32_t>(std::count_if(
        roster.mainGoalies.begin(), roster.mainGoalies.end(), [](const auto& g) { return IsHealthy(g.injury); }));
    // The minimum looks at healthy goalies, the maximum below at the whole main list, so an
    // injured goalie still takes up a place without helping to meet the minimum.
    if (healthyGoalies < rules.minAvailableGoalies)
        Add(issues, Kind::TooFewGoalies,
            Count("The team must have ", rules.minAvailableGoalies, " available goaltender(s)."));
    if (static_cast<int32_t>(roster.mainGoalies.size()) > rules.maxMainGoalies)
        Add(issues, Kind::TooManyGoalies,
            Count("The team may carry at most ", rules.maxMainGoalies, " goaltender(s) on the main roster."));
    if (OrganisationCount(roster) > rules.maxOrganisationPlayers)
        Add(issues, Kind::OrganisationTooLarge,
            "The organisation may carry at most " + std::to_string(rules.maxOrganisationPlayers) +
                " players. Send one to the farm to get back under it.");

    int32_t forwards = 0, defence = 0;
    for (const auto& p : roster.mainSkaters) {
        if (!IsHealthy(p.injury)) continue;
        (IsDefenceman(p) ? defence : forwards) += 1;
    }
    if (forwards < rules.minForwards)
        Add(issues, Kind::TooFewForwards,
            Count("The team must have at least ", rules.minForwards, " available forwards."));
    if (defence < rules.minDefensemen)
        Add(issues, Kind::TooFewDefencemen,
            Count("The team must have at least ", rules.minDefensemen, " available defensemen."));

    CheckGroup(roster, a.lines, kLineRoles, "Forward line ", issues);
    CheckGroup(roster, a.pairs, kPairRoles, "Defense pair ", issues);
    CheckGroup(roster, a.powerPlay, kPowerPlayRoles, "Power play unit ", issues);
    CheckGroup(roster, a.penaltyKill, kPenaltyKillRoles, "Penalty kill unit ", issues);

    std::vector<uint64_t> seen;
    const std::string goalie = std::string(kCannot) + "A dressed goaltender slot ";
    // The tests form one chain, so a goalie slot gives at most one issue, and only a healthy main
    // goalie is remembered for the duplicate test.
    for (uint64_t key : a.goalies) {
        if (key == 0) {
            Add(issues, Kind::EmptySlot, goalie + "is empty.");
            continue;
        }
        const auto found = std::find_if(roster.mainGoalies.begin(), roster.mainGoalies.end(),
                                        [key](const FranchiseGoalie& g) { return g.player.key == key; });
        if (found == roster.mainGoalies.end()) {
            Add(issues, Kind::NotOnMainRoster, goalie + "is holding a goaltender who is not on the main roster.");
        } else if (!IsHealthy(found->injury)) {
            Add(issues, Kind::InjuredInSlot, goalie + "is holding an injured goaltender.");
        } else if (Contains(seen, key)) {
            Add(issues, Kind::OnePlayerTwoSlots,
                std::string(kCannot) + "The same goaltender is assigned to both dressed goaltender slots.");
        } else {
            seen.push_back(key);
        }
    }
    return issues;
}

std::string PositionTag(const Player& p) {
    const auto& r = p.ratings;
    // The weights add up to 100, so the 7200 below is a weighted average of 72. Offense 80,
    // Passing 75, PuckControl 70, Defense 60, Strength 65 and Checking 60 give 7215, and a left
    // wing is tagged "LW/C"; with Passing 74 the score is 7190 and the tag "LW/RW".
    const double centreScore = 30.0 * r.Offense + 25.0 * r.Passing + 20.0 * r.PuckControl + 12.0 * r.Defense +
                               8.0 * r.Strength + 5.0 * r.Checking;
    switch (p.role) {
        case LineupRole::Center: return "C";
        case LineupRole::LeftDefence:
        case LineupRole::RightDefence: return "D";
        case LineupRole::LeftWing: return centreScore >= 7200.0 ? "LW/C" : "LW/RW";
        case LineupRole::RightWing: return centreScore >= 7200.0 ? "C/RW" : "LW/RW";
    }
    // Reached only by a role value outside the five cases.
    return "F";
}

bool HoldsPlace(const LineAssignment& a, uint64_t key) {
    // An empty slot also holds 0, so without this a record with key 0 would seem to be in the
    // lineup.
    if (key == 0) return false;
    // Generic because the unit arrays differ in length.
    const auto in = [key](const auto& units) {
        for (const auto& unit : units)
            if (std::find(unit.begin(), unit.end(), key) != unit.end()) return true;
        return false;
    };
    return in(a.lines) || in(a.pairs) || in(a.powerPlay) || in(a.penaltyKill) ||
           std::find(a.goalies.begin(), a.goalies.end(), key) != a.goalies.end();
}

namespace {

// The two lists must be different vectors, since inserting into `to` would otherwise invalidate
// `kept`.
template <class Record>
int MoveUnlined(std::vector<Record>& from, std::vector<Record>& to, const LineAssignment& assignment) {
    const auto unlined = [&](const Record& r) { return !HoldsPlace(assignment, r.player.key); };
    // The stable partition keeps the order on both sides: from A, B, C, D with B and D unlined, A
    // and C stay, B and D are appended to the other list in that order, and 2 is returned.
    const auto kept = std::stable_partition(from.begin(), from.end(), [&](const Record& r) { return !unlined(r); });
    const int moved = static_cast<int>(from.end() - kept);
    to.insert(to.end(), std::make_move_iterator(kept), std::make_move_iterator(from.end()));
    // The tail now holds moved-from records, so it has to go before anybody reads the list.
    from.erase(kept, from.end());
    return moved;
}

}  // namespace

// A place in any unit, special teams included, keeps a player on the main list; an assignment with
// no keys scratches everybody. Jersey numbers are left as they are, and injury plays no part.
int ScratchUnlined(FranchiseRoster& roster, const LineAssignment& assignment) {
    return MoveUnlined(roster.mainSkaters, roster.scratchedSkaters, assignment) +
           MoveUnlined(roster.mainGoalies, roster.scratchedGoalies, assignment);
}
