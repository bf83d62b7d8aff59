// Recoloured images: the swaps, the silhouette reshaping and the jersey
// preview recipe over a small sprite written into the test's own assets.
#include "ui/jerseyPreview.h"
#include "ui/recoloredJersey.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "league/jerseyRegistry.h"
#include "match/art/spriteRecolor.h"
#include "support/screenFixture.h"

namespace {

ui::RgbaPixels Opaque(int w, int h) {
    ui::RgbaPixels image;
    image.width = w;
    image.height = h;
    image.bytes.assign(static_cast<size_t>(w) * h * 4, 200);
    return image;
}

// The first and one past the last opaque column of a row.
std::pair<int, int> OpaqueSpan(const ui::RgbaPixels& image, int row) {
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width; ++x) {
        if (image.bytes[(static_cast<size_t>(row) * image.width + x) * 4 + 3] != 0) {
            if (first < 0) first = x;
            last = x + 1;
        }
    }
    return {first, last};
}

TEST(CardSilhouette, OffKeepsTheImage) {
    const ui::RgbaPixels image = Opaque(10, 10);
    const ui::RgbaPixels out = ui::ReshapeSilhouette(image, ui::CardSilhouette{false, 1.5f, 0.31f, 0.79f});
    EXPECT_EQ(out.width, 10);
    EXPECT_EQ(out.bytes, image.bytes);
}

TEST(CardSilhouette, WiderImageCentresTheRowsOutsideTheBand) {
    const ui::RgbaPixels out = ui::ReshapeSilhouette(Opaque(100, 100), ui::CardSilhouette{true, 1.03f, 0.31f, 0.79f});
    ASSERT_EQ(out.width, 103);
    ASSERT_EQ(out.height, 100);
    // Above and below the band: the row as it was, one blank column left, two right.
    for (int row : {0, 31, 79, 99}) EXPECT_EQ(OpaqueSpan(out, row), std::make_pair(1, 101)) << row;
    // The middle of the band is stretched over the whole new width.
    EXPECT_EQ(OpaqueSpan(out, 55), std::make_pair(0, 103));
}

TEST(CardSilhouette, NarrowerImageKeepsItsWidthAndNarrowsTheBand) {
    const ui::RgbaPixels out = ui::ReshapeSilhouette(Opaque(100, 100), ui::CardSilhouette{true, 0.94f, 0.31f, 0.79f});
    ASSERT_EQ(out.width, 100);
    EXPECT_EQ(OpaqueSpan(out, 10), std::make_pair(0, 100));
    // Row 55: s = 1 - 0.06 x (1 - (2u - 1)^2) gives 94 pixels, starting at 3.
    EXPECT_EQ(OpaqueSpan(out, 55), std::make_pair(3, 97));
    // The resampled opaque colour stays the colour.
    EXPECT_EQ(out.bytes[(55 * 100 + 50) * 4], 200);
}

class RecoloredJerseyTest : public testsupport::ScreenTest {
protected:
    // A 3x1 sprite: the base primary, the base secondary, a colour no scheme has.
    void WriteSprite() {
        const TeamJerseyColors& palette = JerseyTable().front();
        ASSERT_EQ(palette.name, "base");
        const std::array<Rgb, 3> colours{palette.primary.front(), palette.secondary.front(), Rgb{1, 2, 3}};
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 1, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(s, nullptr);
        auto* px = static_cast<std::uint8_t*>(s->pixels);
        for (int i = 0; i < 3; ++i) {
            px[i * 4] = colours[i].r;
            px[i * 4 + 1] = colours[i].g;
            px[i * 4 + 2] = colours[i].b;
            px[i * 4 + 3] = 255;
        }
        const std::filesystem::path p = base() / "assets/gfx/skaters/base/shooting.png";
        std::filesystem::create_directories(p.parent_path());
        ASSERT_EQ(IMG_SavePNG(s, p.string().c_str()), 0);
        SDL_FreeSurface(s);
    }

    // The texture drawn at its size on black, read back pixel by pixel.
    std::array<Rgb, 3> Drawn(SDL_Texture* texture) {
        std::array<Rgb, 3> out{};
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        const SDL_Rect at{0, 0, 3, 1};
        SDL_RenderCopy(renderer_, texture, nullptr, &at);
        std::array<std::uint8_t, 12> bytes{};
        const SDL_Rect read{0, 0, 3, 1};
        SDL_RenderReadPixels(renderer_, &read, SDL_PIXELFORMAT_RGBA32, bytes.data(), 12);
        for (int i = 0; i < 3; ++i) out[i] = Rgb{bytes[i * 4], bytes[i * 4 + 1], bytes[i * 4 + 2]};
        return out;
    }
};

TEST_F(RecoloredJerseyTest, FirstMatchingSwapWinsAndOtherColoursStay) {
    WriteSprite();
    const TeamJerseyColors& palette = JerseyTable().front();
    const std::vector<ColorSwap> swaps{{palette.primary.front(), {10, 20, 30}},
                                       {palette.primary.front(), {99, 99, 99}},
                                       {palette.secondary.front(), {40, 50, 60}}};
    SDL_Texture* t = LoadRecoloredJersey(renderer_, store_.get(), ui::kJerseyPreviewSprite, swaps, {});
    ASSERT_NE(t, nullptr);
    const auto px = Drawn(t);
    EXPECT_EQ(px[0], (Rgb{10, 20, 30}));
    EXPECT_EQ(px[1], (Rgb{40, 50, 60}));
    EXPECT_EQ(px[2], (Rgb{1, 2, 3}));
    SDL_DestroyTexture(t);
}

TEST_F(RecoloredJerseyTest, MissingImageGivesNoTexture) {
    EXPECT_EQ(LoadRecoloredJersey(renderer_, store_.get(), "./assets/gfx/none.png", {}, {}), nullptr);
    EXPECT_EQ(ui::MakeJerseyPreview(renderer_, store_.get(), "carolina", "Home"), nullptr);
}

TEST_F(RecoloredJerseyTest, PreviewDressesTheSpriteInTheClubsJersey) {
    WriteSprite();
    RegisterJerseySchemes({TeamJerseyColors{"previewclub", {{200, 10, 10}}, {{10, 10, 200}}}});
    struct Case {
        const char* jersey;
        Rgb primary;
        Rgb secondary;
    };
    const Case cases[] = {
        {"Home", {200, 10, 10}, {10, 10, 200}},
        {"Away", RoadRamp().front(), {200, 10, 10}},
        {"Alternate", {10, 10, 200}, {200, 10, 10}},
    };
    for (const Case& c : cases) {
        SDL_Texture* t = ui::MakeJerseyPreview(renderer_, store_.get(), "previewclub", c.jersey);
        ASSERT_NE(t, nullptr) << c.jersey;
        const auto px = Drawn(t);
        EXPECT_EQ(px[0], c.primary) << c.jersey;
        EXPECT_EQ(px[1], c.secondary) << c.jersey;
        SDL_DestroyTexture(t);
    }
    // A club without a scheme wears the plain base sprite.
    SDL_Texture* plain = ui::MakeJerseyPreview(renderer_, store_.get(), "no-such-club", "Home");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(Drawn(plain)[0], JerseyTable().front().primary.front());
    SDL_DestroyTexture(plain);
}

}  // namespace
