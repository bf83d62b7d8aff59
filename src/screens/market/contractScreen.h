// What the four off-season contract screens draw alike on the decision
// frame: the title and centred lines, the table's header row, rule, row
// window and cursor bar at their design sizes, a cell at its column, the
// note above the footer and the gold hint footer, and the tones of the
// models' texts in the palette.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>
#include <vector>

#include "screens/decisionScreen.h"
#include "screens/market/resignModel.h"

class ContractScreen : public DecisionScreen {
protected:
    using DecisionScreen::DecisionScreen;

    struct Table {
        int headerY = 0;
        int firstRow = 0;
        int rowH = 1;
        int ruleX = 0;
        int ruleW = 0;
    };
    Table TableLayout() const;
    // The rows that fit with `reserve` design pixels kept below; at least 1.
    int VisibleRows(const Table& table, int reserve) const;
    void DrawRule(const Table& table);
    void DrawCursorBar(const Table& table, int y);
    void DrawCell(const std::string& text, float fraction, int y, SDL_Color colour);
    void DrawCentred(TTF_Font* font, const std::string& text, int y, SDL_Color colour);
    // The note at H - 96 in the small font, the body font without it.
    void DrawNote(const std::string& text, int offset);
    void DrawFooter(const std::vector<std::string>& hints);
    int X(float fraction) const;

    static SDL_Color ToneColour(ContractTone tone);
};
