// Path rules and user overrides over the process-wide bases.
#include "engine/paths.h"

#include "engine/basePaths.h"
#include "engine/textCompare.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace {

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

using norvik::StartsWith;

// A letter is not checked before the colon, and "C:x" counts as absolute although no separator
// follows.
bool IsAbsolute(const std::string& path) {
    if (!path.empty() && IsSeparator(path[0])) return true;
    return path.size() >= 2 && path[1] == ':';
}

// One folder level; a failure (it exists, a drive prefix, no rights) shows up
// later as the caller's failure to open the file.
void MakeOneFolder(const std::string& folder) {
    std::error_code ec;
    std::filesystem::create_directory(folder, ec);
}

}  // namespace

bool FileOpensForReading(const std::string& path) {
    if (path.empty()) return false;
    std::FILE* f = std::fopen(path.c_str(), "r");
    if (f == nullptr) return false;
    // A folder opens too on some systems; it fails at the first read.
    std::fgetc(f);
    // An empty file sets the end-of-file mark but not the error mark, so it still counts as
    // readable.
    const bool readable = std::ferror(f) == 0;
    std::fclose(f);
    return readable;
}

// For example, base "/home/u//" and path "./data/a.txt" give "/home/u/data/a.txt".
std::string JoinUnderBase(const std::string& base, const std::string& path) {
    if (base.empty()) return path;
    if (IsAbsolute(path)) return path;
    std::string relative = StartsWith(path, "./") ? path.substr(2) : path;
    std::string folder = base;
    while (folder.size() > 1 && IsSeparator(folder.back())) folder.pop_back();
    return folder + "/" + relative;
}

std::string ReadablePath(const std::string& path) {
    const std::string joined = JoinUnderBase(WritableBaseRef(), path);
    // When the two are equal (an empty base or an absolute path) there is nothing to choose
    // between, so the file is not probed.
    if (joined != path && FileOpensForReading(joined)) return joined;
    return path;
}

std::string PrepareWritablePath(const std::string& path) {
    const std::string joined = JoinUnderBase(WritableBaseRef(), path);
    // With no base, joined is the path as given, so the "./" is taken off a copy for the test
    // while the caller gets the path unchanged.
    if (WritableBaseRef().empty()) {
        const std::string probe = StartsWith(joined, "./") ? joined.substr(2) : joined;
        if (!StartsWith(probe, "data/")) return joined;
    }
    const size_t last = joined.find_last_of("/\\");
    if (last == std::string::npos) return joined;
    const std::string directory = joined.substr(0, last);
    // create_directory makes one level, so parents must come first. For "data/custom/a.txt" the
    // loop makes "data" and the call after it makes "data/custom". Starting at 1 skips the root
    // separator of an absolute path.
    for (size_t i = 1; i < directory.size(); ++i) {
        if (IsSeparator(directory[i])) MakeOneFolder(directory.substr(0, i));
    }
    if (!directory.empty() && !IsSeparator(directory.back())) MakeOneFolder(directory);
    return joined;
}

std::string AssetOverridePath(const std::string& path) {
    const std::string rest = StartsWith(path, "./") ? path.substr(2) : path;
    if (!StartsWith(rest, "assets/")) return {};
    // Tested before the general rule, which would also match and give "data/custom/sfx/music/". 17
    // and 7 are the lengths of the two prefixes.
    if (StartsWith(rest, "assets/sfx/music/")) return "data/custom/music/" + rest.substr(17);
    return "data/custom/" + rest.substr(7);
}

bool HasAssetOverride(const std::string& path) {
    const std::string overridePath = AssetOverridePath(path);
    if (overridePath.empty()) return false;
    // The override path is relative, so it must be joined to the writable base before it is
    // opened.
    return FileOpensForReading(JoinUnderBase(WritableBaseRef(), overridePath));
}

std::string ReadableAssetPath(const std::string& path) {
    if (HasAssetOverride(path)) return JoinUnderBase(WritableBaseRef(), AssetOverridePath(path));
    return path;
}

std::string LooseAssetPath(const std::string& path) {
    if (HasAssetOverride(path)) return JoinUnderBase(WritableBaseRef(), AssetOverridePath(path));
    return JoinUnderBase(AssetBaseRef(), path);
}

// With no dot or separator among the accepted characters, "..", "a/b" and "C:" are all refused,
// and so are capitals. The explicit ranges do not depend on the locale.
bool IsSafePathPart(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}
