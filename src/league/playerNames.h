// Names, nations and ages of the players the program invents: pure
// functions of a club id, a slot number and a seed, so the same club gets
// the same people on every run and machine.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "league/nationality.h"

// A generated identity. The display name is first + " " + last.
struct GeneratedName {
    std::string first;
    std::string last;
    Nationality nationality = Nationality::CAN;

    std::string FullName() const { return first + " " + last; }
    bool operator==(const GeneratedName&) const = default;
};

// The name and nation of the player in `slot` of the club. Salt 0 is the
// normal name; other salts give alternatives with the same nation.
GeneratedName SynthPlayerName(const std::string& clubId, std::int32_t slot, std::uint32_t salt);

// The same with the club's league already known (the league decides the
// nation table and whether the player is a woman).
GeneratedName SynthPlayerNameInLeague(std::string_view clubId, std::string_view league,
                                      std::int32_t slot, std::uint32_t salt);

// The first of salts 0..64 whose name is not in `usedNames` and whose given
// name differs from the surname; the salt-64 name when none qualifies. Does
// not add to the set: the caller records the name it keeps.
GeneratedName SynthUniquePlayerName(const std::string& clubId, std::int32_t slot,
                                    const std::set<std::string>& usedNames);
GeneratedName SynthUniquePlayerNameInLeague(std::string_view clubId, std::string_view league,
                                            std::int32_t slot, const std::set<std::string>& usedNames);

// SynthUniquePlayerName followed by recording the chosen name in the set,
// in one pass over the set per candidate. Same result as the two steps.
GeneratedName ClaimUniquePlayerName(const std::string& clubId, std::int32_t slot,
                                    std::set<std::string>& usedNames);

// Age in years of a generated player of the league, drawn from the league's
// band (for example 16..21 in junior leagues, 19..35 in the top league).
int SynthAge(std::string_view league, std::uint32_t seed);
