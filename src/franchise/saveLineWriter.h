// The few line-building steps every save writer shares: "key=" with an
// integer or an escaped text, and the walk over a club's six player lists in
// save order.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "franchise/franchiseRoster.h"
#include "franchise/saveKeys.h"
#include "franchise/saveText.h"

namespace saveline {

inline void KeyEq(std::string& out, const char* key) {
    out += key;
    out += '=';
}

inline void IntLine(std::string& out, const char* key, int64_t value) {
    KeyEq(out, key);
    AppendSaveInt(out, value);
    out += '\n';
}

inline void TextLine(std::string& out, const char* key, std::string_view text) {
    KeyEq(out, key);
    AppendEscapedSaveField(out, text);
    out += '\n';
}

// Calls skater(player, tag) and goalie(goalie, tag) for the six lists in
// save order: main, scratched and farm skaters, then the same for goalies.
template <class Roster, class SkaterFn, class GoalieFn>
void ForEachListed(Roster& roster, SkaterFn skater, GoalieFn goalie) {
    for (int i = 0; i < 3; ++i) {
        for (auto& p : SkatersOf(roster, kSquadOrder[i])) skater(p, kRosterListTags[i]);
    }
    for (int i = 0; i < 3; ++i) {
        for (auto& g : GoaliesOf(roster, kSquadOrder[i])) goalie(g, kRosterListTags[3 + i]);
    }
}

}  // namespace saveline
