// Drawing the pregame board: the dimmed screen, title, matchup and note,
// the two club panels with their sections and rows, the legend, the seat
// grid of a LAN match and the footer. Only draws, through the callbacks the
// match screen hands over; a null callback or texture is skipped.
#pragma once

#include <SDL.h>

#include <array>
#include <functional>
#include <string>

#include "match/overlays/pregameBoard.h"
#include "league/portraitRequest.h"
#include "match/overlays/pregameLayout.h"

namespace ui {

// Built per frame by the match screen. Point sizes are 1080p design sizes.
struct PregameEnv {
    SDL_Renderer* renderer = nullptr;
    int width = 0;
    int height = 0;
    std::function<int(const std::string& text, int pt)> measure;
    std::function<void(const std::string& text, int x, int y, SDL_Color colour, int pt)> drawText;
    // side 0 away, 1 home; *authored tells an authored photo from a stand-in.
    std::function<SDL_Texture*(const PregameRow& row, int side, bool* authored)> portrait;
    std::function<SDL_Texture*(int side)> logo;
    std::function<void(int y)> seatGrid;
};

// The face request of a board row of the club `club` in the league `league`.
PortraitRequest PregamePortraitRequest(const PregameRow& row, const std::string& club, const std::string& league);

// The veil over the match and both panels' fills, edges and section bands:
// what depends on the layout alone, so a frame may keep it as one picture.
void DrawPregameBoardBackdrop(const PregameEnv& env, const PregameBoardLayout& layout);
// The rest of the board over that backdrop: title, note, the panels' words,
// logos and faces, the legend, the seat grid and the footer.
// boards[0] the away club (left panel), boards[1] the home club.
void DrawPregameBoardContent(const PregameEnv& env, const PregameBoardLayout& layout,
                             const std::array<PregameBoard, 2>& boards, const PregameText& text);
// Both, backdrop first.
void DrawPregameBoard(const PregameEnv& env, const PregameBoardLayout& layout,
                      const std::array<PregameBoard, 2>& boards, const PregameText& text);

}  // namespace ui
