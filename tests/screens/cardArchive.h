// A small history archive for the player card's tests: one franchise run
// in its own temporary base, with builders of skater and goalie games of a
// season (regular, playoff or cup), a league's year-end player seasons,
// awards and transactions.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "history/historyFixture.h"
#include "history/awardsArchive.h"
#include "history/historyRepository.h"
#include "history/transactionArchive.h"

namespace cardarchive {

// The kind picks the write path in Record: kCup goes to RecordCupGame, while kPlayoff only turns
// on a flag passed to RecordGame. Any other value is stored as a regular game.
inline constexpr int32_t kRegular = 0;
inline constexpr int32_t kPlayoff = 1;
inline constexpr int32_t kCup = 2;

// SetUp opens one run, and every builder writes into that run, so rows of several seasons and
// leagues add up to one history within a test.
class CardArchive : public historytest::ArchiveTest {
protected:
    void SetUp() override {
        ArchiveTest::SetUp();
        run = HistoryRepository::CreateRun(db, "franchise", "TOP_LEAGUE", "anaheim", 2024);
        ASSERT_GT(run, 0);
    }

    // One game of the season at the club holding the line (its club is set).
    void SkaterGame(int32_t season, const std::string& club, SeasonSkaterLine line, int32_t kind = kRegular) {
        line.club = club;
        // A line that leaves its games at 0 counts as one game; a count already set, say 5, is
        // kept.
        if (line.gamesPlayed == 0) line.gamesPlayed = 1;
        SeasonStatTable t;
        t.skaters = {line};
        Record(season, club, t, kind);
    }
    void GoalieGame(int32_t season, const std::string& club, SeasonGoalieLine line, int32_t kind = kRegular) {
        line.club = club;
        if (line.gamesPlayed == 0) line.gamesPlayed = 1;
        SeasonStatTable t;
        t.goalies = {line};
        Record(season, club, t, kind);
    }
    // The year-end player seasons of a league holding one skater line.
    void FeederSeason(int32_t season, const std::string& league, SeasonSkaterLine line) {
        // Unlike the game builders, this fills in neither club nor games played and uses up no
        // game index, so the caller sets both on the line.
        SeasonStatTable t;
        t.skaters = {line};
        ASSERT_TRUE(HistoryRepository::RecordPlayerSeasons(db, run, season, {{league, t}}));
    }
    void Awards(int32_t season, const std::string& league, const std::vector<awards::AwardWinner>& winners) {
        ASSERT_TRUE(AwardsRepository::RecordSeasonAwards(db, run, season, league, winners));
    }
    void Moves(const std::vector<Transaction>& moves) {
        ASSERT_TRUE(TransactionRepository::RecordTransactions(db, run, moves));
    }

    int32_t run = 0;
    // Raised before each write, so the first game gets 1. Seasons and kinds share the count, which
    // keeps a playoff game from reusing a regular game's index.
    int32_t gameIndex = 0;

private:
    // A failed ASSERT here returns only from this helper; the test that called it runs on.
    void Record(int32_t season, const std::string& club, const SeasonStatTable& t, int32_t kind) {
        ++gameIndex;
        if (kind == kCup) {
            // The 1 and 0 are fixed and do not follow the line: a skater with 3 goals is still
            // stored with them.
            ASSERT_TRUE(HistoryRepository::RecordCupGame(db, run, season, gameIndex, club, "intl_xyz", 1, 0, false, t));
        } else {
            ASSERT_TRUE(HistoryRepository::RecordGame(db, run, season, gameIndex, kind == kPlayoff, club, "boston", 1,
                                                      0, false, t));
        }
    }
};

inline SeasonSkaterLine SkaterLine(uint64_t key, const std::string& name, int goals = 0, int assists = 0) {
    SeasonSkaterLine s;
    s.key = key;
    s.name = name;
    s.number = 9;
    s.goals = goals;
    s.assists = assists;
    return s;
}

inline SeasonGoalieLine GoalieLine(uint64_t key, const std::string& name) {
    SeasonGoalieLine g;
    g.key = key;
    g.name = name;
    g.number = 30;
    return g;
}

inline awards::AwardWinner Winner(awards::AwardId id, const std::string& name, uint64_t key, const std::string& club) {
    awards::AwardWinner w;
    w.id = id;
    w.awarded = true;
    w.winnerName = name;
    w.playerKey = key;
    w.clubId = club;
    return w;
}

// Name and player key keep their defaults, for an award that goes to a club rather than a player.
inline awards::AwardWinner ClubWinner(awards::AwardId id, const std::string& club) {
    awards::AwardWinner w;
    w.id = id;
    w.awarded = true;
    w.clubId = club;
    return w;
}

// Moves of one season share day 1 unless the caller passes a day.
inline Transaction Move(int32_t season, TransactionType type, uint64_t key, const std::string& name,
                        const std::string& from, const std::string& to, int32_t day = 1) {
    Transaction t;
    t.seasonYear = season;
    t.day = day;
    t.playerKey = key;
    t.playerName = name;
    t.fromClub = from;
    t.toClub = to;
    t.type = type;
    return t;
}

}  // namespace cardarchive
