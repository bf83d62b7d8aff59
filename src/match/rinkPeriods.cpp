// Periods, overtime and the end of the game: the period rule, starting the
// next period, settling what only the whole game decides (game-winning and
// overtime goals, goalie wins, losses, ties and shutouts), the result handed
// back, and the post-game scene.
#include "match/rinkPeriods.h"

#include "match/rinkModel.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "match/ai/steering.h"
#include "match/matchClock.h"
#include "match/officiating/matchInjuries.h"
#include "match/officiating/rinkFaceoff.h"
#include "match/overlays/playtestTally.h"
#include "match/overlays/statusBanners.h"
#include "match/rinkModelGoalies.h"
#include "match/rinkUpdateModes.h"
#include "match/skating.h"
#include "match/lanEvents.h"
#include "match/rinkUpdatePlay.h"

namespace rink {
namespace {

void CreditDecidingGoals(MatchWorld& world);
void CreditGoalieDecisions(MatchWorld& world);
void FillMatchResult(RinkModel& match);

}  // namespace
}  // namespace rink

namespace {

constexpr float kTwoPi = 6.28318530717958647692f;

// One goalie's ice time, copied from his stat line for counting. An id below zero stands for no
// goalie and is passed over below.
struct Appearance {
    std::int32_t id = -1;
    float minutes = 0.0f;
};

}  // namespace

namespace rink {

// Run by the menu, the computer-against-computer countdown and, on a client, the host's event.
// EndPeriod comes first because the overtime test and the number sent out both read the period it
// leaves behind. The faceoff comes last, once the old period's state is gone.
void StartNextPeriod(RinkModel& match) {
    // Only the break between periods (or, on a LAN client, the host) starts
    // one; a repeated call cannot skip a period.
    if (!match.world.clock.inIntermission && match.lan.netRole != RinkModel::NetRole::Client) return;
    rink::EndPeriod(match.world.clock);
    // Zeroes both sides' goalie seconds and marks the starting clock as unread, so the next credit
    // records it afresh. StepClock also does this at the horn, but a client returns from TickPlay
    // before reaching it.
    StartPeriodGoalieTime(match.goalies);
    rink::ClearPeriodInjuries(match.world);
    // With three regulation periods, period 4 and later ask for the sting.
    if (match.world.clock.period > match.world.clock.regulationPeriods) match.celebration.stingPending = true;
    rink::SetEndsForPeriod(match.world.clock);
    rink::UpdateGoalieAssignment(match);
    match.world.clock.intermissionTouched = false;
    match.world.clock.inIntermission = false;
    match.world.puck.possession = Possession::Loose;
    match.world.puck.carrierIndex = -1;
    // These two counts cover a single period, unlike the game score, which is left alone.
    match.goalies.homeGoalsAgainst = 0;
    match.goalies.awayGoalsAgainst = 0;
    // All four units begin again with index 0 and no shift time, and -1 drops a change still
    // requested from the last period.
    for (UnitShift* u : {&match.world.skaters.homeForwardShift, &match.world.skaters.awayForwardShift,
                         &match.world.skaters.homeDefenceShift, &match.world.skaters.awayDefenceShift}) {
        u->current = 0;
        u->shiftTime = 0.0f;
        u->requested = -1;
    }
    // Left set, this would make Tick choose the skate-off over play, and an open pause menu would
    // stop it before any mode ran.
    match.world.clock.skatingOff = false;
    match.pause.pauseMenuOpen = false;
    match.world.clock.intermissionTimer = 0.0f;
    // TickPlay returns early during either walk phase, so a leftover one would hold up the new
    // period.
    match.world.officiating.boxWalkPhase = BoxWalkPhase::None;
    match.world.officiating.boxWalkTimer = 0.0f;
    match.world.puck.vel = glm::vec2(0.0f);
    const std::int32_t value = match.world.clock.period;
    match.NetEmitEvent(rink::MatchEvent::NextPeriod, std::span(&value, 1));
    rink::Faceoff(match, Stoppage::PeriodStart, match.centerX, match.centerY, AttackDir::Top);
}

// The guard on postGame.on makes the whole routine run once per game. A second pass would count
// the wins, losses and deciding goals twice.
void EnterGameOver(RinkModel& match) {
    if (match.postGame.on) return;
    match.world.clock.inIntermission = false;
    match.world.clock.skatingOff = false;
    match.postGame.on = true;
    // TickPostGame runs this down only after the celebration timer is out: a decided game waits 9
    // + 10 = 19 seconds before the menu may open, a tie just 10.
    match.postGame.holdTimer = 10.0f;
    rink::EndPeriodBanners(match.banners);
    if (match.setup.debug && match.setup.practiceDrill == 0 && !match.pause.screenHold.replayShown)
        rink::WritePlaytestSummary(match);
    if (match.lan.netRole != RinkModel::NetRole::Client) {
        // Clients receive these decisions from the host.
        CreditDecidingGoals(match.world);
        if (match.world.clock.homeScore != match.world.clock.awayScore)
            match.postGame.winnerIsHome = match.world.clock.homeScore > match.world.clock.awayScore;
        CreditGoalieDecisions(match.world);
    }
    // Sent after the credits above, so the lines carry the decisions, and ahead of the event that
    // ends the game.
    rink::NetEmitGoalieLines(match);
    rink::NetEmitStatLines(match);
    // 0 is a home win, 1 an away win and 2 a tie; ApplyGameOverEvent reads the same codes.
    const std::int32_t outcome = match.world.clock.homeScore > match.world.clock.awayScore
                                     ? 0
                                     : (match.world.clock.awayScore > match.world.clock.homeScore ? 1 : 2);
    match.NetEmitEvent(rink::MatchEvent::GameOver, std::span(&outcome, 1));
    // The result is optional. It is filled after the crediting so that the box score includes it.
    if (match.setup.config.result != nullptr) FillMatchResult(match);
    match.world.skaters.goalies[0].saveTimer = 0.0f;
    match.world.skaters.goalies[1].saveTimer = 0.0f;
    match.Sound().HaltMusic();
    match.Sound().SetLoopGain(1.0f);
    match.Sound().PlayOnLoopChannel(rink::kSfxCrowd, 3);
    if (match.world.clock.homeScore != match.world.clock.awayScore) {
        match.postGame.celebrationTimer = 9.0f;
        match.postGame.winnersCelebrate = true;
    }
    // The ring's angle is computed from this time, so the turn starts from zero.
    match.postGame.time = 0.0f;
    match.postGame.goalieArrived = false;
}

}  // namespace rink

namespace {

// The index in `goals` of the game-winning goal, or -1 when the list is
// level (or empty): the winner's goal numbered one past the loser's total.
int GameWinningGoal(const std::vector<GoalEvent>& goals) {
    int home = 0;
    int away = 0;
    for (const GoalEvent& g : goals) (g.home ? home : away) += 1;
    if (home == away) return -1;
    const bool winner = home > away;
    // In a 5-3 game the loser has 3, so the winner's fourth goal is wanted. The totals come from
    // the list itself, not from the clock's score.
    const int wanted = (winner ? away : home) + 1;
    int ordinal = 0;
    for (std::size_t i = 0; i < goals.size(); ++i) {
        if (goals[i].home != winner) continue;
        if (++ordinal == wanted) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

namespace rink {
namespace {

// The two credits are independent: a winning goal scored in overtime adds one to both counts.
void CreditDecidingGoals(MatchWorld& world) {
    const int winning = GameWinningGoal(world.stats.goals);
    for (std::size_t i = 0; i < world.stats.goals.size(); ++i) {
        const GoalEvent& goal = world.stats.goals[i];
        // When there is no winning goal the index is -1, which matches no entry.
        const bool gwg = static_cast<int>(i) == winning;
        // A game with no set number of regulation periods has no overtime goals.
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
        if (gwg) ++found->gameWinningGoals;
        if (overtime) ++found->overtimeGoals;
    }
}

void CreditGoalieDecisions(MatchWorld& world) {
    // Copied before any credit is given, so the counts below rest on the lines as play left them.
    std::vector<Appearance> appearances[2];  // [0] home, [1] away
    for (const GoalieStatLine& line : world.stats.goalies)
        appearances[line.home ? 0 : 1].push_back({line.id, line.minutes});
    const auto credit = [&world](bool side, std::int32_t id) -> GoalieStatLine& {
        return world.stats.goalie(side, id, "");
    };

    // The clock's score says who won; the goal list says which goal decided it, and with it which
    // goalies get the win and the loss.
    if (world.clock.homeScore != world.clock.awayScore) {
        const int winning = GameWinningGoal(world.stats.goals);
        if (winning < 0) return;  // no goal list to decide by: nobody gets a decision
        const GoalEvent goal = world.stats.goals[static_cast<std::size_t>(winning)];
        const bool homeWon = world.clock.homeScore > world.clock.awayScore;
        // The goalies in net when the deciding goal went in.
        if (goal.homeGoalieId >= 0) {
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
        // A shutout belongs to a goalie who played alone. If two share a 3-0 win with 40 and 20
        // minutes, the count is 2 and neither gets one.
        const auto played =
            std::count_if(own.begin(), own.end(), [](const Appearance& a) { return a.id >= 0 && a.minutes > 0.0f; });
        if (winnerGoalie >= 0 && loserScore == 0 && played == 1) ++credit(homeWon, winnerGoalie).shutouts;
        return;
    }
    // A tie goes to one goalie a side, the one with the most minutes: 35 beats 25. On equal
    // minutes the earlier line keeps it, and a side where nobody played gets none.
    for (bool side : {true, false}) {
        const Appearance* most = nullptr;
        for (const Appearance& a : appearances[side ? 0 : 1])
            if (a.id >= 0 && a.minutes > 0.0f && (most == nullptr || a.minutes > most->minutes)) most = &a;
        if (most != nullptr) ++credit(side, most->id).ties;
    }
}

// Needs a result pointer that is not null, which EnterGameOver checks before calling.
void FillMatchResult(RinkModel& match) {
    MatchResult& r = *match.setup.config.result;
    const std::string& homeId = match.setup.homeRoster.teamId;
    const std::string& awayId = match.setup.awayRoster.teamId;
    // Only a game between two different, named clubs with scores of zero or more is handed back as
    // played.
    const bool played = !homeId.empty() && !awayId.empty() && homeId != awayId && match.world.clock.homeScore >= 0 &&
                        match.world.clock.awayScore >= 0;
    if (!played) {
        // Clears whatever the caller's result held, yet still reports the injuries.
        r = MatchResult{};
        r.injuries = match.world.officiating.pendingInjuries;
        return;
    }
    r = BoxScoreOf(match);
}

}  // namespace

MatchResult BoxScoreOf(const RinkModel& match) {
    MatchResult r;
    r.injuries = match.world.officiating.pendingInjuries;
    r.played = true;
    r.homeId = match.setup.homeRoster.teamId;
    r.awayId = match.setup.awayRoster.teamId;
    r.homeScore = match.world.clock.homeScore;
    r.awayScore = match.world.clock.awayScore;
    r.overtime =
        match.world.clock.regulationPeriods > 0 && match.world.clock.period > match.world.clock.regulationPeriods;
    r.tie = match.world.clock.homeScore == match.world.clock.awayScore;
    // Reports at least one period, even if the clock's number is lower.
    r.periods = std::max(match.world.clock.period, 1);
    r.homeTallies = match.world.stats.teamTallies[0];
    r.awayTallies = match.world.stats.teamTallies[1];
    r.skaters = match.world.stats.skaters;
    r.goalies = match.world.stats.goalies;
    r.goals = match.world.stats.goals;
    r.penalties = match.world.stats.penalties;
    // The caller knows the away side by the ids of the roster it supplied,
    // not by the ones the match gave them to keep the sides apart: two
    // national rosters both number their players from 1.
    const std::int32_t shift = match.setup.awayIdShift;
    if (shift == 0) return r;
    // With a shift of 1000, id 1007 goes back to 7. An id below the shift, such as -1 for no
    // goalie, stays as it is.
    const auto back = [shift](std::int32_t& id) {
        if (id >= shift) id -= shift;
    };
    for (PlayerStatLine& line : r.skaters)
        if (!line.home) back(line.id);
    for (GoalieStatLine& line : r.goalies)
        if (!line.home) back(line.id);
    // No side test here: a goal by either team records the away goalie.
    for (GoalEvent& goal : r.goals) back(goal.awayGoalieId);
    for (PendingInjury& injury : r.injuries)
        if (!injury.home) back(injury.playerId);
    return r;
}

}  // namespace rink

namespace rink {

glm::vec2 WinnersGatheringPoint(const RinkModel& match) {
    // 90 units in front of the net the winners defend.
    const AttackDir attacks =
        match.postGame.winnerIsHome ? match.world.clock.homeAttackDir : match.world.clock.awayAttackDir;
    // A team attacking the top defends net 1, the other net 0. The offset is added to net 0's goal
    // line and subtracted from net 1's, which puts the point on the ice side of each.
    const int net = attacks == AttackDir::Top ? 1 : 0;
    const float facing = net == 0 ? 1.0f : -1.0f;
    return {match.centerX, match.nets[net].goalLineY + 90.0f * facing};
}

// Called each post-game tick. After a tie both teams skate to their benches and nothing below
// runs; otherwise the losers leave while the winners circle the gathering point.
void DrivePostGameSkaters(RinkModel& match, float dt) {
    match.postGame.time += dt;
    if (!match.postGame.winnersCelebrate) {
        SkateToBench(match, dt);
        return;
    }
    const bool winners = match.postGame.winnerIsHome;
    SkateTeamToBench(match, !winners, dt);
    const glm::vec2 gather = WinnersGatheringPoint(match);
    OnIceSkater* team = SkatersOf(match.world, winners);
    std::vector<int> ring;
    for (int i = 0; i < 5; ++i) {
        // Boxed winners stay where they are and injured ones head for the bench, so the ring can
        // hold fewer than five skaters.
        if (IsBoxed(match, winners, i)) continue;
        if (IsInjured(match.world, winners, team[i].playerId)) {
            rink::StepSkater(match, team[i], rink::SteerToward(team[i].pos, rink::BenchSpot(match, winners, i), 6.0f),
                             dt, 1.0f);
        } else {
            ring.push_back(i);
        }
    }
    // The ring turns at 0.9 radians a second; the goalie takes the last place.
    const int k = static_cast<int>(ring.size());
    const float n = static_cast<float>(k + 1);
    const auto place = [&](int j) {
        const float a = kTwoPi * static_cast<float>(j) / n + 0.9f * match.postGame.time;
        return gather + 55.0f * glm::vec2(std::cos(a), std::sin(a));
    };
    for (int j = 0; j < k; ++j) {
        OnIceSkater& s = team[ring[static_cast<std::size_t>(j)]];
        rink::StepSkater(match, s, rink::SteerToward(s.pos, place(j), 4.0f), dt, 1.0f);
    }
    const AttackDir attacks = winners ? match.world.clock.homeAttackDir : match.world.clock.awayAttackDir;
    // Goalies are indexed by the net they defend, not by side, hence the lookup through the
    // attacking direction.
    GoalieComponent& goalie = match.world.skaters.goalies[attacks == AttackDir::Top ? 1 : 0];
    const glm::vec2 spot = place(k);
    glm::vec2 d = spot - glm::vec2(goalie.x, goalie.y);
    float dist = std::sqrt(d.x * d.x + d.y * d.y);
    // The margin stops him jittering around his place and keeps the division below away from zero.
    if (dist > 2.0f) {
        // He moves 70 units a second and never past his spot; a tick of 0.05 seconds allows 3.5
        // units.
        const float move = std::min(70.0f * dt, dist);
        goalie.x += d.x / dist * move;
        goalie.y += d.y / dist * move;
        d = spot - glm::vec2(goalie.x, goalie.y);
        dist = std::sqrt(d.x * d.x + d.y * d.y);
    }
    // Once set this stays set for the scene, even if the turning ring carries his place away
    // again.
    if (dist <= 8.0f) match.postGame.goalieArrived = true;

    // Both goalies are animated here, the loser's too. One caught in mid-save first drops back to
    // frame 0 and starts cycling on the next tick.
    for (GoalieComponent& g : match.world.skaters.goalies) {
        if (g.saving) {
            g.animFrame = 0;
            g.animClock = 0.0f;
            g.saving = false;
            continue;
        }
        g.animClock += dt;
        // Keeps the remainder so the pace holds whatever the tick length: 0.17 + 0.05 = 0.22
        // advances one frame and leaves 0.04.
        while (g.animClock >= 0.18f) {
            g.animFrame = (g.animFrame + 1) % 3;
            g.animClock -= 0.18f;
        }
    }
}

}  // namespace rink

namespace rink {

// The period number sent along is not read; the client advances its own clock, which the client
// exception in StartNextPeriod permits.
void ApplyNextPeriodEvent(RinkModel& m, const std::int32_t*) { rink::StartNextPeriod(m); }

// Expects at least one value, the outcome code.
void ApplyGameOverEvent(RinkModel& m, const std::int32_t* v) {
    m.world.clock.gameOver = true;
    rink::EnterGameOver(m);
    // A client's EnterGameOver does not work out the winner, so the host's word sets it here. A
    // tie, code 2, leaves the flag alone.
    if (v[0] < 2) m.postGame.winnerIsHome = v[0] == 0;
}

}  // namespace rink
