// A main menu on the shared screen fixture, driven through the injected input
// source: keys are held for one frame and released the next.
#pragma once

#include "engine/gameSettings.h"
#include "support/screenFixture.h"
#include "ui/menuState.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace menutest {

class MenuFixture : public testsupport::ScreenTest {
protected:
    // The menu alone on the stack, or in settings-only mode over another screen.
    MenuState* Open(bool settingsOnly = false) {
        auto* menu = new MenuState(Context(), settingsOnly, false);
        return settingsOnly ? ShowOver(menu) : Show(menu);
    }

    void Press(MenuState* menu, SDL_Keycode key) { ScreenTest::Press(menu, {key}); }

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
};

}  // namespace menutest
