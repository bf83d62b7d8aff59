// Preparing and running an entry draft: what the draft needs from the
// franchise, every club's own scouted view of the class, the computer clubs'
// choice rule built from those views, and the walk of the order that fills
// every pick. Recording the picks is draftPicks.h.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "franchise/development/draftClass.h"
#include "franchise/development/draftOrder.h"
#include "franchise/franchiseRoster.h"
#include "franchise/standings.h"

struct Franchise;

struct DraftSetup {
    std::string league;  // "TOP_LEAGUE" or "WOMEN_TOP_LEAGUE"
    std::map<std::string, FranchiseRoster> rosters;  // the world's, plus the user's club below the draft league
    std::vector<StandingsRow> standings;             // the draft league's final table
    bool hasStandings = false;
};

// `standings` are those of the user's current season; they fix the order
// when the user plays in the draft league. Below it the stored season of the
// draft league gives them once it is complete (else hasStandings stays false).
DraftSetup BuildDraftSetup(const Franchise& franchise, const Standings& standings);

// A prospect as one club's scouts see him.
struct ScoutedProspect {
    DraftProspect prospect;
    int32_t scouted = 0;     // potential plus the club's error
    std::string projection;  // ProjectionLabel of scouted and group

    bool operator==(const ScoutedProspect&) const = default;
};

// The club's misjudgement of one prospect, -10..10: a hash of the club,
// the seed and the key drives three generator steps, scaled by youth and a
// European league.
int32_t ScoutingError(const std::string& club, uint32_t seed, uint64_t key, int32_t age, const std::string& league);

// The club's board of the class, best first for that club (ranked within
// position groups on the scouted rating, ties by key).
std::vector<ScoutedProspect> ScoutBoard(const std::vector<DraftProspect>& draftClass, const std::string& club,
                                        uint32_t seed);

// The class index a club picks, or -1 for no preference.
using DraftChooser = std::function<int32_t(const std::string& club, const std::vector<DraftProspect>& draftClass,
                                           const std::vector<bool>& taken)>;

// Picks the first untaken prospect of the club's board; -1 for a club
// without a board. Copies share the boards and the key index.
DraftChooser ScoutedDecider(std::map<std::string, std::vector<ScoutedProspect>> boards);

// Fills chosenKey of every pick in order; a missing, refused or -1 choice
// takes the best remaining prospect by class rank; nobody left leaves key 0.
void RunDraft(const std::vector<DraftProspect>& draftClass, std::vector<DraftPick>& picks,
              const DraftChooser& chooser);
