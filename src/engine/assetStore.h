// Owner of loaded textures, fonts and sound chunks, each kept under a
// caller-chosen id, and reader of the optional asset pack (format in
// engine/packReader.h). Every screen empties the caches when it is built and
// looks its textures up by id when it draws.
#pragma once

#include "engine/logger.h"
#include "engine/packReader.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <iosfwd>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace norvik {

class AssetStore {
public:
    AssetStore();
    ~AssetStore();
    AssetStore(const AssetStore&) = delete;
    AssetStore& operator=(const AssetStore&) = delete;

    // Lookups; the store keeps ownership until the id is replaced, ClearAssets
    // runs or the store goes.
    SDL_Texture* GetTexture(const std::string& id) const;
    TTF_Font* GetFont(const std::string& id) const;
    Mix_Chunk* GetSound(const std::string& id) const;

    // Destroys every texture, font (then their bytes) and chunk. The pack stays
    // open and the remembered missing assets stay remembered.
    void ClearAssets();

    // Opens a pack; true when accepted. A refusal (logged) leaves no pack at
    // all, even when an earlier one had been loaded.
    bool LoadPack(const std::string& path);
    // Why the last LoadPack refused, PackError::None after an acceptance.
    PackError LastPackError() const { return lastPackError_; }
    bool HasPack() const { return pack_ != nullptr; }
    size_t PackEntryCount() const { return pack_ ? pack_->entries.size() : 0; }

    bool InPack(const std::string& path) const;
    std::string PackEntryName(const std::string& path) const { return AssetPath(path); }
    // The whole entry AssetPath(path); false when there is no pack, no such
    // entry or the read fails. An empty entry gives true and no bytes.
    bool ReadBlob(const std::string& path, std::vector<uint8_t>& bytes) const;
    // Reads an entry into bytes and opens an SDL stream over them (the bytes
    // must outlive the stream); none after a logged failure. id and kind only
    // serve the messages.
    SDL_RWops* OpenPackEntry(const PackReader& reader, const std::string& entryName, const std::string& id,
                             const char* kind, std::vector<uint8_t>& bytes);

    // Filling the caches: from the pack when it holds the path, else from the
    // file exactly as passed (no base, no override). Failures are logged.
    void AddTexture(SDL_Renderer* renderer, const std::string& id, const std::string& path);
    void AddTexture(SDL_Renderer* renderer, const std::string& id, const PackReader& reader,
                    const std::string& entryName);
    void AddTextureFromSurface(SDL_Renderer* renderer, const std::string& id, SDL_Surface* surface);
    // Takes the surface and frees it in every case.
    void StoreTexture(SDL_Renderer* renderer, const std::string& id, SDL_Surface* surface);

    void AddSound(const std::string& id, const std::string& path);
    void AddSound(const std::string& id, const PackReader& reader, const std::string& entryName);
    void StoreSound(const std::string& id, Mix_Chunk* chunk);

    void AddFont(const std::string& id, const std::string& path, int pointSize);
    void AddFont(const std::string& id, const PackReader& reader, const std::string& entryName, int pointSize);
    // A font opened from memory reads from bytes for as long as it lives.
    void StoreFont(const std::string& id, TTF_Font* font, std::vector<uint8_t> bytes);

    // Assets found missing once and not to be tried again for this store (for
    // example club logos). Survives ClearAssets.
    bool IsKnownMissing(const std::string& key) const { return knownMissing_.count(key) != 0; }
    void RememberMissing(const std::string& key) { knownMissing_.insert(key); }

private:
    void StoreTextureHandle(const std::string& id, SDL_Texture* texture);

    std::map<std::string, SDL_Texture*> textures_;
    std::map<std::string, TTF_Font*> fonts_;
    std::map<std::string, std::vector<uint8_t>> fontBytes_;
    std::map<std::string, Mix_Chunk*> sounds_;
    Logger logger_;
    std::unique_ptr<std::ifstream> packStream_;
    std::unique_ptr<PackReader> pack_;
    PackError lastPackError_ = PackError::NotOpened;
    std::set<std::string> knownMissing_;
};

}  // namespace norvik
