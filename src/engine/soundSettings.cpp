// The bridge from the rule settings to the audio system and the announcer.
#include "engine/soundSettings.h"

#include "engine/announcer.h"
#include "engine/gameSettings.h"

AudioSettings SoundSettingsOf(const RuleSettings& rules) {
    AudioSettings sound;
    sound.musicVolume = rules.musicVolume;
    sound.sfxVolume = rules.sfxVolume;
    sound.announcerVolume = rules.announcerVolume;
    sound.announcerVoice = rules.announcerVoice;
    sound.soundLevel = rules.soundLevel;
    return sound;
}

void ApplySoundSettings(const RuleSettings& rules) {
    AudioSystem().apply(SoundSettingsOf(rules));
    AnnouncerSystem().loadVoice(rules.announcerVoice);
}
