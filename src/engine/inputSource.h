// The input seam. The input reader takes keyboard state, controller state and
// the event queue from the active source: SDL's own unless a test installed
// another, so tests can hold and press buttons without SDL events.
#pragma once

#include <SDL.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <set>
#include <string>
#include <vector>

namespace norvik {

class InputSource {
public:
    virtual ~InputSource() = default;
    // Takes the next queued event; false when the queue is empty.
    virtual bool NextEvent(SDL_Event& event) = 0;
    // Whether the key (a key code of the current layout) is held.
    virtual bool KeyHeld(SDL_Keycode key) = 0;
    // The list of open controllers: built once, rebuilt on hot-plug.
    virtual void EnsureControllers() = 0;
    virtual void ReopenControllers() = 0;
    virtual size_t ControllerCount() = 0;
    // False for an entry whose controller failed to open.
    virtual bool ControllerOpen(size_t index) = 0;
    virtual bool Button(size_t index, SDL_GameControllerButton button) = 0;
    virtual int16_t Axis(size_t index, SDL_GameControllerAxis axis) = 0;
    // The entry of the list that a controller event's instance id names, -1
    // for none.
    virtual int ControllerIndexOf(SDL_JoystickID which) = 0;
    // "" when the controller reports no name; valid until the list changes.
    // A pointer rather than a string, so a poll allocates nothing.
    virtual const char* ControllerName(size_t index) = 0;
};

// The source in force: SDL's unless a test installed another.
InputSource& ActiveInputSource();
// Installs a source (not owned); nullptr restores SDL's.
void SetActiveInputSource(InputSource* source);

// A source driven by the test: held keys, plugged-in pads and queued events.
class ScriptedInput : public InputSource {
public:
    struct Pad {
        std::string name = "Scripted Pad";
        bool opens = true;  // false: opening fails and the list holds a null entry
        std::array<bool, SDL_CONTROLLER_BUTTON_MAX> buttons{};
        std::array<int16_t, SDL_CONTROLLER_AXIS_MAX> axes{};
    };

    std::set<SDL_Keycode> keys;  // held keys
    std::vector<Pad> pads;       // plugged in, in platform order
    std::deque<SDL_Event> events;
    int reopenCount = 0;

    bool NextEvent(SDL_Event& event) override {
        if (events.empty()) return false;
        event = events.front();
        events.pop_front();
        return true;
    }
    bool KeyHeld(SDL_Keycode key) override { return keys.count(key) != 0; }
    void EnsureControllers() override {
        if (!built_) Reopen();
    }
    void ReopenControllers() override {
        ++reopenCount;
        Reopen();
    }
    size_t ControllerCount() override { return opened_.size(); }
    bool ControllerOpen(size_t index) override { return PadAt(index) != nullptr; }
    bool Button(size_t index, SDL_GameControllerButton button) override {
        const Pad* p = PadAt(index);
        return p != nullptr && button >= 0 && button < SDL_CONTROLLER_BUTTON_MAX && p->buttons[button];
    }
    int16_t Axis(size_t index, SDL_GameControllerAxis axis) override {
        const Pad* p = PadAt(index);
        return (p != nullptr && axis >= 0 && axis < SDL_CONTROLLER_AXIS_MAX) ? p->axes[axis] : 0;
    }
    // A scripted pad's instance id is its entry in the list.
    int ControllerIndexOf(SDL_JoystickID which) override {
        return which >= 0 && static_cast<size_t>(which) < opened_.size() ? static_cast<int>(which) : -1;
    }
    const char* ControllerName(size_t index) override {
        const Pad* p = PadAt(index);
        return p != nullptr ? p->name.c_str() : "";
    }

    // Queues an event of the given type (quit, hot-plug and the like).
    void Push(Uint32 type) {
        SDL_Event e{};
        e.type = type;
        events.push_back(e);
    }
    void PushKeyDown(SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        events.push_back(e);
    }
    void PushPadButtonDown(int entry, SDL_GameControllerButton button) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERBUTTONDOWN;
        e.cbutton.which = entry;
        e.cbutton.button = static_cast<Uint8>(button);
        events.push_back(e);
    }
    void PushText(const std::string& utf8) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        SDL_strlcpy(e.text.text, utf8.c_str(), sizeof(e.text.text));
        events.push_back(e);
    }

private:
    const Pad* PadAt(size_t index) const {
        if (index >= opened_.size()) return nullptr;
        const int p = opened_[index];
        if (p < 0 || static_cast<size_t>(p) >= pads.size()) return nullptr;
        return &pads[static_cast<size_t>(p)];
    }
    void Reopen() {
        built_ = true;
        opened_.clear();
        for (size_t i = 0; i < pads.size(); ++i) opened_.push_back(pads[i].opens ? static_cast<int>(i) : -1);
    }

    bool built_ = false;
    std::vector<int> opened_;  // index into pads per list entry, -1 for a failed open
};

}  // namespace norvik
