// The waiver board, its position labels and the players who may go down.
#include "franchise/market/waiverBoard.h"

#include <algorithm>

#include "franchise/franchise.h"
#include "franchise/market/waivers.h"
#include "franchise/rosterLookups.h"
#include "franchise/rosterMoves.h"
#include "league/leagueRules.h"

// Turns the pending waiver entries into display rows and settles which of them the user still
// sees. WaiverBoardFor joins each entry with the main lists of the club holding the player.
// UserWaiverBoard takes the rows of the user's club and drops those hidden by f.waiverPasses,
// which PassOverWaivers fills. WaiverClaimPossible weighs that filtered board together with
// DemotionCandidatesFor. Rows are copies, so they go stale once the franchise changes.
std::vector<WaiverBoardRow> WaiverBoardFor(const Franchise& f, const std::string& club) {
    std::vector<WaiverBoardRow> rows;
    if (!WaiverWireOpen(f)) return rows;
    for (const PendingWaiver& w : f.waivers) {
        // ProcessWaivers skips the same two clubs, so a row shown to either could not lead to a
        // claim.
        if (w.parent == club || w.club == club) continue;
        const FranchiseRoster* holder = RosterForClub(f, w.club);
        if (holder == nullptr) continue;
        for (const FranchisePlayer& p : holder->mainSkaters) {
            if (p.player.key != w.playerKey) continue;
            rows.push_back({w.playerKey, p.player.name, w.parent, w.club, SkaterOverallOf(p), p.contract.salary, false,
                            static_cast<int32_t>(p.player.role)});
        }
        for (const FranchiseGoalie& g : holder->mainGoalies) {
            if (g.player.key != w.playerKey) continue;
            rows.push_back({w.playerKey, g.player.name, w.parent, w.club, GoalieOverallOf(g), g.contract.salary, true, 1});
        }
    }
    return rows;
}

std::string PosOf(const WaiverBoardRow& row) {
    // The flag must be tested first: a goalie row carries position 1, which the skater labels
    // would turn into a centre.
    if (row.goalie) return GoaliePositionLabel();
    return SkaterPositionLabel(static_cast<LineupRole>(row.position));
}

std::vector<WaiverBoardRow> DemotionCandidatesFor(const Franchise& f, const std::string& club) {
    std::vector<WaiverBoardRow> rows;
    const FranchiseRoster* roster = RosterForClub(f, club);
    if (roster == nullptr) return rows;
    for (const FranchisePlayer& p : roster->scratchedSkaters) {
        if (!IsHealthy(p.injury) || IsEmergency(p.contract)) continue;
        rows.push_back({p.player.key, p.player.name, "", "", SkaterOverallOf(p), p.contract.salary, false,
                        static_cast<int32_t>(p.player.role)});
    }
    std::sort(rows.begin(), rows.end(), [](const WaiverBoardRow& a, const WaiverBoardRow& b) {
        // std::sort is not stable, so the key settles ties: two skaters at 64 with keys 12 and 7
        // come out as 7, 12.
        return a.overall != b.overall ? a.overall < b.overall : a.playerId < b.playerId;
    });
    return rows;
}

bool WaiverClaimPossible(const Franchise& f) {
    if (f.playerTeam.empty() || f.ignoreWaivers) return false;
    if (UserWaiverBoard(f).empty()) return false;
    const bool full = OrganisationCount(f.roster) >= OrgRosterCapFor(LeagueForTeam(f.playerTeam));
    return !full || !DemotionCandidatesFor(f, f.playerTeam).empty();
}

namespace {

bool Contains(const std::vector<PendingWaiver>& list, const PendingWaiver& entry) {
    return std::find(list.begin(), list.end(), entry) != list.end();
}

// The player waits on an entry the user passed over.
bool PassedOver(const Franchise& f, uint64_t key) {
    // A pass has to equal an entry still on the wire, not merely name the same player, so one left
    // over from a decided entry hides nobody.
    return std::any_of(f.waivers.begin(), f.waivers.end(), [&](const PendingWaiver& w) {
        return w.playerKey == key && Contains(f.waiverPasses, w);
    });
}

}  // namespace

std::vector<WaiverBoardRow> UserWaiverBoard(const Franchise& f) {
    std::vector<WaiverBoardRow> rows = WaiverBoardFor(f, f.playerTeam);
    if (f.waiverPasses.empty()) return rows;
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                              [&](const WaiverBoardRow& row) { return PassedOver(f, row.playerId); }),
               rows.end());
    return rows;
}

void PassOverWaivers(Franchise& f, const std::vector<uint64_t>& shown, const std::vector<uint64_t>& claimed) {
    DropDecidedWaiverPasses(f);
    auto& passes = f.waiverPasses;
    for (const uint64_t key : shown) {
        if (std::find(claimed.begin(), claimed.end(), key) != claimed.end()) continue;
        // Passes are stored as whole entries rather than keys. The Contains test keeps the list
        // free of duplicates when the same wire is left twice.
        for (const PendingWaiver& w : f.waivers)
            if (w.playerKey == key && !Contains(passes, w)) passes.push_back(w);
    }
}
