// Reading the affiliation chains and answering organisation questions.
#include "franchise/affiliations.h"

#include <algorithm>

#include "engine/basePaths.h"
#include "engine/logger.h"
#include "engine/paths.h"
#include "engine/wholeFile.h"
#include "franchise/franchise.h"
#include "franchise/leagueWorld.h"
#include "franchise/rightsIndex.h"
#include "franchise/rosterWalk.h"
#include "franchise/save/saveText.h"
#include "league/leagueRules.h"

// A line reads parent, tier 1 club, tier 2 club. An empty club field makes no entry for its tier,
// and the other tier is still taken. When a parent is listed twice, the later non-empty field
// wins, tier by tier.
AffiliationMap ParseAffiliations(const std::string& text) {
    AffiliationMap map;
    // Only LF ends a line; a CR stays part of the last field of its line.
    for (const std::string& line : SeasonSplit(text, '\n')) {
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string> fields = SeasonSplit(line, ',');
        if (fields.size() < 2 || fields[0].empty()) continue;
        if (!fields[1].empty()) map.tier1[fields[0]] = fields[1];
        if (fields.size() >= 3 && !fields[2].empty()) map.tier2[fields[0]] = fields[2];
    }
    return map;
}

namespace {

constexpr const char* kAffiliationsPath = "./assets/affiliations.csv";

bool ReadTable(const std::string& path, std::string& out) {
    std::string problem;
    // A table that does not open gives false without a log line; one that is there but refused is
    // logged.
    if (norvik::ReadWholeFile(path, norvik::kMaxConfigFileBytes, out, &problem)) return true;
    if (!problem.empty()) norvik::Logger().Err("Affiliation table " + problem);
    return false;
}

}  // namespace

AffiliationMap LoadAffiliations() {
    const std::string& startup = AffiliationsSourceRef();
    // Text already held here wins, and no file is read.
    if (!startup.empty()) return ParseAffiliations(startup);
    // The user's replacement when it opens, else the default path as it
    // stands (relative to the working folder, not the asset base).
    std::string text;
    // Without a readable table both maps stay empty, so the lookups below answer with an empty id
    // instead of an error.
    if (!ReadTable(ReadableAssetPath(kAffiliationsPath), text)) return {};
    return ParseAffiliations(text);
}

std::string T1Affiliate(const AffiliationMap& map, const std::string& parent) {
    const auto it = map.tier1.find(parent);
    return it == map.tier1.end() ? std::string() : it->second;
}

std::string T2Affiliate(const AffiliationMap& map, const std::string& parent) {
    const auto it = map.tier2.find(parent);
    return it == map.tier2.end() ? std::string() : it->second;
}

namespace {

// The smallest parent id (byte order) whose entry in `from` is `club`; "" when none.
std::string SmallestParentWith(const std::unordered_map<std::string, std::string>& from, const std::string& club) {
    // A hash map has no fixed order, so taking the first hit could name a different parent when
    // several share the club. Comparing ids keeps the answer stable. The pointer refers to a key
    // inside the map, which nothing changes during the walk.
    const std::string* best = nullptr;
    for (const auto& [parent, affiliate] : from)
        if (affiliate == club && (!best || parent < *best)) best = &parent;
    return best ? *best : std::string();
}

}  // namespace

// Climbs from a tier 1 club to its parent, then down to that parent's tier 2 club: with the line
// A,B,C, club B leads to A and then C. When parents share the club only the smallest id is asked,
// even if it has no tier 2 club.
std::string T2ForT1Club(const AffiliationMap& map, const std::string& club) {
    const std::string parent = SmallestParentWith(map.tier1, club);
    return parent.empty() ? std::string() : T2Affiliate(map, parent);
}

std::string FarmClubOf(const AffiliationMap& map, const std::string& club) {
    const std::string tier1 = T1Affiliate(map, club);
    // With the line A,B,C, club A gives B and club B gives C, while C gives an empty id because it
    // is neither a parent nor a tier 1 club.
    return tier1.empty() ? T2ForT1Club(map, club) : tier1;
}

std::vector<std::string> FarmTabClubsFor(const AffiliationMap& map, const std::string& club) {
    std::vector<std::string> out;
    // Drops empty ids and repeats, so the list keeps the order in which clubs were first added.
    auto add = [&](const std::string& id) {
        if (!id.empty() && std::find(out.begin(), out.end(), id) == out.end()) out.push_back(id);
    };
    add(T1Affiliate(map, club));
    add(T2Affiliate(map, club));
    std::vector<std::string> parents;
    for (const auto& [parent, tier1] : map.tier1)
        if (tier1 == club) parents.push_back(parent);
    // The parents come out of a hash map, and their order decides the order of the result. Every
    // parent sharing the club adds its tier 2 club here, not just the smallest id.
    std::sort(parents.begin(), parents.end(), ParentBefore);
    for (const std::string& parent : parents) add(T2Affiliate(map, parent));
    return out;
}

// The club's own league picks the branch and the wanted league picks the step. With the line A,B,C
// and a tier 1 league wanted, A steps down to B, B gives itself, and C climbs to A and comes down
// to B. A farm club asked for a top league gives an empty id.
std::string OrgClubFor(const AffiliationMap& map, const std::string& club, const std::string& wanted) {
    if (club.empty()) return {};
    const LeagueRow& league = LeagueOf(LeagueForTeam(club));
    const LeagueRow& want = LeagueOf(wanted);
    if (league.IsFarmTier(1)) {
        if (want.IsFarmTier(1)) return club;
        if (want.IsFarmTier(2)) return T2ForT1Club(map, club);
        return {};
    }
    if (league.IsFarmTier(2)) {
        if (want.IsFarmTier(2)) return club;
        if (want.IsFarmTier(1)) {
            const std::string parent = SmallestParentWith(map.tier2, club);
            return parent.empty() ? std::string() : T1Affiliate(map, parent);
        }
        return {};
    }
    if (want.Top()) return club;
    if (want.IsFarmTier(1)) return T1Affiliate(map, club);
    if (want.IsFarmTier(2)) return T2Affiliate(map, club);
    return {};
}

bool CascadeGuards(const Franchise& franchise, const std::string& club) {
    // The player's own club is ruled out before its league is looked up, so it gives false even in
    // a top league.
    if (club == franchise.playerTeam) return false;
    return LeagueIsTop(LeagueForTeam(club));
}

std::pair<int64_t, int64_t> ScanMinorsOwnedBy(const Franchise& franchise, const std::string& club) {
    // The first rights record of a key decides: through the index when one is
    // kept, else from one walk of the list.
    const bool indexed = RightsIndexed(franchise);
    std::unordered_map<uint64_t, const std::string*> holders;
    if (!indexed) {
        holders.reserve(franchise.draftRights.size());
        // emplace leaves a key that is already there alone, which is what makes the first record
        // decide; plain assignment would let the last one win. The stored pointers lead into
        // draftRights, so that list must not change during the scan.
        for (const auto& right : franchise.draftRights) holders.emplace(right.playerKey, &right.holder);
    }
    auto holderOf = [&](uint64_t key) -> const std::string* {
        if (indexed) {
            const DraftRight* right = FirstRightOf(franchise, key);
            return right != nullptr ? &right->holder : nullptr;
        }
        const auto it = holders.find(key);
        return it == holders.end() ? nullptr : it->second;
    };
    int64_t charge = 0, total = 0;
    auto visit = [&](uint64_t key, const Contract& c) {
        const std::string* holder = holderOf(key);
        // Ownership follows the rights record, not the roster the player is on. A player with no
        // record counts for no club.
        if (holder == nullptr || *holder != club) return;
        const int64_t pay = c.twoWay ? c.minorSalary : c.salary;
        total += pay;
        // Only the part above 1000 is charged, contract by contract: pay of 1500 adds 500 to
        // charge and 1500 to total, while pay of 800 adds 0 and 800. A low contract therefore
        // never offsets a high one.
        charge += pay > 1000 ? pay - 1000 : 0;
    };
    // Only the minor-league clubs: a top club's own roster is already in its
    // payroll, and counting it here again would charge its contracts twice.
    ForEachWorldRoster(franchise, [&](const std::string& id, const FranchiseRoster& roster) {
        if (!LeagueOf(LeagueForTeam(id)).Farm()) return;
        ForEachEntry(roster, [&](const auto& entry) { visit(entry.player.key, entry.contract); });
    });
    return {charge, total};
}
