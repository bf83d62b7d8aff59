// The rosters browser's player list: where a club's players come from (the
// franchise, the season or the authored database), which of them each tab
// lists, their special-unit places, and the rights and injuries the franchise
// knows of them.
#include "screens/roster/rostersBrowserModel.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "franchise/autoLines.h"
#include "franchise/franchise.h"
#include "franchise/rosterLookups.h"
#include "franchise/season.h"
#include "league/leagueRules.h"
#include "league/nationality.h"
#include "league/teamRepository.h"

namespace {

// Builds the rows the browser lists for the highlighted club. BuildRosterList copies that club,
// finds its roster in the franchise, the season or the authored source, and hands the current
// tab's players to AddSkater and AddGoalie, which append to entries_. The dressed tab goes through
// AddLinePlayers, which also works out special-unit places. Rights and injuries are then filled in
// by player key, and the sort comes last because it can order by those texts. Each build starts
// from an empty list, and tiers_ has to be set before rows are added, since the row builders read
// it.
constexpr const char* kPowerPlayPlaces[5] = {"LW", "C", "RW", "LD", "RD"};
// Slot k of a unit takes label k, so a table needs at least as many labels as its unit has slots.
// The penalty kill has no right wing, so k = 2 is LD here but RW on the power play.
constexpr const char* kPenaltyKillPlaces[4] = {"LW", "C", "LD", "RD"};
constexpr const char* kLinePlaces[3] = {"LW", "C", "RW"};
constexpr const char* kPairPlaces[2] = {"LD", "RD"};

// Turns a key chosen by the line builder back into its roster record, for skaters and goalies
// alike. Key 0 stands for an empty slot and gives null, as does a key whose player is hurt. The
// pointer aims into the list, so it lasts only while the list is unchanged.
template <class Record>
const Record* HealthyIn(const std::vector<Record>& list, uint64_t key) {
    if (key == 0) return nullptr;
    for (const Record& r : list)
        if (r.player.key == key && IsHealthy(r.injury)) return &r;
    return nullptr;
}

// The first rights holder of each wanted key, in one walk of the rights list.
std::unordered_map<uint64_t, const std::string*> FirstHolders(const Franchise& f,
                                                              const std::unordered_set<uint64_t>& wanted) {
    std::unordered_map<uint64_t, const std::string*> holders;
    for (const DraftRight& right : f.draftRights) {
        // emplace leaves an existing entry alone, so when two rights name the same player, the
        // earlier one wins. The map stores pointers into the franchise, whose rights list must not
        // change while the map is in use.
        if (wanted.count(right.playerKey) != 0) holders.emplace(right.playerKey, &right.holder);
    }
    return holders;
}

}  // namespace

const AffiliationMap& RostersBrowserModel::Affiliations() {
    // A flag, not an empty map, tells whether loading was done, so a source that returns nothing
    // is not read again for the next farm tab.
    if (!affiliationsLoaded_) {
        if (sources_.affiliations) affiliations_ = sources_.affiliations();
        affiliationsLoaded_ = true;
    }
    return affiliations_;
}

const FranchiseRoster* RostersBrowserModel::FindRoster(const std::string& clubId) const {
    // A franchise takes precedence: when it has no roster for the club, the season is not asked.
    if (franchise_ != nullptr) return RosterForClub(*franchise_, clubId);
    if (season_ != nullptr) {
        if (clubId == season_->playerTeam) return &season_->roster;
        const auto it = season_->clubRosters.find(clubId);
        if (it != season_->clubRosters.end()) return &it->second;
    }
    // Null sends BuildRosterList to the authored roster.
    return nullptr;
}

void RostersBrowserModel::AddSkater(const Player& p, const std::string& position, const std::string& altPosition) {
    RosterEntry e;
    e.lastName = LastName(p.name);
    e.fullName = p.name;
    e.number = p.jersey;
    e.position = position;
    e.altPosition = altPosition;
    e.typeCode = ArchetypeCode(p.archetype);
    const char* text = ArchetypeLabel(p.archetype);
    // An archetype without a label shows as "F", which leaves the empty text to goalies.
    e.archetypeText = *text != '\0' ? text : "F";
    e.age = p.age;
    e.heightInches = p.height;
    e.weight = p.weight;
    e.hand = p.hand;
    e.overall = SkaterOverall(p.ratings);
    e.tier = StarTierOf(e.overall, tiers_);
    e.nation = NationalityCode(p.nationality);
    e.key = p.key;
    e.tone = p.skinTone;
    e.rated = true;
    // Skater ratings take the front of the shared array; the goalie slots behind them keep their
    // default of 60.
    for (int i = 0; i < SkaterRatings::kCount; ++i) e.ratings[static_cast<size_t>(i)] = p.ratings[i];
    entries_.push_back(std::move(e));
}

void RostersBrowserModel::AddGoalie(const Goalie& g) {
    RosterEntry e;
    e.lastName = LastName(g.name);
    e.fullName = g.name;
    e.number = g.jersey;
    e.position = "G";
    e.typeCode = "GOL";
    e.age = g.age;
    e.heightInches = g.height;
    e.weight = g.weight;
    e.hand = g.hand;
    e.overall = GoalieOverall(g.ratings);
    e.tier = StarTierOf(e.overall, tiers_);
    e.nation = NationalityCode(g.nationality);
    e.key = g.key;
    e.tone = g.skinTone;
    e.rated = true;
    // Goalie ratings start at index 14, so goalie rating 0 lands in slot 14 and rating 4 in slot
    // 18. CardFactsForSelected reads them back with the same offset, so the two must change
    // together.
    for (int i = 0; i < GoalieRatings::kCount; ++i) e.ratings[static_cast<size_t>(14 + i)] = g.ratings[i];
    entries_.push_back(std::move(e));
}

void RostersBrowserModel::AddLinePlayers(const Roster& roster) {
    // The places the line builder gives each player in the special units,
    // in the order PP1, PP2, PK1, PK2.
    AutoLinePool pool;
    // Empty places are left out of the pool. It holds pointers into roster, which therefore has to
    // outlive the GenerateLines call.
    for (const auto& line : roster.lines)
        for (const Player& p : line)
            if (!p.IsEmpty()) pool.skaters.push_back(&p);
    for (const auto& pair : roster.pairs)
        for (const Player& p : pair)
            if (!p.IsEmpty()) pool.skaters.push_back(&p);
    for (const Goalie& g : roster.goalies)
        if (!g.IsEmpty()) pool.goalies.push_back(&g);
    const int floor = BandFor(LeagueForTeam(selectedClub_.TeamID), false).floor;
    // Just the special units of this result are used; the lines and pairs listed below stay as
    // roster has them.
    const LineAssignment units = GenerateLines(pool, PlayStyle::Balanced, selectedClub_.TeamID.empty() ? 0 : floor);
    // A player appears here once for each special-unit slot he fills. The order of the entries
    // decides which place altFor finds first.
    std::vector<std::pair<uint64_t, const char*>> places;
    for (const auto& unit : units.powerPlay)
        for (size_t k = 0; k < unit.size(); ++k)
            if (unit[k] != 0) places.emplace_back(unit[k], kPowerPlayPlaces[k]);
    for (const auto& unit : units.penaltyKill)
        for (size_t k = 0; k < unit.size(); ++k)
            if (unit[k] != 0) places.emplace_back(unit[k], kPenaltyKillPlaces[k]);
    // Finds the first special-unit place that differs from the player's own position. A left wing
    // who is LW on the first power play and C on the first penalty kill gets "C"; one who is LW
    // throughout, or in no special unit, gets an empty string.
    const auto altFor = [&places](uint64_t key, const std::string& own) {
        for (const auto& [k, place] : places)
            if (k == key && own != place) return std::string(place);
        return std::string();
    };
    for (const auto& line : roster.lines)
        for (size_t k = 0; k < line.size(); ++k)
            if (!line[k].IsEmpty()) AddSkater(line[k], kLinePlaces[k], altFor(line[k].key, kLinePlaces[k]));
    for (const auto& pair : roster.pairs)
        for (size_t k = 0; k < pair.size(); ++k)
            if (!pair[k].IsEmpty()) AddSkater(pair[k], kPairPlaces[k], altFor(pair[k].key, kPairPlaces[k]));
    for (const Goalie& g : roster.goalies)
        if (!g.IsEmpty()) AddGoalie(g);
}

// Needs a franchise, since franchise_ is dereferenced here; BuildRosterList calls this only when
// it is set.
void RostersBrowserModel::AddFarmTab(const FranchiseRoster& own) {
    const std::string& club = selectedClub_.TeamID;
    std::vector<const FranchiseRoster*> held;
    // Clubs without a roster in the franchise are skipped. If none is left, the tab falls back to
    // the club's own farm squads, with no check of rights.
    for (const std::string& below : FarmTabClubsFor(Affiliations(), club))
        if (const FranchiseRoster* r = RosterForClub(*franchise_, below)) held.push_back(r);
    if (held.empty()) {
        for (const FranchisePlayer& p : own.farmSkaters) AddSkater(p.player, SkaterPositionLabel(p.player.role), "");
        for (const FranchiseGoalie& g : own.farmGoalies) AddGoalie(g.player);
        return;
    }
    // The players of the clubs below whose rights this club holds.
    std::unordered_set<uint64_t> keys;
    // Collecting the keys first lets FirstHolders walk the rights list once instead of once per
    // player.
    for (const FranchiseRoster* r : held) {
        for (Squad squad : kSquadOrder) {
            for (const FranchisePlayer& p : SkatersOf(*r, squad)) keys.insert(p.player.key);
            for (const FranchiseGoalie& g : GoaliesOf(*r, squad)) keys.insert(g.player.key);
        }
    }
    const auto holders = FirstHolders(*franchise_, keys);
    // A player nobody holds rights to has no entry in holders and is left out, just like one held
    // by another club.
    const auto ours = [&](uint64_t key) {
        const auto it = holders.find(key);
        return it != holders.end() && *it->second == club;
    };
    for (const FranchiseRoster* r : held) {
        for (Squad squad : kSquadOrder)
            for (const FranchisePlayer& p : SkatersOf(*r, squad))
                if (ours(p.player.key)) AddSkater(p.player, SkaterPositionLabel(p.player.role), "");
        for (Squad squad : kSquadOrder)
            for (const FranchiseGoalie& g : GoaliesOf(*r, squad))
                if (ours(g.player.key)) AddGoalie(g.player);
    }
}

void RostersBrowserModel::BuildRosterList() {
    const TeamInfo* lit = Highlighted();
    // This is a copy, so SelectedTabs and the player card keep the club in view even after clubs_
    // is rebuilt. With no club highlighted it becomes a blank TeamInfo, and the empty TeamID leads
    // to an empty list.
    selectedClub_ = lit != nullptr ? *lit : TeamInfo{};
    entries_.clear();
    tiers_ = StarTierFor(selectedClub_.League);
    const FranchiseRoster* roster = selectedClub_.TeamID.empty() ? nullptr : FindRoster(selectedClub_.TeamID);
    if (roster == nullptr) {
        if (tab_ == 0 && !selectedClub_.TeamID.empty() && sources_.authoredRoster) {
            authoredRoster_ = sources_.authoredRoster(selectedClub_.TeamID);
            AddLinePlayers(authoredRoster_);
        }
    } else if (tab_ == 0) {
        // Who would dress today: the automatic lines of the healthy main squad.
        AutoLinePool pool;
        for (const FranchisePlayer& p : roster->mainSkaters)
            if (IsHealthy(p.injury)) pool.skaters.push_back(&p.player);
        for (const FranchiseGoalie& g : roster->mainGoalies)
            if (IsHealthy(g.injury)) pool.goalies.push_back(&g.player);
        const LineAssignment chosen = GenerateLines(pool, PlayStyle::Balanced, 0);
        // The line builder returns keys, while AddLinePlayers reads a Roster of players, so each
        // chosen key is looked up and its player copied into the matching place.
        Roster dressed;
        dressed.teamId = selectedClub_.TeamID;
        int32_t place = 0;
        // A null record leaves the place empty and uses up no id. Ids count on through lines,
        // pairs and goalies: the first player seated gets 0, the next 1. They replace the id in
        // the copy alone; rights and injuries are matched by key.
        const auto seat = [&place](auto& at, const auto* record) {
            if (record == nullptr) return;
            at = record->player;
            at.id = place++;  // any id at or above 0 marks the place taken
        };
        for (size_t l = 0; l < dressed.lines.size(); ++l)
            for (size_t k = 0; k < dressed.lines[l].size(); ++k)
                seat(dressed.lines[l][k], HealthyIn(roster->mainSkaters, chosen.lines[l][k]));
        for (size_t d = 0; d < dressed.pairs.size(); ++d)
            for (size_t k = 0; k < dressed.pairs[d].size(); ++k)
                seat(dressed.pairs[d][k], HealthyIn(roster->mainSkaters, chosen.pairs[d][k]));
        for (size_t g = 0; g < dressed.goalies.size(); ++g)
            seat(dressed.goalies[g], HealthyIn(roster->mainGoalies, chosen.goalies[g]));
        // The special units are picked from the dressed players alone, so a scratched or hurt
        // player cannot take a place in them.
        AddLinePlayers(dressed);
    } else if (tab_ == 1) {
        // Scratched players have no line slot to name their position, so it comes from the role,
        // and the second place stays empty.
        for (const FranchisePlayer& p : roster->scratchedSkaters)
            AddSkater(p.player, SkaterPositionLabel(p.player.role), "");
        for (const FranchiseGoalie& g : roster->scratchedGoalies) AddGoalie(g.player);
    } else if (franchise_ != nullptr) {
        AddFarmTab(*roster);
    } else {
        // Without a franchise there are no rights to sift by, so the club's own farm squads are
        // listed in full.
        for (const FranchisePlayer& p : roster->farmSkaters) AddSkater(p.player, SkaterPositionLabel(p.player.role), "");
        for (const FranchiseGoalie& g : roster->farmGoalies) AddGoalie(g.player);
    }
    FillRights();
    FillInjuries();
    SortEntries();
}

void RostersBrowserModel::FillRights() {
    // The old texts go before the franchise test, so a repeated call, or one without a franchise,
    // leaves none behind.
    for (RosterEntry& e : entries_) e.rightsAbbrev.clear();
    if (franchise_ == nullptr) return;
    std::unordered_set<uint64_t> keys;
    for (const RosterEntry& e : entries_) keys.insert(e.key);
    const auto holders = FirstHolders(*franchise_, keys);
    for (RosterEntry& e : entries_) {
        const auto it = holders.find(e.key);
        if (it != holders.end()) e.rightsAbbrev = ClubAbbrFor(*it->second);
    }
}

void RostersBrowserModel::FillInjuries() {
    for (RosterEntry& e : entries_) {
        e.injuryText.clear();
        e.injuryDays = 0;
        e.injuryName.clear();
    }
    if (franchise_ == nullptr) return;
    std::unordered_map<uint64_t, const Injury*> hurt;
    // Seeding the map with the listed keys lets the walk below ignore everybody else. A null value
    // means no injury has been found yet.
    for (const RosterEntry& e : entries_) hurt.emplace(e.key, nullptr);
    const auto index = [&hurt](const FranchiseRoster& r) {
        // Keeps the first running injury met for a listed player; one with no days left does not
        // count. An injury with 12 days left ends up as "12d" in the row.
        const auto note = [&hurt](uint64_t key, const Injury& injury) {
            if (injury.daysLeft <= 0) return;
            const auto it = hurt.find(key);
            if (it != hurt.end() && it->second == nullptr) it->second = &injury;
        };
        for (Squad squad : kSquadOrder) {
            for (const FranchisePlayer& p : SkatersOf(r, squad)) note(p.player.key, p.injury);
            for (const FranchiseGoalie& g : GoaliesOf(r, squad)) note(g.player.key, g.injury);
        }
    };
    // This roster is indexed first, so its record wins if a club roster holds the same key with an
    // injury too.
    index(franchise_->roster);
    for (const auto& [id, roster] : franchise_->clubRosters) index(roster);
    for (RosterEntry& e : entries_) {
        const auto it = hurt.find(e.key);
        if (it == hurt.end() || it->second == nullptr) continue;
        e.injuryDays = it->second->daysLeft;
        e.injuryText = std::to_string(e.injuryDays) + "d";
        e.injuryName = it->second->name;
    }
}
