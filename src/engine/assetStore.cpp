#include "engine/assetStore.h"

#include <SDL_image.h>

namespace norvik {

AssetStore::~AssetStore() { ClearAssets(); }

bool AssetStore::LoadPack(const std::string&) { return false; }

bool AssetStore::ReadBlob(const std::string&, std::vector<uint8_t>& bytes) const {
    bytes.clear();
    return false;
}

void AssetStore::ClearAssets() {
    for (auto& [id, texture] : textures_) SDL_DestroyTexture(texture);
    textures_.clear();
}

void AssetStore::AddTexture(SDL_Renderer* renderer, const std::string& id, const std::string& path) {
    SDL_Texture* texture = IMG_LoadTexture(renderer, path.c_str());
    if (texture == nullptr) return;
    auto it = textures_.find(id);
    if (it != textures_.end()) SDL_DestroyTexture(it->second);
    textures_[id] = texture;
}

SDL_Texture* AssetStore::GetTexture(const std::string& id) const {
    auto it = textures_.find(id);
    return it == textures_.end() ? nullptr : it->second;
}

}  // namespace norvik
