// Pass scoring and aiming for every pass in a match; no allocation, at
// most four candidates, five opponents, four lane samples and four
// meet-point steps per call.
#include "match/passAim.h"

#include <algorithm>
#include <cmath>

#include "match/plays/playMath.h"

namespace {

// Rates receivers and turns a chosen or searched-for receiver into a launch direction. Both jobs
// rest on one slowing-puck model: travel time feeds the meet point, and the meet point feeds
// either the lane margin or the aim. Scoring adds up progress, direction, lane and crowd terms,
// where higher is better. Aiming blends the stick with the meet point and then rotates the result
// by a seeded error. No state is kept, so equal arguments give equal results.
constexpr float kSamples[4] = {0.3f, 0.55f, 0.8f, 1.0f};

// Lateral coefficient and backward term by zone mode and style.
constexpr float kLateral[3][4] = {{-0.3f, -0.3f, -0.1f, -0.3f}, {-0.4f, -0.5f, -0.6f, -0.2f}, {0.0f, -0.2f, -0.6f, 0.9f}};
// Rows are the mode worked out in PassCandidateScore and columns are PassParams::style. All
// entries here are penalties, while kLateral has one reward, 0.9 for style 3 in mode 2.
constexpr float kBack[3][4] = {{-0.35f, -0.35f, -0.1f, -0.35f}, {-0.8f, -0.8f, -0.3f, -0.8f}, {-0.5f, -0.5f, -0.5f, -0.2f}};

}  // namespace

bool PassTravelTime(float passSpeed, glm::vec2 unitDir, glm::vec2 passerVel, float s, float& t) {
    const float speed = passSpeed + 0.4f * glm::dot(unitDir, passerVel);
    if (!std::isfinite(speed) || speed < 1.0f || !std::isfinite(s)) return false;
    // Inverts s = speed / 0.75 * (1 - e^(-0.75t)); rest is the share of launch speed left. At
    // speed 280 over 140 units, rest is 0.625 and t about 0.63 s, against 0.5 s without slowing.
    const float rest = 1.0f - 0.75f * s / speed;
    // Below 5 percent the logarithm grows without bound, so the pass counts as falling short; at
    // speed 280 that is beyond about 355 units. t is left untouched on failure.
    if (rest < 0.05f) return false;
    t = -std::log(rest) / 0.75f;
    return true;
}

glm::vec2 PredictMeetPoint(glm::vec2 from, const PassCandidate& c, float passSpeed, glm::vec2 passerVel, bool& ok) {
    glm::vec2 point = c.pos;
    ok = false;
    // Each round times a pass to the last guess and moves the receiver on by that time. At speed
    // 280, for a receiver 140 units away crossing at 100 per second, the guess shifts by about 63,
    // then about 71, and settles.
    for (int i = 0; i < 4; ++i) {
        const glm::vec2 d = point - from;
        const float l = play::Len(d);
        if (l < 0.0001f) return c.pos;
        float t = 0.0f;
        if (!PassTravelTime(passSpeed, d / l, passerVel, l, t)) return c.pos;
        point = c.pos + t * c.vel;
    }
    ok = play::Finite(point);
    return ok ? point : c.pos;
}

float PassLaneMargin(glm::vec2 from, glm::vec2 meet, float passSpeed, glm::vec2 passerVel, const glm::vec2* opponents,
                     int opponentCount) {
    const glm::vec2 a = meet - from;
    const float al = play::Len(a);
    if (al < 0.001f) return 1.25f;
    const glm::vec2 u = a / al;
    float v = 1.25f;
    for (const float f : kSamples) {
        float tu = 0.0f;
        if (!PassTravelTime(passSpeed, u, passerVel, al * f, tu) || tu < 0.0f) return -1.0e9f;
        const glm::vec2 sample = from + f * a;
        for (int k = 0; k < opponentCount; ++k) {
            const float dist = play::Len(opponents[k] - sample);
            // An opponent needs 0.12 s plus the distance beyond 22 units at 190 per second. From
            // 60 units that is 0.12 + 38 / 190 = 0.32 s; if the puck takes 0.63 s to the sample,
            // the margin is about -0.31.
            const float reach = 0.12f + std::max(0.0f, dist - 22.0f) / 190.0f;
            v = std::min(v, reach - tu);
        }
    }
    return v;
}

float PassCandidateScore(glm::vec2 from, glm::vec2 goal, const PassCandidate& candidate, const glm::vec2* opponents,
                         int opponentCount, const PassParams& params, float lineY, float dirSign) {
    const glm::vec2 toC = candidate.pos - from;
    const float d = play::Len(toC);
    if (d < 0.0001f) return -1.0e9f;
    const glm::vec2 u = toC / d;
    const glm::vec2 g = play::Unit(goal - from);
    const float fwd = glm::dot(u, g);
    const float lat = std::fabs(u.x * g.y - u.y * g.x);
    int mode = 0;
    // Mode 2 is past lineY, mode 1 between the lines and mode 0 behind ownBlueY, as seen along
    // dirSign. A lineY of 0 rules out mode 2, and an ownBlueY of 0 rules out mode 0.
    if (lineY != 0.0f && (from.y - lineY) * dirSign > 0.0f) mode = 2;
    else if (params.ownBlueY == 0.0f || (from.y - params.ownBlueY) * dirSign >= 0.0f) mode = 1;
    const int style = params.style >= 0 && params.style <= 3 ? params.style : 0;
    float score = 0.025f * (play::Len(goal - from) - play::Len(goal - candidate.pos)) + 0.8f * fwd;
    if (fwd > 0.4f) score += 0.5f;
    score += kLateral[mode][style] * lat;
    // The factor grows with distance and reaches exactly 1 at 300 units, where the flat charge
    // takes over, so the score does not jump there. At 100 units it is 0.6.
    if (mode == 1) score -= d > 300.0f ? lat : lat * (0.002f * d + 0.4f);
    if (fwd < -0.3f) score += kBack[mode][style];
    if (play::Len(candidate.vel) > 20.0f) score += 0.5f * glm::dot(play::Unit(candidate.vel), g);
    if (d * d >= 1.0f) {
        const float lengthF = std::clamp(d / 200.0f, 0.3f, 1.0f);
        const float skillF = 1.0f - 0.5f * std::clamp(params.passing, 0, 100) / 100.0f;
        float threat = 0.0f;
        for (int k = 0; k < opponentCount; ++k) {
            const float t = glm::dot(opponents[k] - from, toC) / (d * d);
            // Opponents right beside the passer or the receiver are left out of the lane threat;
            // those near the receiver count as crowding below.
            if (t < 0.1f || t > 0.92f) continue;
            const float q = play::Len(opponents[k] - (from + t * toC));
            if (q < params.laneRadius && params.laneRadius > 0.0f)
                threat = std::max(threat, (1.0f - q / params.laneRadius) * lengthF * skillF * 0.9f);
        }
        // The worst opponent counts, not the sum. One 13 units off a 200-unit lane, with radius 26
        // and passing 50, gives 0.5 * 1 * 0.75 * 0.9 = 0.34, costing about 1.18 in mode 1.
        score -= threat * (mode == 1 ? 3.5f : 2.2f);
    }
    if (opponentCount > 0) {
        float crowd = 0.0f;
        for (int k = 0; k < opponentCount; ++k) {
            const float e = play::Len(opponents[k] - candidate.pos);
            if (e < 55.0f) crowd += 1.0f - e / 55.0f;
        }
        score -= params.crowdWeight * crowd;
        if (params.passSpeed > 0.0f) {
            bool ok = false;
            const glm::vec2 meet = PredictMeetPoint(from, candidate, params.passSpeed, params.passerVel, ok);
            const float v = PassLaneMargin(from, meet, params.passSpeed, params.passerVel, opponents, opponentCount);
            // A margin of 0.25 s or more carries no risk and -0.10 s or less full risk; 0.075 s
            // gives 0.5. The -1e9 of an unreachable lane therefore also clamps to 1.
            const float risk = std::clamp((0.25f - v) / 0.35f, 0.0f, 1.0f);
            score -= risk * params.interceptWeight;
        }
    }
    if (mode == 1 && d > 170.0f) score -= 0.4f;
    if (mode == 0 && d > 220.0f) score -= 0.3f;
    return score;
}

AimedPass AimPassAtMoving(glm::vec2 stickDir, glm::vec2 from, glm::vec2 passerVel, const PassCandidate* candidates,
                          int count, int accuracy, float passSpeed, std::uint32_t noiseSeed, bool autoAim,
                          int forcedTarget) {
    AimedPass out;
    const glm::vec2 aim = play::Len(stickDir) > 0.0001f ? play::Unit(stickDir) : glm::vec2(0.0f, -1.0f);
    const float acc = static_cast<float>(std::clamp(accuracy, 0, 100)) / 100.0f;
    if (!candidates) count = 0;
    count = std::clamp(count, 0, 4);
    int target = -1;
    glm::vec2 meet(0.0f);
    if (autoAim) {
        if (forcedTarget >= 0 && forcedTarget < count) {
            bool ok = false;
            target = forcedTarget;
            meet = PredictMeetPoint(from, candidates[target], passSpeed, passerVel, ok);
        } else {
            // A cosine of 0.5 limits the search to receivers whose meet point lies within 60
            // degrees of the stick.
            float best = 0.5f;
            for (int i = 0; i < count; ++i) {
                bool ok = false;
                const glm::vec2 m = PredictMeetPoint(from, candidates[i], passSpeed, passerVel, ok);
                const glm::vec2 to = play::Unit(m - from);
                if (play::Len(to) == 0.0f) continue;
                const float c = glm::dot(aim, to);
                if (c > best) {
                    best = c;
                    target = i;
                    meet = m;
                }
            }
        }
    }
    glm::vec2 dir = aim;
    glm::vec2 targetVel(0.0f);
    if (target >= 0) {
        // The pull toward the meet point runs from 0.4 at accuracy 0 to 0.9 at 100, so the stick
        // keeps some influence even with a forced target.
        const float w = 0.4f + 0.5f * acc;
        const glm::vec2 blend = w * play::Unit(meet - from) + (1.0f - w) * aim;
        dir = play::Len(blend) > 0.0001f ? play::Unit(blend) : blend;
        targetVel = candidates[target].vel;
    }
    const float speedTerm = std::min(1.0f, play::Len(passerVel - (target >= 0 ? targetVel : glm::vec2(0.0f))) / 200.0f);
    const float distTerm = target >= 0 ? std::clamp(play::Len(meet - from) / 180.0f, 0.35f, 1.0f) : 1.0f;
    float turnTerm = 1.0f;
    const float dl = play::Len(dir);
    if (dl > 0.0f) {
        const float c = glm::dot(aim, dir) / dl;
        // Rounding can push the cosine below -1, where acos has no value; the constant is what the
        // formula below gives for a half turn.
        if (c < -1.0f) turnTerm = 1.6274779f;
        else {
            const float angle = std::acos(std::min(1.0f, c));
            if (angle > 1.05f) turnTerm = 1.0f + 0.3f * (angle - 1.05f);
        }
    }
    // Maps the seed to -1 up to 0.998 in steps of 0.002, so a replayed seed repeats the same
    // error.
    const float noise = static_cast<float>((noiseSeed >> 8) % 1000u) / 1000.0f * 2.0f - 1.0f;
    // Accuracy 100 removes the error entirely. At accuracy 0, with the distance and speed terms at
    // 1 and no turn penalty, it reaches 0.35 * 1.5 = 0.525 radians.
    const float a = distTerm * noise * 0.35f * (1.0f - acc) * (1.0f + 0.5f * speedTerm) * turnTerm;
    const float ca = std::cos(a), sa = std::sin(a);
    out.dir = {dir.x * ca - dir.y * sa, dir.x * sa + dir.y * ca};
    out.target = target;
    // The aim point leaves the error out: it is the meet point, or 100 units along the unrotated
    // direction.
    out.aimPoint = target >= 0 ? meet : from + 100.0f * dir;
    return out;
}
