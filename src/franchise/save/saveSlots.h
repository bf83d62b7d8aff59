// Franchise save slots on disk: slot numbers and paths, the older locations
// still read, whether a slot holds a save, and loading and saving a whole
// franchise file (safe replace; jersey numbers repaired after a load).
#pragma once

#include <string>

struct Franchise;

// The user's slots in the order the slot screen lists them. Slot 5 holds the
// online league and is never offered to the user.
inline constexpr int kFranchiseSlotNumbers[10] = {1, 2, 3, 4, 6, 7, 8, 9, 10, 11};
inline constexpr int kOnlineLeagueSlot = 5;

// The single franchise save of older versions and its older location.
inline constexpr const char* kFranchiseSavePath = "./data/saves/games/franchise.sav";
inline constexpr const char* kLegacyFranchiseSavePath = "./data/custom/franchise.sav";

// "./data/saves/games/franchise-" + n + ".sav", n without padding.
std::string FranchiseSlotPath(int slot);
// Where older versions kept a slot: "./data/custom/franchise-" + n + ".sav".
std::string LegacyFranchiseSlotPath(int slot);
// A franchise's own save path: its slot's, or the single save for slot 0 or less.
std::string FranchiseSavePathFor(const Franchise& franchise);

// The file a read of the path uses: the path under the writable base, else
// its older location; empty when neither opens.
std::string FranchiseFileFor(const std::string& path);
// Whether the path (or its older location) holds a file; does not parse it.
bool HasSavedFranchise(const std::string& path);
// Whether any user slot holds a save.
bool AnyUserSlotSaved();

// Reads and parses the file into a fresh franchise; on success repairs shared
// jersey numbers on every club, gives its own league a finances entry when
// the file has none (SeedOwnLeagueFinances) and replaces the caller's value. False (logged)
// when no file is found or it is refused; the caller's value is then untouched.
bool LoadFranchiseFile(Franchise& franchise, const std::string& path);

// Safe replace of the save (temporary file in the same folder, flush, rename).
// False (logged) on any failure, with the previous file intact.
bool SaveFranchiseFile(const Franchise& franchise, const std::string& path);
bool SaveFranchiseFile(const Franchise& franchise, int slot);
