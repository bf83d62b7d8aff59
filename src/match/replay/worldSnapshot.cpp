// Flattening the match world into snapshot items.
#include "match/replay/worldSnapshot.h"

#include <cstdint>

#include "net/netSnapshot.h"
#include "match/replay/snapshotFrame.h"

namespace rink {

// The world is flattened into snapshot items in a fixed order, and the first item that does not
// fit stops the adding. Goalies are stored by net but sent by side, so GoalieOfSide translates
// between the two for each pass.
const GoalieComponent& GoalieOfSide(const MatchWorld& world, bool side) {
    // The home side defends the top net (0) while it attacks the bottom.
    const bool homeDefendsTop = world.clock.homeAttackDir == AttackDir::Bottom;
    // Side true is home. With home attacking the bottom, home gets goalie 0 and away 1; when the
    // attack direction flips, both comparisons flip too.
    return world.skaters.goalies[homeDefendsTop == side ? 0 : 1];
}

bool AddWorldItems(norvik::NetSnapshot& snapshot, const MatchWorld& world, const bool boxed[10]) {
    const std::int32_t rngWord = static_cast<std::int32_t>(world.rng);
    bool added = snapshot.AddItem(kItemRandom, 0, &rngWord, 1);
    // One buffer serves all three item kinds, as the skater item is the longest.
    std::int32_t words[kSkaterWords];
    for (int pass = 0; pass < 2 && added; ++pass) {
        const bool side = pass == 0;  // home first
        const OnIceSkater* skaters = side ? world.skaters.home : world.skaters.away;
        for (int slot = 0; slot < 5 && added; ++slot) {
            // The boxed array uses the same index as the item id, home 0 to 4 and then away 5 to
            // 9.
            SkaterItemWords(skaters[slot], pass, slot, boxed[pass * 5 + slot], words);
            added = snapshot.AddItem(kItemSkater, static_cast<std::uint16_t>(pass * 5 + slot), words, kSkaterWords);
        }
        GoalieItemWords(GoalieOfSide(world, side), pass, words);
        // The test of added comes first, so after a skater failed to fit the goalie is not added
        // either.
        added = added && snapshot.AddItem(kItemGoalie, static_cast<std::uint16_t>(pass), words, kGoalieWords);
    }
    const PuckState& p = world.puck;
    // The numeric value of the enum goes into the item, and ApplySnapshot accepts only 0 to 2, so
    // renumbering Possession would break the exchange.
    const auto holder = static_cast<std::int32_t>(p.possession);
    const PuckSnapInput puck{p.pos.x, p.pos.y, p.vel.x, p.vel.y, holder, p.carrierIndex};
    PuckItemWords(puck, words);
    return added && snapshot.AddItem(kItemPuck, 0, words, kPuckWords);
}

}  // namespace rink
