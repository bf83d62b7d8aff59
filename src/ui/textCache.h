// A screen's cache of drawn text: one texture per font, size, colour and
// text, made the first time the text is drawn and reused while the screen
// keeps drawing it, and beside them the widths of the texts it measures
// (fitting a row to a panel measures it, and its shorter forms, every frame).
// The cache owns every texture and frees them with itself or when a text has
// not been drawn for a while, so a screen keeps its cache, never the
// textures. While a TextCacheFrame is open, the text drawer (ui/textDraw.h)
// takes its textures and widths from that frame's cache.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

class TextCache {
public:
    // Frames a text may go undrawn before its texture is freed: a clock that
    // ticks each second leaves no more than a couple of seconds behind it.
    static constexpr std::uint32_t kKeptFrames = 120;

    TextCache() = default;
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    struct Drawn {
        SDL_Texture* texture = nullptr;  // owned by the cache; null when it could not be made
        int w = 0;
        int h = 0;
    };

    // The texture of text in font and colour, made on the first ask and kept
    // while it is asked for at least once in kKeptFrames frames. A text that
    // cannot be rendered gives a null texture, and is not tried again until
    // it has been forgotten.
    Drawn For(SDL_Renderer* renderer, TTF_Font* font, std::string_view text, SDL_Color colour);
    // The width of text in font as TTF_SizeUTF8 gives it, measured on the
    // first ask and kept as a drawn text is; 0 for a null font, no text or
    // a text that cannot be measured.
    int Width(TTF_Font* font, std::string_view text);

    // One frame is over: frees what has not been drawn (or measured) in the
    // last kKeptFrames.
    void EndFrame();
    // Frees everything (fonts the keys name may have been closed).
    void Clear();
    std::size_t Size() const { return entries_.size(); }
    // The widths kept.
    std::size_t Measured() const { return widths_.size(); }

private:
    struct Key {
        SDL_Renderer* renderer;
        TTF_Font* font;
        int fontHeight;  // the font's size as it draws, in pixels
        std::uint32_t colour;
        std::string text;
    };
    struct KeyView {
        SDL_Renderer* renderer;
        TTF_Font* font;
        int fontHeight;
        std::uint32_t colour;
        std::string_view text;
    };
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(const KeyView& k) const;
        std::size_t operator()(const Key& k) const {
            return (*this)(KeyView{k.renderer, k.font, k.fontHeight, k.colour, k.text});
        }
    };
    struct KeyEqual {
        using is_transparent = void;
        static KeyView View(const Key& k) { return KeyView{k.renderer, k.font, k.fontHeight, k.colour, k.text}; }
        static const KeyView& View(const KeyView& k) { return k; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            const KeyView& x = View(a);
            const KeyView& y = View(b);
            return x.renderer == y.renderer && x.font == y.font && x.fontHeight == y.fontHeight &&
                   x.colour == y.colour && x.text == y.text;
        }
    };
    struct Entry {
        Drawn drawn;
        std::uint32_t lastFrame = 0;
    };

    struct Measure {
        int w = 0;
        std::uint32_t lastFrame = 0;
    };

    std::unordered_map<Key, Entry, KeyHash, KeyEqual> entries_;
    // Keyed as the textures are, with no renderer and no colour.
    std::unordered_map<Key, Measure, KeyHash, KeyEqual> widths_;
    std::uint32_t frame_ = 0;
};

// The text drawer's cache for as long as it lives (the one before it comes
// back after), and one frame of that cache ended when it goes.
class TextCacheFrame {
public:
    explicit TextCacheFrame(TextCache& cache);
    ~TextCacheFrame();
    TextCacheFrame(const TextCacheFrame&) = delete;
    TextCacheFrame& operator=(const TextCacheFrame&) = delete;

private:
    TextCache& cache_;
    TextCache* previous_;
};

// The cache of the open frame, or null when text is drawn outside one.
TextCache* CurrentTextCache();
