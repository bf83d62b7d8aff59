// Opening the preferred league database for roster loads, and the generated
// rosters used when it cannot be opened.
#include "league/rosterLoader.h"

#include "engine/logger.h"
#include "league/database.h"
#include "league/leagueTable.h"
#include "league/rosterGenerator.h"
#include "league/rosterRepository.h"
#include "league/rosterSession.h"
#include "league/teamRepository.h"

namespace {

// Turns club ids into rosters, through a database session when the preferred database opens and
// through the generator when it does not. The public loaders that take no session open their own
// connection, and LoadThrough then chooses the national or the club path for each id. Loads of
// several clubs run between BeginBatch and EndBatch, while the overload that takes a session
// leaves the batch to its caller. Failures are reported through one shared logger, created on
// first use.
norvik::Logger& LoaderLog() {
    static norvik::Logger logger;
    return logger;
}

bool IsNationalTeam(const std::string& clubId) {
    // rfind with position 0 can match only at the start, so this is a prefix test. Both prefixes
    // are needed, as "intlw_" does not begin with "intl_".
    return clubId.rfind("intl_", 0) == 0 || clubId.rfind("intlw_", 0) == 0;
}

bool OpenPreferred(Database& db) {
    const std::string path = ResolvePreferredDbPath();
    // An empty path skips the open but is logged like a failed one.
    if (!path.empty() && db.open(path)) return true;
    LoaderLog().Err("ROSTER: cannot open the league database '" + path + "'; using generated rosters");
    return false;
}

Roster LoadThrough(RosterSession& session, const std::string& clubId) {
    return IsNationalTeam(clubId) ? session.LoadInternationalRoster(clubId) : session.LoadRoster(clubId);
}

Roster Generated(const std::string& clubId, int firstId) {
    return GenerateRoster(clubId, TeamTemplate(clubId), firstId, nullptr);
}

void ReportFallbacks(const RosterSession& session, std::size_t clubs) {
    // A single fallback gets no summary line here; the count starts to be reported at two.
    if (session.FallbackCount() > 1) {
        LoaderLog().Err("ROSTER: " + std::to_string(session.FallbackCount()) + " of " + std::to_string(clubs) +
                        " clubs are playing rosters generated in memory");
    }
}

}  // namespace

Roster LoadRoster(const std::string& clubId, int firstId) {
    Database db;
    if (!OpenPreferred(db)) return Generated(clubId, firstId);
    // Declared after db, so the session is destroyed before the connection it was given.
    RosterSession session(db);
    return LoadThrough(session, clubId);
}

std::vector<Roster> LoadRosters(const std::vector<std::string>& clubIds, int firstId) {
    std::vector<Roster> rosters;
    rosters.reserve(clubIds.size());
    Database db;
    if (!OpenPreferred(db)) {
        for (std::size_t i = 0; i < clubIds.size(); ++i) {
            rosters.push_back(Generated(clubIds[i], firstId + static_cast<int>(i)));
        }
        return rosters;
    }
    RosterSession session(db);
    session.BeginBatch();
    rosters = LoadRosters(session, clubIds);
    session.EndBatch();
    return rosters;
}

std::vector<Roster> LoadRosters(RosterSession& session, const std::vector<std::string>& clubIds) {
    std::vector<Roster> rosters;
    rosters.reserve(clubIds.size());
    for (const std::string& clubId : clubIds) rosters.push_back(LoadThrough(session, clubId));
    // Runs once after the whole list, so the summary covers all of its clubs. The rosters keep the
    // order of the ids, and a repeated id yields a repeated entry.
    ReportFallbacks(session, clubIds.size());
    return rosters;
}

std::vector<Roster> LoadNationalRosters(const std::vector<std::string>& nationalIds, int firstId) {
    bool men = false;
    bool women = false;
    // The conditional picks which flag to set. Any id without the "intlw_" prefix counts as men,
    // and an empty list sets neither flag, so no club is preloaded.
    for (const std::string& id : nationalIds) (id.rfind("intlw_", 0) == 0 ? women : men) = true;
    std::vector<std::string> clubs;
    for (const TeamInfo& club : LoadTeams()) {
        const LeagueRow& league = LeagueOf(club.League);
        if (league.OutsideTheWorld() || league.code.empty() || IsNationalTeam(club.TeamID)) continue;
        if (league.women ? women : men) clubs.push_back(club.TeamID);
    }
    Database db;
    // This overload tries to open the database once more and generates the rosters if that fails
    // too.
    if (!OpenPreferred(db)) return LoadRosters(nationalIds, firstId);
    RosterSession session(db);
    session.BeginBatch();
    // The returned roster is dropped; the call matters for storing the club's players. It has to
    // come before the national teams are picked from them.
    for (const std::string& club : clubs) session.LoadRoster(club);
    std::vector<Roster> rosters = LoadRosters(session, nationalIds);
    session.EndBatch();
    return rosters;
}

std::set<int> LoadAuthoredPlayerIds() {
    Database db;
    // An empty set can therefore mean no custom players or no database; only the log tells them
    // apart.
    if (!OpenPreferred(db)) return {};
    return RosterRepository::AuthoredPlayerIds(db);
}
