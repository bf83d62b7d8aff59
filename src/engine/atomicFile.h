// Replacing a file safely: the new content goes to a temporary file in the
// same folder, is flushed to disk, and is then renamed over the target, so a
// failed write never leaves a half-written or missing file behind. Every
// file the game writes goes through here.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace norvik {

// The temporary file a write of the target goes through: target + ".tmp".
inline std::string TemporaryPathFor(const std::string& target) { return target + ".tmp"; }

// Writes the temporary file whose path it is given; true when it holds the
// whole new content, false (error set when given) otherwise.
using TempFileFill = std::function<bool(const std::string& tempPath, std::string* error)>;

// The one replace step: a stale temporary file (TemporaryPathFor) is
// removed, fill writes that temporary, it is flushed to disk and renamed over
// path. True when path now holds what fill wrote. On false the old file is
// untouched, the temporary file is gone and error (when given) says why.
bool ReplaceFileThroughTemp(const std::string& path, const TempFileFill& fill, std::string* error = nullptr);

// True when the target now holds exactly content (the replace step above).
bool WriteFileAtomically(const std::string& path, std::string_view content, std::string* error = nullptr);

// True when target now holds a whole copy of source, streamed through the
// replace step (a copy cut short never stands at the target).
bool CopyFileAtomically(const std::string& source, const std::string& target, std::string* error = nullptr);

}  // namespace norvik
