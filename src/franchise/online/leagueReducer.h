// The one function that changes an online league's franchise: every event,
// on the host inside its commit and on every joiner's replica, goes through
// ReduceLeagueEvent, which reads nothing but the franchise's saved members,
// the event and the roster hook of its context, so every peer that applies
// the same events in the same order holds the same franchise.
#pragma once

#include <string>

#include "franchise/online/leagueEvent.h"
#include "franchise/season/worldAdvance.h"

struct Franchise;

struct ReduceContext {
    // Match rosters for the world advance of a day event; may be empty.
    WorldRosterProvider rosterHook;
};

// True: the event was valid and has been applied. False: nothing changed
// (a playoff result that started the bracket and was then refused leaves
// the bracket), and the reason, when asked for, holds one short lower-case
// sentence.
bool ReduceLeagueEvent(Franchise& franchise, const LeagueEvent& event, std::string* reason = nullptr,
                       const ReduceContext* context = nullptr);

namespace league {

// The context every joiner passes, and the host for day events: a club's
// match roster from the database, home numbered from 1 and away from 1000.
ReduceContext DatabaseRosterContext();

}  // namespace league
