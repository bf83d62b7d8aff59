// Shared pieces of the history screens' tests: the keys the screens read,
// a fixture that counts log lines and closes the player card a screen opened,
// and writers of a small history archive in the test's own base.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/logger.h"
#include "franchise/seasonStats.h"
#include "franchise/transaction.h"
#include "history/historyArchive.h"
#include "history/historyRepository.h"
#include "history/transactionArchive.h"
#include "support/screenFixture.h"

namespace historyscreens {

constexpr SDL_Keycode kA = SDLK_RETURN;
constexpr SDL_Keycode kB = SDLK_BACKSPACE;
constexpr SDL_Keycode kX = SDLK_LSHIFT;
constexpr SDL_Keycode kY = SDLK_e;
constexpr SDL_Keycode kLB = SDLK_q;
constexpr SDL_Keycode kRB = SDLK_TAB;
constexpr SDL_Keycode kStart = SDLK_ESCAPE;

class HistoryScreenTest : public testsupport::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        norvik::Logger::messages.clear();
    }
    static int Logged(const std::string& text) {
        int n = 0;
        for (const norvik::LogEntry& e : norvik::Logger::messages) n += e.message.find(text) != std::string::npos;
        return n;
    }
    // Whether the screen pushed the player card; a card on top is closed
    // with B, as the user would, and the screen below has had its first
    // frame back (which reads no presses).
    bool CardShown(const std::string& screenClass) {
        EXPECT_EQ(Logged(screenClass + ": the player card did not open"), 0);
        if (TopId() != "PLAYER_CARD") return false;
        norvik::GameState* card = machine_.top();
        card->processInput();  // the card's first frame
        input_.keys.insert(SDLK_BACKSPACE);
        card->processInput();  // B pops it
        input_.keys.erase(SDLK_BACKSPACE);
        machine_.sweepDefunct();
        if (machine_.top() != nullptr) machine_.top()->processInput();  // its frame with B let go
        return true;
    }
    std::string TopId() {
        machine_.sweepDefunct();
        return machine_.top() != nullptr ? machine_.top()->getStateID() : std::string();
    }

    // A new franchise run in the archive.
    int32_t NewRun() {
        Database db;
        EXPECT_TRUE(OpenHistoryArchive(db));
        return HistoryRepository::CreateRun(db, "franchise", "TOP_LEAGUE", "boston", 2030);
    }
    // One archived game of the run holding these lines.
    void ArchiveGame(int32_t run, int32_t season, int32_t kind, std::vector<SeasonSkaterLine> skaters,
                     std::vector<SeasonGoalieLine> goalies = {}) {
        Database db;
        ASSERT_TRUE(OpenHistoryArchive(db));
        SeasonStatTable lines;
        lines.skaters = std::move(skaters);
        lines.goalies = std::move(goalies);
        ASSERT_TRUE(RecordGameLines(db, run, season, nextGame_++, kind, "boston", "chicago", 2, 1, false, lines));
    }
    void ArchiveMoves(int32_t run, const std::vector<Transaction>& moves) {
        Database db;
        ASSERT_TRUE(OpenHistoryArchive(db));
        ASSERT_TRUE(TransactionRepository::RecordTransactions(db, run, moves));
    }
    // An archive file that is not a database.
    void DamageArchive() { WriteFile("data/custom/history.db", std::string(4096, 'x')); }

    static SeasonSkaterLine SkaterLine(const std::string& club, const std::string& name, uint64_t key, int32_t goals,
                                       int32_t assists) {
        SeasonSkaterLine line;
        line.club = club;
        line.name = name;
        line.key = key;
        line.gamesPlayed = 1;
        line.goals = goals;
        line.assists = assists;
        return line;
    }
    static SeasonGoalieLine GoalieLine(const std::string& club, const std::string& name, uint64_t key) {
        SeasonGoalieLine line;
        line.club = club;
        line.name = name;
        line.key = key;
        line.gamesPlayed = 1;
        line.wins = 1;
        line.shotsAgainst = 30;
        line.saves = 28;
        line.goalsAgainst = 2;
        line.minutesPlayed = 60.0f;
        return line;
    }
    static Transaction Move(int32_t year, int32_t day, const std::string& name, TransactionType type,
                            const std::string& from, const std::string& to, uint64_t key) {
        Transaction t;
        t.seasonYear = year;
        t.day = day;
        t.playerKey = key;
        t.playerName = name;
        t.position = "C";
        t.fromClub = from;
        t.toClub = to;
        t.type = type;
        return t;
    }

private:
    int32_t nextGame_ = 0;
};

}  // namespace historyscreens
