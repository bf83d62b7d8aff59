// The year end's dressing of the user's club from its own players.
#include "franchise/development/userClubDressing.h"

#include <algorithm>

#include "franchise/development/chainPulls.h"
#include "franchise/development/lineupCovers.h"
#include "franchise/development/rosterRepairPass.h"
#include "franchise/development/usedNames.h"
#include "franchise/dressChoice.h"
#include "franchise/franchiseLeagueRules.h"
#include "franchise/rosterMoves.h"
#include "franchise/season/chosenStrategy.h"
#include "franchise/season/playedLines.h"
#include "league/leagueRules.h"

namespace {

using rosterrepair::HealthyGoalies;
using rosterrepair::HealthyOfGroup;
using rosterrepair::MoveTo;
using rosterrepair::Pass;

constexpr const char* kShortOfForwardNote = "The main squad was short of a forward for the new season";
constexpr const char* kShortOfDefenceNote = "The main squad was short of a defenceman for the new season";
constexpr const char* kShortOfGoalieNote = "The main squad was short of a goalie for the new season";

void NoteShortSquad(Franchise& franchise, const std::string& club, size_t logged, const char* note) {
    for (size_t i = logged; i < franchise.transactions.size(); ++i) {
        Transaction& t = franchise.transactions[i];
        if (t.toClub == club && t.type == TransactionType::CallUp) t.notes = note;
    }
}

template <class List>
void InjuredDown(List& main, List& scratched) {
    const auto hurt = std::find_if(main.begin(), main.end(), [](const auto& entry) { return !IsHealthy(entry.injury); });
    if (hurt != main.end()) MoveTo(main, static_cast<size_t>(hurt - main.begin()), scratched);
}

// A healthy player of the farm squad moves to the main squad (he needs a
// number free on the squads that dress); false when he cannot. The name is
// a copy: the move takes his entry off the farm list.
bool FarmPlayerUp(Pass& pass, std::string name, uint64_t key, std::vector<std::string>& promoted) {
    if (!MovePlayerBetweenSquads(pass.franchise, key, pass.club, Squad::Farm, pass.club, Squad::Main).moved)
        return false;
    promoted.push_back(name);
    return true;
}

// One healthy skater of the group joins the main squad: the strongest of the
// farm squad, else, when they may give one, one its farm clubs give up as
// the year end's other call-ups take them (no loans). An injured main player
// then leaves a squad the newcomer made too large. False when nobody came.
bool OwnSkaterUp(Pass& pass, bool defence, bool fromFarmClubs, std::vector<std::string>& promoted) {
    FranchiseRoster& roster = pass.roster;
    const int before = HealthyOfGroup(roster.mainSkaters, defence);
    const size_t at = StrongestToDress(roster.farmSkaters, defence);
    const bool fromFarm = at != SIZE_MAX && FarmPlayerUp(pass, roster.farmSkaters[at].player.name,
                                                         roster.farmSkaters[at].player.key, promoted);
    if (!fromFarm) {
        if (!fromFarmClubs) return false;
        const size_t logged = pass.franchise.transactions.size();
        if (!PullSkaterFromChain(pass.franchise, roster, pass.affiliations, pass.club, pass.league, defence, true,
                                 pass.year, pass.day, false))
            return false;
        NoteShortSquad(pass.franchise, pass.club, logged, defence ? kShortOfDefenceNote : kShortOfForwardNote);
        promoted.push_back(roster.mainSkaters.back().player.name);
    }
    if (roster.mainSkaters.size() > static_cast<size_t>(kFullMainSkaters))
        InjuredDown(roster.mainSkaters, roster.scratchedSkaters);
    return HealthyOfGroup(roster.mainSkaters, defence) > before;
}

bool OwnGoalieUp(Pass& pass, bool fromFarmClubs, std::vector<std::string>& promoted) {
    FranchiseRoster& roster = pass.roster;
    const int before = HealthyGoalies(roster.mainGoalies);
    const size_t at = StrongestToDress(roster.farmGoalies);
    const bool fromFarm = at != SIZE_MAX && FarmPlayerUp(pass, roster.farmGoalies[at].player.name,
                                                         roster.farmGoalies[at].player.key, promoted);
    if (!fromFarm) {
        if (!fromFarmClubs) return false;
        const size_t logged = pass.franchise.transactions.size();
        if (!PullGoalieFromChain(pass.franchise, roster, pass.affiliations, pass.club, pass.league, pass.year,
                                 pass.day, false))
            return false;
        NoteShortSquad(pass.franchise, pass.club, logged, kShortOfGoalieNote);
        promoted.push_back(roster.mainGoalies.back().player.name);
    }
    if (roster.mainGoalies.size() > rosterrepair::kMaxMainGoalies)
        InjuredDown(roster.mainGoalies, roster.scratchedGoalies);
    return HealthyGoalies(roster.mainGoalies) > before;
}

// The names of the players the choice moved between the main and scratched
// squads: up onto `promoted`, down off it.
void NoteChoiceMoves(const FranchiseRoster& roster, const std::vector<uint64_t>& dressedBefore,
                     std::vector<std::string>& promoted) {
    const auto wasDressed = [&](uint64_t key) {
        return std::find(dressedBefore.begin(), dressedBefore.end(), key) != dressedBefore.end();
    };
    const auto up = [&](const auto& list) {
        for (const auto& e : list)
            if (!wasDressed(e.player.key)) promoted.push_back(e.player.name);
    };
    const auto down = [&](const auto& list) {
        for (const auto& e : list) {
            if (!wasDressed(e.player.key)) continue;
            const auto named = std::find(promoted.begin(), promoted.end(), e.player.name);
            if (named != promoted.end()) promoted.erase(named);
        }
    };
    up(roster.mainSkaters);
    up(roster.mainGoalies);
    down(roster.scratchedSkaters);
    down(roster.scratchedGoalies);
}

}  // namespace

int DressUserClub(Franchise& franchise, const AffiliationMap& affiliations, int day, bool fromFarmClubs,
                  std::vector<std::string>& promoted) {
    const std::string club = franchise.playerTeam;
    if (club.empty()) return 0;
    const std::string known = LeagueForTeam(club);
    UsedNames nobodyMinted;
    FranchiseRoster& roster = franchise.roster;
    Pass pass{franchise, affiliations, club, roster, day, true, nobodyMinted, CapSwitch::Off, nullptr,
              known.empty() ? franchise.league : known, SeasonYear(franchise)};
    std::vector<uint64_t> dressedBefore = rosterrepair::KeysOf(roster.mainSkaters);
    for (const FranchiseGoalie& g : roster.mainGoalies) dressedBefore.push_back(g.player.key);
    DressAsChosen(roster, ChooseDressed(roster));
    NoteChoiceMoves(roster, dressedBefore, promoted);
    for (const bool defence : {false, true})
        while (HealthyOfGroup(roster.mainSkaters, defence) < (defence ? kDressedDefence : kDressedForwards))
            if (!OwnSkaterUp(pass, defence, fromFarmClubs, promoted)) {
                ++pass.unmet;
                break;
            }
    while (HealthyGoalies(roster.mainGoalies) < kDressedGoalies)
        if (!OwnGoalieUp(pass, fromFarmClubs, promoted)) {
            ++pass.unmet;
            break;
        }
    // A goalie from the farm may be the stronger of the two.
    std::stable_sort(roster.mainGoalies.begin(), roster.mainGoalies.end(),
                     [](const FranchiseGoalie& a, const FranchiseGoalie& b) {
                         if (IsHealthy(a.injury) != IsHealthy(b.injury)) return IsHealthy(a.injury);
                         return GoalieOverallOf(a) > GoalieOverallOf(b);
                     });
    // The year end chose the club anew: no cover of the season before is
    // owed a return, but a player still hurt is owed the place of the
    // weakest it dressed in his stead.
    franchise.lineupCovers.clear();
    if (NamesAnyPlayer(franchise.lines)) {
        // The goalies dress in the order chosen, the starter first; the other
        // places the year end emptied are filled as the next game would.
        franchise.lines.goalies = {};
        size_t g = 0;
        for (const FranchiseGoalie& goalie : roster.mainGoalies)
            if (IsHealthy(goalie.injury) && g < franchise.lines.goalies.size())
                franchise.lines.goalies[g++] = goalie.player.key;
        SettlePlayedLines(roster, franchise.lines, ChosenStrategyFor(franchise.lines, club).style);
    }
    OwePlacesToTheInjured(roster, franchise.lines, franchise.lineupCovers);
    return pass.unmet;
}
