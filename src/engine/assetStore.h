// Owner of loaded textures, fonts and sound chunks, each under a caller-chosen
// id, and reader of the optional asset pack.
// (Minimal form: loose files only; the pack reader replaces the stubs.)
#pragma once

#include "engine/logger.h"

#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace norvik {

class AssetStore {
public:
    AssetStore() = default;
    ~AssetStore();
    AssetStore(const AssetStore&) = delete;
    AssetStore& operator=(const AssetStore&) = delete;

    bool LoadPack(const std::string& path);
    bool ReadBlob(const std::string& path, std::vector<uint8_t>& bytes) const;

    void ClearAssets();
    void AddTexture(SDL_Renderer* renderer, const std::string& id, const std::string& path);
    SDL_Texture* GetTexture(const std::string& id) const;

private:
    std::map<std::string, SDL_Texture*> textures_;
    Logger logger_;
};

}  // namespace norvik
