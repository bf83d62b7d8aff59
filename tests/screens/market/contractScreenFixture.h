// What the tests of the four off-season contract screens share on a hidden
// window: the log count, a read-back of the drawn frame and a count of the
// pixels of one colour in a band of rows.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/logger.h"
#include "support/screenFixture.h"

namespace contractscreens {

class ContractScreenTest : public testsupport::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        norvik::Logger::messages.clear();
    }

    static int Logged(const std::string& text) {
        int n = 0;
        for (const norvik::LogEntry& e : norvik::Logger::messages) n += e.message.find(text) != std::string::npos;
        return n;
    }

    // Draws the screen and reads the frame back.
    void Capture(norvik::GameState* screen) {
        screen->render();
        pixels_.assign(static_cast<size_t>(kWidth) * kHeight, 0u);
        ASSERT_EQ(SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA8888, pixels_.data(), kWidth * 4), 0)
            << SDL_GetError();
    }

    // Pixels within a small distance of this colour (the cores of its
    // glyphs) in rows y0 .. y1 - 1 of the last capture.
    int Count(SDL_Color c, int y0, int y1) const {
        auto near = [](Uint32 v, int shift, Uint8 want) {
            const int got = static_cast<int>((v >> shift) & 0xffu);
            return got - want <= 24 && want - got <= 24;
        };
        int n = 0;
        for (int y = y0; y < y1 && y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const Uint32 v = pixels_[static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)];
                n += near(v, 24, c.r) && near(v, 16, c.g) && near(v, 8, c.b);
            }
        return n;
    }

    // After a screen popped itself: what stands on top once the frame ends.
    std::string TopAfterPop() {
        machine_.sweepDefunct();
        return machine_.top() != nullptr ? machine_.top()->getStateID() : "";
    }

    // The player card opened over the screen is on top; closing it resumes the screen.
    void CloseCard(norvik::GameState* screen) {
        machine_.sweepDefunct();
        ASSERT_NE(machine_.top(), nullptr);
        ASSERT_EQ(machine_.top()->getStateID(), "PLAYER_CARD");
        machine_.popState();
        machine_.sweepDefunct();
        EXPECT_EQ(machine_.top(), screen);
    }

    std::vector<Uint32> pixels_;
};

}  // namespace contractscreens
