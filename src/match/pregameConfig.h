// What the season screens know before a played game (clubs, the user's side,
// devices, jersey and goalie choices) turned into the match configuration.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "franchise/season.h"
#include "league/teamInfo.h"
#include "match/exhibitionConfig.h"

struct PregameInputs {
    TeamInfo home;
    TeamInfo away;
    std::string league;
    bool userIsHome = true;
    // Device bindings in order; a slot's bench flag means it plays for the
    // user's club.
    std::vector<ClubSlot> devices;
    // The user set up the controls: with no bindings, nobody is seated.
    bool noDefaultHuman = false;
    // The default seat may take any skater (-1) rather than -2.
    bool defaultPosition = false;
    int32_t deviceCount = 1;          // open controllers + the keyboard
    std::string jersey = kJerseyAuto;  // kJerseyAuto, kJerseyHome, kJerseyAway or kJerseyAlternate
    int32_t starter = -1;             // the user's starting goalie slot; -1 automatic
};

// Clubs, labels and league copied; the user's club wears a chosen jersey and
// the other club, on a clash, the jersey the user's club would have worn by
// side; the user's goalie request goes to his side (-1 the other); human
// seats from the bindings (at most 12, six a side, one per device, a locked
// position once a side), or one default seat for the user's side; "Human" or
// "CPU" by side; every other field keeps its default.
ExhibitionConfig BuildPregameConfig(const PregameInputs& inputs);

// The seats of a match held by a bound local player (control kinds other
// than 0 and 2), in seat order, as device bindings: the device, whether it
// plays for the user's bench, and its position.
std::vector<ClubSlot> SeatBindings(const std::vector<PlayerSlot>& seats, bool userIsHome);
