// The match's menus and star panels over the frame: the pause (and
// intermission) menu with its player rows, the host's join lines and the
// quit question; the end-of-game menu; the three stars of the game under the
// winner's faint logo; and a club's star players.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/clubLogos.h"
#include "league/leagueRules.h"
#include "rink/screen/rinkState.h"
#include "ui/confirmDialog.h"
#include "ui/legend.h"
#include "ui/palette.h"
#include "ui/textDraw.h"
#include "match/overlays/pauseMenu.h"

namespace {

void DimWindow(SDL_Renderer* renderer, int w, int h, Uint8 alpha) {
    FillRectBlended(renderer, SDL_Rect{0, 0, w, h}, ui::Veil(alpha));
}

// Right-aligned so that the text ends at x.
void DrawTextRight(SDL_Renderer* renderer, TTF_Font* font, const std::string& text, int x, int y, SDL_Color colour) {
    DrawTextA(renderer, font, text, x - TextWidth(font, text), y, colour);
}

}  // namespace

void RinkState::RenderPauseMenu() {
    const int W = logicalWidth(), H = logicalHeight();
    DimWindow(renderer_, W, H, 175);
    TTF_Font* large = hudFonts[1];
    TTF_Font* small = hudFonts[0];

    const std::vector<rink::PauseItem> items = rink::PauseItems(model_);
    const std::vector<std::string> players = rink::PausePlayerRows(model_);
    const bool host = model_.lan.netRole == NetRole::Host;
    const int hostLines = host ? (model_.lan.hostAddresses.size() >= 2 ? 2 : 1) : 0;
    const rink::PauseLayout at = rink::PauseMenuLayout(H, static_cast<int>(items.size()),
                                                       static_cast<int>(players.size()), hostLines);
    const std::string title = rink::PauseTitle(model_.world.clock.inIntermission, model_.world.clock.endedPeriod,
                                               model_.world.clock.regulationPeriods);
    std::vector<std::string> labels;
    labels.reserve(items.size());
    for (rink::PauseItem item : items) labels.push_back(rink::PauseItemLabel(model_, item));
    const std::vector<std::string> lines =
        host ? rink::HostJoinLines(model_.lan.hostAddresses, model_.lan.netPort) : std::vector<std::string>{};

    // The whole menu on one box: the rink under it never crosses a row.
    int widest = TextWidth(large, title);
    for (const std::string& row : players) widest = std::max(widest, TextWidth(small, row));
    for (const std::string& label : labels) widest = std::max(widest, TextWidth(small, "> " + label));
    for (const std::string& line : lines) widest = std::max(widest, TextWidth(small, line));
    int bottom = at.firstItemY + static_cast<int>(items.size() - 1) * at.itemPitch + FontHeight(small);
    if (!lines.empty()) bottom = std::max(bottom, at.hostLineY + 26 * static_cast<int>(lines.size() - 1) + FontHeight(small));
    DrawMenuBox(W / 2, at.titleY, bottom, widest);

    DrawTextCentered(renderer_, large, title, W / 2, at.titleY, ui::kWhite);
    for (std::size_t i = 0; i < players.size(); ++i)
        DrawTextCentered(renderer_, small, players[i], W / 2, at.playerY + static_cast<int>(i) * at.playerStep,
                         ui::kLavender);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const bool under = static_cast<int>(i) == screen_.pauseMenuCursor;
        DrawTextCentered(renderer_, small, (under ? "> " : "  ") + labels[i], W / 2,
                         at.firstItemY + static_cast<int>(i) * at.itemPitch, under ? ui::kGold : ui::kGrey200);
    }
    for (std::size_t i = 0; i < lines.size(); ++i)
        DrawTextCentered(renderer_, small, lines[i], W / 2, at.hostLineY + 26 * static_cast<int>(i), ui::kSlate170);
    if (screen_.confirmOpen) ui::DrawConfirmDialog(renderer_, W, H, large, small, screen_.overlayText);
}

void RinkState::RenderEndMenu() {
    const int W = logicalWidth(), H = logicalHeight();
    DimWindow(renderer_, W, H, 235);
    TTF_Font* medium = smallFont;
    const std::vector<std::string>& labels = rink::EndMenuLabels();
    int widest = TextWidth(hudFonts[1], "FINAL");
    // The cursor's ">" stands left of a centred row: room for it on both sides.
    for (const std::string& label : labels) widest = std::max(widest, TextWidth(medium, label) + 2 * TextWidth(medium, "> "));
    DrawMenuBox(W / 2, H / 2 - 150, H / 2 - 50 + 48 * static_cast<int>(labels.size() - 1) + FontHeight(medium), widest);
    DrawTextCentered(renderer_, hudFonts[1], "FINAL", W / 2, H / 2 - 150, ui::kWhite);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const int y = H / 2 - 50 + 48 * static_cast<int>(i);
        const bool under = static_cast<int>(i) == screen_.endMenuRow;
        DrawTextCentered(renderer_, medium, labels[i], W / 2, y, under ? ui::kGold : ui::kGrey200);
        if (under) {
            const int left = W / 2 - TextWidth(medium, labels[i]) / 2;
            ::DrawTextA(renderer_, medium, ">", left - TextWidth(medium, "> "), y, ui::kGold);
        }
    }
}

void RinkState::RenderThreeStars() {
    const int W = logicalWidth(), H = logicalHeight();
    DimWindow(renderer_, W, H, 205);
    TTF_Font* large = hudFonts[1];
    TTF_Font* small = hudFonts[0];
    const std::string score = rink::AbbrOf(model_.setup, false) + " " + std::to_string(model_.world.clock.awayScore) +
                              "   -   " + std::to_string(model_.world.clock.homeScore) + " " +
                              rink::AbbrOf(model_.setup, true);
    const std::array<GameStar, 3> stars = rink::ThreeStarsOfGame(model_);
    const bool prompt = !(model_.control.homeCpu && model_.control.awayCpu);
    int widest =
        std::max({TextWidth(large, "THREE STARS"), TextWidth(small, score), TextWidth(small, ui::PressAnyButton(""))});
    for (const GameStar& star : stars) widest = std::max(widest, TextWidth(small, ThreeStarsLineText(star)));
    DrawMenuBox(W / 2, H / 2 - 190, (prompt ? H / 2 + 114 : H / 2 - 60 + 96) + FontHeight(small), widest);

    // The winner's logo, faint behind the stars.
    const std::string& winner =
        model_.world.clock.homeScore > model_.world.clock.awayScore ? model_.setup.homeClubId : model_.setup.awayClubId;
    SDL_Texture* logo = model_.world.clock.homeScore != model_.world.clock.awayScore && !winner.empty()
                            ? ClubLogoTexture(store_, renderer_, winner)
                            : nullptr;
    int tw = 0, th = 0;
    if (logo != nullptr && SDL_QueryTexture(logo, nullptr, nullptr, &tw, &th) == 0 && tw > 0 && th > 0 && W > 0 &&
        H > 0) {
        int h = H * 70 / 100;
        int w = tw * h / th;
        if (w > W * 92 / 100) {
            w = W * 92 / 100;
            h = th * w / tw;
        }
        const int margin = H / 18;
        const int y = std::max(H / 2 - h / 2, margin);
        if (y + h > H - margin) {
            h = H - margin - y;
            w = tw * h / th;
        }
        if (w > 0 && h > 0) {
            const SDL_Rect dst{W / 2 - w / 2, y, w, h};
            SDL_SetTextureAlphaMod(logo, 46);
            SDL_RenderCopy(renderer_, logo, nullptr, &dst);
            SDL_SetTextureAlphaMod(logo, 255);
        }
    }

    DrawTextCentered(renderer_, large, "THREE STARS", W / 2, H / 2 - 190, ui::kGold);
    DrawTextCentered(renderer_, small, score, W / 2, H / 2 - 130, ui::kWhite);
    for (std::size_t i = 0; i < stars.size(); ++i)
        DrawTextCentered(renderer_, small, ThreeStarsLineText(stars[i]), W / 2, H / 2 - 60 + 48 * static_cast<int>(i),
                         i == 0 ? ui::kGold : ui::kWhite);
    if (prompt) DrawTextCentered(renderer_, small, ui::PressAnyButton(""), W / 2, H / 2 + 114, ui::kGrey180);
}

void RinkState::RenderStarPlayers() {
    const int W = logicalWidth(), H = logicalHeight();
    DimWindow(renderer_, W, H, 235);
    DrawWindowPanel();
    TTF_Font* large = hudFonts[1];
    TTF_Font* small = hudFonts[0];
    const bool side = screen_.starPlayersHome;
    DrawTextCentered(renderer_, large, "< " + rink::AbbrOf(model_.setup, side) + " STAR PLAYERS >", W / 2, 20,
                     ui::kGold);

    const Roster& roster = rink::RosterOf(model_.setup, side);
    const StarThresholds tiers = StarTierFor(LeagueForTeam(roster.teamId));
    const std::vector<StarRow> rows = StarRowsFor(roster, tiers);

    const int posX = W / 25, nameX = W * 11 / 100, typeX = W * 40 / 100, ovrX = W * 90 / 100;
    ::DrawTextA(renderer_, small, "POS", posX, 78, ui::kGrey120);
    ::DrawTextA(renderer_, small, "PLAYER", nameX, 78, ui::kGrey120);
    ::DrawTextA(renderer_, small, "TYPE", typeX, 78, ui::kGrey120);
    DrawTextRight(renderer_, small, "OVR", ovrX, 78, ui::kGrey120);
    if (rows.empty()) DrawTextCentered(renderer_, small, "NO STAR PLAYERS", W / 2, 112, ui::kGrey120);
    const RosterStreaks& streaks = rink::StreaksOf(model_.setup, side);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int y = 112 + 34 * static_cast<int>(i);
        if (y >= H - 79) break;
        const StarRow& r = rows[i];
        const SDL_Color colour = r.overall > tiers.high ? ui::kGold : ui::kWhite;
        const std::int32_t grade = StreakGradeOf(streaks, r.playerId);
        const SDL_Color nameColour =
            grade > 0 ? ui::kHotStreak : (grade < 0 ? ui::kColdStreak : colour);
        ::DrawTextA(renderer_, small, r.positionLabel, posX, y, colour);
        ::DrawTextA(renderer_, small, r.name, nameX, y, nameColour);
        ::DrawTextA(renderer_, small, r.typeLabel, typeX, y, colour);
        DrawTextRight(renderer_, small, std::to_string(r.overall), ovrX, y, colour);
    }
    DrawTextCentered(renderer_, small,
                     ui::NameButtons("GOLD = SUPER STAR    LEFT/RIGHT TEAM    A / B CLOSE", {"A / B"}), W / 2, H - 40,
                     ui::kGrey120);
}
