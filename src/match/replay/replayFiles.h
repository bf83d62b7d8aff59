// Saved replays on disk: a free name for a new replay file and the listing
// of the replay folder, one summary row per ".rpl" file, newest first.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "match/replay/replay.h"

namespace replay {

inline constexpr const char* kReplayDir = "./data/saves/replays/";
inline constexpr const char* kReplayExtension = ".rpl";

// One listed file.
struct ReplayFileInfo {
    std::string path;              // as listed: the resolved folder, "/", the name
    std::uint32_t captureTime = 0;  // Unix seconds; 0 when unreadable
    std::uint8_t kind = 0;          // primary event kind; 0 when unreadable
    std::string headline;           // the main event in one line, or empty
    std::string homeLabel;
    std::string awayLabel;
    std::int32_t errorCode = 0;  // a ReplayStatus value
    std::string error;           // empty on success
};

struct ReplayListResult {
    std::vector<ReplayFileInfo> files;
    std::int32_t status = 0;  // 0 the folder was read, 1 it could not be opened
    std::string message;      // "NO SAVED REPLAYS" when it could not be opened
};

// A path in folder for a new file of this replay that names no existing
// file: "<capture>_<home slug>-<away slug>_<KIND>.rpl", then "_2", "_3" ...
// before the extension. Reads the capture time, kind and club ids only.
std::string GeneratedPath(const rink::Replay& replay, const std::string& folder);

// A club id as a file-name part: letters and digits lower-cased, '-' and '_'
// kept, everything else dropped, at most 24 characters; "replay" when empty.
std::string ClubSlug(const std::string& id);

// Every ".rpl" file of the folder read and summarised; unreadable files are
// listed with their status. Never fails.
ReplayListResult ListFilesIn(const std::string& folder);

// "A. Bbb GOAL C. Ddd": the first marker of the replay's primary kind with
// its participants shortened; empty when there is none.
std::string Headline(const rink::Replay& replay);
// The headline of one marker.
std::string MarkerHeadline(const rink::ReplayMarker& marker);
// "Aaa Bbb" gives "A. Bbb"; a name without an inner first space stays whole.
std::string ShortParticipant(const std::string& name);

}  // namespace replay
