// The input reader: draining SDL's event queue, reading keyboard and
// controllers through the input seam, remapping the match actions and the
// edges of each poll.
#include "engine/inputReader.h"

#include "engine/inputSource.h"
#include "engine/textCompare.h"

namespace {

// Builds the input state of a frame: what is held on the keyboard and open controllers, and which
// buttons went down or up since the last poll. poll() merges the devices, while pollAll() keeps a
// record for each. Both drain the event queue first, which notes presses in Seen(), then read the
// held flags, map raw buttons to actions with DeriveFromRaw and let an EdgeTracker set the edges.
// Both also empty Seen() and advance the poll counter, so a second poll in the same frame no
// longer finds the presses the first one took.
constexpr int kStickThreshold = 8000;     // strictly beyond counts
constexpr int kTriggerThreshold = 16383;  // strictly above counts

// Flags tracked for edges, in tracker order.
bool TrackedFlag(const InputState& s, int i) {
    // EdgeTracker::apply names its results by these same indexes, so a change to the order has to
    // be made in both. Index 12 is raw[0]; burst has no index and so gets no edges.
    switch (i) {
        case 0: return s.up;
        case 1: return s.down;
        case 2: return s.left;
        case 3: return s.right;
        case 4: return s.confirm;
        case 5: return s.back;
        case 6: return s.menu;
        case 7: return s.pass;
        case 8: return s.shoot;
        case 9: return s.utility;
        case 10: return s.linePrev;
        case 11: return s.lineNext;
        default: return s.raw[i - 12];
    }
}

// Clears the edges only. The held flags and quit stay as they were read.
void ClearEdges(InputState& s) {
    s.upPressed = s.downPressed = s.leftPressed = s.rightPressed = false;
    s.confirmPressed = s.backPressed = s.menuPressed = false;
    s.passPressed = s.passReleased = s.shootPressed = s.shootReleased = false;
    s.utilityPressed = s.linePrevPressed = s.lineNextPressed = false;
    for (bool& b : s.rawPressed) b = false;
}

bool RawAt(const InputState& s, int button) {
    // A remap entry outside the button range (a hand-edited table) is a
    // button nobody can hold.
    return button >= 0 && button < kRawButtonCount && s.raw[button];
}

// confirm, back and the six actions follow the raw buttons.
void DeriveFromRaw(InputState& s) {
    // Read at every poll, so a rebinding on the controls page acts at once.
    const auto& m = ControlsConfig().m;
    // confirm and back are tied to raw buttons 0 and 1 and do not pass through the remap table.
    // These lines assign rather than merge, so raw has to be complete before the call.
    s.confirm = s.raw[0];
    s.back = s.raw[1];
    s.pass = RawAt(s, m[0]);
    s.shoot = RawAt(s, m[1]);
    s.burst = RawAt(s, m[2]);
    s.utility = RawAt(s, m[3]);
    s.linePrev = RawAt(s, m[4]);
    s.lineNext = RawAt(s, m[5]);
}

// The held flag a keyboard key or a pad button sets: the four directions,
// menu, then the eight raw buttons.
bool& HeldSlot(InputState& s, int slot) {
    // Returns a reference, so callers can both read and set the flag. Slots from 5 up map to raw:
    // slot 5 is raw[0] and slot 10 is raw[5].
    switch (slot) {
        case 0: return s.up;
        case 1: return s.down;
        case 2: return s.left;
        case 3: return s.right;
        case 4: return s.menu;
        default: return s.raw[slot - 5];
    }
}

struct KeySlot {
    SDL_Keycode key;
    int slot;
};
// Several keys may share a slot, as Return and Space do with slot 5, which is raw[0] and so
// confirm. No key leads to raw[6] or raw[7], which FillController sets from the triggers.
constexpr KeySlot kKeySlots[] = {
    {SDLK_w, 0},      {SDLK_UP, 0},        {SDLK_s, 1},      {SDLK_DOWN, 1},  {SDLK_a, 2},      {SDLK_LEFT, 2},
    {SDLK_d, 3},      {SDLK_RIGHT, 3},     {SDLK_ESCAPE, 4}, {SDLK_RETURN, 5}, {SDLK_SPACE, 5},  {SDLK_BACKSPACE, 6},
    {SDLK_LCTRL, 6},  {SDLK_LSHIFT, 7},    {SDLK_e, 8},      {SDLK_q, 9},     {SDLK_TAB, 10},
};

struct ButtonSlot {
    SDL_GameControllerButton button;
    int slot;
};
// Each slot from 0 to 10 appears once here, which is why FillController can assign the flags
// without merging them.
constexpr ButtonSlot kButtonSlots[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_UP, 0},    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, 1},    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, 2},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 3}, {SDL_CONTROLLER_BUTTON_START, 4},        {SDL_CONTROLLER_BUTTON_A, 5},
    {SDL_CONTROLLER_BUTTON_B, 6},          {SDL_CONTROLLER_BUTTON_X, 7},            {SDL_CONTROLLER_BUTTON_Y, 8},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 9}, {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 10},
};

// The held flags of one controller: directions, raw A to R2 and menu.
void FillController(norvik::InputSource& src, size_t index, InputState& s) {
    // The buttons must come before the stick: this loop overwrites the direction flags, and the
    // stick lines below then OR into them. In the other order a released d-pad would erase the
    // stick.
    for (const ButtonSlot& b : kButtonSlots) HeldSlot(s, b.slot) = src.Button(index, b.button);
    auto axis = [&](SDL_GameControllerAxis a) { return static_cast<int>(src.Axis(index, a)); };
    // SDL's vertical axis is negative upwards. -8000 itself is still at rest and -8001 counts as
    // up.
    s.up = s.up || axis(SDL_CONTROLLER_AXIS_LEFTY) < -kStickThreshold;
    s.down = s.down || axis(SDL_CONTROLLER_AXIS_LEFTY) > kStickThreshold;
    s.left = s.left || axis(SDL_CONTROLLER_AXIS_LEFTX) < -kStickThreshold;
    s.right = s.right || axis(SDL_CONTROLLER_AXIS_LEFTX) > kStickThreshold;
    // Triggers are axes in SDL, running from 0 to 32767, so the threshold is about half travel.
    // They send no button event, so their presses come from comparing polls and not from Seen().
    s.raw[6] = axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT) > kTriggerThreshold;
    s.raw[7] = axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > kTriggerThreshold;
}

// The buttons that went down since the last poll, as the event queue told
// it: all devices merged, and per device of pollAll (0 the keyboard, k the
// k-th controller of the list). A press let go before the poll reads the
// held state, in a frame that took long, still counts as a press.
struct PressesSeen {
    InputState merged;
    InputState device[DeviceInputs::kMaxDevices];
};

// The one record that the event side fills and the polls read and reset.
PressesSeen& Seen() {
    static PressesSeen seen;
    return seen;
}

void SeeKey(SDL_Keycode key) {
    for (const KeySlot& k : kKeySlots) {
        if (k.key != key) continue;
        HeldSlot(Seen().merged, k.slot) = true;
        HeldSlot(Seen().device[0], k.slot) = true;
    }
}

// Notes a press for the merged record and, if the index fits, for its own device, one place up
// because device 0 is the keyboard. A press from a controller with an index below 0 or beyond the
// table still counts in the merged record.
void SeeButton(int controller, Uint8 button) {
    for (const ButtonSlot& b : kButtonSlots) {
        if (b.button != button) continue;
        HeldSlot(Seen().merged, b.slot) = true;
        if (controller >= 0 && controller + 1 < DeviceInputs::kMaxDevices)
            HeldSlot(Seen().device[controller + 1], b.slot) = true;
    }
}

// Looks at directions, menu and raw buttons. The actions need no test of their own, since they
// follow from raw.
bool AnyHeld(const InputState& s) {
    if (s.up || s.down || s.left || s.right || s.menu) return true;
    for (bool b : s.raw)
        if (b) return true;
    return false;
}

// ORs the held flags and raw buttons of one record into another.
void MergeHeld(InputState& into, const InputState& from) {
    // Actions and edges are not merged, so the caller has to run DeriveFromRaw on the result
    // afterwards.
    into.up |= from.up;
    into.down |= from.down;
    into.left |= from.left;
    into.right |= from.right;
    into.menu |= from.menu;
    into.quit |= from.quit;
    for (int i = 0; i < kRawButtonCount; ++i) into.raw[i] |= from.raw[i];
}

using norvik::Contains;

}  // namespace

void EdgeTracker::apply(InputState& s, const InputState& seen) {
    bool now[kTracked];
    bool down[kTracked];
    for (int i = 0; i < kTracked; ++i) {
        now[i] = TrackedFlag(s, i);
        down[i] = TrackedFlag(seen, i);
    }
    // down also catches a button let go and pressed again between two polls: prev and now are both
    // true, yet it counts as a new press.
    auto pressed = [&](int i) { return (now[i] && !prev[i]) || down[i]; };
    // A tap that came and went between two polls is a press and a release.
    auto released = [&](int i) { return !now[i] && (prev[i] || down[i]); };
    s.upPressed = pressed(0);
    s.downPressed = pressed(1);
    s.leftPressed = pressed(2);
    s.rightPressed = pressed(3);
    s.confirmPressed = pressed(4);
    s.backPressed = pressed(5);
    s.menuPressed = pressed(6);
    s.passPressed = pressed(7);
    s.passReleased = released(7);
    s.shootPressed = pressed(8);
    s.shootReleased = released(8);
    s.utilityPressed = pressed(9);
    s.linePrevPressed = pressed(10);
    s.lineNextPressed = pressed(11);
    for (int i = 0; i < kRawButtonCount; ++i) s.rawPressed[i] = pressed(12 + i);
    // prev may change only after the edges are set, because both lambdas read it through the
    // tracker.
    for (int i = 0; i < kTracked; ++i) prev[i] = now[i];
}

// Takes the current held flags as the starting point and reports no edges, so a button already
// down does not count as a fresh press on the next apply.
void EdgeTracker::resync(InputState& s) {
    ClearEdges(s);
    for (int i = 0; i < kTracked; ++i) prev[i] = TrackedFlag(s, i);
}

ui::PadBrand LegendBrandForName(std::string_view name) {
    for (const char* mark : {"PS4", "PS5", "DualShock", "DualSense", "PlayStation", "Wireless Controller"}) {
        if (Contains(name, mark)) return ui::PadBrand::PlayStation;
    }
    // Reached when no mark was found: a controller without a name gets the plain text legend.
    return name.empty() ? ui::PadBrand::PlainText : ui::PadBrand::Lettered;
}

// Empties the queue into Seen(), the quit flag and the text state. Callers run it before
// fillKeyboard, which copies the quit flag into the state.
void InputReader::drainEvents() {
    norvik::InputSource& src = norvik::ActiveInputSource();
    SDL_Event e;
    while (src.NextEvent(e)) {
        switch (e.type) {
            case SDL_QUIT:
                quitRequested_ = true;
                break;
            case SDL_KEYDOWN:
                // Auto-repeat is left out here, since apply() takes each noted key as a press and
                // a held key would otherwise fire again and again.
                if (e.key.repeat == 0) SeeKey(e.key.keysym.sym);
                // Repeats are kept on purpose: holding Backspace keeps deleting.
                if (e.key.keysym.sym == SDLK_BACKSPACE) textBackspace_ = true;
                if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_RETURN2 ||
                    e.key.keysym.sym == SDLK_KP_ENTER) {
                    textSubmit_ = true;
                }
                break;
            case SDL_CONTROLLERBUTTONDOWN:
                // The event carries SDL's joystick instance id, not a place in the controller
                // list, so it is translated first.
                SeeButton(src.ControllerIndexOf(e.cbutton.which), e.cbutton.button);
                break;
            case SDL_TEXTINPUT:
                textTyped_ += e.text.text;
                break;
            case SDL_CONTROLLERDEVICEADDED:
            case SDL_CONTROLLERDEVICEREMOVED:
                src.EnsureControllers();
                src.ReopenControllers();
                break;
            default:
                break;
        }
    }
    src.EnsureControllers();
    // The legend follows the first controller in the list and is set again at each drain, so
    // plugging in or removing one shows at the next poll.
    ui::CurrentLegendBrand() =
        src.ControllerCount() == 0 ? ui::PadBrand::Keyboard : LegendBrandForName(src.ControllerName(0));
}

void InputReader::fillKeyboard(InputState& s) {
    norvik::InputSource& src = norvik::ActiveInputSource();
    // The OR keeps a second key from undoing the first: with W held and Up not held, a plain
    // assignment would clear up again.
    for (const KeySlot& k : kKeySlots) HeldSlot(s, k.slot) = HeldSlot(s, k.slot) || src.KeyHeld(k.key);
    s.quit = quitRequested_;
}

InputState InputReader::poll() {
    InputState s;
    drainEvents();
    fillKeyboard(s);
    norvik::InputSource& src = norvik::ActiveInputSource();
    const size_t n = src.ControllerCount();
    for (size_t i = 0; i < n; ++i) {
        // A controller that is listed but not open adds nothing to the merged state.
        if (!src.ControllerOpen(i)) continue;
        InputState pad;
        FillController(src, i, pad);
        MergeHeld(s, pad);
    }
    DeriveFromRaw(s);

    const uint64_t seq = pollSeq_;
    // The stamp equals the counter only if nobody else has polled since this reader did. If the
    // stamp is 5 and the counter 6, the stored held flags are out of date, so the poll resyncs
    // instead of reporting edges.
    const bool lastToPoll = pollStamp == seq;
    pollSeq_ = seq + 1;
    pollStamp = seq + 1;
    if (lastToPoll && primed) {
        InputState seen = Seen().merged;
        // The noted presses hold only directions, menu and raw buttons. Mapping them the same way
        // lets a quick tap also count for confirm, pass and the other actions.
        DeriveFromRaw(seen);
        tracker.apply(s, seen);
    } else {
        tracker.resync(s);
    }
    // Emptied on the resync path too, so presses that were passed over there do not turn up in the
    // next poll.
    Seen() = PressesSeen{};
    primed = true;
    heldAtLastPoll_ = AnyHeld(s);
    return s;
}

DeviceInputs InputReader::pollAll() {
    DeviceInputs out;
    drainEvents();
    norvik::InputSource& src = norvik::ActiveInputSource();
    src.EnsureControllers();
    const size_t listed = src.ControllerCount();
    // The keyboard takes one place beside the listed controllers, so two controllers give a count
    // of 3, limited to the size of the device array.
    out.count = static_cast<int32_t>(listed + 1 < DeviceInputs::kMaxDevices ? listed + 1 : DeviceInputs::kMaxDevices);

    const uint64_t seq = pollSeq_;
    const bool edges = pollStamp == seq && devicesPrimed;
    pollSeq_ = seq + 1;
    pollStamp = seq + 1;
    devicesPrimed = true;

    InputState merged;
    for (int k = 0; k < out.count; ++k) {
        InputState& d = out.devices[k];
        if (k == 0) {
            // quit is set on the keyboard's record only, so a caller finds it in devices[0].
            fillKeyboard(d);
        } else if (src.ControllerOpen(static_cast<size_t>(k - 1))) {
            // Record k belongs to controller k - 1. A controller that is not open keeps its place
            // with nothing held, so the ones after it do not move up.
            FillController(src, static_cast<size_t>(k - 1), d);
        }
        DeriveFromRaw(d);
        if (edges) {
            InputState seen = Seen().device[k];
            DeriveFromRaw(seen);
            deviceTrackers[k].apply(d, seen);
        } else {
            deviceTrackers[k].resync(d);
        }
        MergeHeld(merged, d);
    }
    // The merged tracker follows too, so a poll() in the next frame compares
    // with what was really held.
    DeriveFromRaw(merged);
    tracker.resync(merged);
    Seen() = PressesSeen{};
    primed = true;
    heldAtLastPoll_ = AnyHeld(merged);
    return out;
}

// Passes on presses, not held buttons, except for quit, which is a standing flag. The last four
// come straight from raw buttons 2 to 5, so remapping the match actions does not move them.
FrameButtons FrameButtonsOf(const InputState& in) {
    FrameButtons b;
    b.quit = in.quit;
    b.up = in.upPressed;
    b.down = in.downPressed;
    b.left = in.leftPressed;
    b.right = in.rightPressed;
    b.confirm = in.confirmPressed;
    b.back = in.backPressed;
    b.menu = in.menuPressed;
    b.utility = in.utilityPressed;
    b.x = in.rawPressed[2];
    b.y = in.rawPressed[3];
    b.lb = in.rawPressed[4];
    b.rb = in.rawPressed[5];
    return b;
}

// Held state, unlike the presses in FrameButtonsOf, so a direction stays true for as long as it is
// down.
HeldDirections HeldDirectionsOf(const InputState& in) { return HeldDirections{in.up, in.down, in.left, in.right}; }

// Reads the text state that drainEvents gathers and does not clear it, so calling this twice
// without a poll in between gives the same content.
TypedText TypedTextOf() {
    return TypedText{InputReader::textTyped_, InputReader::textBackspace_, InputReader::textSubmit_};
}

size_t ConnectedControllerCount() {
    norvik::InputSource& src = norvik::ActiveInputSource();
    src.EnsureControllers();
    return src.ControllerCount();
}

SdlInputDevices& SdlInputDevices::Instance() {
    static SdlInputDevices list;
    // The initializer of this static runs once, which makes the first call fill the list and later
    // calls return it as it stands.
    static const bool built = (list.Rebuild(), true);
    (void)built;
    return list;
}

void SdlInputDevices::Rebuild() {
    // Open handles are closed before the list is dropped, or they would be lost. A null entry
    // stands for a controller that failed to open.
    for (SDL_GameController* c : controllers) {
        if (c != nullptr) SDL_GameControllerClose(c);
    }
    controllers.clear();
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) return;
    const int n = SDL_NumJoysticks();
    for (int i = 0; i < n; ++i) {
        // A failed open is stored as null and not skipped, so the list has an entry for each
        // joystick SDL knows as a game controller.
        if (SDL_IsGameController(i)) controllers.push_back(SDL_GameControllerOpen(i));
    }
}

// Drops the handles without closing them, so a later Rebuild will not close them either. It fits
// only where the handles are no longer valid.
void SdlInputDevices::Forget() { controllers.clear(); }
