// A main menu on a hidden window under the dummy drivers, driven through the
// injected input source: keys are held for one frame and released the next.
#pragma once

#include "engine/assetStore.h"
#include "engine/gameSettings.h"
#include "engine/gameStateMachine.h"
#include "engine/inputSource.h"
#include "support/tempBase.h"
#include "ui/menuState.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace menutest {

// The input reader's window-close flag is never cleared by the game; tests
// clear it between cases. (Defined apart: the reader's header clashes with
// the controls header.)
void ResetQuitRequest();
// Controls back to the defaults, for the same reason.
void ResetControls();

namespace fs = std::filesystem;

class ParkedState : public norvik::GameState {
public:
    void processInput() override {}
    void update() override {}
    void render() override {}
    bool onEnter() override { return true; }
    bool onExit() override { return true; }
    std::string getStateID() const override { return "HUB"; }
};

class MenuFixture : public testsupport::TempBase {
protected:
    void SetUp() override {
        TempBase::SetUp();
        // The real font, so drawing and measuring take their real paths.
        const fs::path font = fs::path(VELMORA_BUILD_DIR) / "assets/gfx/fonts/GF-VarkoNarrow.TTF";
        if (fs::exists(font)) {
            fs::create_directories(base() / "assets/gfx/fonts");
            fs::copy_file(font, base() / "assets/gfx/fonts/GF-VarkoNarrow.TTF");
        }
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        // Fonts are cached for the whole run, so the font library stays up.
        if (TTF_WasInit() == 0) {
            ASSERT_EQ(TTF_Init(), 0);
        }
        window_ = SDL_CreateWindow("menu", 0, 0, 1920, 1080, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        ASSERT_NE(renderer_, nullptr) << SDL_GetError();
        store_ = std::make_unique<norvik::AssetStore>();
        norvik::SetActiveInputSource(&input_);
        ResetQuitRequest();
        GameSettings() = RuleSettings{};
        ResetControls();
        running_ = true;
    }

    void TearDown() override {
        machine_.clean();
        machine_.sweepDefunct();
        store_.reset();
        norvik::SetActiveInputSource(nullptr);
        ResetQuitRequest();
        if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
        if (window_ != nullptr) SDL_DestroyWindow(window_);
        SDL_Quit();
        GameSettings() = RuleSettings{};
        ResetControls();
        TempBase::TearDown();
    }

    MenuState* Open(bool settingsOnly = false) {
        auto* menu = new MenuState(renderer_, 1920, 1080, false, store_.get(), running_, machine_, settingsOnly,
                                   false);
        if (settingsOnly) {
            machine_.changeState(new ParkedState());
            machine_.pushState(menu);
        } else {
            machine_.changeState(menu);
        }
        menu->onEnter();
        return menu;
    }

    // One frame with the key held, then one with it released.
    void Press(MenuState* menu, SDL_Keycode key) {
        input_.keys.insert(key);
        menu->processInput();
        input_.keys.erase(key);
        menu->processInput();
    }

    std::vector<std::string> Labels(const MenuState* menu) const {
        std::vector<std::string> out;
        for (const auto& r : menu->rows()) out.push_back(r.label);
        return out;
    }

    int IndexOf(const MenuState* menu, const std::string& label) const {
        const auto labels = Labels(menu);
        for (size_t i = 0; i < labels.size(); ++i)
            if (labels[i] == label) return static_cast<int>(i);
        return -1;
    }

    void SelectRow(MenuState* menu, const std::string& label) {
        const int target = IndexOf(menu, label);
        ASSERT_GE(target, 0) << label;
        while (menu->selected() != target) Press(menu, SDLK_DOWN);
    }

    void OpenSettingsRow(MenuState* menu, int row) {
        SelectRow(menu, "Settings");
        Press(menu, SDLK_RETURN);
        ASSERT_TRUE(menu->settingsOpen());
        while (menu->settingsRow() != row) Press(menu, SDLK_DOWN);
    }

    norvik::ScriptedInput input_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<norvik::AssetStore> store_;
    norvik::GameStateMachine machine_;
    bool running_ = true;
};

}  // namespace menutest
