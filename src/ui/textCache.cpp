// The text cache: textures keyed by font, size, colour and text and widths
// by font, size and text, aged by the frames that do not ask for them, and
// the frame that lends a cache to the drawer.
#include "ui/textCache.h"

#include <functional>

namespace {

// The open frame's cache. Drawing happens on the one thread that renders, and
// the frame that set it puts the one before it back.
TextCache* gCurrent = nullptr;

std::uint32_t PackedColour(SDL_Color c) {
    return (std::uint32_t{c.r} << 24) | (std::uint32_t{c.g} << 16) | (std::uint32_t{c.b} << 8) | c.a;
}

void Free(TextCache::Drawn& drawn) {
    if (drawn.texture != nullptr) SDL_DestroyTexture(drawn.texture);
    drawn.texture = nullptr;
}

}  // namespace

std::size_t TextCache::KeyHash::operator()(const KeyView& k) const {
    std::size_t h = std::hash<std::string_view>{}(k.text);
    auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    mix(std::hash<const void*>{}(k.font));
    mix(std::hash<const void*>{}(k.renderer));
    mix(static_cast<std::size_t>(k.fontHeight));
    mix(k.colour);
    return h;
}

TextCache::~TextCache() { Clear(); }

void TextCache::Clear() {
    for (auto& [key, entry] : entries_) Free(entry.drawn);
    entries_.clear();
    widths_.clear();
}

TextCache::Drawn TextCache::For(SDL_Renderer* renderer, TTF_Font* font, std::string_view text, SDL_Color colour) {
    if (renderer == nullptr || font == nullptr || text.empty()) return Drawn{};
    const KeyView view{renderer, font, TTF_FontHeight(font), PackedColour(colour), text};
    if (auto it = entries_.find(view); it != entries_.end()) {
        it->second.lastFrame = frame_;
        return it->second.drawn;
    }
    Entry entry;
    entry.lastFrame = frame_;
    // TTF wants a terminated string; the key keeps its own copy anyway.
    Key key{renderer, font, view.fontHeight, view.colour, std::string(text)};
    if (SDL_Surface* surface = TTF_RenderUTF8_Blended(font, key.text.c_str(), colour)) {
        entry.drawn.texture = SDL_CreateTextureFromSurface(renderer, surface);
        if (entry.drawn.texture != nullptr) {
            entry.drawn.w = surface->w;
            entry.drawn.h = surface->h;
        }
        SDL_FreeSurface(surface);
    }
    const Drawn drawn = entry.drawn;
    entries_.emplace(std::move(key), entry);
    return drawn;
}

int TextCache::Width(TTF_Font* font, std::string_view text) {
    if (font == nullptr || text.empty()) return 0;
    const KeyView view{nullptr, font, TTF_FontHeight(font), 0, text};
    if (auto it = widths_.find(view); it != widths_.end()) {
        it->second.lastFrame = frame_;
        return it->second.w;
    }
    Key key{nullptr, font, view.fontHeight, 0, std::string(text)};
    Measure m;
    m.lastFrame = frame_;
    int h = 0;
    if (TTF_SizeUTF8(font, key.text.c_str(), &m.w, &h) != 0) m.w = 0;
    widths_.emplace(std::move(key), m);
    return m.w;
}

void TextCache::EndFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastFrame > kKeptFrames) {
            Free(it->second.drawn);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(widths_, [this](const auto& entry) { return frame_ - entry.second.lastFrame > kKeptFrames; });
}

TextCacheFrame::TextCacheFrame(TextCache& cache) : cache_(cache), previous_(gCurrent) { gCurrent = &cache; }

TextCacheFrame::~TextCacheFrame() {
    gCurrent = previous_;
    cache_.EndFrame();
}

TextCache* CurrentTextCache() { return gCurrent; }
