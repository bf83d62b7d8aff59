// Small builders for the asset tests: BMP images and WAV sounds of known
// sizes as bytes, packs from named byte blobs, and a look into the log.
#pragma once

#include "engine/logger.h"
#include "packtool/packWriter.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace assettest {

// A BMP of w x h pixels, all one colour.
inline std::vector<uint8_t> BmpBytes(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 30, 40, 255));
    std::vector<uint8_t> out(static_cast<size_t>(w * h * 4 + 4096));
    SDL_RWops* rw = SDL_RWFromMem(out.data(), static_cast<int>(out.size()));
    SDL_SaveBMP_RW(s, rw, 0);
    out.resize(static_cast<size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    return out;
}

// A 16-bit mono 44.1 kHz WAV of the given number of samples.
inline std::vector<uint8_t> WavBytes(int samples, uint32_t rate = 44100) {
    auto le = [](std::vector<uint8_t>& o, uint32_t v, int n) {
        for (int i = 0; i < n; ++i) o.push_back(static_cast<uint8_t>((v >> (8 * i)) & 0xFF));
    };
    std::vector<uint8_t> o;
    const uint32_t data = static_cast<uint32_t>(samples) * 2;
    o.insert(o.end(), {'R', 'I', 'F', 'F'});
    le(o, 36 + data, 4);
    o.insert(o.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    le(o, 16, 4);
    le(o, 1, 2);
    le(o, 1, 2);
    le(o, rate, 4);
    le(o, rate * 2, 4);
    le(o, 2, 2);
    le(o, 16, 2);
    o.insert(o.end(), {'d', 'a', 't', 'a'});
    le(o, data, 4);
    for (int i = 0; i < samples; ++i) le(o, static_cast<uint32_t>((i % 50) * 300), 2);
    return o;
}

inline void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(path.parent_path().empty() ? "." : path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<uint8_t> Pack(const std::vector<packtool::PackInput>& entries) {
    std::vector<uint8_t> out;
    std::string error;
    EXPECT_TRUE(packtool::BuildPack(entries, out, error)) << error;
    return out;
}

inline std::vector<uint8_t> Text(const std::string& s) { return {s.begin(), s.end()}; }

// Index of the next log line, so a test can look only at what it caused.
inline size_t LogMark() { return norvik::Logger::messages.size(); }

// Whether a line logged since mark contains needle.
inline bool LoggedSince(size_t mark, const std::string& needle) {
    const auto& m = norvik::Logger::messages;
    if (mark > m.size()) mark = 0;  // the list was trimmed in between
    for (size_t i = mark; i < m.size(); ++i) {
        if (m[i].message.find(needle) != std::string::npos) return true;
    }
    return false;
}

inline int CountLoggedSince(size_t mark, const std::string& needle) {
    const auto& m = norvik::Logger::messages;
    if (mark > m.size()) mark = 0;
    int n = 0;
    for (size_t i = mark; i < m.size(); ++i) {
        if (m[i].message.find(needle) != std::string::npos) ++n;
    }
    return n;
}

}  // namespace assettest
