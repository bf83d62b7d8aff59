// League rules over a franchise's clubs.
#include "franchise/franchiseLeagueRules.h"

#include <cstdint>
#include <optional>

#include "franchise/franchise.h"

// Collects the keys of clubRosters and hands them to ClubsByLeague along with playerTeam, which
// takes no part in the key list itself.
std::map<std::string, std::vector<std::string>> ClubsByLeagueIn(const Franchise& franchise) {
    std::vector<std::string> ids;
    ids.reserve(franchise.clubRosters.size());
    for (const auto& entry : franchise.clubRosters) ids.push_back(entry.first);
    return ClubsByLeague(ids, franchise.playerTeam);
}

int RecruitingStrength(const FranchiseRoster& roster) {
    std::int64_t sum = 0;
    std::int64_t count = 0;
    for (const auto* list : {&roster.mainSkaters, &roster.scratchedSkaters}) {
        for (const FranchisePlayer& p : *list) {
            sum += SkaterOverallOf(p);
            ++count;
        }
    }
    // Integer division drops the fraction, so overalls 70 and 75 give 72. The test keeps an empty
    // roster from dividing by zero.
    return count > 0 ? static_cast<int>(sum / count) : 0;
}

int SchoolPrestige(const Franchise& franchise, const std::string& clubId,
                   const std::vector<std::string>& finishOrder) {
    // Calls the overload that takes a look-up function. The user's roster is kept in
    // franchise.roster, so its id is tested before clubRosters; nullopt marks a club without a
    // roster.
    return SchoolPrestige(clubId, finishOrder, [&franchise](const std::string& id) -> std::optional<int> {
        if (id == franchise.playerTeam) return RecruitingStrength(franchise.roster);
        const auto it = franchise.clubRosters.find(id);
        if (it == franchise.clubRosters.end()) return std::nullopt;
        return RecruitingStrength(it->second);
    });
}
