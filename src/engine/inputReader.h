// Keyboard and game controllers turned into one plain record per frame (or
// one per device for the match), with held flags, the six remapped match
// actions, the raw buttons and the edges of this poll.
#pragma once

#include "engine/controlsConfig.h"
#include "engine/frameButtons.h"
#include "engine/legendBrand.h"

#include <SDL.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One frame's input. 44 one-byte flags; the order is the layout the whole
// program uses.
struct InputState {
    bool up = false;
    bool down = false;
    bool left = false;
    bool right = false;
    bool confirm = false;  // raw A
    bool back = false;     // raw B
    bool menu = false;     // Escape or Start
    bool quit = false;     // the window was asked to close (never set by a controller)
    bool pass = false;     // the six actions: raw[ControlsConfig().m[k]]
    bool shoot = false;
    bool burst = false;
    bool utility = false;
    bool linePrev = false;
    bool lineNext = false;
    bool raw[kRawButtonCount] = {};
    bool upPressed = false;
    bool downPressed = false;
    bool leftPressed = false;
    bool rightPressed = false;
    bool confirmPressed = false;
    bool backPressed = false;
    bool menuPressed = false;
    bool passPressed = false;
    bool passReleased = false;
    bool shootPressed = false;
    bool shootReleased = false;
    bool utilityPressed = false;
    bool linePrevPressed = false;
    bool lineNextPressed = false;
    bool rawPressed[kRawButtonCount] = {};
};
static_assert(sizeof(InputState) == 44, "InputState is 44 one-byte flags");

// The previous held values of the 20 edge-tracked flags: up, down, left,
// right, confirm, back, menu, pass, shoot, utility, linePrev, lineNext, raw[8].
struct EdgeTracker {
    static constexpr int kTracked = 20;
    bool prev[kTracked] = {};

    // Fills the 22 edge flags from the held flags and the previous values,
    // then remembers the held flags. seen holds the buttons that went down
    // since the last poll as the events told it: each is a press even when
    // it was let go again before this poll (and then a release as well).
    void apply(InputState& s, const InputState& seen = InputState{});
    // Remembers the held flags and clears every edge flag (a poll that may
    // not report edges).
    void resync(InputState& s);
};

// What pollAll returns: device 0 the keyboard, device k the k-th controller
// of the list; records at and beyond count are all false.
struct DeviceInputs {
    static constexpr int kMaxDevices = 8;
    InputState devices[kMaxDevices];
    int32_t count = 1;
};

// The process-wide list of open SDL game controllers. Built on first use,
// rebuilt on every controller-added or -removed event; an entry is null when
// its controller failed to open. The controllers are closed by SDL's own
// shutdown, not here.
class SdlInputDevices {
public:
    static SdlInputDevices& Instance();

    // Closes every open controller and reopens every joystick that SDL
    // accepts as a game controller, in joystick order.
    void Rebuild();
    // Drops the handles without closing them: for use after SDL was shut
    // down (which closed them), so a later SDL session starts clean.
    void Forget();

    size_t size() const { return controllers.size(); }
    SDL_GameController* operator[](size_t i) const { return controllers[i]; }

    std::vector<SDL_GameController*> controllers;
};

class InputReader {
public:
    // Drains events, then reads the keyboard and every open controller into
    // one record.
    InputState poll();
    // Drains events, then reads the keyboard (device 0) and up to seven
    // controllers (devices 1 to 7) into separate records.
    DeviceInputs pollAll();

    // Empties the event queue, keeping quit, text entry, hot-plug and the
    // buttons that went down (for the next poll's presses), and sets the
    // legend family from the first controller's name.
    static void drainEvents();
    // The keyboard part of a record: directions, menu, quit and raw buttons.
    static void fillKeyboard(InputState& s);

    // Text entry. The reader only appends and sets; the screen that edits
    // text clears these when it starts and after each use.
    static inline std::string textTyped_;
    static inline bool textSubmit_ = false;
    static inline bool textBackspace_ = false;
    // Set by a window close request and never cleared.
    static inline bool quitRequested_ = false;
    // Counts every poll of every reader: edges belong to the reader that
    // polled last.
    static inline uint64_t pollSeq_ = 0;
    // Whether any button or direction was held at the last poll of any
    // reader: the picture of a screen may follow a held key.
    static inline bool heldAtLastPoll_ = false;

private:
    EdgeTracker tracker;
    EdgeTracker deviceTrackers[DeviceInputs::kMaxDevices];
    bool primed = false;
    bool devicesPrimed = false;
    uint64_t pollStamp = 0;
};

// The presses of one polled frame, as the screens' models read them.
FrameButtons FrameButtonsOf(const InputState& in);
// The directions held in one polled frame.
HeldDirections HeldDirectionsOf(const InputState& in);
// The text typed since the text-entry flags were last cleared.
TypedText TypedTextOf();

// The number of entries in the controller list of the input source in force
// (SDL's list, or a test's pads): device k of pollAll is entry k - 1. Screens
// count controllers through this so their tests can plug pads in.
size_t ConnectedControllerCount();

// The legend family for a controller name (the first controller's decides).
ui::PadBrand LegendBrandForName(std::string_view name);
