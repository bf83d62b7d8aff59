// The roster upkeep's memo never changes a result: the name census against
// the names gathered anew after every kind of edit, and days of the day
// advance with a memo against the same days without one, with clubs edited
// between the days in every way their repair reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "franchise/development/rosterNormalisation.h"
#include "franchise/development/rosterUpkeepMemo.h"
#include "franchise/franchiseLeagueRules.h"
#include "franchise/rosterLookups.h"
#include "franchise/save/franchiseFile.h"
#include "franchise/season/dayAdvance.h"
#include "franchise/season/rosterSnapshots.h"
#include "upkeepWorld.h"

namespace {

// The world after one repair pass, its top-league season's first eight game
// days played 3-2: every club legal, the user's league with fixtures to advance.
const Franchise& PlayedWorld() {
    // Built on the first call and then shared. The tests copy it before they edit, so one test's
    // changes cannot reach another.
    static const Franchise world = upkeep::PlayedMensWorld(8);
    return world;
}

// The first world club of a league.
std::string FirstClubOf(const Franchise& f, const std::string& league) {
    const auto clubs = ClubsByLeagueIn(f);
    const auto it = clubs.find(league);
    if (it == clubs.end()) return {};
    // The user's club is passed over because the edits are meant for clubs of the world. An empty
    // result means the league has no such club, and the tests assert against that before relying
    // on it.
    for (const std::string& club : it->second)
        if (club != f.playerTeam) return club;
    return {};
}

using Edit = std::function<void(Franchise&, FranchiseRoster&)>;

// One change to one club. The league picks the club through FirstClubOf, and the edit receives
// that club's roster inside the franchise being changed, so the same row can be applied to several
// copies of a world.
struct ClubEdit {
    const char* what;
    const char* league;
    Edit edit;
};

// Each edit changes one fact a settled club's repair decides by, so that a
// skipped repair would leave the world different.
const std::vector<ClubEdit>& Edits() {
    static const std::vector<ClubEdit> edits = {
        {"a main forward hurt", "TOP_LEAGUE",
         [](Franchise&, FranchiseRoster& r) {
             for (FranchisePlayer& p : r.mainSkaters)
                 if (!IsDefenceman(p)) {
                     // One hurt forward is enough: the edit stops at the first, so the rest of the
                     // club stays as the last repair left it.
                     p.injury.daysLeft = 9;
                     return;
                 }
         }},
        {"a main defenceman gone", "FARM_LEAGUE_TIER_1",
         [](Franchise&, FranchiseRoster& r) {
             const auto it = std::find_if(r.mainSkaters.begin(), r.mainSkaters.end(),
                                          [](const FranchisePlayer& p) { return IsDefenceman(p); });
             if (it != r.mainSkaters.end()) r.mainSkaters.erase(it);
         }},
        {"a main goalie sent to the farm list", "TOP_LEAGUE",
         [](Franchise&, FranchiseRoster& r) {
             if (r.mainGoalies.empty()) return;
             // The goalie is copied to the farm list before he is erased, since the reference from
             // front() would not outlive the erase.
             r.farmGoalies.push_back(r.mainGoalies.front());
             r.mainGoalies.erase(r.mainGoalies.begin());
         }},
        {"a reserve better than every main forward", "FARM_LEAGUE_TIER_2",
         [](Franchise&, FranchiseRoster& r) {
             for (FranchisePlayer& p : r.scratchedSkaters)
                 if (!IsDefenceman(p)) {
                     // Ratings of 99 put a reserve ahead of the main forwards without a player
                     // joining or leaving, so a memo that looked at list sizes or keys alone would
                     // miss it.
                     p.player.ratings.Offense = 99;
                     p.player.ratings.Speed = 99;
                     p.player.ratings.Passing = 99;
                     p.player.ratings.ShotAccuracy = 99;
                     return;
                 }
         }},
        {"a main forward turned defenceman", "TOP_LEAGUE",
         [](Franchise&, FranchiseRoster& r) {
             for (FranchisePlayer& p : r.mainSkaters)
                 if (!IsDefenceman(p)) {
                     // The player stays in his place with the same key. What changes is the
                     // balance of forwards and defencemen, by one each way.
                     p.player.role = LineupRole::LeftDefence;
                     return;
                 }
         }},
        {"a main skater on an emergency contract", "FARM_LEAGUE_TIER_1",
         [](Franchise&, FranchiseRoster& r) {
             if (!r.mainSkaters.empty())
                 r.mainSkaters.back().contract.type = static_cast<int32_t>(ContractType::Emergency);
         }},
        {"a junior club's goalie gone", "JUNIOR_TIER_1",
         [](Franchise&, FranchiseRoster& r) {
             if (!r.mainGoalies.empty()) r.mainGoalies.pop_back();
         }},
    };
    return edits;
}

// Advances a copy of the played world by eight single days and returns the whole outcome as text:
// the serialised world followed by each day's mail. Day 0 runs unedited so that clubs can settle,
// and days 1 to 7 each begin with one edit, day d taking row d - 1.
std::string Advanced(bool withMemo) {
    Franchise f = PlayedWorld();
    // Declared outside the loop, so what one day settles is carried into the next. A memo made
    // anew each day would have nothing to skip by.
    RosterUpkeepMemo memo;
    std::string mail;
    for (int32_t d = 0; d < 8; ++d) {
        if (d > 0 && static_cast<size_t>(d - 1) < Edits().size()) {
            const ClubEdit& e = Edits()[static_cast<size_t>(d - 1)];
            const std::string club = FirstClubOf(f, e.league);
            if (FranchiseRoster* r = RosterForClub(f, club)) e.edit(f, *r);
        }
        DayAdvanceParams params;
        params.injuryRate = 40;
        // First and last day are the same, so each call advances one day and the edits can fall
        // between the calls.
        params.firstDay = d;
        params.lastDay = d;
        params.upkeep = withMemo ? &memo : nullptr;
        const DayAdvanceResult result = AdvanceFranchiseDays(f, PlayedWorld().season, upkeep::Affiliations(), params);
        // Mail is handed back in the result, so it is gathered apart from the world to make a
        // difference in it show as well.
        mail += std::to_string(result.newMailCount) + "\n";
        for (const MailLine& line : result.mail) mail += line.text + "\n";
        // If no club were ever settled, the memo would skip nothing and the two runs would agree
        // without proving anything.
        if (withMemo && d > 0) {
            EXPECT_FALSE(memo.settled.empty()) << "day " << d << ": no club was ever settled";
        }
    }
    return SerializeFranchise(f) + mail;
}

TEST(RosterUpkeepMemo, DaysWithAMemoGiveTheWorldOfDaysWithout) {
    // Advanced passes over an edit whose club it cannot find, so a missing league would quietly
    // drop a row from the comparison.
    for (const ClubEdit& e : Edits())
        ASSERT_FALSE(FirstClubOf(PlayedWorld(), e.league).empty()) << e.what << ": no club of " << e.league;
    const std::string full = Advanced(false);
    const std::string remembered = Advanced(true);
    // Compared inside EXPECT_TRUE, because EXPECT_EQ would print both serialised worlds on a
    // failure.
    EXPECT_TRUE(full == remembered) << "the memo changed the world";
}

TEST(RosterUpkeepMemo, RepairOfAnEditedClubIsNeverSkipped) {
    // One settled pass, then each edit alone on its club: the pass with the
    // memo must repair that club exactly as a pass without one does.
    Franchise settled = PlayedWorld();
    RosterUpkeepMemo memo;
    // This pass fills the memo with the clubs it finds settled. The loop below starts each row
    // from this same state.
    NormalizeAllRosters(settled, upkeep::Affiliations(), 1, nullptr, CapSwitch::On, &memo);
    for (const ClubEdit& e : Edits()) {
        SCOPED_TRACE(e.what);
        const std::string club = FirstClubOf(settled, e.league);
        Franchise full = settled;
        Franchise remembered = settled;
        // Each row gets its own copy of the memo, since a pass may change the one it is given, and
        // a later row would then start from the earlier row's knowledge.
        RosterUpkeepMemo kept = memo;
        // For a club that was not settled the repair would run in any case, and the row would say
        // nothing about skipping.
        ASSERT_TRUE(kept.settled.count(club) != 0) << club << " was not settled before the edit";
        e.edit(full, *RosterForClub(full, club));
        e.edit(remembered, *RosterForClub(remembered, club));
        // Copied by value before the repair, to be held against the repaired roster below.
        const FranchiseRoster edited = *RosterForClub(full, club);
        NormalizeAllRosters(full, upkeep::Affiliations(), 2, nullptr, CapSwitch::On);
        // The arguments match the pass above except for the memo, so a difference between the two
        // worlds can come from nothing else.
        NormalizeAllRosters(remembered, upkeep::Affiliations(), 2, nullptr, CapSwitch::On, &kept);
        // An edit that left the repair nothing to do would let a wrongly skipped club pass
        // unnoticed.
        EXPECT_FALSE(*RosterForClub(full, club) == edited) << "the edit asks for no repair";
        EXPECT_TRUE(full == remembered);
    }
}

TEST(WorldNameCensus, FollowsEveryEditAsTheGatheredNames) {
    Franchise f = upkeep::MensWorld();
    WorldNameCensus census;
    // The first Sync has no earlier state to follow and must gather the names from nothing.
    ASSERT_EQ(census.Sync(f), WorldPlayerNames(f));
    const std::string top = FirstClubOf(f, "TOP_LEAGUE");
    const std::string farm = FirstClubOf(f, "FARM_LEAGUE_TIER_1");
    FranchisePlayer stranger = f.clubRosters.at(top).mainSkaters.front();
    stranger.player.key = 0x5eedull;
    stranger.player.name = "Stranger Ofthe Pool";
    // Taken by value, because a later row renames this very player.
    const std::string twin = f.clubRosters.at(farm).mainSkaters.front().player.name;
    // The rows run in order on one world and build on each other. After the twin's name is put on
    // a second list, the next row renames its first holder, and the name must stay because the
    // second list still has it. Likewise the pool rows need the forty players added before them.
    const struct {
        const char* what;
        std::function<void(Franchise&, std::set<std::string>&)> edit;
    } edits[] = {
        {"a world player renamed", [&](Franchise& w, auto&) { w.clubRosters.at(top).mainSkaters[0].player.name = "Renamed Once"; }},
        {"the user's player renamed", [](Franchise& w, auto&) { w.roster.scratchedSkaters.at(0).player.name = "User Renamed"; }},
        {"a player gone", [&](Franchise& w, auto&) { w.clubRosters.at(top).mainSkaters.erase(w.clubRosters.at(top).mainSkaters.begin()); }},
        {"a name on a second list", [&](Franchise& w, auto&) { w.clubRosters.at(top).scratchedSkaters.at(0).player.name = twin; }},
        {"the first holder of a shared name renamed", [&](Franchise& w, auto&) { w.clubRosters.at(farm).mainSkaters[0].player.name = "Only Once"; }},
        {"a pool farm player", [&](Franchise& w, auto&) { w.freeAgentPool.farmSkaters.push_back(stranger); }},
        {"the pool farm player to the pool's main list", [&](Franchise& w, auto&) {
             // The name moves from a list that does not count to one that does, so it must appear
             // now although the player was in the pool before.
             w.freeAgentPool.mainSkaters.push_back(w.freeAgentPool.farmSkaters.back());
             w.freeAgentPool.farmSkaters.pop_back();
         }},
        {"a name claimed for nobody", [](Franchise&, std::set<std::string>& names) { names.insert("Claimed Fornobody"); }},
        {"a claimed name that landed", [&](Franchise& w, std::set<std::string>& names) {
             // The name is put into the set by hand and then turns up on a list. It must be there
             // after the next Sync, whereas the name claimed for nobody in the row before must be
             // gone.
             names.insert("Claimed And Signed");
             w.clubRosters.at(farm).scratchedSkaters.at(0).player.name = "Claimed And Signed";
         }},
        {"a name emptied", [&](Franchise& w, auto&) { w.clubRosters.at(farm).mainGoalies.at(0).player.name.clear(); }},
        // The census follows a changed list name by name, a few places ahead
        // at most: these go past what that matching meets on an ordinary day.
        {"a pool of many players", [&](Franchise& w, auto&) {
             for (int i = 0; i < 40; ++i) {
                 FranchisePlayer p = stranger;
                 p.player.key = 0x5eed00ull + static_cast<uint64_t>(i);
                 p.player.name = "Pooled Player " + std::to_string(i);
                 w.freeAgentPool.mainSkaters.push_back(p);
             }
         }},
        {"a run of pool players gone, longer than the look ahead", [](Franchise& w, auto&) {
             auto& pool = w.freeAgentPool.mainSkaters;
             // The erase below reaches to position 23, so a shorter pool would run past its end.
             ASSERT_GT(pool.size(), 30u);
             // Twenty neighbours go at once, positions 3 to 22, while the players on both sides
             // stay.
             pool.erase(pool.begin() + 3, pool.begin() + 23);
         }},
        {"pool players gone here and there, others come at the end", [&](Franchise& w, auto&) {
             auto& pool = w.freeAgentPool.mainSkaters;
             // Highest position first, so that an erase does not shift the places still to be
             // erased.
             for (size_t at : {9u, 5u, 4u, 1u}) pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
             pool.push_back(stranger);
             pool.back().player.name = "Released Lately";
         }},
        {"a pool player come in the middle", [&](Franchise& w, auto&) {
             auto& pool = w.freeAgentPool.mainSkaters;
             pool.insert(pool.begin() + 6, stranger);
             pool[6].player.name = "Middle Comer";
         }},
        {"the pool in reverse", [](Franchise& w, auto&) {
             // The names stay the same while their places change, so the set must come out
             // unchanged.
             std::reverse(w.freeAgentPool.mainSkaters.begin(), w.freeAgentPool.mainSkaters.end());
         }},
        {"a club's players swapped between squads", [&](Franchise& w, auto&) {
             FranchiseRoster& r = w.clubRosters.at(top);
             std::swap(r.mainSkaters.at(2), r.scratchedSkaters.at(0));
         }},
        {"a name gone from one place of a list and held again further on", [&](Franchise& w, auto&) {
             FranchiseRoster& r = w.clubRosters.at(top);
             // Kept before it is overwritten. The name leaves place 1 of the skaters and returns
             // among the goalies, so taking it out at the first place must not lose it at the
             // second.
             const std::string moved = r.mainSkaters.at(1).player.name;
             r.mainSkaters.at(1).player.name = "Took His Place";
             r.mainGoalies.at(0).player.name = moved;
         }},
        {"a pool player gone whose name a club's player shares", [&](Franchise& w, auto&) {
             auto& pool = w.freeAgentPool.mainSkaters;
             // The club's player takes the name before the pool loses its holder, so the name has
             // to survive the erase.
             w.clubRosters.at(farm).mainSkaters.at(1).player.name = pool.at(2).player.name;
             pool.erase(pool.begin() + 2);
         }},
        {"a club gone", [&](Franchise& w, auto&) { w.clubRosters.erase(farm); }},
    };
    for (const auto& e : edits) {
        SCOPED_TRACE(e.what);
        // The edit gets the census's own set, not a copy. Whatever a row inserts there is
        // therefore still present when the next Sync starts and has to be reconciled with the
        // lists.
        e.edit(f, census.Sync(f));
        EXPECT_EQ(census.Sync(f), WorldPlayerNames(f));
    }
}

// Copies the entries in the order of the snapshot's iteration, so the comparisons cover the order
// as well as the content, and the copy stays as it is when the memo moves on.
std::vector<std::pair<uint64_t, std::string>> Entries(const RosterSnapshot& snapshot) {
    return {snapshot.begin(), snapshot.end()};
}

TEST(RosterSnapshotMemo, EveryPhotographIsTheFreshOne) {
    Franchise f = upkeep::MensWorld();
    RosterSnapshotMemo memo;
    ASSERT_EQ(Entries(memo.Take(f)), Entries(TakeRosterSnapshot(f)));
    const std::string top = FirstClubOf(f, "TOP_LEAGUE");
    const std::string farm = FirstClubOf(f, "FARM_LEAGUE_TIER_1");
    const std::string junior = FirstClubOf(f, "JUNIOR_TIER_1");
    // Read before the edits. The trade in the second row adds to the farm club's scratched list,
    // so place 1 of its main skaters is still this player when a later row doubles him.
    const uint64_t shared = f.clubRosters.at(farm).mainSkaters.at(1).player.key;
    // These rows also build on each other: the key put on two clubs stays there through another
    // trade, and is then taken off the top club again.
    const struct {
        const char* what;
        std::function<void(Franchise&)> edit;
    } edits[] = {
        {"nothing", [](Franchise&) {}},
        {"a skater traded", [&](Franchise& w) {
             auto& from = w.clubRosters.at(top).mainSkaters;
             w.clubRosters.at(farm).scratchedSkaters.push_back(from.front());
             from.erase(from.begin());
         }},
        {"the user's goalie released", [](Franchise& w) { w.roster.mainGoalies.pop_back(); }},
        {"lists reordered within a club", [&](Franchise& w) {
             // No key changes its club here, so the photograph must be equal although the places
             // in the list are not.
             auto& list = w.clubRosters.at(junior).mainSkaters;
             std::reverse(list.begin(), list.end());
         }},
        {"a new key", [&](Franchise& w) {
             FranchisePlayer p = w.clubRosters.at(junior).mainSkaters.front();
             p.player.key = 0xABCDEFull;
             w.clubRosters.at(junior).farmSkaters.push_back(p);
         }},
        {"a key 0", [&](Franchise& w) {
             FranchisePlayer p = w.clubRosters.at(top).mainSkaters.front();
             p.player.key = 0;
             w.clubRosters.at(top).farmSkaters.push_back(p);
         }},
        {"a key on two clubs", [&](Franchise& w) {
             // The farm club keeps its own entry. Which club the key then reads as follows from
             // the order of the walk, and the memo must settle it as a fresh snapshot does.
             FranchisePlayer p = w.clubRosters.at(farm).mainSkaters.at(1);
             w.clubRosters.at(top).scratchedSkaters.push_back(p);
         }},
        {"still on two clubs, another trade", [&](Franchise& w) {
             w.clubRosters.at(junior).mainGoalies.push_back(w.clubRosters.at(farm).mainGoalies.back());
             w.clubRosters.at(farm).mainGoalies.pop_back();
         }},
        {"the key on one club again", [&](Franchise& w) {
             auto& list = w.clubRosters.at(top).scratchedSkaters;
             list.erase(std::find_if(list.begin(), list.end(),
                                     [&](const FranchisePlayer& p) { return p.player.key == shared; }));
         }},
        {"a club gone", [&](Franchise& w) { w.clubRosters.erase(junior); }},
    };
    for (const auto& e : edits) {
        SCOPED_TRACE(e.what);
        const std::vector<std::pair<uint64_t, std::string>> before = Entries(TakeRosterSnapshot(f));
        // Held as a reference across the edit and one further Take. A caller that compares
        // yesterday's photograph with today's needs the older one to stay unchanged for that long.
        const RosterSnapshot& held = memo.Take(f);
        EXPECT_EQ(Entries(held), before);
        e.edit(f);
        EXPECT_EQ(Entries(memo.Take(f)), Entries(TakeRosterSnapshot(f)));
        EXPECT_EQ(Entries(held), before) << "the photograph before the edit did not stay";
    }
}

}  // namespace
