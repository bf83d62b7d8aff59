// The league rules beyond one code's row of the league table: a club's
// league, the leagues of one gender, promotion ladders, the money rules of a
// franchise's leagues, the clubs of a league and school prestige. What a
// single code is (top, professional, women's, its season, bands and money)
// is its row, LeagueOf in league/leagueTable.h. Nothing here fails.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "league/leagueTable.h"

// The league of a club from the built-in club table (never the database);
// empty for an id the table lacks. One map search after a one-time build;
// the text lives as long as the program, so asking copies nothing.
const std::string& LeagueForTeam(const std::string& teamId);

// A Canadian college: an id longer than three characters ending in "cis".
bool IsCanadianCollege(std::string_view club);

// The codes of LeagueOrder, in order, of the same gender as the given code.
std::vector<std::string> SameGenderLeagues(const std::string& code);
// Promotion ladder, best league first: the women's fixed list, or the men's
// leagues (without "OTHER" and "INTL") by skater floor, highest first, equal
// floors in text order.
const std::vector<std::string>& LeagueLadderFor(bool women);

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
