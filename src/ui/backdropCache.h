// A screen's composed backdrop: the layers under a frame that stay the same
// while the screen is up (a background, its veil, a faint logo, panels) are
// painted once into a picture the cache owns, and later frames copy that
// picture whole instead of blending every layer again, which on the software
// renderer costs more than the rest of the frame (an accelerated renderer
// keeps no picture: there the blends cost next to nothing). Like the text
// cache, a screen keeps the cache, never its texture; the picture goes with
// the cache, with Clear, or when the frame asks for other layers (another key).
#pragma once

#include <SDL.h>

#include <functional>
#include <string>
#include <string_view>

class BackdropCache {
public:
    BackdropCache() = default;
    ~BackdropCache();
    BackdropCache(const BackdropCache&) = delete;
    BackdropCache& operator=(const BackdropCache&) = delete;

    // Draws the layers paint draws over the whole w x h frame: a copy of the
    // picture kept for key, or, when none is kept, paint itself, whose
    // picture is then kept. The key names everything paint reads that may
    // change while the screen is up; paint must cover the whole frame, and
    // comes first in it. Nothing is kept on an accelerated renderer, for a
    // frame drawn into a texture, at another size than the window's (a copy
    // would be resampled) or with the cache turned off: paint then draws
    // every frame, as without a cache. Either way the draw colour and blend mode are left as paint
    // leaves them.
    void Draw(SDL_Renderer* renderer, int w, int h, std::string_view key, const std::function<void()>& paint);

    // Whether a picture is kept for key.
    bool Holds(std::string_view key) const { return picture_ != nullptr && key == key_; }
    bool Empty() const { return picture_ == nullptr; }
    // Frees the picture; the next Draw paints again.
    void Clear();
    // Off: every Draw paints the layers (the tests draw a frame both ways).
    void SetEnabled(bool enabled);

private:
    void Keep(SDL_Renderer* renderer, int w, int h, std::string_view key);

    SDL_Texture* picture_ = nullptr;  // owned
    SDL_Renderer* renderer_ = nullptr;
    std::string key_;
    // A picture that could not be made is not tried again for the same key.
    std::string failedKey_;
    bool failed_ = false;
    int w_ = 0;
    int h_ = 0;
    // The state paint left behind, put back after each copy.
    SDL_Color drawColour_{};
    SDL_BlendMode blendMode_ = SDL_BLENDMODE_NONE;
    bool enabled_ = true;
};
