// The frame every report screen (standings, injuries, the leaders, the
// history and information tables) is drawn in and left by: the background
// and its veil, the faded logo of the club under the cursor, the fonts, the
// title and the lines under it, the column headers with their sort mark, the
// rows' highlight, the hint footer, leaving by pop or by a new main menu,
// and the player card of the row under the cursor.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/frameButtons.h"
#include "screens/playerCardOpener.h"
#include "ui/backdropCache.h"
#include "ui/qelState.h"
#include "ui/reportTable.h"
#include "ui/tableState.h"

class InputReader;

class ReportState : public QelState {
public:
    ~ReportState() override;

    // The fonts; null when they did not load.
    TTF_Font* smallFont() const { return smallFont_; }
    TTF_Font* largeFont() const { return largeFont_; }
    bool entered() const { return entered_; }
    bool exited() const { return exited_; }
    const PlayerCardOpener& cardOpener() const { return cardOpener_; }
    // The kept background; turned off, every frame paints it again.
    BackdropCache& backdropCache() { return backdrop_; }

protected:
    // Stores the context and the class name the log lines start with, and
    // makes the screen's input reader.
    ReportState(const ScreenContext& context, std::string className);

    // Empties the asset caches and loads the shared background as
    // "picker_bg" (the user's override when there is one).
    void LoadBackground();
    // The UI font at both design sizes; a missing one is logged once.
    void LoadFonts(int smallPt, int largePt);

    // One frame's pressed buttons.
    FrameButtons PollKeys();
    // A poll whose buttons are dropped, so that a button still held from the
    // screen before does not act here.
    void DropHeldButtons();

    // The background, the veil at overlayAlpha and, when clubId has a logo,
    // the logo faded behind the table: painted once for each pair and then
    // copied as one picture (DrawKeptBackdrop).
    void DrawReportBackground(Uint8 overlayAlpha, const std::string& clubId);
    // The same layers drawn straight onto the frame, over the frame's colour.
    void PaintReportBackground(Uint8 overlayAlpha, const std::string& clubId);
    // Layers that stay the same while key does, kept as one picture in the
    // screen's backdrop cache; paint covers the whole frame (see BackdropCache).
    void DrawKeptBackdrop(std::string_view key, const std::function<void()>& paint);
    // Clears to the frame's colour and calls DrawBackground.
    void BeginFrame();

    void DrawTitle(const std::string& title, int y);
    void DrawCentred(const std::string& text, int y, SDL_Color colour);
    // One button hint ("B  BACK") centred at y, in the keys of the device in hand.
    void DrawCentredHint(const std::string& hint, int y, SDL_Color colour);
    void DrawCell(const std::string& text, int x, int y, SDL_Color colour);
    // The headers at their fractions of the width, the sorted one in gold
    // with " ^" (flag set) or " v" (clear); sortColumn -1 marks none.
    void DrawHeaders(const std::vector<ui::TableColumn>& columns, int sortColumn, bool flag, int y);
    // The line under the headers, from the first column to the right.
    void DrawSeparator(float firstFraction, int rowTop);
    // A row's highlight from the first column across the screen.
    void DrawRowBar(float firstFraction, int top, int rowHeight, SDL_Color colour);
    void DrawFooter(const std::vector<std::string>& hints, const ui::ReportLayout& layout);
    // x of a column fraction.
    int ColumnX(float fraction) const;

    // Back: pop, or (not pushed) a new main menu in place of this screen,
    // opened at menuRow (a ui::MenuAction) when it is 0 or more.
    void Leave(bool pushed, int menuRow = -1);
    std::unique_ptr<InputReader> input_;
    std::string className_;
    TTF_Font* smallFont_ = nullptr;
    TTF_Font* largeFont_ = nullptr;
    bool entered_ = false;
    bool exited_ = false;
    PlayerCardOpener cardOpener_;  // the card of the row under the cursor
    // The background, veil and logo of the last frame, freed with the screen.
    BackdropCache backdrop_;
};
