// The exhibition line session: each club's edited lines and chosen strategy,
// remembered across runs in one text file of "team=" blocks whose line-set
// keys carry the prefix "x".
#pragma once

#include <map>
#include <string>

#include "franchise/lineAssignment.h"
#include "franchise/save/saveKeys.h"

inline constexpr const char* kLineSessionPath = "./data/custom/exhibition-lines.cfg";
inline constexpr const char* kLineSessionPrefix = savekey::kLineSessionPrefix;

// Club id (ordered byte by byte) to its line set.
using LineSession = std::map<std::string, LineAssignment>;

// Never fails: a line it cannot use is skipped and the rest still read.
LineSession ParseLineSession(const std::string& text);
// The text SaveLineSessionFile writes: a block per club whose set is not
// untouched, in club order; empty when no club has anything to keep.
std::string LineSessionText(const LineSession& session);
// Replaces the file under the writable base through a temporary file. False
// (with a log line) when it could not be written; the old file then stays.
bool SaveLineSessionFile(const LineSession& session);
// The file's session, or an empty one when it is missing or unreadable.
LineSession LoadLineSessionFile();
