// The three-place loaders: override, pack entry, loose file.
#include "engine/assetLoaders.h"

#include "engine/assetStore.h"
#include "engine/basePaths.h"
#include "engine/paths.h"

#include <SDL_image.h>

#include <cstdio>
#include <limits>

namespace norvik {

namespace {

bool OverrideExists(const std::string& path) {
    const std::string overridePath = AssetOverridePath(path);
    return !overridePath.empty() && FileOpensForReading(JoinUnderBase(WritableBaseRef(), overridePath));
}

// The file for the last step: the override when it (still) exists, else the
// loose file under the asset base.
std::string BlobFilePath(const std::string& path, bool useOverride) {
    if (!useOverride) return JoinUnderBase(AssetBaseRef(), path);
    if (HasAssetOverride(path)) return JoinUnderBase(WritableBaseRef(), AssetOverridePath(path));
    return path;
}

// A stream over pack bytes, or none when there are none or too many for SDL.
SDL_RWops* StreamOver(const std::vector<uint8_t>& bytes) {
    if (bytes.empty() || bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) return nullptr;
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace

SDL_Surface* LoadSurfaceFromStore(AssetStore* store, const std::string& assetPath) {
    const bool useOverride = OverrideExists(assetPath);
    if (store != nullptr && !useOverride) {
        std::vector<uint8_t> bytes;
        if (store->ReadBlob(assetPath, bytes)) {
            if (SDL_RWops* rw = StreamOver(bytes)) {
                if (SDL_Surface* surface = IMG_Load_RW(rw, 1)) return surface;
            }
        }
    }
    return IMG_Load(BlobFilePath(assetPath, useOverride).c_str());
}

Mix_Chunk* LoadChunkFromStore(AssetStore* store, const std::string& assetPath) {
    const bool useOverride = OverrideExists(assetPath);
    if (store != nullptr && !useOverride) {
        std::vector<uint8_t> bytes;
        if (store->ReadBlob(assetPath, bytes)) {
            if (SDL_RWops* rw = StreamOver(bytes)) {
                if (Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1)) return chunk;
            }
        }
    }
    return Mix_LoadWAV(BlobFilePath(assetPath, useOverride).c_str());
}

Mix_Music* LoadMusicFromStore(AssetStore* store, const std::string& assetPath, std::vector<uint8_t>& keepAlive) {
    keepAlive.clear();
    const bool useOverride = OverrideExists(assetPath);
    if (store != nullptr && !useOverride) {
        std::vector<uint8_t> bytes;
        if (store->ReadBlob(assetPath, bytes) && !bytes.empty()) {
            keepAlive = std::move(bytes);
            if (SDL_RWops* rw = StreamOver(keepAlive)) {
                // The music closes the stream when it is freed.
                if (Mix_Music* music = Mix_LoadMUS_RW(rw, 1)) return music;
            }
        }
    }
    return Mix_LoadMUS(BlobFilePath(assetPath, useOverride).c_str());
}

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes) {
    bytes.clear();
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return false;
    uint8_t buffer[65536];
    bool ok = true;
    for (;;) {
        const size_t got = std::fread(buffer, 1, sizeof buffer, f);
        bytes.insert(bytes.end(), buffer, buffer + got);
        if (got < sizeof buffer) {
            ok = std::ferror(f) == 0;
            break;
        }
    }
    std::fclose(f);
    if (!ok) bytes.clear();
    return ok;
}

bool LoadAssetBytes(AssetStore* store, const std::string& assetPath, std::vector<uint8_t>& bytes) {
    bytes.clear();
    const bool useOverride = OverrideExists(assetPath);
    if (store != nullptr && !useOverride && store->ReadBlob(assetPath, bytes) && !bytes.empty()) return true;
    return ReadWholeFile(BlobFilePath(assetPath, useOverride), bytes) && !bytes.empty();
}

}  // namespace norvik
