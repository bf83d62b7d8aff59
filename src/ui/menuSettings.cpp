// The settings page of the main menu: twenty rows over the live rule
// settings, each change written to the settings file at once and sound
// changes applied at once.
#include "engine/gameSettings.h"
#include "engine/gameStateMachine.h"
#include "engine/inputReader.h"
#include "engine/soundSettings.h"
#include "engine/hudThemeFile.h"
#include "ui/legend.h"
#include "ui/menuState.h"
#include "ui/palette.h"
#include "ui/settingsPage.h"
#include "ui/textDraw.h"

#include <algorithm>

// Runs the settings page: input steps one row of the shared GameSettings(), side effects follow,
// the file is saved, and drawing reads the values back from the same object. The custom skin's
// label is cached in hudCustomLabel_, because making it means reading a file. Each branch of the
// refresh leaves some text, so an empty label can mean "not read yet"; input and drawing both
// refresh it in that case. The controls page opens on top while settingsOpen_ stays true.
void MenuState::RefreshHudCustomLabel() {
    HudTheme theme = DefaultHudTheme();
    hudio::HudThemeLoad load;
    if (LoadCustomHudTheme(theme, &load)) {
        hudCustomLabel_ = (theme.name.empty() ? std::string("Custom") : theme.name) +
                          (load.kept >= 1 ? "  (OLD FORMAT)" : "");
    } else if (CustomHudThemeFileExists()) {
        // The user's file is there but gives nothing: say so, and leave it be.
        hudCustomLabel_ = "Custom  (UNREADABLE)";
    } else {
        hudCustomLabel_ = "Custom  (NO FILE)";
    }
}

void MenuState::OnHudSkinChosen() {
    if (GameSettings().hudSkin != 3) return;
    HudTheme theme = DefaultHudTheme();
    if (!LoadCustomHudTheme(theme, nullptr)) {
        // A starter file is written only when no file exists, so a skin that cannot be read is
        // never overwritten by this step.
        if (CustomHudThemeFileExists()) {
            logger_.Err(std::string("MenuState: ") + hudio::kCustomHudThemePath +
                        " has no setting this build can read; it is left as it is");
        } else if (!WriteStarterHudTheme(DefaultHudTheme())) {
            logger_.Err(std::string("MenuState: could not write the starter HUD skin ") + hudio::kCustomHudThemePath);
        }
    }
    // Comes after the possible write, so that the row describes the file as it is now and not as
    // it was before the choice.
    RefreshHudCustomLabel();
}

// Being const, this cannot fill hudCustomLabel_ itself; callers that want the custom skin's text
// must have refreshed it first.
std::string MenuState::SettingsValueText(int row) const {
    return ui::SettingValueText(GameSettings(), row, displayModeAtStart_, hudCustomLabel_);
}

void MenuState::CloseSettings() {
    SaveGameSettingsFile();
    // Opened as settings only, the page has no menu to return to, so the whole state is popped;
    // otherwise clearing the flag uncovers the menu list.
    if (settingsOnly_) {
        settingsOpen_ = false;
        machine_.popState();
        return;
    }
    settingsOpen_ = false;
}

void MenuState::ProcessSettingsInput(const InputState& in) {
    if (hudCustomLabel_.empty()) RefreshHudCustomLabel();
    if (in.backPressed || in.menuPressed) {
        CloseSettings();
        return;
    }
    // The count is added before taking 1 away so that % never sees a negative number: with twenty
    // rows, up from row 0 gives 19 % 20 = 19.
    if (in.upPressed) settingsRow_ = (settingsRow_ + ui::kSettingsRowCount - 1) % ui::kSettingsRowCount;
    if (in.downPressed) settingsRow_ = (settingsRow_ + 1) % ui::kSettingsRowCount;

    int d = 0;
    if (in.rightPressed) d = 1;
    else if (in.leftPressed) d = -1;
    else if (in.confirmPressed) d = 1;
    if (d == 0) return;

    if (settingsRow_ == ui::kSettingsControlsRow) {
        // Right and left also give a non-zero d, so Confirm is checked again here: a sideways
        // press must not open the page.
        if (!in.confirmPressed) return;
        controlsOpen_ = true;
        controlsRow_ = 0;
        capture_ = false;
        return;
    }
    if (settingsRow_ == ui::kSettingsBackRow) {
        if (in.confirmPressed) CloseSettings();
        return;
    }

    RuleSettings& s = GameSettings();
    // When StepSetting returns false, nothing is applied and the file is not written.
    if (!ui::StepSetting(s, settingsRow_, d)) return;
    if (settingsRow_ == ui::kSettingsHudSkinRow) OnHudSkinChosen();
    if (settingsRow_ == ui::kSettingsSoundRow || settingsRow_ == ui::kSettingsVoiceRow) {
        // Heard at once: the volumes from the new level, the chosen voice loaded.
        ApplySoundSettings(s);
    }
    SaveGameSettingsFile();
}

void MenuState::RenderSettings() {
    if (hudCustomLabel_.empty()) RefreshHudCustomLabel();
    const int W = width_, H = height_;
    FillRectBlended(renderer_, {0, 0, W, H}, ui::Veil(190));

    int L = 0, V = 0;
    for (int i = 0; i < ui::kSettingsRowCount; ++i) {
        // Both columns are measured over all rows, with the marker included, so the panel does not
        // change width as the selection moves.
        L = std::max(L, TextWidth(font28_, std::string("> ") + ui::kSettingsRowLabels[static_cast<size_t>(i)]));
        V = std::max(V, TextWidth(font28_, SettingsValueText(i)));
    }
    const int panelW = L + V + 2 * S(28) + S(40);
    // The height is worked out for twenty rows of S(42), while the loops run to kSettingsRowCount;
    // the two have to change together.
    const int panelH = 20 * S(42) + S(24);
    const SDL_Rect panel{W / 2 - panelW / 2, H / 2 - panelH / 2, panelW, panelH};
    FillRectBlended(renderer_, panel, ui::kPanelShade);
    DrawTextCentered(renderer_, font28_, "SETTINGS", W / 2, panel.y - S(56), ui::kWhite);

    const int labelX = panel.x + S(28);
    const int valueX = labelX + L + S(40);
    for (int i = 0; i < ui::kSettingsRowCount; ++i) {
        const int y = panel.y + S(12) + i * S(42);
        const bool sel = i == settingsRow_;
        const std::string label = ui::kSettingsRowLabels[static_cast<size_t>(i)];
        const std::string value = SettingsValueText(i);
        if (sel) {
            FillRectBlended(renderer_, {panel.x + S(8), y - S(4), panelW - S(16), S(42) - S(8)}, ui::kSelectionBar);
        }
        ::DrawTextA(renderer_, font28_, (sel ? "> " : "  ") + label, labelX, y, sel ? ui::kGold : ui::kGrey180);
        if (!value.empty()) ::DrawTextA(renderer_, font28_, value, valueX, y, sel ? ui::kGold : ui::kWhite);
    }
    ui::DrawLegendRow(renderer_, font28_,
                      {ui::HintFor("D-PAD L/R", "CHANGE"), ui::HintFor("A", "CHANGE"), ui::kHintBack}, W / 2,
                      panel.y + panelH + S(44), ui::kGrey180);
}
