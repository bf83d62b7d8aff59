// Which skaters carry a name tag and what it reads.
#include "match/overlays/skaterTags.h"

#include <algorithm>

#include "match/rinkHumans.h"
#include "match/rinkLifecycle.h"
#include "match/rinkModel.h"

namespace rink {

namespace {

std::string NameOr(const RinkModel& m, bool side, int index) {
    static const char* const kPositions[5] = {"LW", "C", "RW", "LD", "RD"};
    const std::string name = PlayerName(m, side, index);
    return name.empty() ? std::string(kPositions[index]) : name;
}

}  // namespace

std::vector<SkaterTag> SkaterTags(const RinkModel& m) {
    std::vector<SkaterTag> tags;
    const auto tag = [&](bool side, int index, const std::string& who) {
        if (index < 0 || index > 4) return;
        for (const SkaterTag& t : tags)
            if (t.side == side && t.index == index) return;
        tags.push_back(SkaterTag{side, index, who + " - " + NameOr(m, side, index)});
    };
    if (!m.control.usesSlots) {
        if (SideHasHuman(m, true)) tag(true, m.control.controlledIndex, "P1");
    } else {
        int number = 0;
        for (std::size_t row = 0; row < m.control.slots.size() && row < m.control.slotStates.size(); ++row) {
            const PlayerSlot& s = m.control.slots[row];
            const int skater = m.control.slotStates[row].skater;
            if (!SlotPresent(m, row)) continue;
            ++number;
            // A seat locked to the goalie drives no skater.
            if (s.position == 5 || !IsHumanControlled(m, s.home, skater)) continue;
            std::string seat = "P";
            seat += std::to_string(number);
            tag(s.home, skater, seat);
        }
    }
    // A match nobody plays names the computer's carrier; beside a person the
    // computer's skaters carry no tag, so none reads as his own team-mate's seat.
    const int carrier = m.world.puck.carrierIndex;
    const bool watched = !SideHasHuman(m, true) && !SideHasHuman(m, false);
    if (watched && m.world.puck.possession != Possession::Loose && carrier >= 0 && carrier < 5) {
        const bool side = m.world.puck.possession == Possession::Home;
        if (!IsHumanControlled(m, side, carrier)) tag(side, carrier, "CPU");
    }
    return tags;
}

hud::Box TagBox(int centreX, int top, int textWidth, int textHeight, int pad, int width, int height) {
    const int w = std::max(0, textWidth) + 2 * std::max(0, pad);
    const int h = std::max(0, textHeight);
    const int x = std::clamp(centreX - w / 2, 0, std::max(0, width - w));
    // Never cut at the bottom; above the top it leaves with its skater.
    const int y = std::min(top, std::max(0, height - h));
    return hud::Box{x, y, w, h};
}

hud::Box TagClearOf(hud::Box tag, const std::vector<hud::Box>& covers, int height) {
    if (tag.y < 0) {
        for (const hud::Box& c : covers)
            if (hud::Overlaps(tag, c)) return hud::Box{tag.x, -tag.h, tag.w, tag.h};
        return tag;
    }
    // Moving off one panel may land the tag on the next (the line chips hang
    // under the bar): a pass for each panel settles any stack of them.
    for (std::size_t pass = 0; pass <= covers.size(); ++pass) {
        bool moved = false;
        for (const hud::Box& c : covers) {
            if (!hud::Overlaps(tag, c)) continue;
            const bool hangsFromTop = 2LL * c.y + c.h < height;
            tag.y = hangsFromTop ? c.y + c.h : c.y - tag.h;
            moved = true;
        }
        if (!moved) break;
    }
    return tag;
}

hud::Box TagPlacement(const hud::Box& below, const hud::Box& above, const hud::Box& puck,
                      const std::vector<hud::Box>& placed, int width) {
    const auto onTag = [&](const hud::Box& b) {
        return std::any_of(placed.begin(), placed.end(), [&](const hud::Box& p) { return hud::Overlaps(b, p); });
    };
    for (const hud::Box* b : {&below, &above})
        if (!hud::Overlaps(*b, puck) && !onTag(*b)) return *b;
    // Two tags may share a place; the puck may not.
    for (const hud::Box* b : {&below, &above})
        if (!hud::Overlaps(*b, puck)) return *b;
    hud::Box aside = below;
    const int right = puck.x + puck.w;
    const bool roomRight = right + aside.w <= width;
    aside.x = roomRight || puck.x - aside.w < 0 ? right : puck.x - aside.w;
    return aside;
}

}  // namespace rink
