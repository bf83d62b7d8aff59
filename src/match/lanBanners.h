// The banners a LAN joiner shows as the host shows them: the host sends the
// text and how long it stands whenever it puts one up, so the joiner's banner
// comes and goes with the host's and reads the host's words.
//   byte 0     kLanBannerTag (10), host -> client, vital
//   byte 1     which banner: 1 the goalie change
//   bytes 2-3  tenths of a second it stands from now, u16 little-endian (0: gone)
//   byte 4     n, the text's length, at most kLanBannerTextMax
//   n bytes    the text, UTF-8
// A joiner without the tag ignores it and shows its own banner for the host's event.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class RinkModel;

namespace rink {

inline constexpr std::uint8_t kLanBannerTag = 10;
inline constexpr std::uint8_t kLanGoalieBanner = 1;
inline constexpr std::size_t kLanBannerTextMax = 200;

struct LanBanner {
    std::uint8_t which = kLanGoalieBanner;
    std::uint16_t tenths = 0;
    std::string text;

    bool operator==(const LanBanner&) const = default;
};

// A text past kLanBannerTextMax bytes is cut at a character's start.
std::vector<std::uint8_t> EncodeLanBanner(const LanBanner& banner);
// False, with out untouched, for another tag, banner or size.
bool DecodeLanBanner(const std::uint8_t* bytes, int size, LanBanner& out);

// Host: the goalie-change banner as it stands now, when it was put up since
// it was last sent; empty otherwise.
std::vector<std::uint8_t> NetBannerDue(RinkModel& match);
// Host: a seat that starts from the bundle gets the banner still up.
void NetResendBanners(RinkModel& match);
// Client: shows a banner as the host sent it.
void TakeLanBanner(RinkModel& match, const LanBanner& banner);

}  // namespace rink
