// National squads in a franchise world: squads back to rosters, the user's
// men on them, fillers for short nations and the mending of older fillers.
#include "franchise/cupWorldSquads.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "franchise/development/generatedPlayers.h"
#include "franchise/franchise.h"
#include "franchise/livingPlayer.h"
#include "franchise/rosterMoves.h"
#include "franchise/rosterWalk.h"
#include "league/rosterGenerator.h"

namespace season {

namespace {

// Turns a national squad's player keys back into a roster, counts the user's men among them, and
// puts filler free agents into the pool for nations that cannot field a squad.
// MintInternationalFillers collects the world's candidates, has ShortNations measure what each
// nation lacks, and serves that list from the front. RepairLegacyInternationalFillers is a
// separate pass that lifts very low rated players to the rating the fillers get. The squad queries
// read the franchise without changing it, while minting and repairing edit its rosters in place.
constexpr int32_t kFillerRating = 12;
// Older fillers were made with ratings this low or lower in all.
constexpr int32_t kLegacySkaterSum = 27;
constexpr int32_t kLegacyGoalieSum = 9;
constexpr int kFillerLine = 10;  // the generators' slot for a filler
constexpr int kNumberSpan = 96;  // numbers 2 to 97
constexpr int32_t kLowestNumber = 2;

// Every roster of the world in the order its players are searched: the
// user's club, the pool, then the other clubs by id.
template <class FranchiseT, class Fn>
void ForEachSearchedRoster(FranchiseT& franchise, Fn&& fn) {
    fn(franchise.roster);
    fn(franchise.freeAgentPool);
    ForEachWorldRoster(franchise, [&](const std::string&, auto& roster) { fn(roster); });
}

// Wraps the generated number into 2 to 97, then walks upward in a circle to the first number not
// worn. A generated 100 becomes 4; a generated 1 becomes 97, and if 97 is worn the walk goes on at
// 2.
int32_t FillerNumber(int32_t generated, const std::unordered_set<int32_t>& worn) {
    // The remainder of a negative number is negative in C++, so the span is added and the
    // remainder taken again to keep b between 0 and 95.
    const int32_t b = ((generated - kLowestNumber) % kNumberSpan + kNumberSpan) % kNumberSpan;
    const int32_t first = b + kLowestNumber;
    if (worn.count(first) == 0) return first;
    for (int32_t k = 1; k <= kNumberSpan; ++k) {
        const int32_t number = (b + k) % kNumberSpan + kLowestNumber;
        if (worn.count(number) == 0) return number;
    }
    // With all 96 numbers worn the filler shares the wrapped number, so the caller gets one in
    // range even then.
    return first;
}

// The numbers worn in the pool's main and scratched lists.
std::unordered_set<int32_t> PoolNumbers(const FranchiseRoster& pool) {
    std::unordered_set<int32_t> worn;
    for (Squad squad : {Squad::Main, Squad::Scratched}) {
        for (const FranchisePlayer& p : SkatersOf(pool, squad)) worn.insert(p.player.jersey);
        for (const FranchiseGoalie& g : GoaliesOf(pool, squad)) worn.insert(g.player.jersey);
    }
    return worn;
}

// The sum decides whether a player is touched at all; after that each rating is raised on its own
// and higher ones stay. Thirteen ratings of 1 and one of 14 add up to 27, so the ones become 12
// and the 14 remains. A raised skater adds up to at least 168, so a second run leaves him alone.
template <class Ratings>
void RaiseIfLegacyFiller(Ratings& ratings, int32_t legacySum) {
    int64_t sum = 0;
    for (int i = 0; i < Ratings::kCount; ++i) sum += ratings[i];
    if (sum > legacySum) return;
    for (int i = 0; i < Ratings::kCount; ++i) ratings[i] = std::max(ratings[i], kFillerRating);
}

}  // namespace

FranchiseRoster FranchiseSquadFor(const Franchise& franchise, const NationalSquad& squad) {
    // The maps point into the franchise's own rosters, which must not change until the chosen
    // players have been copied out below.
    std::unordered_map<uint64_t, const FranchisePlayer*> skaters;
    std::unordered_map<uint64_t, const FranchiseGoalie*> goalies;
    ForEachSearchedRoster(franchise, [&](const FranchiseRoster& roster) {
        // emplace does nothing when the key is already present, so the search order decides which
        // copy of a player is used.
        ForEachEntry(
            roster, [&](const FranchisePlayer& p) { skaters.emplace(p.player.key, &p); },
            [&](const FranchiseGoalie& g) { goalies.emplace(g.player.key, &g); });
    });
    FranchiseRoster out;
    // The stored count is cut to the squad's capacity before it serves as an index; a negative
    // count reads no keys.
    const int skaterCount = std::clamp(squad.skaterCount, 0, kSquadSkaters);
    for (int i = 0; i < skaterCount; ++i) {
        const auto it = skaters.find(squad.skaters[static_cast<size_t>(i)]);
        if (it != skaters.end()) out.mainSkaters.push_back(*it->second);
    }
    const int goalieCount = std::clamp(squad.goalieCount, 0, kSquadGoalies);
    for (int i = 0; i < goalieCount; ++i) {
        const auto it = goalies.find(squad.goalies[static_cast<size_t>(i)]);
        if (it != goalies.end()) out.mainGoalies.push_back(*it->second);
    }
    // Numbers are mended while the injured are still in the lists, so their jerseys take part as
    // well. Only the copies in this roster are renumbered, not the players in the franchise.
    RepairDuplicateNumbers(out);
    std::erase_if(out.mainSkaters, [](const FranchisePlayer& p) { return !IsHealthy(p.injury); });
    std::erase_if(out.mainGoalies, [](const FranchiseGoalie& g) { return !IsHealthy(g.injury); });
    return out;
}

// Gathers the squad's keys, looks them all up in one call and counts those whose club is the
// user's. A key that no living player has counts for nothing.
int PlayerClubMenOnSquad(const Franchise& franchise, const NationalSquad& squad) {
    std::vector<uint64_t> keys;
    const int skaterCount = std::clamp(squad.skaterCount, 0, kSquadSkaters);
    const int goalieCount = std::clamp(squad.goalieCount, 0, kSquadGoalies);
    for (int i = 0; i < skaterCount; ++i) keys.push_back(squad.skaters[static_cast<size_t>(i)]);
    for (int i = 0; i < goalieCount; ++i) keys.push_back(squad.goalies[static_cast<size_t>(i)]);
    const auto found = FindLivingPlayers(franchise, std::unordered_set<uint64_t>(keys.begin(), keys.end()));
    int men = 0;
    // The loop runs over the list rather than the set, so a key listed twice is counted twice.
    for (uint64_t key : keys) {
        const auto it = found.find(key);
        if (it != found.end() && it->second.club == franchise.playerTeam) ++men;
    }
    return men;
}

std::vector<NationShortfall> ShortNations(const std::vector<IntlCandidate>& candidates) {
    const std::array<NationCount, kNationalityCount> counts = CountByNation(candidates);
    std::vector<NationShortfall> shortfalls;
    for (int i = 0; i < kNationalityCount; ++i) {
        const NationCount& c = counts[static_cast<size_t>(i)];
        // A nation without a single candidate is left out as well, so no squad is ever built from
        // fillers alone.
        if (c.forwards + c.defence + c.goalies == 0 || IsViable(c)) continue;
        // Each position is floored at zero, so a surplus in one does not make up for a lack in
        // another: 15 forwards, 4 defencemen and 2 goalies still miss 2 defencemen.
        shortfalls.push_back({static_cast<Nationality>(i), std::max(0, kViableForwards - c.forwards),
                              std::max(0, kViableDefence - c.defence), std::max(0, kViableGoalies - c.goalies)});
    }
    auto missing = [](const NationShortfall& s) {
        return s.missingForwards + s.missingDefence + s.missingGoalies;
    };
    std::stable_sort(shortfalls.begin(), shortfalls.end(),
                     [&](const NationShortfall& a, const NationShortfall& b) { return missing(a) < missing(b); });
    return shortfalls;
}

int MintInternationalFillers(Franchise& franchise, const std::string& league, const std::string& club,
                             int wantedFieldSize) {
    std::vector<IntlCandidate> candidates;
    CollectWorldCandidates(franchise, candidates);
    const int needed = wantedFieldSize - static_cast<int>(RankedViableNations(candidates).size());
    // Besides ending early when enough nations are viable, this keeps a negative number from
    // turning into a huge size_t further down.
    if (needed < 1) return 0;
    const std::vector<NationShortfall> shortfalls = ShortNations(candidates);
    const TeamRosterTemplate tmpl = TeamTemplate(club);
    FranchiseRoster& pool = franchise.freeAgentPool;
    // Read once from the pool and then extended with each filler, so fillers made in the same call
    // avoid each other's numbers too.
    std::unordered_set<int32_t> worn = PoolNumbers(pool);
    int made = 0;
    // Each nation served becomes one more viable nation, so with 8 wanted and 6 viable the first
    // two in the list are filled up.
    const size_t nations = std::min(shortfalls.size(), static_cast<size_t>(needed));
    for (size_t n = 0; n < nations; ++n) {
        const NationShortfall& s = shortfalls[n];
        // The seed depends on the nation alone. Index 0 gives 24300, so its forwards count up from
        // 24300, its defencemen from 24400 and its goalies from 24500; the shortfalls are far
        // below 100, so the three ranges stay apart.
        const uint32_t base = (static_cast<uint32_t>(NationalityIndex(s.nation)) * 97u + 1u) ^ 0x5EEDu;
        auto skater = [&](LineupRole role, uint32_t seed) {
            FranchisePlayer filler;
            filler.player = GenerateSkaterAtSlot(club, tmpl, league, false, role, kFillerLine,
                                                 static_cast<int>(seed), nullptr);
            // Nationality, ratings, key and jersey replace what the generator gave; the rest of
            // the player stays as generated.
            filler.player.nationality = s.nation;
            for (int i = 0; i < SkaterRatings::kCount; ++i) filler.player.ratings[i] = kFillerRating;
            filler.player.key = MintPlayerKey(franchise);
            filler.player.jersey = FillerNumber(filler.player.jersey, worn);
            worn.insert(filler.player.jersey);
            pool.mainSkaters.push_back(std::move(filler));
            ++made;
        };
        // Every missing forward is made a left wing and every missing defenceman a left defender,
        // since the shortfall counts forwards and defence as groups, not by side.
        for (int32_t i = 0; i < s.missingForwards; ++i) skater(LineupRole::LeftWing, base + static_cast<uint32_t>(i));
        for (int32_t i = 0; i < s.missingDefence; ++i)
            skater(LineupRole::LeftDefence, base + 100u + static_cast<uint32_t>(i));
        for (int32_t i = 0; i < s.missingGoalies; ++i) {
            FranchiseGoalie filler;
            filler.player = GenerateGoalieAtSlot(club, tmpl, league, false, kFillerLine,
                                                 static_cast<int>(base + 200u + static_cast<uint32_t>(i)), nullptr);
            filler.player.nationality = s.nation;
            for (int r = 0; r < GoalieRatings::kCount; ++r) filler.player.ratings[r] = kFillerRating;
            filler.player.key = MintPlayerKey(franchise);
            filler.player.jersey = FillerNumber(filler.player.jersey, worn);
            worn.insert(filler.player.jersey);
            pool.mainGoalies.push_back(std::move(filler));
            ++made;
        }
    }
    return made;
}

int RepairLegacyInternationalFillers(Franchise& franchise) {
    int raised = 0;
    auto repair = [&](FranchiseRoster& roster) {
        ForEachEntry(
            roster,
            [&](FranchisePlayer& p) {
                const SkaterRatings before = p.player.ratings;
                RaiseIfLegacyFiller(p.player.ratings, kLegacySkaterSum);
                // Comparing with the copy taken before counts only players whose ratings really
                // changed.
                if (!(before == p.player.ratings)) ++raised;
            },
            [&](FranchiseGoalie& g) {
                const GoalieRatings before = g.player.ratings;
                RaiseIfLegacyFiller(g.player.ratings, kLegacyGoalieSum);
                if (!(before == g.player.ratings)) ++raised;
            });
    };
    // The user's roster and the pool are members of their own beside the club map, so each gets
    // its own call.
    for (auto& [club, roster] : franchise.clubRosters) repair(roster);
    repair(franchise.roster);
    repair(franchise.freeAgentPool);
    return raised;
}

}  // namespace season
