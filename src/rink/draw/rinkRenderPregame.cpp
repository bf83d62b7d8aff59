// The pregame board over the match and the LAN seat grid: the match screen
// builds the boards from its rosters, form and configuration, hands the
// drawing its fonts, logos and portraits, and draws the seat rows.
#include <string>

#include "engine/clubLogos.h"
#include "league/leagueTable.h"
#include "league/starTiers.h"
#include "match/overlays/hudResolve.h"
#include "rink/draw/pregameBoardDraw.h"
#include "rink/screen/rinkState.h"
#include "match/seasonForm.h"
#include "match/seatGrid.h"
#include "ui/palette.h"
#include "ui/textDraw.h"
#include "match/overlays/pauseMenu.h"
#include "match/rinkModelBuild.h"

namespace {

// Two boards, index 0 away and index 1 home, are made from the match setup by BuildPregameBoards
// and kept in pregameBoards. RenderIntro builds them if pregameBuilt is unset, gathers the names,
// streak texts and callbacks afresh, and hands all of it to the layout and drawing functions for
// one layer per call. Those functions reach the fonts, club logos, portrait cache and seat grid
// through the callbacks in PregameEnv. RenderNetSeatGrid is reached that way too, and draws
// nothing there when the match is offline.
constexpr int kBoardTextPt = 20;

}  // namespace

// Club and league come from the side, everything else from the row, so the caller must pass the
// club and league of the side the row belongs to.
PortraitRequest ui::PregamePortraitRequest(const PregameRow& row, const std::string& club, const std::string& league) {
    PortraitRequest request;
    request.key = row.playerKey;
    request.name = row.name;
    request.clubId = club;
    request.skinTone = row.skinTone;
    request.nationality = NationalityCode(static_cast<Nationality>(row.nationality));
    // The row's nation is the player's own, so the face takes the tone his
    // sprite skates with rather than one drawn from his key alone.
    request.bioKnown = true;
    request.gender = IsWomenLeague(league) ? 'W' : 'M';
    request.goalie = row.kind == PregameKind::Goalie;
    request.jersey = row.jersey;
    return request;
}

// The results stay until pregameBuilt is cleared, so a later change to rosters, form or records
// does not reach the boards, while names and streak texts are read again at every draw.
void RinkState::BuildPregameBoards() {
    for (int side = 0; side < 2; ++side) {
        const bool home = side == 1;
        ui::PregameInputs in;
        in.roster = rink::RosterOf(model_.setup, home);
        // The season lines and streaks are passed as pointers into model_, not copies, so the
        // setup must stay in place until PregameBoardFor has run.
        in.seasonStats = home ? &model_.setup.config.homeSeasonLines : &model_.setup.config.awaySeasonLines;
        in.streaks = &rink::StreaksOf(model_.setup, home);
        // Each side takes the star limits of its own league, so two clubs from different leagues
        // can be marked by different limits.
        const StarThresholds tiers = StarTierFor(rink::LeagueOfSide(model_.setup, home));
        in.starLow = tiers.low;
        in.starHigh = tiers.high;
        // The roster and streaks must already be set in the inputs, since both are read back from
        // there and the streaks pointer is dereferenced.
        in.starterGoalie = ChooseStartingGoalie(
            in.roster, *in.streaks, home ? model_.setup.config.homeStarter : model_.setup.config.awayStarter);
        in.record = home ? model_.setup.config.homeRecord : model_.setup.config.awayRecord;
        pregameBoards[static_cast<size_t>(side)] = ui::PregameBoardFor(in);
    }
    pregameBuilt = true;
}

void RinkState::RenderIntro(BoardLayers layers) {
    if (!pregameBuilt) BuildPregameBoards();
    const int W = logicalWidth(), H = logicalHeight();

    ui::PregameText text;
    text.awayName = hud::LabelOr(model_.setup.config.awayName, "AWAY");
    text.homeName = hud::LabelOr(model_.setup.config.homeName, "HOME");
    text.awayAbbr = rink::AbbrOf(model_.setup, false);
    text.homeAbbr = rink::AbbrOf(model_.setup, true);
    text.awayStreak = ui::PregameStreakText(model_.setup.config.awayStreak);
    text.homeStreak = ui::PregameStreakText(model_.setup.config.homeStreak);
    text.note = model_.setup.config.lastMeeting;
    text.tournament = model_.setup.config.tournamentStats;
    // One board with stats is enough: the layout gets a single flag for both sides. The record
    // flag below works the same way.
    text.anyStats = pregameBoards[0].hasStats || pregameBoards[1].hasStats;
    const bool anyRecord =
        !ui::PregameRecordText(pregameBoards[0].record).empty() || !ui::PregameRecordText(pregameBoards[1].record).empty();
    const bool lan = model_.lan.netRole != NetRole::Offline;

    ui::PregameEnv env;
    env.renderer = renderer_;
    env.width = W;
    env.height = H;
    norvik::AssetStore* store = store_;
    // Measuring and drawing both pick the font from the same point size, height and store, so a
    // width used in the layout is the width that is later drawn.
    env.measure = [store, H](const std::string& t, int pt) { return TextWidth(ScaledFont(pt, H, store), t); };
    SDL_Renderer* renderer = renderer_;
    env.drawText = [store, renderer, H](const std::string& t, int x, int y, SDL_Color colour, int pt) {
        ::DrawTextA(renderer, ScaledFont(pt, H, store), t, x, y, colour);
    };
    env.logo = [this](int side) {
        return ClubLogoTexture(store_, renderer_, side == 1 ? model_.setup.homeClubId : model_.setup.awayClubId);
    };
    // The cache key holds the side as well as the row. The caller may pass null for authored if it
    // does not need the answer.
    env.portrait = [this](const ui::PregameRow& row, int side, bool* authored) -> SDL_Texture* {
        const bool home = side == 1;
        const PortraitRequest request = ui::PregamePortraitRequest(
            row, home ? model_.setup.homeClubId : model_.setup.awayClubId, rink::LeagueOfSide(model_.setup, home));
        std::string error;
        const PortraitCache::Answer answer =
            pregamePortraits.For(renderer_, store_, ui::PregamePortraitKey(row, side), request, &error);
        // An error is logged and the drawing goes on with whatever texture the cache answered.
        if (!error.empty()) model_.logger.Err("Pregame: " + error);
        if (authored != nullptr) *authored = answer.authored;
        return answer.texture;
    };
    env.seatGrid = [this, lan](int y) {
        if (lan) RenderNetSeatGrid(y, true);
    };

    TTF_Font* lineFont = ScaledFont(kBoardTextPt, H, store_);
    // If the font cannot be had, a scaled height of 24 stands in so that the layout still has a
    // line to work with.
    const int lineHeight = lineFont != nullptr ? FontHeight(lineFont) : hud::Scale(24, H);
    const ui::PregameBoardLayout layout =
        ui::PregameBoardLayoutFor(W, H, lan, text.anyStats, anyRecord, lineHeight, env.measure);
    if (layers == BoardLayers::Backdrop) ui::DrawPregameBoardBackdrop(env, layout);
    else ui::DrawPregameBoardContent(env, layout, pregameBoards, text);
}

// Nothing is drawn without a font or without control slots. The lines come back already placed, so
// top and compact act through SeatGridLinesFor alone.
void RinkState::RenderNetSeatGrid(int top, bool compact) const {
    if (smallFont == nullptr || model_.control.slots.empty()) return;
    rink::SeatGridFacts facts;
    facts.role = model_.lan.netRole;
    facts.seatHasInput = model_.lan.seatConnected;
    facts.rowOccupied = model_.lan.slotActive;
    facts.ownRow = model_.lan.localPeerId;
    facts.homeLabel = hud::LabelOr(model_.setup.config.homeName, "HOME");
    facts.awayLabel = hud::LabelOr(model_.setup.config.awayName, "AWAY");
    for (const rink::SeatGridLine& line :
         rink::SeatGridLinesFor(model_.control.slots, facts, logicalWidth(), logicalHeight(), top, compact)) {
        const SDL_Color colour = line.tone == rink::SeatTone::Own     ? ui::kGold
                                 : line.tone == rink::SeatTone::Other ? ui::kGrey235
                                                                      : ui::kGrey130;
        ::DrawTextA(renderer_, smallFont, line.text, line.x, line.y, colour);
    }
}
