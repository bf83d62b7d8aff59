// Jersey previews: the base palette swapped for a club's, by jersey.
#include "ui/jerseyPreview.h"

#include <vector>

#include "league/jerseyRegistry.h"
#include "match/art/spriteRecolor.h"
#include "ui/recoloredJersey.h"

namespace ui {

namespace {

// Finds the table's "base" scheme and the club's own, derives the colour swaps between them for
// the named jersey and hands these to the sprite loader.
const TeamJerseyColors* BaseScheme() {
    for (const TeamJerseyColors& scheme : JerseyTable())
        if (scheme.name == "base") return &scheme;
    return nullptr;
}

}  // namespace

SDL_Texture* MakeJerseyPreview(SDL_Renderer* renderer, norvik::AssetStore* store, const std::string& clubId,
                               const std::string& jerseyName) {
    std::vector<ColorSwap> swaps;
    const TeamJerseyColors* base = BaseScheme();
    const TeamJerseyColors* club = FindJerseyScheme(clubId);
    // Both schemes are needed to pair the colours; if either is missing, swaps stays empty and the
    // sprite is loaded with nothing to exchange.
    if (base != nullptr && club != nullptr) swaps = JerseyRemapBetween(*base, *club, jerseyName);
    return LoadRecoloredJersey(renderer, store, kJerseyPreviewSprite, swaps, CardSilhouette{});
}

}  // namespace ui
