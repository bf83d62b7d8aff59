// The rosters of each league's clubs, found once for a run: after the moves
// a run of repairs makes, each league's clubs are those a walk of the world
// finds, in the same order, read where the world holds them.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "franchise/franchiseLeagueRules.h"
#include "franchise/leagueRosters.h"
#include "franchise/rosterMoves.h"
#include "franchise/rosterWalk.h"
#include "upkeepWorld.h"

namespace {

using Found = std::vector<std::pair<std::string, const FranchiseRoster*>>;

Found Walked(const Franchise& f, const std::string& league) {
    Found clubs;
    ForEachWorldRoster(f, [&](const std::string& id, const FranchiseRoster& roster) {
        if (LeagueForTeam(id) == league) clubs.emplace_back(id, &roster);
    });
    return clubs;
}

Found Listed(LeagueRosters& rosters, const std::string& league) {
    Found clubs;
    for (const LeagueRosters::Club& club : rosters.Of(league)) clubs.emplace_back(*club.id, club.roster);
    return clubs;
}

}  // namespace

TEST(LeagueRosters, EveryLeagueHoldsTheClubsAWalkFindsAfterTheRunsMoves) {
    Franchise f = upkeep::MensWorld();
    const LeagueClubLists lists = ClubsByLeagueIn(f);
    ASSERT_GT(lists.size(), 3u);
    LeagueRosters rosters(f, lists);
    // Some leagues asked before the moves, the rest only after them.
    size_t asked = 0;
    for (const auto& [league, ids] : lists) {
        if (asked++ % 2 == 0) {
            EXPECT_EQ(Listed(rosters, league), Walked(f, league)) << league;
        }
    }

    // A player sent from one club to another, and a club's lists grown past
    // their room, as the run's signings and releases do.
    auto it = f.clubRosters.begin();
    while (it != f.clubRosters.end() && (it->first == f.playerTeam || it->second.mainSkaters.empty())) ++it;
    ASSERT_NE(it, f.clubRosters.end());
    const std::string from = it->first;
    auto to = std::next(it);
    while (to != f.clubRosters.end() && to->first == f.playerTeam) ++to;
    ASSERT_NE(to, f.clubRosters.end());
    const uint64_t key = it->second.mainSkaters.front().player.key;
    ASSERT_TRUE(TransferPlayer(f, key, from, Squad::Main, to->first, Squad::Main, TransactionType::SendDown, 2030, 4));
    FranchiseRoster& grown = to->second;
    for (int i = 0; i < 64; ++i) grown.scratchedSkaters.push_back(grown.mainSkaters.back());

    for (const auto& [league, ids] : lists) {
        SCOPED_TRACE(league);
        const Found listed = Listed(rosters, league);
        EXPECT_EQ(listed, Walked(f, league));
        for (const auto& [id, roster] : listed) EXPECT_NE(id, f.playerTeam);
    }
    EXPECT_TRUE(rosters.Of("NO_SUCH_LEAGUE").empty());
}
