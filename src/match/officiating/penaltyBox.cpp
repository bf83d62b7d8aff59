// The penalty boxes: the clocks of the penalties being served, releases,
// the seats, the box queries the line and drawing code ask, and the LAN
// client's booking of the host's calls and releases.
#include "match/officiating/penaltyBox.h"

#include <algorithm>

#include "match/overlays/flashTexts.h"
#include "match/officiating/officiatingSounds.h"
#include "match/rinkModel.h"
#include "match/officiating/penalties.h"
#include "match/rinkModelSkaters.h"
#include "match/rinkLifecycle.h"

namespace rink {

// Works in two passes: first the warning for penalties about to end, then the countdown and
// releases. The warning therefore looks at the time left before this tick is taken off.
void TickPenalties(RinkModel& match, float gameSeconds) {
    bool warnedNow = false;
    for (PenaltyBox* box : {&match.world.officiating.homeBox, &match.world.officiating.awayBox}) {
        for (BoxedPenalty& e : box->entries) {
            // A penalty warns once, from 10 seconds downward; 10.0 warns and 10.5 does not.
            // Full-strength penalties give no warning, as their end changes no skater count.
            if (e.fullStrength || e.warned || e.remaining > 10.0f) continue;
            e.warned = true;
            warnedNow = true;
        }
    }
    // One sound per tick, even if penalties in both boxes reach the mark together.
    if (warnedNow) match.Sound().PlaySfx(rink::kSfxTick, rink::kImportanceCall);
    for (bool side : {true, false}) {
        auto& entries = rink::BoxOf(match.world, side).entries;
        // Slots are gathered first and released after the loop, when the expired entries are gone.
        // With 5.0 and 0.3 left and a tick of 0.5, the first stays at 4.5 and the second slot is
        // freed.
        std::vector<int> freed;
        for (BoxedPenalty& e : entries) e.remaining -= gameSeconds;
        for (auto it = entries.begin(); it != entries.end();) {
            if (it->remaining <= 0.0f) {
                freed.push_back(it->skater);
                it = entries.erase(it);
            } else {
                ++it;
            }
        }
        for (int slot : freed) {
            ReleaseFromBox(match, side, slot);
            const std::int32_t values[4] = {side ? 1 : 0, slot, 0, 0};
            match.NetEmitEvent(rink::MatchEvent::BoxRelease, values);
        }
        // The remaining skaters move up, because a seat follows from the position in the list.
        if (!freed.empty()) SeatBoxedSkaters(match, side);
    }
}

// Puts a slot back in play. If a substitute was using it, the boxed player is restored from the
// roster; otherwise the skater already there is just moved out. The penalty entry itself is the
// caller's to remove.
void ReleaseFromBox(RinkModel& match, bool side, int skater) {
    if (skater < 0 || skater > 4) return;
    std::int32_t& occupant =
        (side ? match.world.officiating.homeBoxOccupant : match.world.officiating.awayBoxOccupant)[skater];
    OnIceSkater& s = rink::SkatersOf(match.world, side)[skater];
    if (occupant != 0) {
        // If the id is not among the roster's skaters, the slot keeps its present player and
        // place, but is still freed below.
        if (const Player* back = FindRosterPlayerById(match.setup, side, occupant)) {
            rink::StampSkater(match, side, skater, *back);
            s.pos.x = match.boxLineX + 8.0f;
            s.pos.y = match.centerY + (side ? -24.0f : 24.0f);
        }
        // The carrier is known by slot, so without this the returning player would take over the
        // substitute's puck.
        if (match.world.puck.possession == PossessionOf(side) && match.world.puck.carrierIndex == skater) {
            match.world.puck.possession = Possession::Loose;
            match.world.puck.carrierIndex = -1;
            match.world.puck.released = false;
        }
    } else {
        // He is moved to 8 past the box line if he is short of it, and stays put if he is already
        // farther out.
        s.pos.x = std::max(s.pos.x, match.boxLineX + 8.0f);
    }
    // The occupant is a reference into the side's list, so this marks the slot as no longer held
    // for a boxed player.
    occupant = 0;
    s.component.vel = glm::vec2(0.0f);
    s.component.dir = SkateDir::Idle;
    s.component.frame = 0;
    s.component.frameTime = 0.0f;
    s.controlLock = 0.0f;
    // He faces the middle of the rink; Down is the direction of growing y.
    s.facing = match.centerY > s.pos.y ? SkateDir::Down : SkateDir::Up;
    // A line change still set for the slot is dropped, as it was meant for whoever played there
    // before.
    match.world.skaters.lineChanges[side ? 0 : 1][skater] = LineChangeSlot{};
}

void SeatBoxedSkaters(RinkModel& match, bool side) {
    const auto& entries = rink::BoxOf(match.world, side).entries;
    const std::int32_t* occupants =
        side ? match.world.officiating.homeBoxOccupant : match.world.officiating.awayBoxOccupant;
    OnIceSkater* skaters = rink::SkatersOf(match.world, side);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int slot = entries[i].skater;
        if (slot < 0 || slot > 4) continue;
        if (occupants[slot] != 0 && occupants[slot] != skaters[slot].playerId) continue;  // a substitute plays there
        // Seats are 16 apart, toward larger y for both sides. With the centre at 300, home sits at
        // 276 and 292, away at 324 and 340. A skipped entry still uses up its seat.
        const float seat = 16.0f * static_cast<float>(i);
        skaters[slot].pos =
            glm::vec2(match.boxLineX + 8.0f, side ? match.centerY - 24.0f + seat : match.centerY + 24.0f + seat);
        skaters[slot].component.vel = glm::vec2(0.0f);
    }
}

// A penalty is in the box list from the moment it is booked, so the skater now walking, and the
// one due to walk next, are boxed but not yet seated.
bool SeatedInBox(const RinkModel& match, bool side, int skater) {
    if (!rink::IsBoxed(match, side, skater)) return false;
    if ((match.world.officiating.boxWalkPhase == BoxWalkPhase::Glide ||
         match.world.officiating.boxWalkPhase == BoxWalkPhase::Walk) &&
        skater >= 0) {
        if (match.world.officiating.boxWalkerIndex == skater && match.world.officiating.boxWalkerSide == side)
            return false;
        if (match.world.officiating.nextWalkerPending && match.world.officiating.nextWalkerIndex == skater &&
            match.world.officiating.nextWalkerSide == side)
            return false;
    }
    return true;
}

// Searches skaters, not goalies; a negative or unknown id gives null, which the caller must check.
const Player* FindRosterPlayerById(const MatchSetup& setup, bool side, int playerId) {
    if (playerId < 0) return nullptr;
    const Roster& roster = rink::RosterOf(setup, side);
    for (int i = 0; i < kRosterSkaters; ++i) {  // the twelve forward places, then the six defence places
        const Player& p = SkaterAtPlace(roster, i);
        if (p.id == playerId) return &p;
    }
    return nullptr;
}

}  // namespace rink

namespace rink {

void ApplyPenaltyEvent(RinkModel& m, const std::int32_t* v) {
    const bool home = v[0] == 1;
    const int skater = v[1], offender = v[5];
    // Flashes are kept, unlike in the direct calls. Booking's own checks apply here too, so a full
    // box turns the event down.
    rink::BookMinorPenalty(m, home, skater, static_cast<Infraction>(v[2]), static_cast<float>(v[3]), v[4] == 1, false,
                           offender);
    // Added after the penalty's own text, and just when someone else serves it.
    if (offender >= 0 && offender != skater) {
        const std::string line = ui::PenaltyServedByText(SlotLabel(skater), rink::PlayerName(m, home, skater));
        if (!line.empty()) m.banners.flashTexts.push_back(line);
    }
}

void ApplyReleaseEvent(RinkModel& m, const std::int32_t* v) {
    const bool home = v[0] == 1;
    const int skater = v[1];
    auto& entries = rink::BoxOf(m.world, home).entries;
    const auto it = std::find_if(entries.begin(), entries.end(), [&](const BoxedPenalty& e) { return e.skater == skater; });
    // A missing entry does not stop the release: the slot is still put back in play and the seats
    // redone. If the slot has several entries, the first one goes.
    if (it != entries.end()) entries.erase(it);
    rink::ReleaseFromBox(m, home, skater);
    rink::SeatBoxedSkaters(m, home);
}

}  // namespace rink
