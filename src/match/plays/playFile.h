// The custom play file: the nine tuning values a play may change, how a play
// is written as text and how a file's text is applied onto a strategy. Pure
// text functions: no file access, no logging, nothing thrown.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "franchise/playStyle.h"
#include "match/plays/strategy.h"

namespace playio {

// The version every file written by this build states.
inline constexpr std::int32_t kFormatVersion = 1;

namespace detail {
float GetLeadAttack(const Strategy& s);
void SetLeadAttack(Strategy& s, float v);
float GetLeadDefend(const Strategy& s);
void SetLeadDefend(Strategy& s, float v);
float GetLeadLoose(const Strategy& s);
void SetLeadLoose(Strategy& s, float v);
float GetDBack(const Strategy& s);
void SetDBack(Strategy& s, float v);
float GetStrongSide(const Strategy& s);
void SetStrongSide(Strategy& s, float v);
float GetStepUp(const Strategy& s);
void SetStepUp(Strategy& s, float v);
float GetGapScale(const Strategy& s);
void SetGapScale(Strategy& s, float v);
float GetEnterBand(const Strategy& s);
void SetEnterBand(Strategy& s, float v);
float GetZoneBias(const Strategy& s);
void SetZoneBias(Strategy& s, float v);
}  // namespace detail

// One value a play may set. The accessors do not clamp; callers keep values
// within min..max.
struct EditableKnob {
    const char* key;
    float min;
    float max;
    float (*get)(const Strategy&);
    void (*set)(Strategy&, float);
};

inline constexpr std::size_t kEditableCount = 9;
// In file order, which is also the editor's row order.
extern const std::array<EditableKnob, kEditableCount> kEditable;

struct PlayParseResult {
    bool ok = false;                 // a non-empty name or at least one applied knob
    std::int32_t applied = 0;        // knob values parsed and stored
    std::int32_t clamped = 0;        // of those, brought to the nearer bound
    std::int32_t skippedNewer = 0;   // knob lines of a file of version 2 or later
    std::int32_t formatVersion = 1;
    bool named = false;              // a non-empty name line was applied
    PlayStyle templateStyle = PlayStyle::Balanced;
};

// Two decimals, halves away from zero, never "-0.00".
std::string NumberText(float value);

// True (and value filled) when the whole trimmed text is a decimal number
// with an optional exponent; false leaves value alone.
bool ParseFloat(std::string_view text, float& value);

// The first formatVersion line with a number of at least 1, truncated; 1
// when there is none.
std::int32_t ScanFormatVersion(std::string_view fileText);

// Overwrites out with the play the text describes: the BALANCED preset
// named fallbackName, then the file's template, knobs and name.
PlayParseResult ParsePlayInto(std::string_view fileText, const std::string& fallbackName, Strategy& out);

// The whole file text of a play; the id only appears in the first line.
std::string SerializePlay(const Strategy& play, const std::string& id, PlayStyle templateStyle);

}  // namespace playio
