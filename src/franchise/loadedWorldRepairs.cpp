// The repairs of an opened franchise world.
#include "franchise/loadedWorldRepairs.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "franchise/franchise.h"
#include "franchise/franchiseLog.h"
#include "franchise/renameClonedPlayers.h"
#include "franchise/rosterMoves.h"
#include "franchise/rosterWalk.h"

namespace {

// Runs the repairs over an opened world one after another and sums what each changed.
// CleanDraftRights works from one snapshot of player standings and loans, and builds a new list of
// rights instead of erasing from the old one.
constexpr int32_t kOldestDraftableAge = 24;
constexpr int32_t kRightsFollowAfterYears = 5;

}  // namespace

std::pair<int, int> CleanDraftRights(Franchise& franchise, int32_t year) {
    const std::map<uint64_t, PlayerStanding> standings = PlayerStandings(franchise);
    std::set<uint64_t> onLoan;
    for (const Loan& loan : franchise.loans) onLoan.insert(loan.playerKey);
    auto standingOf = [&](uint64_t key) -> const PlayerStanding* {
        const auto it = standings.find(key);
        return it == standings.end() ? nullptr : &it->second;
    };
    int dropped = 0;
    int moved = 0;
    std::vector<DraftRight> kept;
    kept.reserve(franchise.draftRights.size());
    // A copy, because the holder may change before it is moved into the kept list.
    for (DraftRight right : franchise.draftRights) {
        const PlayerStanding* s = standingOf(right.playerKey);
        const bool professional = s != nullptr && s->professional;
        // Outside a professional club, age 24 still passes and 25 does not. An unknown player
        // passes here if the right has a draft year.
        if (!professional && (right.draftYear == 0 || (s != nullptr && s->age > kOldestDraftableAge))) {
            ++dropped;
            continue;
        }
        // For year 2030 a right of 2025 is due and one of 2026 is kept as it stands. Year 0 is
        // excluded because the subtraction would make it look very old.
        if (right.draftYear != 0 && year - right.draftYear >= kRightsFollowAfterYears) {
            if (!professional || s->club.empty()) {
                ++dropped;
                continue;
            }
            // A loaned player's right stays with its holder, not the club where he now stands.
            if (onLoan.count(right.playerKey) == 0 && right.holder != s->club) {
                right.holder = s->club;
                ++moved;
            }
        }
        kept.push_back(std::move(right));
    }
    franchise.draftRights = std::move(kept);
    return {dropped, moved};
}

LoadedWorldRepairs RepairLoadedWorld(Franchise& franchise, const AffiliationMap& affiliations, const ToneLookup& tones) {
    LoadedWorldRepairs done;
    done.claimed = ClaimUnownedProfessionals(franchise, affiliations);
    std::tie(done.rightsDropped, done.rightsMoved) = CleanDraftRights(franchise, SeasonYear(franchise));
    done.renamed = RenameClonedPlayers(franchise);
    ForEachRoster(franchise, [&](const std::string&, FranchiseRoster& roster) {
        const auto [renumbered, sharing] = RepairDuplicateNumbers(roster);
        done.renumbered += renumbered;
        done.stillSharing += sharing;
    });
    // An empty look-up skips the step, leaving its count at 0.
    if (tones) {
        // The season's own roster block is healed separately from the rosters walked below.
        done.tonesRestored += HealAuthoredTones(franchise.season.roster, tones);
        ForEachRoster(franchise, [&](const std::string&, FranchiseRoster& roster) {
            done.tonesRestored += HealAuthoredTones(roster, tones);
        });
    }
    return done;
}
