// The line editor: forward lines, defence pairs, special units and the
// goalies' dress order of one club, edited in place in the caller's line set
// (its automatic lines also scratch players from the caller's roster). A
// thin view over LineCombinationsModel: it polls the buttons, opens the
// player picker and the player card, takes the pick back in resume, and
// draws the grid (lineCombinationsStateDraw.cpp).
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "screens/roster/lineCombinationsModel.h"
#include "screens/roster/lineSlotModel.h"
#include "screens/playerCardOpener.h"
#include "ui/portraitCache.h"
#include "ui/qelState.h"

class InputReader;

class LineCombinationsState : public QelState {
public:
    using SlotRef = LineCombinationsModel::SlotRef;

    // The target's roster and lines must outlive the screen.
    LineCombinationsState(const ScreenContext& context, LineEditorTarget target);
    ~LineCombinationsState() override;

    void processInput() override;
    void update() override {
        if (model_.Update()) PictureChanged();
    }
    void render() override;
    bool onEnter() override;
    bool onExit() override;
    // Takes the picker's choice; the menu music is left as it is.
    void resume() override;
    std::string getStateID() const override { return "LINE_COMBINATIONS"; }
    void DrawBackground() override;

    void RenderTabs();
    void RenderGrid();
    void RenderSlot(const SlotRef& cell, int x, int y, int width, int height, bool selected, bool armedHere);
    // The portrait texture of a player, or null; a loading error is logged
    // once per player.
    PortraitCache::Answer PortraitFor(const PortraitRequest& request);
    std::string StatusLine() const { return model_.StatusLine(); }

    // Every text the last frame drew, in drawing order, with its box.
    struct DrawnText {
        std::string text;
        SDL_Rect box{};
        SDL_Color colour{};
    };
    const std::vector<DrawnText>& drawnTexts() const { return drawnTexts_; }

    LineCombinationsModel& model() { return model_; }
    const LineCombinationsModel& model() const { return model_; }
    const PlayerCardOpener& cardOpener() const { return cardOpener_; }

private:
    void AddBackground();
    void FreePortraits();
    void Text(TTF_Font* font, const std::string& text, int x, int y, SDL_Color colour, bool centred);
    void StatusAndFlash();
    int TextWidthAt(const std::string& text, int pt) const;

    std::unique_ptr<InputReader> reader_;
    LineCombinationsModel model_;
    PlayerCardOpener cardOpener_{"LineCombinationsState"};
    std::unique_ptr<PortraitCache> portraits_;
    std::set<uint64_t> portraitErrorsLogged_;
    bool backgroundFound_ = false;
    TTF_Font* titleFont_ = nullptr;  // 44 points
    TTF_Font* font_ = nullptr;       // 22 points
    TTF_Font* hintFont_ = nullptr;   // 16 points
    std::vector<DrawnText> drawnTexts_;
};
