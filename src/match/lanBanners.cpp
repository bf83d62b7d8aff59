// The host's banners as its joiners show them.
#include "match/lanBanners.h"

#include <algorithm>
#include <cmath>

#include "engine/utf8Text.h"
#include "match/rinkModel.h"

namespace rink {

std::vector<std::uint8_t> EncodeLanBanner(const LanBanner& banner) {
    std::size_t length = 0;
    while (length < banner.text.size()) {
        const std::size_t next = length + norvik::Utf8CharLength(banner.text, length);
        if (next > kLanBannerTextMax) break;
        length = next;
    }
    std::vector<std::uint8_t> out{kLanBannerTag, banner.which, static_cast<std::uint8_t>(banner.tenths & 0xFF),
                                  static_cast<std::uint8_t>(banner.tenths >> 8), static_cast<std::uint8_t>(length)};
    out.insert(out.end(), banner.text.begin(), banner.text.begin() + static_cast<std::ptrdiff_t>(length));
    return out;
}

bool DecodeLanBanner(const std::uint8_t* bytes, int size, LanBanner& out) {
    if (bytes == nullptr || size < 5 || bytes[0] != kLanBannerTag || bytes[1] != kLanGoalieBanner) return false;
    const std::size_t length = bytes[4];
    if (length > kLanBannerTextMax || static_cast<std::size_t>(size) != 5 + length) return false;
    out.which = bytes[1];
    out.tenths = static_cast<std::uint16_t>(bytes[2] | bytes[3] << 8);
    out.text.assign(reinterpret_cast<const char*>(bytes + 5), length);
    return true;
}

std::vector<std::uint8_t> NetBannerDue(RinkModel& m) {
    if (m.banners.goalieChangeSerial == m.lan.goalieBannerSent) return {};
    m.lan.goalieBannerSent = m.banners.goalieChangeSerial;
    const float seconds = std::clamp(m.banners.goalieChangeSeconds, 0.0f, 6000.0f);
    return EncodeLanBanner(
        LanBanner{kLanGoalieBanner, static_cast<std::uint16_t>(std::lround(seconds * 10.0f)), m.banners.goalieChangeText});
}

void NetResendBanners(RinkModel& m) {
    if (m.banners.goalieChangeSeconds > 0.0f) m.lan.goalieBannerSent = m.banners.goalieChangeSerial - 1;
}

void TakeLanBanner(RinkModel& m, const LanBanner& banner) {
    m.banners.goalieChangeText = banner.text;
    m.banners.goalieChangeSeconds = static_cast<float>(banner.tenths) / 10.0f;
}

}  // namespace rink
