// Protection sets and the send-down pick.
#include "franchise/market/waiverProtection.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "franchise/franchise.h"
#include "franchise/franchiseLog.h"
#include "franchise/rosterLookups.h"
#include "league/leagueRules.h"

namespace {

// Works out which skaters a club holds on to and which one it gives up when it needs a place.
// MinuteProtectedKeys ranks a roster by ice time, and CpuProtectedKeys feeds it the statistics of
// the club's own league. Callers hand the resulting set to LowestDemotableOnTeam as the players to
// spare. TopMinutesOnParent runs the same ranking on a trial copy of the parent's roster.
bool IsEnforcer(const FranchisePlayer& p) { return p.player.archetype == Archetype::Enforcer; }

}  // namespace

DemotableSkater LowestDemotableOnTeam(const FranchiseRoster& roster, const std::set<uint64_t>& protectedKeys) {
    // Both lists are counted before anyone is considered, because the depth test needs the final
    // totals.
    int forwards = 0, defence = 0;
    for (const auto* list : {&roster.mainSkaters, &roster.scratchedSkaters})
        for (const FranchisePlayer& p : *list)
            if (IsHealthy(p.injury)) ++(IsDefenceman(p) ? defence : forwards);

    DemotableSkater best;
    int bestOverall = 0;
    auto consider = [&](const FranchisePlayer& p, bool onMain) {
        if (p.player.key == 0 || !IsHealthy(p.injury) || IsEmergency(p.contract) ||
            protectedKeys.count(p.player.key) != 0 ||
            IsEnforcer(p) || p.contract.salary > 1500)
            return;
        // The candidate is healthy and so is in the count himself: 13 forwards leave 12 once he
        // goes, 7 defencemen leave 6.
        if (IsDefenceman(p) ? defence < 7 : forwards < 13) return;
        const int overall = SkaterOverallOf(p);
        // Key 0 means nobody is chosen yet, so bestOverall is not compared until then. With 60
        // (key 9) held, a 60 with key 4 replaces him and a 61 does not.
        if (best.key != 0 && (overall > bestOverall || (overall == bestOverall && p.player.key >= best.key))) return;
        best = {p.player.key, onMain};
        bestOverall = overall;
    };
    for (const FranchisePlayer& p : roster.mainSkaters) consider(p, true);
    for (const FranchisePlayer& p : roster.scratchedSkaters) consider(p, false);
    return best;
}

std::set<uint64_t> MinuteProtectedKeys(const FranchiseRoster& roster, const SeasonStatTable& stats,
                                       const std::string& club) {
    // The first line of each key for this club, found in one walk of the table.
    std::unordered_map<uint64_t, const SeasonSkaterLine*> first;
    // emplace ignores a key it already holds, which is what makes the first line win. The pointers
    // refer into stats and last only for this call.
    for (const SeasonSkaterLine& line : stats.skaters)
        if (line.club == club) first.emplace(line.key, &line);

    struct Candidate {
        uint64_t key;
        bool defence;
        float timeOnIce;
    };
    std::vector<Candidate> candidates;
    for (const auto* list : {&roster.mainSkaters, &roster.scratchedSkaters}) {
        for (const FranchisePlayer& p : *list) {
            const auto it = first.find(p.player.key);
            if (it == first.end() || it->second->gamesPlayed <= 0) continue;
            const float toi = it->second->timeOnIce;
            // A NaN would compare as equal to every time and break the ordering the sort relies
            // on, so it counts as no ice time. Injured skaters are candidates too.
            candidates.push_back({p.player.key, IsDefenceman(p), std::isnan(toi) ? 0.0f : toi});
        }
    }
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        if (a.defence != b.defence) return !a.defence;
        if (a.timeOnIce != b.timeOnIce) return a.timeOnIce > b.timeOnIce;
        return a.key < b.key;
    });
    std::set<uint64_t> keep;
    int forwards = 0, defence = 0;
    for (const Candidate& c : candidates) {
        int& taken = c.defence ? defence : forwards;
        // The loop goes on rather than stopping at a full group, since the defencemen are sorted
        // after the forwards.
        if (taken >= (c.defence ? 5 : 6)) continue;
        ++taken;
        keep.insert(c.key);
    }
    return keep;
}

std::set<uint64_t> CpuProtectedKeys(const Franchise& f, const FranchiseRoster& roster, const std::string& club) {
    const SeasonStatTable* stats = SeasonStatsForLeague(f, LeagueForTeam(club));
    return stats ? MinuteProtectedKeys(roster, *stats, club) : std::set<uint64_t>{};
}

bool TopMinutesOnParent(const Franchise& f, uint64_t key, const std::string& club, const std::string& parent) {
    const FranchiseRoster* on = RosterForClub(f, club);
    const FranchiseRoster* parentRoster = RosterForClub(f, parent);
    if (!on || !parentRoster) return false;
    const SeasonStatTable* stats = SeasonStatsForLeague(f, LeagueForTeam(parent));
    if (!stats) return false;
    // Only the skater lists count for protection: copy those, with him on the parent's main list.
    FranchiseRoster copy;
    copy.mainSkaters = parentRoster->mainSkaters;
    copy.scratchedSkaters = parentRoster->scratchedSkaters;
    for (const auto* list : {&on->mainSkaters, &on->scratchedSkaters})
        for (const FranchisePlayer& p : *list)
            if (p.player.key == key) copy.mainSkaters.push_back(p);
    // His line for the parent club decides, not his minutes on the farm. Without games for the
    // parent he is no candidate, and a goalie is not copied at all, so both give false.
    return MinuteProtectedKeys(copy, *stats, parent).count(key) != 0;
}
