// League rules over the league table: ladders, money maps, the clubs of a
// league and school prestige.
#include "league/leagueRules.h"

#include "engine/textCompare.h"
#include "league/defaultTeams.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>

// The index is filled from DefaultTeams on the first call and not refreshed afterwards. An id it
// lacks yields a shared empty string, which ClubsByLeague uses as a map key and SchoolPrestige
// hands to LeagueOf like any other code.
const std::string& LeagueForTeam(const std::string& teamId) {
    static const std::string kNone;
    // Hashed: the day's roster work asks this for every club many times over,
    // and a tree search compares the long shared prefixes of the ids.
    static const std::unordered_map<std::string, std::string> kIndex = [] {
        std::unordered_map<std::string, std::string> index;
        // emplace keeps the first row of an id that occurs twice.
        for (const TeamInfo& team : DefaultTeams()) index.emplace(team.TeamID, team.League);
        return index;
    }();
    const auto it = kIndex.find(teamId);
    return it != kIndex.end() ? it->second : kNone;
}

// The length test keeps the bare text "cis" from counting as a club.
bool IsCanadianCollege(std::string_view club) { return club.size() > 3 && norvik::EndsWith(club, "cis"); }

std::vector<std::string> SameGenderLeagues(const std::string& code) {
    // A code outside the table still gets a list, because its gender is read from the "WOMEN_"
    // prefix.
    const bool women = IsWomenLeague(code);
    std::vector<std::string> out;
    for (const std::string& c : LeagueOrder()) {
        if (IsWomenLeague(c) == women) out.push_back(c);
    }
    return out;
}

const std::vector<std::string>& LeagueLadderFor(bool women) {
    static const std::vector<std::string> menLadder = [] {
        std::vector<std::string> codes;
        for (const std::string& c : LeagueOrder()) {
            const LeagueRow& row = LeagueOf(c);
            if (!row.women && !row.OutsideTheWorld()) codes.push_back(c);
        }
        // The floors are skater bands, so leagues of different kinds interleave: EURO (43) falls
        // between FARM_LEAGUE_TIER_1 (48) and FARM_LEAGUE_TIER_2 (42). COLLEGE_TIER_1 and
        // FARM_LEAGUE_TIER_3 share floor 36, and the text order puts the college first.
        std::stable_sort(codes.begin(), codes.end(), [](const std::string& a, const std::string& b) {
            const int fa = BandFor(a, false).floor;
            const int fb = BandFor(b, false).floor;
            if (fa != fb) return fa > fb;
            return a < b;
        });
        return codes;
    }();
    static const std::vector<std::string> womenLadder = {"WOMEN_TOP_LEAGUE", "WOMEN_COLLEGE_TIER_1",
                                                         "WOMEN_COLLEGE_TIER_2", "WOMEN_JUNIOR_TIER_1",
                                                         "WOMEN_EURO"};
    return women ? womenLadder : menLadder;
}

LeagueFinances LeagueFinancesFor(const std::map<std::string, LeagueFinances>& leagueFinances,
                                 const std::string& code) {
    const auto it = leagueFinances.find(code);
    // The result is a copy, so changing it leaves the franchise's map as it was; edits go through
    // SeedLeagueFinances.
    return it != leagueFinances.end() ? it->second : DefaultLeagueFinances(code);
}

LeagueFinances& SeedLeagueFinances(std::map<std::string, LeagueFinances>& leagueFinances, const std::string& code) {
    const auto it = leagueFinances.find(code);
    if (it != leagueFinances.end()) return it->second;
    // The reference points into the map and survives later insertions, until this entry is erased.
    return leagueFinances.emplace(code, DefaultLeagueFinances(code)).first->second;
}

std::map<std::string, std::vector<std::string>> ClubsByLeague(const std::vector<std::string>& clubIds,
                                                              const std::string& playerTeam) {
    std::map<std::string, std::vector<std::string>> byLeague;
    for (const std::string& id : clubIds) {
        if (id == playerTeam) continue;
        // A league gets a key only once a club lands in it, so a lookup must allow for a missing
        // code.
        byLeague[LeagueForTeam(id)].push_back(id);
    }
    for (auto& entry : byLeague) std::sort(entry.second.begin(), entry.second.end());
    return byLeague;
}

int SchoolPrestige(const std::string& clubId, const std::vector<std::string>& finishOrder,
                   const ClubStrengthFn& strengthOf) {
    const std::string league = LeagueForTeam(clubId);
    // Minus one marks a club without a strength; 0 is a real value, a roster without skaters, and
    // is still ranked.
    int own = -1;
    std::vector<int> strengths;
    for (const TeamInfo& team : DefaultTeams()) {
        if (team.League != league) continue;
        // An empty callback counts as no strength for every club, which ends in the early return
        // of low.
        const std::optional<int> strength = strengthOf ? strengthOf(team.TeamID) : std::nullopt;
        if (!strength) continue;
        const int average = *strength;
        const bool isAsked = team.TeamID == clubId;
        // A club with no skaters says nothing about the league's strength.
        if (average == 0 && !isAsked) continue;
        strengths.push_back(average);
        if (isAsked) own = average;
    }

    int low = 0;
    int high = 100;
    const LeagueRow& row = LeagueOf(league);
    if (row.College() || row.Junior()) {
        if (row.tier == 1) {
            low = 50;
        } else if (row.tier == 2) {
            high = 50;
        }
    }
    // Without a strength the finish order is not consulted either.
    if (own < 0) return low;

    std::sort(strengths.begin(), strengths.end());
    const size_t n = strengths.size();
    int p = 50;
    // A lone club keeps the middle value 50, since n - 1 would be a zero divisor.
    if (n > 1) {
        // Equal strengths share the mean of their positions. For 40, 50, 50, 60, 70 and own 50, lo
        // is 1 and hi is 3, so the rank is 1.5 of 4, or 37.5, and p becomes 38.
        const auto lo = std::lower_bound(strengths.begin(), strengths.end(), own) - strengths.begin();
        const auto hi = std::upper_bound(strengths.begin(), strengths.end(), own) - strengths.begin();
        const double rank = static_cast<double>(lo + hi - 1) * 0.5 * 100.0 / static_cast<double>(n - 1);
        p = static_cast<int>(std::trunc(rank + 0.5));
    }
    const auto found = std::find(finishOrder.begin(), finishOrder.end(), clubId);
    // At least two finishers are needed to keep m above zero.
    if (found != finishOrder.end() && finishOrder.size() >= 2) {
        const double k = static_cast<double>(found - finishOrder.begin());
        const double m = static_cast<double>(finishOrder.size() - 1);
        // Continuing with p = 38, index 2 of five finishers adds 50, and halving 88 gives 44.
        p += static_cast<int>(std::trunc(k * 100.0 / m + 0.5));
        p /= 2;
    }
    // Multiplying before the integer division keeps the fraction until the end: 44 in a first tier
    // gives 50 + 44 * 50 / 100 = 72.
    return low + (p * (high - low)) / 100;
}
