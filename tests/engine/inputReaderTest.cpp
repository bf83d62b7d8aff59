// The input reader driven through a scripted source (and once through SDL's
// own, with a virtual joystick): edges and the poll-sequence rule, stick and
// trigger thresholds, merging devices, remapped actions and legend families.
#include "engine/inputReader.h"
#include "engine/inputSource.h"
#include "engine/legendBrand.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The reader's quit flag, its text fields, the controls remap and the legend brand are shared by
// all readers and outlive a test. They are reset here so that one test cannot leak into the next.
class InputReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        norvik::SetActiveInputSource(&src);
        InputReader::quitRequested_ = false;
        InputReader::textTyped_.clear();
        InputReader::textSubmit_ = false;
        InputReader::textBackspace_ = false;
        ControlsConfig() = ControlsRemap{};
        ui::CurrentLegendBrand() = ui::PadBrand::Keyboard;
    }
    void TearDown() override {
        // Must happen before src is destroyed along with the fixture, or the active source would
        // point at a dead object.
        norvik::SetActiveInputSource(nullptr);
        ControlsConfig() = ControlsRemap{};
        InputReader::quitRequested_ = false;
        ui::CurrentLegendBrand() = ui::PadBrand::Keyboard;
    }
    // The reference points into src.pads, and adding another pad may move the vector's contents.
    // Use it before the next call.
    norvik::ScriptedInput::Pad& AddPad(const std::string& name = "Xbox Series Controller") {
        norvik::ScriptedInput::Pad p;
        p.name = name;
        src.pads.push_back(p);
        return src.pads.back();
    }
    // Changes what is held without queueing an event. PushKeyDown does the opposite: it queues the
    // event and leaves the key up.
    void Hold(SDL_Keycode key, bool held) {
        if (held) {
            src.keys.insert(key);
        } else {
            src.keys.erase(key);
        }
    }

    norvik::ScriptedInput src;
};

// One poll in a script: which screen's reader polls, whether Return is held
// at that moment, and whether that poll must report confirmPressed.
struct Step {
    int reader;
    bool held;
    bool pressed;
};

struct SequenceCase {
    const char* name;
    std::vector<Step> steps;
};

// A press counts as an edge only for a reader that also made the poll just before. Otherwise the
// poll merely records what is held as the starting point for the next one, so a key held while
// screens change does not act on the new screen.
TEST_F(InputReaderTest, EdgesBelongToTheReaderThatPolledLast) {
    // In the second case reader 1 polls twice with Return down. Reader 0 then finds it held, but
    // the last poll was not its own, so it reports nothing; on its next poll the key is simply
    // still down. After a release, the press in the seventh step is the first to give an edge.
    const std::vector<SequenceCase> cases = {
        {"a new reader's first poll reports nothing, the next one does",
         {{0, true, false}, {0, false, false}, {0, true, true}, {0, true, false}}},
        {"held across a pushed screen and its pop gives no edge below",
         {{0, false, false}, {1, true, false}, {1, true, false}, {0, true, false}, {0, true, false},
          {0, false, false}, {0, true, true}}},
        {"the pushed screen sees its own presses after its first poll",
         {{0, false, false}, {1, false, false}, {1, true, true}, {1, false, false}, {0, false, false},
          {0, true, true}}},
        {"two readers polling alternately never see an edge",
         {{0, false, false}, {1, false, false}, {0, true, false}, {1, true, false}, {0, false, false},
          {1, false, false}, {0, true, false}, {1, true, false}}},
    };
    for (const SequenceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new pair for each case, so a script's first step really is that reader's first poll.
        InputReader readers[2];
        for (size_t i = 0; i < c.steps.size(); ++i) {
            Hold(SDLK_RETURN, c.steps[i].held);
            const InputState s = readers[c.steps[i].reader].poll();
            // The held state is reported on any poll, including a first one; the sequence rule
            // limits just the edges.
            EXPECT_EQ(s.confirm, c.steps[i].held) << "step " << i;
            EXPECT_EQ(s.confirmPressed, c.steps[i].pressed) << "step " << i;
            // Raw button 0 is A, which Return stands for on the keyboard. Its edge follows the
            // same rule as the named one.
            EXPECT_EQ(s.rawPressed[0], c.steps[i].pressed) << "step " << i;
        }
        Hold(SDLK_RETURN, false);
    }
}

TEST_F(InputReaderTest, AnotherReadersPollAllAlsoCancelsEdges) {
    InputReader menu, match;
    menu.poll();
    // pollAll takes part in the same sequence as poll, so the menu is no longer the last reader to
    // have polled.
    match.pollAll();
    Hold(SDLK_UP, true);
    EXPECT_FALSE(menu.poll().upPressed);  // the match polled in between
    Hold(SDLK_UP, false);
    // This poll comes after the menu's own, with Up released, so the press that follows is a
    // proper edge.
    menu.poll();
    Hold(SDLK_UP, true);
    EXPECT_TRUE(menu.poll().upPressed);
}

// The sticks count from 8001 in either direction and the triggers from 16384; the value one step
// nearer to rest does not.
TEST_F(InputReaderTest, SticksAndTriggersCountOnlyStrictlyPastTheirThresholds) {
    struct AxisCase {
        SDL_GameControllerAxis axis;
        int16_t value;
        bool InputState::*field;  // nullptr: a raw button, see rawIndex
        int rawIndex;
        bool expected;
    };
    const std::vector<AxisCase> cases = {
        {SDL_CONTROLLER_AXIS_LEFTY, -8001, &InputState::up, -1, true},
        {SDL_CONTROLLER_AXIS_LEFTY, -8000, &InputState::up, -1, false},
        {SDL_CONTROLLER_AXIS_LEFTY, 8001, &InputState::down, -1, true},
        {SDL_CONTROLLER_AXIS_LEFTY, 8000, &InputState::down, -1, false},
        {SDL_CONTROLLER_AXIS_LEFTX, -8001, &InputState::left, -1, true},
        {SDL_CONTROLLER_AXIS_LEFTX, -8000, &InputState::left, -1, false},
        {SDL_CONTROLLER_AXIS_LEFTX, 8001, &InputState::right, -1, true},
        {SDL_CONTROLLER_AXIS_LEFTX, 8000, &InputState::right, -1, false},
        {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 16384, nullptr, 6, true},
        {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 16383, nullptr, 6, false},
        {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 16384, nullptr, 7, true},
        {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 16383, nullptr, 7, false},
        {SDL_CONTROLLER_AXIS_RIGHTY, -32768, &InputState::up, -1, false},  // the right stick is not read
    };
    AddPad();
    for (const AxisCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "axis " << c.axis << " at " << c.value);
        // Centres all axes first, so a value left from the previous case cannot produce the
        // result.
        src.pads[0].axes = {};
        src.pads[0].axes[c.axis] = c.value;
        InputReader reader;
        const InputState merged = reader.poll();
        // Device 0 is the keyboard, so the first pad is device 1. Its own record must agree with
        // the merged one, and since these are held states the edge rule does not matter here.
        const InputState alone = reader.pollAll().devices[1];
        for (const InputState& s : {merged, alone}) {
            // Triggers have no direction field; they appear as raw buttons 6 and 7.
            const bool got = c.field != nullptr ? s.*(c.field) : s.raw[c.rawIndex];
            EXPECT_EQ(got, c.expected);
        }
    }
}

TEST_F(InputReaderTest, KeyboardAndPadHoldingOneButtonGiveOnePressedEdge) {
    AddPad();
    InputReader reader;
    // Without this poll the next one would be the reader's first and would report no edge.
    reader.poll();
    Hold(SDLK_SPACE, true);
    InputState s = reader.poll();
    EXPECT_TRUE(s.confirmPressed);
    EXPECT_TRUE(s.passPressed);
    src.pads[0].buttons[SDL_CONTROLLER_BUTTON_A] = true;
    // Edges come from the merged state, where keyboard and pads are joined before the comparison
    // with the last poll. Confirm was already down through Space, so A adds no second press.
    s = reader.poll();
    EXPECT_TRUE(s.confirm);
    EXPECT_FALSE(s.confirmPressed);
    EXPECT_FALSE(s.passPressed);
    Hold(SDLK_SPACE, false);
    s = reader.poll();  // the pad still holds it
    EXPECT_TRUE(s.pass);
    EXPECT_FALSE(s.passReleased);
}

TEST_F(InputReaderTest, DefaultMappingAndRemappedActions) {
    // One physical button feeds two sets of actions: A and its keys give confirm and pass, B and
    // its keys give back and shoot.
    struct MapCase {
        const char* name;
        SDL_Keycode key;                 // SDLK_UNKNOWN: use the pad button
        SDL_GameControllerButton button;
        bool confirm, back, pass, shoot;
    };
    const std::vector<MapCase> cases = {
        {"Return", SDLK_RETURN, SDL_CONTROLLER_BUTTON_INVALID, true, false, true, false},
        {"Space", SDLK_SPACE, SDL_CONTROLLER_BUTTON_INVALID, true, false, true, false},
        {"pad A", SDLK_UNKNOWN, SDL_CONTROLLER_BUTTON_A, true, false, true, false},
        {"Backspace", SDLK_BACKSPACE, SDL_CONTROLLER_BUTTON_INVALID, false, true, false, true},
        {"left Ctrl", SDLK_LCTRL, SDL_CONTROLLER_BUTTON_INVALID, false, true, false, true},
        {"pad B", SDLK_UNKNOWN, SDL_CONTROLLER_BUTTON_B, false, true, false, true},
    };
    AddPad();
    for (const MapCase& c : cases) {
        SCOPED_TRACE(c.name);
        src.keys.clear();
        src.pads[0].buttons = {};
        if (c.key != SDLK_UNKNOWN) Hold(c.key, true);
        if (c.button != SDL_CONTROLLER_BUTTON_INVALID) src.pads[0].buttons[c.button] = true;
        // A new reader's first poll is enough, as the test looks at held states and not at edges.
        InputReader reader;
        const InputState s = reader.poll();
        EXPECT_EQ(s.confirm, c.confirm);
        EXPECT_EQ(s.back, c.back);
        EXPECT_EQ(s.pass, c.pass);
        EXPECT_EQ(s.shoot, c.shoot);
    }
    src.keys.clear();
    src.pads[0].buttons = {};

    // PASS and SHOOT both on Y: one button fires both; BURST on a number no
    // button has is never held.
    ControlsConfig().m[0] = 3;
    // The slots are pass, shoot, burst and utility in that order, and 3 is the number of Y.
    ControlsConfig().m[1] = 3;
    ControlsConfig().m[2] = 9;
    ControlsConfig().m[3] = -1;
    // With all the pad's buttons down, a false burst or utility can come only from the mapping and
    // not from a button that is up.
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b) src.pads[0].buttons[b] = true;
    InputReader reader;
    const InputState s = reader.poll();
    EXPECT_TRUE(s.pass);
    EXPECT_TRUE(s.shoot);
    EXPECT_FALSE(s.burst);
    EXPECT_FALSE(s.utility);
    EXPECT_TRUE(s.confirm);  // confirm and back stay on A and B whatever the remap
    EXPECT_TRUE(s.back);
}

TEST_F(InputReaderTest, PassAndShootReportReleasesAsWellAsPresses) {
    InputReader reader;
    reader.poll();
    Hold(SDLK_RETURN, true);
    Hold(SDLK_LCTRL, true);
    InputState s = reader.poll();
    EXPECT_TRUE(s.passPressed && s.shootPressed);
    EXPECT_FALSE(s.passReleased || s.shootReleased);
    // Nothing changed since the last poll, so there is neither a press nor a release.
    s = reader.poll();
    EXPECT_FALSE(s.passPressed || s.passReleased || s.shootPressed || s.shootReleased);
    Hold(SDLK_RETURN, false);
    s = reader.poll();
    EXPECT_TRUE(s.passReleased);
    EXPECT_FALSE(s.passPressed);
    // Left Ctrl is still down: letting go of pass must not release shoot.
    EXPECT_FALSE(s.shootReleased);
}

TEST_F(InputReaderTest, PollMergesEveryPadButPollAllStopsAtSeven) {
    for (int i = 0; i < 9; ++i) AddPad("Pad " + std::to_string(i));
    // Index 8 is the ninth pad, which lies beyond the seven that pollAll has room for; index 6 is
    // the last one that fits.
    src.pads[8].buttons[SDL_CONTROLLER_BUTTON_X] = true;
    src.pads[6].buttons[SDL_CONTROLLER_BUTTON_Y] = true;
    InputReader reader;
    const InputState merged = reader.poll();
    EXPECT_TRUE(merged.raw[2]);  // the ninth pad counts in poll
    EXPECT_TRUE(merged.raw[3]);

    const DeviceInputs all = reader.pollAll();
    // The keyboard takes device 0, so seven pads make eight devices.
    EXPECT_EQ(all.count, 8);
    EXPECT_TRUE(all.devices[7].raw[3]);  // seventh pad is device 7
    // X is held on the ninth pad alone, so finding it on any device would mean that pad had been
    // folded into another's record.
    for (int k = 0; k < all.count; ++k) EXPECT_FALSE(all.devices[k].raw[2]) << "device " << k;
}

TEST_F(InputReaderTest, PollAllKeepsDevicesApartWithTheirOwnEdges) {
    AddPad().opens = false;  // a pad that failed to open
    AddPad();
    src.pads[0].buttons[SDL_CONTROLLER_BUTTON_A] = true;
    InputReader reader;
    DeviceInputs all = reader.pollAll();
    // The pad that did not open still takes up a place: keyboard, failed pad, working pad. Were it
    // skipped, the second pad would move down to device 1.
    ASSERT_EQ(all.count, 3);
    EXPECT_FALSE(all.devices[1].confirm);  // null entry: all false

    Hold(SDLK_RETURN, true);
    // The same reader polled last, so each device's state is compared with its own previous one.
    all = reader.pollAll();
    EXPECT_TRUE(all.devices[0].confirmPressed);
    EXPECT_FALSE(all.devices[2].confirm);
    src.pads[1].buttons[SDL_CONTROLLER_BUTTON_A] = true;
    all = reader.pollAll();
    EXPECT_FALSE(all.devices[0].confirmPressed);  // still held, no new edge
    EXPECT_TRUE(all.devices[2].confirmPressed);   // its own edge
    EXPECT_TRUE(all.devices[2].passPressed);
    // The record past the last device must be blank as well, so code that looks one too far sees
    // nothing held.
    EXPECT_FALSE(all.devices[3].confirm);         // beyond count

    // pollAll brought the merged tracker along: a poll now sees no edge.
    const InputState s = reader.poll();
    EXPECT_TRUE(s.confirm);
    EXPECT_FALSE(s.confirmPressed);
}

TEST_F(InputReaderTest, UnpluggingAPadRenumbersTheDevices) {
    AddPad("First");
    AddPad("Second");
    src.pads[1].buttons[SDL_CONTROLLER_BUTTON_B] = true;
    InputReader reader;
    DeviceInputs all = reader.pollAll();
    ASSERT_EQ(all.count, 3);
    EXPECT_EQ(ConnectedControllerCount(), 2u);
    EXPECT_TRUE(all.devices[2].back);

    // Removing the first pad moves the second to the front. The queued event is what makes the
    // reader have the pads reopened; changing the list alone would not announce it.
    src.pads.erase(src.pads.begin());
    src.Push(SDL_CONTROLLERDEVICEREMOVED);
    all = reader.pollAll();
    EXPECT_EQ(src.reopenCount, 1);
    EXPECT_EQ(ConnectedControllerCount(), 1u);
    ASSERT_EQ(all.count, 2);
    // B was held on device 2 and is now found on device 1, because device numbers follow the pad
    // list and are not tied to a particular pad.
    EXPECT_TRUE(all.devices[1].back);
    // Device 2 is now past the end, so its record must not keep the B it held before.
    EXPECT_FALSE(all.devices[2].back);
}

TEST_F(InputReaderTest, AWindowCloseRequestStaysForKeyboardAndMergedRecords) {
    AddPad();
    InputReader reader;
    EXPECT_FALSE(reader.poll().quit);
    src.Push(SDL_QUIT);
    // The event is consumed by the first of these polls; the second still reports quit because the
    // request is kept in a static flag.
    EXPECT_TRUE(reader.poll().quit);
    EXPECT_TRUE(reader.poll().quit);
    // The flag is shared by all readers, so a screen opened after the request sees it too.
    InputReader later;
    const DeviceInputs all = later.pollAll();
    EXPECT_TRUE(all.devices[0].quit);
    // Closing the window is not a pad's doing, so the pad records do not carry it.
    EXPECT_FALSE(all.devices[1].quit);
}

TEST_F(InputReaderTest, TextEntryIsAppendedAndFlaggedButNeverCleared) {
    InputReader reader;
    src.PushText("Pe");
    // The literal is split because a hex escape takes in every hex digit that follows, and the
    // letter a is one.
    src.PushText("\xC3\xB1" "a");  // "ña"
    src.PushKeyDown(SDLK_BACKSPACE);
    reader.poll();
    EXPECT_EQ(InputReader::textTyped_, "Pe\xC3\xB1" "a");
    EXPECT_TRUE(InputReader::textBackspace_);
    EXPECT_FALSE(InputReader::textSubmit_);
    // No new events here: the text must be neither added a second time nor dropped.
    reader.poll();
    EXPECT_EQ(InputReader::textTyped_, "Pe\xC3\xB1" "a");  // the consumer clears, not the reader
    EXPECT_TRUE(InputReader::textBackspace_);

    // The main Return key, the second Return and the keypad's Enter all submit.
    for (SDL_Keycode enter : {SDLK_RETURN, SDLK_RETURN2, SDLK_KP_ENTER}) {
        InputReader::textSubmit_ = false;
        src.PushKeyDown(enter);
        reader.poll();
        EXPECT_TRUE(InputReader::textSubmit_) << enter;
    }
}

// The first pad alone decides: an Xbox pad followed by a PS4 pad gives lettered legends. No pad
// gives keyboard legends, and a pad with an empty name gives plain text.
TEST_F(InputReaderTest, LegendFamilyFollowsTheFirstControllersName) {
    struct BrandCase {
        std::vector<std::string> names;
        ui::PadBrand brand;
    };
    const std::vector<BrandCase> cases = {
        {{}, ui::PadBrand::Keyboard},
        {{"PS4 Controller"}, ui::PadBrand::PlayStation},
        {{"PS5 Controller"}, ui::PadBrand::PlayStation},
        {{"Sony DualShock 3"}, ui::PadBrand::PlayStation},
        {{"DualSense Wireless Controller"}, ui::PadBrand::PlayStation},
        {{"Sony PlayStation Pad"}, ui::PadBrand::PlayStation},
        {{"Wireless Controller"}, ui::PadBrand::PlayStation},
        {{"ps4 controller"}, ui::PadBrand::Lettered},  // the marks are case-sensitive
        {{"Xbox 360 Controller", "PS4 Controller"}, ui::PadBrand::Lettered},
        {{""}, ui::PadBrand::PlainText},
    };
    for (const BrandCase& c : cases) {
        SCOPED_TRACE(c.names.empty() ? std::string("no pad") : c.names[0]);
        src.pads.clear();
        for (const std::string& n : c.names) AddPad(n);
        // The pads were changed directly, so the hot-plug event is queued by hand, as a real
        // connection would do.
        src.Push(SDL_CONTROLLERDEVICEADDED);
        InputReader reader;
        reader.poll();
        EXPECT_EQ(ui::CurrentLegendBrand(), c.brand);
    }
}

// SDL's own source: a virtual joystick that calls itself a PS4 pad appears
// through the hot-plug event and switches the legends to PlayStation.
TEST(InputReaderSdl, VirtualPs4PadGivesPlayStationLegends) {
    ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    // Brings the shared device list in line with the subsystem just started, before the reader
    // uses it.
    SdlInputDevices::Instance().Rebuild();
    InputReader reader;
    reader.poll();
    EXPECT_EQ(ui::CurrentLegendBrand(), ui::PadBrand::Keyboard);

    SDL_VirtualJoystickDesc desc{};
    // SDL checks this version field when attaching and refuses a description that lacks it.
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "PS4 Controller";
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(index, 0) << SDL_GetError();
    // SDL queues an added event for the new joystick, and this poll picks it up; the device list
    // and the legends change together.
    reader.poll();
    ASSERT_EQ(SdlInputDevices::Instance().size(), 1u);
    EXPECT_EQ(ui::CurrentLegendBrand(), ui::PadBrand::PlayStation);

    // Its buttons and sticks read like any pad's.
    SDL_Joystick* stick = SDL_GameControllerGetJoystick(SdlInputDevices::Instance()[0]);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_B, 1);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, 9000);
    // backPressed can be true because this reader also made the poll before, when B was still up.
    const InputState s = reader.poll();
    EXPECT_TRUE(s.back);
    EXPECT_TRUE(s.right);
    EXPECT_TRUE(s.backPressed);

    // Unplugging takes the same route back: the next poll handles the removal, empties the list
    // and returns to keyboard legends.
    SDL_JoystickDetachVirtual(index);
    reader.poll();
    EXPECT_EQ(SdlInputDevices::Instance().size(), 0u);
    EXPECT_EQ(ui::CurrentLegendBrand(), ui::PadBrand::Keyboard);
    SdlInputDevices::Instance().Forget();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_Quit();
}

}  // namespace

// Every screen reads its presses from this one record, so each pad button
// must land in its own field, on the frame it goes down only.
TEST_F(InputReaderTest, TheFramesButtonsHoldEachPadButtonOnItsPressFrameOnly) {
    struct Case {
        SDL_GameControllerButton button;
        bool FrameButtons::*field;
    } cases[] = {
        {SDL_CONTROLLER_BUTTON_A, &FrameButtons::confirm},     {SDL_CONTROLLER_BUTTON_B, &FrameButtons::back},
        {SDL_CONTROLLER_BUTTON_X, &FrameButtons::x},           {SDL_CONTROLLER_BUTTON_Y, &FrameButtons::y},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, &FrameButtons::lb}, {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, &FrameButtons::rb},
        {SDL_CONTROLLER_BUTTON_START, &FrameButtons::menu},    {SDL_CONTROLLER_BUTTON_DPAD_UP, &FrameButtons::up},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, &FrameButtons::left},
    };
    // Nearly each case below must leave all the other fields false, which shows that no button
    // spills into a second field.
    const bool FrameButtons::*all[] = {&FrameButtons::quit, &FrameButtons::up,   &FrameButtons::down,
                                       &FrameButtons::left, &FrameButtons::right, &FrameButtons::confirm,
                                       &FrameButtons::back, &FrameButtons::menu, &FrameButtons::utility,
                                       &FrameButtons::x,    &FrameButtons::y,     &FrameButtons::lb,
                                       &FrameButtons::rb};
    AddPad();
    InputReader reader;
    // Makes the first press below an edge; a reader's first poll reports none.
    reader.poll();
    for (const Case& c : cases) {
        src.pads[0].buttons[c.button] = true;
        const FrameButtons pressed = FrameButtonsOf(reader.poll());
        EXPECT_TRUE(pressed.*c.field) << c.button;
        for (const bool FrameButtons::*other : all) {
            // Y is also the UTILITY action unless remapped.
            if (other != c.field && !(c.button == SDL_CONTROLLER_BUTTON_Y && other == &FrameButtons::utility)) {
                EXPECT_FALSE(pressed.*other) << c.button;
            }
        }
        // The button is still down, and the frame record holds presses, not held states, so it
        // must be blank by now.
        const FrameButtons held = FrameButtonsOf(reader.poll());
        for (const bool FrameButtons::*any : all) EXPECT_FALSE(held.*any) << c.button << " held";
        src.pads[0].buttons[c.button] = false;
        // Lets the reader see the release, so the next case starts with nothing held and its press
        // is a new edge.
        reader.poll();
    }
}

namespace {

// One key or pad button that goes down and is let go again between two polls
// (a frame that took long): only the queue's event tells of it.
struct TapCase {
    const char* name;
    SDL_Keycode key;                  // SDLK_UNKNOWN: the pad's button below
    SDL_GameControllerButton button;
    // Null means the event must give no press; the repeat case uses this.
    bool InputState::*pressed;        // the edge the tap must give
    bool repeat = false;              // a key repeat is no new press
};

}  // namespace

// Comparing held states would miss such a tap, since the key is up at both polls. The reader
// therefore takes presses from the queue as well and reports the edge while the held fields stay
// false.
TEST_F(InputReaderTest, APressLetGoBeforeThePollStillCounts) {
    const std::vector<TapCase> cases = {
        {"Down arrow", SDLK_DOWN, SDL_CONTROLLER_BUTTON_INVALID, &InputState::downPressed},
        {"W", SDLK_w, SDL_CONTROLLER_BUTTON_INVALID, &InputState::upPressed},
        {"Return", SDLK_RETURN, SDL_CONTROLLER_BUTTON_INVALID, &InputState::confirmPressed},
        {"Backspace", SDLK_BACKSPACE, SDL_CONTROLLER_BUTTON_INVALID, &InputState::backPressed},
        {"Escape", SDLK_ESCAPE, SDL_CONTROLLER_BUTTON_INVALID, &InputState::menuPressed},
        {"pad d-pad down", SDLK_UNKNOWN, SDL_CONTROLLER_BUTTON_DPAD_DOWN, &InputState::downPressed},
        {"pad A", SDLK_UNKNOWN, SDL_CONTROLLER_BUTTON_A, &InputState::confirmPressed},
        {"pad Start", SDLK_UNKNOWN, SDL_CONTROLLER_BUTTON_START, &InputState::menuPressed},
        {"a repeat of Down", SDLK_DOWN, SDL_CONTROLLER_BUTTON_INVALID, nullptr, true},
    };
    AddPad();
    for (const TapCase& c : cases) {
        SCOPED_TRACE(c.name);
        InputReader reader;
        reader.poll();
        if (c.key != SDLK_UNKNOWN) {
            src.PushKeyDown(c.key);
            // Marks the event just queued as a repeat, the kind a keyboard sends while a key stays
            // down.
            src.events.back().key.repeat = c.repeat ? 1 : 0;
        } else {
            src.PushPadButtonDown(0, c.button);
        }
        const InputState s = reader.poll();
        if (c.pressed != nullptr) {
            EXPECT_TRUE(s.*(c.pressed));
        }
        // Also checks the opposite: a tap of another key, or a repeat of Down, must not show up as
        // a down press.
        EXPECT_EQ(FrameButtonsOf(s).down, c.pressed == &InputState::downPressed);
        EXPECT_FALSE(s.down || s.confirm || s.back || s.menu) << "nothing is held any more";
        // The event was used up by the poll before, so the tap must not be reported again.
        EXPECT_FALSE(FrameButtonsOf(reader.poll()).down) << "one press, one edge";
    }
}

TEST_F(InputReaderTest, ATappedPassIsAPressAndAReleaseInOnePoll) {
    InputReader reader;
    reader.poll();
    src.PushKeyDown(SDLK_RETURN);
    // Press and release must arrive together: the key is already up, so no later poll would see a
    // change from held to not held.
    const InputState s = reader.poll();
    EXPECT_TRUE(s.passPressed);
    EXPECT_TRUE(s.passReleased) << "the match must not see a pass held for ever";
    const InputState next = reader.poll();
    EXPECT_FALSE(next.passPressed || next.passReleased);
}

TEST_F(InputReaderTest, APadTapBelongsToItsOwnDeviceInPollAll) {
    AddPad("First");
    AddPad("Second");
    InputReader reader;
    reader.pollAll();
    // Pad index 1 is the second pad, which is device 2 because the keyboard comes first.
    src.PushPadButtonDown(1, SDL_CONTROLLER_BUTTON_A);
    const DeviceInputs all = reader.pollAll();
    EXPECT_TRUE(all.devices[2].confirmPressed);
    EXPECT_FALSE(all.devices[1].confirmPressed);
    EXPECT_FALSE(all.devices[0].confirmPressed);
    // A key tap goes to the keyboard's record in the same way, and the earlier pad tap must be
    // gone by now.
    src.PushKeyDown(SDLK_SPACE);
    const DeviceInputs next = reader.pollAll();
    EXPECT_TRUE(next.devices[0].confirmPressed);
    EXPECT_FALSE(next.devices[2].confirmPressed);
}

TEST_F(InputReaderTest, ATapSeenByANewScreensFirstPollDoesNotActOnIt) {
    // Stands for a screen and another pushed on top of it, each with its own reader.
    InputReader below, above;
    below.poll();
    src.PushKeyDown(SDLK_RETURN);
    above.poll();  // the pushed screen's first poll drains the tap
    // The tap was taken from the queue by the first poll, which reports no edges to act on, so it
    // is spent and does not turn up a poll later.
    EXPECT_FALSE(above.poll().confirmPressed);
    // The lower screen does not get it either: the event is gone, and another reader polled in
    // between.
    EXPECT_FALSE(below.poll().confirmPressed);
}
