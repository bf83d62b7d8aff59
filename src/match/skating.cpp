// The one skating step every moving skater takes, and the match's way to
// take it with his side's momentum.
#include "match/skating.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "match/plays/playMath.h"
#include "match/rinkModel.h"
#include "match/skaterStrips.h"

namespace rink {

namespace {

// A short countdown that may end slightly below zero.
void CountDown(float& t, float dt) {
    if (t > 0.0f) t -= dt;
}

// The direction a skater moving with this velocity shows: idle when slow,
// else the 45-degree sector of its angle (screen y grows downward).
SkateDir DirFor(glm::vec2 vel, float speed) {
    if (speed < 18.0f) return SkateDir::Idle;
    return play::DirForVelocity(vel);
}

constexpr const char* AnimIdOf(SkateDir d) {
    switch (d) {
    case SkateDir::Right: return "right";
    case SkateDir::UpRight: return "up_right";
    case SkateDir::Up: return "up";
    case SkateDir::UpLeft: return "up_left";
    case SkateDir::Left: return "left";
    case SkateDir::DownLeft: return "dn_left";
    case SkateDir::Down: return "down";
    case SkateDir::DownRight: return "dn_right";
    default: return "idle";
    }
}

// Frames of each direction's strip, counted once when compiled rather than
// looked up by name on every step.
constexpr int kDirCount = 9;
constexpr std::array<int, kDirCount> kFramesByDir = [] {
    std::array<int, kDirCount> out{};
    for (int d = 0; d < kDirCount; ++d)
        out[static_cast<std::size_t>(d)] = StripFrameCount(AnimIdOf(static_cast<SkateDir>(d)));
    return out;
}();

int FrameCount(SkateDir d) {
    const int i = static_cast<int>(d);
    return i >= 0 && i < kDirCount ? kFramesByDir[static_cast<std::size_t>(i)] : StripFrameCount(AnimIdOf(d));
}

}  // namespace

const char* AnimIdForDir(SkateDir d) { return AnimIdOf(d); }

void StepSkater(OnIceSkater& s, const RinkGeometry& rink, float momentum, glm::vec2 dir, float dt,
                float speedCapScale) {
    SkaterComponent& c = s.component;
    CountDown(s.hitFlash, dt);
    CountDown(s.fallTimer, dt);
    CountDown(s.pokeTimer, dt);
    CountDown(s.actionTimer, dt);
    if (s.fadeOut > 0.0f) s.fadeOut = s.fadeOut - dt < 0.0f ? 0.0f : s.fadeOut - dt;

    // Tired skaters lose up to 30 % of their speed and thrust.
    float u = 1.0f;
    if (s.energy < 0.0f) {
        u = 0.7f;
    } else if (s.energy < 0.6f) {
        u = 0.7f + 0.3f * s.energy / 0.6f;
    }
    if (s.bursting) u *= 1.15f;
    u *= momentum;

    const float wanted = std::sqrt(dir.x * dir.x + dir.y * dir.y);
    if (wanted > 0.0f) {
        const glm::vec2 unit = dir / wanted;
        c.vel += unit * c.accel * u * dt;
    }
    c.vel *= std::exp(-c.drag * dt);
    const float cap = u * c.maxSpeed * speedCapScale;
    float speed = std::sqrt(c.vel.x * c.vel.x + c.vel.y * c.vel.y);
    if (speed > cap) {
        c.vel = speed > 0.0f ? c.vel / speed * cap : glm::vec2(0.0f);
        speed = std::sqrt(c.vel.x * c.vel.x + c.vel.y * c.vel.y);
    }

    const SkateDir next = DirFor(c.vel, speed);
    if (next != c.dir) {
        c.dir = next;
        c.frame = c.frame % FrameCount(next);
        c.frameTime = 0.0f;
        if (next != SkateDir::Idle) {
            s.facing = next;
            c.downIdlePose = false;
        }
    } else if (next != SkateDir::Idle) {
        s.facing = next;
        c.downIdlePose = false;
    }

    c.frameDuration = speed > 1.0f ? std::clamp(18.0f / speed, 0.06f, 0.22f) : 0.22f;
    c.frameTime += dt;
    const int frames = FrameCount(c.dir);
    while (c.frameTime >= c.frameDuration) {
        c.frame = (c.frame + 1) % frames;
        c.frameTime -= c.frameDuration;
    }

    // The straight boards keep him 8 units inside and leave his velocity.
    const float minX = rink.boxLineX;
    const float maxX = rink.benchLineX;
    const float minY = rink.iceTopY;
    const float maxY = rink.iceBottomY;
    s.pos += c.vel * dt;
    s.pos.x = std::clamp(s.pos.x, minX + 8.0f, std::max(minX + 8.0f, maxX - 8.0f));
    s.pos.y = std::clamp(s.pos.y, minY + 8.0f, std::max(minY + 8.0f, maxY - 8.0f));

    // The rounded corners keep him within their radius less 10 and take away
    // only the speed that carries him outward.
    const float r = rink.cornerRadius;
    const bool cornerX = s.pos.x < minX + r || s.pos.x > maxX - r;
    const bool cornerY = s.pos.y < minY + r || s.pos.y > maxY - r;
    if (cornerX && cornerY) {
        const glm::vec2 k{s.pos.x < minX + r ? minX + r : maxX - r, s.pos.y < minY + r ? minY + r : maxY - r};
        const glm::vec2 d = s.pos - k;
        const float len = std::sqrt(d.x * d.x + d.y * d.y);
        const float limit = r - 10.0f;
        if (len > limit && len > 0.0001f) {
            const glm::vec2 n = d / len;
            s.pos = k + n * limit;
            const float out = c.vel.x * n.x + c.vel.y * n.y;
            if (out > 0.0f) c.vel -= n * out;
        }
    }
}

}  // namespace rink

namespace rink {

void StepSkater(RinkModel& match, OnIceSkater& s, glm::vec2 dir, float dt, float speedCapScale) {
    bool home = false;
    for (const OnIceSkater& h : match.world.skaters.home) home = home || &h == &s;
    rink::StepSkater(s, match, home ? match.world.officiating.homeMomentum : match.world.officiating.awayMomentum, dir,
                     dt, speedCapScale);
}

}  // namespace rink
