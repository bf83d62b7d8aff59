// Passes between release and reception: the interception by a defender
// near the lane, the forced outlet pass, the pass-watch queries and the
// reception help that bends a person's receiver toward the pass.
#include "match/passIntercept.h"

#include <algorithm>
#include <cmath>

#include "match/passAim.h"
#include "match/plays/playMath.h"
#include "match/puckPasses.h"
#include "match/rinkModel.h"
#include "match/teamTallies.h"
#include "match/rinkLifecycle.h"
#include "match/rinkHumans.h"
#include "match/puckRelease.h"
#include "match/rinkModelBuild.h"


namespace rink {

// Carries a computer pass from choice to reception. OutletChoice picks a team-mate, and PlayPass
// aims, releases the puck and gives one defender a chance to cut it out; the pass watch is armed
// only if he fails. While that watch is pending, AssistPassReceiver bends the receiver's input
// toward where the puck is heading. The steps share the puck state and the match's random
// sequence, so their order affects both the play and later draws. Throughout, side is true for
// home.
bool PassWatchIsPass(const PuckState& puck) { return puck.passExplicit ? puck.passIsPass : puck.passTarget >= 0; }

const PassTuning& PassTuningOf(const RuleSettings& rules) {
    // Any level outside 0 to 3 is treated as 3, which keeps the index within the first four
    // tunings.
    const int level = rules.passAssist >= 0 && rules.passAssist <= 3 ? rules.passAssist : 3;
    return rules.passTuning[static_cast<std::size_t>(level)];
}

glm::vec2 PassMeetPoint(const PuckState& puck, const RinkGeometry& rink, AttackDir dir, float onsideMargin,
                        const OnIceSkater& receiver) {
    // The meet point lies on the puck's path, further ahead for a better offensive player: a skill
    // of 0.5 leads by 35 units. A puck at 1 unit per second or slower has no useful direction, so
    // its own position is used.
    const float lead = receiver.offenseSkill * 40.0f + 15.0f;
    glm::vec2 point = play::Len(puck.vel) > 1.0f ? puck.pos + lead * play::Unit(puck.vel) : puck.pos;
    const bool high = dir == AttackDir::Bottom;
    const float lineY = high ? rink.blueLineY[1] : rink.blueLineY[0];
    const float s = high ? 1.0f : -1.0f;
    // If the puck has yet to cross the attacking blue line but the point has, the point is pulled
    // back onsideMargin short of the line, so the receiver is not led in ahead of the puck. A line
    // at 0 turns this off.
    if (lineY != 0.0f && (point.y - lineY) * s > 0.0f && (puck.pos.y - lineY) * s <= 0.0f)
        point.y = lineY - s * onsideMargin;
    return point;
}

PassInterceptor FindPassInterceptor(glm::vec2 from, glm::vec2 to, int passing, const OnIceSkater* defenders,
                                    const SlotFlags& off) {
    PassInterceptor best;
    const glm::vec2 d = to - from;
    const float l2 = d.x * d.x + d.y * d.y;
    // Written as a negated test so that NaN is rejected too, along with lanes under 1 unit that
    // would make the division below unstable.
    if (!(l2 >= 1.0f) || !std::isfinite(l2)) return best;
    const float l = std::sqrt(l2);
    const float q = std::clamp(l / 200.0f, 0.3f, 1.0f);
    const float f = 1.0f - 0.5f * static_cast<float>(std::clamp(passing, 0, 100)) / 100.0f;
    for (int i = 0; i < 5; ++i) {
        if (off[static_cast<std::size_t>(i)]) continue;
        const glm::vec2 p = defenders[i].pos;
        const float t = glm::dot(p - from, d) / l2;
        if (!(t >= 0.1f && t <= 0.92f)) continue;
        const float e = play::Len(p - (from + t * d));
        if (e >= 26.0f) continue;
        // A closer defender, a longer pass and a weaker passer raise the chance. At 13 units off a
        // 200-unit lane against passing 50 it is 0.5 * 1 * 0.75 * 0.9 = 0.3375. It mirrors the
        // lane threat in PassCandidateScore, but with a fixed radius of 26.
        const float chance = (1.0f - e / 26.0f) * q * f * 0.9f;
        // On equal chances the lower index stays.
        if (best.index < 0 || chance > best.chance) {
            best.index = i;
            best.chance = chance;
        }
    }
    return best;
}

void DeflectToInterceptor(PuckState& puck, glm::vec2 defender) {
    const glm::vec2 toD = defender - puck.pos;
    // The defender is not given the puck: it comes loose toward him at 180 and still has to be
    // picked up. If he stands on it, it stops dead.
    puck.vel = play::Len(toD) <= 0.0001f ? glm::vec2(0.0f) : play::Unit(toD) * 180.0f;
    puck.released = false;
    puck.possession = Possession::Loose;
    puck.carrierIndex = -1;
    puck.passExplicit = false;
    // Clearing this makes AssistedPassSide return 0, which ends the reception help for the broken
    // pass.
    puck.passAssistPending = false;
    puck.passInFlight = false;
    puck.pickupLockout = 0.05f;
}

}  // namespace rink

namespace rink {

bool TryPassIntercept(RinkModel& match, glm::vec2 from, glm::vec2 to, int passing, bool side) {
    rink::SlotFlags off{};
    for (int i = 0; i < 5; ++i) off[static_cast<std::size_t>(i)] = IsBoxed(match, !side, i);
    const OnIceSkater* defenders = SkatersOf(match.world, !side);
    const rink::PassInterceptor pick = rink::FindPassInterceptor(from, to, passing, defenders, off);
    if (pick.index < 0) return false;
    const int best = pick.index;
    // The draw happens only once a defender is near the lane, so an open lane leaves the random
    // sequence untouched. A chance of 0.3375 succeeds for 338 of the 1000 possible values.
    const std::uint32_t x = NextRandom(match.world);
    if (static_cast<float>((x >> 8) % 1000u) / 1000.0f >= pick.chance) return false;
    const OnIceSkater& dman = defenders[best];
    rink::DeflectToInterceptor(match.world.puck, dman.pos);
    // These counters go to the passing side, as passes it lost; the takeaway below goes to the
    // defenders.
    rink::SideTally& tally = side ? match.playtestTally.home : match.playtestTally.away;
    ++tally.intercepted;
    ++tally.laneIntercepts;
    ++match.world.stats.teamTallies[rink::TallySide(!side)][rink::kTallyTakeaways];
    // A negative playerId has no personal stat line, so the team total alone is raised.
    if (dman.playerId >= 0) ++rink::SkaterLine(match, !side, best).takeaways;
    // A giveaway is charged only when the last known carrier belongs to the passing side.
    if (match.world.puck.lastCarrierKnown && match.world.puck.lastCarrierSide == side) {
        ++match.world.stats.teamTallies[rink::TallySide(side)][rink::kTallyGiveaways];
        if (match.world.puck.lastCarrierIndex >= 0 && match.world.puck.lastCarrierIndex <= 4 &&
            SkatersOf(match.world, side)[match.world.puck.lastCarrierIndex].playerId >= 0)
            ++rink::SkaterLine(match, side, match.world.puck.lastCarrierIndex).giveaways;
    }
    return true;
}

namespace {

// The opponents on the ice and the attack geometry an outlet is chosen and
// logged against.
struct OutletFrame {
    glm::vec2 opp[5];
    int oppCount = 0;
    float goalY = 0.0f;  // the attacked goal line
    float blue = 0.0f;   // the attacking blue line
    float s = 1.0f;      // +1 attacking toward high y
};

OutletFrame OutletFrameFor(const RinkModel& match, bool side) {
    OutletFrame f;
    // Boxed opponents are skipped and the rest packed to the front, so entries from oppCount on
    // must not be read.
    for (int i = 0; i < 5; ++i)
        if (!IsBoxed(match, !side, i)) f.opp[f.oppCount++] = SkatersOf(match.world, !side)[i].pos;
    const bool high = AttackDirOf(match.world, side) == AttackDir::Bottom;
    f.goalY = high ? match.netY[1] : match.netY[0];
    f.blue = high ? match.blueLineY[1] : match.blueLineY[0];
    f.s = high ? 1.0f : -1.0f;
    return f;
}

}  // namespace

int OutletChoice(const RinkModel& match, bool side, int index, bool toPoint, PassCandidate (&cands)[4], int& count) {
    count = 0;
    if (index < 0 || index > 4) return -1;
    const OnIceSkater* team = SkatersOf(match.world, side);
    const OnIceSkater& k = team[index];
    for (int i = 0; i < 5; ++i)
        if (i != index && !IsBoxed(match, side, i))
            cands[count++] = PassCandidate{team[i].pos, team[i].component.vel, i};
    const OutletFrame f = OutletFrameFor(match, side);
    const glm::vec2* opp = f.opp;
    const int oppCount = f.oppCount;
    const float goalY = f.goalY, blue = f.blue, s = f.s;
    int chosen = -1;
    float bestScore = 0.0f;
    for (int c = 0; c < count; ++c) {
        const glm::vec2 d = cands[c].pos - k.pos;
        const float l = play::Len(d);
        if (!(l >= 20.0f && l <= 260.0f)) continue;
        bool blocked = false;
        // One opponent within 24 units of the straight line between the two rules the team-mate
        // out.
        for (int o = 0; o < oppCount && !blocked; ++o) blocked = play::SegmentDistance(opp[o], k.pos, cands[c].pos) < 24.0f;
        if (blocked) continue;
        const float m = (cands[c].pos.y - blue) * s;
        const float kk = (k.pos.y - blue) * s;
        // Carrier and receiver must be on the same side of the attacking blue line, so the pass
        // never crosses it. A receiver exactly on the line counts as outside.
        if (kk > 0.0f ? !(m > 0.0f) : !(m <= 0.0f)) continue;
        // With toPoint the team-mate furthest out from the attacked goal line wins, less 0.2 per
        // unit off centre: 60 out and 50 wide scores 50. Otherwise a short, central pass wins: 100
        // long and 50 wide scores -130.
        const float score = toPoint ? -(cands[c].pos.y - goalY) * s - 0.2f * std::fabs(cands[c].pos.x - match.centerX)
                                    : -l - 0.6f * std::fabs(cands[c].pos.x - match.centerX);
        if (chosen < 0 || score > bestScore) {
            chosen = c;
            bestScore = score;
        }
    }
    return chosen;
}

bool ForceOutletPass(RinkModel& match, bool side, int index, bool toPoint) {
    PassCandidate cands[4];
    int count = 0;
    const int chosen = OutletChoice(match, side, index, toPoint, cands, count);
    if (chosen < 0) return false;
    const OnIceSkater& k = SkatersOf(match.world, side)[index];
    // The figures in this block go into the log line alone; the choice is already made and
    // PlayPass receives none of them.
    if (match.setup.debug) {
        const OutletFrame f = OutletFrameFor(match, side);
        const glm::vec2* opp = f.opp;
        const int oppCount = f.oppCount;
        const float goalY = f.goalY, s = f.s;
        const glm::vec2 goal{match.centerX, goalY};
        const float dist = play::Len(goal - k.pos);
        const float g = dist < 0.0001f ? 0.0f : ((goalY - k.pos.y) / dist) * s;
        const float range = k.shotReach;
        const float align = k.shotSpread;
        const bool inFront = (k.pos.y - goalY) * s < 0.0f;
        const bool win = inFront && (dist <= 55.0f || (dist <= 1.4f * range && g >= align));
        const bool shot = dist <= 55.0f || (dist <= range && g >= align);
        bool open = true, lane = true;
        const glm::vec2 seg = goal - k.pos;
        for (int o = 0; o < oppCount; ++o) {
            if (play::SegmentDistance(opp[o], k.pos, goal) < 22.0f) open = false;
            if (dist > 0.0001f) {
                const float along = glm::dot(opp[o] - k.pos, seg / dist);
                const float off = std::fabs((opp[o] - k.pos).x * seg.y / dist - (opp[o] - k.pos).y * seg.x / dist);
                // An opponent blocks the shooting lane when he is more than 10 units ahead of the
                // carrier, no more than 6 past the goal line point, and within 22 units sideways.
                if (along > 10.0f && along <= dist + 6.0f && off < 22.0f) lane = false;
            }
        }
        const glm::vec2 md = cands[chosen].pos - k.pos;
        const float ml = play::Len(md);
        const float fwd = ml < 0.0001f ? 0.0f : (md.y / ml) * s;
        match.logger.Log(std::string("OUTLET win=") + (win ? "1" : "0") +
                         " dnet=" + std::to_string(static_cast<int>(dist)) + " fwd=" + play::FloatPrefix(fwd, 5) +
                         " shot=" + (shot ? "1" : "0") + " open=" + (open ? "1" : "0") + " lane=" + (lane ? "1" : "0") +
                         " point=" + (toPoint ? "1" : "0"));
    }
    PlayPass(match, side, index, cands, count, chosen);
    return true;
}

// The caller must pass a chosen index below count, since it is used unchecked here, and
// AimPassAtMoving would search for a receiver of its own if it were out of range.
void PlayPass(RinkModel& match, bool side, int index, const PassCandidate* cands, int count, int chosen) {
    const OnIceSkater& k = SkatersOf(match.world, side)[index];
    const std::uint32_t seed = NextRandom(match.world);
    // Copied before the release, so the interception and the watch use the passer's position and
    // velocity at launch even if the release changes the skater.
    const glm::vec2 kPos = k.pos, kVel = k.component.vel;
    const int passing = k.ratings.Passing;
    const float passSpeed = k.passSpeed;
    const AimedPass aim = AimPassAtMoving(play::Unit(cands[chosen].pos - kPos), kPos, kVel, cands, count, passing,
                                          passSpeed, seed, true, chosen);
    ReleaseAiPuck(match, side, index, passSpeed, aim.dir);
    match.world.puck.shotInFlight = false;
    ++(side ? match.playtestTally.home : match.playtestTally.away).passes;
    // A cut-out pass must return before WatchPass, which would otherwise set up a watch on a puck
    // already deflected. The lane tested ends at the aim point, without the aim error.
    if (TryPassIntercept(match, kPos, aim.aimPoint, passing, side)) return;
    WatchPass(match.world.puck, side, index, cands[chosen].slot, kPos, kVel);
}

int AssistedPassSide(const RinkModel& match) {
    if (!match.world.puck.passAssistPending || match.world.puck.possession != Possession::Loose) return 0;
    if (!rink::PassWatchIsPass(match.world.puck)) return 0;
    if (!rink::SideHasHuman(match, match.world.puck.passSide)) return 0;
    const rink::PassTuning& t = rink::PassTuningOf(match.world.clock.rules);
    // A tuning with all three helps off counts as no assisted pass.
    if (!(t.first || t.steer > 0 || t.hands)) return 0;
    return match.world.puck.passSide ? 1 : -1;
}

glm::vec2 AssistPassReceiver(const RinkModel& match, bool side, int index, glm::vec2 input) {
    if (index != match.world.puck.passTarget || AssistedPassSide(match) != (side ? 1 : -1)) return input;
    const float h = static_cast<float>(rink::PassTuningOf(match.world.clock.rules).steer) / 100.0f;
    if (index < 0 || index > 4) return input;
    const OnIceSkater& s = (side ? match.world.skaters.home : match.world.skaters.away)[index];
    const float margin = (side ? match.setup.homeStrategy : match.setup.awayStrategy).onsideMargin;
    const glm::vec2 meet = rink::PassMeetPoint(match.world.puck, match, AttackDirOf(match.world, side), margin, s);
    const glm::vec2 toMeet = meet - s.pos;
    const glm::vec2 u = play::Len(toMeet) > 1.0f ? play::Unit(toMeet) : glm::vec2(0.0f);
    // With no steering share the player's input passes through unchanged, even if another help is
    // on.
    if (h <= 0.0f) return input;
    const float il = play::Len(input);
    // With the stick at rest the receiver is steered fully toward the meet point, or stays still
    // when within 1 unit of it.
    if (il < 0.0001f) return u;
    // At steer 40 the result is 60 percent stick and 40 percent meet direction, then scaled to
    // unit length, so a light push becomes a full one. At 50, a stick pointing exactly away
    // cancels out and the meet direction is used.
    const glm::vec2 v = (input / il) * (1.0f - h) + u * h;
    const float vl = play::Len(v);
    return vl < 0.0001f ? u : v / vl;
}

}  // namespace rink
