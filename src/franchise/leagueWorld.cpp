// Building a new franchise's league world from the club list and the clubs'
// playable rosters, then seeding it.
#include "franchise/leagueWorld.h"

#include <cstddef>
#include <map>

#include "engine/logger.h"
#include "franchise/affiliations.h"
#include "franchise/franchise.h"
#include "franchise/rosterWalk.h"
#include "franchise/worldSeeding.h"
#include "league/database.h"
#include "league/leagueRules.h"
#include "league/rosterGenerator.h"
#include "league/rosterLoader.h"
#include "league/rosterSession.h"
#include "league/teamRepository.h"

namespace {

bool OutsideTheWorld(const std::string& league) {
    return LeagueOf(league).OutsideTheWorld();
}

template <class Record>
void CopyWithExperience(Record& into, int32_t& seasons, const Record& from) {
    into = from;
    if (into.experienceYears <= 0) into.experienceYears = (into.age < 18 ? 18 : into.age) - 17;
    seasons = into.experienceYears;
}

// Every skater of the three squads; goalies are left alone.
void SoftenRoster(FranchiseRoster& roster, const std::string& league, const std::set<int>& custom) {
    ForEachEntry(
        roster,
        [&](FranchisePlayer& p) {
            if (custom.count(p.player.id) == 0) SoftenYouthRating(p.player.ratings, p.player.age, league);
        },
        [](FranchiseGoalie&) {});
}

// Every club's stored roster over one connection. Without a database each
// club is generated and numbered from 1, exactly as a single roster load
// would do it; LoadRosters would number them on from one club to the next.
std::vector<Roster> LoadWorldRosters(const std::vector<std::string>& ids) {
    {
        Database probe;
        const std::string path = ResolvePreferredDbPath();
        if (path.empty() || !probe.open(path)) {
            norvik::Logger().Err("League world: no league database at '" + path +
                                 "'; the world's rosters are generated and not kept");
            std::vector<Roster> rosters;
            rosters.reserve(ids.size());
            for (const std::string& id : ids) rosters.push_back(GenerateRoster(id, TeamTemplate(id), 1, nullptr));
            return rosters;
        }
    }
    return LoadRosters(ids, 1);
}

}  // namespace

bool ParentBefore(const std::string& a, const std::string& b) {
    const size_t n = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; ++i) {
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(b[i]);
        if (x != y) return x < y;
    }
    return a.size() < b.size();
}

FranchiseRoster FromGameRoster(const Roster& roster) {
    FranchiseRoster out;
    out.mainSkaters.reserve(kRosterSkaters);
    out.mainGoalies.reserve(kRosterGoalies);
    for (int i = 0; i < kRosterSkaters; ++i) {
        FranchisePlayer p;
        CopyWithExperience(p.player, p.seasons, SkaterAtPlace(roster, i));
        out.mainSkaters.push_back(std::move(p));
    }
    for (const Goalie& g : roster.goalies) {
        FranchiseGoalie fg;
        CopyWithExperience(fg.player, fg.seasons, g);
        out.mainGoalies.push_back(std::move(fg));
    }
    return out;
}

std::vector<std::string> LeagueWorldClubIds(const std::vector<TeamInfo>& clubs, const std::string& franchiseLeague,
                                            const std::string& playerTeam) {
    const std::vector<std::string> leagues = SameGenderLeagues(franchiseLeague);
    const std::set<std::string> sameGender(leagues.begin(), leagues.end());
    std::vector<std::string> ids;
    ids.reserve(clubs.size());
    for (const TeamInfo& club : clubs) {
        if (OutsideTheWorld(club.League) || sameGender.count(club.League) == 0) continue;
        if (club.TeamID == playerTeam) continue;
        ids.push_back(club.TeamID);
    }
    return ids;
}

void BuildLeagueWorldFrom(Franchise& franchise, const std::vector<TeamInfo>& clubs, const ClubRosterLoader& load,
                          const AffiliationMap& affiliations, const std::set<int>& customPlayerIds) {
    if (!franchise.clubRosters.empty()) return;

    for (const std::string& id : LeagueWorldClubIds(clubs, franchise.league, franchise.playerTeam)) {
        if (id == franchise.playerTeam || franchise.clubRosters.count(id) != 0) continue;
        franchise.clubRosters.emplace(id, load(id));
    }

    SeedScratchedSkaters(franchise);

    ForEachRoster(
        franchise,
        [&](const std::string& club, FranchiseRoster& roster) {
            SoftenRoster(roster, LeagueForTeam(club), customPlayerIds);
        },
        UserClub::Last);

    SeedDefaultRights(franchise, affiliations, SeasonYear(franchise));
    SeedInitialContracts(franchise);
    SeedWorldLeagueFinances(franchise);
}

void BuildLeagueWorld(Franchise& franchise, uint32_t /*seed: the build draws nothing at random*/) {
    if (!franchise.clubRosters.empty()) return;
    EnsureLeagueDatabaseFolder();
    std::vector<TeamInfo> clubs;
    std::vector<std::string> ids;
    std::vector<Roster> rosters;
    const std::string path = ResolvePreferredDbPath();
    if (Database db; !path.empty() && db.open(path)) {
        // One connection and one transaction for the clubs and the whole
        // world: on a fresh install the club table, the roster tables and
        // every club's players reach the disk in one commit (a load per club
        // would cost a commit per club, seconds).
        RosterSession session(db);
        session.BeginBatch();
        clubs = LoadTeams(db);
        ids = LeagueWorldClubIds(clubs, franchise.league, franchise.playerTeam);
        rosters = LoadRosters(session, ids);
        session.EndBatch();
    } else {
        clubs = LoadTeams();
        ids = LeagueWorldClubIds(clubs, franchise.league, franchise.playerTeam);
        rosters = LoadWorldRosters(ids);
    }
    std::map<std::string, size_t> at;
    for (size_t i = 0; i < ids.size() && i < rosters.size(); ++i) at.emplace(ids[i], i);
    const ClubRosterLoader load = [&](const std::string& id) {
        const auto it = at.find(id);
        return FromGameRoster(it != at.end() ? rosters[it->second] : LoadRoster(id, 1));
    };
    BuildLeagueWorldFrom(franchise, clubs, load, LoadAffiliations(), LoadAuthoredPlayerIds());
}
