// Hashing the world of a match in one fixed order.
#include "match/replay/matchDigest.h"

#include <cstring>
#include <string>

#include "match/matchWorld.h"

namespace rink {

namespace {

// The hash is a chain: each byte is folded into the state left by the bytes before it, so the
// order of the calls is part of the result and swapping two fields changes the digest.
class Fnv {
public:
    void Bytes(const void* data, std::size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < n; ++i) {
            h_ ^= p[i];
            h_ *= 1099511628211ull;
        }
    }
    // Narrower integers are widened first, so -1 goes in as eight bytes of 0xFF. The bytes are
    // taken in the machine's own order, so digests compare only between machines of the same
    // endianness.
    void Int(std::int64_t v) { Bytes(&v, sizeof v); }
    // Hashing the bits tells apart values that compare equal, such as 0.0 and -0.0, and shows a
    // difference in the last bit.
    void Float(float v) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        Int(bits);
    }
    void Vec(glm::vec2 v) {
        Float(v.x);
        Float(v.y);
    }
    // The length goes in first so that neighbouring texts cannot run together: "ab", "c" and "a",
    // "bc" give different digests.
    void Text(const std::string& s) {
        Int(static_cast<std::int64_t>(s.size()));
        Bytes(s.data(), s.size());
    }
    std::uint64_t Value() const { return h_; }

private:
    std::uint64_t h_ = 14695981039346656037ull;
};

// Reads five elements from the pointer, so team must point at no fewer.
void Skaters(Fnv& f, const OnIceSkater* team) {
    for (int i = 0; i < 5; ++i) {
        f.Int(team[i].playerId);
        f.Vec(team[i].pos);
        f.Vec(team[i].component.vel);
        f.Int(static_cast<std::int64_t>(team[i].facing));
        f.Float(team[i].energy);
    }
}

}  // namespace

std::uint64_t MatchDigest(const MatchWorld& m) {
    Fnv f;
    f.Int(m.clock.period);
    f.Float(m.clock.seconds);
    f.Int(m.clock.homeScore);
    f.Int(m.clock.awayScore);
    f.Int(m.clock.gameOver ? 1 : 0);
    // Taking in the generator's state separates two worlds that look alike but will draw different
    // numbers from here on.
    f.Int(m.rng);
    for (const auto& side : m.stats.teamTallies)
        for (std::int32_t v : side) f.Int(v);
    for (const PlayerStatLine& l : m.stats.skaters) {
        f.Int(l.id);
        f.Text(l.name);
        f.Int(l.home ? 1 : 0);
        // The braced list needs one common type, so the float times are fed separately below.
        for (std::int32_t v : {l.goals, l.assists, l.plusMinus, l.penaltyMinutes, l.hits, l.fights, l.blockedShots,
                               l.takeaways, l.giveaways, l.faceoffsTaken, l.faceoffsWon, l.powerPlayGoals,
                               l.powerPlayPoints, l.shortHandedGoals, l.shortHandedPoints, l.gameWinningGoals,
                               l.overtimeGoals, l.shots})
            f.Int(v);
        f.Float(l.timeOnIce);
        f.Float(l.powerPlayTime);
        f.Float(l.shortHandedTime);
    }
    for (const GoalieStatLine& g : m.stats.goalies) {
        f.Int(g.id);
        f.Text(g.name);
        f.Int(g.home ? 1 : 0);
        for (std::int32_t v : {g.wins, g.losses, g.ties, g.shutouts, g.saves, g.shotsAgainst, g.goalsAgainst}) f.Int(v);
        f.Float(g.minutes);
    }
    for (const GoalEvent& g : m.stats.goals) {
        f.Int(g.period);
        f.Float(g.clock);
        f.Int(g.home ? 1 : 0);
        f.Text(g.scorer);
        f.Text(g.assist1);
        f.Text(g.assist2);
        // Two flags share one number: bit 0 for power play, bit 1 for short-handed, so a
        // short-handed goal alone gives 2.
        f.Int((g.powerPlay ? 1 : 0) | (g.shortHanded ? 2 : 0));
        f.Int(g.homeGoalieId);
        f.Int(g.awayGoalieId);
    }
    for (const PenaltyEvent& p : m.stats.penalties) {
        f.Int(p.period);
        f.Float(p.clock);
        f.Int(p.home ? 1 : 0);
        f.Text(p.player);
        f.Text(p.infraction);
        f.Int(p.minutes);
    }
    Skaters(f, m.skaters.home);
    Skaters(f, m.skaters.away);
    for (const GoalieComponent& g : m.skaters.goalies) {
        f.Float(g.x);
        f.Float(g.y);
    }
    f.Vec(m.puck.pos);
    f.Vec(m.puck.vel);
    return f.Value();
}

}  // namespace rink
