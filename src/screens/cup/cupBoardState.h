// The base of both international cup screens, the stand-alone cup and the
// cup view over the season hub: the board's look (banner, group tables,
// knockout bracket and the nation picker) drawn from a cup run. The screens
// decide what to show and when; this decides how it looks.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include <SDL.h>

#include "franchise/cupRun.h"
#include "league/nationality.h"
#include "ui/cupBoardLayout.h"
#include "ui/qelState.h"

// Every nation's display name by code; a code that is none of the 62 gives
// "Canada".
std::string NationName(const std::string& code);

// The flag image's asset path of a nation code, only for one of the 62
// codes ("./assets/gfx/flags/swe.png"); empty for any other text.
std::string CupFlagPath(const std::string& code);

class CupBoardState : public QelState {
public:
    explicit CupBoardState(const ScreenContext& context) : QelState(context) {}

protected:
    void CupFill(const ui::CupRect& rect, SDL_Color colour);
    void CupFrame(const ui::CupRect& rect, SDL_Color colour);
    CupPickerGridLayout CupPickerGrid() const;
    // The nation's flag, loaded into the asset store on first use; a flag
    // that cannot be loaded is not tried again while the screen lives.
    SDL_Texture* CupFlag(const std::string& code);
    void DrawCupFlag(const std::string& code, int x, int y, int w, int h, Uint8 alpha);
    // One line with its left edge at x and its vertical centre at y.
    void CupText(const std::string& text, int x, int y, SDL_Color colour, int size);
    int CupTextWidth(const std::string& text, int size) const;
    // A name fitted into w at size 20.
    std::string FitName(const std::string& name, int w) const;

    void DrawCupPicker(const std::vector<Nationality>& available, const std::vector<Nationality>& picked,
                       int cursor, int fieldSize);
    void DrawCupBanner(const season::CupRun& run);
    void DrawCupCard(const std::string& first, const std::string& second, int firstScore, int secondScore,
                     bool decided, bool firstWon, const ui::CupRect& rect);
    void DrawCupBracket(const season::CupRun& run);
    void DrawCupGroup(const Standings& table, const std::string& title, const ui::CupRect& rect,
                      const ui::CupBoardLayout& layout);
    void DrawCupGroups(const season::CupRun& run);

    // The backdrop both screens draw: the cup picture, a dark veil and the
    // faint emblem. The picture is registered by the screens' constructors.
    void DrawCupBackdrop();
    void RegisterCupBackdrop();
    // The frame's clear, left out when the backdrop covers it anyway.
    void ClearForCupBoard();

    // Codes whose flag image could not be loaded, for the screen's life.
    std::set<std::string> missingFlags;

private:
    void DrawCupEmblem();
    void DrawCupBackdropLayers();
    SDL_Texture* ComposeCupBackdrop();
    SDL_Texture* ComposedCupBackdrop();

    bool emblemTried_ = false;
    bool composeFailed_ = false;  // drawn layer by layer from then on
};
