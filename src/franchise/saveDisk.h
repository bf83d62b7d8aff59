// Moving whole save texts between memory and disk: the safe replace of a
// save file and the size-capped read of one, shared by the season file and
// the franchise slots.
#pragma once

#include <cstdint>
#include <string>

// A save larger than this is refused before it is read: a full men's world
// franchise is a few megabytes, so anything near this cap is not ours.
inline constexpr uint64_t kMaxSaveFileBytes = 64ull * 1024 * 1024;

// Writes the text to the path under the writable base (folders created):
// temporary file "<target>.tmp" in the same folder, flushed, renamed over the
// target. False (with a log line saying why) when any step fails; the
// previous file is then untouched and no temporary file is left.
bool WriteSaveText(const std::string& path, const std::string& text);

// The closing line a save file ends with, so that a file cut short is told
// from a whole one.
void AppendClosingLine(std::string& text, const char* key);
// True when the text ends with the closing line; the line is then removed.
bool StripClosingLine(std::string& text, const char* key);

// Reads a whole save file that is known to open (a resolved path). False with
// a log line when it cannot be read or exceeds kMaxSaveFileBytes; carriage
// returns before line feeds are dropped, as a text-mode read would.
bool ReadSaveText(const std::string& resolvedPath, std::string& text);
