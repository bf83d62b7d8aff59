// Read-only questions about the positions on the ice that the computer
// roles ask: the most dangerous opponent near a side's net, whether a forward
// is the one nearest the puck, which opposing defenceman a winger covers, and
// each killer's spot in the penalty-kill diamond.
#include "match/ai/aiPenaltyKill.h"

#include <cmath>

#include "match/plays/playMath.h"
#include "match/ai/rinkAi.h"
#include "match/rinkModel.h"

namespace {

// Squared distance: enough for comparing which of two is nearer, so no square root is taken.
float Dist2(glm::vec2 a, glm::vec2 b) {
    const glm::vec2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

}  // namespace

namespace rink {

// Picks the opponent closest to this side's net, leaving out boxed men and the puck carrier. When
// nobody qualifies it returns the net itself with found false, so callers test found before
// building a spot from the result.
glm::vec2 MostDangerousThreat(const RinkModel& match, bool side, bool& found) {
    const rink::AiFrame f = rink::FrameFor(match, side);
    const glm::vec2 net{match.centerX, f.ownGoal};
    // carrierIndex belongs to whichever side has the puck, so it may exclude an opponent only
    // while they carry it.
    const bool theyCarry = match.world.puck.possession == PossessionOf(!side);
    found = false;
    int best = -1;
    float bestD = 0.0f;
    for (int i = 0; i < 5; ++i) {
        if (rink::IsBoxed(match, !side, i) || (theyCarry && match.world.puck.carrierIndex == i)) continue;
        const float d = Dist2(rink::SkatersOf(match.world, !side)[i].pos, net);
        if (best < 0 || d < bestD) {
            best = i;
            bestD = d;
        }
    }
    if (best < 0) return net;
    found = true;
    return rink::SkatersOf(match.world, !side)[best].pos;
}

// Compares the skater with the forwards 0 to 2 who are neither boxed nor driven by a person. Only
// a strictly nearer one rules him out, so two at equal distance both get true.
bool IsPuckSideForward(const RinkModel& match, bool side, int index) {
    if (index < 0 || index > 4) return false;
    const OnIceSkater* team = rink::SkatersOf(match.world, side);
    const float d = Dist2(team[index].pos, match.world.puck.pos);
    for (int j = 0; j < 3; ++j) {
        if (j == index || rink::IsBoxed(match, side, j) || match.control.humanDriven[side ? 0 : 1][j]) continue;
        if (Dist2(team[j].pos, match.world.puck.pos) < d) return false;
    }
    return true;
}

// Wing 0 gets the defenceman with the smaller x, any other value the one with the larger. If that
// man is boxed the other is returned, so both wings can be given the same man.
glm::vec2 OpposingDPoint(const RinkModel& match, bool side, int wing, bool& found) {
    const OnIceSkater* opp = rink::SkatersOf(match.world, !side);
    const int left = opp[4].pos.x < opp[3].pos.x ? 4 : 3;
    const int right = left == 3 ? 4 : 3;
    const int first = wing != 0 ? right : left;
    const int second = wing != 0 ? left : right;
    found = true;
    if (!rink::IsBoxed(match, !side, first)) return opp[first].pos;
    if (!rink::IsBoxed(match, !side, second)) return opp[second].pos;
    found = false;
    return glm::vec2(0.0f);
}

// Roles are dealt afresh from current positions: nearest the net goes low, farthest goes top, the
// rest split by x. Killers asked about the same positions therefore agree without storing
// anything.
glm::vec2 PenaltyKillDiamondTarget(const RinkModel& match, bool side, int index) {
    const rink::AiFrame f = rink::FrameFor(match, side);
    const float g = f.ownGoal;
    const float t = f.s;
    const float depth = std::fabs(g - f.ownBlue);
    const glm::vec2 low{match.centerX, g + 46.0f * t};
    // With g = 100, t = 1 and the blue line at 300, depth is 200: top lies at 248, the sides at
    // 184, low at 146.
    const glm::vec2 top{match.centerX, g + 0.74f * depth * t};
    const glm::vec2 left{match.centerX - 88.0f, g + 0.42f * depth * t};
    const glm::vec2 right{match.centerX + 88.0f, g + 0.42f * depth * t};
    const glm::vec2 net{match.centerX, g};
    const OnIceSkater* team = rink::SkatersOf(match.world, side);
    int avail[5];
    int n = 0;
    for (int i = 0; i < 5; ++i)
        if (!rink::OutOfPlay(match, side, i)) avail[n++] = i;
    if (n == 0) return low;
    int nearest = avail[0];
    for (int k = 1; k < n; ++k)
        if (Dist2(team[avail[k]].pos, net) < Dist2(team[nearest].pos, net)) nearest = avail[k];
    if (nearest == index) return low;
    int farthest = -1;
    for (int k = 0; k < n; ++k) {
        const int i = avail[k];
        if (i == nearest) continue;
        if (farthest < 0 || Dist2(team[i].pos, net) > Dist2(team[farthest].pos, net)) farthest = i;
    }
    if (farthest == index) return top;
    // With two men left both roles are already dealt, so only an index out of play gets here.
    if (n <= 2) return low;
    int leftmost = -1;
    for (int k = 0; k < n; ++k) {
        const int i = avail[k];
        if (i == nearest || i == farthest) continue;
        if (leftmost < 0 || team[i].pos.x < team[leftmost].pos.x) leftmost = i;
    }
    if (leftmost == index) return left;
    return right;
}

}  // namespace rink
