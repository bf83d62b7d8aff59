// Who is on the ice: filling a side's five slots from its current line and
// pair, a power-play or penalty-kill unit, or a rested cover for a player who
// cannot play; both lineups in faceoff formation around a dot; keeping every
// stored slot index right when two slots swap; and each club's deterrence.
#include "match/rinkLineups.h"

#include "match/rinkModel.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "franchise/autoLines.h"
#include "match/officiating/penaltyBox.h"
#include "match/lanEvents.h"
#include "match/rinkModelSkaters.h"
#include "match/rinkUpdateModes.h"

namespace {

// Turns rosters, current shifts and penalties into the five skaters each side has on the ice.
// FieldOnIce is the core: on a short-handed side it first moves penalised skaters with
// MoveBoxedToKillSlots, then picks a unit, plans a player for each open slot and asks
// CoverForEjected where the plan has none. PlaceLineups runs it for both sides and then sets
// positions around the dot. Other parts of the match record store slot numbers, so swapping two
// slots has to go together with RemapSlotIndices, while box entries and occupants are swapped by
// the caller.
bool Contains(const std::vector<std::int32_t>& ids, std::int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Follows a swap of slots a and b: with 0 and 2, a stored 0 becomes 2, a 2 becomes 0, and a 4 or
// -1 stays. The second test must be an else, or a value just changed to b would be turned straight
// back.
void SwapIndex(std::int32_t& v, int a, int b) {
    if (v == a) {
        v = b;
    } else if (v == b) {
        v = a;
    }
}

// Relies on LineupRole numbering its roles in slot order.
LineupRole RoleOfSlot(int slot) { return static_cast<LineupRole>(slot); }

}  // namespace

namespace rink {
namespace {

// Least time left among the penalties that leave the side a skater short; 0 when there are none.
// Full-strength entries are passed over because a substitute plays for them.
float ShortestPenalty(const MatchWorld& world, bool side) {
    const PenaltyBox& box = side ? world.officiating.homeBox : world.officiating.awayBox;
    bool any = false;
    float shortest = 0.0f;
    for (const BoxedPenalty& e : box.entries) {
        if (e.fullStrength) continue;
        if (!any || e.remaining < shortest) shortest = e.remaining;
        any = true;
    }
    return shortest;
}

// Swaps whole skater records rather than just ids, so position and state travel with the player.
// With skaters 0 and 2 boxed in that order, 0 swaps with 2, the second entry is renumbered to 0,
// and it then swaps with 3.
void MoveBoxedToKillSlots(RinkModel& match, bool side) {
    // The skaters serving minors sit in slots 2 and then 3, so the kill
    // keeps its two defencemen and one or two forwards.
    PenaltyBox& box = side ? match.world.officiating.homeBox : match.world.officiating.awayBox;
    std::int32_t* occupants = side ? match.world.officiating.homeBoxOccupant : match.world.officiating.awayBoxOccupant;
    OnIceSkater* team = rink::SkatersOf(match.world, side);
    int target = 2;
    std::vector<std::int32_t> moved;
    for (std::size_t k = 0; k < box.entries.size() && target <= 3; ++k) {
        const BoxedPenalty& e = box.entries[k];
        // A skater with two penalties has two entries that both point at his new slot after the
        // first swap; the moved list stops the second entry from shifting him on to slot 3.
        if (e.fullStrength || e.skater < 0 || e.skater > 4 || Contains(moved, e.skater)) continue;
        const int from = e.skater;
        if (from != target) {
            std::swap(team[from], team[target]);
            // RemapSlotIndices touches neither the occupants nor the box entries, so both are
            // swapped here. Without it a penalty would end up on whoever took over the old slot.
            std::swap(occupants[from], occupants[target]);
            RemapSlotIndices(match, side, from, target);
            for (BoxedPenalty& other : box.entries) SwapIndex(other.skater, from, target);
        }
        moved.push_back(target);
        ++target;
    }
}

}  // namespace
}  // namespace rink

namespace rink {

// Looks first for a player of the wanted kind, defence or forward, and only if none is usable for
// anyone at all; nullptr when both passes find nobody. A player already on the ice is ruled out
// only if he is boxed or listed in excluded, so the caller has to list those who stay.
const Player* CoverForEjected(const RinkModel& match, bool side, LineupRole role, const std::int32_t* excluded,
                              int count) {
    const Roster& roster = rink::RosterOf(match.setup, side);
    const OnIceSkater* team = rink::SkatersOf(match.world, side);
    const bool wantDefence = IsDefenceRole(role);
    const auto usable = [&](const Player& p) {
        if (p.id < 0 || rink::CannotPlay(match.world.officiating, side, p.id)) return false;
        for (int i = 0; i < count && excluded != nullptr; ++i)
            if (excluded[i] == p.id) return false;
        for (int slot = 0; slot < 5; ++slot)
            if (team[slot].playerId == p.id && rink::IsBoxed(match, side, slot)) return false;
        return true;
    };
    // A player with no remembered energy counts as 1, the same as fully rested.
    const auto energyOf = [&](const Player& p) {
        const auto it = match.world.skaters.energyMemory.find(p.id);
        return it != match.world.skaters.energyMemory.end() ? it->second : 1.0f;
    };
    for (int pass = 0; pass < 2; ++pass) {
        const Player* best = nullptr;
        for (int i = 0; i < kRosterSkaters; ++i) {
            const Player& p = SkaterAtPlace(roster, i);
            if (!usable(p)) continue;
            if (pass == 0 && IsDefenceRole(p.role) != wantDefence) continue;
            // The strict comparison leaves a tie with the player at the earlier roster place.
            if (best == nullptr || energyOf(p) > energyOf(*best)) best = &p;
        }
        if (best != nullptr) return best;
    }
    return nullptr;
}

// Refills one slot, or all five when onlySlot is outside 0 to 4. The puck carrier and boxed
// skaters without a substitute keep their slots. With isChange set, new players get a short grace
// time, and substitutes for full-strength penalties come on from the bench.
void FieldOnIce(RinkModel& match, bool side, bool isChange, int onlySlot) {
    const Roster& roster = rink::RosterOf(match.setup, side);
    const UnitShift& fwd = side ? match.world.skaters.homeForwardShift : match.world.skaters.awayForwardShift;
    const UnitShift& def = side ? match.world.skaters.homeDefenceShift : match.world.skaters.awayDefenceShift;
    // An out-of-range unit falls back to the first line or pair.
    const int line = fwd.current >= 0 && fwd.current < std::min(fwd.count, kForwardLines) ? fwd.current : 0;
    const int pair = def.current >= 0 && def.current < std::min(def.count, kDefencePairs) ? def.current : 0;
    const SpecialUnits& units = side ? match.setup.homeSpecialUnits : match.setup.awaySpecialUnits;
    const int choice = match.setup.specialUnit[side ? 0 : 1];
    std::array<std::int32_t, 5> unitIds{-1, -1, -1, -1, -1};
    const int own = rink::ServedMinorCount(match.world, side);
    const int opp = rink::ServedMinorCount(match.world, !side);
    // A short-handed side first seats its penalised skaters in slots 2 and 3
    // (the carrier's index follows the swap).
    if (own > opp) MoveBoxedToKillSlots(match, side);
    // Read after the swap above, since that may have moved the carrier to another slot.
    const std::int32_t carrierSlot = match.world.puck.possession == PossessionOf(side) &&
                                             match.world.puck.carrierIndex >= 0 && match.world.puck.carrierIndex <= 4
                                         ? match.world.puck.carrierIndex
                                         : -1;

    OnIceSkater* team = rink::SkatersOf(match.world, side);
    if (own < opp) {
        // A choice of 0 or 1 forces that unit. Otherwise the first unit goes out while the
        // opponents' shortest penalty has more than 60 left, and the second after that: 90 left
        // gives unit 0, 45 gives unit 1.
        const int u = choice == 0 || choice == 1 ? choice : (ShortestPenalty(match.world, !side) > 60.0f ? 0 : 1);
        for (std::size_t k = 0; k < 5; ++k) unitIds[k] = units.powerPlay[static_cast<std::size_t>(u)][k];
    } else if (own > opp) {
        const int u = choice == 0 || choice == 1 ? choice : (ShortestPenalty(match.world, side) > 60.0f ? 0 : 1);
        const std::int32_t carrierId = carrierSlot >= 0 ? rink::SkatersOf(match.world, side)[carrierSlot].playerId : -1;
        bool free[5];
        for (int s = 0; s < 5; ++s) free[s] = !rink::IsBoxed(match, side, s);
        // The carrier's slot will not be refilled, so a penalty killer placed there would be lost.
        if (carrierSlot >= 0) free[carrierSlot] = false;
        for (std::size_t place = 0; place < 4; ++place) {
            const std::int32_t id = units.penaltyKill[static_cast<std::size_t>(u)][place];
            // Nobody who is ejected, hurt, serving a penalty or already carrying.
            if (id < 0 || id == carrierId || rink::CannotPlay(match.world.officiating, side, id)) continue;
            bool serving = false;
            for (int s = 0; s < 5; ++s) serving = serving || (team[s].playerId == id && rink::IsBoxed(match, side, s));
            if (serving) continue;
            const Player* p = rink::FindRosterPlayerById(match.setup, side, id);
            if (p == nullptr) continue;
            const bool defence = IsDefenceRole(p->role);
            int slot = kPkSlots[place];
            // When the preferred slot is taken, a free slot of the player's own kind comes next,
            // then any free slot. With two skaters boxed at most three slots are open, so a fourth
            // killer finds none and is skipped.
            if (!free[slot]) {
                slot = -1;
                for (int s = 0; s < 5 && slot < 0; ++s)
                    if (free[s] && IsDefenceRole(RoleOfSlot(s)) == defence) slot = s;
                for (int s = 0; s < 5 && slot < 0; ++s)
                    if (free[s]) slot = s;
            }
            if (slot < 0) continue;
            unitIds[static_cast<std::size_t>(slot)] = id;
            free[slot] = false;
        }
    }

    // Players who stay where they are this call, and penalised players whose
    // slot a substitute takes, cannot be sent out again.
    std::int32_t* occupants = side ? match.world.officiating.homeBoxOccupant : match.world.officiating.awayBoxOccupant;
    const PenaltyBox& box = side ? match.world.officiating.homeBox : match.world.officiating.awayBox;
    const auto fills = [&](int slot) { return onlySlot < 0 || onlySlot > 4 || slot == onlySlot; };
    bool released[5] = {};
    bool refill[5] = {};
    std::vector<std::int32_t> taken;
    for (int s = 0; s < 5; ++s) {
        const auto entry = std::find_if(box.entries.begin(), box.entries.end(),
                                        [s](const BoxedPenalty& e) { return e.skater == s; });
        // A full-strength penalty opens its slot to a substitute although the penalised player is
        // still recorded there.
        released[s] = entry != box.entries.end() && entry->fullStrength;
        refill[s] = fills(s) && s != carrierSlot && (released[s] || !rink::IsBoxed(match, side, s));
        if (!refill[s] && team[s].playerId >= 0) taken.push_back(team[s].playerId);
        // Saves the penalised player's id before a substitute is stamped over it. The test for 0
        // keeps that id on later calls, when the slot already holds the substitute.
        if (released[s] && refill[s] && occupants[s] == 0 && team[s].playerId >= 0) occupants[s] = team[s].playerId;
        // The penalised player must not come back as cover for himself or for another slot.
        if (released[s] && occupants[s] != 0) taken.push_back(occupants[s]);
    }
    // Each slot's own player: the special unit's, else the line's or pair's.
    const Player* planned[5] = {};
    // Plans all slots before stamping any, so a cover chosen for an early slot cannot take the
    // player a later slot is due to get.
    for (int s = 0; s < 5; ++s) {
        if (!refill[s]) continue;
        const std::int32_t unitId = unitIds[static_cast<std::size_t>(s)];
        const Player* p = unitId >= 0 ? rink::FindRosterPlayerById(match.setup, side, unitId) : nullptr;
        // Without a unit player, slots 0 to 2 take the line's three forwards and slots 3 and 4 the
        // pair's two defencemen: slot 4 reads place 1 of the pair.
        if (p == nullptr) {
            p = s < 3 ? &roster.lines[static_cast<std::size_t>(line)][static_cast<std::size_t>(s)]
                      : &roster.pairs[static_cast<std::size_t>(pair)][static_cast<std::size_t>(s - 3)];
        }
        // Leaving the plan empty here is what sends the slot to CoverForEjected below.
        if (p->id < 0 || rink::CannotPlay(match.world.officiating, side, p->id) || Contains(taken, p->id)) continue;
        planned[s] = p;
        taken.push_back(p->id);
    }

    for (int slot = 0; slot < 5; ++slot) {
        if (!refill[slot]) continue;
        OnIceSkater& sk = team[slot];
        // Kept because stamping overwrites the id, and both the leaving player and the grace time
        // depend on who was there.
        const std::int32_t before = sk.playerId;
        const Player* player = planned[slot];
        if (player == nullptr) {
            // Somebody who cannot play: the most rested player free to cover.
            player = CoverForEjected(match, side, RoleOfSlot(slot), taken.data(), static_cast<int>(taken.size()));
            if (player == nullptr) break;  // nobody left: the other slots keep who they have
            taken.push_back(player->id);
        }
        StampSkater(match, side, slot, *player);
        // The substitute starts at rest at the bench spot in the Out phase instead of appearing
        // where the former skater stood. Faceoff placement passes isChange as false, so it skips
        // this and sets positions itself.
        if (released[slot] && isChange) {
            sk.pos = BenchSpot(match, side, slot);
            sk.component.vel = glm::vec2(0.0f);
            match.world.skaters.lineChanges[side ? 0 : 1][slot] = LineChangeSlot{LineChangePhase::Out, false, 0.0f};
            match.world.skaters.leavingIds[side ? 0 : 1][slot] = before;
        }
        // A player who simply stays on gets no new grace time.
        if (isChange && player->id != before) sk.changeGrace = 0.3f;
    }
    NetEmitLineChange(match, side);
}

// Old line changes are cleared first, so none carries on from before the faceoff. Both sides are
// then filled without the bench walk, and positions are set last because they depend on who is
// boxed.
void PlaceLineups(RinkModel& match, const FaceoffDot& dot) {
    ClearLineChanges(match.world);
    RecomputeDeterrence(match);
    FieldOnIce(match, true, false, -1);
    FieldOnIce(match, false, false, -1);
    struct Spot {
        float dx;
        float dy;
    };
    // Offsets for a side attacking the top, where a larger y lies further back toward its own end.
    // Only dy is turned for the other direction: at a dot with y 378.7, slot 1 stands at 394.7
    // attacking the top and at 362.7 attacking down.
    constexpr Spot kSpots[5] = {{-62.0f, 10.0f}, {0.0f, 16.0f}, {62.0f, 10.0f}, {-44.0f, 36.0f}, {44.0f, 36.0f}};
    for (bool side : {true, false}) {
        const bool down = (side ? match.world.clock.homeAttackDir : match.world.clock.awayAttackDir) != AttackDir::Top;
        const float d = down ? -1.0f : 1.0f;
        OnIceSkater* team = rink::SkatersOf(match.world, side);
        for (int slot = 0; slot < 5; ++slot) {
            if (rink::IsBoxed(match, side, slot)) continue;
            OnIceSkater& s = team[slot];
            // The inner max keeps each upper bound from falling below its lower one, which
            // std::clamp requires.
            const glm::vec2 spot{
                std::clamp(dot.pos.x + kSpots[slot].dx, match.boxLineX, std::max(match.boxLineX, match.benchLineX)),
                std::clamp(dot.pos.y + kSpots[slot].dy * d, match.iceTopY, std::max(match.iceTopY, match.iceBottomY))};
            s.pos = spot;
            s.anchor = spot;
            s.component.vel = glm::vec2(0.0f);
            s.component.downIdlePose = true;
            const bool leftSide = slot == 0 || slot == 3;
            if (slot == 1) {
                s.facing = down ? SkateDir::Down : SkateDir::Up;
            } else if (leftSide) {
                s.facing = down ? SkateDir::DownRight : SkateDir::Right;
            } else {
                s.facing = down ? SkateDir::DownLeft : SkateDir::Left;
            }
        }
    }
    // Slot 1 has no sideways offset and so takes the draw; human control starts there.
    match.control.controlledIndex = 1;
    if (match.control.usesSlots) {
        for (std::size_t i = 0; i < match.control.slots.size() && i < match.control.slotStates.size(); ++i) {
            if (match.control.slots[i].active == 0) continue;
            const std::int32_t lock = match.control.slots[i].position;
            // A slot locked to a skater keeps that skater; any other position, the goalie's 5
            // included, gets slot 1.
            match.control.slotStates[i].skater = lock >= 0 && lock <= 4 ? lock : 1;
        }
    }
}

// Call it with the side whose slots were swapped. Most stored indices belong to whichever side is
// recorded beside them, so each is changed only if that side matches; otherwise the opponents'
// carrier or scorer would be renumbered too. Repeating the call with the same pair undoes it.
void RemapSlotIndices(RinkModel& match, bool side, int a, int b) {
    if (a == b) return;
    if (match.world.puck.possession == PossessionOf(side)) SwapIndex(match.world.puck.carrierIndex, a, b);
    if (match.world.puck.lastCarrierKnown && match.world.puck.lastCarrierSide == side)
        SwapIndex(match.world.puck.lastCarrierIndex, a, b);
    if (match.world.puck.previousCarrierKnown && match.world.puck.previousCarrierSide == side)
        SwapIndex(match.world.puck.previousCarrierIndex, a, b);
    if (match.world.puck.earlierCarrierKnown && match.world.puck.earlierCarrierSide == side)
        SwapIndex(match.world.puck.earlierCarrierIndex, a, b);
    if (match.celebration.scorerSide == side) {
        SwapIndex(match.celebration.scorerIndex, a, b);
        SwapIndex(match.celebration.assistIndex[0], a, b);
        SwapIndex(match.celebration.assistIndex[1], a, b);
    }
    if (match.world.officiating.boxWalkerSide == side) SwapIndex(match.world.officiating.boxWalkerIndex, a, b);
    if (match.world.officiating.nextWalkerPending && match.world.officiating.nextWalkerSide == side)
        SwapIndex(match.world.officiating.nextWalkerIndex, a, b);
    if (match.world.officiating.delayedPenaltyPending && match.world.officiating.delayedPenaltySide == side)
        SwapIndex(match.world.officiating.delayedPenaltySkater, a, b);
    if (match.world.puck.passSide == side) {
        SwapIndex(match.world.puck.passSource, a, b);
        SwapIndex(match.world.puck.passTarget, a, b);
    }
    SwapIndex(side ? match.world.officiating.fightHome : match.world.officiating.fightAway, a, b);
    // The single human plays for the home side, so an away swap must leave this index alone.
    if (side) SwapIndex(match.control.controlledIndex, a, b);
    for (std::size_t i = 0; i < match.control.slots.size() && i < match.control.slotStates.size(); ++i)
        if (match.control.slots[i].home == side) SwapIndex(match.control.slotStates[i].skater, a, b);
    // These records are stored by slot and must move with the skaters; the range test guards the
    // array access.
    if (a >= 0 && a <= 4 && b >= 0 && b <= 4)
        std::swap(match.world.skaters.lineChanges[side ? 0 : 1][a], match.world.skaters.lineChanges[side ? 0 : 1][b]);
}

// Weighs roster averages: strength 70, aggression 60 and checking 50 give 35 + 18 + 10 = 63. An
// enforcer adds a flat 40, making 103, and a second one adds nothing more. A side without skaters
// gets 0. The result depends on the roster alone, so it has to be computed again after a roster
// edit.
void RecomputeDeterrence(RinkModel& match) {
    for (bool side : {true, false}) {
        const Roster& roster = rink::RosterOf(match.setup, side);
        float strength = 0.0f;
        float aggression = 0.0f;
        float checking = 0.0f;
        int n = 0;
        bool enforcer = false;
        for (int i = 0; i < kRosterSkaters; ++i) {
            const Player& p = SkaterAtPlace(roster, i);
            // Empty places are left out of the count as well as the sums, so a short roster does
            // not lower the averages.
            if (p.id < 0) continue;
            strength += static_cast<float>(p.ratings.Strength);
            aggression += static_cast<float>(p.ratings.Aggression);
            checking += static_cast<float>(p.ratings.Checking);
            enforcer = enforcer || p.archetype == Archetype::Enforcer;
            ++n;
        }
        float value = 0.0f;
        if (n > 0) {
            const float count = static_cast<float>(n);
            value = 0.5f * (strength / count) + 0.3f * (aggression / count) + 0.2f * (checking / count);
            if (enforcer) value += 40.0f;
        }
        match.world.officiating.deterrence[side ? 0 : 1] = value;
    }
}

}  // namespace rink
