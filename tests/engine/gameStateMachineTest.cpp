/*
 * Drives the screen stack with screens that write the calls they get into a shared journal, so a
 * test can compare the exact order of enter, exit, resume and delete. The stack takes screens made
 * with new and deletes them itself; one that is replaced or popped first waits in a defunct list,
 * which sweepDefunct, clean, or the start of a later processInput or update empties. The last two
 * tests measure resident memory instead, with screens that hold or free 96 MB, and skip where it
 * can't be measured.
 */
#include "engine/gameStateMachine.h"

#include "engine/heapRelease.h"

#include "heapBlocks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using Journal = std::vector<std::string>;

// The destructor writes to the journal through a reference, so the journal must outlive the
// screen. The tests declare the journal before the machine, so the machine goes out of scope
// first.
class Recorder : public norvik::GameState {
public:
    Recorder(std::string name, std::string id, Journal& journal) : name_(std::move(name)), id_(std::move(id)), j_(journal) {}
    ~Recorder() override { j_.push_back(name_ + ".delete"); }
    void processInput() override {
        j_.push_back(name_ + ".input");
        if (onInput) onInput();
    }
    void update() override { j_.push_back(name_ + ".update"); }
    void render() override { j_.push_back(name_ + ".render"); }
    bool onEnter() override {
        j_.push_back(name_ + ".enter");
        return true;
    }
    bool onExit() override {
        j_.push_back(name_ + ".exit");
        return true;
    }
    void resume() override { j_.push_back(name_ + ".resume"); }
    std::string getStateID() const override { return id_; }

    // Runs inside processInput, after the input entry is written, so a test can change the stack
    // while this screen's own method is still running.
    std::function<void()> onInput;

private:
    std::string name_;
    std::string id_;
    Journal& j_;
};

// A screen that only holds memory.
class Idle : public norvik::GameState {
public:
    void processInput() override {}
    void update() override {}
    void render() override {}
    bool onEnter() override { return true; }
    bool onExit() override { return true; }
};

// A screen that holds many blocks.
class Heavy : public Idle {
public:
    explicit Heavy(std::size_t bytes) : blocks_(heaptest::Blocks(bytes)) {}
    std::string getStateID() const override { return "HEAVY"; }

private:
    std::vector<std::unique_ptr<char[]>> blocks_;
};

using norvik::ResidentBytes;

// A screen whose building works through much memory it frees again before
// it is pushed, with something it keeps allocated after it.
class Builder : public Idle {
public:
    // When this returns, the bytes have been allocated, touched and freed again; one 32 KB block
    // allocated after them stays held.
    explicit Builder(std::size_t bytes) : built_(bytes) {}
    std::string getStateID() const override { return "BUILDER"; }

private:
    heaptest::Freed built_;
};

}  // namespace

TEST(GameStateMachine, ChangeStateOnEmptyStackOnlyEnters) {
    Journal j;
    norvik::GameStateMachine m;
    m.changeState(new Recorder("a", "A", j));
    EXPECT_EQ(j, (Journal{"a.enter"}));
    EXPECT_EQ(m.depth(), 1u);
}

TEST(GameStateMachine, ChangeStateToSameIdDiscardsTheNewScreen) {
    Journal j;
    norvik::GameStateMachine m;
    m.changeState(new Recorder("a", "MENU", j));
    // The new screen is deleted at once: it is not entered and does not wait in the defunct list.
    m.changeState(new Recorder("b", "MENU", j));
    EXPECT_EQ(j, (Journal{"a.enter", "b.delete"}));
    EXPECT_EQ(m.depth(), 1u);
}

TEST(GameStateMachine, ChangeStateExitsTopAndDefersItsDeletion) {
    Journal j;
    norvik::GameStateMachine m;
    m.changeState(new Recorder("a", "A", j));
    m.changeState(new Recorder("b", "B", j));
    EXPECT_EQ(j, (Journal{"a.enter", "a.exit", "b.enter"}));
    EXPECT_EQ(m.defunctCount(), 1u);
    m.render();  // rendering never sweeps
    EXPECT_EQ(m.defunctCount(), 1u);
    // The sweep comes before the update is passed on, so a.delete lands just ahead of b.update.
    m.update();
    EXPECT_EQ(j.back(), "b.update");
    EXPECT_EQ(j[j.size() - 2], "a.delete");
}

TEST(GameStateMachine, PushEntersAfterAppendAndPopResumesBelow) {
    Journal j;
    norvik::GameStateMachine m;
    m.pushState(new Recorder("a", "A", j));
    m.pushState(new Recorder("b", "B", j));
    m.popState();
    EXPECT_EQ(j, (Journal{"a.enter", "b.enter", "b.exit", "a.resume"}));
    m.processInput();
    EXPECT_EQ(j, (Journal{"a.enter", "b.enter", "b.exit", "a.resume", "b.delete", "a.input"}));
}

TEST(GameStateMachine, ScreenPoppingItselfSurvivesUntilNextFrame) {
    Journal j;
    norvik::GameStateMachine m;
    m.pushState(new Recorder("a", "A", j));
    auto* b = new Recorder("b", "B", j);
    // b owns this closure. If popState deleted b at once, the closure would be destroyed while it
    // runs; the entry after the pop shows that it still completes.
    b->onInput = [&] {
        m.popState();
        j.push_back("b.still-running");
    };
    m.pushState(b);
    j.clear();
    m.processInput();
    EXPECT_EQ(j, (Journal{"b.input", "b.exit", "a.resume", "b.still-running"}));
    m.processInput();
    EXPECT_EQ(j.back(), "a.input");
    EXPECT_EQ(j[j.size() - 2], "b.delete");
}

TEST(GameStateMachine, EmptyStackPassesDoNothing) {
    Journal j;
    norvik::GameStateMachine m;
    m.pushState(new Recorder("a", "A", j));
    m.popState();
    // The stack is already empty, so this pop must leave no entry. The a.delete comes from the
    // sweep in the pass that follows.
    m.popState();
    m.processInput();
    m.update();
    m.render();
    EXPECT_EQ(j, (Journal{"a.enter", "a.exit", "a.delete"}));
    EXPECT_EQ(m.depth(), 0u);
}

TEST(GameStateMachine, CleanExitsTopDownDeletesBottomUpThenDefunct) {
    Journal j;
    norvik::GameStateMachine m;
    m.changeState(new Recorder("x", "X", j));
    m.changeState(new Recorder("a", "A", j));  // x becomes defunct
    m.pushState(new Recorder("b", "B", j));
    m.pushState(new Recorder("c", "C", j));
    j.clear();
    // The stack is a, b, c with x defunct. All exits come before the first deletion, so a screen's
    // onExit runs while the others still exist.
    m.clean();
    EXPECT_EQ(j, (Journal{"c.exit", "b.exit", "a.exit", "a.delete", "b.delete", "c.delete", "x.delete"}));
    EXPECT_EQ(m.depth(), 0u);
    EXPECT_EQ(m.defunctCount(), 0u);
}

TEST(GameStateMachine, ASweptScreenHandsItsMemoryBackToTheSystem) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator keeps freed memory by design";
#endif
    if (ResidentBytes() == 0) GTEST_SKIP() << "no /proc/self/statm";
    constexpr std::size_t kHeld = 96u * 1024u * 1024u;
    Journal j;
    norvik::GameStateMachine m;
    m.changeState(new Heavy(kHeld));
    // Something allocated after the screen and still in use, as the next
    // screen's own data is: the freed blocks lie below it.
    constexpr std::size_t kLater = 64 * 1024;
    auto later = std::make_unique<char[]>(kLater);
    std::memset(later.get(), 2, kLater);
    // Taken while the heavy screen is still on the stack; the change then makes it defunct and the
    // sweep frees it.
    const std::size_t held = ResidentBytes();
    m.changeState(new Recorder("menu", "MENU", j));
    m.sweepDefunct();
    const std::size_t after = ResidentBytes();
    // Asks for a drop of more than 48 MB, half of what was held, to leave room for other memory
    // use. The half is added to after, not subtracted from held, because the sizes are unsigned
    // and a difference could wrap.
    EXPECT_LT(after + kHeld / 2, held) << "held " << held << " after " << after;
}

TEST(GameStateMachine, AScreenEnteredHandsBackWhatItsBuildingFreed) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator keeps freed memory by design";
#endif
    if (ResidentBytes() == 0) GTEST_SKIP() << "no /proc/self/statm";
    constexpr std::size_t kWorked = 96u * 1024u * 1024u;
    for (const bool push : {true, false}) {
        norvik::GameStateMachine m;
        auto* screen = new Builder(kWorked);
        // Measured once the constructor has freed its blocks, so any of them the C library still
        // keeps count in this figure and must be gone after entering.
        const std::size_t built = ResidentBytes();
        if (push) m.pushState(screen);
        else m.changeState(screen);
        const std::size_t entered = ResidentBytes();
        EXPECT_LT(entered + kWorked / 2, built) << (push ? "push" : "change") << " built " << built << " entered "
                                                << entered;
    }
}
