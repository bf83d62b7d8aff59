// A three-season men's franchise archive for the benchmarks that read one:
// every game of the user's top league with its lines (regular season and
// playoffs) and every other league's year-end player seasons, built once per
// process from the generated world into a template file that each benchmark
// copies.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "../tests/franchise/franchiseWorldFixture.h"
#include "engine/basePaths.h"
#include "history/historyArchive.h"
#include "history/historyRepository.h"
#include "league/leagueRules.h"

namespace awardarchive {

namespace fs = std::filesystem;

inline constexpr int32_t kFirstYear = 2030;
inline constexpr int kSeasons = 3;

struct Club {
    std::string id;
    const FranchiseRoster* roster = nullptr;
};

// One side's lines of a game: its main skaters and goalies.
inline void AddSide(SeasonStatTable& t, const Club& club, fixture::Stream& r, bool won) {
    for (const FranchisePlayer& p : club.roster->mainSkaters) {
        SeasonSkaterLine s;
        s.club = club.id;
        s.name = p.player.name;
        s.number = p.player.jersey;
        s.key = p.player.key;
        s.gamesPlayed = 1;
        s.goals = r.Range(0, 9) == 0 ? 1 : 0;
        s.assists = r.Range(0, 6) == 0 ? 1 : 0;
        s.plusMinus = r.Range(-1, 1);
        s.shots = r.Range(0, 4);
        s.hits = r.Range(0, 3);
        s.takeaways = r.Range(0, 2);
        s.giveaways = r.Range(0, 2);
        s.blockedShots = r.Range(0, 2);
        s.faceoffsTaken = r.Range(0, 12);
        s.faceoffsWon = s.faceoffsTaken / 2;
        s.gameWinningGoals = won && s.goals > 0 && r.Range(0, 3) == 0 ? 1 : 0;
        s.timeOnIce = static_cast<float>(r.Range(600, 1500));
        t.skaters.push_back(s);
    }
    for (size_t i = 0; i < club.roster->mainGoalies.size(); ++i) {
        const FranchiseGoalie& g = club.roster->mainGoalies[i];
        SeasonGoalieLine l;
        l.club = club.id;
        l.name = g.player.name;
        l.number = g.player.jersey;
        l.key = g.player.key;
        l.gamesPlayed = 1;
        if (i == 0) {
            l.wins = won ? 1 : 0;
            l.losses = won ? 0 : 1;
            l.shotsAgainst = r.Range(20, 40);
            l.saves = l.shotsAgainst - r.Range(0, 5);
            l.goalsAgainst = l.shotsAgainst - l.saves;
            l.minutesPlayed = 60.0f;
        }
        t.goalies.push_back(l);
    }
}

inline bool RecordFixture(Database& db, int32_t run, int32_t year, int32_t index, bool playoff, const Club& home,
                   const Club& away, fixture::Stream& r) {
    const int homeGoals = r.Range(0, 6);
    int awayGoals = r.Range(0, 6);
    if (playoff && awayGoals == homeGoals) ++awayGoals;
    SeasonStatTable lines;
    AddSide(lines, home, r, homeGoals > awayGoals);
    AddSide(lines, away, r, awayGoals > homeGoals);
    return HistoryRepository::RecordGame(db, run, year, index, playoff, home.id, away.id, homeGoals, awayGoals, false,
                                         lines);
}

// Writes the archive under `folder`; false when any write failed.
inline bool BuildArchive(const fs::path& folder) {
    const Franchise world = fixture::MakeWorld();
    std::vector<Club> clubs;
    for (const auto& [id, roster] : world.clubRosters)
        if (LeagueForTeam(id) == world.league) clubs.push_back({id, &roster});
    clubs.insert(clubs.begin(), Club{world.playerTeam, &world.roster});
    LeagueSeasonTables others = world.worldStats;
    others.erase(world.league);

    WritableBaseRef() = folder.string();
    Database db;
    if (!OpenHistoryArchive(db)) return false;
    // Setting up only: the timed calls open the file with the game's settings.
    db.exec("PRAGMA synchronous = OFF;");
    db.exec("PRAGMA journal_mode = MEMORY;");
    const int32_t run = HistoryRepository::CreateRun(db, "franchise", world.league, world.playerTeam, kFirstYear);
    if (run != 1) return false;

    fixture::Stream r("award backfill archive");
    for (int s = 0; s < kSeasons; ++s) {
        const int32_t year = kFirstYear + s;
        // A double round robin of 82 days by the circle method.
        std::vector<size_t> ring(clubs.size());
        for (size_t i = 0; i < ring.size(); ++i) ring[i] = i;
        int32_t index = 0;
        for (int day = 0; day < LeagueSeasonGames(world.league); ++day) {
            for (size_t i = 0; i < ring.size() / 2; ++i) {
                const Club& a = clubs[ring[i]];
                const Club& b = clubs[ring[ring.size() - 1 - i]];
                if (!RecordFixture(db, run, year, index++, false, day % 2 ? b : a, day % 2 ? a : b, r)) return false;
            }
            std::rotate(ring.begin() + 1, ring.end() - 1, ring.end());
        }
        // Sixteen clubs, four rounds of series of four to seven games.
        std::vector<size_t> alive;
        for (size_t i = 0; i < 16 && i < clubs.size(); ++i) alive.push_back(i);
        int32_t playoffIndex = 0;
        while (alive.size() > 1) {
            std::vector<size_t> next;
            for (size_t i = 0; i < alive.size() / 2; ++i) {
                const Club& high = clubs[alive[i]];
                const Club& low = clubs[alive[alive.size() - 1 - i]];
                const int games = r.Range(4, 7);
                for (int g = 0; g < games; ++g)
                    if (!RecordFixture(db, run, year, playoffIndex++, true, g % 2 ? low : high, g % 2 ? high : low, r))
                        return false;
                next.push_back(r.Range(0, 1) ? alive[i] : alive[alive.size() - 1 - i]);
            }
            alive = next;
        }
        if (!HistoryRepository::RecordPlayerSeasons(db, run, year, others)) return false;
        // The year end's readers fold the season's lines in.
        if (!history::FoldPendingLines(db)) return false;
    }
    return true;
}

// The archive, built once per process; each benchmark works on a copy.
inline const fs::path& Template() {
    static const fs::path path = [] {
        const fs::path folder = fs::temp_directory_path() / "velmora-award-backfill-template";
        fs::remove_all(folder);
        fs::create_directories(folder);
        const std::string previous = WritableBaseRef();
        const bool built = BuildArchive(folder);
        WritableBaseRef() = previous;
        return built ? folder / "data/custom/history.db" : fs::path();
    }();
    return path;
}

}  // namespace awardarchive
