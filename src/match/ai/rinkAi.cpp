// The computer skater driver: once a tick, what one skater without a human
// does, in a fixed order (boxed or changing, stun, the carrier's choice,
// receiving a pass, the penalty-kill box, his role, chasing, support and
// the team shape), and the checks a chaser tries.
#include "match/ai/rinkAi.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "match/checking.h"
#include "match/officiating/rinkBoxQueries.h"
#include "match/passAim.h"
#include "match/plays/playMath.h"
#include "match/puckMotion.h"
#include "match/puckPasses.h"
#include "match/rinkModel.h"
#include "match/ai/aiDefense.h"
#include "match/ai/aiForward.h"
#include "match/ai/aiPenaltyKill.h"
#include "match/ai/aiShapes.h"
#include "match/ai/aiSupport.h"
#include "match/replay/replayRecorder.h"
#include "match/skaterUpdate.h"
#include "match/skating.h"
#include "match/passIntercept.h"
#include "match/puckRelease.h"
#include "match/rinkLifecycle.h"
#include "match/rinkModelBuild.h"

namespace rink {

glm::vec2 AiUnitTo(glm::vec2 from, glm::vec2 to) {
    const glm::vec2 d = to - from;
    const float l = play::Len(d);
    return l < 0.0001f ? glm::vec2(0.0f) : d / l;
}

glm::vec2 AiSteer::Toward(glm::vec2 target) const {
    const glm::vec2 d = target - self;
    if (!play::Finite(d) || d.x * d.x + d.y * d.y <= 144.0f) return glm::vec2(0.0f);
    glm::vec2 sum = AiUnitTo(self, target);
    for (int i = 0; i < count; ++i) {
        const glm::vec2 away = self - others[i];
        const float l = play::Len(away);
        if (!play::Finite(away) || l >= 30.0f) continue;
        const glm::vec2 u = l < 0.0001f ? glm::vec2(1.0f, 0.0f) : away / l;
        sum += 0.9f * u * ((30.0f - l) / 30.0f);
    }
    return play::Unit(sum);
}

AiFrame FrameFor(const RinkModel& m, bool side) {
    AiFrame f;
    const bool high = rink::AttackDirOf(m.world, side) == AttackDir::Bottom;
    f.s = high ? 1.0f : -1.0f;
    f.attackBlue = high ? m.blueLineY[1] : m.blueLineY[0];
    f.ownBlue = high ? m.blueLineY[0] : m.blueLineY[1];
    f.attackGoal = high ? m.netY[1] : m.netY[0];
    f.ownGoal = high ? m.netY[0] : m.netY[1];
    f.attackDotY = high ? m.endDots[2].pos.y : m.endDots[0].pos.y;
    f.redLine = m.centerY;
    return f;
}

}  // namespace rink

namespace {

using rink::AiUnitTo;

// The Checking rating from which a forward finishes his checks deep in the
// other side's end.
constexpr int kForecheckHitter = 60;

rink::AiSteer GatherOthers(const RinkModel& m, bool side, int index) {
    rink::AiSteer st;
    st.self = rink::SkatersOf(m.world, side)[index].pos;
    for (const bool sd : {true, false})
        for (int i = 0; i < 5; ++i) {
            if ((sd == side && i == index) || rink::IsBoxed(m, sd, i) || rink::SkatersOf(m.world, sd)[i].playerId < 0)
                continue;
            if (st.count < 9) st.others[st.count++] = rink::SkatersOf(m.world, sd)[i].pos;
        }
    return st;
}

void TakeShot(RinkModel& m, bool side, int index, glm::vec2 aim) {
    OnIceSkater& k = rink::SkatersOf(m.world, side)[index];
    const float w = std::fabs(k.pos.x - m.centerX) / 100.0f;
    const bool forehand = (k.hand == 'R' && k.pos.x < m.centerX) || (k.hand == 'L' && k.pos.x >= m.centerX);
    const float f = forehand ? (w > 1.0f ? 1.12f : 1.0f + 0.12f * w) : (w > 1.0f ? 0.88f : 1.0f - 0.12f * w);
    // Along the shooter's own line to the aim: the puck on his blade sits off
    // that line, so the shot does not graze the far post every time.
    rink::ReleaseAiPuck(m, side, index, k.shotSpeed * f, AiUnitTo(k.pos, aim));
    m.world.puck.shotInFlight = true;
    rink::MarkReplayEvent(
        m, rink::ReplayEvent::Shot,
        rink::ReplayShooterName(m, m.world.puck.lastCarrierKnown ? m.world.puck.lastCarrierSide : side),
        rink::GoalieName(m, !side));
    m.Sound().PlaySfx(3, 1);
}

// An opponent stands in the carrier's way: within 34 across his path to the
// point and between 0 and `ahead` along it.
bool LaneAheadBlocked(const RinkModel& m, bool side, glm::vec2 from, glm::vec2 to, float ahead) {
    const glm::vec2 u = AiUnitTo(from, to);
    if (play::Len(u) < 0.5f) return false;
    for (int i = 0; i < 5; ++i) {
        if (rink::IsBoxed(m, !side, i)) continue;
        const glm::vec2 d = rink::SkatersOf(m.world, !side)[i].pos - from;
        const float along = glm::dot(d, u);
        const float off = std::fabs(d.x * u.y - d.y * u.x);
        if (along > 0.0f && along < ahead && off < 34.0f) return true;
    }
    return false;
}

float NearestOpponent(const RinkModel& m, bool side, glm::vec2 p) {
    float best = 1e9f;
    for (int i = 0; i < 5; ++i)
        if (!rink::IsBoxed(m, !side, i)) best = std::min(best, play::Len(rink::SkatersOf(m.world, !side)[i].pos - p));
    return best;
}

void CarrierDecides(RinkModel& m, bool side, int index, float dt, const rink::AiSteer& steer) {
    OnIceSkater& k = rink::SkatersOf(m.world, side)[index];
    const rink::AiFrame f = rink::FrameFor(m, side);
    const bool shortHanded = rink::ShortHanded(m.world.officiating, side);
    const glm::vec2 goal{m.centerX, f.attackGoal};
    const float dist = play::Len(goal - k.pos);
    const float reach = k.shotReach * (shortHanded ? 1.5f : 1.0f);
    const float cosine = dist < 0.0001f ? 1.0f : ((goal.y - k.pos.y) * f.s) / dist;
    // Never from behind the goal line: there is no net to shoot at from there.
    const bool inFront = (f.attackGoal - k.pos.y) * f.s > 4.0f;
    const bool inShot = inFront && ((dist <= reach && cosine >= k.shotSpread) || dist <= 55.0f);

    const int net = f.s > 0.0f ? 1 : 0;
    const GoalNet& gn = m.nets[net];
    const float goalieX = m.world.skaters.goalies[net].x;
    const bool goalieLeft = std::fabs(goalieX - gn.leftPostX) < std::fabs(goalieX - gn.rightPostX);
    const glm::vec2 shotAim{goalieLeft ? gn.rightPostX - 2.0f : gn.leftPostX + 2.0f, f.attackGoal};
    const glm::vec2 carryTarget{m.centerX, f.attackGoal - 48.0f * f.s};

    const float acc = static_cast<float>(std::min(k.ratings.ShotAccuracy, 100));
    const float pas = static_cast<float>(std::min(k.ratings.Passing, 100));
    const float tendency = std::clamp(0.45f + 0.7f * (acc - pas) / 100.0f, 0.15f, 0.9f);
    const bool shooter = k.ratings.ShotPower > 85 || k.ratings.ShotAccuracy > 83 || (index >= 3 && k.ratings.Offense > 69);

    // Pass candidates and threats.
    OnIceSkater* team = rink::SkatersOf(m.world, side);
    PassCandidate cands[4];
    int count = 0;
    for (int i = 0; i < 5; ++i)
        if (i != index && !rink::OutOfPlay(m, side, i) && team[i].playerId >= 0)
            cands[count++] = PassCandidate{team[i].pos, team[i].component.vel, i};
    glm::vec2 threats[5];
    int threatCount = 0;
    for (int i = 0; i < 5; ++i)
        if (!rink::IsBoxed(m, !side, i) && rink::SkatersOf(m.world, !side)[i].playerId >= 0)
            threats[threatCount++] = rink::SkatersOf(m.world, !side)[i].pos;
    PassParams params;
    params.passSpeed = k.passSpeed;
    params.passerVel = k.component.vel;
    params.ownBlueY = f.ownBlue;
    params.style = static_cast<std::int32_t>(side ? m.setup.homePlayStyle : m.setup.awayPlayStyle);
    params.passing = std::clamp(k.ratings.Passing, 0, 100);
    const bool carrierBeyondBlue = (k.pos.y - f.attackBlue) * f.s > 0.0f;
    const float carrierNet = dist;
    int chosen = -1;
    float best = 0.0f;
    for (int c = 0; c < count; ++c) {
        const glm::vec2 d = cands[c].pos - k.pos;
        const float l = play::Len(d);
        if (l > params.maxDistance || l < 0.0001f) continue;
        if (play::Len(goal - cands[c].pos) > carrierNet + params.maxNetGain) continue;
        if (((cands[c].pos.y - f.attackBlue) * f.s > 0.0f) != carrierBeyondBlue) continue;
        bool blocked = false;
        for (int o = 0; o < threatCount && !blocked; ++o)
            blocked = play::SegmentDistance(threats[o], k.pos, cands[c].pos) < params.laneRadius;
        if (blocked) continue;
        const float score =
            PassCandidateScore(k.pos, goal, cands[c], threats, threatCount, params, f.attackBlue, f.s);
        if (chosen < 0 || score > best) {
            chosen = c;
            best = score;
        }
    }

    bool laneOpen = true;
    float laneThreat = 1e9f;
    if (inShot && dist > 0.0001f) {
        const glm::vec2 u = (shotAim - k.pos) / std::max(play::Len(shotAim - k.pos), 0.0001f);
        for (int o = 0; o < threatCount; ++o) {
            const glm::vec2 d = threats[o] - k.pos;
            const float along = glm::dot(d, u);
            const float off = std::fabs(d.x * u.y - d.y * u.x);
            if (along > 10.0f && along < dist + 6.0f && off < params.shotLaneWidth) {
                laneOpen = false;
                laneThreat = std::min(laneThreat, off);
            }
        }
    }
    const bool passGood = chosen >= 0 && best > 0.5f;
    bool shoot = false;
    bool pass = false;
    // An opponent already on the puck would block the shot off the blade,
    // hand it straight back and be shot into again, tick after tick.
    bool smothered = false;
    if (inShot) {
        const glm::vec2 out = m.world.puck.pos + AiUnitTo(k.pos, shotAim) * 30.0f;
        for (int o = 0; o < threatCount && !smothered; ++o)
            smothered = play::SegmentDistance(threats[o], m.world.puck.pos, out) < 14.0f;
    }
    if (inShot && smothered) {
        pass = passGood;
    } else if (inShot) {
        if (shooter) shoot = true;
        else if (!laneOpen) pass = passGood;
        else if (chosen >= 0 && best > tendency * 2.1f + 1.2f) pass = true;
        else shoot = true;
    } else {
        pass = passGood;
    }
    if (m.setup.debug && (pass || shoot)) {
        const glm::vec2 md = chosen >= 0 ? cands[chosen].pos - k.pos : glm::vec2(0.0f);
        const float ml = play::Len(md);
        const float fwd = ml < 0.0001f ? 0.0f : (md.y / ml) * f.s;
        m.Log().Log("PASS dnet=" + std::to_string(static_cast<int>(dist)) + " fwd=" + play::FloatPrefix(fwd, 5) +
                    " shot=" + (shoot ? "1" : "0") + " open=" + (laneOpen ? "1" : "0") +
                    " lane=" + (laneThreat < 1e8f ? std::to_string(static_cast<int>(laneThreat)) : "-"));
    }
    if (shoot) {
        TakeShot(m, side, index, shotAim);
        return;
    }
    if (pass) {
        rink::PlayPass(m, side, index, cands, count, chosen);
        return;
    }

    // Under pressure with nothing on: get the puck out, or in.
    const float pressure = NearestOpponent(m, side, k.pos);
    const float depth = (k.pos.y - f.ownBlue) * f.s;  // below 0: in his own zone
    // Sitting on a lead the puck goes out at the first sight of a forechecker.
    const bool protecting = rink::PostureFor(m, side) == rink::Posture::Protect;
    if (pressure < (protecting ? 65.0f : 45.0f) && depth < 0.0f) {
        // Own zone, an opponent closing: the first pass up the ice before he
        // arrives, or a side shut in its end never gets out. Not across the
        // front of his own net, though: the forwards they left in the slot
        // took those passes and shot before the goalie had moved, and a
        // fifth of all shots from the doorstep came from them.
        PassCandidate outlets[4];
        int outletCount = 0;
        const int outlet = rink::OutletChoice(m, side, index, false, outlets, outletCount);
        const glm::vec2 doorstep{m.centerX, f.ownGoal + 30.0f * f.s};
        const bool throughSlot = outlet >= 0 && play::SegmentDistance(doorstep, k.pos, outlets[outlet].pos) < 45.0f;
        if (!throughSlot && rink::ForceOutletPass(m, side, index, false)) return;
    }
    const Strategy& strat = side ? m.setup.homeStrategy : m.setup.awayStrategy;
    const bool pastRed = (k.pos.y - f.redLine) * f.s > 0.0f;
    const bool outsideZone = (k.pos.y - f.attackBlue) * f.s < 0.0f;
    if (pastRed && outsideZone && LaneAheadBlocked(m, side, k.pos, carryTarget, 70.0f)) {
        // The blue line is stacked: dump it behind their net and go after it.
        // A carrier out wide chips it in, one in the middle tries to carry:
        // a side that dumps at every stacked line hands a sitting-back
        // defence the puck again and again. Teams that forecheck hard dump
        // from nearer the middle; poor handlers dump from anywhere.
        const float wide = std::fabs(k.pos.x - m.centerX);
        const bool dumper = k.ratings.PuckControl < 55 || wide > 100.0f - 60.0f * strat.rail22;
        if (dumper && pressure < 60.0f) {
            rink::ForceRimAround(m, side, index);
            return;
        }
    }
    if (!inFront && !outsideZone && play::Len(k.component.vel) < 30.0f) {
        // Pinned behind their net (the net itself stands between him and the
        // carry target): out to a team-mate in front, else around the boards.
        if (rink::ForceOutletPass(m, side, index, false)) return;
        rink::ForceRimAround(m, side, index);
        return;
    }
    const bool powerPlayNow = rink::ServedMinorCount(m.world, !side) > rink::ServedMinorCount(m.world, side);
    if (inShot && !laneOpen && !outsideZone && pressure < 40.0f &&
        (!powerPlayNow || rink::UmbrellaSet(m, side, index))) {
        // In range with the lane shut: back to the point for a shot through
        // the traffic in front, with the net-front man screening.
        if (rink::ForceOutletPass(m, side, index, true)) return;
    }
    if (!outsideZone && pressure < 40.0f) {
        // Closed down in their end with nothing on: back to the point and
        // start again, before the checker is on him rather than after, or
        // the attack ends in a poke and the shots from the point never come.
        // On the power play only once the umbrella is set.
        if ((!powerPlayNow || rink::UmbrellaSet(m, side, index)) && rink::ForceOutletPass(m, side, index, true)) return;
    }
    rink::StepSkater(m, k, steer.Toward(carryTarget), dt, 1.0f);
}

}  // namespace

namespace rink {

float AiPokeReach(const MatchWorld& world, const OnIceSkater& s) {
    return rink::SkaterBodyRadius(world.clock.rules) + s.pokeReach + 6.0f;
}

bool BodyCheckFits(RinkModel& match, bool side, int index) {
    if (match.world.puck.possession != PossessionOf(!side) || match.world.puck.carrierIndex < 0 ||
        match.world.puck.carrierIndex > 4 || index < 0 || index > 4)
        return false;
    const OnIceSkater& c = rink::CarrierOf(match.world.puck, match.world.skaters);
    const bool boards = c.pos.x < match.boxLineX + 35.0f || c.pos.x > match.benchLineX - 35.0f ||
                        c.pos.y < match.iceTopY + 60.0f || c.pos.y > match.iceBottomY - 60.0f;
    if (!boards) return false;
    const rink::AiFrame f = rink::FrameFor(match, side);
    if ((c.pos.y - f.attackBlue) * f.s < 0.0f) return true;
    // In their end only a checker finishes his check, and only on the man
    // with the puck: forecheckers who ran every carrier into the boards there
    // mostly stoked the rough stuff after the whistle, and those who ran into
    // the man beside him took the interference calls. Without these hits a
    // side threw about half as many as a real team.
    const OnIceSkater& me = rink::SkatersOf(match.world, side)[index];
    if (me.ratings.Checking < kForecheckHitter) return false;
    const float reach = 2.0f * rink::SkaterBodyRadius(match.world.clock.rules) + 6.0f;
    const rink::CheckTarget aim =
        rink::FindCheckTarget(me, rink::SkatersOf(match.world, !side), BoxedSlots(match)[side ? 1 : 0], reach);
    return aim.index == match.world.puck.carrierIndex;
}

bool StickFromBehind(const MatchWorld& world, bool side, int index) {
    if (world.puck.possession != PossessionOf(!side) || world.puck.carrierIndex < 0 || world.puck.carrierIndex > 4)
        return false;
    const OnIceSkater& c = rink::CarrierOf(world.puck, world.skaters);
    const float speed = play::Len(c.component.vel);
    if (speed < 60.0f) return false;
    const glm::vec2 toMe = rink::AiUnitTo(c.pos, rink::SkatersOf(world, side)[index].pos);
    return glm::dot(c.component.vel / speed, toMe) <= -0.5f;
}

void TryAiChecks(RinkModel& match, bool side, int index, float pokeReach, bool pokeInReach, bool allowBody) {
    if (match.world.puck.possession == Possession::Loose) return;
    bool tried = false;
    bool hit = false;
    // Every computer skater checks by the same rule, beside a person too:
    // never from behind, and a little less against a side that deters.
    if (allowBody) {
        const float chance = std::clamp(1.0f - 0.15f *
                                                   (match.world.officiating.deterrence[side ? 1 : 0] -
                                                    match.world.officiating.deterrence[side ? 0 : 1]) /
                                                   100.0f,
                                        0.85f, 1.0f);
        if (!rink::WouldBeFromBehind(match.world.puck, match.world.skaters, side, index,
                                     rink::SkaterBodyRadius(match.world.clock.rules)) &&
            rink::PenaltyRoll(match.world) < chance) {
            tried = true;
            hit = rink::TryBodyCheck(match, side, index);
        }
    }
    if ((!tried || !hit) && pokeInReach) rink::TryPokeCheck(match, side, index, pokeReach);
}

void UpdateAiSkater(RinkModel& match, bool side, int index, float dt) {
    if (index < 0 || index > 4) return;
    if (rink::OutOfPlay(match, side, index)) return;
    OnIceSkater& s = rink::SkatersOf(match.world, side)[index];
    if (s.playerId < 0) return;
    const rink::AiSteer steer = GatherOthers(match, side, index);
    if (s.controlLock > 0.0f) {
        s.controlLock -= dt;
        rink::StepSkater(match, s, glm::vec2(0.0f), dt, 1.0f);
        return;
    }
    const bool mine = match.world.puck.possession == PossessionOf(side);
    if (mine && match.world.puck.carrierIndex == index) {
        CarrierDecides(match, side, index, dt, steer);
        return;
    }
    const rink::AiFrame f = rink::FrameFor(match, side);
    if (!mine) {
        const bool passComing = (match.world.puck.passAssistPending || match.world.puck.passInFlight) &&
                                match.world.puck.passSide == side && match.world.puck.passTarget == index;
        if (passComing && match.world.puck.possession == Possession::Loose) {
            const float margin = (side ? match.setup.homeStrategy : match.setup.awayStrategy).onsideMargin;
            rink::StepSkater(match, s,
                             steer.Toward(rink::PassMeetPoint(match.world.puck, match,
                                                              rink::AttackDirOf(match.world, side), margin, s)),
                             dt, 1.0f);
            return;
        }
        const bool puckInOwnZone = (match.world.puck.pos.y - f.ownBlue) * f.s < 0.0f;
        if (rink::ShortHanded(match.world.officiating, side) && puckInOwnZone) {
            glm::vec2 spot = PenaltyKillDiamondTarget(match, side, index);
            if (std::fabs(spot.x - match.centerX) > 40.0f && std::fabs(spot.y - f.ownGoal) > 60.0f &&
                (spot.x - match.centerX) * (match.world.puck.pos.x - match.centerX) > 0.0f) {
                if (std::fabs(match.world.puck.pos.x - match.centerX) <= 70.0f) {
                    spot = s.ratings.Defense > 35 ? spot + 0.35f * (match.world.puck.pos - spot) : match.world.puck.pos;
                } else {
                    const float a = static_cast<float>(s.ratings.Aggression) / 100.0f;
                    const float kd = static_cast<float>(s.ratings.Defense) / 100.0f;
                    const float pressureReach = (0.7f * a + 0.65f) * 120.0f * (1.25f - 0.5f * kd);
                    spot = play::Len(match.world.puck.pos - s.pos) <= pressureReach
                               ? match.world.puck.pos
                               : spot + 0.35f * (match.world.puck.pos - spot);
                }
            }
            rink::StepSkater(match, s, steer.Toward(spot), dt, 1.0f);
            return;
        }
        if (index >= 3 ? UpdateDefenseman(match, side, index, dt, steer) : UpdateForward(match, side, index, dt, steer))
            return;
        // A person's skater near the puck does not hold the computer's own
        // chaser back: the side keeps one as a computer side does.
        if (NearestComputerSkaterTo(match, side, match.world.puck.pos) == index) {
            const float reach = AiPokeReach(match.world, s);
            bool pokeInReach = false;
            glm::vec2 target = match.world.puck.pos;
            if (match.world.puck.possession != Possession::Loose) {
                const glm::vec2 ownNet{match.centerX, f.ownGoal};
                target = match.world.puck.pos + AiUnitTo(match.world.puck.pos, ownNet) * s.reactionTime;
                pokeInReach = play::Len(match.world.puck.pos - s.pos) <= reach;
            }
            rink::StepSkater(match, s, steer.Toward(target), dt, 1.0f);
            TryAiChecks(match, side, index, reach, pokeInReach);
            return;
        }
    }
    if (mine && !rink::ShortHanded(match.world.officiating, side) &&
        UpdateOffenseSupport(match, side, index, dt, steer))
        return;
    rink::StepSkater(match, s, steer.Toward(FormationSpot(match, side, index)), dt, 1.0f);
}

}  // namespace rink
