// Carries the sound part of the rule settings into the audio system and the
// announcer: used by the shell at start-up and by the settings page on every
// change.
#pragma once

#include "engine/audio.h"

struct RuleSettings;

// The five sound values of the settings, as the audio system holds them.
AudioSettings SoundSettingsOf(const RuleSettings& rules);

// Applies the volumes at once and loads the chosen announcer voice (which
// does nothing when that voice is already loaded).
void ApplySoundSettings(const RuleSettings& rules);
