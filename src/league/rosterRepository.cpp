// The repository's single-call entry points: each runs one session over the
// caller's connection. Loading many clubs goes through one RosterSession.
#include "league/rosterRepository.h"

#include "league/rosterSession.h"

bool RosterRepository::HasRoster(Database& db, const std::string& clubId) {
    RosterSession session(db);
    return session.HasRoster(clubId);
}

Roster RosterRepository::ReadRoster(Database& db, const std::string& clubId) {
    RosterSession session(db);
    return session.ReadRoster(clubId);
}

void RosterRepository::SeedRoster(Database& db, const std::string& clubId, PlayerNameSet* namesInUse) {
    RosterSession session(db);
    session.SeedRoster(clubId, namesInUse);
}

Roster RosterRepository::LoadRoster(Database& db, const std::string& clubId) {
    RosterSession session(db);
    return session.LoadRoster(clubId);
}

Roster RosterRepository::LoadInternationalRoster(Database& db, const std::string& clubId) {
    RosterSession session(db);
    return session.LoadInternationalRoster(clubId);
}
