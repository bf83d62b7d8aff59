// Sprite recolouring over RGBA buffers; see spriteRecolor.h.
#include "match/art/spriteRecolor.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "league/skinTones.h"

// Built on the first call and kept for the rest of the run, so the returned reference stays valid
// and each caller sees the same object.
const TeamJerseyColors& GoalieJerseyScheme() {
    static const TeamJerseyColors scheme{
        "goalie", {{61, 98, 165}, {32, 55, 107}, {1, 10, 45}}, {{230, 240, 242}, {196, 204, 216}, {168, 176, 188}}};
    return scheme;
}

const TeamJerseyColors& BenchJerseyScheme() {
    static const TeamJerseyColors scheme{"bench", {{238, 238, 238}, {176, 176, 176}}, {{61, 80, 140}, {32, 55, 107}}};
    return scheme;
}

const std::vector<Rgb>& RoadRamp() {
    static const std::vector<Rgb> ramp{{238, 238, 238}, {176, 176, 176}, {112, 112, 112}};
    return ramp;
}

namespace {

// Pairs the shades by position. When the target list is shorter, its last shade is repeated: three
// shades onto two use targets 0, 1, 1. If either list is empty nothing is added, and those pixels
// keep the colour they were painted in.
void AddSwaps(std::vector<ColorSwap>& out, const std::vector<Rgb>& from, const std::vector<Rgb>& to) {
    if (from.empty() || to.empty()) return;
    for (std::size_t i = 0; i < from.size(); ++i) out.push_back({from[i], to[std::min(i, to.size() - 1)]});
}

}  // namespace

std::vector<ColorSwap> JerseyRemapBetween(const TeamJerseyColors& from, const TeamJerseyColors& to,
                                          const std::string& kind) {
    std::vector<ColorSwap> swaps;
    // The alternate jersey crosses the lists: the main shades take the club's secondary colours
    // and the trim takes its primary ones.
    if (kind == "Alternate") {
        AddSwaps(swaps, from.primary, to.secondary);
        AddSwaps(swaps, from.secondary, to.primary);
    } else if (kind == "Away") {
        // The road jersey's main shades turn grey whatever the club, so the club's primary colour
        // moves to the trim. A scheme with two main shades uses only the first two greys.
        AddSwaps(swaps, from.primary, RoadRamp());
        AddSwaps(swaps, from.secondary, to.primary);
    } else {
        AddSwaps(swaps, from.primary, to.primary);
        AddSwaps(swaps, from.secondary, to.secondary);
    }
    return swaps;
}

ColorSwap SkinSwap(int tone) {
    const int t = tone >= 0 && tone < static_cast<int>(kSkinTones.size()) ? tone : 0;
    return {kSkinKey, kSkinTones[static_cast<std::size_t>(t)]};
}

namespace rink {

BodyScale BodyScaleFor(int bodyType) {
    // Type 5 has width index 5 % 3 = 2 and height index 5 / 3 = 1, giving (1.05, 1.0); type 4 is
    // the plain size. The range check keeps both indexes inside the tables.
    if (bodyType < 0 || bodyType > 8) return {};
    static constexpr float kWidth[3] = {0.95f, 1.0f, 1.05f};
    static constexpr float kHeight[3] = {0.93f, 1.0f, 1.07f};
    return {kWidth[bodyType % 3], kHeight[bodyType / 3]};
}

RgbaImage ResampleBody(const std::uint8_t* src, int width, int height, int pitch, int cells, BodyScale scale) {
    RgbaImage out;
    // A pitch shorter than a row of pixels is refused too, because the reads below would otherwise
    // run past the end of the buffer.
    if (src == nullptr || width <= 0 || height <= 0 || cells < 1 || pitch < width * 4) return out;
    // Whole cells only: a strip 100 wide with 3 cells has cells of 33, and its last column is not
    // used. With more cells than columns m is 0, and each cell then becomes one column wide.
    const int m = width / cells;
    const long newCellRaw = std::lround(static_cast<double>(m) * scale.width);
    int newCell = 0;
    if (newCellRaw <= 0) {
        out.width = cells;
        newCell = 1;
    } else {
        // The cap is applied per cell, not to the whole strip, so that all cells keep the same
        // width and a caller can still find cell j at j * newCell.
        newCell = static_cast<int>(std::min<long>(newCellRaw, 16384 / cells));
        out.width = cells * newCell;
    }
    const long newHeightRaw = std::lround(static_cast<double>(height) * scale.height);
    out.height = static_cast<int>(std::clamp<long>(newHeightRaw, 1, 16384));
    out.pixels.assign(static_cast<std::size_t>(out.width) * out.height * 4, 0);
    for (int y = 0; y < out.height; ++y) {
        // First row maps to first row and last to last: 4 rows stretched to 8 take source row 0
        // for y = 0, row 1 for y = 3 and row 3 for y = 7. A single output row takes the middle
        // one, which also avoids dividing by zero.
        const int sy = out.height == 1 ? (height - 1) / 2 : static_cast<int>(static_cast<long long>(y) * (height - 1) / (out.height - 1));
        for (int j = 0; j < cells; ++j) {
            for (int k = 0; k < newCell; ++k) {
                const int inCell = newCell == 1 ? (m - 1) / 2 : static_cast<int>(static_cast<long long>(k) * (m - 1) / (newCell - 1));
                // Sampling is counted from the cell's own start, so a neighbouring cell never
                // bleeds in when cells have at least one column. The clamp covers cells of width
                // 0.
                const int sx = std::clamp(j * m + std::max(inCell, 0), 0, width - 1);
                const std::uint8_t* s = src + static_cast<std::size_t>(sy) * pitch + static_cast<std::size_t>(sx) * 4;
                std::uint8_t* d = out.pixels.data() + (static_cast<std::size_t>(y) * out.width + j * newCell + k) * 4;
                std::memcpy(d, s, 4);
            }
        }
    }
    return out;
}

void RecolorRgba(std::uint8_t* pixels, int width, int height, int pitch, const std::vector<ColorSwap>& swaps) {
    if (pixels == nullptr || swaps.empty() || width <= 0 || height <= 0) return;
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = pixels + static_cast<std::size_t>(y) * pitch;
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = row + x * 4;
            // Fully transparent pixels keep whatever colour bytes they hold.
            if (p[3] == 0) continue;
            for (const ColorSwap& s : swaps) {
                if (p[0] == s.from.r && p[1] == s.from.g && p[2] == s.from.b) {
                    p[0] = s.to.r;
                    p[1] = s.to.g;
                    p[2] = s.to.b;
                    // Stopping at the first match keeps swaps from chaining: with A to B and B to
                    // C in the list, a pixel of colour A ends as B, not C.
                    break;
                }
            }
        }
    }
}

namespace {

// The four bytes are copied into one integer, which needs no alignment of the buffer. Callers only
// compare and copy these values, so byte order does not matter, but alpha counts in the
// comparison: equal colours with different alpha are different pixels.
std::uint32_t PixelAt(const std::uint8_t* src, int width, int height, int pitch, int x, int y) {
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    std::uint32_t v;
    std::memcpy(&v, src + static_cast<std::size_t>(y) * pitch + static_cast<std::size_t>(x) * 4, 4);
    return v;
}

}  // namespace

void Scale3xRgba(const std::uint8_t* src, int width, int height, int srcPitch, std::uint8_t* dst, int dstPitch) {
    // The destination needs 3 * height rows of at least width * 12 bytes, and must not overlap the
    // source, whose neighbours are still read while output is written.
    if (src == nullptr || dst == nullptr || width <= 0 || height <= 0) return;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // A B C / D E F / G H I around the source pixel E.
            const std::uint32_t A = PixelAt(src, width, height, srcPitch, x - 1, y - 1);
            const std::uint32_t B = PixelAt(src, width, height, srcPitch, x, y - 1);
            const std::uint32_t C = PixelAt(src, width, height, srcPitch, x + 1, y - 1);
            const std::uint32_t D = PixelAt(src, width, height, srcPitch, x - 1, y);
            const std::uint32_t E = PixelAt(src, width, height, srcPitch, x, y);
            const std::uint32_t F = PixelAt(src, width, height, srcPitch, x + 1, y);
            const std::uint32_t G = PixelAt(src, width, height, srcPitch, x - 1, y + 1);
            const std::uint32_t H = PixelAt(src, width, height, srcPitch, x, y + 1);
            const std::uint32_t I = PixelAt(src, width, height, srcPitch, x + 1, y + 1);
            std::uint32_t e[9] = {E, E, E, E, E, E, E, E, E};
            // When opposite neighbours are equal no diagonal edge is assumed, and the pixel
            // becomes a plain 3x3 block. Otherwise a corner takes the colour of its two adjoining
            // sides if they agree, and the middle of a side is filled only where the far corner
            // differs from E. The centre e[4] stays E.
            if (B != H && D != F) {
                e[0] = D == B ? D : E;
                e[1] = (D == B && E != C) || (B == F && E != A) ? B : E;
                e[2] = B == F ? F : E;
                e[3] = (D == B && E != G) || (D == H && E != A) ? D : E;
                e[5] = (B == F && E != I) || (H == F && E != C) ? F : E;
                e[6] = D == H ? D : E;
                e[7] = (D == H && E != I) || (H == F && E != G) ? H : E;
                e[8] = H == F ? F : E;
            }
            for (int r = 0; r < 3; ++r) {
                std::uint8_t* row = dst + static_cast<std::size_t>(y * 3 + r) * dstPitch + static_cast<std::size_t>(x) * 12;
                std::memcpy(row, &e[r * 3], 12);
            }
        }
    }
}

bool TripledFits(int width, int height, int maxWidth, int maxHeight) {
    if (width <= 0 || height <= 0) return false;
    // Tripled in 64 bits so a huge size cannot overflow. Under a limit of 16384, a width of 5000
    // gives 15000 and fits, while 6000 gives 18000 and does not.
    const long long w3 = 3LL * width, h3 = 3LL * height;
    if (maxWidth > 0 && w3 > maxWidth) return false;
    if (maxHeight > 0 && h3 > maxHeight) return false;
    return true;
}

int PlayerSkinTone(const Player& player) { return ResolveSkinTone(player.skinTone, player.nationality, player.key); }

std::array<int, 5> TopUnitTones(const Roster& roster) {
    std::array<int, 5> tones{};
    const Player* places[5] = {&roster.lines[0][0], &roster.lines[0][1], &roster.lines[0][2], &roster.pairs[0][0],
                               &roster.pairs[0][1]};
    // An empty place gets -1 rather than 0, since 0 is a real tone. The order is the line's three
    // forwards, then the pair.
    for (int i = 0; i < 5; ++i) tones[static_cast<std::size_t>(i)] = places[i]->IsEmpty() ? -1 : PlayerSkinTone(*places[i]);
    return tones;
}

}  // namespace rink
