// A ceremony as plain data: a title and a list of full-screen cards (steps)
// that the ceremony screen fades in and plays one after the other, each for
// its seconds, within an optional time budget.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "league/portraitRequest.h"

namespace ui {

struct CeremonyStep {
    std::string heading;             // the large line: a name or a card's text
    std::string texture;             // asset-store image above the heading; empty for none
    std::vector<std::string> lines;  // text under the heading
    int32_t seconds = 2;             // whole seconds on screen
    bool hasPortrait = false;        // show the portrait instead of the texture
    PortraitRequest portrait;
    std::string caption;  // small heading; empty shows the script's title
    std::string clubId;   // club or national team whose logo goes with the step; empty for none

    bool operator==(const CeremonyStep&) const = default;
};

struct CeremonyScript {
    std::string title;
    std::vector<CeremonyStep> steps;  // no steps: an empty ceremony, closed at once
    int32_t fadeInMs = 400;           // the fade before the first step's time starts
    // Above 0: only the longest leading run of steps whose times add up to at
    // most this many seconds is played (the first step always); 0 plays all.
    int32_t budgetSeconds = 0;

    bool operator==(const CeremonyScript&) const = default;
};

}  // namespace ui
