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

TEST(LanBanners, TheLinesOverTheIceTravelWholeAndAJoinerOfTheGoalieBannerAloneDropsThem) {
    const std::vector<rink::LanFlash> lines{{0, 35, "T. BARCLAY - INJURED - OUT FOR THE PERIOD"},
                                            {1, 35, "REPLACING GOALIE"}};
    const Bytes bytes = rink::EncodeLanFlashes(lines);
    std::vector<rink::LanFlash> back;
    ASSERT_TRUE(rink::DecodeLanFlashes(bytes.data(), static_cast<int>(bytes.size()), back));
    EXPECT_EQ(back, lines);
    // None at all is a list too: every line has come down.
    const Bytes none = rink::EncodeLanFlashes({});
    back = lines;
    ASSERT_TRUE(rink::DecodeLanFlashes(none.data(), static_cast<int>(none.size()), back));
    EXPECT_TRUE(back.empty());
    // A reader of the goalie banner alone refuses the list, and the other way round.
    rink::LanBanner banner;
    EXPECT_FALSE(rink::DecodeLanBanner(bytes.data(), static_cast<int>(bytes.size()), banner));
    const Bytes goalie = rink::EncodeLanBanner({rink::kLanGoalieBanner, 10, "AB"});
    EXPECT_FALSE(rink::DecodeLanFlashes(goalie.data(), static_cast<int>(goalie.size()), back));
    // The first lines only, and a long text cut at a character's start.
    std::vector<rink::LanFlash> many(rink::kLanFlashLinesMax + 2, rink::LanFlash{0, 5, "X"});
    many[0].text = std::string(rink::kLanFlashTextMax - 1, 'A') + "\xC3\xA9";
    const Bytes cut = rink::EncodeLanFlashes(many);
    ASSERT_TRUE(rink::DecodeLanFlashes(cut.data(), static_cast<int>(cut.size()), back));
    EXPECT_EQ(back.size(), rink::kLanFlashLinesMax);
    EXPECT_EQ(back[0].text, std::string(rink::kLanFlashTextMax - 1, 'A'));
}

TEST(LanBanners, AJoinerRefusesABrokenListWhole) {
    const Bytes good = rink::EncodeLanFlashes({{0, 10, "AB"}, {1, 20, "CD"}});
    const Bytes cases[] = {
        Bytes(good.begin(), good.begin() + 2),               // no count
        Bytes(good.begin(), good.end() - 1),                  // the last text cut
        [&] { Bytes b = good; b.push_back('E'); return b; }(),  // a byte over
        [&] { Bytes b = good; b[2] = 3; return b; }(),         // a line more than it holds
        [&] { Bytes b = good; b[2] = rink::kLanFlashLinesMax + 1; return b; }(),
        [&] { Bytes b = good; b[3] = 2; return b; }(),         // a kind of line there is none of
        [&] { Bytes b = good; b[6] = 200; return b; }(),       // a length past the message
    };
    for (const Bytes& b : cases) {
        std::vector<rink::LanFlash> out{{0, 7, "KEPT"}};
        EXPECT_FALSE(rink::DecodeLanFlashes(b.data(), static_cast<int>(b.size()), out)) << b.size();
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].text, "KEPT");
    }
}

}  // namespace
