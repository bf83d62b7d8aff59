// The centre-ice mark and the home crowd over RGBA buffers; see iceMark.h.
#include "match/art/iceMark.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#include "engine/paths.h"
#include "match/rinkMarkings.h"

namespace rink {

namespace mk = markings;

// The prefix decides which folder is searched: "intl_CAN" becomes the code "can" and yields only
// the flag path. The paths are only built here; whether a file exists is left to the caller.
std::vector<std::string> IceMarkPathsFor(const std::string& clubId) {
    std::string prefix;
    if (clubId.rfind("intlw_", 0) == 0) prefix = "intlw_";
    else if (clubId.rfind("intl_", 0) == 0) prefix = "intl_";
    std::string code;
    if (!prefix.empty()) code = clubId.substr(prefix.size());
    std::vector<std::string> out;
    // A bare prefix with no code after it falls through to the club paths. With a code the
    // function ends here, so a rejected code gives an empty list, not a club logo.
    if (!code.empty()) {
        for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (IsSafePathPart(code)) out.push_back("./assets/gfx/flags/" + code + ".png");
        return out;
    }
    if (!IsSafePathPart(clubId)) return out;
    out.push_back("data/custom/logos/" + clubId + ".png");
    out.push_back("./assets/gfx/clubcrests/" + clubId + ".png");
    return out;
}

// A height of 1440 gives 26.67, cut to 26; 540 gives 10, raised to 12.
int CenterIceAbbrPointSize(int screenHeight) {
    if (screenHeight <= 0) return 20;
    const int pt = static_cast<int>(static_cast<float>(screenHeight) / 1080.0f * 20.0f);
    return std::max(pt, 12);
}

// outW and outH are written only on success. For example, a 200 x 100 mark on a rink 1240 high
// scales by 2 to 400 x 200, over the 160 x 104 limit, and is drawn at 160 x 80.
bool FitCenterIceMark(int rinkW, int rinkH, int markW, int markH, int& outW, int& outH) {
    if (rinkW <= 0 || rinkH <= 0 || markW <= 0 || markH <= 0) return false;
    const float scale = static_cast<float>(rinkH) / static_cast<float>(mk::kGridHeight);
    const long long maxW = std::lround(static_cast<float>(mk::kMarkMaxGridW) * scale);
    const long long maxH = std::lround(static_cast<float>(mk::kMarkMaxGridH) * scale);
    long long w = std::lround(static_cast<float>(markW) * scale);
    long long h = std::lround(static_cast<float>(markH) * scale);
    if (w <= 0 || h <= 0 || maxW <= 0 || maxH <= 0) return false;
    if (h > maxH || w > maxW) {
        // Compares the aspect ratios by cross-multiplying, which avoids rounding: a mark narrower
        // than the box is bound by its height, any other by its width. The products are taken in
        // long long.
        if (w * maxH < maxW * h) {
            w = w * maxH / h;
            h = maxH;
        } else {
            h = h * maxW / w;
            w = maxW;
        }
        // The division truncates, so a very thin mark can shrink to nothing on its short side.
        if (w <= 0 || h <= 0) return false;
    }
    if (w > 16384 || h > 16384) return false;
    outW = static_cast<int>(w);
    outH = static_cast<int>(h);
    return true;
}

// Works in two passes: the mark is first resampled into a buffer of its own, then blended row by
// row, so the source mark is never changed.
bool CompositeCenterIceMarkRgba(std::uint8_t* rink, int rinkW, int rinkH, int rinkPitch, const std::uint8_t* mark,
                                int markW, int markH, int markPitch) {
    if (rink == nullptr || mark == nullptr || rinkPitch < rinkW * 4 || markPitch < markW * 4) return false;
    int w = 0, h = 0;
    if (!FitCenterIceMark(rinkW, rinkH, markW, markH, w, h)) return false;
    // The mark at its drawn size, sampled nearest-neighbour, alpha faded.
    std::vector<std::uint8_t> scaled(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        // Since y < h the result stays below markH, so the sample never leaves the mark.
        const int sy = static_cast<int>(static_cast<long long>(markH) * y / h);
        for (int x = 0; x < w; ++x) {
            const int sx = static_cast<int>(static_cast<long long>(markW) * x / w);
            std::uint8_t* d = scaled.data() + (static_cast<std::size_t>(y) * w + x) * 4;
            std::memcpy(d, mark + static_cast<std::size_t>(sy) * markPitch + static_cast<std::size_t>(sx) * 4, 4);
            // 217 / 255 is about 85 %: an alpha of 255 becomes 217, and an alpha of 1 truncates to
            // 0 and is skipped when blending.
            if (d[3] != 0) d[3] = static_cast<std::uint8_t>(d[3] * 217 / 255);
        }
    }
    const float scale = static_cast<float>(rinkH) / static_cast<float>(mk::kGridHeight);
    // The centre's x follows the image's width and its y the height, whereas the mark's size
    // follows the height alone.
    const long cx = std::lround(static_cast<float>(rinkW) * mk::kMarkCenterGridX / mk::kGridWidth);
    const long cy = std::lround(scale * mk::kMarkCenterGridY);
    const long left = cx - w / 2, top = cy - h / 2;
    for (int y = 0; y < h; ++y) {
        const long ty = top + y;
        // The mark may hang over the image's edge; rows and columns outside are skipped before any
        // pointer into the rink is formed.
        if (ty < 0 || ty >= rinkH) continue;
        for (int x = 0; x < w; ++x) {
            const long tx = left + x;
            if (tx < 0 || tx >= rinkW) continue;
            const std::uint8_t* m = scaled.data() + (static_cast<std::size_t>(y) * w + x) * 4;
            const unsigned a = m[3];
            if (a == 0) continue;
            std::uint8_t* r = rink + static_cast<std::size_t>(ty) * rinkPitch + static_cast<std::size_t>(tx) * 4;
            // The weights add up to 255 and the 127 rounds to nearest, so the result fits a byte.
            // The rink's own alpha is left alone.
            for (int c = 0; c < 3; ++c) r[c] = static_cast<std::uint8_t>((m[c] * a + r[c] * (255u - a) + 127u) / 255u);
        }
    }
    return true;
}

namespace {

// Matches red, green and blue exactly and ignores alpha; a shade off by one is no key colour.
const mk::KeyColour* KeyOf(const std::uint8_t* p) {
    for (const mk::KeyColour& k : mk::kCrowdKeys)
        if (p[0] == k.r && p[1] == k.g && p[2] == k.b) return &k;
    return nullptr;
}

// Scrambles the bits with wrapping unsigned arithmetic and no stored state, so the same block gets
// the same draw each time.
std::uint32_t Mix(std::uint32_t k) {
    std::uint32_t t = (k ^ (k >> 13)) * 1540483477u;
    return t ^ (t >> 15);
}

bool Inside(const mk::GridSpan& s, float u, float v) { return u >= s.x0 && u < s.x1 && v >= s.y0 && v < s.y1; }

}  // namespace

// Key-coloured pixels are first marked by walking inward from all four borders, then the seats
// among them are recoloured. Marking has to finish first, because painting replaces the very
// colours the walks look for.
int PaintHomeCrowd(std::uint8_t* pixels, int width, int height, int pitch, Rgb primary, Rgb secondary) {
    if (pixels == nullptr || width <= 0 || height <= 0 || pitch < width * 4) return 0;
    // The cell size in pixels, height / 620 rounded to nearest: 1 up to 929, 2 from 930.
    const int a = height >= 930 ? (height + 310) / 620 : 1;
    std::vector<std::uint8_t> mask(static_cast<std::size_t>(width) * height, 0);
    auto px = [&](int x, int y) { return pixels + static_cast<std::size_t>(y) * pitch + static_cast<std::size_t>(x) * 4; };
    auto flag = [&](int x, int y) -> std::uint8_t& { return mask[static_cast<std::size_t>(y) * width + x]; };
    for (int y = 0; y < height; ++y) {
        // Each walk stops at the first pixel that is no key colour, so the same colours further
        // in, cut off from the border along both row and column, stay unmarked.
        for (int x = 0; x < width && KeyOf(px(x, y)) != nullptr; ++x) flag(x, y) = 1;
        for (int x = width - 1; x >= 0 && KeyOf(px(x, y)) != nullptr; --x) flag(x, y) = 1;
    }
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height && KeyOf(px(x, y)) != nullptr; ++y) flag(x, y) = 1;
        for (int y = height - 1; y >= 0 && KeyOf(px(x, y)) != nullptr; --y) flag(x, y) = 1;
    }
    const int cols = width / a, rows = height / a;
    int painted = 0;
    for (int y = 0; y < height; ++y) {
        const int e = y / a;
        // Measured at the cell's centre, so all pixels of a cell fall on the same side of the
        // skipped areas.
        const float v = (static_cast<float>(e) + 0.5f) / static_cast<float>(rows);
        for (int x = 0; x < width; ++x) {
            const int g = x / a;
            const float u = (static_cast<float>(g) + 0.5f) / static_cast<float>(cols);
            if (Inside(mk::kCrowdSkipBoxes, u, v) || Inside(mk::kCrowdSkipBenches, u, v)) continue;
            if (flag(x, y) == 0) continue;
            std::uint8_t* p = px(x, y);
            const mk::KeyColour* key = KeyOf(p);
            // Key colours that are not seats carry the walks onward but keep their own colour.
            if (key == nullptr || !key->seat) continue;
            // Blocks of 3 x 3 cells share one k, and so one colour; at a height of 1240 that is 6
            // x 6 pixels.
            const std::uint32_t k = (static_cast<std::uint32_t>(e / 3) * 19349663u) ^ (static_cast<std::uint32_t>(g / 3) * 73856093u);
            // Remainders 0 to 44 pass, so about 45 blocks in 100 are repainted.
            if (Mix(k) % 100u > 44u) continue;
            // A second draw from an altered k keeps the choice of colour from following the draw
            // that let the block through; about 70 in 100 take the primary.
            const Rgb colour = Mix(k ^ 2654435769u) % 100u < 70u ? primary : secondary;
            // Every third diagonal of cells is darker, which gives texture inside a block: a
            // channel of 200 becomes 140 there and 190 elsewhere.
            const unsigned shade = (e + g) % 3 == 0 ? 70u : 95u;
            p[0] = static_cast<std::uint8_t>(colour.r * shade / 100u);
            p[1] = static_cast<std::uint8_t>(colour.g * shade / 100u);
            p[2] = static_cast<std::uint8_t>(colour.b * shade / 100u);
            ++painted;
        }
    }
    return painted;
}

}  // namespace rink
