// The device bindings a season (or a stand-alone series) keeps, brought up to
// date with the seats a match was left with.
#pragma once

#include <cstdint>
#include <vector>

#include "franchise/season.h"

// The kept bindings in order, each device once: a binding of a device the
// match had (0 to deviceCount - 1) becomes the match's binding of it, or goes
// when the match had none; a binding of a device the match could not see is
// kept unless the match bound that device. Then the match's bindings of
// devices not yet listed follow. Past twelve, bindings of devices the match
// did not bind go first, from the back; a list still too long is cut.
std::vector<ClubSlot> MergeClubSlots(const std::vector<ClubSlot>& kept, const std::vector<ClubSlot>& match,
                                     int32_t deviceCount);
