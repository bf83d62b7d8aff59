// The three-place loaders: override, pack entry, loose file.
#include "engine/assetLoaders.h"

#include "engine/assetStore.h"
#include "engine/paths.h"
#include "engine/wholeFile.h"

#include <SDL_image.h>

#include <cstring>
#include <limits>

namespace norvik {

namespace {

// A stream over pack bytes, or none when there are none or too many for SDL.
SDL_RWops* StreamOver(const std::vector<uint8_t>& bytes) {
    // SDL takes the length as an int, so a larger size would not survive the cast below.
    if (bytes.empty() || bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) return nullptr;
    // The stream points into the vector and copies nothing, so the bytes must stay alive and
    // unchanged until the stream is closed.
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace

Mix_Chunk* FitChunk(Mix_Chunk* chunk) {
    // allocated is 0 when the chunk does not own abuf, and such a buffer must not be freed or
    // swapped here.
    if (chunk == nullptr || chunk->allocated == 0 || chunk->abuf == nullptr || chunk->alen == 0) return chunk;
    auto* fitted = static_cast<Uint8*>(SDL_malloc(chunk->alen));
    if (fitted == nullptr) return chunk;  // the larger buffer still plays
    std::memcpy(fitted, chunk->abuf, chunk->alen);
    SDL_free(chunk->abuf);
    // alen and allocated keep their values, so Mix_FreeChunk later frees the new buffer as it
    // would have freed the old one; that is why it comes from SDL_malloc.
    chunk->abuf = fitted;
    return chunk;
}

SDL_Surface* LoadSurfaceFromStore(AssetStore* store, const std::string& assetPath) {
    const bool useOverride = HasAssetOverride(assetPath);
    if (store != nullptr && !useOverride) {
        std::vector<uint8_t> bytes;
        if (store->ReadBlob(assetPath, bytes)) {
            if (SDL_RWops* rw = StreamOver(bytes)) {
                // The 1 makes SDL_image close the stream even when decoding fails. The surface has
                // its own pixels, so bytes may go at the end of the block. An entry that does not
                // decode falls through to the loose path.
                if (SDL_Surface* surface = IMG_Load_RW(rw, 1)) return surface;
            }
        }
    }
    return IMG_Load(LooseAssetPath(assetPath).c_str());
}

Mix_Chunk* LoadChunkFromStore(AssetStore* store, const std::string& assetPath) {
    const bool useOverride = HasAssetOverride(assetPath);
    if (store != nullptr && !useOverride) {
        std::vector<uint8_t> bytes;
        if (store->ReadBlob(assetPath, bytes)) {
            if (SDL_RWops* rw = StreamOver(bytes)) {
                // The mixer converts the samples into the chunk's own buffer, so unlike music a
                // sound does not need the pack bytes afterwards.
                if (Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1)) return FitChunk(chunk);
            }
        }
    }
    // A failed load passes through FitChunk as null.
    return FitChunk(Mix_LoadWAV(LooseAssetPath(assetPath).c_str()));
}

Mix_Music* LoadMusicFromStore(AssetStore* store, const std::string& assetPath, std::vector<uint8_t>& keepAlive) {
    keepAlive.clear();
    const bool useOverride = HasAssetOverride(assetPath);
    if (store != nullptr && !useOverride) {
        std::vector<uint8_t> bytes;
        if (store->ReadBlob(assetPath, bytes) && !bytes.empty()) {
            // The bytes move before the stream is opened, because the stream must point at the
            // storage the caller keeps and not at this local vector.
            keepAlive = std::move(bytes);
            if (SDL_RWops* rw = StreamOver(keepAlive)) {
                // The music closes the stream when it is freed.
                if (Mix_Music* music = Mix_LoadMUS_RW(rw, 1)) return music;
            }
        }
    }
    return Mix_LoadMUS(LooseAssetPath(assetPath).c_str());
}

bool LoadAssetBytes(AssetStore* store, const std::string& assetPath, std::vector<uint8_t>& bytes) {
    bytes.clear();
    const bool useOverride = HasAssetOverride(assetPath);
    // An empty pack entry counts as absent, so the loose file still gets its turn.
    if (store != nullptr && !useOverride && store->ReadBlob(assetPath, bytes) && !bytes.empty()) return true;
    return ReadWholeFile(LooseAssetPath(assetPath), kMaxDataAssetBytes, bytes) && !bytes.empty();
}

}  // namespace norvik
