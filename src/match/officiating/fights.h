// Fights: the match-wide tension, the hit and whistle triggers, picking the
// two fighters, the invitation and its acceptance, matching roughing minors,
// the start of a fight and its presentation on the ice until it is resolved.
#pragma once

#include "match/rinkModel.h"

namespace rink {

void PresentFightLock(RinkModel& match, float dt);
void TickFightEcosystem(RinkModel& match, float dt);
bool MaybePostWhistleFight(RinkModel& match, float x, AttackDir dir);
bool FightingAllowed(const RinkModel& match);
void BookDeclinedTension(MatchWorld& world);
void StageFight(RinkModel& match, bool side);
void MaybeRetaliationFight(RinkModel& match, bool side, float stun);
bool BookMatchingRoughing(RinkModel& match, int homeSkater, int awaySkater, float x, AttackDir dir);
void TryStartFight(RinkModel& match, int homeSkater, int awaySkater);

// Whether the side's fighter (EnforcerOrProxy) is a designated enforcer.
bool EnforcerIsDesignated(const RinkModel& match, bool side);

}  // namespace rink
