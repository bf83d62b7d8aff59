// Created players taken into the free-agent pool.
#include "franchise/libraryIntake.h"

#include <unordered_set>

#include "engine/logger.h"
#include "franchise/franchise.h"
#include "franchise/rosterWalk.h"
#include "league/database.h"
#include "league/leagueTable.h"
#include "league/rosterRepository.h"

namespace {

// Gathers the key of each player the franchise holds, then walks the database's created players
// and moves the eligible ones into the pool. The set of held keys is built once and grows with
// each player added, so a key cannot enter twice in one run, and a later run finds it in the pool.
std::unordered_set<uint64_t> KeysHeld(const Franchise& franchise) {
    std::unordered_set<uint64_t> keys;
    // Generic, so one lambda takes both skater and goalie entries.
    const auto add = [&keys](const auto& entry) { keys.insert(entry.player.key); };
    ForEachRoster(franchise, [&](const std::string&, const FranchiseRoster& roster) { ForEachEntry(roster, add); });
    ForEachEntry(franchise.freeAgentPool, add);
    return keys;
}

}  // namespace

int TakeCreatedPlayers(Franchise& franchise, Database& db) {
    const char wanted = LeagueOf(franchise.league).women ? 'W' : 'M';
    std::unordered_set<uint64_t> held = KeysHeld(franchise);
    int added = 0;
    for (const RosterRepository::CustomPlayerRow& row : RosterRepository::ListCustomPlayers(db)) {
        int tone = -1;
        char gender = 'M';
        if (row.goalie) {
            FranchiseGoalie entry;
            entry.player.key = RosterRepository::CustomPlayerKey(db, row.id);
            // A key of 0 counts as unreadable, and the short circuit then skips the load.
            if (entry.player.key == 0 || !RosterRepository::LoadCustomGoalie(db, row.id, entry.player, tone, gender)) {
                norvik::Logger().Err("Library intake: the created goalie " + std::to_string(row.id) +
                                     " does not read; left out of the free-agent pool");
                continue;
            }
            // These players are passed over without a log line, since nothing failed. The database
            // is asked last, only for a player who passes both tests in memory.
            if (gender != wanted || held.count(entry.player.key) != 0 || RosterRepository::OnAnyClubRoster(db, row.id))
                continue;
            entry.player.skinTone = tone;
            held.insert(entry.player.key);
            franchise.freeAgentPool.mainGoalies.push_back(std::move(entry));
        } else {
            FranchisePlayer entry;
            char position = 'F';
            entry.player.key = RosterRepository::CustomPlayerKey(db, row.id);
            // Same rule as for goalies, with the skater load also reporting a position.
            if (entry.player.key == 0 ||
                !RosterRepository::LoadCustomSkater(db, row.id, entry.player, tone, gender, position)) {
                norvik::Logger().Err("Library intake: the created skater " + std::to_string(row.id) +
                                     " does not read; left out of the free-agent pool");
                continue;
            }
            if (gender != wanted || held.count(entry.player.key) != 0 || RosterRepository::OnAnyClubRoster(db, row.id))
                continue;
            entry.player.skinTone = tone;  // the load leaves the record's own tone alone
            // Must precede the next row, or a second row with this key would pass the test above.
            held.insert(entry.player.key);
            franchise.freeAgentPool.mainSkaters.push_back(std::move(entry));
        }
        ++added;
    }
    return added;
}
