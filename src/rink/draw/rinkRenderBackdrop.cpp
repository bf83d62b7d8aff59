// The rink, the benches and boxes and the arena light on the software
// renderer. Stretching the rink and blending two screen-sized light layers
// pixel by pixel cost most of a frame there; instead the rink is scaled once
// with the seated figures drawn in, and each frame its visible rows are laid
// under the light with one multiply and one add per pixel, into a picture
// the screen's size that is copied without blending.
#include <algorithm>
#include <array>
#include <functional>
#include <string>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/gameSettings.h"
#include "match/art/arenaLight.h"
#include "rink/screen/rinkState.h"
#include "ui/frameLayout.h"
#include "ui/palette.h"
#include "ui/textDraw.h"

namespace {

// Rink pixels under the light, channel by channel: colour x mul / 256 plus
// the light's own. One multiplier serves the three colours of a pixel; the
// alpha comes from the light's opaque add alone.
void LightRow(std::uint32_t* out, const std::uint32_t* rink, const std::uint32_t* add, const std::uint16_t* mul, int n) {
    // x carries on from the four-pixel loop into the single-pixel one, which finishes the last
    // zero to three pixels, or does the whole row without SSE2. Both must give the same result, or
    // the right end of a row would show a seam.
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i colours = _mm_set1_epi32(0x00ffffff);
    for (; x + 4 <= n; x += 4) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rink + x));
        // Four multipliers, each spread over the four channels of its pixel.
        const __m128i m = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(mul + x));
        // Doubling twice turns multipliers a b c d into a a b b c c d d and then, in the low half,
        // a a a a b b b b, one for each channel.
        const __m128i pairs = _mm_unpacklo_epi16(m, m);
        // The products are kept in 16 bits. The largest, 255 * 256 = 65280, just fits, so a
        // multiplier must not go above 256.
        const __m128i lo = _mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi32(pairs, pairs));
        const __m128i hi = _mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi32(pairs, pairs));
        // The rink's alpha is masked away because the light's add already holds 255 there, and a
        // byte addition on top of it would wrap.
        const __m128i kept = _mm_and_si128(_mm_packus_epi16(_mm_srli_epi16(lo, 8), _mm_srli_epi16(hi, 8)), colours);
        // This addition wraps instead of clamping. It can't overflow because the weights of the
        // two layers and the picture made in PrepareBackdropLight never add up to more than one.
        const __m128i sum = _mm_add_epi8(kept, _mm_loadu_si128(reinterpret_cast<const __m128i*>(add + x)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), sum);
    }
#endif
    for (; x < n; ++x) {
        const std::uint32_t d = rink[x];
        std::uint32_t v = add[x];
        // A channel of 200 with a multiplier of 128 and an add of 20 becomes 200 * 128 / 256 + 20
        // = 120. No carry reaches the next channel, for the reason given above.
        for (int c = 0; c < 3; ++c) v += (((d >> (8 * c)) & 255u) * mul[x] >> 8) << (8 * c);
        out[x] = v;
    }
}

}  // namespace

// Cache keys hold texture addresses, and a new texture may get the address of a destroyed one, so
// these entries must go when the source textures do. Clearing the key also has the rink baked
// again on the next frame. Only prescaled can hold null entries, left there by failed attempts.
void RinkState::ForgetPreparedFigures() {
    backdrop.key.clear();
    for (auto& [key, t] : backdrop.reflections) SDL_DestroyTexture(t);
    backdrop.reflections.clear();
    for (auto& [key, t] : backdrop.prescaled)
        if (t != nullptr) SDL_DestroyTexture(t);
    backdrop.prescaled.clear();
}

// Scales a cell once for each source piece, size and flip, then draws it at its own size on later
// frames. False means that the caller has to draw the texture itself.
bool RinkState::CopyPrescaled(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst, SDL_RendererFlip flip,
                              double angle, const char* storeId) {
    if (texture == nullptr || dst.w < 1 || dst.h < 1 || dst.w > 1024 || dst.h > 1024 || !SoftwareRenderer()) return false;
    // Making a cell switches the render target and then goes back to the window, so this would
    // break a caller that is drawing into a target of its own.
    if (SDL_GetRenderTarget(renderer_) != nullptr) return false;
    // A store name stays the same even if its texture is loaded again at another address. The last
    // number in the key keeps a hashed name from matching an address of equal value.
    const long long name = storeId != nullptr ? static_cast<long long>(std::hash<std::string>{}(storeId))
                                              : reinterpret_cast<long long>(texture);
    const std::array<long long, 9> key{name, src.x, src.y, src.w, src.h, dst.w, dst.h, flip, storeId != nullptr ? 1 : 0};
    auto it = backdrop.prescaled.find(key);
    if (it == backdrop.prescaled.end()) {
        // When full, the whole cache is emptied. That invalidates the iterator, which is set again
        // by the emplace below.
        if (backdrop.prescaled.size() >= 512) {
            for (auto& [k, t] : backdrop.prescaled)
                if (t != nullptr) SDL_DestroyTexture(t);
            backdrop.prescaled.clear();
        }
        SDL_Texture* made = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, dst.w, dst.h);
        SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
        // The source's blend mode, tint and alpha are saved here because they are neutralised
        // while the cell is made.
        SDL_GetTextureBlendMode(texture, &mode);
        Uint8 r = 255, g = 255, b = 255, a = 255;
        SDL_GetTextureColorMod(texture, &r, &g, &b);
        SDL_GetTextureAlphaMod(texture, &a);
        if (made != nullptr && SDL_SetRenderTarget(renderer_, made) == 0) {
            SetDrawColour(renderer_, ui::kClear);
            SDL_RenderClear(renderer_);
            // The texels are copied raw, alpha included, with no tint or blending. Those are
            // applied to the finished cell on each draw, so they needn't be in the key and don't
            // take effect twice.
            SDL_SetTextureColorMod(texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(texture, 255);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
            const SDL_Rect whole{0, 0, dst.w, dst.h};
            const bool copied = SDL_RenderCopyEx(renderer_, texture, &src, &whole, 0.0, nullptr, flip) == 0;
            SDL_SetTextureBlendMode(texture, mode);
            SDL_SetTextureColorMod(texture, r, g, b);
            SDL_SetTextureAlphaMod(texture, a);
            // The window must be the target again before anything else is drawn, whether or not
            // the copy worked. A cell that wasn't filled is dropped.
            if (SDL_SetRenderTarget(renderer_, nullptr) != 0 || !copied) {
                SDL_DestroyTexture(made);
                made = nullptr;
            }
        } else if (made != nullptr) {
            SDL_DestroyTexture(made);
            made = nullptr;
        }
        if (made != nullptr) {
            // A turned cell is smoothed as its source would be.
            SDL_ScaleMode scale = SDL_ScaleModeNearest;
            if (SDL_GetTextureScaleMode(texture, &scale) == 0) SDL_SetTextureScaleMode(made, scale);
        }
        it = backdrop.prescaled.emplace(key, made).first;  // a failure is not tried again
    }
    SDL_Texture* cell = it->second;
    // A remembered failure sends the caller to its own drawing every time, without another attempt
    // at making the texture.
    if (cell == nullptr) return false;
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    // Read afresh on every call, since the cell may date from an earlier frame and the source's
    // tint or alpha can have changed since.
    SDL_GetTextureBlendMode(texture, &mode);
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    SDL_SetTextureBlendMode(cell, mode);
    SDL_SetTextureColorMod(cell, r, g, b);
    SDL_SetTextureAlphaMod(cell, a);
    // The flip is already in the cell, so only the turn about its centre is left. As the angle
    // isn't part of the key, a leaning goalie reuses one cell at every angle.
    if (angle != 0.0) return SDL_RenderCopyEx(renderer_, cell, nullptr, &dst, angle, nullptr, SDL_FLIP_NONE) == 0;
    return SDL_RenderCopy(renderer_, cell, nullptr, &dst) == 0;
}

// The textures have to be destroyed before the reset, which overwrites the only pointers to them.
// The reset also returns the light tables and the unusable mark to their defaults.
void RinkState::ReleaseBackdrop() {
    ForgetPreparedFigures();
    if (backdrop.plain != nullptr) SDL_DestroyTexture(backdrop.plain);
    if (backdrop.frame != nullptr) SDL_DestroyTexture(backdrop.frame);
    backdrop = Backdrop{};
}

bool RinkState::SoftwareRenderer() const {
    SDL_RendererInfo info{};
    return renderer_ != nullptr && SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Makes a cell's reflection as one picture: upside down, squashed to the given number of rows and
// fading downward. The cache owns the result, so callers must not destroy it; null means there is
// none to draw.
SDL_Texture* RinkState::PreparedReflection(SDL_Texture* texture, int cell, int cw, int ch, SDL_RendererFlip flip,
                                           int rows, int alphaTop, int width) {
    if (texture == nullptr || rows < 1 || cw < 1 || ch < 1 || width < 1 || width > 1024 || !SoftwareRenderer())
        return nullptr;
    if (SDL_GetRenderTarget(renderer_) != nullptr) return nullptr;
    // The closing 0 only fills the nine numbers of the key.
    const std::array<long long, 9> key{reinterpret_cast<long long>(texture), cell, cw, ch, flip, rows, alphaTop, width, 0};
    if (auto it = backdrop.reflections.find(key); it != backdrop.reflections.end()) return it->second;
    // Poses, sides and squash settings are few; past this many something
    // keeps changing, so start again rather than grow.
    if (backdrop.reflections.size() >= 512) {
        for (auto& [k, t] : backdrop.reflections) SDL_DestroyTexture(t);
        backdrop.reflections.clear();
    }
    SDL_Texture* made = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, rows);
    if (made == nullptr) return nullptr;
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &mode);
    bool drawn = SDL_SetRenderTarget(renderer_, made) == 0;
    if (drawn) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SetDrawColour(renderer_, ui::kClear);
        SDL_RenderClear(renderer_);
        // Each row replaces what is under it, its alpha faded: the picture
        // is then blended once the way each row was.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        for (int i = 0; i < rows; ++i) {
            // The fade runs from alphaTop toward zero: with 10 rows and alphaTop 80, row 0 gets
            // 80, row 5 gets 40 and row 9 gets 8.
            const int a = (rows - i) * alphaTop / rows;
            if (a <= 0) continue;
            SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(std::min(a, 255)));
            const SDL_Rect src = SourceOn(texture, SDL_Rect{cell * cw, (ch - 1) - (ch * i) / rows, cw, 1});
            const SDL_Rect dst{0, i, width, 1};
            SDL_RenderCopyEx(renderer_, texture, &src, &dst, 0.0, nullptr, flip);
        }
        SDL_SetTextureAlphaMod(texture, 255);
        SDL_SetTextureBlendMode(texture, mode);
        drawn = SDL_SetRenderTarget(renderer_, nullptr) == 0;
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    if (!drawn) {
        // Tries once more to get back to the window before the texture is destroyed. Nothing is
        // stored, so unlike in CopyPrescaled the next call makes a new attempt.
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_DestroyTexture(made);
        return nullptr;
    }
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    backdrop.reflections[key] = made;
    return made;
}

// Draws the rink and its seated figures once at their final size and keeps them twice: as a
// texture for the unlit path and as plain pixels for LightRow. The old key is cleared first, so
// that a failure halfway can't leave it matching a picture that is gone.
bool RinkState::BakeBackdrop(SDL_Texture* rinkTexture, const SDL_Rect& local, std::vector<long long>&& plan) {
    if (backdrop.plain != nullptr) SDL_DestroyTexture(backdrop.plain);
    backdrop.plain = nullptr;
    backdrop.key.clear();
    backdrop.rink.clear();
    SDL_Texture* target =
        SDL_CreateTexture(renderer_, ui::FrameFormat(renderer_), SDL_TEXTUREACCESS_TARGET, local.w, local.h);
    if (target == nullptr) return false;
    SDL_Texture* before = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, target) != 0) {
        SDL_DestroyTexture(target);
        return false;
    }
    SetDrawColour(renderer_, ui::kBlack);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, rinkTexture, nullptr, &local);
    BenchesAndBoxes(local, true, nullptr);
    backdrop.rink.resize(static_cast<std::size_t>(local.w) * static_cast<std::size_t>(local.h));
    // Rows are packed without gaps, four bytes a pixel, which is why RenderBackdrop can step
    // through them by rinkW alone.
    const bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, backdrop.rink.data(),
                                           local.w * 4) == 0;
    // The former target is restored before the result is looked at, so both outcomes leave the
    // renderer as it was.
    SDL_SetRenderTarget(renderer_, before);
    if (!read) {
        SDL_DestroyTexture(target);
        backdrop.rink.clear();
        return false;
    }
    SDL_SetTextureBlendMode(target, SDL_BLENDMODE_NONE);
    backdrop.plain = target;
    backdrop.rinkW = local.w;
    backdrop.rinkH = local.h;
    // Stored only after everything has worked; from here on an equal plan skips the baking.
    backdrop.key = std::move(plan);
    return true;
}

// Turns the two light layers into one add and one multiplier per pixel, and redoes it only when
// the size or a strength changes. If the pixels can't be built, lightAdd stays empty, which
// RenderBackdrop takes as the sign to show the plain rink.
void RinkState::PrepareBackdropLight(int W, int H) {
    const RuleSettings& s = GameSettings();
    if (backdrop.lightW == W && backdrop.lightH == H && backdrop.lightKey == s.arenaKeyStrength &&
        backdrop.lightVignette == s.arenaVignette && !backdrop.lightAdd.empty())
        return;
    rink::RgbaImage key, vig;
    backdrop.lightAdd.clear();
    backdrop.lightMul.clear();
    backdrop.lightRowOf.clear();
    if (!rink::BuildArenaLightPixels(W, H, s.arenaKeyStrength, s.arenaVignette, key, vig)) return;
    const int w = key.width, h = key.height;
    // The layers stretched over the screen, nearest texel as the renderer
    // would; the vignette over the key light over the picture folds into
    // vignette + (1 - va) key + (1 - va)(1 - ka) picture.
    std::vector<int> columnOf(static_cast<std::size_t>(W));
    // With a screen 1280 wide and a light 320 wide, x = 5 reads column 1 and x = 1279 column 319.
    // The product is taken in 64 bits so that it can't overflow.
    for (int x = 0; x < W; ++x) columnOf[static_cast<std::size_t>(x)] = std::min(w - 1, static_cast<int>(static_cast<long long>(x) * w / W));
    backdrop.lightRowOf.resize(static_cast<std::size_t>(H));
    for (int y = 0; y < H; ++y) backdrop.lightRowOf[static_cast<std::size_t>(y)] = std::min(h - 1, static_cast<int>(static_cast<long long>(y) * h / H));
    // The tables are as wide as the screen but only as tall as the light image. Screen rows that
    // share a light row find it through lightRowOf, which saves both memory and work.
    backdrop.lightAdd.resize(static_cast<std::size_t>(W) * h);
    backdrop.lightMul.resize(static_cast<std::size_t>(W) * h);
    for (int j = 0; j < h; ++j) {
        for (int x = 0; x < W; ++x) {
            // One offset serves both images, so the key light and the vignette must have the same
            // size.
            const std::size_t at = (static_cast<std::size_t>(j) * w + columnOf[static_cast<std::size_t>(x)]) * 4;
            const std::uint8_t* k = key.pixels.data() + at;
            const std::uint8_t* v = vig.pixels.data() + at;
            const std::uint32_t ka = k[3], va = v[3];
            std::uint32_t add = 0xff000000u;
            for (int c = 0; c < 3; ++c) {
                // With a black vignette at alpha 51 over a key light of 200 at alpha 51, the part
                // is 200 * 51 * 204 / 65025 = 32. The shift then moves red, first in the image's
                // bytes, to bits 16 to 23, where the rink's pixels have it.
                const std::uint32_t part = (v[c] * va * 255u + k[c] * ka * (255u - va)) / (255u * 255u);
                add |= std::min<std::uint32_t>(part, 255u) << (16 - 8 * c);
            }
            const std::size_t o = static_cast<std::size_t>(j) * W + static_cast<std::size_t>(x);
            backdrop.lightAdd[o] = add;
            // Two clear layers give 256, which leaves the colour exactly as it was and is too
            // large for a byte. With both alphas at 51 it is 163, so a rink value of 100 keeps 63
            // and, with the add of 32 from above, ends at 95.
            backdrop.lightMul[o] = static_cast<std::uint16_t>((255u - ka) * (255u - va) * 256u / (255u * 255u));
        }
    }
    backdrop.lightW = W;
    backdrop.lightH = H;
    backdrop.lightKey = s.arenaKeyStrength;
    backdrop.lightVignette = s.arenaVignette;
}

// Draws the whole backdrop on the software renderer, lit when ice effects are on. False leaves the
// drawing to the caller. After a failed bake, frame texture or lock, unusable stops further
// attempts on later frames.
bool RinkState::RenderBackdrop(SDL_Texture* rinkTexture, const SDL_Rect& R) {
    if (backdrop.unusable || R.w < 1 || R.h < 1) return false;
    if (!SoftwareRenderer()) return false;
    if (SDL_GetRenderTarget(renderer_) != nullptr) return false;
    int tw = 0, th = 0;
    if (SDL_QueryTexture(rinkTexture, nullptr, nullptr, &tw, &th) != 0) return false;
    // Everything the prepared rink depends on; the figures' textures are
    // the match's own, so their addresses name them.
    std::vector<long long> plan{R.w, R.h, tw, th,
                                static_cast<long long>(std::hash<std::string>{}(model_.rinkTextureKey))};
    // The rink is described and baked at 0,0. Its place on screen isn't in the key, so moving the
    // view only changes which rows are shown and costs no new bake.
    const SDL_Rect local{0, 0, R.w, R.h};
    BenchesAndBoxes(local, false, &plan);
    // Five numbers are always there, so more than five means that the benches were noted. This has
    // to be read before the plan is moved away below.
    const bool seated = plan.size() > 5;
    if (plan != backdrop.key && !BakeBackdrop(rinkTexture, local, std::move(plan))) {
        backdrop.unusable = true;
        return false;
    }
    // Leaves the blend mode as drawing the benches directly would have, even on frames where the
    // baked rink is reused.
    if (seated) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    const int W = logicalWidth(), H = logicalHeight();
    // The lit frame covers every pixel of a window it is drawn on one to
    // one; the plain rink, or a scaled frame's borders, lie on black.
    SetDrawColour(renderer_, ui::kBlack);
    const auto plainRink = [&] {
        SDL_RenderClear(renderer_);
        return SDL_RenderCopy(renderer_, backdrop.plain, nullptr, &R) == 0;
    };
    if (!GameSettings().iceEffects) return plainRink();
    PrepareBackdropLight(W, H);
    if (backdrop.lightAdd.empty()) return plainRink();
    if (backdrop.frame == nullptr || backdrop.frameW != W || backdrop.frameH != H) {
        if (backdrop.frame != nullptr) SDL_DestroyTexture(backdrop.frame);
        backdrop.frame = SDL_CreateTexture(renderer_, ui::FrameFormat(renderer_), SDL_TEXTUREACCESS_STREAMING, W, H);
        if (backdrop.frame == nullptr) {
            backdrop.unusable = true;
            return false;
        }
        SDL_SetTextureBlendMode(backdrop.frame, SDL_BLENDMODE_NONE);
        backdrop.frameW = W;
        backdrop.frameH = H;
    }
    // Locked streaming memory needn't hold the last frame, so the loop below has to write every
    // pixel of every row.
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(backdrop.frame, nullptr, &pixels, &pitch) != 0) {
        backdrop.unusable = true;
        return false;
    }
    // The columns of the screen that the rink covers. With R.x at -20, a rink 1000 wide and a
    // screen 960 wide they run from 0 to 960; with nothing visible the two meet.
    const int x0 = std::clamp(R.x, 0, W), x1 = std::clamp(R.x + backdrop.rinkW, 0, W);
    for (int y = 0; y < H; ++y) {
        auto* out = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch);
        const std::size_t row = static_cast<std::size_t>(backdrop.lightRowOf[static_cast<std::size_t>(y)]) * W;
        const std::uint32_t* add = backdrop.lightAdd.data() + row;
        const std::uint16_t* mul = backdrop.lightMul.data() + row;
        const int ry = y - R.y;
        // Beside the rink the add alone is the light over black, already opaque, so a plain copy
        // is enough.
        if (ry < 0 || ry >= backdrop.rinkH || x0 >= x1) {
            std::copy(add, add + W, out);
            continue;
        }
        std::copy(add, add + x0, out);
        // Skips the columns lying left of the screen: with R.x at -20, x0 is 0 and reading starts
        // at column 20.
        const std::uint32_t* rink = backdrop.rink.data() + static_cast<std::size_t>(ry) * backdrop.rinkW + (x0 - R.x);
        LightRow(out + x0, rink, add + x0, mul + x0, x1 - x0);
        std::copy(add + x1, add + W, out + x1);
    }
    SDL_UnlockTexture(backdrop.frame);
    // The clear has to come before the copy, or it would wipe the frame.
    if (!ui::DrawsOneToOne(renderer_, W, H)) SDL_RenderClear(renderer_);
    const SDL_Rect all{0, 0, W, H};
    return SDL_RenderCopy(renderer_, backdrop.frame, nullptr, &all) == 0;
}
