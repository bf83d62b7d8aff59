// Moving whole save texts between memory and disk: the safe replace of a
// save file and the size-capped read of one, shared by the season file and
// the franchise slots.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// A save larger than this is refused before it is read: a full men's world
// franchise is a few megabytes, so anything near this cap is not ours.
inline constexpr uint64_t kMaxSaveFileBytes = 64ull * 1024 * 1024;

// Writes the text to the path under the writable base (folders created):
// temporary file "<target>.tmp" in the same folder, flushed, renamed over the
// target. False (with a log line saying why) when any step fails; the
// previous file is then untouched and no temporary file is left.
bool WriteSaveText(const std::string& path, const std::string& text);

// The framing of a save file around its text, never part of the text a peer
// gets: a first line saying that a closing line follows, then the text, then
// the closing line ("<closingKey>=1"). Every reader passes over a key it does
// not know, so readers that know neither line still read the file.
std::string FramedSaveText(std::string_view text, const char* closingKey);
// The same framing around a text written in place: the first line appended
// before it, the closing line after it.
void AppendSaveFileHead(std::string& out, const char* closingKey);
void AppendSaveFileEnd(std::string& out, const char* closingKey);

enum class SaveFraming {
    Whole,      // our first line and the closing line: checked, whole
    Unchecked,  // no first line of ours and no closing line: read as it stands
    CutShort,   // our first line without the closing line: refused
};

// Takes the framing off a file's text. A file that begins with our first line
// must end with the closing line. A file without it (from an earlier version,
// or from a writer that frames nothing) is read as it stands, its closing
// line dropped when it has one; without one it could not be checked for
// being cut short (Unchecked).
SaveFraming UnframeSaveText(std::string& text, const char* closingKey);

// Reads a whole save file that is known to open (a resolved path). False with
// a log line when it cannot be read or exceeds kMaxSaveFileBytes; carriage
// returns before line feeds are dropped, as a text-mode read would.
bool ReadSaveText(const std::string& resolvedPath, std::string& text);

// ReadSaveText, then the framing taken off. False with a log line naming the
// file ("<what> '<path>' ...") when it cannot be read or was cut short; a
// file that could not be checked is read with a log line saying so.
bool ReadSaveFile(const std::string& resolvedPath, const char* closingKey, const std::string& what, std::string& text);
