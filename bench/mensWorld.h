// A generated men's world for the market benchmarks (about 13,000 players):
// every men's club generated from its id and seeded as a new franchise, a
// free-agent pool of released players, a season a quarter played, a few top
// clubs short of a forward and three players on waivers.
#pragma once

#include "../tests/franchise/upkeepWorld.h"
#include "league/defaultTeams.h"
#include "league/teamInfo.h"

namespace benchworld {

using upkeep::Affiliations;

inline const Franchise& MensWorld() {
    static const Franchise world = [] {
        Franchise f = upkeep::MensWorld();

        // Released players: every tenth world skater and goalie's twin, under new keys.
        uint64_t mint = 0;
        int n = 0;
        for (const auto& [id, roster] : f.clubRosters) {
            for (const FranchisePlayer& p : roster.mainSkaters) {
                if (++n % 10 != 0) continue;
                FranchisePlayer free = p;
                free.player.key = (++mint) | (1ull << 63);
                free.contract = Contract{};
                f.freeAgentPool.mainSkaters.push_back(free);
                f.freeAgentSince[free.player.key] = 2031;
            }
            for (const FranchiseGoalie& g : roster.mainGoalies) {
                if (++n % 10 != 0) continue;
                FranchiseGoalie free = g;
                free.player.key = (++mint) | (1ull << 63);
                free.contract = Contract{};
                f.freeAgentPool.mainGoalies.push_back(free);
            }
        }
        int place = 0;
        for (const TeamInfo& t : DefaultTeams()) {
            if (t.League != "TOP_LEAGUE") continue;
            StandingsRow row;
            row.club = t.TeamID;
            row.gamesPlayed = 20;
            row.wins = 5 + place % 11;
            row.losses = 15 - place % 11;
            f.season.standings.rows.push_back(row);
            ScheduledGame game{0, t.TeamID, "anaheim"};
            f.season.schedule.push_back(game);
            // Every fourth club has a forward out.
            if (++place % 4 == 0 && t.TeamID != f.playerTeam) {
                FranchiseRoster& r = f.clubRosters[t.TeamID];
                if (!r.mainSkaters.empty()) r.mainSkaters.front().injury.daysLeft = 10;
            }
        }
        for (const char* parent : {"boston", "chicago", "detroit"}) {
            const std::string farm = T1Affiliate(Affiliations(), parent);
            FranchiseRoster& r = f.clubRosters[farm];
            if (r.mainSkaters.empty()) continue;
            f.waivers.push_back({r.mainSkaters.back().player.key, farm, parent, 9});
        }
        return f;
    }();
    return world;
}

}  // namespace benchworld
