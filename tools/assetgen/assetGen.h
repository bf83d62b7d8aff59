// The asset generator's toolkit. Each generator file registers one function
// that writes a family of assets (images, sounds, data files) under the output
// folder. Everything is drawn or synthesised from code, or made with Debian's
// own tools and fonts, so the output is the same on every run.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace assetgen {

struct GenContext {
    std::filesystem::path out;    // the assets/ folder being written
    std::filesystem::path cache;  // scratch space beside it, never packed
    int filesWritten = 0;
    int filesUnchanged = 0;
    int failures = 0;
};

using GeneratorFn = void (*)(GenContext&);
bool RegisterGenerator(const char* name, GeneratorFn fn);

struct Registered {
    std::string name;
    GeneratorFn fn;
};
std::vector<Registered>& Generators();

#define VELMORA_ASSET_GENERATOR(fname)                                        \
    static void fname(::assetgen::GenContext&);                               \
    [[maybe_unused]] static const bool fname##_registered =                   \
        ::assetgen::RegisterGenerator(#fname, fname);                         \
    static void fname(::assetgen::GenContext& ctx)

// Writes bytes to out/relative unless the file already holds exactly them, so
// an unchanged asset keeps its time stamp.
bool WriteIfChanged(GenContext& ctx, const std::string& relative, const std::vector<uint8_t>& bytes);
bool WriteTextIfChanged(GenContext& ctx, const std::string& relative, const std::string& text);
bool CopyFileIfChanged(GenContext& ctx, const std::filesystem::path& from, const std::string& relative);

// Runs a shell command whose product is out/relative, skipping it when the
// product exists and was made by the same command before (recorded in the
// cache). Returns true when the product exists afterwards.
bool RunCached(GenContext& ctx, const std::string& relative, const std::string& command);

// Whether a program is on PATH.
bool HaveTool(const std::string& name);

// A free condensed bold font from Debian's fonts (DejaVu); empty if none found.
std::filesystem::path SystemFontPath();

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 255;
};

// A 32-bit RGBA drawing surface with a few primitives.
class Canvas {
public:
    Canvas(int width, int height, Rgba fill = {0, 0, 0, 0});
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    SDL_Surface* surface() const { return surface_; }

    void Set(int x, int y, Rgba c);                  // blends by c.a
    Rgba Get(int x, int y) const;
    void FillRect(int x, int y, int w, int h, Rgba c);
    void FillCircle(float cx, float cy, float radius, Rgba c);
    void FillEllipse(float cx, float cy, float rx, float ry, Rgba c);
    void FillPolygon(const std::vector<SDL_FPoint>& points, Rgba c);
    void VerticalGradient(Rgba top, Rgba bottom);
    void Line(float x0, float y0, float x1, float y1, float thickness, Rgba c);
    // Text in the system font at a pixel size, centred on (cx, cy).
    void TextCentered(const std::string& text, int pixelSize, float cx, float cy, Rgba c);
    // Text scaled to fit a box (keeps aspect), centred in it.
    void TextFit(const std::string& text, int x, int y, int w, int h, Rgba c);

    bool SavePng(GenContext& ctx, const std::string& relative) const;
    bool SaveJpg(GenContext& ctx, const std::string& relative, int quality = 90) const;

private:
    void BlitText(SDL_Surface* text, SDL_Rect dst);

    int width_;
    int height_;
    SDL_Surface* surface_;
};

// 16-bit PCM WAV bytes.
std::vector<uint8_t> WavBytes(const std::vector<int16_t>& samples, int rate, int channels);
bool WriteWav(GenContext& ctx, const std::string& relative, const std::vector<float>& mono, int rate = 44100);

}  // namespace assetgen
