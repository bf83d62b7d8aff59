// The penalty boxes: the clocks of the penalties being served, releases,
// the seats, the box queries the line and drawing code ask, and the LAN
// client's booking of the host's calls and releases.
#include <algorithm>

#include "rink/model/overlays/flashTexts.h"
#include "rink/model/officiating/officiatingSounds.h"
#include "rink/model/rinkModel.h"

// Runs the penalty clocks for gameSeconds: first the warning sound, then the countdown, the
// releases and the reseating. The warning looks at the time left before this tick's countdown, so
// a penalty going from 10.05 to 9.95 is warned about on the next tick.
void RinkModel::TickPenalties(float gameSeconds) {
    bool warnedNow = false;
    for (PenaltyBox* box : {&world.officiating.homeBox, &world.officiating.awayBox}) {
        for (BoxedPenalty& e : box->entries) {
            // The warned flag limits the sound to one per penalty; full strength penalties get
            // none.
            if (e.fullStrength || e.warned || e.remaining > 10.0f) continue;
            e.warned = true;
            warnedNow = true;
        }
    }
    // Played once even when several penalties pass the mark in the same tick.
    if (warnedNow) Sound().PlaySfx(rink::kSfxTick, rink::kImportanceCall);
    for (bool side : {true, false}) {
        auto& entries = BoxOf(side).entries;
        // Expired slots are gathered first and released after the loop, when the box no longer
        // lists them.
        std::vector<int> freed;
        for (BoxedPenalty& e : entries) e.remaining -= gameSeconds;
        for (auto it = entries.begin(); it != entries.end();) {
            if (it->remaining <= 0.0f) {
                freed.push_back(it->skater);
                // Erasing invalidates the iterator, so the loop goes on from the one erase
                // returns.
                it = entries.erase(it);
            } else {
                ++it;
            }
        }
        for (int slot : freed) {
            ReleaseFromBox(side, slot);
            // ApplyReleaseEvent reads the side and the slot; the last two values are zero.
            const std::int32_t values[4] = {side ? 1 : 0, slot, 0, 0};
            NetEmitEvent(rink::MatchEvent::BoxRelease, values);
        }
        // Seats follow the order of the entries, so when the first of two leaves, the other moves
        // up one seat.
        if (!freed.empty()) SeatBoxedSkaters(side);
    }
}

// Returns a slot to play at the box door. It does not touch the box entries: TickPenalties and
// ApplyReleaseEvent erase the entry before calling it.
void RinkModel::ReleaseFromBox(bool side, int skater) {
    if (skater < 0 || skater > 4) return;
    // A reference into the side's array, so setting it to 0 below clears the record. Non-zero is
    // the id of the penalised player while a substitute plays in his slot.
    std::int32_t& occupant = (side ? world.officiating.homeBoxOccupant : world.officiating.awayBoxOccupant)[skater];
    OnIceSkater& s = SkatersOf(side)[skater];
    if (occupant != 0) {
        // If the id is no longer on the roster, the substitute keeps the slot and its position,
        // but the rest of the reset still applies.
        if (const Player* back = FindRosterPlayerById(side, occupant)) {
            StampSkater(side, skater, *back);
            s.pos.x = boxLineX + 8.0f;
            s.pos.y = centerY + (side ? -24.0f : 24.0f);
        }
        // The carrier may have been the substitute. His slot now holds another player standing at
        // the box, so the puck is left loose instead of going with the slot.
        if (world.puck.possession == PossessionOf(side) && world.puck.carrierIndex == skater) {
            world.puck.possession = Possession::Loose;
            world.puck.carrierIndex = -1;
            world.puck.released = false;
        }
    } else {
        // With no substitute the skater himself is in the box; he is moved out to the line, but
        // not pulled back if he is already further out.
        s.pos.x = std::max(s.pos.x, boxLineX + 8.0f);
    }
    occupant = 0;
    s.component.vel = glm::vec2(0.0f);
    s.component.dir = SkateDir::Idle;
    s.component.frame = 0;
    s.component.frameTime = 0.0f;
    s.controlLock = 0.0f;
    // Turns him toward the middle of the rink; y grows downward, so a skater above the centre
    // faces down.
    s.facing = centerY > s.pos.y ? SkateDir::Down : SkateDir::Up;
    world.skaters.lineChanges[side ? 0 : 1][skater] = LineChangeSlot{};
}

// Places the boxed skaters by their index in the entries, 16 units apart. Home seats start at
// centerY - 24 and continue at centerY - 8; away seats start at centerY + 24 and continue at
// centerY + 40.
void RinkModel::SeatBoxedSkaters(bool side) {
    const auto& entries = BoxOf(side).entries;
    const std::int32_t* occupants = side ? world.officiating.homeBoxOccupant : world.officiating.awayBoxOccupant;
    OnIceSkater* skaters = SkatersOf(side);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int slot = entries[i].skater;
        if (slot < 0 || slot > 4) continue;
        if (occupants[slot] != 0 && occupants[slot] != skaters[slot].playerId) continue;  // a substitute plays there
        const float seat = 16.0f * static_cast<float>(i);
        skaters[slot].pos = glm::vec2(boxLineX + 8.0f, side ? centerY - 24.0f + seat : centerY + 24.0f + seat);
        skaters[slot].component.vel = glm::vec2(0.0f);
    }
}

// Narrower than IsBoxed: a skater has an entry from the moment of booking, but does not count as
// seated while he, or the second walker waiting behind him, still has to reach the box.
bool RinkModel::SeatedInBox(bool side, int skater) const {
    if (!IsBoxed(side, skater)) return false;
    if ((world.officiating.boxWalkPhase == BoxWalkPhase::Glide ||
         world.officiating.boxWalkPhase == BoxWalkPhase::Walk) &&
        skater >= 0) {
        if (world.officiating.boxWalkerIndex == skater && world.officiating.boxWalkerSide == side) return false;
        if (world.officiating.nextWalkerPending && world.officiating.nextWalkerIndex == skater &&
            world.officiating.nextWalkerSide == side)
            return false;
    }
    return true;
}

// Returns a pointer into the roster, or null for a negative or unknown id, so callers must check
// it.
const Player* RinkModel::FindRosterPlayerById(bool side, int playerId) const {
    if (playerId < 0) return nullptr;
    const Roster& roster = RosterOf(side);
    for (int i = 0; i < kRosterSkaters; ++i) {  // the twelve forward places, then the six defence places
        const Player& p = SkaterAtPlace(roster, i);
        if (p.id == playerId) return &p;
    }
    return nullptr;
}

namespace rink {

// Books the host's call from six values. Texts already on screen are kept, since clearFlashes is
// passed as false.
void ApplyPenaltyEvent(RinkModel& m, const std::int32_t* v) {
    const bool home = v[0] == 1;
    const int skater = v[1], offender = v[5];
    m.BookMinorPenalty(home, skater, static_cast<Infraction>(v[2]), static_cast<float>(v[3]), v[4] == 1, false,
                       offender);
    // Someone else is serving the time, so a second text names him after the offender's.
    if (offender >= 0 && offender != skater) {
        const std::string line = ui::PenaltyServedByText(SlotLabel(skater), m.PlayerName(home, skater));
        if (!line.empty()) m.banners.flashTexts.push_back(line);
    }
}

void ApplyReleaseEvent(RinkModel& m, const std::int32_t* v) {
    const bool home = v[0] == 1;
    const int skater = v[1];
    auto& entries = m.BoxOf(home).entries;
    const auto it = std::find_if(entries.begin(), entries.end(), [&](const BoxedPenalty& e) { return e.skater == skater; });
    // If this box has no such entry, the slot is still released and the seats redone below.
    if (it != entries.end()) entries.erase(it);
    m.ReleaseFromBox(home, skater);
    m.SeatBoxedSkaters(home);
}

}  // namespace rink
