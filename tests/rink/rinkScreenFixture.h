// A hidden window, a software renderer, an empty asset store, a scripted
// input source and a screen stack for the tests of the match screen, set up
// and torn down the same way for each of them.
#pragma once

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assetStore.h"
#include "engine/gameStateMachine.h"
#include "engine/inputReader.h"
#include "engine/inputSource.h"
#include "match/matchFixture.h"
#include "rink/screen/rinkState.h"
#include "ui/textFormat.h"

namespace rinkscreen {

class RinkScreenTest : public matchfixture::MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        OpenWindow(1280, 720);
    }
    void TearDown() override {
        machine_.clean();
        machine_.sweepDefunct();
        store_.reset();
        norvik::SetActiveInputSource(nullptr);
        InputReader::quitRequested_ = false;
        if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
        if (window_ != nullptr) SDL_DestroyWindow(window_);
        SDL_Quit();
        MatchTest::TearDown();
    }

    // Video and fonts up, a hidden window of that size with its software
    // renderer, a fresh store and the scripted input as the active source.
    void OpenWindow(int width, int height) {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        if (TTF_WasInit() == 0) {
            ASSERT_EQ(TTF_Init(), 0);
        }
        window_ = SDL_CreateWindow("rink", 0, 0, width, height, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        ASSERT_NE(renderer_, nullptr) << SDL_GetError();
        store_ = std::make_unique<norvik::AssetStore>();
        norvik::SetActiveInputSource(&input_);
        InputReader::quitRequested_ = false;
    }

    // What a match screen under test is built with, at that logical size.
    ScreenContext Context(int width, int height) {
        return ScreenContext{renderer_, width, height, false, store_.get(), &running_, &machine_};
    }

    norvik::ScriptedInput input_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<norvik::AssetStore> store_;
    norvik::GameStateMachine machine_;
    bool running_ = true;
};

struct Size {
    int w, h;
};

// The panel tests' base: a match screen of a chosen size, fonts the test
// owns and closes, and the window read back as RGBA8888 words.
class PanelScreenTest : public RinkScreenTest {
protected:
    void SetUp() override { MatchTest::SetUp(); }  // the window comes with the screen's size
    void TearDown() override {
        if (screen_ != nullptr) {
            screen_->hudFonts[0] = screen_->hudFonts[1] = nullptr;
            screen_->smallFont = nullptr;
        }
        for (TTF_Font* f : fonts_) TTF_CloseFont(f);
        fonts_.clear();
        RinkScreenTest::TearDown();
    }

    // The match of that configuration on the stack in place of any before
    // it, with the generated UI font at the HUD sizes, or with no font.
    RinkState* ShowMatch(ExhibitionConfig config, Size size, bool withFonts, bool withSmallFont = false) {
        if (window_ == nullptr) OpenWindow(size.w, size.h);
        screen_ = new RinkState(Context(size.w, size.h), std::move(config), RinkType::NorthAmerican);
        machine_.clean();
        machine_.sweepDefunct();
        machine_.changeState(screen_);
        screen_->hudFonts[0] = screen_->hudFonts[1] = nullptr;
        screen_->smallFont = nullptr;
        if (withFonts) {
            screen_->hudFonts[0] = OpenFont(ui::Scaled(28, size.h));
            screen_->hudFonts[1] = OpenFont(ui::Scaled(44, size.h));
            if (withSmallFont) screen_->smallFont = OpenFont(ui::Scaled(20, size.h));
        }
        size_ = size;
        return screen_;
    }

    // The built UI font when the build made it, else the system's condensed bold.
    TTF_Font* OpenFont(int px) {
        const std::filesystem::path built =
            std::filesystem::path(VELMORA_BUILD_DIR) / "assets/gfx/fonts/GF-VarkoNarrow.TTF";
        const std::string path = std::filesystem::exists(built)
                                     ? built.string()
                                     : std::string("/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf");
        TTF_Font* f = TTF_OpenFont(path.c_str(), px);
        EXPECT_NE(f, nullptr) << TTF_GetError();
        if (f != nullptr) fonts_.push_back(f);
        return f;
    }

    // A white window, then the drawing, read back into pixels_.
    template <typename F>
    void DrawOnWhite(F draw) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 255);
        SDL_RenderClear(renderer_);
        draw();
        pixels_.assign(static_cast<std::size_t>(size_.w) * static_cast<std::size_t>(size_.h), 0u);
        ASSERT_EQ(SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA8888, pixels_.data(), size_.w * 4), 0);
    }
    Uint32 At(int x, int y) const {
        return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(size_.w) + static_cast<std::size_t>(x)];
    }
    static int Red(Uint32 v) { return static_cast<int>(v >> 24); }
    static int Green(Uint32 v) { return static_cast<int>((v >> 16) & 0xff); }
    static int Blue(Uint32 v) { return static_cast<int>((v >> 8) & 0xff); }
    // Pixels in [x0, x1) x [y0, y1) that differ from the given one.
    int Differing(Uint32 from, int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += At(x, y) != from ? 1 : 0;
        return n;
    }
    // Those that differ from the top-left corner.
    int Marked(int x0, int y0, int x1, int y1) const { return Differing(At(0, 0), x0, y0, x1, y1); }
    // The framed panel a full-window panel stands on: its inner rectangle
    // (inside the edge), its ground as drawn where no text lies (its inner
    // top-left corner), and the pixels of a rectangle within it that differ
    // from that ground.
    SDL_Rect PanelInside() const {
        const int m = ui::Scaled(12, size_.h) + 1;
        return SDL_Rect{m, m, size_.w - 2 * m, size_.h - m};
    }
    Uint32 PanelGround() const { return At(PanelInside().x + 1, PanelInside().y + 1); }
    int InsidePanel(int x0, int y0, int x1, int y1) const {
        const SDL_Rect in = PanelInside();
        return Differing(PanelGround(), std::max(x0, in.x), std::max(y0, in.y), std::min(x1, in.x + in.w),
                         std::min(y1, in.y + in.h));
    }

    RinkState* screen_ = nullptr;
    Size size_{0, 0};
    std::vector<TTF_Font*> fonts_;
    std::vector<Uint32> pixels_;
};

}  // namespace rinkscreen
