// The blended fill by hand: the frame's pixels under the rectangle read
// into a streaming texture, blended in place and copied back unblended.
#include "ui/blendedFills.h"

#include <algorithm>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "ui/frameLayout.h"

namespace {

// Below this many pixels the read and the copy cost about what SDL's own
// blend does.
constexpr int kByHandFrom = 2048;

}  // namespace

namespace ui {

void BlendPixelsUnder(std::uint32_t* pixels, int n, std::uint32_t colour, unsigned a, std::uint32_t keep) {
    const unsigned kept = 255u - a;
    int x = 0;
#if defined(__SSE2__)
    // c * kept / 255 truncated is (p + 1 + (p >> 8)) >> 8 for p = c * kept,
    // exactly, over every p up to 255 x 255.
    const __m128i zero = _mm_setzero_si128();
    const __m128i k = _mm_set1_epi16(static_cast<short>(kept));
    const __m128i one = _mm_set1_epi16(1);
    const __m128i add = _mm_set1_epi32(static_cast<int>(colour));
    const __m128i mask = _mm_set1_epi32(static_cast<int>(keep));
    for (; x + 4 <= n; x += 4) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + x));
        __m128i lo = _mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), k);
        __m128i hi = _mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), k);
        lo = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(lo, one), _mm_srli_epi16(lo, 8)), 8);
        hi = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(hi, one), _mm_srli_epi16(hi, 8)), 8);
        // No channel passes 255: its share and the colour's add to at most a + kept.
        const __m128i sum = _mm_add_epi8(_mm_packus_epi16(lo, hi), add);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + x), _mm_and_si128(sum, mask));
    }
#endif
    for (; x < n; ++x) {
        const std::uint32_t d = pixels[x];
        std::uint32_t v = 0;
        for (int shift = 0; shift < 32; shift += 8) v |= ((d >> shift & 255u) * kept / 255u) << shift;
        pixels[x] = (v + colour) & keep;
    }
}

}  // namespace ui

BlendedFills::~BlendedFills() { Clear(); }

void BlendedFills::Clear() {
    unusable_ = false;
    if (scratch_ != nullptr) SDL_DestroyTexture(scratch_);
    scratch_ = nullptr;
    renderer_ = nullptr;
    format_ = SDL_PIXELFORMAT_UNKNOWN;
    w_ = h_ = 0;
}

void BlendedFills::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) Clear();
}

void BlendedFills::Fill(SDL_Renderer* renderer, const SDL_Rect& rect, SDL_Color colour) {
    if (renderer == nullptr) return;
    // An opaque colour replaces what is under it, which the unblended fill
    // does at the speed of a copy; a clear one leaves every pixel as it was.
    if (colour.a == 255) {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
        SDL_RenderFillRect(renderer, &rect);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
    if (colour.a == 0 || FillByHand(renderer, rect, colour)) return;
    SDL_RenderFillRect(renderer, &rect);
}

bool BlendedFills::FillByHand(SDL_Renderer* renderer, const SDL_Rect& rect, SDL_Color colour) {
    if (!enabled_ || rect.w <= 0 || rect.h <= 0 || static_cast<long long>(rect.w) * rect.h < kByHandFrom) return false;
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) == 0) return false;
    if (SDL_GetRenderTarget(renderer) != nullptr || SDL_RenderIsClipEnabled(renderer)) return false;
    // The read and the copy must land on the very pixels the fill would:
    // the window's whole output, unscaled, in a layout the blend knows.
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    const Uint32 format = window != nullptr ? SDL_GetWindowPixelFormat(window) : Uint32{SDL_PIXELFORMAT_UNKNOWN};
    if (format != SDL_PIXELFORMAT_RGB888 && format != SDL_PIXELFORMAT_ARGB8888) return false;
    int outW = 0, outH = 0;
    if (SDL_GetRendererOutputSize(renderer, &outW, &outH) != 0 || !ui::DrawsOneToOne(renderer, outW, outH))
        return false;
    const SDL_Rect all{0, 0, outW, outH};
    SDL_Rect part{};
    if (!SDL_IntersectRect(&rect, &all, &part)) return true;  // none of it is on the frame
    if (!Scratch(renderer, format, part.w, part.h)) return false;
    const SDL_Rect corner{0, 0, part.w, part.h};
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(scratch_, &corner, &pixels, &pitch) != 0) return false;
    if (SDL_RenderReadPixels(renderer, &part, format, pixels, pitch) != 0) {
        SDL_UnlockTexture(scratch_);
        return false;
    }
    // SDL blends the colour premultiplied, truncated; a window without
    // alpha gets 0 in its spare byte.
    const unsigned a = colour.a;
    const bool alpha = format == SDL_PIXELFORMAT_ARGB8888;
    const std::uint32_t premultiplied = (alpha ? a << 24 : 0u) | (colour.r * a / 255u) << 16 |
                                        (colour.g * a / 255u) << 8 | colour.b * a / 255u;
    const std::uint32_t keep = alpha ? 0xffffffffu : 0x00ffffffu;
    for (int y = 0; y < part.h; ++y)
        ui::BlendPixelsUnder(reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch),
                             part.w, premultiplied, a, keep);
    SDL_UnlockTexture(scratch_);
    return SDL_RenderCopy(renderer, scratch_, &corner, &part) == 0;
}

bool BlendedFills::Scratch(SDL_Renderer* renderer, Uint32 format, int w, int h) {
    if (scratch_ != nullptr && renderer == renderer_ && format == format_ && w <= w_ && h <= h_) return true;
    if (unusable_) return false;
    // Grown to the largest rectangle asked for so far, so the panels of one
    // frame share one texture.
    if (renderer == renderer_ && format == format_) {
        w = std::max(w, w_);
        h = std::max(h, h_);
    }
    Clear();
    scratch_ = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (scratch_ == nullptr) {
        unusable_ = true;  // SDL fills from now on, rather than trying every frame
        return false;
    }
    SDL_SetTextureBlendMode(scratch_, SDL_BLENDMODE_NONE);
    renderer_ = renderer;
    format_ = format;
    w_ = w;
    h_ = h;
    return true;
}
