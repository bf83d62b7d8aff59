// Every rule that depends on a league code: the order of the 19 leagues, a
// club's league, season length, top and professional leagues, promotion
// ladders, talent shift, rating bands, money rules and school prestige.
//
// A code beginning "WOMEN_" is a women's league. A code no rule names (the
// empty text included, which LeagueForTeam gives an unknown club) is unknown
// and gets the stated default of each rule. Nothing here fails.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Talent shift applied to the generated players of a league's clubs.
struct LeagueTalent {
    std::int32_t depthDelta = 0;  // skaters outside the best topCount, and the goalies' base
    std::int32_t topDelta = 0;    // the topCount best skaters
    std::int32_t topCount = 5;
};

// Overall thresholds (1..99 scale) of a league, one band for skaters and one
// for goalies.
struct RatingBand {
    std::int32_t floor = 0;    // lowest overall placed in the league
    std::int32_t regular = 0;  // from here a player is a regular of the league
    std::int32_t ceiling = 0;  // from here a player has outgrown the league
};

inline bool operator==(const RatingBand& a, const RatingBand& b) {
    return a.floor == b.floor && a.regular == b.regular && a.ceiling == b.ceiling;
}

// Money rules of a league inside a franchise; amounts in thousands.
struct LeagueFinances {
    bool capEnabled = false;
    std::int64_t capCeiling = 0;
    bool secondFlag = false;        // kept and saved; no rule reads it
    std::int64_t secondAmount = 0;  // kept and saved; no rule reads it
    std::int64_t revenueBase = 15000;
    std::int32_t salaryScale = 100;  // percent applied to market salaries
};

inline bool operator==(const LeagueFinances& a, const LeagueFinances& b) {
    return a.capEnabled == b.capEnabled && a.capCeiling == b.capCeiling && a.secondFlag == b.secondFlag &&
           a.secondAmount == b.secondAmount && a.revenueBase == b.revenueBase && a.salaryScale == b.salaryScale;
}

// The 19 league codes in their fixed order (also the order in which each
// first occurs in the built-in club table).
const std::vector<std::string>& LeagueOrder();

// The league of a club from the built-in club table (never the database);
// empty for an id the table lacks. One map search after a one-time build.
std::string LeagueForTeam(const std::string& teamId);

// True for "TOP_LEAGUE" and "WOMEN_TOP_LEAGUE".
bool LeagueIsTop(const std::string& code);
bool IsXtopLeague(const std::string& code);
// The two top leagues and any code beginning "FARM_LEAGUE".
bool LeagueIsProfessional(const std::string& code);
// Leagues whose clubs may create new players of their own.
bool LeagueMayMintPlayers(const std::string& code);
// Regular-season games per club; 82 for an unknown code.
int LeagueSeasonGames(const std::string& code);
// True when the code begins "WOMEN_".
bool IsWomenLeague(const std::string& code);
// The codes of LeagueOrder, in order, of the same gender as the given code.
std::vector<std::string> SameGenderLeagues(const std::string& code);
// Promotion ladder, best league first: the women's fixed list, or the men's
// leagues (without "OTHER" and "INTL") by skater floor, highest first, equal
// floors in text order.
const std::vector<std::string>& LeagueLadderFor(bool women);

LeagueTalent LeagueTalentFor(const std::string& code);
RatingBand BandFor(const std::string& code, bool goalie);
LeagueFinances DefaultLeagueFinances(const std::string& code);

// The money rules a league uses in a franchise: the entry of the franchise's
// per-league map for the code, or the built-in rules when the map has none.
// Asking never adds an entry: the entries are seeded when a franchise's
// world is built or its save is loaded.
LeagueFinances LeagueFinancesFor(const std::map<std::string, LeagueFinances>& leagueFinances,
                                 const std::string& code);

// The entry itself, for seeding and editing: added from the built-in rules
// when the map has none yet (so it is saved from then on).
LeagueFinances& SeedLeagueFinances(std::map<std::string, LeagueFinances>& leagueFinances, const std::string& code);

// The same two on any franchise record with a `leagueFinances` map.
template <class FranchiseT>
    requires requires(const FranchiseT& f) { f.leagueFinances; }
LeagueFinances LeagueFinancesFor(const FranchiseT& franchise, const std::string& code) {
    return LeagueFinancesFor(franchise.leagueFinances, code);
}
template <class FranchiseT>
    requires requires(FranchiseT& f) { f.leagueFinances; }
LeagueFinances& SeedLeagueFinances(FranchiseT& franchise, const std::string& code) {
    return SeedLeagueFinances(franchise.leagueFinances, code);
}

// Club ids by league, as ClubsByLeague gives them. A caller running much
// roster work over a world that gains and loses no club meanwhile takes the
// lists once and hands them on; without them the work walks the whole world.
using LeagueClubLists = std::map<std::string, std::vector<std::string>>;

// Club ids grouped by league, each list ascending; the user's club is left
// out and clubs the built-in table lacks land under the empty code. The
// franchise form, ClubsByLeagueIn, is in franchise/franchiseLeagueRules.h.
std::map<std::string, std::vector<std::string>> ClubsByLeague(const std::vector<std::string>& clubIds,
                                                              const std::string& playerTeam);

// A club's strength for recruiting: the average overall of its main-squad
// and scratched skaters (0 when it has none), or nothing when the franchise
// holds no roster for the club.
using ClubStrengthFn = std::function<std::optional<int>(const std::string& teamId)>;

// Recruiting prestige 0..100 of a junior or college club: its strength rank
// among its league's clubs, averaged with its place in finishOrder (worst
// finish first) when that holds at least two ids, scaled into the league's
// range (first tiers 50..100, second tiers 0..50, others 0..100).
// The franchise form is in franchise/franchiseLeagueRules.h.
int SchoolPrestige(const std::string& clubId, const std::vector<std::string>& finishOrder,
                   const ClubStrengthFn& strengthOf);
