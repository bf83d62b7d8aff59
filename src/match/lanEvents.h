// The events that restate a match to a LAN client: the clock sync, the line
// on the ice, the statistics lines, the penalty boxes and the bundle a newly
// welcomed seat starts from; their wire record and how a client applies them.
#pragma once

#include <cstdint>
#include <span>

#include "match/lanSetup.h"
#include "match/matchEvents.h"
#include "match/rinkModel.h"

namespace rink {

void NetEmitLineChange(RinkModel& match, bool side);

void NetEmitResyncBundle(RinkModel& match);
void NetEmitClockSync(RinkModel& match);
void NetEmitStatLines(RinkModel& match);
void NetEmitGoalieLines(RinkModel& match);
// The units each side's line chip names, sent when they change (always with
// force): who is on the ice is not enough, a change under way is the host's.
void NetEmitLineUnits(RinkModel& match, bool force);

// The host's players by id and key, and the goalie it has in net.
LanRosterKeys RosterKeysOf(const RinkModel& match);
// A client maps the host's ids to its own players of the same keys, and puts
// the host's goalie in net without announcing a change.
void TakeHostRosterKeys(RinkModel& match, const LanRosterKeys& keys);
// The host's player ids among an event's fields turned into this client's:
// one it has no player for becomes -1 (nobody) once the host's keys came;
// before them (an older host) every id stays as it came.
void ToLocalPlayerIds(const RinkModel& match, MatchEvent kind, std::span<std::int32_t> fields);

// A client's clock, box clocks and period end between the host's clock
// syncs; called every client tick of play.
void NetClientFollowClock(RinkModel& match, float dt);
// What an event just applied on a client says of the host's clock: a
// whistle stops it until the host's next faceoff, whose countdown starts.
void NetClientHeardEvent(RinkModel& match, MatchEvent kind);

}  // namespace rink
