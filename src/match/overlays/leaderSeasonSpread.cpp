// Each player's made-up season drawn around its projection.
#include "match/overlays/leaderSeasonSpread.h"

#include <algorithm>
#include <cmath>

#include "league/generatorHash.h"

namespace rink {

namespace {

// One draw in [0, 1) of the seed's stream salt.
float Draw(std::uint32_t seed, std::uint32_t salt) {
    // Ten thousand steps, so the largest draw is 0.9999. The same seed and salt repeat the same
    // draw, so each trait of a season needs its own salt; changing a salt changes the generated
    // lines.
    return static_cast<float>(gen::Mix32(seed ^ salt) % 10000u) / 10000.0f;
}

// Truncates toward zero, for negative values too: -7 at 0.5 gives -3.
std::int32_t Scaled(std::int32_t value, float factor) { return static_cast<std::int32_t>(static_cast<float>(value) * factor); }

// Works for either ratings type that offers kCount and an index operator. Ratings are folded in by
// xor and multiply, so their order matters as well as their values.
template <class Ratings>
std::uint32_t SeedOf(const Ratings& ratings, std::int32_t id, std::uint64_t key) {
    std::uint32_t h = 0x811c9dc5u;
    for (int k = 0; k < Ratings::kCount; ++k) h = (h ^ static_cast<std::uint32_t>(ratings[k])) * 16777619u;
    h ^= static_cast<std::uint32_t>(id);
    // Both halves of the 64-bit key take part. The upper half is mixed before the xor, so a key
    // with two equal halves does not simply cancel to zero.
    h ^= gen::Mix32(static_cast<std::uint32_t>(key) ^ gen::Mix32(static_cast<std::uint32_t>(key >> 32)));
    return gen::Mix32(h);
}

}  // namespace

std::uint32_t SpreadSeed(const SkaterRatings& ratings, std::int32_t id, std::uint64_t key) {
    return SeedOf(ratings, id, key);
}

std::uint32_t SpreadSeed(const GoalieRatings& ratings, std::int32_t id, std::uint64_t key) {
    return SeedOf(ratings, id, key);
}

// The projection arrives by value and is rewritten in place: games first, then the counts in
// proportion, then ice time and faceoffs.
SynthSeasonLine SpreadSkaterSeason(SynthSeasonLine s, LineupRole role, std::int32_t seasonGames, std::uint32_t seed) {
    const std::int32_t n = std::max(1, seasonGames);
    // Most regulars miss a handful of games, a few miss a long stretch.
    const float miss = Draw(seed, 0x1b873593u);
    // Cubing the draw keeps most absences short. Over 82 games a draw of 0.5 misses 4 games and
    // 0.9 misses 26; the factor 0.45 keeps the loss under half the season.
    const std::int32_t missed = static_cast<std::int32_t>(static_cast<float>(n) * 0.45f * miss * miss * miss);
    const std::int32_t games = std::max(1, n - missed);
    const float share = static_cast<float>(games) / static_cast<float>(n);
    s.gamesPlayed = games;
    // Season totals shrink with the games played: 30 goals over 78 of 82 games become 28. Faceoffs
    // and the per-game times are left out because they are handled separately below.
    for (std::int32_t* count : {&s.goals, &s.assists, &s.shots, &s.penaltyMinutes, &s.hits, &s.blockedShots,
                                &s.takeaways, &s.giveaways, &s.powerPlayGoals, &s.powerPlayPoints, &s.shortHandedGoals,
                                &s.gameWinningGoals, &s.overtimeGoals, &s.plusMinus})
        *count = Scaled(*count, share);
    // These caps keep the line consistent: power-play goals end up no higher than goals or
    // power-play points. With 6 goals, 7 power-play goals and 5 power-play points, the points rise
    // to 7 and the goals drop to 6.
    s.powerPlayPoints = std::max(s.powerPlayPoints, s.powerPlayGoals);
    s.powerPlayGoals = std::min(s.powerPlayGoals, s.goals);
    s.gameWinningGoals = std::min(s.gameWinningGoals, s.goals);
    s.overtimeGoals = std::min(s.overtimeGoals, s.goals);
    // One factor from 0.94 to just under 1.06 for all three times, so their proportions stay as
    // projected.
    const float ice = 0.94f + 0.12f * Draw(seed, 0xcc9e2d51u);
    s.timeOnIcePerGame *= ice;
    s.powerPlayTimePerGame *= ice;
    s.penaltyKillTimePerGame *= ice;

    // Draws: a centre keeps his projected load; a winger steps in now and
    // then, a defenceman almost never.
    const float load = Draw(seed, 0xe6546b64u);
    // A skater projected no faceoffs starts from an even share, which also avoids a division by
    // zero.
    const float projectedShare =
        s.faceoffsTaken >= 1 ? static_cast<float>(s.faceoffsWon) / static_cast<float>(s.faceoffsTaken) : 0.5f;
    float spread = 0.06f;
    if (role == LineupRole::Center) {
        s.faceoffsTaken = Scaled(s.faceoffsTaken, share);
    } else if (role == LineupRole::LeftDefence || role == LineupRole::RightDefence) {
        // The squared draw favours small numbers and stays below 8, so a defenceman gets at most 7
        // for the season.
        s.faceoffsTaken = static_cast<std::int32_t>(8.0f * load * load * share);
        spread = 0.3f;
    } else {
        // For 78 games a draw of 0.5 gives 62 faceoffs. Games already reflect absences, so share
        // is not applied again.
        s.faceoffsTaken = static_cast<std::int32_t>(static_cast<float>(games) * 3.2f * load * load);
        spread = 0.2f;
    }
    // The spread is the full width of the swing: 0.06 moves a centre by at most 0.03 either way,
    // 0.2 a winger by 0.1.
    const float won = std::clamp(projectedShare + (Draw(seed, 0x85ebca6bu) - 0.5f) * spread, 0.3f, 0.7f);
    s.faceoffsWon = static_cast<std::int32_t>(static_cast<float>(s.faceoffsTaken) * won + 0.5f);
    s.faceoffsWon = std::min(s.faceoffsWon, s.faceoffsTaken);
    return s;
}

GoalieSeasonFigures SpreadGoalieSeason(const GoalieSeasonFigures& p, std::int32_t maxGames, std::uint32_t seed) {
    GoalieSeasonFigures f;
    // Besides returning an empty season, this keeps the division by projected valid and the clamp
    // below with its upper bound at 1 or more.
    if (p.gamesPlayed <= 0 || maxGames <= 0) return f;
    const std::int32_t n = maxGames;
    const float projected = static_cast<float>(p.gamesPlayed);
    // The workload varies from 0.78 to about 1.22 of the projection: 60 games become 46 to 73,
    // then are cut to maxGames.
    const std::int32_t games = std::clamp(Scaled(p.gamesPlayed, 0.78f + 0.44f * Draw(seed, 0x1b873593u)), 1, n);
    const float g = static_cast<float>(games);
    f.gamesPlayed = games;

    const float shotsPerGame = static_cast<float>(p.shotsAgainst) / projected * (0.93f + 0.14f * Draw(seed, 0xcc9e2d51u));
    f.shotsAgainst = static_cast<std::int32_t>(shotsPerGame * g);
    const float projectedRate =
        p.shotsAgainst >= 1 ? static_cast<float>(p.saves) / static_cast<float>(p.shotsAgainst) : 0.9f;
    const float rate = std::clamp(projectedRate + (Draw(seed, 0xe6546b64u) - 0.5f) * 0.018f, 0.85f, 0.96f);
    // Saves are truncated and goals against are the remainder, so the two add up to the shots.
    f.saves = static_cast<std::int32_t>(static_cast<float>(f.shotsAgainst) * rate);
    f.goalsAgainst = f.shotsAgainst - f.saves;

    f.ties = static_cast<std::int32_t>(std::lround(g * (0.09f + 0.12f * Draw(seed, 0x85ebca6bu))));
    // Ties are taken out so the win share covers decided games only: 30 wins in 60 games with 6
    // ties is 30 / 54, about 0.556.
    const std::int32_t decided = p.gamesPlayed - p.ties;
    const float projectedWins = decided >= 1 ? static_cast<float>(p.wins) / static_cast<float>(decided) : 0.5f;
    const float winShare = std::clamp(projectedWins * (0.86f + 0.28f * Draw(seed, 0xc2b2ae35u)), 0.05f, 0.95f);
    // With 50 games, 8 ties and a share of 0.556, 42 decided games give 23 wins and leave 19
    // losses.
    f.wins = static_cast<std::int32_t>(std::lround(static_cast<float>(games - f.ties) * winShare));
    f.losses = games - f.wins - f.ties;
    if (f.losses < 0) {
        f.wins = games - f.ties;
        f.losses = 0;
    }
    const float shutoutRate = static_cast<float>(p.shutouts) / projected * (0.4f + 1.2f * Draw(seed, 0x27d4eb2fu));
    // Capped after the wins are final, since a shutout here counts as a win.
    f.shutouts = std::min(f.wins, static_cast<std::int32_t>(std::lround(shutoutRate * g)));
    f.minutes = 60.0f * g;
    return f;
}

}  // namespace rink
