// Putting roster players on the ice: stamping one player into a slot, with
// his form, clutch boost and abilities, and clearing the line changes.
#include "rink/model/rinkModel.h"

#include <algorithm>

#include "league/skinTones.h"
#include "league/starTiers.h"
#include "rink/model/seasonForm.h"

// Puts roster players into a side's five on-ice slots. StampSkater layers the ratings in a fixed
// order, first form, then the hot group, then the clutch boost from this method, and derives the
// abilities from the result. The overall is taken before the clutch boost, so form can move a
// skater's star tier but the boost cannot. ClearLineChanges separately resets the line-change
// slots of both sides.
SkaterRatings RinkModel::ApplyClutchBoost(const SkaterRatings& ratings, int overall, bool side) const {
    const int lead =
        side ? world.clock.homeScore - world.clock.awayScore : world.clock.awayScore - world.clock.homeScore;
    const bool late = world.clock.period > world.clock.regulationPeriods ||
                      (world.clock.period == world.clock.regulationPeriods && lead > 1);
    return ClutchBoostedRatings(ratings, overall, StarTierFor(setup.config.league), late);
}

void RinkModel::StampSkater(bool side, int slot, const Player& player) {
    // A side has slots 0 to 4. Any other slot is logged and nothing is written.
    if (slot < 0 || slot > 4) {
        logger.Err("RinkState: no on-ice slot " + std::to_string(slot) + " to stamp a skater into");
        return;
    }
    OnIceSkater& s = SkatersOf(side)[slot];
    // Logged before the slot is overwritten, while the old player id is still there.
    if (setup.debug) {
        logger.Log(
            "IDENT slot=" + std::to_string(slot) + (side ? " home" : " away") + " old=" + std::to_string(s.playerId) +
            " new=" + std::to_string(player.id) + " pos=" + std::to_string(static_cast<long long>(s.pos.x)) + "," +
            std::to_string(static_cast<long long>(s.pos.y)) + " carrier=" + std::to_string(world.puck.carrierIndex) +
            " poss=" + std::to_string(static_cast<int>(world.puck.possession)));
    }
    const RosterStreaks& streaks = StreaksOf(side);
    // Works on a copy. The roster keeps the plain ratings, so stamping the same player again does
    // not pile one boost on another.
    SkaterRatings ratings = player.ratings;
    if (const FormLine* form = FormOf(streaks, player.id); form != nullptr && form->grade != 0)
        ratings = FormAdjustedRatings(ratings, form->grade, form->kind);
    if (std::find(streaks.hotGroup.begin(), streaks.hotGroup.end(), player.id) != streaks.hotGroup.end())
        ratings = HotGroupRatings(ratings);
    const int overall = SkaterOverall(ratings);
    ratings = ApplyClutchBoost(ratings, overall, side);

    s.playerId = player.id;
    s.hand = player.hand;
    s.ratings = ratings;
    s.starTier = StarTierOf(overall, StarTierFor(LeagueOfSide(side)));
    s.skinTone = ResolveSkinTone(player.skinTone, player.nationality, player.key);
    s.bodyType = BodyTypeFor(player.height, player.weight);
    // A CPU side takes its bases from the difficulty, for example 150, 0.5, 70 and 22 on the
    // middle one. A human side uses the defaults of AbilityBases.
    const AbilityBases bases =
        IsCpu(side) ? AbilityBases{setup.aiTuning[0], setup.aiTuning[1], setup.aiTuning[2], setup.aiTuning[3]}
                    : AbilityBases{};
    StampAbilities(s, ratings, bases);
    s.position = static_cast<std::int32_t>(player.role);
    // A remembered energy of 0.4 is restored as 0.4, and a player with no entry starts full at 1.
    // Using find keeps the lookup from adding an entry.
    const auto energy = world.skaters.energyMemory.find(player.id);
    s.energy = energy != world.skaters.energyMemory.end() ? energy->second : 1.0f;
    // Cleared so that the burst state of the slot's last occupant does not pass to the new one.
    s.bursting = false;
    s.stampCounter = 0;
}

void RinkModel::ClearLineChanges() {
    for (auto& side : world.skaters.lineChanges)
        for (LineChangeSlot& slot : side) slot = LineChangeSlot{};
}
