// Which rink a home club plays on: national sides and the clubs of the
// European leagues get the international rink, everyone else the North
// American one. And the questions every change of the human slot table asks
// of its rows.
#pragma once

#include "match/rinkChoice.h"

#include <cstddef>
#include <string>
#include <vector>

#include "match/exhibitionConfig.h"
#include "match/rinkGeometry.h"
#include "match/rinkModel.h"

namespace rink {

// Rows that are not free on that bench.
int ActiveRowsOn(const std::vector<PlayerSlot>& rows, bool home);
// Some row that is not free uses the device.
bool DeviceInUse(const std::vector<PlayerSlot>& rows, int device);
// Another row than except, not free and on that bench, holds the
// non-negative position.
bool PositionHeld(const std::vector<PlayerSlot>& rows, bool home, int position, std::size_t except);
// Appended below the row limit, else over the first free row; the index, or
// -1 when there is no room.
int PlaceRow(std::vector<PlayerSlot>& rows, const PlayerSlot& row);

// Devices polled this frame (the keyboard and the open controllers, 1..8).
int PsetDeviceCount(const HumanControl& control);
int PsetShownLock(const HumanControl& control, int row);
std::vector<PlayerSlot> PsetShownSlots(const HumanControl& control);
void SeedSlotSkater(HumanControl& control, int row);
bool HasPendingLocks(const HumanControl& control);
void ApplyPendingLocks(HumanControl& control);
void ReconcileSlotDevices(HumanControl& control, int deviceCount);
std::vector<PlayerSlot> SlotsForSeason(const HumanControl& control);

// slotMode, homeCpu and awayCpu from the active rows.
void RefreshSlotSides(HumanControl& control);

// Which bench the humans sit on for one-side panels (home unless humans
// play the away side alone).
bool HumanBenchIsHome(const HumanControl& control);

// A human's line key: a line at even strength, the other special unit
// during a penalty.
void HandleLineKeys(RinkModel& match, bool side, int step);
void ClearSlotInput(HumanControl& control, int row);

}  // namespace rink

