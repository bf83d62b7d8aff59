// The banner message a LAN host sends its joiners: what travels, where a long
// text is cut, and what a joiner refuses.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "match/lanBanners.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(LanBanners, ATextAndItsTimeTravelAndALongTextIsCutAtACharactersStart) {
    const rink::LanBanner plain{rink::kLanGoalieBanner, 45, "GOALIE CHANGE:  A  ->  INCOMING B"};
    rink::LanBanner back;
    const Bytes bytes = rink::EncodeLanBanner(plain);
    ASSERT_TRUE(rink::DecodeLanBanner(bytes.data(), static_cast<int>(bytes.size()), back));
    EXPECT_EQ(back, plain);
    // 199 ASCII bytes, then a two-byte letter that would end past the limit.
    rink::LanBanner longText{rink::kLanGoalieBanner, 1, std::string(199, 'A') + "\xC3\xA9" + "Z"};
    const Bytes cut = rink::EncodeLanBanner(longText);
    ASSERT_TRUE(rink::DecodeLanBanner(cut.data(), static_cast<int>(cut.size()), back));
    EXPECT_EQ(back.text, std::string(199, 'A'));
}

TEST(LanBanners, AJoinerRefusesAnotherTagBannerOrSize) {
    const Bytes good = rink::EncodeLanBanner({rink::kLanGoalieBanner, 10, "AB"});
    const Bytes cases[] = {
        {},
        Bytes(good.begin(), good.end() - 1),                  // cut
        [&] { Bytes b = good; b.push_back('C'); return b; }(),  // a byte too many
        [&] { Bytes b = good; b[0] = 9; return b; }(),         // another tag
        [&] { Bytes b = good; b[1] = 2; return b; }(),         // a banner this build does not know
        [] { Bytes b{rink::kLanBannerTag, 1, 0, 0, 201}; b.resize(5 + 201, 'x'); return b; }(),  // over the limit
    };
    for (const Bytes& b : cases) {
        rink::LanBanner out{rink::kLanGoalieBanner, 7, "KEPT"};
        EXPECT_FALSE(rink::DecodeLanBanner(b.data(), static_cast<int>(b.size()), out)) << b.size();
        EXPECT_EQ(out.text, "KEPT");
    }
}

}  // namespace
