// Safe replace and capped read of save files.
#include "franchise/saveDisk.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/atomicFile.h"
#include "engine/logger.h"
#include "engine/paths.h"

bool WriteSaveText(const std::string& path, const std::string& text) {
    // The resolved target is kept in a variable so that the log line below names the file really
    // written to, not the path the caller passed.
    const std::string target = PrepareWritablePath(path);
    std::string why;
    if (norvik::WriteFileAtomically(target, text, &why)) return true;
    norvik::Logger().Err("Save file '" + target + "' not written: " + why);
    return false;
}

bool ReadSaveText(const std::string& resolvedPath, std::string& text) {
    norvik::Logger logger;
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(resolvedPath, ec);
    if (ec) {
        logger.Err("Save file '" + resolvedPath + "' cannot be read: " + ec.message());
        return false;
    }
    // Checked before the buffer is allocated, since the buffer takes the measured size. A file of
    // exactly the cap is still accepted.
    if (size > kMaxSaveFileBytes) {
        logger.Err("Save file '" + resolvedPath + "' refused: " + std::to_string(size) + " bytes is more than the " +
                   std::to_string(kMaxSaveFileBytes) + " a save may hold");
        return false;
    }
    std::FILE* f = std::fopen(resolvedPath.c_str(), "rb");
    if (f == nullptr) {
        logger.Err("Save file '" + resolvedPath + "' cannot be opened");
        return false;
    }
    std::string raw(static_cast<size_t>(size), '\0');
    // An empty file skips this read, passes the checks below and gives an empty text with a true
    // result.
    const size_t got = raw.empty() ? 0 : std::fread(raw.data(), 1, raw.size(), f);
    // A file that grew meanwhile is read only up to its measured size; one more
    // byte tells that it did, and such a file is refused rather than cut.
    char extra = 0;
    const bool grew = std::fread(&extra, 1, 1, f) == 1;
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    // A count below the measured size means the file shrank after it was measured. The caller's
    // text is still untouched on this and every earlier refusal.
    if (failed || got != raw.size() || grew) {
        logger.Err("Save file '" + resolvedPath + "' could not be read whole");
        return false;
    }
    if (raw.find('\r') == std::string::npos) {
        text = std::move(raw);
        return true;
    }
    text.clear();
    text.reserve(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) {
        // Only a carriage return directly before a line feed goes: "a\r\r\nb" becomes "a\r\nb",
        // and one at the very end stays.
        if (raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n') continue;
        text += raw[i];
    }
    return true;
}

// The text must be empty or already end with a newline, or StripClosingLine will not accept the
// line added here.
void AppendClosingLine(std::string& text, const char* key) {
    text += key;
    text += "=1\n";
}

bool StripClosingLine(std::string& text, const char* key) {
    const std::string line = std::string(key) + "=1\n";
    const bool atStart = text.size() == line.size();
    if (text.size() < line.size() || text.compare(text.size() - line.size(), line.size(), line) != 0) return false;
    // The closing line must be a line of its own, not the tail of a longer one. A text that is
    // nothing but the closing line has no byte before it to look at; it is accepted and left
    // empty.
    if (!atStart && text[text.size() - line.size() - 1] != '\n') return false;
    text.resize(text.size() - line.size());
    return true;
}
