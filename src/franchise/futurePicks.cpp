// Seeding the franchise's future draft picks.
#include "franchise/futurePicks.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <tuple>

#include "franchise/development/holdDraft.h"
#include "franchise/franchise.h"
#include "league/defaultTeams.h"
#include "league/leagueTable.h"

// Builds and prunes a franchise's list of future picks, with year, round and original club as the
// identity of each pick. Seeding takes the draft league and round count from the franchise's
// league, then adds the picks missing from the list. Pruning finds the first season year whose
// draft is still ahead and erases the earlier picks. Both change the same vector in place, so
// references into it do not outlast a call.
std::string DraftLeagueFor(const std::string& league) {
    return std::string(LeagueOf(league).DraftLeague());
}

int DraftRoundsFor(const std::string& draftLeague) { return LeagueOf(draftLeague).Is(LeagueKind::Top, true) ? 6 : 7; }

// Existing picks are matched by original club, not by owner, so a traded pick still fills its
// place and is not created again for the club that gave it up. A pick no longer available blocks
// its place in the same way.
void SeedFuturePicks(Franchise& franchise, int firstYear, int years) {
    if (years <= 0) return;
    const std::string draftLeague = DraftLeagueFor(franchise.league);
    const int rounds = DraftRoundsFor(draftLeague);
    // The picks a franchise already holds, so a second seeding adds nothing.
    std::set<std::tuple<int32_t, int32_t, std::string>> held;
    for (const FuturePick& p : franchise.futurePicks) held.emplace(p.year, p.round, p.originalClub);
    for (int i = 0; i < years; ++i) {
        // The sum is taken in 64 bits because firstYear + i could overflow an int; seeding stops
        // at the last year an int32_t can hold.
        const int64_t year64 = static_cast<int64_t>(firstYear) + i;
        if (year64 > INT32_MAX) break;
        const auto year = static_cast<int32_t>(year64);
        for (const TeamInfo& club : DefaultTeams()) {
            if (club.League != draftLeague) continue;
            for (int32_t round = 1; round <= rounds; ++round) {
                // One emplace both tests and records the pick, so a club listed twice in the table
                // would still get one pick per round.
                if (!held.emplace(year, round, club.TeamID).second) continue;
                FuturePick pick;
                pick.year = year;
                pick.round = round;
                pick.originalClub = club.TeamID;
                pick.owner = club.TeamID;
                pick.available = true;
                franchise.futurePicks.push_back(std::move(pick));
            }
        }
    }
}

// Stops at INT32_MAX instead of overflowing.
int32_t PickDraftYear(int32_t pickYear) { return pickYear < INT32_MAX ? pickYear + 1 : pickYear; }

int32_t FirstUndraftedPickYear(const Franchise& franchise) {
    // A save may hold any two ints here: their sum stops at the int range.
    const auto year = static_cast<int32_t>(
        std::clamp<int64_t>(int64_t{franchise.startYear} + franchise.seasonIndex, INT32_MIN, INT32_MAX));
    // With a start year of 2024 and season index 1 the season year is 2025: the answer is 2025
    // before that draft is held and 2026 after it.
    return DraftHeldIn(franchise, year) && year < INT32_MAX ? year + 1 : year;
}

bool PickStillToBeDrafted(const FuturePick& pick, int32_t firstUndraftedYear) {
    return pick.available && pick.year >= firstUndraftedYear;
}

// Only the year decides here: unavailable picks of coming drafts stay, and go on blocking their
// places in SeedFuturePicks.
int DropPicksOfHeldDrafts(Franchise& franchise) {
    const int32_t first = FirstUndraftedPickYear(franchise);
    return static_cast<int>(
        std::erase_if(franchise.futurePicks, [first](const FuturePick& p) { return p.year < first; }));
}
