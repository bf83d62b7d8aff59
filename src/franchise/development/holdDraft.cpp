// The whole yearly draft at once.
#include "franchise/development/holdDraft.h"

#include <map>

#include "franchise/development/draftPicks.h"
#include "franchise/development/draftRun.h"
#include "franchise/development/draftedKeys.h"
#include "franchise/franchise.h"
#include "franchise/futurePicks.h"
#include "league/defaultTeams.h"

// Runs a whole year's draft in one call and answers whether a year's draft has already taken
// place. HoldDraft builds the class from the world's rosters, orders the picks, hands traded ones
// to their new owners, gives clubs a scouting board and lets those boards decide the run. Only
// then are the picks applied to the franchise and the class ranks archived. The same season year
// runs through the traded picks, the board seeds and the records.
bool DraftHeldThisYear(const Franchise& franchise) { return DraftHeldIn(franchise, SeasonYear(franchise)); }

// Either list is enough on its own. A right of that year with both round and pick at 0 does not
// count as evidence of a draft.
bool DraftHeldIn(const Franchise& franchise, int32_t year) {
    for (const DraftRecord& record : franchise.draftPicks)
        if (record.year == year) return true;
    for (const DraftRight& right : franchise.draftRights)
        if (right.draftYear == year && (right.round > 0 || right.pickNumber > 0)) return true;
    return false;
}

std::vector<DraftPick> OrderWithTradedPicks(const Franchise& franchise, const Standings& table,
                                            const std::string& draftLeague, int32_t year) {
    std::vector<DraftPick> picks = BuildDraftOrder(table, DraftRoundsFor(draftLeague));
    for (DraftPick& pick : picks) {
        for (const FuturePick& future : franchise.futurePicks) {
            if (future.year == year && future.round == pick.round && future.originalClub == pick.issuingClub) {
                // Only the owner changes; the issuing club stays. A round 2 pick issued by A with
                // a matching future pick owned by B is made by B. Without a match the owner set by
                // BuildDraftOrder stands.
                pick.owner = future.owner;
                break;
            }
        }
    }
    return picks;
}

std::map<std::string, std::vector<uint32_t>> DraftBoardOrders(const std::vector<DraftProspect>& draftClass,
                                                              const std::string& draftLeague, int32_t year,
                                                              const std::vector<TeamInfo>& clubs) {
    std::map<std::string, std::vector<uint32_t>> boards;
    for (const TeamInfo& club : clubs.empty() ? DefaultTeams() : clubs) {
        // Checking for an existing board before scouting avoids ranking the whole class again for
        // a repeated club.
        if (club.League != draftLeague || boards.count(club.TeamID) != 0) continue;
        boards.emplace(club.TeamID, ScoutBoardOrder(draftClass, club.TeamID, static_cast<uint32_t>(year)));
    }
    return boards;
}

HeldDraft HoldDraft(Franchise& franchise, const Standings& standings, const FinishWorldSeasonsFn& finishWorldSeasons,
                    const std::vector<TeamInfo>& clubs) {
    HeldDraft held;
    DraftSetup setup = BuildDraftSetup(franchise, standings);
    if (!setup.hasStandings && finishWorldSeasons) {
        finishWorldSeasons(franchise);
        // The first setup was taken before the other seasons were finished, so it has to be built
        // again to see their results.
        setup = BuildDraftSetup(franchise, standings);
    }
    if (!setup.hasStandings) return held;

    held.draftClass = BuildDraftClass(setup.rosters, DraftedKeys(franchise), setup.league);
    // Returning here leaves held false, with no pick applied and no ranks archived.
    if (held.draftClass.empty()) return held;
    // The class owns copies of what it needs; the roster copies can go.
    setup.rosters.clear();

    const int32_t year = SeasonYear(franchise);
    Standings table;
    // The rows are moved out, so setup.standings must not be read after this; setup.league still
    // is.
    table.rows = std::move(setup.standings);
    held.picks = OrderWithTradedPicks(franchise, table, setup.league, year);
    // Only the boards' orders decide the picks; the rows a screen shows are not needed.
    std::map<std::string, std::vector<uint32_t>> boards = DraftBoardOrders(held.draftClass, setup.league, year, clubs);
    RunDraft(held.draftClass, held.picks, BoardOrderDecider(std::move(boards)));
    // Runs after the draft is complete, because RunDraft is what fills in the chosen players.
    for (const DraftPick& pick : held.picks) ApplyDraftPick(franchise, pick, held.draftClass, year);
    ArchiveDraftClassRanks(franchise, held.draftClass, year);
    held.held = true;
    return held;
}
