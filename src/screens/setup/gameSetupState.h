// The exhibition game setup screen: the last stop before a match. Each side
// chooses its jersey, strategy and edited lines and which of its six control
// slots people play, on which device and at which position; Start replaces
// the screen by the match, Back by a new team picker.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "screens/setup/gameSetupModel.h"
#include "ui/qelState.h"

class InputReader;

class GameSetupState : public QelState {
public:
    using Slot = GameSetupSlot;
    using Zone = SetupZone;

    GameSetupState(const ScreenContext& context, ExhibitionConfig config);
    ~GameSetupState() override;

    void processInput() override;
    void update() override {}
    void render() override;
    bool onEnter() override;
    bool onExit() override;
    void resume() override;
    std::string getStateID() const override { return "GAME_SETUP"; }
    void DrawBackground() override;

    const TeamInfo& HomeTeam() const { return model_.HomeTeam(); }
    const TeamInfo& AwayTeam() const { return model_.AwayTeam(); }
    std::vector<ui::SetupSlot> SlotsFor(bool home) const { return model_.SlotsFor(home); }
    std::vector<PlayerSlot> BuildSlots() const { return model_.BuildSlots(); }
    std::string StartRefusalReason() const { return model_.StartRefusalReason(); }
    bool HasLinesFor(const std::string& clubId) const { return model_.HasLinesFor(clubId); }
    std::string HeaderText() const { return model_.HeaderText(); }
    // The line editor over the side's lines roster and session entry, which
    // it changes in place.
    void OpenLines(bool home);
    // Builds the side's three previews (null where one cannot be made).
    void BuildJerseyPreview(bool home);
    void FreePreviews();

    // The nine layout values for the screen's size: homePanelX, awayPanelX,
    // panelWidth, panelHeight, panelTop, slotsTop, slotsHeight, startLineY,
    // hintLineY.
    struct Layout {
        int homePanelX, awayPanelX, panelWidth, panelHeight, panelTop, slotsTop, slotsHeight, startLineY, hintLineY;
    };
    Layout LayoutOf() const;

    // Every text the last frame drew, in drawing order, with its box.
    struct DrawnText {
        std::string text;
        SDL_Rect box{};
        SDL_Color colour{};
    };
    const std::vector<DrawnText>& drawnTexts() const { return drawnTexts_; }

    GameSetupModel& model() { return model_; }
    const GameSetupModel& model() const { return model_; }
    bool exited() const { return exited_; }
    SDL_Texture* preview(int i) const { return previews_[static_cast<size_t>(i)]; }

private:
    void AddBackground();
    void StartMatch();
    void DrawHeader();
    void DrawTeamPanel(bool home, int x, int y, int w, int h);
    void DrawPlayerSlots();
    void DrawDetailsPopup();
    void DrawFooter();
    int LinePitch() const;
    // Draws text with its top at y, from x or centred on it, and logs it.
    void Text(TTF_Font* font, const std::string& text, int x, int y, SDL_Color colour, bool centred);
    // Draws a row of button hints centred on cx as the player's pad or keys
    // show them, and logs the row as the text it reads.
    void Hints(TTF_Font* font, const std::vector<std::string>& hints, int cx, int y, SDL_Color colour);

    std::unique_ptr<InputReader> reader_;
    GameSetupModel model_;
    std::array<SDL_Texture*, 6> previews_{};
    bool homePreviewsBuilt_ = false;
    bool awayPreviewsBuilt_ = false;
    bool exited_ = false;
    TTF_Font* font_ = nullptr;
    TTF_Font* titleFont_ = nullptr;
    TTF_Font* smallFont_ = nullptr;
    std::vector<DrawnText> drawnTexts_;
};
