// The shipped club crests: a shield in the club's two colours bearing its
// abbreviation, one per club of the built-in club table (national teams show
// their flag instead), written where the club logo loader looks for them.
#include "assetgen/assetGen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "league/defaultTeams.h"

namespace assetgen {

namespace {

constexpr int kSize = 128;
constexpr int kSub = 3;  // samples per pixel along each axis, for smooth edges
constexpr int kGrid = kSize * kSub;

// What a sample of the crest shows; the same for every club of one style.
enum class Layer : uint8_t { Outside, Edge, Ring, Field, Charge };

constexpr int kStyles = 4;  // band, chevron, pale, bend

// Half-width of the shield at height y (pixels), shrunk by `inset`; negative
// when y lies outside. Straight sides down to the shoulder, then a curve that
// narrows to a point at the foot.
float ShieldHalfWidth(float y, float inset) {
    const float top = 6.0f + inset, foot = 123.0f - inset * 1.5f, shoulder = 62.0f;
    const float halfWidth = 55.0f - inset;
    if (y < top || y > foot) return -1.0f;
    if (y <= shoulder) return halfWidth;
    const float t = (y - shoulder) / (foot - shoulder);
    return halfWidth * std::pow(1.0f - t * t, 0.62f) * (1.0f - 0.25f * t);
}

bool InShield(float x, float y, float inset) {
    const float w = ShieldHalfWidth(y, inset);
    return w >= 0.0f && std::fabs(x - 64.0f) <= w;
}

// Whether a field sample carries the secondary-colour charge of the style.
// Charges sit in the lower field so the abbreviation above stays clear.
bool InCharge(int style, float x, float y) {
    const float dx = x - 64.0f;
    switch (style) {
        case 0: return y >= 76.0f && y <= 90.0f;                                      // band
        case 1: { const float d = y - (72.0f + std::fabs(dx) * 0.55f); return d >= 0.0f && d <= 13.0f; }  // chevron
        case 2: return y >= 70.0f && std::fabs(dx) <= 9.0f;                           // pale
        default: return y >= 68.0f && std::fabs(dx + (y - 96.0f) * 0.9f) <= 9.0f;    // bend
    }
}

using LayerMap = std::vector<Layer>;

// The layers of every sample for one style; built once and reused for every
// club, so a crest costs only its colouring.
LayerMap BuildLayers(int style) {
    LayerMap map(static_cast<std::size_t>(kGrid) * kGrid, Layer::Outside);
    for (int sy = 0; sy < kGrid; ++sy)
        for (int sx = 0; sx < kGrid; ++sx) {
            const float x = (static_cast<float>(sx) + 0.5f) / kSub, y = (static_cast<float>(sy) + 0.5f) / kSub;
            Layer l = Layer::Outside;
            if (InShield(x, y, 9.0f)) l = InCharge(style, x, y) ? Layer::Charge : Layer::Field;
            else if (InShield(x, y, 3.0f)) l = Layer::Ring;
            else if (InShield(x, y, 0.0f)) l = Layer::Edge;
            map[static_cast<std::size_t>(sy) * kGrid + sx] = l;
        }
    return map;
}

bool ParseColour(const std::string& text, Rgba& out) {
    if (text.size() != 7 || text[0] != '#') return false;
    unsigned v = 0;
    for (std::size_t i = 1; i < 7; ++i) {
        const char c = text[i];
        unsigned d = 0;
        if (c >= '0' && c <= '9') d = static_cast<unsigned>(c - '0');
        else if (c >= 'A' && c <= 'F') d = static_cast<unsigned>(c - 'A' + 10);
        else if (c >= 'a' && c <= 'f') d = static_cast<unsigned>(c - 'a' + 10);
        else return false;
        v = v * 16 + d;
    }
    out = Rgba{static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v), 255};
    return true;
}

float Luma(Rgba c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

Rgba Darken(Rgba c, float keep) {
    return Rgba{static_cast<uint8_t>(c.r * keep), static_cast<uint8_t>(c.g * keep), static_cast<uint8_t>(c.b * keep),
                255};
}

// The lettering is the trim colour when it reads on the main colour, else
// white or near-black, whichever stands out more.
Rgba LetteringColour(Rgba field, Rgba trim) {
    if (std::fabs(Luma(field) - Luma(trim)) >= 70.0f) return trim;
    return Luma(field) < 128.0f ? Rgba{255, 255, 255, 255} : Rgba{17, 17, 17, 255};
}

uint32_t Fnv1a(const std::string& s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

// Crest files are named by club id, so only ids that are safe as a file name
// become one.
bool SafeFileStem(const std::string& id) {
    if (id.empty() || id.size() > 64) return false;
    return std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

bool IsNationalTeam(const std::string& id) { return id.rfind("intl_", 0) == 0 || id.rfind("intlw_", 0) == 0; }

// The abbreviation as an alpha mask the size of the crest, fitted into the
// upper field, and the same mask grown by a couple of pixels for its outline.
struct Lettering {
    std::vector<float> alpha, outline;
};

Lettering RenderLettering(TTF_Font* font, const std::string& text) {
    Lettering out{std::vector<float>(kSize * kSize, 0.0f), std::vector<float>(kSize * kSize, 0.0f)};
    if (font == nullptr || text.empty()) return out;
    SDL_Surface* raw = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (raw == nullptr) return out;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (s == nullptr) return out;
    // Trim the glyphs' empty rows and columns so the letters fill the box.
    int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
    auto srcAlpha = [s](int x, int y) {
        return static_cast<const uint8_t*>(s->pixels)[y * s->pitch + x * 4 + 3];
    };
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            if (srcAlpha(x, y) > 8) {
                x0 = std::min(x0, x); x1 = std::max(x1, x);
                y0 = std::min(y0, y); y1 = std::max(y1, y);
            }
    if (x1 >= x0 && y1 >= y0) {
        const float boxX = 22.0f, boxY = 24.0f, boxW = 84.0f, boxH = 38.0f;
        const float gw = static_cast<float>(x1 - x0 + 1), gh = static_cast<float>(y1 - y0 + 1);
        const float scale = std::min(boxW / gw, boxH / gh);
        const float dw = gw * scale, dh = gh * scale;
        const float ox = boxX + (boxW - dw) / 2.0f, oy = boxY + (boxH - dh) / 2.0f;
        // Each target pixel averages the source pixels it covers (4x4 taps).
        for (int ty = 0; ty < kSize; ++ty)
            for (int tx = 0; tx < kSize; ++tx) {
                float sum = 0.0f;
                for (int j = 0; j < 4; ++j)
                    for (int i = 0; i < 4; ++i) {
                        const float sx = (static_cast<float>(tx) + (i + 0.5f) / 4.0f - ox) / scale + x0;
                        const float sy = (static_cast<float>(ty) + (j + 0.5f) / 4.0f - oy) / scale + y0;
                        const int ix = static_cast<int>(std::floor(sx)), iy = static_cast<int>(std::floor(sy));
                        if (ix >= x0 && ix <= x1 && iy >= y0 && iy <= y1) sum += srcAlpha(ix, iy) / 255.0f;
                    }
                out.alpha[ty * kSize + tx] = sum / 16.0f;
            }
        constexpr int r = 2;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                float m = 0.0f;
                for (int dy = -r; dy <= r; ++dy)
                    for (int dx = -r; dx <= r; ++dx) {
                        const int xx = x + dx, yy = y + dy;
                        if (dx * dx + dy * dy > r * r + 1 || xx < 0 || yy < 0 || xx >= kSize || yy >= kSize) continue;
                        m = std::max(m, out.alpha[yy * kSize + xx]);
                    }
                out.outline[y * kSize + x] = m;
            }
    }
    SDL_FreeSurface(s);
    return out;
}

Rgba Mix(Rgba under, Rgba over, float a) {
    auto ch = [a](uint8_t u, uint8_t o) {
        return static_cast<uint8_t>(std::lround(static_cast<float>(u) + (static_cast<float>(o) - u) * a));
    };
    return Rgba{ch(under.r, over.r), ch(under.g, over.g), ch(under.b, over.b), under.a};
}

void DrawCrest(Canvas& canvas, const LayerMap& layers, const Lettering& letters, Rgba primary, Rgba secondary) {
    const Rgba edge = Darken(Luma(primary) < 60.0f ? secondary : primary, 0.45f);
    const Rgba ink = LetteringColour(primary, secondary);
    const Rgba inkOutline = Luma(ink) > 128.0f ? Darken(primary, 0.35f) : Rgba{240, 240, 240, 255};
    for (int py = 0; py < kSize; ++py)
        for (int px = 0; px < kSize; ++px) {
            float r = 0, g = 0, b = 0;
            int covered = 0;
            for (int j = 0; j < kSub; ++j)
                for (int i = 0; i < kSub; ++i) {
                    const Layer l = layers[static_cast<std::size_t>(py * kSub + j) * kGrid + px * kSub + i];
                    if (l == Layer::Outside) continue;
                    const Rgba c = l == Layer::Edge ? edge : (l == Layer::Ring || l == Layer::Charge) ? secondary : primary;
                    r += c.r; g += c.g; b += c.b;
                    ++covered;
                }
            if (covered == 0) continue;
            Rgba c{static_cast<uint8_t>(r / covered), static_cast<uint8_t>(g / covered),
                   static_cast<uint8_t>(b / covered), static_cast<uint8_t>(255 * covered / (kSub * kSub))};
            const int k = py * kSize + px;
            if (letters.outline[k] > 0.0f) c = Mix(c, inkOutline, letters.outline[k]);
            if (letters.alpha[k] > 0.0f) c = Mix(c, ink, letters.alpha[k]);
            canvas.Set(px, py, c);
        }
}

}  // namespace

VELMORA_ASSET_GENERATOR(GenerateClubCrests) {
    const std::filesystem::path fontPath = SystemFontPath();
    TTF_Font* font = fontPath.empty() ? nullptr : TTF_OpenFont(fontPath.string().c_str(), 72);
    if (font == nullptr) {
        std::fprintf(stderr, "assetgen: no font for the club crests (install fonts-dejavu-core)\n");
        ++ctx.failures;
    }
    std::array<LayerMap, kStyles> layers;
    for (int s = 0; s < kStyles; ++s) layers[s] = BuildLayers(s);

    for (const TeamInfo& club : DefaultTeams()) {
        if (IsNationalTeam(club.TeamID)) continue;
        if (!SafeFileStem(club.TeamID)) {
            std::fprintf(stderr, "assetgen: club id '%s' is not a safe file name; no crest\n", club.TeamID.c_str());
            ++ctx.failures;
            continue;
        }
        Rgba primary{}, secondary{};
        if (!ParseColour(club.PrimaryColor, primary) || !ParseColour(club.SecondaryColor, secondary)) {
            std::fprintf(stderr, "assetgen: club '%s' has no usable colours; grey crest\n", club.TeamID.c_str());
            primary = Rgba{90, 90, 90, 255};
            secondary = Rgba{220, 220, 220, 255};
        }
        const Lettering letters = RenderLettering(font, club.Abbr);
        Canvas crest(kSize, kSize);
        DrawCrest(crest, layers[Fnv1a(club.TeamID) % kStyles], letters, primary, secondary);
        crest.SavePng(ctx, "gfx/clubcrests/" + club.TeamID + ".png");
    }
    if (font != nullptr) TTF_CloseFont(font);
}

}  // namespace assetgen
