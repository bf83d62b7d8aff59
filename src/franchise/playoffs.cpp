// Playoff brackets: seeding, recording games and moving winners on.
#include "franchise/playoffs.h"

#include <algorithm>

namespace {

// Builds a bracket from the standings, counts wins in it and fills each round from the winners of
// the one before. StartPlayoffs makes all rounds at once with only the first one seeded.
// AdvancePlayoffs then credits a game to the first undecided series of the current round, and
// moves on when the whole round is decided. Series are thus played one after another, and the
// bracket's round index and win counts are the state the queries read.
int32_t Needed(const PlayoffSeries& s) { return std::clamp(s.winsNeeded, 1, 9); }

const PlayoffSeries* FirstUndecided(const Playoffs& p) {
    if (p.rounds.empty() || p.currentRound < 0 || p.currentRound >= static_cast<int32_t>(p.rounds.size()))
        return nullptr;
    for (const auto& s : p.rounds[static_cast<size_t>(p.currentRound)])
        if (!SeriesDecided(s)) return &s;
    return nullptr;
}

std::string SeriesWinner(const PlayoffSeries& s) {
    if (s.higherWins >= Needed(s)) return s.higherSeed;
    if (s.lowerWins >= Needed(s)) return s.lowerSeed;
    return {};
}

}  // namespace

bool SeriesDecided(const PlayoffSeries& s) { return s.higherWins >= Needed(s) || s.lowerWins >= Needed(s); }

std::string Playoffs::champion() const {
    if (rounds.empty() || currentRound < static_cast<int32_t>(rounds.size()) || rounds.back().empty()) return {};
    return SeriesWinner(rounds.back().front());
}

// Needs a power of two of at least 2 clubs, otherwise the bracket is empty. Eight seeds pair as
// 1-8, 2-7, 3-6 and 4-5.
Playoffs StartPlayoffs(const Standings& standings, int count, BracketRule rule) {
    Playoffs p;
    std::vector<std::string> seeds;
    if (count > 0) {
        const auto sorted = standings.Sorted();
        for (size_t i = 0; i < sorted.size() && static_cast<int>(i) < count; ++i) seeds.push_back(sorted[i].club);
    }
    const size_t n = seeds.size();
    // A power of two has a single bit set, so n & (n - 1) is 0 for 8 and not for 6.
    if (n < 2 || (n & (n - 1)) != 0) return Playoffs{};
    std::vector<PlayoffSeries> first;
    for (size_t i = 0; i < n / 2; ++i) {
        PlayoffSeries s;
        s.higherSeed = seeds[i];
        s.lowerSeed = seeds[n - 1 - i];
        first.push_back(std::move(s));
    }
    p.rounds.push_back(std::move(first));
    // Later rounds get blank series for now: 8 seeds add rounds of 2 and 1. With 2 seeds n / 4 is
    // 0 and the first round is also the final.
    for (size_t series = n / 4; series >= 1; series /= 2) p.rounds.push_back(std::vector<PlayoffSeries>(series));
    p.seeds = std::move(seeds);
    p.rule = rule;
    return p;
}

// A winner who is not in the open series is ignored without a sign; callers who need to know use
// AdvancePlayoffsChecked.
void AdvancePlayoffs(Playoffs& p, const std::string& winner) {
    if (p.rounds.empty() || p.currentRound < 0 || p.currentRound >= static_cast<int32_t>(p.rounds.size())) return;
    auto& round = p.rounds[static_cast<size_t>(p.currentRound)];
    auto it = std::find_if(round.begin(), round.end(), [](const PlayoffSeries& s) { return !SeriesDecided(s); });
    if (it == round.end()) return;
    if (winner == it->higherSeed) {
        ++it->higherWins;
    } else if (winner == it->lowerSeed) {
        ++it->lowerWins;
    } else {
        return;
    }
    // Logged before the round is looked at, so the game that ends a round is counted too. Session
    // days depend on one entry for each counted game.
    p.gameLog.push_back(winner);
    if (std::any_of(round.begin(), round.end(), [](const PlayoffSeries& s) { return !SeriesDecided(s); })) return;
    const size_t next = static_cast<size_t>(p.currentRound) + 1;
    if (next < p.rounds.size()) {
        std::vector<std::string> winners;
        for (const auto& s : round) winners.push_back(SeriesWinner(s));
        auto& nextRound = p.rounds[next];
        if (p.rule == BracketRule::Reseed) {
            auto seedIndex = [&](const std::string& club) {
                auto f = std::find(p.seeds.begin(), p.seeds.end(), club);
                return static_cast<size_t>(f - p.seeds.begin());
            };
            std::stable_sort(winners.begin(), winners.end(),
                             [&](const std::string& a, const std::string& b) { return seedIndex(a) < seedIndex(b); });
            // The best remaining seed meets the worst: winners 1, 7, 3 and 4 sort to 1, 3, 4, 7
            // and give 1-7 and 3-4.
            const size_t k = winners.size();
            for (size_t i = 0; i < nextRound.size() && i < k; ++i) {
                nextRound[i].higherSeed = winners[i];
                nextRound[i].lowerSeed = winners[k - 1 - i];
            }
        } else {
            // Without reseeding, neighbouring series feed the next one, and the winner of the
            // earlier series takes the higher seed's place whatever his seed.
            for (size_t i = 0; i < nextRound.size() && 2 * i + 1 < winners.size(); ++i) {
                nextRound[i].higherSeed = winners[2 * i];
                nextRound[i].lowerSeed = winners[2 * i + 1];
            }
        }
        for (auto& s : nextRound) s.higherWins = s.lowerWins = 0;
    }
    // After the final this equals the number of rounds, which is how a finished bracket is
    // recognised.
    ++p.currentRound;
}

// Tests the winner against the same series AdvancePlayoffs will pick, so true means the game was
// counted.
bool AdvancePlayoffsChecked(Playoffs& p, const std::string& winner) {
    const PlayoffSeries* s = FirstUndecided(p);
    if (!s || (winner != s->higherSeed && winner != s->lowerSeed)) return false;
    AdvancePlayoffs(p, winner);
    return true;
}

// Returns a copy, which stays valid when the bracket changes, unlike the pointer from
// OpenPlayoffSeries.
std::optional<PlayoffSeries> NextPlayoffSeries(const Playoffs& p) {
    const PlayoffSeries* s = FirstUndecided(p);
    if (!s) return std::nullopt;
    return *s;
}

// Halves the clubs, drops to an even number, caps it at 16 and rounds up to a power of two. 32
// clubs give 16, 14 give 7, then 6, then 8, and 10 give 5, then 4.
int PlayoffFieldSize(int clubs) {
    if (clubs < 4) return 0;
    int v = clubs / 2;
    v -= v % 2;
    v = std::min(v, 16);
    int field = 2;
    while (field < v) field *= 2;
    return field;
}

// The index is written only when an open series is found. The pointer leads into the bracket's own
// round.
const PlayoffSeries* OpenPlayoffSeries(const Playoffs& playoffs, int32_t& index) {
    if (playoffs.currentRound < 0 || playoffs.currentRound >= static_cast<int32_t>(playoffs.rounds.size()))
        return nullptr;
    const auto& round = playoffs.rounds[static_cast<size_t>(playoffs.currentRound)];
    for (size_t i = 0; i < round.size(); ++i) {
        if (!SeriesDecided(round[i])) {
            index = static_cast<int32_t>(i);
            return &round[i];
        }
    }
    return nullptr;
}

// Takes the games already played, so the higher seed hosts games 1, 2, 5 and 7.
bool HigherSeedAtHome(int32_t played) { return played == 0 || played == 1 || played == 4 || played == 6; }
