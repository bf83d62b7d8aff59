// The game's sound effects and music tracks and the asset file of each. No
// sound library here, so the match model can name an effect and the asset
// generator can read the same table.
#pragma once

enum class Sfx : int {
    Whistle = 0,
    GoalHorn = 1,
    Crash = 2,
    WristShot = 3,
    Crowd = 4,
    Chant = 5,
    Tick = 6,
    Organ = 7,          // pool of variants
    Ambience = 8,
    CrowdReaction = 9,  // pool of variants
    CashRegister = 10,
};
constexpr int kSfxCount = 11;

// Music, always looped except where a caller plays a track once.
enum class Track : int {
    None = 0,
    MainMenu = 1,
    PauseMenu = 2,
    Intermission = 3,
    StartOfGame = 4,
    IngameArena = 5,
    Ceremony = 6,
};
constexpr int kTrackCount = 6;

struct SfxFile {
    Sfx sfx;
    const char* path;  // a pool's path holds one "%d", numbered from 1
    bool pool;
};
// Indexed by the Sfx value.
extern const SfxFile kSfxFiles[kSfxCount];
// Indexed by the Track value; entry 0 (no track) is null.
extern const char* const kTrackFiles[kTrackCount + 1];
