// The effect and music file tables.
#include "engine/soundFiles.h"

// A row's position must equal its Sfx value, so new effects go in at their enum number. In a pool
// row the number replaces "%d": variant 2 of the organ is "organ2.wav".
const SfxFile kSfxFiles[kSfxCount] = {
    {Sfx::Whistle, "./assets/sfx/rink/whistle.wav", false},
    {Sfx::GoalHorn, "./assets/sfx/horns/default/goalhorn.wav", false},
    {Sfx::Crash, "./assets/sfx/rink/crash.wav", false},
    {Sfx::WristShot, "./assets/sfx/rink/wristshot.wav", false},
    {Sfx::Crowd, "./assets/sfx/crowds/crowd.wav", false},
    {Sfx::Chant, "./assets/sfx/rink/letsgo.wav", false},
    {Sfx::Tick, "./assets/sfx/rink/tick.wav", false},
    {Sfx::Organ, "./assets/sfx/organs/organ%d.wav", true},
    {Sfx::Ambience, "./assets/sfx/crowds/ambience.wav", false},
    {Sfx::CrowdReaction, "./assets/sfx/crowds/ooh%d.wav", true},
    {Sfx::CashRegister, "./assets/sfx/cash.wav", false},
};

// The null in front lets a Track value index the table without subtracting one: MainMenu is 1 and
// finds the first path.
const char* const kTrackFiles[kTrackCount + 1] = {
    nullptr,
    "./assets/sfx/music/01-main-menu.mp3",
    "./assets/sfx/music/02-pause-menu.mp3",
    "./assets/sfx/music/03-intermission.mp3",
    "./assets/sfx/music/04-start-of-game.mp3",
    "./assets/sfx/music/05-ingame-arena.mp3",
    "./assets/sfx/music/06-ceremony.ogg",
};
