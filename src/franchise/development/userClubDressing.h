// The year end's dressing of the user's club: who dresses is chosen as the
// line editor's automatic lines choose, and a group still short takes the
// club's own farm players, then, when allowed, its farm clubs' players.
#pragma once

#include <string>
#include <vector>

struct Franchise;
struct AffiliationMap;

// The user's club after an off-season step: the strongest healthy players
// of its main and scratched squads dress (12 forwards, 6 defencemen, 2
// goalies, the best goalie first) and the others are scratched; a group
// still short takes the strongest healthy players of its farm squad, then,
// with `fromFarmClubs`, the ready players of its farm clubs whose rights it
// holds (each call-up saying why). Nobody is signed. The covers of the
// season before end, and lines the user set have their emptied places
// filled with the starter first. The names moved up are appended to
// `promoted`, and a name on it of a player scratched leaves it. Returns the
// places left open.
int DressUserClub(Franchise& franchise, const AffiliationMap& affiliations, int day, bool fromFarmClubs,
                  std::vector<std::string>& promoted);
