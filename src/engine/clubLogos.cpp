// Club logos: candidate paths and the once-only lookup.
#include "engine/clubLogos.h"

#include "engine/assetStore.h"
#include "engine/paths.h"

namespace {

std::string LowerAscii(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

// The country code of a national team id ("intl_swe", "intlw_SWE"), or empty.
std::string NationalCode(const std::string& id) {
    for (const std::string prefix : {"intlw_", "intl_"}) {
        if (id.rfind(prefix, 0) == 0) return id.size() > prefix.size() ? id.substr(prefix.size()) : std::string();
    }
    return {};
}

}  // namespace

std::vector<std::string> ClubMarkPathsFor(const std::string& clubId) {
    std::vector<std::string> paths;
    if (IsSafePathPart(clubId)) {
        paths.push_back("data/custom/logos/" + clubId + "_large.png");
        paths.push_back("data/custom/logos/" + clubId + ".png");
    }
    const std::string code = NationalCode(clubId);
    if (!code.empty()) {
        const std::string lower = LowerAscii(code);
        if (IsSafePathPart(lower)) paths.push_back("./assets/gfx/flags/" + lower + ".png");
    } else if (IsSafePathPart(clubId)) {
        paths.push_back("./assets/gfx/clubcrests/" + clubId + ".png");
    }
    return paths;
}

SDL_Texture* ClubLogoTexture(norvik::AssetStore* store, SDL_Renderer* renderer, const std::string& clubId) {
    if (store == nullptr || renderer == nullptr || clubId.empty()) return nullptr;
    const std::string id = "club_logo_" + clubId;
    if (SDL_Texture* cached = store->GetTexture(id)) return cached;
    if (store->IsKnownMissing(id)) return nullptr;

    for (const std::string& candidate : ClubMarkPathsFor(clubId)) {
        if (!AssetOverridePath(candidate).empty()) {
            // A shipped mark ends the walk whether or not it loads.
            store->AddTexture(renderer, id, ReadableAssetPath(candidate));
            if (SDL_Texture* loaded = store->GetTexture(id)) return loaded;
            break;
        }
        const std::string path = ReadablePath(candidate);
        if (!FileOpensForReading(path)) continue;
        // A custom logo that exists but does not decode is not replaced by the crest.
        store->AddTexture(renderer, id, path);
        if (SDL_Texture* loaded = store->GetTexture(id)) return loaded;
        break;
    }
    store->RememberMissing(id);
    return nullptr;
}
