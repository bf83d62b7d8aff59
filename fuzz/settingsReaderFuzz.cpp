// Fuzzes the settings reader with arbitrary file text: every field must stay
// inside its range, and writing what was read and reading it again must give
// the same record.
#include "engine/gameSettings.h"

#include <cstdint>
#include <string_view>

namespace {

bool In(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

bool InRange(const RuleSettings& s) {
    bool ok = In(s.passAssist, 0, 3) && In(s.penaltyLevel, 0, 2) && In(s.difficulty, 0, 2) &&
              In(s.injuryFrequency, 25, 1000) && In(s.hofSkaterScore, 0, 100000) && In(s.hofGoalieScore, 0, 100000) &&
              In(s.displayMode, 0, 3) && In(s.soundLevel, 0, 10) && In(s.announcerVoice, 0, 17) &&
              In(s.musicVolume, 0, 100) && In(s.sfxVolume, 0, 100) && In(s.announcerVolume, 0, 100) &&
              In(s.hudSkin, 0, 3) && In(s.reflectionAlpha, 0, 255) && In(s.reflectionSquash, 0, 100) &&
              In(s.arenaKeyStrength, 0, 100) && In(s.arenaVignette, 0, 100) && In(s.skaterBodyRadius, 6, 24) &&
              In(s.goalieBodyRadius, 6, 24);
    for (const auto& t : s.passTuning) ok = ok && In(t.reach, 10, 80) && In(t.steer, 0, 100);
    return ok;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    RuleSettings read;
    ParseSettings(text, read);
    if (!InRange(read)) __builtin_trap();
    RuleSettings again;
    ParseSettings(SerializeSettings(read), again);
    if (!(again == read)) __builtin_trap();
    (void)cfg::Trim(text);
    return 0;
}
