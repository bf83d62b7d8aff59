// The one qualification rule of every rate a leaders table or award ranks.
#include "franchise/leaderQualification.h"

#include <algorithm>

namespace leaders {

// Decides who has played enough for a rate to count, by comparing a player's own tally with a base
// for his club. The constructor gathers club bases from all lines first, then each keyed player's
// busiest base, and the three line tests look these up. Shares are compared by multiplying in 64
// bits, which avoids both rounding and overflow: of 82 club games a goalie needs 21, since 21 * 4
// = 84 but 20 * 4 = 80.
bool GoalieQualifies(int32_t gamesPlayed, int32_t clubGames) {
    return gamesPlayed >= 1 && static_cast<int64_t>(gamesPlayed) * 4 >= clubGames;
}

// With 1200 club draws, 240 taken qualify and 239 do not. The minimum of one keeps out a player
// with none when the club base is 0.
bool FaceoffTakerQualifies(int32_t faceoffsTaken, int32_t clubDraws) {
    return faceoffsTaken >= 1 && static_cast<int64_t>(faceoffsTaken) * 5 >= clubDraws;
}

bool ShooterQualifies(int32_t shots, int32_t clubGames) { return shots >= 1 && shots >= clubGames; }

namespace {

// Each field takes its own maximum, so the result may mix clubs: 80 games and 3000 draws with 82
// games and 2500 draws give 82 and 3000.
RateBase Busiest(const RateBase& a, const RateBase& b) {
    return {std::max(a.clubGames, b.clubGames), std::max(a.clubDraws, b.clubDraws)};
}

}  // namespace

Qualification::Qualification(const SeasonStatTable& table) {
    for (const SeasonSkaterLine& line : table.skaters) {
        RateBase& club = clubs_[line.club];
        club.clubGames = std::max(club.clubGames, line.gamesPlayed);
        // A damaged line may hold a negative count; it adds nothing.
        const int64_t draws = static_cast<int64_t>(club.clubDraws) + std::max(0, line.faceoffsTaken);
        club.clubDraws = static_cast<int32_t>(std::min<int64_t>(draws, INT32_MAX));
    }
    for (const SeasonGoalieLine& line : table.goalies) {
        RateBase& club = clubs_[line.club];
        club.clubGames = std::max(club.clubGames, line.gamesPlayed);
    }
    // This must run after both loops above, because a player's base copies club values that are
    // final only once all skater and goalie lines are read.
    const auto note = [this](uint64_t key, const std::string& name, const std::string& club) {
        // Key 0 identifies nobody, so lines with it are not joined across clubs.
        if (key == 0) return;
        RateBase& player = players_[{key, name}];
        player = Busiest(player, clubs_[club]);
    };
    for (const SeasonSkaterLine& line : table.skaters) note(line.key, line.name, line.club);
    for (const SeasonGoalieLine& line : table.goalies) note(line.key, line.name, line.club);
}

RateBase Qualification::ClubBase(const std::string& club) const {
    const auto it = clubs_.find(club);
    // An unknown club gives zeros, which leaves only the minimum of one to meet.
    return it != clubs_.end() ? it->second : RateBase{};
}

// The given club always counts, so a player without a key or a recorded entry falls back to that
// club's base.
RateBase Qualification::PlayerBase(uint64_t key, const std::string& name, const std::string& club) const {
    RateBase base = ClubBase(club);
    if (key != 0)
        if (const auto it = players_.find({key, name}); it != players_.end()) base = Busiest(base, it->second);
    return base;
}

namespace {

template <class Line>
RateBase BaseOf(const Qualification& q, const Line& line) {
    return line.clubCount > 1 ? q.PlayerBase(line.key, line.name, line.club) : q.ClubBase(line.club);
}

}  // namespace

bool Qualification::Shooter(const SeasonSkaterLine& line) const {
    return ShooterQualifies(line.shots, BaseOf(*this, line).clubGames);
}

bool Qualification::FaceoffTaker(const SeasonSkaterLine& line) const {
    return FaceoffTakerQualifies(line.faceoffsTaken, BaseOf(*this, line).clubDraws);
}

bool Qualification::Goalie(const SeasonGoalieLine& line) const {
    return GoalieQualifies(line.gamesPlayed, BaseOf(*this, line).clubGames);
}

}  // namespace leaders
