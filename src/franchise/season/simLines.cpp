// Spreading a quick-simulated score over the two clubs' skaters and goalies.
#include "franchise/season/simLines.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>

#include "engine/logger.h"
#include "franchise/season/seasonRandom.h"
#include "franchise/season/streaks.h"
#include "league/generatorHash.h"

namespace {

using seasonstat_detail::Distribute;
using seasonstat_detail::SimLinePickUnit;

constexpr uint32_t kAwayFormSalt = 0x5A5A5A5Au;
constexpr int32_t kPenaltySeconds = 120;

enum class GoalKind { Even, PowerPlay, ShortHanded };

// One club as the spreading sees it; its lists are the scratch's.
struct Side {
    explicit Side(SimLinesScratch::Club& room)
        : streaks(room.streaks), slots(room.slots), units(room.units), line(room.line),
          faceoffsTaken(room.faceoffsTaken), faceoffsWon(room.faceoffsWon), goalsBySlot(room.goalsBySlot),
          weights(room.weights) {}

    bool home = false;
    int tally = 0;  // index of its team totals
    const Roster* roster = nullptr;
    const std::vector<SeasonFormEntry>* form = nullptr;
    RosterStreaks& streaks;
    std::vector<SimSkaterSlot>& slots;
    SimUnitPicks& units;
    std::vector<size_t>& line;  // its skater line in the stats, per slot
    int32_t goals = 0;
    int32_t shots = 0;
    int32_t penalties = 0;
    std::vector<int32_t>& faceoffsTaken;
    std::vector<int32_t>& faceoffsWon;
    std::vector<int32_t>& goalsBySlot;
    std::vector<float>& weights;
    int32_t powerPlayGoals = 0;
    int goalieLine = -1;  // the playing goalie's line, -1 for none
};

// The side and id a line is opened for, as one number.
int64_t LineKey(bool home, int32_t id) {
    return (home ? int64_t{1} << 32 : 0) | static_cast<int64_t>(static_cast<uint32_t>(id));
}

// The box score's line of a side and id among the lines opened so far this
// game (their keys in `opened`, in line order); a new one takes the place of
// a line left from an earlier game, keeping its name's room, with every
// counter zero.
template <typename Line>
Line& OpenLine(std::vector<Line>& lines, std::vector<int64_t>& opened, bool home, int32_t id,
               const std::string& name) {
    const int64_t key = LineKey(home, id);
    for (size_t i = 0; i < opened.size(); ++i)
        if (opened[i] == key) return lines[i];
    const size_t used = opened.size();
    opened.push_back(key);
    if (used == lines.size()) lines.emplace_back();
    Line& line = lines[used];
    // Copied over the old line, a blank one leaves the old name's room in place.
    static const Line kBlank{};
    line = kBlank;
    line.name.assign(name);
    line.id = id;
    line.home = home;
    return line;
}

// The lines of each list this game has opened, by key.
struct OpenedLines {
    std::vector<int64_t>& skaters;
    std::vector<int64_t>& goalies;
};

int32_t SpreadGoals(int32_t goals, const char* side) {
    if (goals >= 0 && goals <= kSimMaxGoals) return goals;
    const int32_t held = std::clamp(goals, 0, kSimMaxGoals);
    norvik::Logger().Err(std::string("Simulated lines: ") + side + " goals " + std::to_string(goals) +
                         " out of range, spread as " + std::to_string(held));
    return held;
}

int32_t PenaltiesFrom(uint32_t state) {
    const int32_t r = static_cast<int32_t>((state >> 16) % 100u);
    int32_t running = 0;
    for (int32_t i = 0; i < 8; ++i) {
        running += kSimPenaltyWeights[i];
        if (running > r) return i;
    }
    return 7;
}

int32_t Sum(const std::vector<int32_t>& v) {
    int64_t total = 0;
    for (int32_t x : v) total += x;
    return static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
}

float WeightTotal(const std::vector<SimSkaterSlot>& slots, float SimSkaterSlot::*weight) {
    float total = 0.0f;
    for (const SimSkaterSlot& s : slots) total += s.*weight;
    return total;
}

void Faceoffs(Side& home, Side& away, uint32_t count, uint32_t& state) {
    for (Side* side : {&home, &away}) {
        side->weights.clear();
        for (const SimSkaterSlot& s : side->slots) side->weights.push_back(s.centre ? s.unitShare : 0.0f);
    }
    const SimFixedPicks homePicks(home.weights), awayPicks(away.weights);
    for (uint32_t n = 0; n < count; ++n) {
        const int h = homePicks.Pick(state);
        const int a = awayPicks.Pick(state);
        if (h < 0 || a < 0) return;
        ++home.faceoffsTaken[static_cast<size_t>(h)];
        ++away.faceoffsTaken[static_cast<size_t>(a)];
        const float diff = home.slots[static_cast<size_t>(h)].faceoffRating - away.slots[static_cast<size_t>(a)].faceoffRating;
        const float p = 0.03f + 1.0f / (1.0f + std::exp(-diff / 12.0f));
        const uint32_t threshold = p < 0.15f ? 1500u : (p > 0.85f ? 8500u : static_cast<uint32_t>(p * 10000.0f));
        if (SimDraw(state, 10000) < threshold) ++home.faceoffsWon[static_cast<size_t>(h)];
        else ++away.faceoffsWon[static_cast<size_t>(a)];
    }
}

// The scorer's assists: none, one or two picks by assist weight, each player
// at most once; on special teams the weights follow the units on the ice.
void Assists(Side& side, size_t scorer, GoalKind kind, GameStats& stats, uint32_t& state) {
    const uint32_t r = SimDraw(state, 100);
    const int count = r < 5 ? 0 : (r < 25 ? 1 : 2);
    std::vector<float>& weights = side.weights;
    weights.clear();
    for (size_t j = 0; j < side.slots.size(); ++j) {
        const SimSkaterSlot& s = side.slots[j];
        float w = s.assistWeight;
        if (kind == GoalKind::PowerPlay) w = w / s.unitShare * s.powerPlayWeight;
        else if (kind == GoalKind::ShortHanded) w = w / s.unitShare * s.penaltyKillWeight;
        weights.push_back(j == scorer ? 0.0f : w);
    }
    for (int k = 0; k < count; ++k) {
        const int pick = SimLinePickWeighted(weights, state);
        if (pick < 0) return;
        weights[static_cast<size_t>(pick)] = 0.0f;
        PlayerStatLine& line = stats.skaters[side.line[static_cast<size_t>(pick)]];
        ++line.assists;
        if (kind == GoalKind::PowerPlay) ++line.powerPlayPoints;
        else if (kind == GoalKind::ShortHanded) ++line.shortHandedPoints;
    }
}

void SpreadClub(Side& side, const Side& other, SimLinesScratch& scratch, OpenedLines& opened, uint32_t& state) {
    GameStats& stats = scratch.stats;
    const size_t n = side.slots.size();
    std::vector<int32_t>& goals = side.goalsBySlot;
    std::vector<int32_t>& shots = scratch.shots;
    std::vector<int32_t>& hits = scratch.hits;
    std::vector<int32_t>& penalties = scratch.penalties;
    std::vector<int32_t>& blocks = scratch.blocks;
    std::vector<int32_t>& takeaways = scratch.takeaways;
    std::vector<int32_t>& giveaways = scratch.giveaways;
    Distribute(side.slots, SimWeight::Goal, side.goals, state, goals);
    Distribute(side.slots, SimWeight::Shot, side.shots, state, shots);
    const int32_t hitCount = 10 + static_cast<int32_t>(SimDraw(state, 21));
    Distribute(side.slots, SimWeight::Physical, hitCount, state, hits);
    Distribute(side.slots, SimWeight::Physical, side.penalties, state, penalties);
    const uint32_t a = LcgStep(state), b = LcgStep(a), c = LcgStep(b);
    state = c;
    Distribute(side.slots, SimWeight::Block, 7 + static_cast<int32_t>((a >> 16) % 13u), state, blocks);
    Distribute(side.slots, SimWeight::Takeaway, 2 + static_cast<int32_t>((b >> 16) % 9u), state, takeaways);
    Distribute(side.slots, SimWeight::Giveaway, 3 + static_cast<int32_t>((c >> 16) % 11u), state, giveaways);

    const int32_t ppSeconds = other.penalties * kPenaltySeconds;
    const int32_t shSeconds = side.penalties * kPenaltySeconds;
    const float base = static_cast<float>(std::max(0, 3600 - ppSeconds - shSeconds) + 3 * ppSeconds) +
                       0.3f * static_cast<float>(shSeconds);
    const float pPP = static_cast<float>(3 * ppSeconds) / base;
    const float pSH = 0.3f * static_cast<float>(shSeconds) / base;
    const float ppTotal = WeightTotal(side.slots, &SimSkaterSlot::powerPlayWeight);
    const float pkTotal = WeightTotal(side.slots, &SimSkaterSlot::penaltyKillWeight);

    side.line.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const SimSkaterSlot& s = side.slots[i];
        PlayerStatLine& line = OpenLine(stats.skaters, opened.skaters, side.home, s.player->id, s.player->name);
        side.line[i] = static_cast<size_t>(&line - stats.skaters.data());
        line.goals += goals[i];
        line.shots += shots[i];
        line.hits += hits[i];
        line.blockedShots += blocks[i];
        line.takeaways += takeaways[i];
        line.giveaways += giveaways[i];
        line.faceoffsTaken += side.faceoffsTaken[i];
        line.faceoffsWon += side.faceoffsWon[i];
        line.penaltyMinutes += 2 * penalties[i];
        line.timeOnIce += s.playerShare * 60.0f * 60.0f * 5.0f;
        if (ppTotal > 0.0f) line.powerPlayTime += static_cast<float>(ppSeconds * 5) * s.powerPlayWeight / ppTotal;
        if (pkTotal > 0.0f) line.shortHandedTime += static_cast<float>(4 * shSeconds) * s.penaltyKillWeight / pkTotal;
        if (line.goals > line.shots) line.shots = line.goals;
    }
    auto& tally = stats.teamTallies[static_cast<size_t>(side.tally)];
    tally[0] += Sum(shots);
    tally[1] += Sum(hits);
    tally[3] += 2 * Sum(penalties);

    const float ppMean = ppTotal / static_cast<float>(n);
    const float pkMean = pkTotal / static_cast<float>(n);
    int32_t powerPlaysLeft = other.penalties, shortHandedLeft = side.penalties;
    for (size_t i = 0; i < n; ++i) {
        const SimSkaterSlot& s = side.slots[i];
        const float ppChance = s.powerPlayWeight / ppMean * pPP;
        const float shChance = s.penaltyKillWeight / pkMean * pSH;
        const uint32_t fPP = ppMean > 0.0f && ppChance > 0.0f
                                 ? static_cast<uint32_t>(std::min(1.0f, ppChance) * 10000.0f) : 0u;
        const float fSH = pkMean > 0.0f && shChance > 0.0f ? std::min(1.0f, shChance) : 0.0f;
        for (int32_t g = 0; g < goals[i]; ++g) {
            GoalKind kind = GoalKind::Even;
            if (SimDraw(state, 10000) < fPP) {
                if (powerPlaysLeft > 0) {
                    --powerPlaysLeft;
                    kind = GoalKind::PowerPlay;
                }
            } else if (SimDraw(state, 10000) < static_cast<uint32_t>(fSH * 10000.0f) && shortHandedLeft > 0) {
                --shortHandedLeft;
                kind = GoalKind::ShortHanded;
            }
            PlayerStatLine& line = stats.skaters[side.line[i]];
            if (kind == GoalKind::PowerPlay) {
                ++line.powerPlayGoals;
                ++line.powerPlayPoints;
                ++side.powerPlayGoals;
            } else if (kind == GoalKind::ShortHanded) {
                ++line.shortHandedGoals;
                ++line.shortHandedPoints;
            }
            Assists(side, i, kind, stats, state);
        }
    }
}

void Fights(Side& side, Side& other, bool allowed, GameStats& stats, uint32_t& state) {
    int enforcers = 0;
    for (const SimSkaterSlot& s : side.slots)
        if (s.player->archetype == Archetype::Enforcer) ++enforcers;
    const float w = 0.3f + 0.15f * static_cast<float>(enforcers);
    const float whole = std::trunc(w);
    const uint32_t r = SimDraw(state, 10000);
    int fights = static_cast<int>(whole) + (r < static_cast<uint32_t>((w - whole) * 10000.0f) ? 1 : 0);
    fights = std::min(fights, 2);
    if (fights == 0) return;
    std::vector<float>& own = side.weights;
    std::vector<float>& theirs = other.weights;
    own.clear();
    theirs.clear();
    for (const SimSkaterSlot& s : side.slots) own.push_back(s.fightWeight);
    for (const SimSkaterSlot& s : other.slots) theirs.push_back(s.fightWeight);
    auto credit = [&](Side& club, int slot) {
        PlayerStatLine& line = stats.skaters[club.line[static_cast<size_t>(slot)]];
        ++line.fights;
        const int32_t minutes = line.fights == 2 ? 15 : 5;
        line.penaltyMinutes += minutes;
        stats.teamTallies[static_cast<size_t>(club.tally)][3] += minutes;
    };
    for (int f = 0; f < fights; ++f) {
        const int a = SimLinePickWeighted(own, state);
        const int b = SimLinePickWeighted(theirs, state);
        if (a < 0 || b < 0) return;
        if (!allowed) continue;
        credit(side, a);
        credit(other, b);
    }
}

int64_t GoalieValue(const Goalie& g, int32_t grade) {
    int64_t total = 0;
    for (int i = 0; i < GoalieRatings::kCount; ++i) {
        const int64_t r = g.ratings[i];
        if (grade == 0) {
            total += r;
            continue;
        }
        static constexpr int32_t kBonus[4] = {0, 4, 7, 11};
        const int32_t m = std::min(grade < 0 ? (grade < -3 ? 3 : -grade) : grade, 3);
        total += gen::ClampRating(r + (grade < 0 ? -kBonus[m] : kBonus[m]));
    }
    return total;
}

void PlayGoalie(Side& side, const Side& other, GameStats& stats, OpenedLines& opened, uint32_t& state) {
    const Goalie& starter = side.roster->goalies[0];
    const Goalie& backup = side.roster->goalies[1];
    auto grade = [&](const Goalie& g) {
        const FormLine* f = FormOf(side.streaks, g.id);
        return f ? f->grade : 0;
    };
    const Goalie* playing = nullptr;
    const bool hasForm = side.form && !side.form->empty();
    if (!starter.IsEmpty() && !backup.IsEmpty() && hasForm && grade(starter) < -1 && grade(backup) >= -1) {
        playing = &backup;
    } else if (!starter.IsEmpty() && !backup.IsEmpty()) {
        playing = GoalieValue(backup, grade(backup)) > GoalieValue(starter, grade(starter)) ? &backup : &starter;
    } else if (!starter.IsEmpty()) {
        playing = &starter;
    } else if (!backup.IsEmpty()) {
        playing = &backup;
    }
    if (playing == &starter && !backup.IsEmpty() && SimDraw(state, 100) <= 12) playing = &backup;
    if (!playing) return;
    GoalieStatLine& line = OpenLine(stats.goalies, opened.goalies, side.home, playing->id, playing->name);
    side.goalieLine = static_cast<int>(&line - stats.goalies.data());
    line.shotsAgainst += other.shots;
    line.goalsAgainst += other.goals;
    line.saves += std::max(0, other.shots - other.goals);
    line.minutes += 60.0f;
}

void PlusMinus(Side& side, Side& other, GameStats& stats, uint32_t& state) {
    for (int32_t g = 0; g < side.goals; ++g) {
        const int ownForwards = side.units.Pick(true, state);
        const int ownDefence = side.units.Pick(false, state);
        const int theirForwards = other.units.Pick(true, state);
        const int theirDefence = other.units.Pick(false, state);
        if (g < side.powerPlayGoals) continue;
        auto onIce = [](const SimSkaterSlot& s, int forwards, int defence) {
            return s.unitIndex == (s.forward ? forwards : defence);
        };
        for (size_t i = 0; i < side.slots.size(); ++i)
            if (onIce(side.slots[i], ownForwards, ownDefence)) ++stats.skaters[side.line[i]].plusMinus;
        for (size_t i = 0; i < other.slots.size(); ++i)
            if (onIce(other.slots[i], theirForwards, theirDefence)) --stats.skaters[other.line[i]].plusMinus;
    }
}

// The winning goal is the one that put the winner ahead for good: after the
// shuffle, the entry at 0-based index loser's goals. A winner who dressed no
// skaters (or whose goals found no scorer) has no such entry and no
// game-winning goal.
void GameWinner(Side& winner, int32_t loserGoals, bool overtime, GameStats& stats, std::vector<size_t>& scorers,
                uint32_t& state) {
    scorers.clear();
    for (size_t i = 0; i < winner.goalsBySlot.size(); ++i)
        scorers.insert(scorers.end(), static_cast<size_t>(std::max(0, winner.goalsBySlot[i])), i);
    for (size_t n = scorers.size(); n >= 2; --n)
        std::swap(scorers[n - 1], scorers[SimDraw(state, static_cast<uint32_t>(n))]);
    if (loserGoals < 0 || static_cast<size_t>(loserGoals) >= scorers.size()) return;
    PlayerStatLine& line = stats.skaters[winner.line[scorers[static_cast<size_t>(loserGoals)]]];
    ++line.gameWinningGoals;
    if (overtime) ++line.overtimeGoals;
}

}  // namespace

GameStats SimulateGameLines(const GameResult& result, const Roster& home, const Roster& away, uint32_t seed,
                            const LeagueRules& rules, const std::vector<SeasonFormEntry>* homeForm,
                            const std::vector<SeasonFormEntry>* awayForm, bool fightsAllowed) {
    // The working lists stay from call to call; the box score leaves with the game.
    thread_local SimLinesScratch scratch;
    SimulateGameLines(result, home, away, seed, rules, homeForm, awayForm, fightsAllowed, scratch);
    return std::move(scratch.stats);
}

const GameStats& SimulateGameLines(const GameResult& result, const Roster& home, const Roster& away, uint32_t seed,
                                   const LeagueRules& rules, const std::vector<SeasonFormEntry>* homeForm,
                                   const std::vector<SeasonFormEntry>* awayForm, bool fightsAllowed,
                                   SimLinesScratch& scratch) {
    const uint32_t s = seed == 0 ? 1u : seed;
    Side h(scratch.home), a(scratch.away);
    h.home = true;
    h.tally = 0;
    h.roster = &home;
    h.form = homeForm;
    if (homeForm) h.streaks = StreaksFromForm(home, *homeForm);
    else ComputeStreaksInto(home, s, h.streaks);
    a.home = false;
    a.tally = 1;
    a.roster = &away;
    a.form = awayForm;
    if (awayForm) a.streaks = StreaksFromForm(away, *awayForm);
    else ComputeStreaksInto(away, s ^ kAwayFormSalt, a.streaks);
    SimBuildSlotsInto(home, true, rules, h.streaks, h.slots);
    SimBuildSlotsInto(away, false, rules, a.streaks, a.slots);
    h.units.Assign(h.slots);
    a.units.Assign(a.slots);
    h.goals = SpreadGoals(result.homeGoals, "home");
    a.goals = SpreadGoals(result.awayGoals, "away");

    const uint32_t s1 = LcgStep(s), s2 = LcgStep(s1), s3 = LcgStep(s2), s4 = LcgStep(s3), s5 = LcgStep(s4);
    h.shots = std::max(std::max(h.goals, 1), h.goals + 25 + static_cast<int32_t>((s1 >> 16) % 19u));
    a.shots = std::max(std::max(a.goals, 1), a.goals + 25 + static_cast<int32_t>((s2 >> 16) % 19u));
    h.penalties = PenaltiesFrom(s3);
    a.penalties = PenaltiesFrom(s4);
    uint32_t state = s5;
    const uint32_t faceoffs = 50 + (s5 >> 16) % 17u;

    GameStats& stats = scratch.stats;
    stats.teamTallies = {};
    stats.goals.clear();
    stats.penalties.clear();
    scratch.skaterKeys.clear();
    scratch.goalieKeys.clear();
    OpenedLines opened{scratch.skaterKeys, scratch.goalieKeys};
    // A line per dressed skater and at most two goalies a side: room for all
    // at once, rather than the list moving its named lines as it grows.
    stats.skaters.reserve(h.slots.size() + a.slots.size());
    stats.goalies.reserve(4);
    for (Side* side : {&h, &a}) {
        side->faceoffsTaken.assign(side->slots.size(), 0);
        side->faceoffsWon.assign(side->slots.size(), 0);
        side->goalsBySlot.clear();
    }
    Faceoffs(h, a, faceoffs, state);
    if (!h.slots.empty()) SpreadClub(h, a, scratch, opened, state);
    if (!a.slots.empty()) SpreadClub(a, h, scratch, opened, state);
    if (!h.slots.empty()) Fights(h, a, fightsAllowed, stats, state);
    if (!a.slots.empty()) Fights(a, h, fightsAllowed, stats, state);
    PlayGoalie(h, a, stats, opened, state);
    PlayGoalie(a, h, stats, opened, state);
    stats.skaters.resize(opened.skaters.size());
    stats.goalies.resize(opened.goalies.size());
    const bool tied = h.goals == a.goals;
    Side& winner = h.goals > a.goals ? h : a;
    Side& loser = h.goals > a.goals ? a : h;
    if (tied) {
        for (const Side* side : {&h, &a})
            if (side->goalieLine >= 0) ++stats.goalies[static_cast<size_t>(side->goalieLine)].ties;
    } else {
        if (winner.goalieLine >= 0) {
            GoalieStatLine& g = stats.goalies[static_cast<size_t>(winner.goalieLine)];
            ++g.wins;
            if (loser.goals == 0) ++g.shutouts;
        }
        if (loser.goalieLine >= 0) ++stats.goalies[static_cast<size_t>(loser.goalieLine)].losses;
    }
    PlusMinus(h, a, stats, state);
    PlusMinus(a, h, stats, state);
    if (!tied) GameWinner(winner, loser.goals, result.overtime, stats, scratch.scorers, state);
    return stats;
}
