// Franchise slot paths, legacy locations, loading and saving of slot files.
#include "franchise/save/saveSlots.h"

#include "engine/logger.h"
#include "engine/paths.h"
#include "franchise/franchise.h"
#include "franchise/save/franchiseFile.h"
#include "franchise/rosterMoves.h"
#include "franchise/save/saveDisk.h"
#include "franchise/save/saveKeys.h"
#include "franchise/worldSeeding.h"

// The number goes in without padding, so slot 3 gives "franchise-3.sav". LegacyLocation finds a
// slot again by comparing a path with this exact text.
std::string FranchiseSlotPath(int slot) { return "./data/saves/games/franchise-" + std::to_string(slot) + ".sav"; }

std::string LegacyFranchiseSlotPath(int slot) { return "./data/custom/franchise-" + std::to_string(slot) + ".sav"; }

std::string FranchiseSavePathFor(const Franchise& franchise) {
    return franchise.slot <= 0 ? std::string(kFranchiseSavePath) : FranchiseSlotPath(franchise.slot);
}

namespace {

// The older location of a path: only the single save and the user slots
// have one, matched byte for byte; the online league's slot has none.
std::string LegacyLocation(const std::string& path) {
    if (path == kFranchiseSavePath) return kLegacyFranchiseSavePath;
    for (int slot : kFranchiseSlotNumbers) {
        if (FranchiseSlotPath(slot) == path) return LegacyFranchiseSlotPath(slot);
    }
    return {};
}

}  // namespace

std::string FranchiseFileFor(const std::string& path) {
    // The current location wins whenever it opens, even if an older copy still exists. For slot 3
    // the custom folder is tried only after the games folder fails. Slot 5 has no older location
    // and gives an empty result at once.
    const std::string current = ReadablePath(path);
    if (FileOpensForReading(current)) return current;
    const std::string legacy = LegacyLocation(path);
    if (legacy.empty()) return {};
    const std::string older = ReadablePath(legacy);
    return FileOpensForReading(older) ? older : std::string();
}

bool HasSavedFranchise(const std::string& path) { return !FranchiseFileFor(path).empty(); }

bool AnyUserSlotSaved() {
    for (int slot : kFranchiseSlotNumbers) {
        if (HasSavedFranchise(FranchiseSlotPath(slot))) return true;
    }
    return false;
}

// Everything is read and repaired in a scratch franchise, and the caller's value is replaced only
// by the final move. Each early return therefore leaves the caller as it was.
bool LoadFranchiseFile(Franchise& franchise, const std::string& path) {
    const std::string file = FranchiseFileFor(path);
    if (file.empty()) return false;
    std::string text;
    // The end key must be the one SaveFranchiseFile frames the text with, so change both together.
    if (!ReadSaveFile(file, savekey::kFranchiseFileEnd, "Franchise save", text)) return false;
    Franchise fresh;
    if (!ParseFranchise(text, fresh)) {
        norvik::Logger().Err("Franchise save '" + file + "' not loaded");
        return false;
    }
    RepairDuplicateNumbers(fresh.roster);
    for (auto& [club, roster] : fresh.clubRosters) RepairDuplicateNumbers(roster);
    SeedOwnLeagueFinances(fresh);
    // The slot is taken from the caller, not from the text. It has to be copied before the move,
    // which overwrites the caller's slot.
    fresh.slot = franchise.slot;
    franchise = std::move(fresh);
    return true;
}

bool SaveFranchiseFile(const Franchise& franchise, const std::string& path) {
    // The framing goes around the text in its one buffer, not around a copy.
    std::string file;
    ReserveFranchiseText(file);
    // Head, text and end are appended in file order to the same buffer, so these three calls
    // cannot be swapped.
    AppendSaveFileHead(file, savekey::kFranchiseFileEnd);
    AppendFranchiseText(file, franchise);
    AppendSaveFileEnd(file, savekey::kFranchiseFileEnd);
    return WriteSaveText(path, file);
}

bool SaveFranchiseFile(const Franchise& franchise, int slot) {
    return SaveFranchiseFile(franchise, FranchiseSlotPath(slot));
}
