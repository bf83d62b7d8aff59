// Spreading a quick-simulated score over the two clubs' skaters and goalies.
#include "franchise/season/simLines.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/logger.h"
#include "franchise/season/seasonRandom.h"
#include "franchise/season/simSide.h"
#include "franchise/season/streaks.h"
#include "league/generatorHash.h"

namespace {

using simlines::kPenaltySeconds;
using simlines::Side;

constexpr uint32_t kAwayFormSalt = 0x5A5A5A5Au;
constexpr float kRegulationSeconds = 3600.0f;
constexpr float kPeriodSeconds = 1200.0f;
// Shots a club puts on goal besides its goals: 22 to 36, so that a side
// takes about thirty and its goalie stops about nine in ten.
constexpr int32_t kShotsBeyondGoals = 22;
constexpr uint32_t kShotsSpread = 15;
// Shots a second on the power play and short-handed, against one at even strength.
constexpr float kPowerPlayShots = 1.6f;
constexpr float kShortHandedShots = 0.25f;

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

int32_t ShotsFor(int32_t goals, uint32_t state) {
    return std::max(std::max(goals, 1), goals + kShotsBeyondGoals + static_cast<int32_t>((state >> 16) % kShotsSpread));
}

int32_t Sum(const std::vector<int32_t>& v) {
    int64_t total = 0;
    for (int32_t x : v) total += x;
    return static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
}

// The seconds the game lasted: regulation, then every overtime period but
// the last in full and the last up to its goal.
float GameSeconds(const GameResult& result, uint32_t& state) {
    if (!result.overtime) return kRegulationSeconds;
    const int32_t overtimes = std::clamp(result.periods - 3, 1, 24);
    const auto decided = static_cast<float>(60 + SimDraw(state, 1140));
    return kRegulationSeconds + kPeriodSeconds * static_cast<float>(overtimes - 1) + decided;
}

void OpenSkaterLines(Side& side, GameStats& stats, OpenedLines& opened) {
    side.line.resize(side.slots.size());
    for (size_t i = 0; i < side.slots.size(); ++i) {
        const Player& p = *side.slots[i].player;
        PlayerStatLine& line = OpenLine(stats.skaters, opened.skaters, side.home, p.id, p.name);
        side.line[i] = static_cast<size_t>(&line - stats.skaters.data());
    }
}

// The seconds a skater is out in each situation, one weighted as the event
// favours it, times his rate for the event.
template <typename Rate>
void EventWeights(const Side& side, float even, float powerPlay, float penaltyKill, Rate rate,
                  std::vector<float>& weights) {
    weights.clear();
    for (size_t i = 0; i < side.slots.size(); ++i)
        weights.push_back((side.ice.even[i] * even + side.ice.powerPlay[i] * powerPlay +
                           side.ice.penaltyKill[i] * penaltyKill) *
                          rate(side.slots[i]));
}

// The club's shots beyond its goals, hits, minors, blocks and turnovers,
// each dealt by the seconds a skater played where such things happen and
// by his ratings, and every skater's seconds on the ice.
void SpreadEvents(Side& side, SimLinesScratch& scratch, uint32_t& state) {
    GameStats& stats = scratch.stats;
    std::vector<float>& w = scratch.dealWeights;
    const size_t n = side.slots.size();
    EventWeights(side, 1.0f, kPowerPlayShots, kShortHandedShots,
                 [](const SimSkaterSlot& s) { return s.shotWeight; }, w);
    SimCapShares(w, side.shotShareCeiling);
    SimDeal(w, side.shots - side.goals, state, scratch.shots);
    const int32_t hitCount = 10 + static_cast<int32_t>(SimDraw(state, 21));
    EventWeights(side, 1.0f, 0.0f, 1.0f, [](const SimSkaterSlot& s) { return s.physicalWeight; }, w);
    SimDeal(w, hitCount, state, scratch.hits);
    EventWeights(side, 1.0f, 0.0f, 0.0f, [](const SimSkaterSlot& s) { return s.physicalWeight; }, w);
    SimDeal(w, side.penalties, state, scratch.penalties);
    const uint32_t a = LcgStep(state), b = LcgStep(a), c = LcgStep(b);
    state = c;
    EventWeights(side, 1.0f, 0.0f, 2.0f, [](const SimSkaterSlot& s) { return s.blockWeight; }, w);
    SimDeal(w, 7 + static_cast<int32_t>((a >> 16) % 13u), state, scratch.blocks);
    EventWeights(side, 1.0f, 1.0f, 1.0f, [](const SimSkaterSlot& s) { return s.takeawayWeight; }, w);
    SimDeal(w, 2 + static_cast<int32_t>((b >> 16) % 9u), state, scratch.takeaways);
    EventWeights(side, 1.0f, 1.0f, 1.0f, [](const SimSkaterSlot& s) { return s.giveawayWeight; }, w);
    SimDeal(w, 3 + static_cast<int32_t>((c >> 16) % 11u), state, scratch.giveaways);

    for (size_t i = 0; i < n; ++i) {
        PlayerStatLine& line = stats.skaters[side.line[i]];
        line.shots += side.goalsBySlot[i] + scratch.shots[i];
        line.hits += scratch.hits[i];
        line.blockedShots += scratch.blocks[i];
        line.takeaways += scratch.takeaways[i];
        line.giveaways += scratch.giveaways[i];
        line.penaltyMinutes += 2 * scratch.penalties[i];
        line.timeOnIce += side.ice.TimeOnIce(i);
        line.powerPlayTime += side.ice.powerPlay[i];
        line.shortHandedTime += side.ice.penaltyKill[i];
    }
    auto& tally = stats.teamTallies[static_cast<size_t>(side.tally)];
    tally[0] += side.shots;
    tally[1] += Sum(scratch.hits);
    tally[3] += 2 * Sum(scratch.penalties);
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

void PlayGoalie(Side& side, const Side& other, float minutes, GameStats& stats, OpenedLines& opened,
                uint32_t& state) {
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
    line.minutes += minutes;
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

void PrepareSide(Side& side, bool home, const Roster& roster, const std::vector<SeasonFormEntry>* form,
                 uint32_t formSeed, const LeagueRules& rules) {
    side.home = home;
    side.tally = home ? 0 : 1;
    side.roster = &roster;
    side.form = form;
    if (form) side.streaks = StreaksFromForm(roster, *form);
    else ComputeStreaksInto(roster, formSeed, side.streaks);
    SimBuildSlotsInto(roster, home, rules, side.streaks, side.slots);
    SimChooseUnits(side.slots);
    side.shotShareCeiling = rules.shotShareCeiling;
}

void AssignPicks(Side& side) {
    side.linePicks.Assign(side.ice.lines);
    side.pairPicks.Assign(side.ice.pairs);
    side.powerPlayPicks.Assign(side.ice.powerPlayUnits);
    side.penaltyKillPicks.Assign(side.ice.penaltyKillUnits);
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
    PrepareSide(h, true, home, homeForm, s, rules);
    PrepareSide(a, false, away, awayForm, s ^ kAwayFormSalt, rules);
    h.goals = SpreadGoals(result.homeGoals, "home");
    a.goals = SpreadGoals(result.awayGoals, "away");

    const uint32_t s1 = LcgStep(s), s2 = LcgStep(s1), s3 = LcgStep(s2), s4 = LcgStep(s3), s5 = LcgStep(s4);
    h.shots = ShotsFor(h.goals, s1);
    a.shots = ShotsFor(a.goals, s2);
    // A club that dresses no skater has nobody to send to the box.
    h.penalties = h.slots.empty() ? 0 : PenaltiesFrom(s3);
    a.penalties = a.slots.empty() ? 0 : PenaltiesFrom(s4);
    uint32_t state = s5;
    const uint32_t faceoffs = 50 + (s5 >> 16) % 17u;
    const float gameSeconds = GameSeconds(result, state);

    // Each goal's situation first: the power plays they cut short decide how
    // much of the game is played at even strength.
    simlines::DrawGoalKinds(h, a, gameSeconds, state);
    simlines::DrawGoalKinds(a, h, gameSeconds, state);
    const float even = std::max(0.0f, gameSeconds - h.powerPlaySeconds - a.powerPlaySeconds);
    SimDealIce(h.slots, even, h.powerPlaySeconds, a.powerPlaySeconds, state, h.ice);
    SimDealIce(a.slots, even, a.powerPlaySeconds, h.powerPlaySeconds, state, a.ice);
    AssignPicks(h);
    AssignPicks(a);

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
    OpenSkaterLines(h, stats, opened);
    OpenSkaterLines(a, stats, opened);
    simlines::ScoreGoals(h, a, stats, state);
    simlines::ScoreGoals(a, h, stats, state);
    simlines::Faceoffs(h, a, faceoffs, even, stats, state);
    if (!h.slots.empty()) SpreadEvents(h, scratch, state);
    if (!a.slots.empty()) SpreadEvents(a, scratch, state);
    if (!h.slots.empty()) Fights(h, a, fightsAllowed, stats, state);
    if (!a.slots.empty()) Fights(a, h, fightsAllowed, stats, state);
    PlayGoalie(h, a, gameSeconds / 60.0f, stats, opened, state);
    PlayGoalie(a, h, gameSeconds / 60.0f, stats, opened, state);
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
    if (!tied) GameWinner(winner, loser.goals, result.overtime, stats, scratch.scorers, state);
    return stats;
}
