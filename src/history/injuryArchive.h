// The injury archive: every injury and change of injured state the season
// simulation logged for a franchise, stored after each day and read back by
// the injuries report, newest first.
#pragma once

#include <cstdint>
#include <vector>

#include "franchise/franchiseRecords.h"
#include "league/database.h"

class InjuryEventRepository {
public:
    InjuryEventRepository() = delete;

    // Table HistoryInjuries and its index; an older table gains PlayerName and
    // TeamID. The player key is kept as signed decimal TEXT.
    static bool EnsureSchema(Database& db);
    // Appends the events in one transaction; true for an empty list. False
    // (nothing stored) lets the caller keep the events and offer them again.
    static bool RecordInjuryEvents(Database& db, int32_t runId, const std::vector<InjuryEvent>& events);
    // The run's events of one season, or of every season for year 0: newest
    // season first, latest day first.
    static std::vector<InjuryEvent> LoadInjuryEvents(Database& db, int32_t runId, int32_t seasonYear);
    // Seasons that hold events of the run, ascending.
    static std::vector<int32_t> LoadSeasons(Database& db, int32_t runId);
};
