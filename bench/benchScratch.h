// Scratch folders for benchmarks that write files: one made the current
// folder (for code that writes under ./data/...), and one set as the
// writable base. Each is removed again when the benchmark ends.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/basePaths.h"

namespace benchscratch {

// A folder under the temporary folder, made current while it lives.
struct ScratchFolder {
    explicit ScratchFolder(const std::string& name) {
        previous = std::filesystem::current_path();
        folder = std::filesystem::temp_directory_path() / name;
        std::filesystem::create_directories(folder);
        std::filesystem::current_path(folder);
    }
    ~ScratchFolder() {
        std::filesystem::current_path(previous);
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::filesystem::path previous;
    std::filesystem::path folder;
};

// A fresh folder under the temporary folder (with `inside` made in it) set
// as the writable base while it lives.
struct ScratchBase {
    explicit ScratchBase(const std::string& name, const std::string& inside = "") {
        folder = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / inside);
        previous = WritableBaseRef();
        WritableBaseRef() = folder.string();
    }
    ~ScratchBase() {
        WritableBaseRef() = previous;
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    ScratchBase(const ScratchBase&) = delete;
    ScratchBase& operator=(const ScratchBase&) = delete;

    std::filesystem::path folder;
    std::string previous;
};

}  // namespace benchscratch
