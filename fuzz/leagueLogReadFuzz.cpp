// Fuzzes the league log reader with arbitrary file contents: nothing may
// crash; a log it takes holds events numbered from 0 with a committed index
// below their count, and the lines an append would write for them read back
// to the same log.
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "franchise/online/leagueLogFile.h"

namespace {

bool WriteText(const char* path, const uint8_t* data, size_t size) {
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr) return false;
    const bool ok = std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && ok;
}

// The file goes in a scratch folder of the run's own, removed at exit, so a
// run leaves nothing in the folder it was started from.
std::string ScratchPath() {
    static std::string folder;
    char pattern[] = "/tmp/velmora-leagueLogReadFuzz-XXXXXX";
    if (mkdtemp(pattern) == nullptr) return "./leagueLogReadFuzz.txt";
    folder = pattern;
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    });
    return folder + "/log.txt";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string scratch = ScratchPath();
    const char* path = scratch.c_str();
    if (!WriteText(path, data, size)) return 0;
    LeagueLog log;
    if (!league::ReadLogFile(path, log)) return 0;
    if (log.committed >= static_cast<int64_t>(log.events.size())) __builtin_trap();
    std::string rewritten;
    for (size_t i = 0; i < log.events.size(); ++i) {
        if (log.events[i].seq != i) __builtin_trap();
        rewritten += EncodeEvent(log.events[i]) + "\ncommitted=" + std::to_string(i + 1) + "\n";
    }
    if (!WriteText(path, reinterpret_cast<const uint8_t*>(rewritten.data()), rewritten.size())) return 0;
    LeagueLog again;
    if (!league::ReadLogFile(path, again)) __builtin_trap();
    if (again.events != log.events) __builtin_trap();
    return 0;
}
