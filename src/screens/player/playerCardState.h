// The player card: a read-only screen any list pushes over itself to show
// one player in six tabs (BIO, CAREER, HISTORY, TRANSACTIONS, ATTRIBUTES,
// HONOURS). Built from a CardSubject, it loads the portrait and flag, then
// the archived career and honours, once; LB and RB switch tabs, up and down
// move the tab's list, Y cycles a skater's statistic sets on HISTORY and B
// pops it. A thin view over PlayerCardModel: the frame, tab row, footer and
// watermark here, the tabs in playerCardStateTabs.cpp and the BIO tab with
// the portrait in playerCardStateIdentity.cpp.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <string>
#include <vector>

#include "screens/player/playerCardModel.h"
#include "ui/qelState.h"
#include "ui/textDraw.h"

class InputReader;
class Database;

class PlayerCardState : public QelState {
public:
    // Where the screen's fonts come from; ScaledFont unless a test says else.
    using FontLoader = TTF_Font* (*)(int pt, int height, norvik::AssetStore* store);

    PlayerCardState(const ScreenContext& context, CardSubject subject, FontLoader fonts = &ScaledFont);
    ~PlayerCardState() override;

    void processInput() override;
    void update() override {}
    void render() override;
    bool onEnter() override;
    bool onExit() override;
    // Only polls the buttons: the card leaves the menu music alone.
    void resume() override;
    std::string getStateID() const override { return "PLAYER_CARD"; }

    const PlayerCardModel& model() const { return model_; }
    bool hasSmallFont() const { return smallFont_ != nullptr; }
    bool hasPortrait() const { return portraitTexture_ != nullptr; }
    bool portraitAuthored() const { return portraitAuthored_; }
    bool hasFlag() const { return flagTexture_ != nullptr; }
    bool hasBackdrop() const { return backdrop_ != nullptr; }

    // Every text the last frame drew, in drawing order, with where it went.
    struct DrawnText {
        std::string text;
        SDL_Point at{};
        SDL_Color colour{};
    };
    const std::vector<DrawnText>& drawnTexts() const { return drawnTexts_; }
    // The footer's hints of the last frame.
    const std::vector<std::string>& footerHints() const { return footerHints_; }
    // The rectangles filled under the HISTORY selection in the last frame.
    const std::vector<SDL_Rect>& selectionBars() const { return selectionBars_; }

private:
    void LoadPortrait();
    void LoadCareer();
    void LoadHonours(Database& db);
    void DestroyTextures();
    void MakeBackdrop();
    void DrawBackdrop();

    void RenderTabs();
    void RenderFooter();
    void RenderWatermark();
    void RenderIdentity();
    void RenderCareer();
    void RenderHistory();
    void RenderTransactions();
    void RenderHonours();
    void RenderAttributes();

    // Text with its top-left corner at (x, y), or centred on x.
    void Text(TTF_Font* font, const std::string& text, int x, int y, SDL_Color colour);
    void Centred(TTF_Font* font, const std::string& text, int cx, int y, SDL_Color colour);
    int Width(TTF_Font* font, const std::string& text) const;

    std::unique_ptr<InputReader> reader_;
    PlayerCardModel model_;
    TTF_Font* smallFont_ = nullptr;  // 24 points
    TTF_Font* titleFont_ = nullptr;  // 52 points
    SDL_Texture* portraitTexture_ = nullptr;  // owned
    bool portraitAuthored_ = false;
    SDL_Texture* flagTexture_ = nullptr;  // owned
    // The background, its veil and the club's faint logo, drawn together
    // once: they never change while the card is open, and a frame then
    // copies one opaque picture instead of blending the whole window twice.
    SDL_Texture* backdrop_ = nullptr;  // owned
    std::vector<DrawnText> drawnTexts_;
    std::vector<std::string> footerHints_;
    std::vector<SDL_Rect> selectionBars_;
};
