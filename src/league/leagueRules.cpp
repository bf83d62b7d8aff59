// League rules by league code, driven by one table of the 19 leagues.
#include "league/leagueRules.h"

#include "league/defaultTeams.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>

namespace {

struct LeagueRow {
    const char* code;
    int seasonGames;
    bool top;
    bool mayMint;
    LeagueTalent talent;
    RatingBand skaters;
    RatingBand goalies;
};

// One row per league, in LeagueOrder. Professional status is a prefix rule
// (below), so it has no column here.
constexpr LeagueRow kLeagueRows[] = {
    {"TOP_LEAGUE", 82, true, false, {7, 7, 5}, {62, 71, 78}, {66, 73, 80}},
    {"FARM_LEAGUE_TIER_1", 72, false, false, {-7, 0, 5}, {48, 57, 71}, {50, 55, 63}},
    {"FARM_LEAGUE_TIER_2", 72, false, false, {-14, -7, 5}, {42, 51, 65}, {45, 49, 54}},
    {"FARM_LEAGUE_TIER_3", 56, false, false, {-21, -14, 5}, {36, 44, 58}, {35, 42, 47}},
    {"FARM_LEAGUE_TIER_4", 56, false, false, {-28, -21, 5}, {30, 39, 51}, {30, 36, 41}},
    {"JUNIOR_TIER_1", 62, false, true, {-28, -7, 5}, {29, 38, 64}, {29, 36, 40}},
    {"JUNIOR_TIER_2", 54, false, true, {-35, -28, 5}, {23, 32, 45}, {22, 29, 34}},
    {"COLLEGE_TIER_1", 34, false, false, {-21, -7, 5}, {36, 45, 64}, {36, 42, 48}},
    {"COLLEGE_TIER_2", 25, false, false, {-28, -21, 5}, {29, 38, 51}, {29, 35, 40}},
    {"EURO", 52, false, true, {-14, -7, 5}, {43, 51, 64}, {43, 49, 54}},
    {"OTHER", 30, false, false, {-28, -21, 5}, {29, 37, 53}, {31, 35, 38}},
    {"WOMEN_TOP_LEAGUE", 32, true, false, {3, 5, 5}, {59, 67, 75}, {60, 65, 70}},
    {"WOMEN_JUNIOR_TIER_1", 50, false, true, {-32, -10, 5}, {26, 35, 62}, {27, 32, 37}},
    {"WOMEN_EURO", 36, false, true, {-18, -10, 5}, {39, 48, 62}, {37, 44, 50}},
    {"WOMEN_COLLEGE_TIER_1", 34, false, false, {-23, -8, 5}, {34, 42, 63}, {33, 37, 44}},
    {"WOMEN_COLLEGE_TIER_2", 25, false, false, {-30, -22, 5}, {28, 36, 51}, {27, 32, 38}},
    {"WOMEN_OTHER", 26, false, false, {-32, -24, 5}, {26, 34, 49}, {26, 30, 36}},
    {"INTL", 36, false, false, {-14, -7, 5}, {43, 51, 64}, {45, 49, 55}},
    {"WOMEN_INTL", 36, false, false, {-18, -10, 5}, {39, 47, 62}, {39, 45, 50}},
};

constexpr int kUnknownSeasonGames = 82;

const LeagueRow* FindLeague(const std::string& code) {
    for (const LeagueRow& row : kLeagueRows) {
        if (code == row.code) return &row;
    }
    return nullptr;
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

struct FinanceRow {
    const char* code;
    LeagueFinances finances;
};

constexpr FinanceRow kFinanceRows[] = {
    {"TOP_LEAGUE", {true, 95000, true, 40000, 120000, 150}},
    {"WOMEN_TOP_LEAGUE", {true, 55000, true, 22000, 42000, 100}},
    {"FARM_LEAGUE_TIER_1", {true, 12000, false, 0, 15000, 30}},
    {"FARM_LEAGUE_TIER_2", {true, 4000, false, 0, 15000, 14}},
    {"FARM_LEAGUE_TIER_3", {true, 2000, false, 0, 15000, 11}},
    {"FARM_LEAGUE_TIER_4", {true, 1000, false, 0, 15000, 5}},
    {"EURO", {true, 8000, false, 0, 15000, 28}},
    {"WOMEN_EURO", {true, 8000, false, 0, 15000, 35}},
};

}  // namespace

const std::vector<std::string>& LeagueOrder() {
    static const std::vector<std::string> order = [] {
        std::vector<std::string> codes;
        for (const LeagueRow& row : kLeagueRows) codes.emplace_back(row.code);
        return codes;
    }();
    return order;
}

std::string LeagueForTeam(const std::string& teamId) {
    // Hashed: the day's roster work asks this for every club many times over,
    // and a tree search compares the long shared prefixes of the ids.
    static const std::unordered_map<std::string, std::string> kIndex = [] {
        std::unordered_map<std::string, std::string> index;
        // emplace keeps the first row of an id that occurs twice.
        for (const TeamInfo& team : DefaultTeams()) index.emplace(team.TeamID, team.League);
        return index;
    }();
    const auto it = kIndex.find(teamId);
    return it != kIndex.end() ? it->second : std::string();
}

bool LeagueIsTop(const std::string& code) { return code == "TOP_LEAGUE" || code == "WOMEN_TOP_LEAGUE"; }

bool IsXtopLeague(const std::string& code) { return LeagueIsTop(code); }

bool LeagueIsProfessional(const std::string& code) { return LeagueIsTop(code) || StartsWith(code, "FARM_LEAGUE"); }

bool LeagueMayMintPlayers(const std::string& code) {
    const LeagueRow* row = FindLeague(code);
    return row != nullptr && row->mayMint;
}

int LeagueSeasonGames(const std::string& code) {
    const LeagueRow* row = FindLeague(code);
    return row != nullptr ? row->seasonGames : kUnknownSeasonGames;
}

bool IsWomenLeague(const std::string& code) { return StartsWith(code, "WOMEN_"); }

std::vector<std::string> SameGenderLeagues(const std::string& code) {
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
            if (!IsWomenLeague(c) && c != "OTHER" && c != "INTL") codes.push_back(c);
        }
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

LeagueTalent LeagueTalentFor(const std::string& code) {
    const LeagueRow* row = FindLeague(code);
    return row != nullptr ? row->talent : LeagueTalent{};
}

RatingBand BandFor(const std::string& code, bool goalie) {
    const LeagueRow* row = FindLeague(code);
    if (row == nullptr) return RatingBand{};
    return goalie ? row->goalies : row->skaters;
}

LeagueFinances DefaultLeagueFinances(const std::string& code) {
    for (const FinanceRow& row : kFinanceRows) {
        if (code == row.code) return row.finances;
    }
    return LeagueFinances{};
}

LeagueFinances LeagueFinancesFor(const std::map<std::string, LeagueFinances>& leagueFinances,
                                 const std::string& code) {
    const auto it = leagueFinances.find(code);
    return it != leagueFinances.end() ? it->second : DefaultLeagueFinances(code);
}

LeagueFinances& SeedLeagueFinances(std::map<std::string, LeagueFinances>& leagueFinances, const std::string& code) {
    const auto it = leagueFinances.find(code);
    if (it != leagueFinances.end()) return it->second;
    return leagueFinances.emplace(code, DefaultLeagueFinances(code)).first->second;
}

std::map<std::string, std::vector<std::string>> ClubsByLeague(const std::vector<std::string>& clubIds,
                                                              const std::string& playerTeam) {
    std::map<std::string, std::vector<std::string>> byLeague;
    for (const std::string& id : clubIds) {
        if (id == playerTeam) continue;
        byLeague[LeagueForTeam(id)].push_back(id);
    }
    for (auto& entry : byLeague) std::sort(entry.second.begin(), entry.second.end());
    return byLeague;
}

int SchoolPrestige(const std::string& clubId, const std::vector<std::string>& finishOrder,
                   const ClubStrengthFn& strengthOf) {
    const std::string league = LeagueForTeam(clubId);
    int own = -1;
    std::vector<int> strengths;
    for (const TeamInfo& team : DefaultTeams()) {
        if (team.League != league) continue;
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
    const bool college = StartsWith(league, "COLLEGE") || StartsWith(league, "WOMEN_COLLEGE");
    if (college || StartsWith(league, "JUNIOR") || StartsWith(league, "WOMEN_JUNIOR")) {
        if (EndsWith(league, "_TIER_1")) {
            low = 50;
        } else if (EndsWith(league, "_TIER_2")) {
            high = 50;
        }
    }
    if (own < 0) return low;

    std::sort(strengths.begin(), strengths.end());
    const size_t n = strengths.size();
    int p = 50;
    if (n > 1) {
        const auto lo = std::lower_bound(strengths.begin(), strengths.end(), own) - strengths.begin();
        const auto hi = std::upper_bound(strengths.begin(), strengths.end(), own) - strengths.begin();
        const double rank = static_cast<double>(lo + hi - 1) * 0.5 * 100.0 / static_cast<double>(n - 1);
        p = static_cast<int>(std::trunc(rank + 0.5));
    }
    const auto found = std::find(finishOrder.begin(), finishOrder.end(), clubId);
    if (found != finishOrder.end() && finishOrder.size() >= 2) {
        const double k = static_cast<double>(found - finishOrder.begin());
        const double m = static_cast<double>(finishOrder.size() - 1);
        p += static_cast<int>(std::trunc(k * 100.0 / m + 0.5));
        p /= 2;
    }
    return low + (p * (high - low)) / 100;
}
