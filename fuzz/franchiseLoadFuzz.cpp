// Fuzzes the whole load path of the franchise and season files from disk:
// the input is written as a slot file and as the season file in a temporary
// writable base, then each is loaded as the game loads it (the capped read,
// the framing, the reader, the jersey-number repair). Nothing may crash, and
// a franchise that loads must save and load again to the same text.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

#include "engine/basePaths.h"
#include "engine/logger.h"
#include "franchise/franchise.h"
#include "franchise/save/franchiseFile.h"
#include "franchise/save/saveSlots.h"
#include "franchise/save/seasonFile.h"

namespace {

// One writable base for the whole run, made on first use and removed at exit.
struct ScratchBase {
    ScratchBase() : dir(std::filesystem::temp_directory_path() / ("velmora-load-fuzz-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(dir / "data/saves/games");
        WritableBaseRef() = dir.string();
    }
    ~ScratchBase() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::filesystem::path dir;
};

const std::filesystem::path& Base() {
    static const ScratchBase base;
    return base.dir;
}

void WriteInput(const std::filesystem::path& file, const uint8_t* data, size_t size) {
    std::FILE* f = std::fopen(file.c_str(), "wb");
    if (f == nullptr) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path& base = Base();
    norvik::Logger::messages.clear();  // the log keeps every line; the run makes many

    WriteInput(base / "data/saves/games/franchise-1.sav", data, size);
    Franchise franchise;
    if (LoadFranchiseFile(franchise, FranchiseSlotPath(1))) {
        if (!SaveFranchiseFile(franchise, 2)) __builtin_trap();
        Franchise again;
        if (!LoadFranchiseFile(again, FranchiseSlotPath(2))) __builtin_trap();
        if (SerializeFranchise(again) != SerializeFranchise(franchise)) __builtin_trap();
    }

    WriteInput(base / "data/saves/games/season.sav", data, size);
    Season season;
    if (LoadSeasonFile(season)) {
        if (!SaveSeasonFile(season)) __builtin_trap();
        Season again;
        if (!LoadSeasonFile(again)) __builtin_trap();
        if (SerializeSeason(again) != SerializeSeason(season)) __builtin_trap();
    }
    return 0;
}
