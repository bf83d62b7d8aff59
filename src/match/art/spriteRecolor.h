// Recolouring the match's sprites: the fixed schemes the non-skater sprites
// are drawn in, the rule that turns two schemes and a jersey into colour
// swaps, the skin tones, the per-cell body resize, the swap pass and the 3x
// pixel-art magnifier, all over plain RGBA buffers (bytes R, G, B, A).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "league/jerseyRegistry.h"
#include "league/roster.h"

// The schemes the goalie and bench sprites are drawn in (the "from" side of
// their swaps) and the grey ramp of the road jersey.
const TeamJerseyColors& GoalieJerseyScheme();
const TeamJerseyColors& BenchJerseyScheme();
const std::vector<Rgb>& RoadRamp();

// The six skin tones, lightest first, and the key colour the sprites paint
// skin in.
inline constexpr std::array<Rgb, 6> kSkinTones{{
    {242, 213, 190}, {226, 188, 158}, {198, 152, 118}, {160, 112, 80}, {117, 79, 55}, {78, 52, 36}}};
inline constexpr Rgb kSkinKey{176, 104, 104};

// The swaps that dress sprites drawn in `from` in the jersey `kind` ("Home",
// "Away" or "Alternate"; any other text is the home jersey) of `to`.
std::vector<ColorSwap> JerseyRemapBetween(const TeamJerseyColors& from, const TeamJerseyColors& to,
                                          const std::string& kind);

// The swap from the skin key to tone t; a tone outside 0..5 gives the lightest.
ColorSwap SkinSwap(int tone);

namespace rink {

// Width and height factors of a body variant; (1, 1) is the plain sprite.
struct BodyScale {
    float width = 1.0f;
    float height = 1.0f;
};
// Body types 0..8: width by type mod 3, height by type / 3; any other type (1, 1).
BodyScale BodyScaleFor(int bodyType);

// A tightly packed RGBA image (pitch = width x 4).
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    int pitch() const { return width * 4; }
};

// The strip of `cells` equal cells resized cell by cell, nearest neighbour.
// Empty (width 0) when the input is empty or cells is below 1.
RgbaImage ResampleBody(const std::uint8_t* src, int width, int height, int pitch, int cells, BodyScale scale);

// Every pixel with alpha above 0 whose colour matches a swap's "from" takes
// the first match's "to"; alpha stays; each pixel is tested once.
void RecolorRgba(std::uint8_t* pixels, int width, int height, int pitch, const std::vector<ColorSwap>& swaps);

// Scale3x (AdvMAME3x) over whole pixels into a 3w x 3h image; pixels beyond
// the border count as the border pixel itself.
void Scale3xRgba(const std::uint8_t* src, int width, int height, int srcPitch, std::uint8_t* dst, int dstPitch);

// Whether a w x h image may be tripled under a renderer limit (0 or less: none).
bool TripledFits(int width, int height, int maxWidth, int maxHeight);

// The skin tone of a player: his stored tone 0..5, else drawn from his nationality.
int PlayerSkinTone(const Player& player);

// The tones of the first forward line (three) and first defence pair (two);
// -1 for an empty place.
std::array<int, 5> TopUnitTones(const Roster& roster);

}  // namespace rink
