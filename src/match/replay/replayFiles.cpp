// Naming new replay files and listing the replay folder.
#include "match/replay/replayFiles.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/paths.h"
#include "match/replay/replayFile.h"

namespace replay {

// The limit of 24 counts the characters kept, not those read, so "New York 1" gives "newyork1" and
// its spaces use up no room. Bytes above 127 match no range and are dropped.
std::string ClubSlug(const std::string& id) {
    std::string slug;
    for (const char c : id) {
        if (slug.size() >= 24) break;
        const unsigned char u = static_cast<unsigned char>(c);
        if (u >= 'A' && u <= 'Z') slug += static_cast<char>(u - 'A' + 'a');
        else if ((u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '-' || u == '_') slug += c;
    }
    return slug.empty() ? "replay" : slug;
}

std::string GeneratedPath(const rink::Replay& replay, const std::string& folder) {
    const std::string base = std::to_string(replay.captureTime) + "_" + ClubSlug(replay.homeId) + "-" +
                             ClubSlug(replay.awayId) + "_" + rink::ReplayKindWord(replay.kind);
    // An empty folder gets no separator, since a lone "/" would turn the name into a path from the
    // root.
    std::string prefix = folder;
    if (!prefix.empty() && prefix.back() != '/' && prefix.back() != '\\') prefix += '/';
    std::string candidate = prefix + base + kReplayExtension;
    std::error_code ec;
    // For capture time 1700, clubs "AB" and "CD" and a goal, the names tried are
    // 1700_ab-cd_GOAL.rpl, then 1700_ab-cd_GOAL_2.rpl. A check that fails through ec returns false
    // without throwing, which ends the search with that candidate.
    for (std::uint64_t n = 2; std::filesystem::exists(ReadablePath(candidate), ec); ++n)
        candidate = prefix + base + "_" + std::to_string(n) + kReplayExtension;
    return candidate;
}

std::string ShortParticipant(const std::string& name) {
    // Only the first space splits the name: "Aaa Bbb Ccc" gives "A. Bbb Ccc".
    const std::size_t space = name.find(' ');
    if (space == std::string::npos || space == 0) return name;
    return name.substr(0, 1) + ". " + name.substr(space + 1);
}

std::string MarkerHeadline(const rink::ReplayMarker& marker) {
    const char* word = marker.kind == 1 ? "GOAL" : marker.kind == 2 ? "HIT" : marker.kind == 3 ? "FIGHT" : "SHOT";
    const std::string a = ShortParticipant(marker.participantA);
    const std::string b = ShortParticipant(marker.participantB);
    // Without a first participant the second is left out too, and the word stands alone.
    if (a.empty()) return word;
    if (b.empty()) return a + " " + word;
    return a + " " + word + " " + b;
}

std::string Headline(const rink::Replay& replay) {
    for (const rink::ReplayFrame& f : replay.frames)
        for (const rink::ReplayMarker& m : f.markers)
            if (m.kind == replay.kind) return MarkerHeadline(m);
    return std::string();
}

ReplayListResult ListFilesIn(const std::string& folder) {
    ReplayListResult result;
    const std::string resolved = ReadablePath(folder);
    std::error_code ec;
    std::filesystem::directory_iterator it(resolved, ec);
    if (ec) {
        result.status = 1;
        result.message = "NO SAVED REPLAYS";
        return result;
    }
    const std::string extension = kReplayExtension;
    for (const std::filesystem::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) break;
        const std::string name = it->path().filename().string();
        // The comparison is case-sensitive, so a name ending in ".RPL" is not listed.
        if (name.size() <= 3 || name.size() < extension.size() ||
            name.compare(name.size() - extension.size(), extension.size(), extension) != 0)
            continue;
        ReplayFileInfo info;
        // The folder already ends in a separator; a second one would show in every log line.
        info.path = (std::filesystem::path(resolved) / name).string();
        rink::Replay replay;
        std::string error;
        const ReplayStatus status = Load(info.path, replay, error);
        info.errorCode = static_cast<std::int32_t>(status);
        // A failed Load can leave a partly read replay behind, so the summary is filled only on
        // Ok; otherwise the fields keep their defaults and the row carries the error.
        if (status == ReplayStatus::Ok) {
            info.captureTime = replay.captureTime;
            info.kind = replay.kind;
            info.headline = Headline(replay);
            info.homeLabel = replay.homeLabel;
            info.awayLabel = replay.awayLabel;
        } else {
            info.error = error;
        }
        result.files.push_back(std::move(info));
    }
    // Unreadable files keep capture time 0 and so sink below the dated ones. Replays handed over
    // together share a capture time; the path then settles their order, because directory
    // iteration promises none.
    std::sort(result.files.begin(), result.files.end(), [](const ReplayFileInfo& a, const ReplayFileInfo& b) {
        if (a.captureTime != b.captureTime) return a.captureTime > b.captureTime;
        return a.path < b.path;
    });
    return result;
}

}  // namespace replay
