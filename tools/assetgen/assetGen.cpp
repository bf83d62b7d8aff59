/*
 * Keeps the list of asset generators and gives them the means to draw pictures, build sounds, run
 * outside commands and write the results. A Canvas is drawn in memory, with shapes and text
 * blended through Set, then encoded to a scratch file under ctx.cache and read back. Pictures,
 * sounds, texts and copies all end in WriteIfChanged, which leaves an identical file under ctx.out
 * alone. RunCached does the same job for commands by remembering their text. The outcomes are
 * counted in the GenContext, so a caller can go on after a failure and look at the totals later.
 * SDL_ttf must be initialised before text is drawn, as nothing here does it.
 */
#include "assetgen/assetGen.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace assetgen {

namespace fs = std::filesystem;

std::vector<Registered>& Generators() {
    // Built on the first call, so generators can register from static initialisers in other source
    // files whatever order those run in.
    static std::vector<Registered> list;
    return list;
}

// Returns true so that a namespace-scope variable can be initialised by the call, which registers
// the generator before main.
bool RegisterGenerator(const char* name, GeneratorFn fn) {
    Generators().push_back({name, fn});
    return true;
}

namespace {

// False means the file could not be opened. An empty file is a success with no bytes, so callers
// can tell it from a missing one.
bool ReadAll(const fs::path& p, std::vector<uint8_t>& bytes) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

}  // namespace

// Compares whole contents first, so an unchanged file keeps its modification time. New contents go
// to a ".tmp" neighbour that is then renamed over the target, so the target is not seen half
// written.
bool WriteIfChanged(GenContext& ctx, const std::string& relative, const std::vector<uint8_t>& bytes) {
    const fs::path target = ctx.out / relative;
    std::vector<uint8_t> existing;
    if (ReadAll(target, existing) && existing == bytes) {
        ++ctx.filesUnchanged;
        return true;
    }
    std::error_code ec;
    // The error is not looked at here: without the directory the open below fails and is reported
    // there.
    fs::create_directories(target.parent_path(), ec);
    const fs::path temp = target.string() + ".tmp";
    {
        // The inner block closes the stream, and so flushes it, before the rename.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::fprintf(stderr, "assetgen: cannot write %s\n", temp.string().c_str());
            ++ctx.failures;
            return false;
        }
    }
    fs::rename(temp, target, ec);
    if (ec) {
        std::fprintf(stderr, "assetgen: cannot replace %s\n", target.string().c_str());
        ++ctx.failures;
        return false;
    }
    ++ctx.filesWritten;
    return true;
}

bool WriteTextIfChanged(GenContext& ctx, const std::string& relative, const std::string& text) {
    return WriteIfChanged(ctx, relative, std::vector<uint8_t>(text.begin(), text.end()));
}

bool CopyFileIfChanged(GenContext& ctx, const fs::path& from, const std::string& relative) {
    std::vector<uint8_t> bytes;
    if (!ReadAll(from, bytes)) {
        std::fprintf(stderr, "assetgen: cannot read %s\n", from.string().c_str());
        ++ctx.failures;
        return false;
    }
    return WriteIfChanged(ctx, relative, bytes);
}

// The shell's "command -v" exits with 0 when it finds the name.
bool HaveTool(const std::string& name) {
    const std::string cmd = "command -v " + name + " >/dev/null 2>&1";
    return std::system(cmd.c_str()) == 0;
}

// The command text is the key: the command is skipped when the product exists and the stamp holds
// the same text. The contents of files the command reads play no part, so a change in them alone
// does not start a new run.
bool RunCached(GenContext& ctx, const std::string& relative, const std::string& command) {
    const fs::path product = ctx.out / relative;
    const fs::path stamp = ctx.cache / (relative + ".cmd");
    std::vector<uint8_t> previous;
    const std::vector<uint8_t> current(command.begin(), command.end());
    std::error_code ec;
    if (fs::exists(product, ec) && ReadAll(stamp, previous) && previous == current) {
        ++ctx.filesUnchanged;
        return true;
    }
    fs::create_directories(product.parent_path(), ec);
    fs::create_directories(stamp.parent_path(), ec);
    // Exit status 0 is not enough; the command must also have left the product where it was
    // expected.
    if (std::system(command.c_str()) != 0 || !fs::exists(product, ec)) {
        std::fprintf(stderr, "assetgen: command failed for %s\n", relative.c_str());
        ++ctx.failures;
        return false;
    }
    // Written after the checks above, so the stamp records a command that succeeded.
    std::ofstream(stamp, std::ios::binary) << command;
    ++ctx.filesWritten;
    return true;
}

// The first path that exists wins, so the condensed face is preferred. An empty path means neither
// is installed, and the text methods then draw nothing.
fs::path SystemFontPath() {
    const char* candidates[] = {
        "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    };
    for (const char* c : candidates) {
        std::error_code ec;
        if (fs::exists(c, ec)) return c;
    }
    return {};
}

// If SDL cannot make the surface, surface_ stays null; Set and Get test for that.
Canvas::Canvas(int width, int height, Rgba fill) : width_(width), height_(height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface_ != nullptr) FillRect(0, 0, width, height, Rgba{fill.r, fill.g, fill.b, fill.a});
    // FillRect blends; start from the exact fill colour instead.
    if (surface_ != nullptr) {
        auto* px = static_cast<uint8_t*>(surface_->pixels);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                uint8_t* p = px + y * surface_->pitch + x * 4;
                p[0] = fill.r;
                p[1] = fill.g;
                p[2] = fill.b;
                p[3] = fill.a;
            }
    }
}

Canvas::~Canvas() {
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
}

// Blends c over the pixel, with colours not premultiplied by alpha. White at alpha 128 over opaque
// black gives outA = 128 + 255 * 127 / 255 = 255 and red = 255 * 128 / 255 = 128. Points off the
// canvas are ignored, so shapes may hang over its edges.
void Canvas::Set(int x, int y, Rgba c) {
    if (surface_ == nullptr || x < 0 || y < 0 || x >= width_ || y >= height_ || c.a == 0) return;
    // Rows are pitch bytes apart, which may be more than width * 4.
    uint8_t* p = static_cast<uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
    const int a = c.a;
    const int inv = 255 - a;
    const int dstA = p[3];
    const int outA = a + dstA * inv / 255;
    if (outA == 0) return;
    p[0] = static_cast<uint8_t>((c.r * a + p[0] * dstA * inv / 255) / outA);
    p[1] = static_cast<uint8_t>((c.g * a + p[1] * dstA * inv / 255) / outA);
    p[2] = static_cast<uint8_t>((c.b * a + p[2] * dstA * inv / 255) / outA);
    p[3] = static_cast<uint8_t>(outA);
}

Rgba Canvas::Get(int x, int y) const {
    if (surface_ == nullptr || x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    const uint8_t* p = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

void Canvas::FillRect(int x, int y, int w, int h, Rgba c) {
    // The rectangle is clipped in the loop bounds, so a huge or partly outside one costs no more
    // than the canvas.
    for (int yy = std::max(0, y); yy < std::min(height_, y + h); ++yy)
        for (int xx = std::max(0, x); xx < std::min(width_, x + w); ++xx) Set(xx, yy, c);
}

void Canvas::FillEllipse(float cx, float cy, float rx, float ry, Rgba c) {
    // Also keeps the divisions by rx and ry below away from zero.
    if (rx <= 0 || ry <= 0) return;
    const int x0 = static_cast<int>(std::floor(cx - rx)), x1 = static_cast<int>(std::ceil(cx + rx));
    const int y0 = static_cast<int>(std::floor(cy - ry)), y1 = static_cast<int>(std::ceil(cy + ry));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            // 4x4 supersampling gives smooth edges.
            int inside = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) {
                    const float px = (static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / 4.0f - cx) / rx;
                    const float py = (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / 4.0f - cy) / ry;
                    if (px * px + py * py <= 1.0f) ++inside;
                }
            // Alpha is scaled by the share of samples inside: 8 of 16 at alpha 255 gives 127.
            if (inside > 0) Set(x, y, Rgba{c.r, c.g, c.b, static_cast<uint8_t>(c.a * inside / 16)});
        }
}

void Canvas::FillCircle(float cx, float cy, float radius, Rgba c) { FillEllipse(cx, cy, radius, radius, c); }

void Canvas::FillPolygon(const std::vector<SDL_FPoint>& pts, Rgba c) {
    if (pts.size() < 3) return;
    float minY = pts[0].y, maxY = pts[0].y, minX = pts[0].x, maxX = pts[0].x;
    for (const auto& p : pts) {
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
    }
    // Even-odd test: a ray to the right of the point flips the answer at each edge it crosses, so
    // areas a self-crossing outline covers twice stay empty. An edge counts only if its ends lie
    // on different sides of py, so a level edge is passed over and never divides by zero.
    auto insideAt = [&](float px, float py) {
        bool in = false;
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            if (((pts[i].y > py) != (pts[j].y > py)) &&
                (px < (pts[j].x - pts[i].x) * (py - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x))
                in = !in;
        }
        return in;
    };
    for (int y = static_cast<int>(std::floor(minY)); y <= static_cast<int>(std::ceil(maxY)); ++y)
        for (int x = static_cast<int>(std::floor(minX)); x <= static_cast<int>(std::ceil(maxX)); ++x) {
            int inside = 0;
            for (int sy = 0; sy < 3; ++sy)
                for (int sx = 0; sx < 3; ++sx)
                    if (insideAt(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / 3.0f,
                                 static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / 3.0f))
                        ++inside;
            // Nine samples a pixel: 5 inside at alpha 255 gives 141.
            if (inside > 0) Set(x, y, Rgba{c.r, c.g, c.b, static_cast<uint8_t>(c.a * inside / 9)});
        }
}

// Replaces every pixel, alpha included, instead of blending, so it wipes whatever was drawn before
// and belongs first.
void Canvas::VerticalGradient(Rgba top, Rgba bottom) {
    for (int y = 0; y < height_; ++y) {
        // Runs from 0 on the top row to 1 on the bottom one; a single row takes the top colour and
        // avoids dividing by zero. With 5 rows, row 2 has t = 0.5, and 0 to 255 gives 128 there.
        const float t = height_ > 1 ? static_cast<float>(y) / static_cast<float>(height_ - 1) : 0.0f;
        auto mix = [t](uint8_t a, uint8_t b) {
            return static_cast<uint8_t>(std::lround(static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t));
        };
        Rgba c{mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), mix(top.a, bottom.a)};
        for (int x = 0; x < width_; ++x) {
            uint8_t* p = static_cast<uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
}

void Canvas::Line(float x0, float y0, float x1, float y1, float thickness, Rgba c) {
    const float dx = x1 - x0, dy = y1 - y0;
    const float len = std::sqrt(dx * dx + dy * dy);
    if (len <= 0.0f) return;
    // Half the thickness, at right angles to the line. From (0,5) to (10,5) with thickness 2 this
    // is (0,1), so the corners lie at y 6 and y 4 and the ends are cut square.
    const float nx = -dy / len * thickness * 0.5f, ny = dx / len * thickness * 0.5f;
    FillPolygon({{x0 + nx, y0 + ny}, {x1 + nx, y1 + ny}, {x1 - nx, y1 - ny}, {x0 - nx, y0 - ny}}, c);
}

// Draws text stretched to the size of dst. The caller keeps ownership of text; the copies made
// here are freed here.
void Canvas::BlitText(SDL_Surface* text, SDL_Rect dst) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(text, SDL_PIXELFORMAT_RGBA32, 0);
    if (converted == nullptr) return;
    SDL_Surface* scaled = converted;
    if (dst.w != converted->w || dst.h != converted->h) {
        scaled = SDL_CreateRGBSurfaceWithFormat(0, dst.w, dst.h, 32, SDL_PIXELFORMAT_RGBA32);
        if (scaled != nullptr) {
            // Copies colour and alpha as they are. Blending into the empty surface would alter
            // them, and Set blends once more below.
            SDL_SetSurfaceBlendMode(converted, SDL_BLENDMODE_NONE);
            SDL_BlitScaled(converted, nullptr, scaled, nullptr);
        }
    }
    if (scaled != nullptr) {
        for (int y = 0; y < scaled->h; ++y)
            for (int x = 0; x < scaled->w; ++x) {
                const uint8_t* p = static_cast<const uint8_t*>(scaled->pixels) + y * scaled->pitch + x * 4;
                Set(dst.x + x, dst.y + y, Rgba{p[0], p[1], p[2], p[3]});
            }
    }
    // Without scaling both names point to one surface, which must be freed once.
    if (scaled != converted && scaled != nullptr) SDL_FreeSurface(scaled);
    SDL_FreeSurface(converted);
}

void Canvas::TextCentered(const std::string& text, int pixelSize, float cx, float cy, Rgba c) {
    const fs::path fontPath = SystemFontPath();
    if (fontPath.empty() || text.empty()) return;
    TTF_Font* font = TTF_OpenFont(fontPath.string().c_str(), pixelSize);
    if (font == nullptr) return;
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{c.r, c.g, c.b, c.a});
    if (s != nullptr) {
        // Centres the whole rendered surface, which has the font's line height, not just the inked
        // part of the letters.
        SDL_Rect dst{static_cast<int>(cx) - s->w / 2, static_cast<int>(cy) - s->h / 2, s->w, s->h};
        BlitText(s, dst);
        SDL_FreeSurface(s);
    }
    TTF_CloseFont(font);
}

// Renders at about the height of the box, then scales by one factor so that the text fits both
// ways, keeps its proportions and sits in the middle. A 200x20 text in a 100x20 box gets factor
// 0.5, becomes 100x10 and starts 5 pixels down.
void Canvas::TextFit(const std::string& text, int x, int y, int w, int h, Rgba c) {
    const fs::path fontPath = SystemFontPath();
    if (fontPath.empty() || text.empty() || w <= 0 || h <= 0) return;
    TTF_Font* font = TTF_OpenFont(fontPath.string().c_str(), std::max(8, h));
    if (font == nullptr) return;
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{c.r, c.g, c.b, c.a});
    if (s != nullptr && s->w > 0 && s->h > 0) {
        const float scale = std::min(static_cast<float>(w) / static_cast<float>(s->w),
                                     static_cast<float>(h) / static_cast<float>(s->h));
        // A very long text could round down to no pixels at all; at least one is kept each way.
        const int dw = std::max(1, static_cast<int>(static_cast<float>(s->w) * scale));
        const int dh = std::max(1, static_cast<int>(static_cast<float>(s->h) * scale));
        BlitText(s, SDL_Rect{x + (w - dw) / 2, y + (h - dh) / 2, dw, dh});
    }
    if (s != nullptr) SDL_FreeSurface(s);
    TTF_CloseFont(font);
}

bool Canvas::SavePng(GenContext& ctx, const std::string& relative) const {
    SDL_RWops* rw = nullptr;
    std::vector<uint8_t> bytes;
    // Encode to memory first so an unchanged image is not rewritten.
    const fs::path temp = ctx.cache / "encode.png";
    std::error_code ec;
    fs::create_directories(ctx.cache, ec);
    if (IMG_SavePNG(surface_, temp.string().c_str()) != 0 || !ReadAll(temp, bytes)) {
        std::fprintf(stderr, "assetgen: PNG encode failed for %s\n", relative.c_str());
        ++ctx.failures;
        return false;
    }
    (void)rw;
    return WriteIfChanged(ctx, relative, bytes);
}

bool Canvas::SaveJpg(GenContext& ctx, const std::string& relative, int quality) const {
    std::vector<uint8_t> bytes;
    const fs::path temp = ctx.cache / "encode.jpg";
    std::error_code ec;
    fs::create_directories(ctx.cache, ec);
    // JPEG has no alpha. The conversion drops it without blending, so see-through pixels show
    // their stored colour in full.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGB24, 0);
    const bool ok = rgb != nullptr && IMG_SaveJPG(rgb, temp.string().c_str(), quality) == 0 && ReadAll(temp, bytes);
    if (rgb != nullptr) SDL_FreeSurface(rgb);
    if (!ok) {
        std::fprintf(stderr, "assetgen: JPG encode failed for %s\n", relative.c_str());
        ++ctx.failures;
        return false;
    }
    return WriteIfChanged(ctx, relative, bytes);
}

// Builds a 16-bit PCM WAV in memory, low byte first on any machine. Samples of several channels
// must already be interleaved.
std::vector<uint8_t> WavBytes(const std::vector<int16_t>& samples, int rate, int channels) {
    std::vector<uint8_t> out;
    auto put32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto put16 = [&](uint16_t v) {
        out.push_back(static_cast<uint8_t>(v));
        out.push_back(static_cast<uint8_t>(v >> 8));
    };
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // Counts everything after this field: the 44-byte header less its first 8, plus the data. Two
    // mono samples are 4 data bytes, so 40 is stored and the result is 48 bytes long.
    put32(36 + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(16);
    put16(1);
    put16(static_cast<uint16_t>(channels));
    put32(static_cast<uint32_t>(rate));
    put32(static_cast<uint32_t>(rate * channels * 2));
    put16(static_cast<uint16_t>(channels * 2));
    put16(16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put32(dataBytes);
    for (int16_t s : samples) put16(static_cast<uint16_t>(s));
    return out;
}

bool WriteWav(GenContext& ctx, const std::string& relative, const std::vector<float>& mono, int rate) {
    std::vector<int16_t> samples;
    samples.reserve(mono.size());
    for (float v : mono) {
        // Values beyond -1 to 1 are cut off, so the scaled sample stays within -32000 to 32000 and
        // fits 16 bits: 0.5 becomes 16000 and 1.7 becomes 32000.
        const float clamped = std::max(-1.0f, std::min(1.0f, v));
        samples.push_back(static_cast<int16_t>(std::lround(clamped * 32000.0f)));
    }
    return WriteIfChanged(ctx, relative, WavBytes(samples, rate, 1));
}

}  // namespace assetgen
