// The match picture on the software renderer under the dummy video driver:
// the frame without a rink, the nets' fallback boxes, the puck, the drill
// box, mirroring, reflections, echo ghosts, benches and boxes, the arena
// light, the loaded sprite sets and the baked rink cache.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <vector>

#include "engine/assetStore.h"
#include "engine/gameSettings.h"
#include "engine/gameStateMachine.h"
#include "engine/inputReader.h"
#include "engine/inputSource.h"
#include "match/matchFixture.h"
#include "rinkScreenFixture.h"
#include "match/phaseTimer.h"
#include "rink/screen/rinkState.h"

namespace {

namespace fs = std::filesystem;

class RinkRenderTest : public rinkscreen::RinkScreenTest {
protected:
    static constexpr int kW = 520;  // one pixel per rink unit
    static constexpr int kH = 400;

    void SetUp() override {
        MatchTest::SetUp();
        IMG_Init(IMG_INIT_PNG);
        OpenWindow(kW, kH);
        if (HasFatalFailure()) return;
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    }
    void TearDown() override {
        rink::SetPhaseTimingForTesting(false);
        RinkScreenTest::TearDown();
    }

    RinkState* Open(ExhibitionConfig cfg) {
        mark_ = norvik::Logger::messages.size();
        auto* screen = new RinkState(Context(kW, kH), std::move(cfg), RinkType::NorthAmerican);
        machine_.changeState(screen);
        return screen;
    }

    // Writes an RGBA image of one colour as a PNG under the base.
    void WriteImage(const std::string& relative, int w, int h, SDL_Color c) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(s, nullptr);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
        const fs::path p = base() / relative;
        fs::create_directories(p.parent_path());
        ASSERT_EQ(IMG_SavePNG(s, p.string().c_str()), 0);
        SDL_FreeSurface(s);
    }

    SDL_Color Pixel(int x, int y) {
        Uint32 v = 0;
        const SDL_Rect r{x, y, 1, 1};
        EXPECT_EQ(SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_RGBA8888, &v, 4), 0);
        return SDL_Color{static_cast<Uint8>(v >> 24), static_cast<Uint8>(v >> 16), static_cast<Uint8>(v >> 8), 255};
    }

    // A screen with every skater and the puck moved off the view.
    RinkState* Bare() {
        RinkState* s = Open(CalmConfig());
        GameSettings().iceEffects = false;
        for (bool home : {true, false})
            for (int i = 0; i < 5; ++i) rink::SkatersOf(s->Model().world, home)[i].pos = {-500.0f, -500.0f};
        s->Model().world.skaters.goalies[0].x = s->Model().world.skaters.goalies[1].x = -500.0f;
        s->Model().world.puck.pos = {-500.0f, -500.0f};
        s->Model().cameraY = 0.0f;
        s->Model().intro.introOpen = false;  // the frame itself, not the pregame board over it
        return s;
    }

    void Clear() {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }

    // A solid white strip texture as the match's own, under a key.
    void PutStrip(RinkState* s, const std::string& key, int w, int h, int cells) {
        SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(surf, nullptr, SDL_MapRGBA(surf->format, 255, 255, 255, 255));
        SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, surf);
        SDL_FreeSurface(surf);
        s->StoreRecolored(key, t);
        s->spriteStrips[key] = RinkState::SpriteStrip{key, cells};
    }

    // Lines logged since the last Open that contain the text.
    int Logged(const std::string& text) const {
        int n = 0;
        for (std::size_t i = mark_; i < norvik::Logger::messages.size(); ++i)
            if (norvik::Logger::messages[i].message.find(text) != std::string::npos) ++n;
        return n;
    }

    std::size_t mark_ = 0;
};

TEST_F(RinkRenderTest, WithoutImagesTheIceIsBlackAndTheNetsAreTranslucentBoxes) {
    RinkState* s = Bare();
    ASSERT_EQ(store_->GetTexture("rink"), nullptr);
    ASSERT_EQ(store_->GetTexture("goal_nets"), nullptr);
    s->Model().cameraY = 0.0f;
    s->render();
    EXPECT_EQ(Pixel(100, 200).r, 0);
    // The top net spans posts 240..276 and 22 units above the goal line at 95.
    const SDL_Color inside = Pixel(258, 85);
    EXPECT_NEAR(inside.r, 235 * 90 / 255, 2);
    // The outline over the fill.
    const SDL_Color edge = Pixel(258, 73);
    EXPECT_NEAR(edge.r, 235 * 220 / 255 + (235 * 90 / 255) * 35 / 255, 2);
}

TEST_F(RinkRenderTest, PuckBodyRimAndNoTrailAtExactly180) {
    RinkState* s = Bare();
    s->Model().world.puck.pos = {200.0f, 200.0f};
    s->Model().world.puck.vel = {180.0f, 0.0f};
    Clear();
    s->RenderPuck();
    const SDL_Color body = Pixel(200, 200);
    EXPECT_EQ(body.r, 16);
    EXPECT_EQ(body.b, 20);
    // Radius g = 4 x 0.8 = 3.2: body radius 3, rim 4.
    const SDL_Color rim = Pixel(200, 196);
    EXPECT_EQ(rim.r, 44);
    EXPECT_EQ(rim.b, 50);
    EXPECT_EQ(Pixel(200 - 7, 200).r, 0);  // no trail behind it
    s->Model().world.puck.vel = {181.0f, 0.0f};
    Clear();
    s->RenderPuck();
    EXPECT_GT(Pixel(200 - 7, 200).r, 0);  // the first trail disc, 2.2 radii back
}

TEST_F(RinkRenderTest, DrillBoxInFixedPixelsAndNoScoreboard) {
    RinkState* s = Bare();
    SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(white, nullptr, SDL_MapRGBA(white->format, 255, 255, 255, 255));
    store_->StoreTexture(renderer_, "rink", white);
    s->Model().setup.practiceDrill = 1;
    s->render();
    // (0, 0, 0, 150) over white: 255 x 105 / 255.
    EXPECT_NEAR(Pixel(12, kH - 112).r, 105, 2);
    EXPECT_NEAR(Pixel(10 + 339, kH - 114 + 95).r, 105, 2);
    EXPECT_EQ(Pixel(10 + 340, kH - 114).r, 255);
    EXPECT_EQ(Pixel(9, kH - 60).r, 255);
    s->Model().setup.practiceDrill = 0;
    s->render();
    EXPECT_EQ(Pixel(12, kH - 112).r, 255);
}

TEST_F(RinkRenderTest, ReflectionFadesFrom64To1Over40Rows) {
    RinkState* s = Bare();
    GameSettings().iceEffects = true;
    GameSettings().reflectionAlpha = 64;
    GameSettings().reflectionSquash = 45;
    // k = 0.9: a 99-texel cell is 89 pixels high, its reflection 40 rows.
    PutStrip(s, "down", 10, 99, 1);
    OnIceSkater& sk = s->Model().world.skaters.home[0];
    sk.pos = {200.0f, 150.0f};
    sk.component.dir = SkateDir::Idle;
    sk.component.downIdlePose = false;
    sk.facing = SkateDir::Down;
    sk.hand = 'R';
    sk.skinTone = 0;
    Clear();
    s->RenderSkaterReflections();
    const int bottom = static_cast<int>(0.9f * 18.0f + 150.0f);
    EXPECT_EQ(Pixel(200, bottom - 1).r, 0);
    EXPECT_NEAR(Pixel(200, bottom).r, 64, 1);
    EXPECT_NEAR(Pixel(200, bottom + 39).r, 1, 1);
    EXPECT_EQ(Pixel(200, bottom + 40).r, 0);
    GameSettings().reflectionSquash = 0;
    Clear();
    s->RenderSkaterReflections();
    EXPECT_EQ(Pixel(200, bottom).r, 0);
}

TEST_F(RinkRenderTest, LeftHandedSkatersAreMirroredStripsOfTheOtherSide) {
    RinkState* s = Bare();
    // "left", two cells: the first frame shows cell 1, white in its left
    // half; "right" does not exist.
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_RGBA32);
    const SDL_Rect half{20, 0, 10, 40};
    SDL_FillRect(surf, &half, SDL_MapRGBA(surf->format, 255, 255, 255, 255));
    s->StoreRecolored("left", SDL_CreateTextureFromSurface(renderer_, surf));
    SDL_FreeSurface(surf);
    s->spriteStrips["left"] = RinkState::SpriteStrip{"left", 2};
    SkaterComponent c;
    c.dir = SkateDir::Right;
    Clear();
    s->DrawSkater(c, {200.0f, 200.0f}, SkateDir::Right, "", 'L', 0.0f, 0.0f, 0.0f, false, 0, 4);
    // 18 x 36 pixels centred at x 200, feet 16 pixels above its bottom: mirrored, so the right half is white.
    EXPECT_EQ(Pixel(195, 200).r, 0);
    EXPECT_EQ(Pixel(205, 200).r, 255);
    Clear();
    s->DrawSkater(c, {200.0f, 200.0f}, SkateDir::Right, "", 'R', 0.0f, 0.0f, 0.0f, false, 0, 4);
    EXPECT_EQ(Pixel(205, 200).r, 0);  // the "right" strip does not exist
}

TEST_F(RinkRenderTest, NoEchoGhostBeforeThe21stFrame) {
    RinkState* s = Bare();
    for (int i = 0; i < 20; ++i) s->PushEchoTrail();
    EXPECT_FALSE(s->Model().echoTrail.full);
    s->PushEchoTrail();
    EXPECT_TRUE(s->Model().echoTrail.full);
}

TEST_F(RinkRenderTest, BenchesSeatTheTopUnitAndBoxesTheirPenalisedSkaters) {
    RinkState* s = Bare();
    PutStrip(s, "bench_home", 12, 11, 1);
    PutStrip(s, "bench_away", 12, 11, 1);
    SDL_Rect R{0, 0, 519, 620};
    Clear();
    s->RenderBenchesAndBoxes(R);
    // The bench floor and six figures from y 219 on (11 / 620 each).
    EXPECT_EQ(Pixel(505, 222).r, 255);
    EXPECT_EQ(Pixel(499, 222).r, 0);  // left of the centred 12-pixel seat: the bench floor
    EXPECT_EQ(Pixel(499, 222).b, 34);
    // No box entry: nothing in the home box.
    EXPECT_EQ(Pixel(6, 290).r, 0);
    s->Model().world.officiating.homeBox.entries.push_back(BoxedPenalty{2, 120.0f, false, false});
    s->Model().world.officiating.boxWalkPhase = BoxWalkPhase::None;
    Clear();
    s->RenderBenchesAndBoxes(R);
    EXPECT_EQ(Pixel(6, 290).r, 255);
}

TEST_F(RinkRenderTest, ArenaLightIsBuiltOnceAndOnlyWithIceEffects) {
    RinkState* s = Bare();
    GameSettings().iceEffects = false;
    s->RenderArenaLight();
    EXPECT_EQ(s->arenaLightTextures[0], nullptr);
    GameSettings().iceEffects = true;
    GameSettings().arenaVignette = 0;
    Clear();
    s->RenderArenaLight();
    ASSERT_NE(s->arenaLightTextures[0], nullptr);
    SDL_Texture* first = s->arenaLightTextures[0];
    // The key light's centre over black: 255 x 16 % of 255.
    EXPECT_NEAR(Pixel(kW / 2, kH / 2).r, 255 * 40 / 255, 3);
    s->RenderArenaLight();
    EXPECT_EQ(s->arenaLightTextures[0], first);
}

// A skin tone changes nothing on a strip that shows no skin (a skater seen
// from behind): every tone's key takes the one texture, which outlives a key
// that stops naming it; a strip that shows skin has a texture a tone.
TEST_F(RinkRenderTest, TonesThatChangeNoPixelShareOneTexture) {
    WriteImage("assets/gfx/skaters/base/skating_up.png", 18, 4, SDL_Color{90, 90, 110, 255});
    WriteImage("assets/gfx/skaters/base/skating_down.png", 18, 4, SDL_Color{176, 104, 104, 255});
    RinkState* s = Open(CalmConfig());
    std::set<SDL_Texture*> up, down;
    for (int tone = 0; tone <= 5; ++tone) {
        up.insert(s->BaselineSkaterTexture("", "up", tone));
        down.insert(s->BaselineSkaterTexture("", "down", tone));
    }
    EXPECT_EQ(up.size(), 1u);
    EXPECT_EQ(down.size(), 6u);
    EXPECT_EQ(up.count(nullptr), 0u);
    SDL_Texture* shared = *up.begin();
    s->StoreRecolored("up#tone3", s->BaselineSkaterTexture("", "down", 1));
    int w = 0, h = 0;
    EXPECT_EQ(SDL_QueryTexture(shared, nullptr, nullptr, &w, &h), 0) << "still named by the other tones";
    EXPECT_EQ(s->Recolored("up"), shared);
    s->ReleaseOwnedTextures();  // each texture once
    EXPECT_TRUE(s->recoloredTextures.empty());
    EXPECT_TRUE(s->recoloredByPicture.empty());
}

TEST_F(RinkRenderTest, LoadingMakesTheDressedTonesTheRestOnTheFirstAskAndDistinctAwayKeysForTheSameClub) {
    WriteImage("assets/gfx/skaters/base/skating_down.png", 18, 4, SDL_Color{176, 104, 104, 255});
    ExhibitionConfig cfg = CalmConfig();
    RinkState* s = Open(cfg);
    for (bool home : {true, false}) {
        const std::string prefix = home ? "" : "cpu_";
        std::set<int> dressed;
        for (int place = 0; place < kRosterSkaters; ++place) {
            const Player& p = SkaterAtPlace(rink::RosterOf(s->Model().setup, home), place);
            if (!p.IsEmpty()) dressed.insert(std::max(0, rink::PlayerSkinTone(p)));
        }
        ASSERT_FALSE(dressed.empty());
        for (int tone = 0; tone <= 5; ++tone) {
            const std::string key = tone == 0 ? prefix + "down" : prefix + "down#tone" + std::to_string(tone);
            EXPECT_EQ(s->Recolored(key) != nullptr, dressed.count(tone) != 0) << key;
        }
    }
    for (int tone = 0; tone <= 5; ++tone) EXPECT_NE(s->BaselineSkaterTexture("", "down", tone), nullptr) << tone;
    EXPECT_NE(s->Recolored("down#tone5"), nullptr);
    // Each side has its own key; with no colours registered both wear the
    // base palette, so the two keys share the one picture.
    ASSERT_NE(s->Recolored("cpu_down"), nullptr);
    EXPECT_EQ(s->Recolored("down"), s->Recolored("cpu_down"));
    EXPECT_EQ(s->Recolored("down#tone0"), nullptr);
    EXPECT_EQ(s->BaselineSkaterTexture("", "down", 6), nullptr);
    EXPECT_EQ(s->Recolored("down#tone6"), nullptr);
    EXPECT_EQ(s->StripCells("down"), 9);
    // Tripled under the software renderer's limit, a third of its size in texels.
    EXPECT_EQ(s->supersampledTextures.count(s->Recolored("down")), 1u);
    int w = 0, h = 0;
    ASSERT_TRUE(s->TexelSize(s->Recolored("down"), w, h));
    EXPECT_EQ(w, 18);
    EXPECT_EQ(h, 4);
    // A missing strip is logged once when loading, not when drawn.
    const int before = Logged("RinkState: failed to load skater '");
    EXPECT_GT(before, 0);
    s->render();
    s->render();
    EXPECT_EQ(Logged("RinkState: failed to load skater '"), before);
    // A body variant is made once and cached under its own key.
    SDL_Texture* body = s->EnsureSkaterTexture("", "down", 0, 9);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(s->EnsureSkaterTexture("", "down", 0, 9), body);
    EXPECT_EQ(s->Recolored("down#body9"), body);
    EXPECT_EQ(s->EnsureSkaterTexture("", "down", 0, 4), s->Recolored("down"));
    s->ReleaseOwnedTextures();
    EXPECT_TRUE(s->recoloredTextures.empty());
    EXPECT_TRUE(s->supersampledTextures.empty());
}

TEST_F(RinkRenderTest, TheRinkCacheIsWrittenOnlyWhenSomethingWasBaked) {
    const fs::path cache = base() / "data/custom/cache/rink-composited.bmp";
    WriteImage("data/custom/rinks/carolina.png", 52, 62, SDL_Color{200, 210, 220, 255});
    ExhibitionConfig cfg = CalmConfig();
    cfg.homeId = "carolina";
    Open(cfg);
    EXPECT_FALSE(fs::exists(cache));  // no mark image and no font: nothing baked
    ASSERT_NE(store_->GetTexture("rink"), nullptr);
    WriteImage("data/custom/logos/carolina.png", 8, 8, SDL_Color{255, 0, 0, 255});
    Open(cfg);
    EXPECT_TRUE(fs::exists(cache));
    EXPECT_FALSE(fs::exists(cache.string() + ".tmp"));
    EXPECT_NE(store_->GetTexture("rink"), nullptr);
}

TEST_F(RinkRenderTest, AFailedCacheWriteIsReportedAndTheRinkStillLoads) {
    WriteImage("data/custom/rinks/carolina.png", 52, 62, SDL_Color{200, 210, 220, 255});
    WriteImage("data/custom/logos/carolina.png", 8, 8, SDL_Color{255, 0, 0, 255});
    // A folder where the cache file should go makes the rename fail.
    fs::create_directories(base() / "data/custom/cache/rink-composited.bmp/blocked");
    ExhibitionConfig cfg = CalmConfig();
    cfg.homeId = "carolina";
    Open(cfg);
    EXPECT_EQ(Logged("RinkState: failed to save composited rink '"), 1);
    EXPECT_NE(store_->GetTexture("rink"), nullptr);
}

TEST_F(RinkRenderTest, AMissingRinkIsLoggedWithItsPath) {
    ExhibitionConfig cfg = CalmConfig();
    Open(cfg);
    EXPECT_EQ(Logged("RinkState: failed to load rink './assets/gfx/rinks/rink.png' - "), 1);
}

TEST_F(RinkRenderTest, PhaseTimingPrintsBothSkaterPhases) {
    rink::SetPhaseTimingForTesting(true);
    testing::internal::CaptureStderr();
    Open(CalmConfig());
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("PHASE rink-load-skaters-home x="), std::string::npos);
    EXPECT_NE(err.find("PHASE rink-load-skaters-away x="), std::string::npos);
    EXPECT_NE(err.find("us\n"), std::string::npos);
}

}  // namespace

namespace {

TEST_F(RinkRenderTest, ABoxedSkaterStillWalkingIsNotSeatedAndFourEntriesAtMostAreShown) {
    RinkState* s = Bare();
    PutStrip(s, "bench_home", 12, 11, 1);
    const SDL_Rect R{0, 0, 519, 620};
    s->Model().world.officiating.homeBox.entries.push_back(BoxedPenalty{2, 120.0f, false, false});
    // The walk to the box is still running for that skater.
    s->Model().world.officiating.boxWalkPhase = BoxWalkPhase::Glide;
    s->Model().world.officiating.boxWalkerSide = true;
    s->Model().world.officiating.boxWalkerIndex = 2;
    ASSERT_TRUE(rink::BoxWalkNow(s->Model().world.officiating).active);
    Clear();
    s->RenderBenchesAndBoxes(R);
    EXPECT_EQ(Pixel(6, 290).r, 0);
    s->Model().world.officiating.boxWalkPhase = BoxWalkPhase::None;
    for (int i = 0; i < 5; ++i)
        s->Model().world.officiating.homeBox.entries.push_back(BoxedPenalty{i, 60.0f, false, false});
    Clear();
    s->RenderBenchesAndBoxes(R);
    EXPECT_EQ(Pixel(6, 290).r, 255);
    EXPECT_EQ(Pixel(6, 308).r, 255);  // the fourth seat ends the box's span
    EXPECT_EQ(Pixel(6, 311).r, 0);    // no fifth seat below it
}

}  // namespace

namespace {

TEST_F(RinkRenderTest, AMissingStripIsLoggedOncePerLoadForAllItsTonesAndBothSides) {
    Open(CalmConfig());
    EXPECT_EQ(Logged("RinkState: failed to load skater './assets/gfx/skaters/base/skating_up.png' - "), 1);
    EXPECT_EQ(Logged("RinkState: failed to load skater './assets/gfx/goalies/idle_front.png' - "), 1);
}

}  // namespace

namespace {

// The software renderer draws the rink, the benches and the light from a
// prepared picture; these frames must match the plain drawing and follow
// every change that picture was made from.
class RinkBackdropTest : public RinkRenderTest {
protected:
    // A rink image whose top half is one colour and bottom half another.
    void StoreTwoToneRink(SDL_Color top, SDL_Color bottom) {
        SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
        const SDL_Rect upper{0, 0, 8, 4}, lower{0, 4, 8, 4};
        SDL_FillRect(surf, &upper, SDL_MapRGBA(surf->format, top.r, top.g, top.b, 255));
        SDL_FillRect(surf, &lower, SDL_MapRGBA(surf->format, bottom.r, bottom.g, bottom.b, 255));
        store_->StoreTexture(renderer_, "rink", surf);
    }
    std::vector<Uint32> Screen() {
        std::vector<Uint32> px(static_cast<std::size_t>(kW) * kH);
        EXPECT_EQ(SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA8888, px.data(), kW * 4), 0);
        return px;
    }
    // The largest difference of one channel between two screens.
    static int Farthest(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
        int most = 0;
        for (std::size_t i = 0; i < a.size(); ++i)
            for (int shift : {8, 16, 24})
                most = std::max(most, std::abs(static_cast<int>((a[i] >> shift) & 255) - static_cast<int>((b[i] >> shift) & 255)));
        return most;
    }
    SDL_Rect RinkRect(const RinkState* s) const {
        return SDL_Rect{static_cast<int>(std::lround(s->Model().rinkOffsetX)),
                        static_cast<int>(std::lround(-s->Model().cameraY)), static_cast<int>(s->Model().rinkPixelWidth),
                        static_cast<int>(s->Model().rinkPixelHeight)};
    }
    // The rink, benches, boxes and light drawn one by one.
    std::vector<Uint32> PlainWorld(RinkState* s) {
        Clear();
        const SDL_Rect R = RinkRect(s);
        SDL_RenderCopy(renderer_, store_->GetTexture("rink"), nullptr, &R);
        s->RenderBenchesAndBoxes(R);
        s->RenderArenaLight();
        return Screen();
    }
    std::vector<Uint32> PreparedWorld(RinkState* s) {
        Clear();
        s->RenderRink();
        return Screen();
    }
};

TEST_F(RinkBackdropTest, ThePreparedWorldMatchesThePlainOneWithAndWithoutTheLight) {
    RinkState* s = Bare();
    StoreTwoToneRink(SDL_Color{200, 210, 220, 255}, SDL_Color{200, 210, 220, 255});
    PutStrip(s, "bench_home", 12, 11, 1);
    PutStrip(s, "bench_away", 12, 11, 1);
    s->Model().world.officiating.homeBox.entries.push_back(BoxedPenalty{2, 120.0f, false, false});
    s->Model().cameraY = 150.0f;
    for (bool lit : {false, true}) {
        SCOPED_TRACE(lit ? "lit" : "unlit");
        GameSettings().iceEffects = lit;
        const std::vector<Uint32> plain = PlainWorld(s);
        EXPECT_LE(Farthest(plain, PreparedWorld(s)), lit ? 4 : 0);
        ASSERT_NE(s->backdrop.plain, nullptr);  // the dummy video driver renders in software
    }
}

TEST_F(RinkBackdropTest, TheFrameFollowsTheCameraTheBoxesTheLightAndTheRinkSize) {
    RinkState* s = Bare();
    StoreTwoToneRink(SDL_Color{250, 0, 0, 255}, SDL_Color{0, 0, 250, 255});
    PutStrip(s, "bench_home", 12, 11, 1);
    s->render();
    // 718 rows of rink: the top half's red down to row 359.
    EXPECT_EQ(Pixel(100, 100).r, 250);
    s->Model().cameraY = 318.0f;
    s->render();
    EXPECT_EQ(Pixel(100, 100).b, 250);  // rink row 418
    // A skater sent to the box after the first frames is seated in it.
    const std::vector<Uint32> empty = PreparedWorld(s);
    s->Model().world.officiating.homeBox.entries.push_back(BoxedPenalty{2, 120.0f, false, false});
    const std::vector<Uint32> seated = PreparedWorld(s);
    EXPECT_EQ(seated, PlainWorld(s));
    EXPECT_NE(seated, empty);
    // The light follows its settings.
    GameSettings().iceEffects = true;
    GameSettings().arenaVignette = 0;
    GameSettings().arenaKeyStrength = 0;
    s->render();
    const SDL_Color dark = Pixel(kW / 2, kH / 2);
    GameSettings().arenaKeyStrength = 100;
    s->render();
    EXPECT_GT(Pixel(kW / 2, kH / 2).g, dark.g + 100);
    // Half the width: the rink is half as wide, nothing of it right of 260.
    GameSettings().iceEffects = false;
    LayOutRink(s->Model(), 260, kH);
    s->Model().cameraY = 0.0f;
    s->render();
    EXPECT_EQ(Pixel(100, 100).r, 250);
    EXPECT_EQ(Pixel(300, 100).r, 0);
    EXPECT_EQ(Pixel(100, 300).b, 250);  // 359 rows of rink: the blue half from row 180
}

TEST_F(RinkBackdropTest, NothingOfTheFrameBeforeShowsThroughTheGround) {
    RinkState* s = Bare();
    StoreTwoToneRink(SDL_Color{250, 0, 0, 255}, SDL_Color{0, 0, 250, 255});
    PutStrip(s, "bench_home", 12, 11, 1);
    LayOutRink(s->Model(), 260, kH);  // black beside the rink's right edge
    struct Way {
        const char* what;
        bool lit;
        int windowW, windowH;  // the frame scaled into a larger window when not kW x kH
    };
    for (const Way& way : {Way{"lit, one to one", true, kW, kH}, Way{"plain", false, kW, kH},
                           Way{"lit, scaled into a larger window", true, kW + 80, kH + 60}}) {
        SCOPED_TRACE(way.what);
        GameSettings().iceEffects = way.lit;
        SDL_SetWindowSize(window_, way.windowW, way.windowH);
        SDL_RenderSetLogicalSize(renderer_, kW, kH);
        // The window as the last frame left it, then this frame's ground,
        // read back whole, bars of the scaled frame included.
        const auto over = [&](SDL_Color left) {
            SDL_RenderSetLogicalSize(renderer_, 0, 0);
            SDL_SetRenderDrawColor(renderer_, left.r, left.g, left.b, 255);
            SDL_RenderClear(renderer_);
            SDL_RenderSetLogicalSize(renderer_, kW, kH);
            s->RenderRink();
            SDL_RenderSetLogicalSize(renderer_, 0, 0);
            int w = 0, h = 0;
            SDL_GetRendererOutputSize(renderer_, &w, &h);
            std::vector<Uint32> px(static_cast<std::size_t>(w) * h);
            EXPECT_EQ(SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA8888, px.data(), w * 4), 0);
            SDL_RenderSetLogicalSize(renderer_, kW, kH);
            return px;
        };
        const std::vector<Uint32> onBlack = over(SDL_Color{0, 0, 0, 255});
        EXPECT_EQ(over(SDL_Color{255, 0, 255, 255}), onBlack);
        EXPECT_EQ(over(SDL_Color{0, 255, 0, 255}), onBlack);
    }
}

TEST_F(RinkBackdropTest, AKeptSkaterCellTakesEachDrawsFadeAndOutline) {
    RinkState* s = Bare();
    PutStrip(s, "left", 40, 40, 2);
    SkaterComponent c;
    c.dir = SkateDir::Right;  // a left-hander: the "left" strip mirrored
    // 18 x 36 pixels centred at x 200, from row 180 down.
    for (float fade : {0.0f, 0.15f, 0.0f}) {
        SCOPED_TRACE(fade);
        Clear();
        s->DrawSkater(c, {200.0f, 200.0f}, SkateDir::Right, "", 'L', 0.0f, fade, 0.0f, false, 0, 4);
        EXPECT_NEAR(Pixel(200, 200).r, fade > 0.0f ? 127 : 255, 2);
    }
    EXPECT_FALSE(s->backdrop.prescaled.empty());
    // The outline is the same cell darkened, one pixel out on each side.
    Clear();
    s->DrawSkater(c, {200.0f, 200.0f}, SkateDir::Right, "", 'L', 0.0f, 0.0f, 0.0f, true, 0, 4);
    EXPECT_EQ(Pixel(190, 200).r, 15);
    EXPECT_EQ(Pixel(200, 200).r, 255);
}

TEST_F(RinkBackdropTest, KeptGoalieCellsAreDrawnUprightAndLeaning) {
    RinkState* s = Bare();
    for (const char* side : {"away", "home"})
        for (const char* pose : {"idle", "save"})
            for (const char* face : {"back", "front"})
                PutStrip(s, std::string("goalie_") + side + "_" + pose + "_" + face, 20, 40, 1);
    // 16 x 32 pixels each; the far one leans 7 degrees toward a puck 100 to its right.
    s->Model().world.skaters.goalies[0].x = 150.0f;
    s->Model().world.skaters.goalies[0].y = 150.0f;
    s->Model().world.skaters.goalies[1].x = 350.0f;
    s->Model().world.skaters.goalies[1].y = 150.0f;
    s->Model().world.skaters.goalies[1].homeLineY = 100.0f;
    s->Model().world.skaters.goalies[1].outDir = 1.0f;
    s->Model().world.puck.pos = {450.0f, 300.0f};
    for (int pass = 0; pass < 2; ++pass) {  // made, then reused
        SCOPED_TRACE(pass);
        Clear();
        s->RenderGoalies();
        EXPECT_EQ(Pixel(150, 150).r, 255);
        EXPECT_EQ(Pixel(150 + 12, 150).r, 0);
        EXPECT_EQ(Pixel(350, 150).r, 255);
        EXPECT_EQ(Pixel(350 + 12, 150).r, 0);
    }
    EXPECT_FALSE(s->backdrop.prescaled.empty());
}

TEST_F(RinkBackdropTest, AfterResumeTheFrameDrawsTheReloadedRink) {
    WriteImage("data/custom/rinks/carolina.png", 52, 62, SDL_Color{250, 0, 0, 255});
    ExhibitionConfig cfg = CalmConfig();
    cfg.homeId = "carolina";
    RinkState* s = Open(cfg);
    GameSettings().iceEffects = false;
    s->Model().intro.introOpen = false;
    ASSERT_NE(store_->GetTexture("rink"), nullptr);
    s->render();
    EXPECT_EQ(Pixel(10, 200).r, 250);
    // A screen above emptied the store; the rink image changed meanwhile.
    store_->ClearAssets();
    WriteImage("data/custom/rinks/carolina.png", 52, 62, SDL_Color{0, 250, 0, 255});
    s->resume();
    s->render();
    EXPECT_EQ(Pixel(10, 200).r, 0);
    EXPECT_EQ(Pixel(10, 200).g, 250);
}

}  // namespace
