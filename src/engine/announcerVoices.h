// The announcer's lines and its 18 voices: which clip says what, and the
// folder each voice's clips live in. No sound library here, so the match
// model can name a line and the asset generator can read the same table.
#pragma once

#include <array>
#include <cstddef>

// The lines. The penalty calls are numbered like the match numbers its
// infractions: line = infraction + 6 (6 itself is no line).
enum class Say : int {
    Offside = 0,
    Icing = 1,
    PowerplayHome = 2,
    PowerplayAway = 3,
    PenaltykillHome = 4,
    PenaltykillAway = 5,
    PenaltyHooking = 7,
    PenaltyHolding = 8,
    PenaltySlashing = 9,
    PenaltyHighsticking = 10,
    PenaltyTripping = 11,
    PenaltyCrosschecking = 12,
    PenaltyRoughing = 13,
    PenaltyBoarding = 14,
    PenaltyInterference = 15,
};
constexpr int kSayLimit = 16;  // Say values are below this
constexpr int kSayLineCount = 15;
constexpr int kPenaltyKinds = 9;

// The line for a penalty kind 1 to 9 (the match's infraction value).
constexpr Say PenaltyCall(int infraction) { return static_cast<Say>(infraction + 6); }

struct SayLine {
    Say say;
    const char* file;  // the clip's name in a voice folder, without ".wav"
};
// In load order: offside, icing, the power-play and penalty-kill lines, then
// the penalty calls by kind 1 to 9.
extern const SayLine kSayLines[kSayLineCount];

struct AnnouncerVoice {
    const char* folder;  // folder under "./assets/sfx/announcer/"
    const char* label;   // what the settings page shows
};
constexpr int kAnnouncerVoiceCount = 18;
extern const AnnouncerVoice kAnnouncerVoices[kAnnouncerVoiceCount];

// The order the voice menus step through the voices: the second French voice
// is listed beside the first.
inline constexpr std::array<int, kAnnouncerVoiceCount> kAnnouncerVoiceMenuOrder{0, 1, 17, 2,  3,  4,  5,  6,  7,
                                                                                 8, 9, 10, 11, 12, 13, 14, 15, 16};

// The voice d steps away from voice in the menu order; a voice not in the
// order counts as the first position.
inline int StepVoiceInMenuOrder(int voice, int d) {
    int pos = 0;
    for (int i = 0; i < kAnnouncerVoiceCount; ++i)
        if (kAnnouncerVoiceMenuOrder[static_cast<std::size_t>(i)] == voice) pos = i;
    const int next = ((pos + d) % kAnnouncerVoiceCount + kAnnouncerVoiceCount) % kAnnouncerVoiceCount;
    return kAnnouncerVoiceMenuOrder[static_cast<std::size_t>(next)];
}
