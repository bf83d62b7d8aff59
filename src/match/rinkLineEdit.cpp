// Editing one side's lines during a match: the roster and line set the line
// editor works on, made from the side's match roster, and the edited lines
// put back into the match without any player changing his in-match id.
#include "match/rinkLineEdit.h"

#include "match/overlays/lineEdit.h"

#include "match/rinkModel.h"

#include <algorithm>
#include <map>

#include "franchise/leagueWorld.h"
#include "franchise/season/gameRoster.h"
#include "match/plays/specialUnits.h"
#include "match/officiating/penaltyBox.h"
#include "match/rinkLineups.h"

namespace {

// The key behind an in-match id, 0 for none.
uint64_t KeyOf(const Player* p) { return p != nullptr ? p->key : 0; }

}  // namespace

void rink::PrepareLineEdit(MatchScreenModel& screen, const RinkModel& m, bool side) {
    if (screen.lineEditMade && screen.lineEditHome == side) return;
    const Roster& roster = rink::RosterOf(m.setup, side);
    screen.editRoster = FromGameRoster(roster);
    // Empty places of the match roster are nobody to edit.
    const auto empty = [](const auto& record) { return record.player.IsEmpty() || record.player.key == 0; };
    std::erase_if(screen.editRoster.mainSkaters, empty);
    std::erase_if(screen.editRoster.mainGoalies, empty);

    screen.editLines = LineAssignment{};
    for (size_t l = 0; l < roster.lines.size(); ++l)
        for (size_t k = 0; k < roster.lines[l].size(); ++k)
            if (!roster.lines[l][k].IsEmpty()) screen.editLines.lines[l][k] = roster.lines[l][k].key;
    for (size_t d = 0; d < roster.pairs.size(); ++d)
        for (size_t k = 0; k < roster.pairs[d].size(); ++k)
            if (!roster.pairs[d][k].IsEmpty()) screen.editLines.pairs[d][k] = roster.pairs[d][k].key;
    for (size_t g = 0; g < roster.goalies.size(); ++g)
        if (!roster.goalies[g].IsEmpty()) screen.editLines.goalies[g] = roster.goalies[g].key;
    const SpecialUnits& units = side ? m.setup.homeSpecialUnits : m.setup.awaySpecialUnits;
    for (size_t u = 0; u < 2; ++u) {
        for (size_t k = 0; k < 5; ++k)
            screen.editLines.powerPlay[u][k] = KeyOf(rink::FindRosterPlayerById(m.setup, side, units.powerPlay[u][k]));
        for (size_t k = 0; k < 4; ++k)
            screen.editLines.penaltyKill[u][k] =
                KeyOf(rink::FindRosterPlayerById(m.setup, side, units.penaltyKill[u][k]));
    }
    // The side's tactic as the editor's automatic lines and picker read it.
    screen.editLines.strategySet = true;
    screen.editLines.style = side ? m.setup.homePlayStyle : m.setup.awayPlayStyle;
    screen.editLines.customStrategy = side ? m.setup.homeStrategyName : m.setup.awayStrategyName;
    screen.lineEditMade = true;
    screen.lineEditHome = side;
}

void rink::ApplyLineCombinationsEdit(const MatchScreenModel& screen, RinkModel& m) {
    if (screen.lineEditMade) rink::ApplyLineEdit(m, screen.lineEditHome, screen.editRoster, screen.editLines);
}

namespace rink {

void ApplyLineEdit(RinkModel& match, bool side, const FranchiseRoster& edited, const LineAssignment& lines) {
    Roster& roster = side ? match.setup.homeRoster : match.setup.awayRoster;
    std::map<uint64_t, std::int32_t> idOf;
    std::int32_t nextId = 0;
    const auto note = [&](const auto& p) {
        if (p.IsEmpty()) return;
        nextId = std::max(nextId, p.id + 1);
        if (p.key != 0) idOf.emplace(p.key, p.id);
    };
    for (const auto& line : roster.lines)
        for (const Player& p : line) note(p);
    for (const auto& pair : roster.pairs)
        for (const Player& p : pair) note(p);
    for (const Goalie& g : roster.goalies) note(g);

    Roster built = BuildGameRoster(edited, nextId, &lines);
    // Everyone keeps the id the match knows him by; a player it never knew
    // (none, unless the roster changed meanwhile) takes a fresh one.
    const auto keep = [&](auto& p) {
        if (p.IsEmpty()) return;
        const auto it = idOf.find(p.key);
        p.id = it != idOf.end() ? it->second : nextId++;
    };
    for (auto& line : built.lines)
        for (Player& p : line) keep(p);
    for (auto& pair : built.pairs)
        for (Player& p : pair) keep(p);
    for (Goalie& g : built.goalies) keep(g);
    built.teamId = roster.teamId;
    built.hurt = roster.hurt;

    // The goalie in net stays there whatever the new dress order says, and a
    // change of goalie asked for still brings the goalie it named.
    const auto goalieId = [&roster](std::int32_t index) {
        return index >= 0 && index < kRosterGoalies ? roster.goalies[static_cast<size_t>(index)].id : -1;
    };
    std::int32_t& starter = side ? match.goalies.homeStarterIndex : match.goalies.awayStarterIndex;
    std::int32_t& pending = match.goalies.pendingGoalieSlot[side ? 0 : 1];
    const std::int32_t inNet = goalieId(starter);
    const std::int32_t asked = goalieId(pending);
    roster = std::move(built);
    for (int g = 0; g < kRosterGoalies; ++g) {
        const std::int32_t id = roster.goalies[static_cast<size_t>(g)].id;
        if (inNet >= 0 && id == inNet) starter = g;
        if (asked >= 0 && id == asked) pending = g;
    }

    SpecialUnits& units = side ? match.setup.homeSpecialUnits : match.setup.awaySpecialUnits;
    units = ResolveSpecialUnitsFromAssignment(roster, lines);
    if (!SpecialUnitsGiven(units))
        units = SelectSpecialUnits(roster, side ? match.setup.homePlayStyle : match.setup.awayPlayStyle);
    RecomputeDeterrence(match);
}

}  // namespace rink
