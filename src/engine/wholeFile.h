// Reading a whole file into memory with a size cap: the one way every reader
// of a file from disk takes its bytes (saves, settings, controls, the HUD
// skin, the affiliation table, loose data assets). A file larger than the cap
// is refused before anything is read or allocated, and one that grows while
// it is read is refused rather than cut.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace norvik {

// Settings, controls, the HUD skin and the affiliation table are a few
// kilobytes; a file near this size is not one of ours.
inline constexpr uint64_t kMaxConfigFileBytes = 4ull * 1024 * 1024;
// Loose data assets (the controller mappings, the affiliation table, a font).
inline constexpr uint64_t kMaxDataAssetBytes = 64ull * 1024 * 1024;

// Reads the whole file, bytes unchanged, into the output. False when it does
// not open (problem left empty: an optional file may simply be absent) or
// when it is there but refused: larger than maxBytes, not a regular file,
// grown while read, or a failed read (problem, when given, then holds one
// sentence naming the file and why). The output is untouched on false.
bool ReadWholeFile(const std::string& path, uint64_t maxBytes, std::string& text, std::string* problem = nullptr);
bool ReadWholeFile(const std::string& path, uint64_t maxBytes, std::vector<uint8_t>& bytes,
                   std::string* problem = nullptr);

// The whole file as text; empty when it does not open. A refused file gives
// empty text too, with one error line in the log.
std::string ReadTextFile(const std::string& path, uint64_t maxBytes);

}  // namespace norvik
