// Where a generated player comes from: the clubs with a home nation, the
// weighted nation tables of each league, and the name lists of each nation.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "league/nationality.h"

namespace namepool {

// A club with a home nation: most of its generated players come from there.
struct CityProfile {
    std::string_view teamId;  // compared exactly
    Nationality nationality;
};

// The 148 clubs with a home nation (84 cities and 64 of their women's clubs).
extern const std::span<const CityProfile> kCityProfiles;

// The nation of a generated player of the club, from the club's home nation,
// its national-team code or its league's weight table. Only bits 8 and up of
// the seed decide; the same arguments always give the same nation.
Nationality PickNationality(std::string_view clubId, std::string_view league, std::uint32_t seed);

using NameList = std::span<const char* const>;

// The three lists from which a player of one nation is named.
struct NameLists {
    NameList men;
    NameList women;
    NameList surnames;
};

// The lists of a nation; for CAN the French-Canadian lists when `french` is
// set, otherwise the English-speaking ones (other nations ignore the flag).
// A value outside 0..61 gets the English-speaking North American lists.
NameLists ListsFor(Nationality nation, bool french);

// Index into a list of n entries for a draw state: earlier entries are far
// more likely (the chance of an index below j is about (j/n)^(2/3)).
int DrawIndex(std::uint32_t state, int n);

}  // namespace namepool
