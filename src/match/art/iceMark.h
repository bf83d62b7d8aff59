// Baking the home club into the rink image, over RGBA buffers: where its
// centre-ice mark comes from, how the mark is fitted and blended onto the
// ice, the point size of the abbreviation drawn when no mark image exists,
// and the crowd repainted in the club's colours.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "league/jerseyRegistry.h"

namespace rink {

// The candidate images of a club's centre-ice mark, in the order they are
// tried: a national team ("intl_" or "intlw_" and a code) its flag; any other
// club the user's logo, then its crest. A code or club id that cannot name a
// file (outside [a-z0-9_-]{1,64} once lower-cased) gives no candidate for it.
std::vector<std::string> IceMarkPathsFor(const std::string& clubId);

// The point size of the abbreviation for a screen height: 20 at 0 or less,
// else height / 1080 x 20 (truncated), at least 12.
int CenterIceAbbrPointSize(int screenHeight);

// The size a mark of markW x markH is drawn at on a rink image rinkH high:
// scaled by rinkH / 620, then fitted into 80 x 52 (scaled) keeping its
// aspect. False when nothing can be drawn.
bool FitCenterIceMark(int rinkW, int rinkH, int markW, int markH, int& outW, int& outH);

// Blends the mark (scaled to the fitted size, its alpha faded to 85 %) onto
// the rink around the centre spot. True when it was drawn, even when every
// pixel was clipped or transparent. Both buffers are RGBA with their pitches.
bool CompositeCenterIceMarkRgba(std::uint8_t* rink, int rinkW, int rinkH, int rinkPitch, const std::uint8_t* mark,
                                int markW, int markH, int markPitch);

// Repaints the seats joined to the image border in blocks of the two colours;
// the number of pixels it repainted (0 for a bad buffer).
int PaintHomeCrowd(std::uint8_t* pixels, int width, int height, int pitch, Rgb primary, Rgb secondary);

}  // namespace rink
