// Team tactics: a named set of 26 numbers the computer skaters read to place
// themselves, and the four preset tactics of the play styles.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "franchise/playStyle.h"

// Values in rink units (factors without unit), in this fixed order. The nine
// knobs a custom play may change are marked "knob".
struct Strategy {
    std::string name;
    float wingSpread = 0.0f;
    float defenceSpread = 0.0f;
    float tightDefenceSpread = 0.0f;
    float strongSide = 0.0f;   // knob
    float leadAttack = 0.0f;   // knob
    float leadDefend = 0.0f;   // knob
    float leadLoose = 0.0f;    // knob
    float dBack = 0.0f;        // knob
    float holdDepth = 0.0f;
    float boardMargin = 0.0f;
    float endMargin = 0.0f;
    float onsideMargin = 0.0f;
    float zoneBias = 0.0f;     // knob
    float rail13 = 0.0f;
    float rail14 = 0.0f;
    float rail15 = 0.0f;
    float gapScale = 0.0f;     // knob
    float stepUp = 0.0f;       // knob
    float enterBand = 0.0f;    // knob
    float rail19 = 0.0f;
    float rail20 = 0.0f;
    float rail21 = 0.0f;
    float rail22 = 0.0f;
    float rail23 = 0.0f;
    float rail24 = 0.0f;
    float rail25 = 0.0f;

    static constexpr int kValueCount = 26;
    // The 26 values in their fixed order.
    std::array<float, kValueCount> Values() const;

    bool operator==(const Strategy&) const = default;
};

// The preset of a style, named by the style's word in capitals; any value
// outside 0..3 gives the BALANCED preset.
Strategy StrategyFor(PlayStyle style);

// The preset names in style order: "BALANCED", "FORECHECK", "TRAP", "CYCLE".
// True when the name is exactly one of them (case matters); style receives it.
bool PresetStyleForName(const std::string& name, PlayStyle& style);
