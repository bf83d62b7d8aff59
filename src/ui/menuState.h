// The title screen and the hub every other screen returns to: the main menu
// and its submenus, with the settings, controls and credits pages and the
// quit question as overlays of its own.
#pragma once

#include "ui/credits.h"
#include "ui/menuRows.h"
#include "ui/qelState.h"

#include <SDL_ttf.h>

#include <memory>
#include <string>
#include <vector>

class InputReader;
struct InputState;

struct MenuItem {
    int action = 0;
    std::string label;
    std::string payload;  // a replay file path for replay-browser rows
};

class MenuState : public QelState {
public:
    explicit MenuState(const ScreenContext& context, bool settingsOnly = false, bool openReplayBrowser = false);
    ~MenuState() override;

    void processInput() override;
    void update() override {}
    void render() override;
    bool onEnter() override;
    bool onExit() override;
    std::string getStateID() const override { return "MENU"; }
    void DrawBackground() override;

    void SetSubMenu(const std::vector<ui::MainMenuRow>& rows);
    // Opens the submenus that lead to the row of that menu action and selects
    // it, as if the player had walked there; an action no menu holds leaves
    // the main rows as they are.
    void OpenAt(int action);
    void Activate();
    void OpenReplayBrowser();
    void StartNewSeason();
    // Removes the saved single season (both locations) before a new one starts.
    void DiscardSavedSeason();

    // The settings page (twenty rows).
    void ProcessSettingsInput(const InputState& input);
    void RenderSettings();
    void CloseSettings();
    // The controls page (eight rows).
    void ProcessControlsInput(const InputState& input);
    void RenderControls();
    // The credits page.
    void ProcessCreditsInput(const InputState& input);
    void RenderCredits();
    ui::CreditsModal CreditsModal() const;

    void DrawMenu();

    // What the screen shows, for the tests and the screens above.
    const std::vector<MenuItem>& rows() const { return rows_; }
    int selected() const { return selected_; }
    size_t subMenuDepth() const { return subMenuRows_.size(); }
    const std::string& flashMessage() const { return flash_; }
    bool quitOpen() const { return quitOpen_; }
    const std::string& quitQuestion() const { return quitQuestion_; }
    bool settingsOpen() const { return settingsOpen_; }
    int settingsRow() const { return settingsRow_; }
    bool controlsOpen() const { return controlsOpen_; }
    int controlsRow() const { return controlsRow_; }
    bool capturing() const { return capture_; }
    bool creditsOpen() const { return creditsOpen_; }
    int creditsScroll() const { return creditsScroll_; }
    bool exited() const { return exited_; }
    // The list's panel as the last frame drew it.
    const SDL_Rect& lastPanel() const { return lastPanel_; }
    // The value text the settings page shows for a row.
    std::string SettingsValueText(int row) const;

private:
    void SetRows(const std::vector<ui::MainMenuRow>& rows);
    void LoadBackground();
    void DrawEmblem(int panelX, int panelW);

    std::unique_ptr<InputReader> input_;

    std::vector<MenuItem> rows_;
    int selected_ = 0;
    std::vector<std::vector<MenuItem>> subMenuRows_;
    std::vector<int> subMenuSelected_;

    struct ReplayCells {
        std::string kind, clubs, date;
    };
    std::vector<ReplayCells> replayTable_;
    int replayFirst_ = 0;

    bool savedSeason_ = false;
    bool savedFranchise_ = false;
    bool offerModes_ = true;

    std::string flash_;
    bool replacePending_ = false;
    int replaceSelected_ = 0;
    bool quitOpen_ = false;
    std::string quitQuestion_;

    bool settingsOpen_ = false;
    bool settingsOnly_ = false;
    int settingsRow_ = 0;
    int displayModeAtStart_ = 0;

    // What the HUD Skin row shows for the custom skin, read from its file
    // when the page opens and when the row changes (not every frame).
    std::string hudCustomLabel_;
    void RefreshHudCustomLabel();
    void OnHudSkinChosen();

    bool controlsOpen_ = false;
    int controlsRow_ = 0;
    bool capture_ = false;

    bool creditsOpen_ = false;
    int creditsScroll_ = 0;

    SDL_Rect lastPanel_{};
    int allLabelsWidth_ = -1;  // widest "> " + label of every menu; -1 until measured
    bool emblemTried_ = false;
    bool exited_ = false;

    TTF_Font* font28_ = nullptr;
    TTF_Font* font52_ = nullptr;
    TTF_Font* font18_ = nullptr;
};
