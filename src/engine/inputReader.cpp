// The input reader: draining SDL's event queue, reading keyboard and
// controllers through the input seam, remapping the match actions and the
// edges of each poll.
#include "engine/inputReader.h"

#include "engine/inputSource.h"
#include "engine/textCompare.h"

namespace {

constexpr int kStickThreshold = 8000;     // strictly beyond counts
constexpr int kTriggerThreshold = 16383;  // strictly above counts

// Flags tracked for edges, in tracker order.
bool* TrackedFlag(InputState& s, int i) {
    switch (i) {
        case 0: return &s.up;
        case 1: return &s.down;
        case 2: return &s.left;
        case 3: return &s.right;
        case 4: return &s.confirm;
        case 5: return &s.back;
        case 6: return &s.menu;
        case 7: return &s.pass;
        case 8: return &s.shoot;
        case 9: return &s.utility;
        case 10: return &s.linePrev;
        case 11: return &s.lineNext;
        default: return &s.raw[i - 12];
    }
}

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
    s.confirm = s.raw[0];
    s.back = s.raw[1];
    s.pass = RawAt(s, m[0]);
    s.shoot = RawAt(s, m[1]);
    s.burst = RawAt(s, m[2]);
    s.utility = RawAt(s, m[3]);
    s.linePrev = RawAt(s, m[4]);
    s.lineNext = RawAt(s, m[5]);
}

// The held flags of one controller: directions, raw A to R2 and menu.
void FillController(norvik::InputSource& src, size_t index, InputState& s) {
    auto button = [&](SDL_GameControllerButton b) { return src.Button(index, b); };
    auto axis = [&](SDL_GameControllerAxis a) { return static_cast<int>(src.Axis(index, a)); };
    s.up = button(SDL_CONTROLLER_BUTTON_DPAD_UP) || axis(SDL_CONTROLLER_AXIS_LEFTY) < -kStickThreshold;
    s.down = button(SDL_CONTROLLER_BUTTON_DPAD_DOWN) || axis(SDL_CONTROLLER_AXIS_LEFTY) > kStickThreshold;
    s.left = button(SDL_CONTROLLER_BUTTON_DPAD_LEFT) || axis(SDL_CONTROLLER_AXIS_LEFTX) < -kStickThreshold;
    s.right = button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) || axis(SDL_CONTROLLER_AXIS_LEFTX) > kStickThreshold;
    s.raw[0] = button(SDL_CONTROLLER_BUTTON_A);
    s.raw[1] = button(SDL_CONTROLLER_BUTTON_B);
    s.raw[2] = button(SDL_CONTROLLER_BUTTON_X);
    s.raw[3] = button(SDL_CONTROLLER_BUTTON_Y);
    s.raw[4] = button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
    s.raw[5] = button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    s.raw[6] = axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT) > kTriggerThreshold;
    s.raw[7] = axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > kTriggerThreshold;
    s.menu = button(SDL_CONTROLLER_BUTTON_START);
}

// ORs the held flags and raw buttons of one record into another.
void MergeHeld(InputState& into, const InputState& from) {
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

void EdgeTracker::apply(InputState& s) {
    bool now[kTracked];
    for (int i = 0; i < kTracked; ++i) now[i] = *TrackedFlag(s, i);
    auto pressed = [&](int i) { return now[i] && !prev[i]; };
    s.upPressed = pressed(0);
    s.downPressed = pressed(1);
    s.leftPressed = pressed(2);
    s.rightPressed = pressed(3);
    s.confirmPressed = pressed(4);
    s.backPressed = pressed(5);
    s.menuPressed = pressed(6);
    s.passPressed = pressed(7);
    s.passReleased = !now[7] && prev[7];
    s.shootPressed = pressed(8);
    s.shootReleased = !now[8] && prev[8];
    s.utilityPressed = pressed(9);
    s.linePrevPressed = pressed(10);
    s.lineNextPressed = pressed(11);
    for (int i = 0; i < kRawButtonCount; ++i) s.rawPressed[i] = pressed(12 + i);
    for (int i = 0; i < kTracked; ++i) prev[i] = now[i];
}

void EdgeTracker::resync(InputState& s) {
    ClearEdges(s);
    for (int i = 0; i < kTracked; ++i) prev[i] = *TrackedFlag(s, i);
}

ui::PadBrand LegendBrandForName(std::string_view name) {
    for (const char* mark : {"PS4", "PS5", "DualShock", "DualSense", "PlayStation", "Wireless Controller"}) {
        if (Contains(name, mark)) return ui::PadBrand::PlayStation;
    }
    return name.empty() ? ui::PadBrand::PlainText : ui::PadBrand::Lettered;
}

void InputReader::drainEvents() {
    norvik::InputSource& src = norvik::ActiveInputSource();
    SDL_Event e;
    while (src.NextEvent(e)) {
        switch (e.type) {
            case SDL_QUIT:
                quitRequested_ = true;
                break;
            case SDL_KEYDOWN:
                // Repeats are kept on purpose: holding Backspace keeps deleting.
                if (e.key.keysym.sym == SDLK_BACKSPACE) textBackspace_ = true;
                if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_RETURN2 ||
                    e.key.keysym.sym == SDLK_KP_ENTER) {
                    textSubmit_ = true;
                }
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
    ui::CurrentLegendBrand() =
        src.ControllerCount() == 0 ? ui::PadBrand::Keyboard : LegendBrandForName(src.ControllerName(0));
}

void InputReader::fillKeyboard(InputState& s) {
    norvik::InputSource& src = norvik::ActiveInputSource();
    auto held = [&](SDL_Keycode a, SDL_Keycode b) { return src.KeyHeld(a) || (b != SDLK_UNKNOWN && src.KeyHeld(b)); };
    s.up = held(SDLK_w, SDLK_UP);
    s.down = held(SDLK_s, SDLK_DOWN);
    s.left = held(SDLK_a, SDLK_LEFT);
    s.right = held(SDLK_d, SDLK_RIGHT);
    s.menu = held(SDLK_ESCAPE, SDLK_UNKNOWN);
    s.quit = quitRequested_;
    s.raw[0] = held(SDLK_RETURN, SDLK_SPACE);
    s.raw[1] = held(SDLK_BACKSPACE, SDLK_LCTRL);
    s.raw[2] = held(SDLK_LSHIFT, SDLK_UNKNOWN);
    s.raw[3] = held(SDLK_e, SDLK_UNKNOWN);
    s.raw[4] = held(SDLK_q, SDLK_UNKNOWN);
    s.raw[5] = held(SDLK_TAB, SDLK_UNKNOWN);
    s.raw[6] = false;
    s.raw[7] = false;
}

InputState InputReader::poll() {
    InputState s;
    drainEvents();
    fillKeyboard(s);
    norvik::InputSource& src = norvik::ActiveInputSource();
    const size_t n = src.ControllerCount();
    for (size_t i = 0; i < n; ++i) {
        if (!src.ControllerOpen(i)) continue;
        InputState pad;
        FillController(src, i, pad);
        MergeHeld(s, pad);
    }
    DeriveFromRaw(s);

    const uint64_t seq = pollSeq_;
    const bool lastToPoll = pollStamp == seq;
    pollSeq_ = seq + 1;
    pollStamp = seq + 1;
    if (lastToPoll && primed) {
        tracker.apply(s);
    } else {
        tracker.resync(s);
    }
    primed = true;
    return s;
}

DeviceInputs InputReader::pollAll() {
    DeviceInputs out;
    drainEvents();
    norvik::InputSource& src = norvik::ActiveInputSource();
    src.EnsureControllers();
    const size_t listed = src.ControllerCount();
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
            fillKeyboard(d);
        } else if (src.ControllerOpen(static_cast<size_t>(k - 1))) {
            FillController(src, static_cast<size_t>(k - 1), d);
        }
        DeriveFromRaw(d);
        if (edges) {
            deviceTrackers[k].apply(d);
        } else {
            deviceTrackers[k].resync(d);
        }
        MergeHeld(merged, d);
    }
    // The merged tracker follows too, so a poll() in the next frame compares
    // with what was really held.
    DeriveFromRaw(merged);
    tracker.resync(merged);
    primed = true;
    return out;
}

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

HeldDirections HeldDirectionsOf(const InputState& in) { return HeldDirections{in.up, in.down, in.left, in.right}; }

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
    static const bool built = (list.Rebuild(), true);
    (void)built;
    return list;
}

void SdlInputDevices::Rebuild() {
    for (SDL_GameController* c : controllers) {
        if (c != nullptr) SDL_GameControllerClose(c);
    }
    controllers.clear();
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) return;
    const int n = SDL_NumJoysticks();
    for (int i = 0; i < n; ++i) {
        if (SDL_IsGameController(i)) controllers.push_back(SDL_GameControllerOpen(i));
    }
}

void SdlInputDevices::Forget() { controllers.clear(); }
