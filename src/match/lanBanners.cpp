// The host's banners as its joiners show them.
#include "match/lanBanners.h"

#include <algorithm>
#include <cmath>

#include "engine/utf8Text.h"
#include "match/rinkModel.h"

namespace rink {

namespace {

// How much of a text fits in most bytes without cutting a character.
std::size_t FittingLength(const std::string& text, std::size_t most) {
    // The length advances by whole characters: with 200 bytes allowed, a two-byte character
    // starting at byte 199 is left out and the result is 199.
    std::size_t length = 0;
    while (length < text.size()) {
        const std::size_t next = length + norvik::Utf8CharLength(text, length);
        if (next > most) break;
        length = next;
    }
    return length;
}

}  // namespace

std::vector<std::uint8_t> EncodeLanBanner(const LanBanner& banner) {
    const std::size_t length = FittingLength(banner.text, kLanBannerTextMax);
    // Sized once and filled in place: growing a five-byte vector by the text
    // makes GCC 12 at -O3 warn of a copy past its end that never happens.
    std::vector<std::uint8_t> out(5 + length);
    out[0] = kLanBannerTag;
    out[1] = banner.which;
    // The low byte goes first: 300 tenths travel as 44 and 1, since 1 * 256 + 44 is 300.
    out[2] = static_cast<std::uint8_t>(banner.tenths & 0xFF);
    out[3] = static_cast<std::uint8_t>(banner.tenths >> 8);
    // One byte is enough for the length because kLanBannerTextMax is 200.
    out[4] = static_cast<std::uint8_t>(length);
    std::copy_n(banner.text.begin(), length, out.begin() + 5);
    return out;
}

bool DecodeLanBanner(const std::uint8_t* bytes, int size, LanBanner& out) {
    // The size is checked before any byte is read, and out is written only after the last check,
    // which is what leaves it untouched on failure.
    if (bytes == nullptr || size < 5 || bytes[0] != kLanBannerTag || bytes[1] != kLanGoalieBanner) return false;
    const std::size_t length = bytes[4];
    // The size must match exactly; a message with bytes left over is refused like one cut short.
    if (length > kLanBannerTextMax || static_cast<std::size_t>(size) != 5 + length) return false;
    out.which = bytes[1];
    out.tenths = static_cast<std::uint16_t>(bytes[2] | bytes[3] << 8);
    out.text.assign(reinterpret_cast<const char*>(bytes + 5), length);
    return true;
}

std::vector<std::uint8_t> EncodeLanFlashes(const std::vector<LanFlash>& lines) {
    // The count byte has to be the capped number, since the decoder reads just that many lines and
    // refuses bytes left over.
    const std::size_t count = std::min(lines.size(), kLanFlashLinesMax);
    std::vector<std::uint8_t> out{kLanBannerTag, kLanFlashList, static_cast<std::uint8_t>(count)};
    for (std::size_t i = 0; i < count; ++i) {
        const LanFlash& line = lines[i];
        const std::size_t length = FittingLength(line.text, kLanFlashTextMax);
        out.push_back(line.kind);
        out.push_back(static_cast<std::uint8_t>(line.tenths & 0xFF));
        out.push_back(static_cast<std::uint8_t>(line.tenths >> 8));
        out.push_back(static_cast<std::uint8_t>(length));
        out.insert(out.end(), line.text.begin(), line.text.begin() + static_cast<std::ptrdiff_t>(length));
    }
    return out;
}

bool DecodeLanFlashes(const std::uint8_t* bytes, int size, std::vector<LanFlash>& out) {
    if (bytes == nullptr || size < 3 || bytes[0] != kLanBannerTag || bytes[1] != kLanFlashList) return false;
    const std::size_t count = bytes[2];
    if (count > kLanFlashLinesMax) return false;
    const auto total = static_cast<std::size_t>(size);
    std::size_t at = 3;
    // Lines are gathered here and moved to out at the end, so a fault in the last line does not
    // leave half a list behind.
    std::vector<LanFlash> lines;
    for (std::size_t i = 0; i < count; ++i) {
        // The subtraction cannot wrap: at starts at 3 with size at least 3, and each advance is
        // checked against the bytes left first.
        if (total - at < 4) return false;
        LanFlash line;
        line.kind = bytes[at];
        line.tenths = static_cast<std::uint16_t>(bytes[at + 1] | bytes[at + 2] << 8);
        const std::size_t length = bytes[at + 3];
        at += 4;
        if (line.kind > 1 || length > kLanFlashTextMax || total - at < length) return false;
        line.text.assign(reinterpret_cast<const char*>(bytes + at), length);
        at += length;
        lines.push_back(std::move(line));
    }
    // A count of 0 with exactly three bytes passes and gives an empty list, which is how the last
    // line is taken down.
    if (at != total) return false;
    out = std::move(lines);
    return true;
}

std::vector<std::uint8_t> NetFlashesDue(RinkModel& m) {
    // Only kind and text are compared. With the seconds left in, the running countdown would make
    // nearly every call send the list again.
    std::vector<std::pair<std::int32_t, std::string>> now;
    for (const ui::FlashEntry& f : m.banners.injuryFlashes) now.emplace_back(f.kind, f.text);
    // While flashesSentValid is false even an empty list goes out, which clears lines a joiner may
    // still show.
    if (m.lan.flashesSentValid && now == m.lan.flashesSent) return {};
    m.lan.flashesSent = std::move(now);
    m.lan.flashesSentValid = true;
    std::vector<LanFlash> lines;
    for (const ui::FlashEntry& f : m.banners.injuryFlashes) {
        // The cap keeps the tenths within 16 bits: 6000 seconds are 60000 tenths, under the limit
        // of 65535.
        const float seconds = std::clamp(f.secondsLeft, 0.0f, 6000.0f);
        // A kind other than 1 goes out as 0, because the decoder refuses the whole list for a kind
        // above 1.
        lines.push_back(LanFlash{static_cast<std::uint8_t>(f.kind == 1 ? 1 : 0),
                                 static_cast<std::uint16_t>(std::lround(seconds * 10.0f)), f.text});
    }
    return EncodeLanFlashes(lines);
}

void TakeLanFlashes(RinkModel& m, const std::vector<LanFlash>& lines) {
    m.lan.hostSendsFlashes = true;
    // The host's list is complete each time, so it replaces the lines instead of adding to them.
    m.banners.injuryFlashes.clear();
    for (const LanFlash& line : lines)
        m.banners.injuryFlashes.push_back(
            ui::FlashEntry{line.text, line.kind, static_cast<float>(line.tenths) / 10.0f});
}

std::vector<std::uint8_t> NetBannerDue(RinkModel& m) {
    // The serial tells a new banner from one already sent, even when both have the same text. It
    // is marked as sent here, so the caller has to deliver the bytes returned.
    if (m.banners.goalieChangeSerial == m.lan.goalieBannerSent) return {};
    m.lan.goalieBannerSent = m.banners.goalieChangeSerial;
    const float seconds = std::clamp(m.banners.goalieChangeSeconds, 0.0f, 6000.0f);
    return EncodeLanBanner(
        LanBanner{kLanGoalieBanner, static_cast<std::uint16_t>(std::lround(seconds * 10.0f)), m.banners.goalieChangeText});
}

void NetResendBanners(RinkModel& m) {
    // Setting the sent serial one off makes the next NetBannerDue send again; a banner that has
    // run out is not revived.
    if (m.banners.goalieChangeSeconds > 0.0f) m.lan.goalieBannerSent = m.banners.goalieChangeSerial - 1;
    m.lan.flashesSentValid = false;
}

void TakeLanBanner(RinkModel& m, const LanBanner& banner) {
    m.banners.goalieChangeText = banner.text;
    // Tenths become seconds again, so 25 gives 2.5; a 0 takes the banner down.
    m.banners.goalieChangeSeconds = static_cast<float>(banner.tenths) / 10.0f;
}

}  // namespace rink
