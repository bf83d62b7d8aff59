// Listing and removing franchise slots for the slot screen.
#include "franchise/save/franchiseSlots.h"

#include <filesystem>
#include <system_error>

#include "engine/atomicFile.h"
#include "engine/basePaths.h"
#include "engine/logger.h"
#include "engine/paths.h"
#include "franchise/save/saveSlots.h"
#include "league/teamRepository.h"

namespace {

// Set-aside names tried for one slot before giving up.
constexpr int kSetAsideNames = 99;

std::string UpperAscii(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

// A missing file counts as removed; anything else that stops the removal
// (a folder in the way, no permission) is a failure.
bool RemoveIfThere(const std::string& path) {
    if (path.empty()) return true;
    std::error_code error;
    std::filesystem::remove(path, error);
    return !error || error == std::errc::no_such_file_or_directory;
}

}  // namespace

std::string FranchiseSlotLabel(int position, bool used, const std::string& clubName, int seasonIndex) {
    std::string label = "SLOT " + std::to_string(position);
    if (used) label += " - " + UpperAscii(clubName) + " (SEASON " + std::to_string(seasonIndex + 1) + ")";
    return label;
}

std::vector<FranchiseSlotRow> ReadFranchiseSlots() {
    LoadTeams();  // so the names below come from the current club table
    std::vector<FranchiseSlotRow> rows;
    rows.reserve(std::size(kFranchiseSlotNumbers));
    int position = 0;
    for (int slot : kFranchiseSlotNumbers) {
        ++position;
        FranchiseSlotRow row;
        row.slot = slot;
        const std::string path = FranchiseSlotPath(slot);
        if (HasSavedFranchise(path)) {
            Franchise loaded;
            if (LoadFranchiseFile(loaded, path)) {
                loaded.slot = slot;
                row.franchise = std::move(loaded);
                row.used = true;
            } else {
                row.unreadable = true;
                norvik::Logger().Err("FranchiseSlotState: slot " + std::to_string(slot) + " could not be read");
            }
        }
        const std::string club = row.used ? ClubNameFor(row.franchise.playerTeam) : std::string();
        row.label = FranchiseSlotLabel(position, row.used, club, row.franchise.seasonIndex);
        rows.push_back(std::move(row));
    }
    return rows;
}

bool RemoveFranchiseSlotFiles(int slot) {
    const std::string path = FranchiseSlotPath(slot);
    // Saves are written only to the current location, so only it can have one.
    const bool temporary = RemoveIfThere(norvik::TemporaryPathFor(JoinUnderBase(WritableBaseRef(), path)));
    if (!HasSavedFranchise(path)) return temporary;
    // Every location is tried, so a failure at one still clears the others.
    const bool current = RemoveIfThere(ReadablePath(path));
    const bool older = RemoveIfThere(ReadablePath(LegacyFranchiseSlotPath(slot)));
    return temporary && current && older && !HasSavedFranchise(path);
}

bool SetAsideSlotFile(int slot, std::string& keptAs) {
    keptAs.clear();
    const std::string file = FranchiseFileFor(FranchiseSlotPath(slot));
    if (file.empty()) return true;
    std::error_code error;
    for (int n = 1; n <= kSetAsideNames; ++n) {
        const std::string target = file + ".unreadable" + (n == 1 ? std::string() : "-" + std::to_string(n));
        if (std::filesystem::exists(target, error)) continue;
        std::filesystem::rename(file, target, error);
        if (error) break;
        keptAs = std::filesystem::path(target).filename().string();
        norvik::Logger().Log("FranchiseSlotState: the unreadable save of slot " + std::to_string(slot) +
                             " is kept as '" + target + "'");
        return true;
    }
    norvik::Logger().Err("FranchiseSlotState: the unreadable save of slot " + std::to_string(slot) +
                         " could not be set aside" + (error ? ": " + error.message() : std::string()));
    return false;
}
