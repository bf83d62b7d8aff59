// The awards archive: each league season's decided awards, one row per
// awarded slot, live (written when a league's regular season ends, and again
// when its playoffs end) or reconstructed (written by the backfill for
// archived seasons that hold none).
//
// A live write replaces the reconstructed rows of its season and league; a
// later live write adds only the awards the live set does not hold yet, so
// no award is ever stored twice, and a reconstructed set lands only where
// nothing is stored. Player keys are kept as signed decimal TEXT;
// tied players are joined with "," without escaping.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "history/awardWinner.h"
#include "league/database.h"

// Source column values.
inline constexpr int32_t kAwardSourceLive = 0;
inline constexpr int32_t kAwardSourceReconstructed = 1;

// One stored award as read back.
struct StoredAward {
    int32_t seasonYear = 0;
    std::string leagueId;
    awards::AwardId awardId = awards::kUnknownAward;  // stored ids outside 0..36 read as 37
    std::string winnerName;
    std::string clubId;
    uint64_t playerKey = 0;
    int32_t number = 0;
    double value = 0.0;
    std::vector<std::string> tiedNames;
    bool playerTied = false;  // LoadPlayerAwards: the player is among the tied, not the winner
    std::vector<uint64_t> tiedKeys;
    bool reconstructed = false;
    awards::AwardFigure figure = awards::AwardFigure::AsAwarded;  // Figure; older rows read AsAwarded

    bool operator==(const StoredAward&) const = default;
};

class AwardsRepository {
public:
    AwardsRepository() = delete;

    // The table with its thirteen columns and two indexes; also purges the
    // reconstructed rows that a newer backfill rebuilds. Every step runs.
    static bool EnsureSchema(Database& db);
    // Any row, live or reconstructed, of that run, season and league.
    static bool HasSeasonAwards(Database& db, int32_t runId, int32_t seasonYear, const std::string& league);
    // The live write of a season's awards: the regular season's first, the
    // playoff honours joining them later.
    static bool RecordSeasonAwards(Database& db, int32_t runId, int32_t seasonYear, const std::string& league,
                                   const std::vector<awards::AwardWinner>& winners);

    static std::vector<int32_t> ListAwardSeasons(Database& db, int32_t runId);      // ascending
    static std::vector<std::string> ListAwardLeagues(Database& db, int32_t runId);  // ascending bytes
    // Ordered by season year, then award id.
    static std::vector<StoredAward> LoadRunAwards(Database& db, int32_t runId);
    // One league season's awards, by award id.
    static std::vector<StoredAward> LoadSeasonAwards(Database& db, int32_t runId, int32_t seasonYear,
                                                     const std::string& league);
    // Club rows: the team titles (9, 10) and the cup podium nations (30..32).
    static std::vector<StoredAward> LoadTeamAwards(Database& db, int32_t runId);
    static std::vector<StoredAward> LoadCupPodium(Database& db, int32_t runId);
    // The awards the player won or tied for. An empty name looks by key only.
    static std::vector<StoredAward> LoadPlayerAwards(Database& db, int32_t runId, uint64_t key,
                                                     const std::string& name);

    // Decides and stores reconstructed awards for every archived season and
    // league of the run that holds none (the user's league only once its
    // playoffs are archived). A second call over an unchanged archive writes
    // nothing. False for run ids of 0 or less, a schema failure, or a failed
    // deletion or write, which ends the call at once.
    // seasonUnderWay: a season of the user's league still being played; its
    // honours come from the live writes alone, never from a reconstruction of
    // the games archived so far.
    static bool BackfillFromArchive(Database& db, int32_t runId, const std::string& userLeague,
                                    std::optional<int32_t> seasonUnderWay = std::nullopt);
};

// The shared writer: source 0 for live awards, 1 for the backfill. Only
// awarded entries that name someone (a club for club awards, a winner name
// otherwise) are stored. Everything happens in one transaction: a failure
// leaves the season's stored awards as they were.
bool WriteAwards(Database& db, int32_t runId, int32_t seasonYear, const std::string& league,
                 const std::vector<awards::AwardWinner>& winners, int32_t source);

// Club rows of the run whose award id is in the list (the archive's own
// decimal list, e.g. "9, 10"); only rows with a club id.
std::vector<StoredAward> LoadTeamRowsIn(Database& db, int32_t runId, const std::string& awardIdList);

// The stored comma lists: every comma ends an item (empty items kept); the
// text after the last comma is an item only when not empty.
std::vector<std::string> SplitOn(const std::string& text);
// Each item as a signed decimal key (leading digits, saturating), same bits.
std::vector<uint64_t> SplitKeys(const std::string& text);
