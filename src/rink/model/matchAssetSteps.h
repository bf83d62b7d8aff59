// The steps of building a match that need a renderer: the model calls them
// at their places in its construction order, the match screen fills them in,
// and a headless match leaves them empty.
#pragma once

namespace rink {

class MatchAssetSteps {
public:
    virtual ~MatchAssetSteps() = default;
    virtual void ClearAssets() {}
    virtual void LoadAssets() {}
    virtual void LoadHudOverlay() {}
    virtual void LoadHudFonts() {}
};

}  // namespace rink
