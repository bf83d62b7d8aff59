// Replacing a file safely: the new content goes to a temporary file in the
// same folder, is flushed to disk, and is then renamed over the target, so a
// failed write never leaves a half-written or missing file behind.
#pragma once

#include <string>
#include <string_view>

namespace norvik {

// True when the target now holds exactly content. On false the old file is
// untouched, the temporary file is gone and error (when given) says why.
bool WriteFileAtomically(const std::string& path, std::string_view content, std::string* error = nullptr);

// The whole content of a text file; empty when it does not open.
std::string ReadTextFile(const std::string& path);

}  // namespace norvik
