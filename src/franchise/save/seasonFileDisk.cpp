// The single-season file on disk: the safe replace of it, the older location
// still read, and the framed, size-capped read.
#include "franchise/save/seasonFile.h"

#include "engine/logger.h"
#include "engine/paths.h"
#include "franchise/save/saveDisk.h"
#include "franchise/save/saveKeys.h"

bool SaveSeasonFile(const Season& season, const std::string& path) {
    return WriteSaveText(path, FramedSaveText(SerializeSeason(season), savekey::kSeasonFileEnd));
}

namespace {

// The file to read: the path under the writable base, or for the default
// path the older location; empty when neither opens.
std::string FindSeasonFile(const std::string& path) {
    const std::string current = ReadablePath(path);
    if (FileOpensForReading(current)) return current;
    if (path != kSeasonSavePath) return {};
    const std::string legacy = ReadablePath(kLegacySeasonSavePath);
    return FileOpensForReading(legacy) ? legacy : std::string();
}

}  // namespace

bool HasSavedSeason(const std::string& path) { return !FindSeasonFile(path).empty(); }

bool LoadSeasonFile(Season& season, const std::string& path) {
    const std::string file = FindSeasonFile(path);
    if (file.empty()) return false;
    std::string text;
    if (!ReadSaveFile(file, savekey::kSeasonFileEnd, "Season save", text)) return false;
    Season fresh;
    if (!ParseSeason(text, fresh)) {
        norvik::Logger().Err("Season save '" + file + "' refused: no valid version line or a fixture of a club "
                             "outside the alignment");
        return false;
    }
    season = std::move(fresh);
    return true;
}
