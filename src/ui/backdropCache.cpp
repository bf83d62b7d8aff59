// The composed backdrop: the layers painted on a frame once and read back
// into a texture of the frame's size, copied without blending after that.
#include "ui/backdropCache.h"

#include <vector>

#include "ui/frameLayout.h"

BackdropCache::~BackdropCache() { Clear(); }

void BackdropCache::Clear() {
    if (picture_ != nullptr) SDL_DestroyTexture(picture_);
    picture_ = nullptr;
    renderer_ = nullptr;
    key_.clear();
    failed_ = false;
    failedKey_.clear();
}

void BackdropCache::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) Clear();
}

void BackdropCache::Draw(SDL_Renderer* renderer, int w, int h, std::string_view key,
                         const std::function<void()>& paint) {
    if (renderer == nullptr) return;
    if (picture_ != nullptr && renderer == renderer_ && w == w_ && h == h_ && key == key_) {
        SDL_RenderCopy(renderer, picture_, nullptr, nullptr);
        SDL_SetRenderDrawColor(renderer, drawColour_.r, drawColour_.g, drawColour_.b, drawColour_.a);
        SDL_SetRenderDrawBlendMode(renderer, blendMode_);
        return;
    }
    if (picture_ != nullptr) SDL_DestroyTexture(picture_);
    picture_ = nullptr;
    paint();
    if (enabled_ && !(failed_ && key == failedKey_)) Keep(renderer, w, h, key);
}

// The layers are read back from the frame they were just painted on rather
// than painted into a texture of their own: drawing code may take other
// ways into a target texture (the match's software paths do), and the copy
// must be the very picture the frame showed.
void BackdropCache::Keep(SDL_Renderer* renderer, int w, int h, std::string_view key) {
    // Only a frame drawn pixel for pixel onto the window can take the copy
    // unchanged: a scaled one would be resampled, and a frame drawn into a
    // target of its own is left to its owner.
    // An accelerated renderer blends the layers for next to nothing; a kept
    // picture would only take the memory of a screen-sized texture there.
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) == 0) return;
    int outW = 0, outH = 0;
    if (w < 1 || h < 1 || SDL_GetRenderTarget(renderer) != nullptr ||
        SDL_GetRendererOutputSize(renderer, &outW, &outH) != 0 || outW != w || outH != h)
        return;
    // A static texture: a streaming one would keep a second copy of the
    // pixels beside it on an accelerated renderer. Kept in the window's own
    // layout when that is 32-bit red, green, blue without alpha, the copy
    // is a plain row copy rather than a conversion of every pixel.
    const Uint32 format = ui::FrameFormat(renderer);
    std::vector<Uint32> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
    SDL_Texture* picture = nullptr;
    if (SDL_RenderReadPixels(renderer, nullptr, format, pixels.data(), w * 4) == 0)
        picture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, w, h);
    if (picture == nullptr || SDL_UpdateTexture(picture, nullptr, pixels.data(), w * 4) != 0) {
        if (picture != nullptr) SDL_DestroyTexture(picture);
        failed_ = true;
        failedKey_ = std::string(key);
        return;
    }
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
    SDL_GetRenderDrawColor(renderer, &drawColour_.r, &drawColour_.g, &drawColour_.b, &drawColour_.a);
    SDL_GetRenderDrawBlendMode(renderer, &blendMode_);
    picture_ = picture;
    renderer_ = renderer;
    key_ = std::string(key);
    w_ = w;
    h_ = h;
}
