// The announcer line and importance the referee's book uses beyond the
// match's shared sound numbers (rink/matchSoundSink.h).
#pragma once

#include <cstdint>

#include "match/matchSoundSink.h"

namespace rink {
inline constexpr std::int32_t kSayRoughing = 13;  // Roughing (7) + 6
inline constexpr std::int32_t kImportanceCall = 1;
}  // namespace rink
