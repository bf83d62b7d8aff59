// The faceoffs of a quick-simulated game: taken by the centre of the line or
// unit on the ice, now and then by a winger when the centre is sent out, and
// won a little more often by the better man.
#include <algorithm>
#include <array>
#include <cmath>

#include "franchise/season/simSide.h"

namespace simlines {
namespace {

// The home taker's chance is 0.5 + 0.5 x d / (kFaceoffSpread + |d|) for a
// rating d better than his opponent's, so that twenty points win about three
// draws in five; plain arithmetic, the same bits on every peer. The home
// centre puts his stick down last.
constexpr float kFaceoffSpread = 80.0f;
constexpr float kHomeEdge = 0.01f;
constexpr uint32_t kThrownOutIn = 400;  // one draw in 20 goes to a winger, either side
constexpr uint32_t kThrownOut = 20;

// Who takes a unit's draws: its centre (the best on the dot among several),
// and the best of the others when he is sent out.
struct Takers {
    int first = -1;
    int second = -1;
};

// Whether slot i takes a unit's draws before slot `than`: first the centre,
// then the better on the dot, then the earlier slot.
bool TakesBefore(const std::vector<SimSkaterSlot>& slots, size_t i, int than, bool byRole) {
    if (than < 0) return true;
    const SimSkaterSlot& a = slots[i];
    const SimSkaterSlot& b = slots[static_cast<size_t>(than)];
    if (byRole && a.centre != b.centre) return a.centre;
    if (a.faceoffRating != b.faceoffRating) return a.faceoffRating > b.faceoffRating;
    return static_cast<int>(i) < than;
}

void Offer(Takers& t, const std::vector<SimSkaterSlot>& slots, size_t i) {
    const int slot = static_cast<int>(i);
    if (TakesBefore(slots, i, t.first, true)) {
        // The one he replaces may still be the best of the others.
        if (t.first >= 0 && (t.second < 0 || TakesBefore(slots, static_cast<size_t>(t.first), t.second, false)))
            t.second = t.first;
        t.first = slot;
    } else if (TakesBefore(slots, i, t.second, false)) {
        t.second = slot;
    }
}

struct ClubTakers {
    std::array<Takers, kForwardLines> lines;
    std::array<Takers, kSimSpecialUnits> powerPlay, penaltyKill;
};

// Every forward offered, in slot order, to his line and his units.
ClubTakers TakersOf(const std::vector<SimSkaterSlot>& slots) {
    ClubTakers c;
    for (size_t i = 0; i < slots.size(); ++i) {
        const SimSkaterSlot& s = slots[i];
        if (!s.forward) continue;
        if (s.unitIndex >= 0 && s.unitIndex < kForwardLines) Offer(c.lines[static_cast<size_t>(s.unitIndex)], slots, i);
        if (s.powerPlayUnit >= 0) Offer(c.powerPlay[static_cast<size_t>(s.powerPlayUnit)], slots, i);
        if (s.penaltyKillUnit >= 0) Offer(c.penaltyKill[static_cast<size_t>(s.penaltyKillUnit)], slots, i);
    }
    return c;
}

enum class Situation { Even, HomePowerPlay, AwayPowerPlay };

// The takers a club sends out in the situation: a line at even strength, a
// unit when either side is a man short; a line when that unit has no forward.
Takers SentOut(const Side& side, const ClubTakers& takers, Situation situation, uint32_t& state) {
    if (situation != Situation::Even) {
        const bool onPowerPlay = (situation == Situation::HomePowerPlay) == side.home;
        const int unit = (onPowerPlay ? side.powerPlayPicks : side.penaltyKillPicks).Pick(state);
        if (unit >= 0) {
            const Takers& t = (onPowerPlay ? takers.powerPlay : takers.penaltyKill)[static_cast<size_t>(unit)];
            if (t.first >= 0) return t;
        }
    }
    const int line = side.linePicks.Pick(state);
    return line >= 0 ? takers.lines[static_cast<size_t>(line)] : Takers{};
}

}  // namespace

void Faceoffs(Side& home, Side& away, uint32_t count, float evenSeconds, GameStats& stats, uint32_t& state) {
    if (home.slots.empty() || away.slots.empty()) return;
    const ClubTakers homeTakers = TakersOf(home.slots);
    const ClubTakers awayTakers = TakersOf(away.slots);
    const float seconds[3] = {evenSeconds, home.powerPlaySeconds, away.powerPlaySeconds};
    const SimRunningSums situations(seconds);
    for (uint32_t n = 0; n < count; ++n) {
        const int at = situations.Pick(state);
        const Situation situation = at == 1 ? Situation::HomePowerPlay
                                            : (at == 2 ? Situation::AwayPowerPlay : Situation::Even);
        const Takers h = SentOut(home, homeTakers, situation, state);
        const Takers a = SentOut(away, awayTakers, situation, state);
        if (h.first < 0 || a.first < 0) return;
        const uint32_t thrown = SimDraw(state, kThrownOutIn);
        const int homeTaker = thrown < kThrownOut && h.second >= 0 ? h.second : h.first;
        const int awayTaker = thrown >= kThrownOutIn - kThrownOut && a.second >= 0 ? a.second : a.first;
        const float diff = home.slots[static_cast<size_t>(homeTaker)].faceoffRating -
                           away.slots[static_cast<size_t>(awayTaker)].faceoffRating;
        const float p = std::clamp(0.5f + 0.5f * diff / (kFaceoffSpread + std::fabs(diff)) + kHomeEdge, 0.2f, 0.8f);
        PlayerStatLine& hl = stats.skaters[home.line[static_cast<size_t>(homeTaker)]];
        PlayerStatLine& al = stats.skaters[away.line[static_cast<size_t>(awayTaker)]];
        ++hl.faceoffsTaken;
        ++al.faceoffsTaken;
        if (SimDraw(state, 10000) < static_cast<uint32_t>(p * 10000.0f)) ++hl.faceoffsWon;
        else ++al.faceoffsWon;
    }
}

}  // namespace simlines
