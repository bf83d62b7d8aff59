// The franchise slots as the slot screen lists them: one row per user slot
// with the franchise read from it and its label, and the removal of a slot's
// save files (current and older location).
#pragma once

#include <string>
#include <vector>

#include "franchise/franchise.h"

struct FranchiseSlotRow {
    int slot = 0;        // the slot number (1..4, 6..11)
    bool used = false;   // a save was found and read
    bool unreadable = false;  // a save was found but does not read
    std::string label;   // "SLOT 3" or "SLOT 3 - BOSTON (SEASON 2)"
    Franchise franchise; // the loaded franchise (its slot set), or a default one
};

// "SLOT " + position, and for a used slot " - " + the club name in capitals
// (ASCII letters, byte by byte) + " (SEASON " + (seasonIndex + 1) + ")".
std::string FranchiseSlotLabel(int position, bool used, const std::string& clubName, int seasonIndex);

// Reads every user slot in kFranchiseSlotNumbers order (the club table
// refreshed once first). A slot whose save does not read is listed as empty,
// with one error line naming the slot number.
std::vector<FranchiseSlotRow> ReadFranchiseSlots();

// Removes the slot's save at its current and its older location, and the
// temporary file a write cut off may have left; a file that is not there
// counts as removed. False when a removal failed or a save is still found
// for the slot afterwards.
bool RemoveFranchiseSlotFiles(int slot);

// Renames the slot's save file (the one a load reads) aside, to its name
// followed by ".unreadable" (or ".unreadable-2" and on when that is taken),
// so that a new franchise in the slot does not write over it. True with the
// new file name in keptAs, or with keptAs empty when the slot has no file;
// false (logged) when the rename fails, the file then left where it was.
bool SetAsideSlotFile(int slot, std::string& keptAs);
