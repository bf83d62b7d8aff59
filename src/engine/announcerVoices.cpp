// The announcer's line and voice tables.
#include "engine/announcerVoices.h"

// Lookups compare the say field and not the position, since the two part after PenaltykillAway:
// PenaltyHooking is value 7 at index 6. The announcer joins the voice's folder, this name and
// ".wav", so Offside in voice 0 is read from "./assets/sfx/announcer/en_m/offside.wav". A value
// without an entry here gets no file name and is skipped like a line whose clip is missing.
const SayLine kSayLines[kSayLineCount] = {
    {Say::Offside, "offside"},
    {Say::Icing, "icing"},
    {Say::PowerplayHome, "powerplay_home"},
    {Say::PowerplayAway, "powerplay_away"},
    {Say::PenaltykillHome, "penaltykill_home"},
    {Say::PenaltykillAway, "penaltykill_away"},
    {Say::PenaltyHooking, "penalty_hooking"},
    {Say::PenaltyHolding, "penalty_holding"},
    {Say::PenaltySlashing, "penalty_slashing"},
    {Say::PenaltyHighsticking, "penalty_highsticking"},
    {Say::PenaltyTripping, "penalty_tripping"},
    {Say::PenaltyCrosschecking, "penalty_crosschecking"},
    {Say::PenaltyRoughing, "penalty_roughing"},
    {Say::PenaltyBoarding, "penalty_boarding"},
    {Say::PenaltyInterference, "penalty_interference"},
};

// Folder ids are chosen once here; the asset generator reads this table too.
const AnnouncerVoice kAnnouncerVoices[kAnnouncerVoiceCount] = {
    {"en_m", "ENGLISH MALE"},   {"en_f", "ENGLISH FEMALE"},   {"fr_f", "FRENCH FEMALE"},
    {"cs_m", "CZECH MALE"},     {"cs_f", "CZECH FEMALE"},     {"de_m", "GERMAN MALE"},
    {"de_f", "GERMAN FEMALE"},  {"ch_m", "SWISS MALE"},       {"ch_f", "SWISS FEMALE"},
    {"sv_m", "SWEDISH MALE"},   {"ru_m", "RUSSIAN MALE"},     {"ru_f", "RUSSIAN FEMALE"},
    {"fi_m", "FINNISH MALE"},   {"zh_m", "MANDARIN MALE"},    {"zh_f", "MANDARIN FEMALE"},
    {"es_m", "SPANISH MALE"},   {"es_f", "SPANISH FEMALE"},   {"fr_m", "FRENCH MALE"},
};
