// Player standings, league standings look-up, the transaction log and alumni.
#include "franchise/franchiseLog.h"

#include "franchise/franchise.h"
#include "franchise/rosterWalk.h"
#include "league/leagueRules.h"

// Builds one entry per player key from the rosters, then the free agents, then the loans. The
// order matters: rosters overwrite earlier values, free agents only fill gaps, and loans amend
// entries that already exist.
std::map<uint64_t, PlayerStanding> PlayerStandings(const Franchise& f) {
    std::map<uint64_t, PlayerStanding> out;
    auto visitClub = [&](const std::string& id, const FranchiseRoster& roster) {
        if (id.empty()) return;
        const bool professional = LeagueIsProfessional(LeagueForTeam(id));
        auto note = [&](uint64_t key, int32_t age, const Contract& c) {
            PlayerStanding& s = out[key];
            // A key found in several rosters takes its age, club and level from the last one
            // visited.
            s.age = age;
            s.professional = professional;
            s.club = id;
            // Once set, the contracted flag stays set. Only a professional club can set it,
            // through a non-zero id or number of years.
            if (!s.contracted && professional) s.contracted = c.id != 0 || c.years != 0;
        };
        ForEachEntry(roster, [&](const auto& entry) { note(entry.player.key, entry.player.age, entry.contract); });
    };
    ForEachRoster(f, visitClub, UserClub::Last);
    // emplace leaves an existing entry alone, so a player also found on a roster keeps that club.
    for (const auto& p : f.freeAgentPool.mainSkaters)
        out.emplace(p.player.key, PlayerStanding{p.player.age, false, false, {}});
    for (const auto& g : f.freeAgentPool.mainGoalies)
        out.emplace(g.player.key, PlayerStanding{g.player.age, false, false, {}});
    for (const auto& loan : f.loans) {
        // Uses find, not [], so a loan of an unknown player creates no entry.
        auto it = out.find(loan.playerKey);
        if (it != out.end()) it->second.contracted = true;
    }
    return out;
}

const Standings& StandingsForLeague(const Franchise& f, const std::string& league) {
    // Static, so the returned reference stays valid when the league is unknown.
    static const Standings kEmpty;
    if (league == f.league) return f.season.standings;
    const auto it = f.worldSeasons.find(league);
    return it == f.worldSeasons.end() ? kEmpty : it->second.standings;
}

// Looks only in worldStats, without a special case for f.league; null means no table.
const SeasonStatTable* SeasonStatsForLeague(const Franchise& f, const std::string& league) {
    const auto it = f.worldStats.find(league);
    return it == f.worldStats.end() ? nullptr : &it->second;
}

bool RecordTransaction(Franchise& f, uint64_t playerKey, const std::string& name, const std::string& position,
                       const std::string& fromClub, const std::string& toClub, TransactionType type,
                       int32_t seasonYear, int32_t day) {
    // A move within one club is not logged, and false tells the caller so.
    if (fromClub == toClub) return false;
    Transaction t;
    t.seasonYear = seasonYear;
    t.day = day;
    t.playerKey = playerKey;
    t.playerName = name;
    t.position = position;
    t.fromClub = fromClub;
    t.toClub = toClub;
    t.type = type;
    f.transactions.push_back(std::move(t));
    return true;
}

void FileAlumnus(Franchise& f, int32_t season, uint64_t key, const std::string& name, const std::string& position,
                 int32_t age, AlumniReason reason) {
    for (auto& record : f.alumni) {
        if (record.season == season && record.key == key && record.name == name) {
            // A repeat filing for the same season, key and name adds no record. It can only
            // replace MovedOn with the newly given reason; any other reason stands.
            if (record.reason == AlumniReason::MovedOn) record.reason = reason;
            return;
        }
    }
    f.alumni.push_back(AlumniRecord{season, key, name, position, age, reason});
}
