// A temporary base with SDL's audio and the mixer open (dummy driver), and
// helpers that put WAV files where the audio system and announcer look.
#pragma once

#include "assetFixtures.h"
#include "support/tempBase.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <string>

namespace audiotest {

class MixerTest : public testsupport::TempBase {
protected:
    void SetUp() override {
        TempBase::SetUp();
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 2048), 0) << Mix_GetError();
        open_ = true;
    }
    void TearDown() override {
        if (open_) {
            Mix_HaltChannel(-1);
            Mix_HaltMusic();
            Mix_CloseAudio();
        }
        SDL_Quit();
        TempBase::TearDown();
    }

    // A loose WAV under the base of the given number of mono samples at
    // 44.1 kHz; the mixer turns it into stereo, 4 bytes a sample.
    void PutWav(const std::string& assetPath, int samples) const {
        assettest::WriteBytes(base() / assetPath, assettest::WavBytes(samples));
    }
    static uint32_t ChunkBytes(int samples) { return static_cast<uint32_t>(samples) * 4; }

    bool open_ = false;
};

}  // namespace audiotest
