// Merging a match's seats into the kept device bindings.
#include "franchise/season/clubSlotMerge.h"

#include <algorithm>

namespace {

// The first binding of the device, or null; the pointer goes into the list and holds only until
// that list changes.
const ClubSlot* BindingOf(const std::vector<ClubSlot>& slots, int32_t device) {
    const auto it = std::find_if(slots.begin(), slots.end(), [device](const ClubSlot& s) { return s.device == device; });
    return it == slots.end() ? nullptr : &*it;
}

}  // namespace

std::vector<ClubSlot> MergeClubSlots(const std::vector<ClubSlot>& kept, const std::vector<ClubSlot>& match,
                                     int32_t deviceCount) {
    std::vector<ClubSlot> merged;
    for (const ClubSlot& old : kept) {
        if (BindingOf(merged, old.device) != nullptr) continue;
        const ClubSlot* now = BindingOf(match, old.device);
        // With deviceCount 2, kept devices 0, 1, 5 and match devices 0, 5: 0 takes the match's
        // binding, 1 goes, and 5 waits for the loop below.
        const bool seenByMatch = old.device >= 0 && old.device < deviceCount;
        if (seenByMatch) {
            if (now != nullptr) merged.push_back(*now);
        } else if (now == nullptr) {
            merged.push_back(old);
        }
    }
    for (const ClubSlot& slot : match)
        if (BindingOf(merged, slot.device) == nullptr) merged.push_back(slot);
    // Going backwards, an erase shifts only entries already looked at.
    for (size_t i = merged.size(); i-- > 0 && merged.size() > kMaxClubSlots;)
        if (BindingOf(match, merged[i].device) == nullptr) merged.erase(merged.begin() + static_cast<std::ptrdiff_t>(i));
    // Still too long only when the match itself bound more than twelve devices.
    if (merged.size() > kMaxClubSlots) merged.resize(kMaxClubSlots);
    return merged;
}
