// The steps of building a match that belong to its screen (the renderer's,
// and the heads-up skin and colours it shows): the model calls them at their
// places in its construction order, the match screen fills them in, and a
// headless match leaves them empty.
#pragma once

namespace rink {

class MatchAssetSteps {
public:
    virtual ~MatchAssetSteps() = default;
    virtual void ClearAssets() {}
    virtual void LoadAssets() {}
    // The rules and clubs are known by now.
    virtual void ChooseHud() {}
    virtual void LoadHudOverlay() {}
    virtual void LoadHudFonts() {}
};

}  // namespace rink
