// Putting roster players on the ice: stamping one player into a slot, with
// his form, clutch boost and abilities, and clearing the line changes.
#include "match/rinkModelSkaters.h"

#include "match/rinkModel.h"

#include <algorithm>

#include "league/skinTones.h"
#include "league/starTiers.h"
#include "match/seasonForm.h"
#include "match/rinkModelBuild.h"

namespace rink {
namespace {

// Writes a roster player into an on-ice slot, building his match ratings in layers: season form,
// then the hot group, then the clutch boost. The overall is measured before the clutch layer and
// feeds both that boost and the star tier, while abilities come from the finished ratings. The
// boost depends on the clock and score at the moment of stamping, so a skater keeps what he was
// given until he is stamped again.
SkaterRatings ApplyClutchBoost(const RinkModel& match, const SkaterRatings& ratings, int overall, bool side) {
    // The lead is seen from the skater's own side: at home 2, away 3 it is -1 for home and 1 for
    // away.
    const int lead = side ? match.world.clock.homeScore - match.world.clock.awayScore
                          : match.world.clock.awayScore - match.world.clock.homeScore;
    const bool late = match.world.clock.period > match.world.clock.regulationPeriods ||
                      (match.world.clock.period == match.world.clock.regulationPeriods && lead > 1);
    return ClutchBoostedRatings(ratings, overall, StarTierFor(match.setup.config.league), late);
}

}  // namespace
}  // namespace rink

namespace rink {

void StampSkater(RinkModel& match, bool side, int slot, const Player& player) {
    if (slot < 0 || slot > 4) {
        match.logger.Err("RinkState: no on-ice slot " + std::to_string(slot) + " to stamp a skater into");
        return;
    }
    OnIceSkater& s = rink::SkatersOf(match.world, side)[slot];
    // Logged before anything is written, so the old id and position are still those of the skater
    // being replaced.
    if (match.setup.debug) {
        match.logger.Log("IDENT slot=" + std::to_string(slot) + (side ? " home" : " away") +
                         " old=" + std::to_string(s.playerId) + " new=" + std::to_string(player.id) +
                         " pos=" + std::to_string(static_cast<long long>(s.pos.x)) + "," +
                         std::to_string(static_cast<long long>(s.pos.y)) +
                         " carrier=" + std::to_string(match.world.puck.carrierIndex) +
                         " poss=" + std::to_string(static_cast<int>(match.world.puck.possession)));
    }
    const RosterStreaks& streaks = rink::StreaksOf(match.setup, side);
    SkaterRatings ratings = player.ratings;
    if (const FormLine* form = FormOf(streaks, player.id); form != nullptr && form->grade != 0)
        ratings = FormAdjustedRatings(ratings, form->grade, form->kind);
    // The hot group stacks on top of the form change, so a player with both gets both.
    if (std::find(streaks.hotGroup.begin(), streaks.hotGroup.end(), player.id) != streaks.hotGroup.end())
        ratings = HotGroupRatings(ratings);
    // Taken before the clutch boost, so a star tier does not move with the score.
    const int overall = SkaterOverall(ratings);
    ratings = ApplyClutchBoost(match, ratings, overall, side);

    s.playerId = player.id;
    s.hand = player.hand;
    s.ratings = ratings;
    s.starTier = StarTierOf(overall, StarTierFor(rink::LeagueOfSide(match.setup, side)));
    s.skinTone = ResolveSkinTone(player.skinTone, player.nationality, player.key);
    s.bodyType = BodyTypeFor(player.height, player.weight);
    // A CPU side's ability bases come from tuning entries 0 to 3; a human side uses the defaults
    // of AbilityBases.
    const AbilityBases bases = rink::IsCpu(match.control, side)
                                   ? AbilityBases{match.setup.aiTuning[0], match.setup.aiTuning[1],
                                                  match.setup.aiTuning[2], match.setup.aiTuning[3]}
                                   : AbilityBases{};
    StampAbilities(s, ratings, bases);
    s.position = static_cast<std::int32_t>(player.role);
    // Energy is remembered by player id, not by slot, so a man coming back resumes at his stored
    // value. One with no entry starts at 1.0.
    const auto energy = match.world.skaters.energyMemory.find(player.id);
    s.energy = energy != match.world.skaters.energyMemory.end() ? energy->second : 1.0f;
    s.bursting = false;
    s.stampCounter = 0;
}

void ClearLineChanges(MatchWorld& world) {
    for (auto& side : world.skaters.lineChanges)
        for (LineChangeSlot& slot : side) slot = LineChangeSlot{};
}

}  // namespace rink
