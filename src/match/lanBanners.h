// The banners a LAN joiner shows as the host shows them: the host sends the
// text and how long it stands whenever it puts one up, so the joiner's banner
// comes and goes with the host's and reads the host's words.
//   byte 0     kLanBannerTag (10), host -> client, vital
//   byte 1     which banner: 1 the goalie change
//   bytes 2-3  tenths of a second it stands from now, u16 little-endian (0: gone)
//   byte 4     n, the text's length, at most kLanBannerTextMax
//   n bytes    the text, UTF-8
// A joiner without the tag ignores it and shows its own banner for the host's event.
//
// The lines over the ice (an injury, the goalie being replaced, a seat
// changed or left) go whole whenever one comes or goes:
//   byte 0     kLanBannerTag (10), host -> client, vital
//   byte 1     kLanFlashList (2)
//   byte 2     m, the number of lines, at most kLanFlashLinesMax
//   m times    kind (u8: 0 a line, 1 the goalie being replaced), tenths of a
//              second left (u16 little-endian), text length (u8, at most
//              kLanFlashTextMax), the text (UTF-8)
// A joiner that reads only the goalie change drops it (another "which") and
// makes its own lines from the host's events, as before.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class RinkModel;

namespace rink {

inline constexpr std::uint8_t kLanBannerTag = 10;
inline constexpr std::uint8_t kLanGoalieBanner = 1;
inline constexpr std::size_t kLanBannerTextMax = 200;
inline constexpr std::uint8_t kLanFlashList = 2;
inline constexpr std::size_t kLanFlashLinesMax = 6;
inline constexpr std::size_t kLanFlashTextMax = 120;

// One line over the ice as it travels.
struct LanFlash {
    std::uint8_t kind = 0;
    std::uint16_t tenths = 0;
    std::string text;

    bool operator==(const LanFlash&) const = default;
};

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

// The first kLanFlashLinesMax lines, each text cut at a character's start
// past kLanFlashTextMax bytes.
std::vector<std::uint8_t> EncodeLanFlashes(const std::vector<LanFlash>& lines);
// False, with out untouched, for another tag or list, a count past the most,
// or a length that runs past the message or leaves bytes over.
bool DecodeLanFlashes(const std::uint8_t* bytes, int size, std::vector<LanFlash>& out);

// Host: the goalie-change banner as it stands now, when it was put up since
// it was last sent; empty otherwise.
std::vector<std::uint8_t> NetBannerDue(RinkModel& match);
// Host: the lines over the ice when one came or went since they were last
// sent (the first time, whatever they are); empty otherwise.
std::vector<std::uint8_t> NetFlashesDue(RinkModel& match);
// Host: a seat that starts from the bundle gets the banner and the lines still up.
void NetResendBanners(RinkModel& match);
// Client: shows a banner as the host sent it.
void TakeLanBanner(RinkModel& match, const LanBanner& banner);
// Client: shows the host's lines over the ice in place of its own, from now on.
void TakeLanFlashes(RinkModel& match, const std::vector<LanFlash>& lines);

}  // namespace rink
