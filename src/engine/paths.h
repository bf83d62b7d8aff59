// Path rules: where user data lives (the writable base), where a user's
// replacement for a shipped asset lives ("data/custom/"), and which folders
// must exist before a file is written. None of these logs or fails.
#pragma once

#include <string>

// The path placed under base with one '/', or the path unchanged when the base
// is empty or the path is absolute ('/x', '\x', 'C:...'). One leading "./" of
// the path and trailing separators of the base are dropped.
std::string JoinUnderBase(const std::string& base, const std::string& path);

// The path under the writable base when that file opens for reading, else the
// path unchanged.
std::string ReadablePath(const std::string& path);

// The path under the writable base, with the folders on the way created. With
// an empty base only paths into "data/" get folders.
std::string PrepareWritablePath(const std::string& path);

// The override of an asset path, relative to the writable base: "assets/x"
// becomes "data/custom/x", "assets/sfx/music/x" becomes "data/custom/music/x".
// Empty for a path outside the asset tree.
std::string AssetOverridePath(const std::string& path);

// True when the asset's override file exists under the writable base and opens.
bool HasAssetOverride(const std::string& path);

// The override file (under the writable base) when it exists, else the path.
// Every look-up of a user's replacement of an asset goes through here.
std::string ReadableAssetPath(const std::string& path);

// The file an asset is read from when it does not come from the pack: its
// override when that opens, else the loose file under the asset base.
std::string LooseAssetPath(const std::string& path);

// Whether a file opens for reading; existence is always tested this way, so a
// file that exists but cannot be read counts as absent.
bool FileOpensForReading(const std::string& path);

// Whether an outside name (a club id, player or file name from a save, a
// replay, a database or a peer) may become part of a path: 1 to 64 of
// a-z, 0-9, '_' and '-'. Anything else counts as a missing file.
bool IsSafePathPart(const std::string& name);
