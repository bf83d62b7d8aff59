// SDL's input source: the real event queue, keyboard state and the
// process-wide controller list.
#include "engine/inputSource.h"

#include "engine/inputReader.h"

namespace norvik {

namespace {

// Answers the input reader's questions from live SDL state, while controller queries go through
// one process-wide list by index. The source keeps no state of its own, so a rebuilt list shows up
// in the next query. A missing or unopened controller reads as released, centred and nameless.
class SdlInputSource : public InputSource {
public:
    bool NextEvent(SDL_Event& event) override { return SDL_PollEvent(&event) == 1; }

    bool KeyHeld(SDL_Keycode key) override {
        // SDL's state array is indexed by scancode, so the layout's key code is translated first.
        // An unmapped key yields scancode 0, a valid index, hence the explicit refusal.
        const SDL_Scancode code = SDL_GetScancodeFromKey(key);
        if (code == SDL_SCANCODE_UNKNOWN) return false;
        int count = 0;
        const Uint8* state = SDL_GetKeyboardState(&count);
        return state != nullptr && code < count && state[code] != 0;
    }

    void EnsureControllers() override { SdlInputDevices::Instance(); }
    void ReopenControllers() override { SdlInputDevices::Instance().Rebuild(); }
    size_t ControllerCount() override { return SdlInputDevices::Instance().size(); }
    bool ControllerOpen(size_t index) override { return Handle(index) != nullptr; }

    bool Button(size_t index, SDL_GameControllerButton button) override {
        SDL_GameController* c = Handle(index);
        return c != nullptr && SDL_GameControllerGetButton(c, button) != 0;
    }
    int16_t Axis(size_t index, SDL_GameControllerAxis axis) override {
        SDL_GameController* c = Handle(index);
        return c != nullptr ? SDL_GameControllerGetAxis(c, axis) : 0;
    }
    int ControllerIndexOf(SDL_JoystickID which) override {
        SdlInputDevices& list = SdlInputDevices::Instance();
        // Null entries are skipped but still counted: with a null first entry and id 5 second,
        // looking up 5 returns 1.
        for (size_t i = 0; i < list.size(); ++i) {
            SDL_Joystick* stick = list[i] != nullptr ? SDL_GameControllerGetJoystick(list[i]) : nullptr;
            if (stick != nullptr && SDL_JoystickInstanceID(stick) == which) return static_cast<int>(i);
        }
        return -1;
    }
    const char* ControllerName(size_t index) override {
        SDL_GameController* c = Handle(index);
        const char* name = c != nullptr ? SDL_GameControllerName(c) : nullptr;
        return name != nullptr ? name : "";
    }

private:
    // Folds an index past the end and a failed open into one null result.
    static SDL_GameController* Handle(size_t index) {
        SdlInputDevices& list = SdlInputDevices::Instance();
        return index < list.size() ? list[index] : nullptr;
    }
};

// Returned by reference so that the setter can write the pointer.
InputSource*& Installed() {
    static InputSource* installed = nullptr;
    return installed;
}

}  // namespace

InputSource& ActiveInputSource() {
    // Looked up on every call, so a newly installed source takes effect at the next call.
    static SdlInputSource real;
    InputSource* installed = Installed();
    return installed != nullptr ? *installed : real;
}

void SetActiveInputSource(InputSource* source) { Installed() = source; }

}  // namespace norvik
