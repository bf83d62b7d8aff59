// The line and penalty chips' facts of one side.
#include "match/overlays/hudFacts.h"

#include "match/officiating/penaltyBox.h"
#include "match/rinkHumans.h"
#include "match/rinkModel.h"
#include "match/rinkModelSkaters.h"
#include "match/officiating/boxQueries.h"

namespace rink {

hud::LineChipInput LineChipOf(const RinkModel& m, bool side) {
    const UnitShift& fwd = side ? m.world.skaters.homeForwardShift : m.world.skaters.awayForwardShift;
    const UnitShift& def = side ? m.world.skaters.homeDefenceShift : m.world.skaters.awayDefenceShift;
    hud::LineChipInput in;
    in.forwardLine = fwd.current;
    in.defencePair = def.current;
    // Who is on the ice, by the lines and pairs that hold each skater out
    // there; a skater in the box plays for no unit.
    const Roster& roster = rink::RosterOf(m.setup, side);
    const OnIceSkater* team = rink::SkatersOf(m.world, side);
    for (int slot = 0; slot < 5; ++slot) {
        const std::int32_t id = team[slot].playerId;
        if (id < 0 || rink::IsBoxed(m, side, slot)) continue;
        if (slot < 3) {
            for (int k = 0; k < kForwardLines; ++k)
                for (const Player& p : roster.lines[static_cast<std::size_t>(k)])
                    if (p.id == id) in.linesOnIce |= 1u << k;
        } else {
            for (int k = 0; k < kDefencePairs; ++k)
                for (const Player& p : roster.pairs[static_cast<std::size_t>(k)])
                    if (p.id == id) in.pairsOnIce |= 1u << k;
        }
    }
    in.requestedLine = fwd.requested;
    in.ownMinors = rink::ServedMinorCount(m.world, side);
    in.otherMinors = rink::ServedMinorCount(m.world, !side);
    in.specialUnit = m.setup.specialUnit[side ? 0 : 1];
    // The unit choice looks at the penalised side's shortest minor.
    const PenaltyBox& shortBox = rink::BoxOf(m.world, in.ownMinors > in.otherMinors ? side : !side);
    bool any = false;
    for (const BoxedPenalty& e : shortBox.entries) {
        if (e.fullStrength) continue;
        if (!any || e.remaining < in.shortestPenalty) in.shortestPenalty = e.remaining;
        any = true;
    }
    for (const LineChangeSlot& c : m.world.skaters.lineChanges[side ? 0 : 1])
        in.changing = in.changing || c.phase != LineChangePhase::Idle || c.armed;
    // A client walks no changes of its own: the host says when one is under way.
    if (m.lan.netRole == RinkModel::NetRole::Client && m.lan.hostUnits) in.changing = m.lan.unitsSent[side ? 0 : 1][3] != 0;
    in.human = rink::SideHasHuman(m, side);
    // Once the game is over no change brings anybody out.
    if (m.world.clock.gameOver || m.postGame.on) {
        in.requestedLine = -1;
        in.changing = false;
    }
    return in;
}

std::vector<hud::BoxedPlayer> BoxedPlayersOf(const RinkModel& m, bool side) {
    const PenaltyBox& box = rink::BoxOf(m.world, side);
    const std::int32_t* occupants = side ? m.world.officiating.homeBoxOccupant : m.world.officiating.awayBoxOccupant;
    std::vector<hud::BoxedPlayer> boxed;
    boxed.reserve(box.entries.size());
    for (const BoxedPenalty& e : box.entries) {
        std::string name;
        if (e.skater >= 0 && e.skater <= 4) {
            // While a substitute plays the slot, the boxed player is its occupant.
            const std::int32_t id =
                occupants[e.skater] != 0 ? occupants[e.skater] : rink::SkatersOf(m.world, side)[e.skater].playerId;
            if (const Player* p = rink::FindRosterPlayerById(m.setup, side, id)) name = p->name;
        }
        boxed.push_back({name, e.remaining});
    }
    return boxed;
}

}  // namespace rink
