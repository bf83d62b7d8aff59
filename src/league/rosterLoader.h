// Club rosters for the rest of the program, by club id: from the preferred
// league database when it opens (national teams picked from a nation's
// players), generated from the club id when it does not, so a match can
// always be played. Each call opens the database anew and closes it.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "league/roster.h"

class RosterSession;

// `firstId` numbers the players of a roster generated without a database
// (first id, first id + 1, ...); stored rosters carry their PlayerIDs.
Roster LoadRoster(const std::string& clubId, int firstId);

// Many clubs over one connection and one transaction: the way to load a
// whole league world (the first load of every club seeds the database).
// Without a database the i-th roster is generated from first id + i.
std::vector<Roster> LoadRosters(const std::vector<std::string>& clubIds, int firstId);
// The same through a session whose batch the caller holds open.
std::vector<Roster> LoadRosters(RosterSession& session, const std::vector<std::string>& clubIds);

// National teams as LoadRosters gives them, picked from every club of their
// gender: a club's roster is stored only when it is first loaded, so the
// clubs of the world (every league of that gender with a world of its own)
// are loaded first in the same batch, and a nation's players on a club that
// nothing has opened yet still count.
std::vector<Roster> LoadNationalRosters(const std::vector<std::string>& nationalIds, int firstId);

// PlayerIDs of the custom players in the preferred database; empty when it
// does not open.
std::set<int> LoadAuthoredPlayerIds();
