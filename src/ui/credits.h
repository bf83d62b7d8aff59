// What the credits page lists (our generated music and sounds, the font and
// the libraries the game links) and how tall its scrolling modal is.
#pragma once

#include <array>

namespace ui {

struct CreditLine {
    const char* first;   // artist, author or name
    const char* second;  // title with its use, description, or licence
    const char* third;   // licence and source; empty for software lines
};

inline constexpr std::array<CreditLine, 5> kCreditsMusic{{
    {"Velmora audio generator", "Faceoff Anthem (main menu)", "Generated for Velmora, same licence as the game"},
    {"Velmora audio generator", "Between Whistles (pause menu)", "Generated for Velmora, same licence as the game"},
    {"Velmora audio generator", "Zamboni Waltz (intermission)", "Generated for Velmora, same licence as the game"},
    {"Velmora audio generator", "Drop the Puck (pregame)", "Generated for Velmora, same licence as the game"},
    {"Velmora audio generator", "Banner Night (ceremonies)", "Generated for Velmora, same licence as the game"},
}};

inline constexpr std::array<CreditLine, 6> kCreditsSfx{{
    {"Velmora audio generator", "Hockey arena goal horn", "Synthesised at build time, same licence as the game"},
    {"Velmora audio generator", "Wrist shot recording", "Synthesised at build time, same licence as the game"},
    {"Velmora audio generator", "Egg timer tick (PP warning)", "Synthesised at build time, same licence as the game"},
    {"Velmora audio generator", "Organ stings", "Synthesised at build time, same licence as the game"},
    {"Velmora audio generator", "Arena crowd ambience", "Synthesised at build time, same licence as the game"},
    {"Velmora audio generator", "Crowd reaction (ooh)", "Synthesised at build time, same licence as the game"},
}};

// Only what the game links or ships.
inline constexpr std::array<CreditLine, 7> kThirdPartyNotices{{
    {"SDL2", "zlib", ""},
    {"SDL2_image", "zlib", ""},
    {"SDL2_ttf", "zlib", ""},
    {"SDL2_mixer", "zlib", ""},
    {"SQLite", "public domain", ""},
    {"GLM", "MIT", ""},
    {"DejaVu Sans Condensed Bold (UI font)", "Bitstream Vera / DejaVu licence (LICENSE-DejaVu.txt)", ""},
}};

inline constexpr const char* kCreditsDesignLine = "Design and code by the Velmora team";
inline constexpr const char* kCreditsBuiltWithLine = "Built with SDL2 and SDL_mixer";

struct CreditsModal {
    int contentHeight = 0;
    int viewHeight = 0;
    int maxScroll = 0;
    int inset = 0;
    int sectionGap = 0;
    int lineHeight = 0;
    int smallGap = 0;
};

// The modal's heights for a logical height and the three table sizes.
CreditsModal FitCreditsModal(int height, int musicLines, int effectLines, int softwareLines);

}  // namespace ui
