// The yearly entry draft held at once, without a screen: setup, class, order,
// traded picks, every club's board, the run, the picks recorded and the class
// ranks archived. The season hub and the year runner call it after the playoffs.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "franchise/development/draftClass.h"
#include "franchise/development/draftOrder.h"
#include "franchise/standings.h"
#include "league/teamInfo.h"

struct Franchise;

struct HeldDraft {
    bool held = false;                  // false: no standings or an empty class
    std::vector<DraftPick> picks;       // in pick order, chosen keys filled
    std::vector<DraftProspect> draftClass;
};

// Finishes the other leagues' seasons, so that the draft league's table is
// complete when the user plays below it.
using FinishWorldSeasonsFn = std::function<void(Franchise&)>;

// Whether this year's draft is over: a draft record of the season year, or a
// drafted player's right of that year with a round or an overall pick.
bool DraftHeldThisYear(const Franchise& franchise);
// The same for the draft of a given season year.
bool DraftHeldIn(const Franchise& franchise, int32_t year);

// The draft order of the year from the draft league's final table, each pick
// owned by the club holding the matching future pick (the first of the
// list), whether or not that pick is still live.
std::vector<DraftPick> OrderWithTradedPicks(const Franchise& franchise, const Standings& table,
                                            const std::string& draftLeague, int32_t year);

// One board order per club of the draft league in `clubs` (DefaultTeams when
// empty; a club listed twice keeps its first board), seeded with the year.
std::map<std::string, std::vector<uint32_t>> DraftBoardOrders(const std::vector<DraftProspect>& draftClass,
                                                              const std::string& draftLeague, int32_t year,
                                                              const std::vector<TeamInfo>& clubs = {});

// `standings` are the user's current season's; `clubs` the club list whose
// draft-league clubs get a board (DefaultTeams when empty). The caller checks
// that this year's draft is still owed. The year stamped on the picks and
// seeding every board is the franchise's season year.
HeldDraft HoldDraft(Franchise& franchise, const Standings& standings, const FinishWorldSeasonsFn& finishWorldSeasons = {},
                    const std::vector<TeamInfo>& clubs = {});
