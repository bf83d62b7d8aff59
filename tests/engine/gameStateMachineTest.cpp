#include "engine/gameStateMachine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Journal = std::vector<std::string>;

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

    std::function<void()> onInput;

private:
    std::string name_;
    std::string id_;
    Journal& j_;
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
    m.clean();
    EXPECT_EQ(j, (Journal{"c.exit", "b.exit", "a.exit", "a.delete", "b.delete", "c.delete", "x.delete"}));
    EXPECT_EQ(m.depth(), 0u);
    EXPECT_EQ(m.defunctCount(), 0u);
}
