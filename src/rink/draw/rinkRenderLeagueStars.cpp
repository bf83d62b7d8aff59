// The league-stars panel over the paused match: the leading players of the
// shown league, built once per league change, scrolled by the cursor.
#include <string>

#include "league/leagueRules.h"
#include "league/starTiers.h"
#include "match/overlays/leagueStars.h"
#include "rink/screen/rinkState.h"
#include "ui/legend.h"
#include "ui/palette.h"
#include "ui/textDraw.h"

void RinkState::EnsureLeagueStars() {
    if (screen_.leagueStarsIndex == screen_.leagueStarsBuiltFor) return;
    const std::vector<std::string>& order = LeagueOrder();
    const std::string league =
        screen_.leagueStarsIndex >= 0 && static_cast<std::size_t>(screen_.leagueStarsIndex) < order.size()
            ? order[static_cast<std::size_t>(screen_.leagueStarsIndex)]
            : std::string();
    rink::LeagueStarsList list = rink::BuildLeagueStarsFromSeason(league, model_.setup.config.stats);
    screen_.leagueStars = std::move(list.rows);
    screen_.leagueStarsSynthetic = list.synthetic;
    screen_.leagueStarsCursor = 0;
    screen_.leagueStarsBuiltFor = screen_.leagueStarsIndex;
}

void RinkState::RenderLeagueStars() {
    EnsureLeagueStars();
    const int w = logicalWidth(), h = logicalHeight();
    TTF_Font* small = hudFonts[0];
    FillRectBlended(renderer_, SDL_Rect{0, 0, w, h}, ui::Veil(240));
    DrawWindowPanel();
    const std::vector<std::string>& order = LeagueOrder();
    const std::string league =
        screen_.leagueStarsIndex >= 0 && static_cast<std::size_t>(screen_.leagueStarsIndex) < order.size()
            ? order[static_cast<std::size_t>(screen_.leagueStarsIndex)]
            : std::string();
    DrawTextCentered(renderer_, hudFonts[1], rink::LeagueStarsTitle(league), w / 2, 20, ui::kGold);
    const std::string homeClub =
        model_.setup.config.homeId.empty() ? std::string("carolina") : model_.setup.config.homeId;
    const std::string awayClub =
        model_.setup.config.awayId.empty() ? model_.setup.awayClubId : model_.setup.config.awayId;

    const auto col = [w](int percent) { return w * percent / 100; };
    const bool synthetic = screen_.leagueStarsSynthetic;
    const int posX = col(3), nameX = col(9), teamX = col(30), typeX = col(37), ovrX = col(44);
    const int gpX = synthetic ? col(51) : col(44), statsX = synthetic ? col(58) : col(51);
    const SDL_Color head = ui::kGrey120;
    ::DrawTextA(renderer_, small, "POS", posX, 78, head);
    ::DrawTextA(renderer_, small, "PLAYER", nameX, 78, head);
    ::DrawTextA(renderer_, small, "TEAM", teamX, 78, head);
    if (synthetic) {
        ::DrawTextA(renderer_, small, "TYPE", typeX, 78, head);
        ::DrawTextA(renderer_, small, "OVR", ovrX, 78, head);
    }
    ::DrawTextA(renderer_, small, "GP", gpX, 78, head);
    ::DrawTextA(renderer_, small, "STATS", statsX, 78, head);

    const int visible = rink::LeagueStarsVisibleRows(h);
    const int count = static_cast<int>(screen_.leagueStars.size());
    if (count == 0) DrawTextCentered(renderer_, small, "NO STARS", w / 2, 132, head);
    const int first = rink::LeagueStarsFirstRow(screen_.leagueStarsCursor, visible);
    const std::int32_t superstar = StarTierFor(league).high;
    if (h > 205 && first >= 0 && first < count) {
        for (int k = 0; k < visible && first + k < count; ++k) {
            const int index = first + k;
            const LeagueStar& row = screen_.leagueStars[static_cast<std::size_t>(index)];
            const int top = 112 + 34 * k;
            const bool cursorRow = index == screen_.leagueStarsCursor;
            if (cursorRow)
                FillRectBlended(renderer_, SDL_Rect{posX - 10, top - 3, w - 2 * posX + 20, 30},
                                ui::kCursorBar);
            const bool inGame = row.clubId == homeClub || row.clubId == awayClub;
            const hud::Rgb rgb = rink::LeagueStarRowColour(row, cursorRow, inGame, synthetic, superstar);
            const SDL_Color c{rgb.r, rgb.g, rgb.b, 255};
            ::DrawTextA(renderer_, small, row.position, posX, top, c);
            ::DrawTextA(renderer_, small, row.name, nameX, top, c);
            ::DrawTextA(renderer_, small, row.team, teamX, top, c);
            if (synthetic) {
                ::DrawTextA(renderer_, small, row.typeCode, typeX, top, c);
                ::DrawTextA(renderer_, small, std::to_string(row.rating), ovrX, top, c);
            }
            ::DrawTextA(renderer_, small, std::to_string(row.games), gpX, top, c);
            ::DrawTextA(renderer_, small, rink::LeagueStarStatsText(row), statsX, top, c);
        }
    }
    DrawTextCentered(renderer_, small,
                     ui::NameButtons("GREEN = IN THIS GAME    D-PAD L/R LEAGUE    UP/DOWN SCROLL    A / B CLOSE",
                                     {"D-PAD L/R", "A / B"}),
                     w / 2, h - 34, head);
}
