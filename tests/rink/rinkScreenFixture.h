// A hidden window, a software renderer, an empty asset store, a scripted
// input source and a screen stack for the tests of the match screen, set up
// and torn down the same way for each of them.
#pragma once

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

#include "engine/assetStore.h"
#include "engine/gameStateMachine.h"
#include "engine/inputReader.h"
#include "engine/inputSource.h"
#include "matchFixture.h"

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

    norvik::ScriptedInput input_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<norvik::AssetStore> store_;
    norvik::GameStateMachine machine_;
    bool running_ = true;
};

}  // namespace rinkscreen
