// Periods, overtime and the end of the game: the period rule, starting the
// next period, settling what only the whole game decides (game-winning and
// overtime goals, goalie wins, losses, ties and shutouts), the result handed
// back, and the post-game scene.
#include "rink/model/rinkModel.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "rink/model/ai/steering.h"
#include "rink/model/matchClock.h"
#include "rink/model/officiating/matchInjuries.h"
#include "rink/model/officiating/rinkFaceoff.h"
#include "rink/model/overlays/playtestTally.h"
#include "rink/model/rinkModelGoalies.h"
#include "rink/model/rinkUpdateModes.h"
#include "rink/model/skating.h"
#include "rink/model/lanEvents.h"

namespace {

// Carries the match across period breaks and through its end. StartNextPeriod resets the
// per-period state and finishes with a faceoff. EnterGameOver credits the deciding goals and
// goalie decisions before it sends the stat lines and fills the result, so both include them; a
// LAN client skips the crediting. DrivePostGameSkaters then moves the skaters each step, using the
// winner flag and timers set there.
constexpr float kTwoPi = 6.28318530717958647692f;

// One goalie's ice time. An id below 0 or zero minutes keeps the entry out of the shutout count
// and the tie decision.
struct Appearance {
    std::int32_t id = -1;
    float minutes = 0.0f;
};

}  // namespace

void RinkModel::StartNextPeriod() {
    // Only the break between periods (or, on a LAN client, the host) starts
    // one; a repeated call cannot skip a period.
    if (!world.clock.inIntermission && lan.netRole != NetRole::Client) return;
    // Comes first because the overtime test, the choice of ends and the event value below all read
    // the clock after it.
    rink::EndPeriod(world.clock);
    StartPeriodGoalieTime();
    rink::ClearPeriodInjuries(*this);
    if (world.clock.period > world.clock.regulationPeriods) celebration.stingPending = true;
    rink::SetEndsForPeriod(world.clock);
    // Needs the new attack directions from SetEndsForPeriod. Called earlier, it would leave the
    // goalies' values on the nets of the last period.
    rink::UpdateGoalieAssignment(*this);
    world.clock.intermissionTouched = false;
    world.clock.inIntermission = false;
    world.puck.possession = Possession::Loose;
    world.puck.carrierIndex = -1;
    goalies.homeGoalsAgainst = 0;
    goalies.awayGoalsAgainst = 0;
    for (UnitShift* u : {&world.skaters.homeForwardShift, &world.skaters.awayForwardShift,
                         &world.skaters.homeDefenceShift, &world.skaters.awayDefenceShift}) {
        // Each rotation starts again from its first unit with no change requested.
        u->current = 0;
        u->shiftTime = 0.0f;
        u->requested = -1;
    }
    world.clock.skatingOff = false;
    pause.pauseMenuOpen = false;
    world.clock.intermissionTimer = 0.0f;
    world.officiating.boxWalkPhase = BoxWalkPhase::None;
    world.officiating.boxWalkTimer = 0.0f;
    world.puck.vel = glm::vec2(0.0f);
    const std::int32_t value = world.clock.period;
    NetEmitEvent(rink::MatchEvent::NextPeriod, std::span(&value, 1));
    // Last, so the faceoff starts from a loose, still puck and the new ends.
    rink::Faceoff(*this, Stoppage::PeriodStart, centerX, centerY, AttackDir::Top);
}

void RinkModel::EnterGameOver() {
    // Entering twice would credit goals and goalies a second time.
    if (postGame.on) return;
    world.clock.inIntermission = false;
    world.clock.skatingOff = false;
    postGame.on = true;
    postGame.holdTimer = 10.0f;
    if (setup.debug && setup.practiceDrill == 0 && !pause.screenHold.replayShown) rink::WritePlaytestSummary(*this);
    if (lan.netRole != NetRole::Client) {
        // Clients receive these decisions from the host.
        CreditDecidingGoals();
        // A tie leaves winnerIsHome as it was; winnersCelebrate is what tells DrivePostGameSkaters
        // whether to use it.
        if (world.clock.homeScore != world.clock.awayScore)
            postGame.winnerIsHome = world.clock.homeScore > world.clock.awayScore;
        CreditGoalieDecisions();
    }
    rink::NetEmitGoalieLines(*this);
    rink::NetEmitStatLines(*this);
    // 0 is a home win, 1 an away win, 2 a tie. ApplyGameOverEvent reads the same codes.
    const std::int32_t outcome =
        world.clock.homeScore > world.clock.awayScore ? 0 : (world.clock.awayScore > world.clock.homeScore ? 1 : 2);
    NetEmitEvent(rink::MatchEvent::GameOver, std::span(&outcome, 1));
    if (setup.config.result != nullptr) FillMatchResult();
    world.skaters.goalies[0].saveTimer = 0.0f;
    world.skaters.goalies[1].saveTimer = 0.0f;
    Sound().HaltMusic();
    Sound().SetLoopGain(1.0f);
    Sound().PlayOnLoopChannel(rink::kSfxCrowd, 3);
    if (world.clock.homeScore != world.clock.awayScore) {
        postGame.celebrationTimer = 9.0f;
        postGame.winnersCelebrate = true;
    }
    postGame.time = 0.0f;
    postGame.goalieArrived = false;
}

namespace {

// The index in `goals` of the game-winning goal, or -1 when the list is
// level (or empty): the winner's goal numbered one past the loser's total.
int GameWinningGoal(const std::vector<GoalEvent>& goals) {
    int home = 0;
    int away = 0;
    for (const GoalEvent& g : goals) (g.home ? home : away) += 1;
    if (home == away) return -1;
    const bool winner = home > away;
    // For a 4-2 home win scored H A H A H H, the wanted goal is home's third, at index 4. The
    // winner has at least this many goals in the list, so the loop finds it.
    const int wanted = (winner ? away : home) + 1;
    int ordinal = 0;
    for (std::size_t i = 0; i < goals.size(); ++i) {
        if (goals[i].home != winner) continue;
        if (++ordinal == wanted) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

void RinkModel::CreditDecidingGoals() {
    const int winning = GameWinningGoal(world.stats.goals);
    for (std::size_t i = 0; i < world.stats.goals.size(); ++i) {
        const GoalEvent& goal = world.stats.goals[i];
        // A level list gives -1, which matches no index, so no goal counts as the winner.
        const bool gwg = static_cast<int>(i) == winning;
        // With regulationPeriods at 0 no goal counts as overtime.
        const bool overtime = world.clock.regulationPeriods > 0 && goal.period > world.clock.regulationPeriods;
        if ((!gwg && !overtime) || goal.scorer.empty()) continue;
        // By name within the side; a name two lines share credits nobody.
        PlayerStatLine* found = nullptr;
        int matches = 0;
        for (PlayerStatLine& line : world.stats.skaters) {
            if (line.home != goal.home || line.name != goal.scorer) continue;
            found = &line;
            ++matches;
        }
        if (matches != 1) continue;
        // An overtime winner is credited in both columns.
        if (gwg) ++found->gameWinningGoals;
        if (overtime) ++found->overtimeGoals;
    }
}

void RinkModel::CreditGoalieDecisions() {
    std::vector<Appearance> appearances[2];  // [0] home, [1] away
    // The minutes are copied out before any credit is given, so the checks below work from a
    // snapshot and not from the lines being changed.
    for (const GoalieStatLine& line : world.stats.goalies)
        appearances[line.home ? 0 : 1].push_back({line.id, line.minutes});
    const auto credit = [this](bool side, std::int32_t id) -> GoalieStatLine& {
        return world.stats.goalie(side, id, "");
    };

    if (world.clock.homeScore != world.clock.awayScore) {
        const int winning = GameWinningGoal(world.stats.goals);
        // Covers a score that was set without matching goals in the list.
        if (winning < 0) return;  // no goal list to decide by: nobody gets a decision
        const GoalEvent goal = world.stats.goals[static_cast<std::size_t>(winning)];
        const bool homeWon = world.clock.homeScore > world.clock.awayScore;
        // The goalies in net when the deciding goal went in.
        if (goal.homeGoalieId >= 0) {
            // The ids were recorded with the goal, so a goalie who came in later gets no decision.
            // A negative id means there is nobody to credit on that side.
            GoalieStatLine& line = credit(true, goal.homeGoalieId);
            ++(homeWon ? line.wins : line.losses);
        }
        if (goal.awayGoalieId >= 0) {
            GoalieStatLine& line = credit(false, goal.awayGoalieId);
            ++(homeWon ? line.losses : line.wins);
        }
        const std::int32_t winnerGoalie = homeWon ? goal.homeGoalieId : goal.awayGoalieId;
        const int loserScore = homeWon ? world.clock.awayScore : world.clock.homeScore;
        const std::vector<Appearance>& own = appearances[homeWon ? 0 : 1];
        const auto played =
            std::count_if(own.begin(), own.end(), [](const Appearance& a) { return a.id >= 0 && a.minutes > 0.0f; });
        // A shutout takes a scoreless opponent and a single goalie with ice time. After 3-0 a
        // goalie who played alone gets it; if two split the game, played is 2 and neither does.
        if (winnerGoalie >= 0 && loserScore == 0 && played == 1) ++credit(homeWon, winnerGoalie).shutouts;
        return;
    }
    // In a tie the goalie with the most minutes on each side gets the decision, for example 35
    // over 25. On equal minutes the one listed first keeps it.
    for (bool side : {true, false}) {
        const Appearance* most = nullptr;
        for (const Appearance& a : appearances[side ? 0 : 1])
            if (a.id >= 0 && a.minutes > 0.0f && (most == nullptr || a.minutes > most->minutes)) most = &a;
        if (most != nullptr) ++credit(side, most->id).ties;
    }
}

// Requires a non-null config.result, which EnterGameOver checks.
void RinkModel::FillMatchResult() {
    MatchResult& r = *setup.config.result;
    const std::string& homeId = setup.homeRoster.teamId;
    const std::string& awayId = setup.awayRoster.teamId;
    const bool played = !homeId.empty() && !awayId.empty() && homeId != awayId && world.clock.homeScore >= 0 &&
                        world.clock.awayScore >= 0;
    // Starts from an empty result so nothing from an earlier match remains. Injuries are handed
    // back even when the match does not count as played, which needs two different, non-empty team
    // ids and scores that are not negative.
    r = MatchResult{};
    r.injuries = world.officiating.pendingInjuries;
    if (!played) return;
    r.played = true;
    r.homeId = homeId;
    r.awayId = awayId;
    r.homeScore = world.clock.homeScore;
    r.awayScore = world.clock.awayScore;
    r.overtime = world.clock.regulationPeriods > 0 && world.clock.period > world.clock.regulationPeriods;
    r.tie = world.clock.homeScore == world.clock.awayScore;
    r.periods = std::max(world.clock.period, 1);
    r.homeTallies = world.stats.teamTallies[0];
    r.awayTallies = world.stats.teamTallies[1];
    r.skaters = world.stats.skaters;
    r.goalies = world.stats.goalies;
    r.goals = world.stats.goals;
    r.penalties = world.stats.penalties;
}

glm::vec2 RinkModel::WinnersGatheringPoint() const {
    // 90 units in front of the net the winners defend.
    const AttackDir attacks = postGame.winnerIsHome ? world.clock.homeAttackDir : world.clock.awayAttackDir;
    // Attacking Top means defending net 1, whose front lies towards smaller y. With its goal line
    // at 700 the point is at y 610.
    const int net = attacks == AttackDir::Top ? 1 : 0;
    const float facing = net == 0 ? 1.0f : -1.0f;
    return {centerX, nets[net].goalLineY + 90.0f * facing};
}

// Without a winner both teams skate to the bench and the method ends there. Otherwise the losers
// leave while the winners circle in front of their net.
void RinkModel::DrivePostGameSkaters(float dt) {
    postGame.time += dt;
    if (!postGame.winnersCelebrate) {
        SkateToBench(dt);
        return;
    }
    const bool winners = postGame.winnerIsHome;
    SkateTeamToBench(!winners, dt);
    const glm::vec2 gather = WinnersGatheringPoint();
    OnIceSkater* team = SkatersOf(winners);
    std::vector<int> ring;
    for (int i = 0; i < 5; ++i) {
        // Boxed skaters are passed over and injured ones go to the bench, so the ring may hold
        // fewer than five.
        if (IsBoxed(winners, i)) continue;
        if (IsInjured(winners, team[i].playerId)) {
            rink::StepSkater(*this, team[i], rink::SteerToward(team[i].pos, rink::BenchSpot(*this, winners, i), 6.0f),
                             dt, 1.0f);
        } else {
            ring.push_back(i);
        }
    }
    // The ring turns at 0.9 radians a second; the goalie takes the last place.
    const int k = static_cast<int>(ring.size());
    // Counting the goalie keeps this at 1 or more, so the division in place is always valid. Five
    // skaters give six places, 60 degrees apart, and one turn takes about 7 seconds.
    const float n = static_cast<float>(k + 1);
    const auto place = [&](int j) {
        const float a = kTwoPi * static_cast<float>(j) / n + 0.9f * postGame.time;
        return gather + 55.0f * glm::vec2(std::cos(a), std::sin(a));
    };
    for (int j = 0; j < k; ++j) {
        OnIceSkater& s = team[ring[static_cast<std::size_t>(j)]];
        rink::StepSkater(*this, s, rink::SteerToward(s.pos, place(j), 4.0f), dt, 1.0f);
    }
    const AttackDir attacks = winners ? world.clock.homeAttackDir : world.clock.awayAttackDir;
    // Goalies are stored by net, so the winners' goalie is found through the net they defend.
    GoalieComponent& goalie = world.skaters.goalies[attacks == AttackDir::Top ? 1 : 0];
    const glm::vec2 spot = place(k);
    glm::vec2 d = spot - glm::vec2(goalie.x, goalie.y);
    float dist = std::sqrt(d.x * d.x + d.y * d.y);
    if (dist > 2.0f) {
        // At most 70 units a second: a step of 0.1 s moves him 7. Capping at dist stops him
        // overshooting, and the 2 unit threshold keeps the division away from zero.
        const float move = std::min(70.0f * dt, dist);
        goalie.x += d.x / dist * move;
        goalie.y += d.y / dist * move;
        // Measured again so that the arrival test below uses the new position.
        d = spot - glm::vec2(goalie.x, goalie.y);
        dist = std::sqrt(d.x * d.x + d.y * d.y);
    }
    // Once set, this stays set even if the turning ring carries his place away from him.
    if (dist <= 8.0f) postGame.goalieArrived = true;

    for (GoalieComponent& g : world.skaters.goalies) {
        // A save still showing is dropped to frame 0 first; the cycle starts on the next call.
        if (g.saving) {
            g.animFrame = 0;
            g.animClock = 0.0f;
            g.saving = false;
            continue;
        }
        g.animClock += dt;
        // Subtracting the frame time keeps the remainder. A clock of 0.40 advances two frames and
        // leaves 0.04, so a long step loses no time.
        while (g.animClock >= 0.18f) {
            g.animFrame = (g.animFrame + 1) % 3;
            g.animClock -= 0.18f;
        }
    }
}

namespace rink {

// On a client this gets past the intermission check in StartNextPeriod, which lets that role
// through.
void ApplyNextPeriodEvent(RinkModel& m, const std::int32_t*) { m.StartNextPeriod(); }

void ApplyGameOverEvent(RinkModel& m, const std::int32_t* v) {
    m.world.clock.gameOver = true;
    m.EnterGameOver();
    // Needed because a client's EnterGameOver does not set the winner. A tie, 2, leaves the flag
    // alone.
    if (v[0] < 2) m.postGame.winnerIsHome = v[0] == 0;
}

}  // namespace rink
