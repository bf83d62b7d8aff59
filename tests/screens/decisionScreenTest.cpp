// The decision screens' shared frame on a hidden window, through a small
// screen of the qualifying-offer kind built on it: its table row, the hand
// back of the chosen keys and the pop, a window close, the input primed on
// entering, and the menu music of a screen without a resume of its own.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/logger.h"
#include "screens/decisionScreen.h"
#include "support/screenFixture.h"

namespace {

// Three rows; A marks the cursor row, B hands the marked keys back.
class ChoiceScreen : public DecisionScreen {
public:
    ChoiceScreen(const ScreenContext& context, bool* done, std::vector<uint64_t>* chosen)
        : DecisionScreen(context, DecisionScreenKind::Qualify), done_(done), chosen_(chosen) {
        FinishFrame([this] { keys_ = {11, 12, 13}; });
    }
    void processInput() override {
        InputState in;
        if (!PollFrame(in)) return;
        cursor_ = WrapCursor(cursor_, static_cast<int>(keys_.size()), in.upPressed, in.downPressed);
        if (in.confirmPressed) marked_.push_back(keys_[static_cast<size_t>(cursor_)]);
        if (in.backPressed) HandBack(chosen_, marked_, done_);
    }
    void render() override {
        BeginFrame();
        EndFrame();
    }
    int cursor() const { return cursor_; }
    bool fontsOpen() const { return body_ != nullptr && title_ != nullptr && small_ != nullptr; }

private:
    bool* done_;
    std::vector<uint64_t>* chosen_;
    std::vector<uint64_t> keys_;
    std::vector<uint64_t> marked_;
    int cursor_ = 0;
};

class DecisionScreenTest : public testsupport::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        norvik::Logger::messages.clear();
    }
    static int Logged(const std::string& text) {
        int n = 0;
        for (const norvik::LogEntry& e : norvik::Logger::messages) n += e.message.find(text) != std::string::npos;
        return n;
    }
};

}  // namespace

TEST_F(DecisionScreenTest, TheChosenKeysGoBackAndTheScreenPops) {
    bool done = false;
    std::vector<uint64_t> chosen{99};
    auto* screen = ShowOver(new ChoiceScreen(Context(), &done, &chosen));
    EXPECT_EQ(screen->getStateID(), "QUALIFY");
    EXPECT_TRUE(screen->fontsOpen());
    EXPECT_EQ(Logged("QualifyState: no background image"), 1);
    screen->render();
    Press(screen, {SDLK_UP});
    EXPECT_EQ(screen->cursor(), 2);
    Press(screen, {SDLK_RETURN});
    Press(screen, {SDLK_BACKSPACE});
    EXPECT_TRUE(done);
    EXPECT_EQ(chosen, (std::vector<uint64_t>{13}));
    machine_.sweepDefunct();
    EXPECT_EQ(machine_.top()->getStateID(), "PARKED");
}

TEST_F(DecisionScreenTest, WithoutOutParametersItStillPops) {
    auto* screen = ShowOver(new ChoiceScreen(Context(), nullptr, nullptr));
    Press(screen, {SDLK_BACKSPACE});
    machine_.sweepDefunct();
    EXPECT_EQ(machine_.top()->getStateID(), "PARKED");
}

TEST_F(DecisionScreenTest, AHeldButtonAndAWindowClose) {
    bool done = false;
    input_.keys.insert(SDLK_BACKSPACE);
    auto* screen = ShowOver(new ChoiceScreen(Context(), &done, nullptr));
    screen->processInput();
    EXPECT_FALSE(done) << "the B held while it was built hands nothing back";
    input_.keys.clear();
    screen->processInput();

    input_.keys.insert(SDLK_BACKSPACE);
    CloseWindow(screen);
    EXPECT_FALSE(running_);
    EXPECT_FALSE(done) << "nothing else happens in the frame of a close";
    EXPECT_EQ(machine_.top(), screen);
}

TEST_F(DecisionScreenTest, AScreenWithoutItsOwnResumePollsNothing) {
    bool done = false;
    auto* screen = ShowOver(new ChoiceScreen(Context(), &done, nullptr));
    input_.keys.insert(SDLK_BACKSPACE);
    screen->resume();  // the menu music's resume: no poll
    screen->processInput();
    EXPECT_TRUE(done) << "the press is seen by the screen's own next poll";
}
