// The one walk over a roster's players and over a franchise's club rosters,
// in the orders every search, seeding step and save relies on.
//
// Entries of a roster (ForEachEntry): the skaters of the main, scratched and
// farm squads, then the goalies of the main, scratched and farm squads; each
// list front to back.
//
// Clubs of a franchise (ForEachRoster): the user's club (the franchise's own
// roster, under playerTeam) first, then every world club in ascending club
// id; with UserClub::Last the user's club comes after the world clubs.
// ForEachWorldRoster walks the world clubs alone, in the same id order. A
// world entry stored under the user's own id is shadowed by the user's
// roster (as RosterForClub answers) and is never visited. The free-agent
// pool is no club and is never visited.
//
// A visitor may take (entry, squad) or (entry) for entries, (club, roster)
// for clubs, and may return void or bool; returning true stops the walk, and
// the walk then returns true. Entries are FranchisePlayer or FranchiseGoalie
// (const when the roster is), so an entry visitor is either a generic lambda
// or the pair onSkater, onGoalie. An entry visitor must not add or remove
// entries of the roster it walks, and a club visitor must not add or remove
// clubs (it may change a club's own lists).
#pragma once

#include <string>
#include <type_traits>

#include "franchise/franchiseRoster.h"

namespace rosterwalk {

template <class Fn, class... Args>
bool Visit(Fn& fn, Args&&... args) {
    if constexpr (std::is_same_v<std::invoke_result_t<Fn&, Args&&...>, bool>) {
        return fn(static_cast<Args&&>(args)...);
    } else {
        fn(static_cast<Args&&>(args)...);
        return false;
    }
}

template <class Fn, class Entry>
bool VisitEntry(Fn& fn, Entry& entry, Squad squad) {
    if constexpr (std::is_invocable_v<Fn&, Entry&, Squad>) {
        return Visit(fn, entry, squad);
    } else {
        return Visit(fn, entry);
    }
}

}  // namespace rosterwalk

// Every skater with onSkater, then every goalie with onGoalie, in roster order.
template <class RosterT, class SkaterFn, class GoalieFn>
    requires std::is_same_v<std::remove_const_t<RosterT>, FranchiseRoster>
bool ForEachEntry(RosterT& roster, SkaterFn&& onSkater, GoalieFn&& onGoalie) {
    for (Squad squad : kSquadOrder)
        for (auto& p : SkatersOf(roster, squad))
            if (rosterwalk::VisitEntry(onSkater, p, squad)) return true;
    for (Squad squad : kSquadOrder)
        for (auto& g : GoaliesOf(roster, squad))
            if (rosterwalk::VisitEntry(onGoalie, g, squad)) return true;
    return false;
}

// Every entry with one visitor, in roster order.
template <class RosterT, class Fn>
    requires std::is_same_v<std::remove_const_t<RosterT>, FranchiseRoster>
bool ForEachEntry(RosterT& roster, Fn&& visit) {
    return ForEachEntry(roster, visit, visit);
}

// Every world club, user's id skipped, by ascending id.
template <class FranchiseT, class Fn>
bool ForEachWorldRoster(FranchiseT& franchise, Fn&& visit) {
    for (auto& [club, roster] : franchise.clubRosters) {
        if (club == franchise.playerTeam) continue;
        if (rosterwalk::Visit(visit, club, roster)) return true;
    }
    return false;
}

enum class UserClub { First, Last };

// The user's club and every world club, in the order asked.
template <class FranchiseT, class Fn>
bool ForEachRoster(FranchiseT& franchise, Fn&& visit, UserClub user = UserClub::First) {
    const std::string& userClub = franchise.playerTeam;
    if (user == UserClub::First && rosterwalk::Visit(visit, userClub, franchise.roster)) return true;
    if (ForEachWorldRoster(franchise, visit)) return true;
    return user == UserClub::Last && rosterwalk::Visit(visit, userClub, franchise.roster);
}
