// Moving the single older franchise save into slot 1.
#include "franchise/save/legacyFranchise.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/logger.h"
#include "engine/paths.h"
#include "franchise/franchise.h"
#include "franchise/save/saveSlots.h"

// Moves an older single save into slot 1 by loading it, giving it slot number 1, writing it and
// only then deleting the source. A slot 1 that is already filled ends the work before anything is
// loaded, so a newer franchise is not overwritten.
bool MigrateLegacyFranchise() {
    const std::string candidate = FileOpensForReading(ReadablePath(kFranchiseSavePath)) ? kFranchiseSavePath
                                                                                         : kLegacyFranchiseSavePath;
    if (!HasSavedFranchise(candidate)) return true;
    if (HasSavedFranchise(FranchiseSlotPath(1))) return true;
    const std::string file = FranchiseFileFor(candidate);
    Franchise moved;
    if (!LoadFranchiseFile(moved, candidate)) {
        norvik::Logger().Err("Older franchise save '" + file + "' does not load; it stays where it is");
        return false;
    }
    moved.slot = 1;
    if (!SaveFranchiseFile(moved, 1)) {
        norvik::Logger().Err("Older franchise save '" + file + "' could not be written to slot 1; it stays");
        return false;
    }
    std::error_code error;
    // remove also returns false when there was no file to delete, and error is then clear, so only
    // a real failure is logged. The result stays true either way because slot 1 has been written.
    if (!std::filesystem::remove(file, error) && error)
        norvik::Logger().Err("Older franchise save '" + file + "' is now in slot 1 but was not removed: " +
                             error.message());
    norvik::Logger().Log("Older franchise save '" + file + "' moved to slot 1");
    return true;
}
