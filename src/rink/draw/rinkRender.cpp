// The match frame: the world (rink, benches and boxes, arena light, nets,
// decals, goalies, skaters, puck), then the heads-up layer, the drill box,
// the menus, the banners and last an open panel, in one fixed order; the
// pregame board's kept backdrop; and the view's three small world drawers,
// the rink, a net and the puck.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/assetStore.h"
#include "match/rinkMarkings.h"
#include "rink/screen/rinkState.h"
#include "ui/legend.h"
#include "ui/palette.h"
#include "ui/textDraw.h"
#include "match/overlays/pauseMenu.h"

namespace {

// A filled disc as horizontal lines.
void FillDisc(SDL_Renderer* renderer, int cx, int cy, int r) {
    for (int d = -r; d <= r; ++d) {
        const int h = static_cast<int>(std::sqrt(static_cast<double>(r) * r - static_cast<double>(d) * d));
        SDL_RenderDrawLine(renderer, cx - h, cy + d, cx + h, cy + d);
    }
}

int RoundHalfAway(float v) { return static_cast<int>(std::lround(v)); }

const char* DrillName(int kind) {
    static const char* const kNames[10] = {"",       "SHOOTING",   "2-ON-1 DEFENSE", "BREAKOUT",     "1-ON-1",
                                           "FREE SKATE", "PASSING", "POWER PLAY",     "PENALTY KILL", "GOALIE"};
    return kind >= 1 && kind <= 9 ? kNames[kind] : "";
}

}  // namespace

void RinkState::render() {
    if (renderer_ == nullptr) return;
    // Every way below starts with RenderRink, which lays the frame's ground.
    if (screen_.replayViewerMode != 0) {
        if (screen_.replayListOpen) RenderReplayList();
        else RenderReplayViewer();
        SDL_RenderPresent(renderer_);
        return;
    }
    if (model_.intro.introOpen) {
        RenderIntroBackdrop();
        RenderIntro(BoardLayers::Content);
    } else {
        if (!boardBackdrop.Empty()) boardBackdrop.Clear();
        RenderWorldAndHud();
    }
    if (model_.lan.netRole == NetRole::Client && model_.lan.netBusy && model_.lan.clientHasSnapshot) RenderNetWaiting();
    if (model_.world.clock.inIntermission) RenderIntermissionBanner();
    if (rink::PauseMenuUp(model_) && !screen_.overlayOpen) RenderPauseMenu();
    if (rink::RemotePauseShown(model_)) RenderRemotePauseBanner();
    // An open panel was asked for by the person: no banner may cover it.
    const OverlayRow* panel = screen_.overlayOpen ? FindOverlay(screen_.overlay) : nullptr;
    if (panel != nullptr && panel->layer == OverlayLayer::Top) RenderOverlayPanel(screen_.overlay);
    SDL_RenderPresent(renderer_);
}

void RinkState::RenderIntroBackdrop() {
    const auto paint = [this] {
        RenderWorldAndHud();
        RenderIntro(BoardLayers::Backdrop);
    };
    // A client's world follows the host's snapshots even under the board.
    if (model_.lan.netRole == NetRole::Client) {
        boardBackdrop.Clear();
        paint();
        return;
    }
    boardBackdrop.Draw(renderer_, logicalWidth(), logicalHeight(), IntroBackdropKey(), paint);
}

std::string RinkState::IntroBackdropKey() const {
    // The match does not tick while the board is up; only the name tags and
    // the star decals can be switched under it. The clock, the puck and the
    // camera stand in for anything else that would move.
    char key[160];
    std::snprintf(key, sizeof key, "%d %d %d %.3f %.3f %.3f %.3f %d", nameTagsShown ? 1 : 0,
                  model_.setup.starDecals ? 1 : 0, model_.setup.practiceDrill,
                  static_cast<double>(model_.world.clock.seconds), static_cast<double>(model_.world.puck.pos.x),
                  static_cast<double>(model_.world.puck.pos.y), static_cast<double>(model_.cameraY),
                  static_cast<int>(model_.lan.netRole));
    return key;
}

void RinkState::RenderWorldAndHud() {
    RenderRink();
    const int far = model_.nets[0].facesDown ? 0 : 1;
    RenderNet(model_.nets[far]);
    const bool over = model_.world.clock.gameOver || model_.postGame.on;
    if (!over && !model_.celebration.celebrating) RenderStarDecals();
    RenderGoalies();
    RenderSkaters();
    RenderPuck();
    RenderNet(model_.nets[1 - far]);
    if (model_.setup.practiceDrill == 0) {
        RenderHud();
        RenderLineHud();
    }
    RenderFlankHud();
    if (model_.setup.practiceDrill == 0) RenderPenaltyHud();
    if (!model_.banners.injuryFlashes.empty()) RenderInjuryFlash();
    if (model_.setup.practiceDrill != 0) RenderDrillBox();
    const OverlayRow* panel = screen_.overlayOpen ? FindOverlay(screen_.overlay) : nullptr;
    if (panel != nullptr && panel->layer == OverlayLayer::WithHud) RenderLineSelect();
    // The debug tallies belong to the heads-up layer: every menu, board and
    // panel is drawn over them.
    RenderPlaytestReadout();
    if (over) {
        // The winners' scene; the stars stay up through the hold that follows.
        const bool delayRunning = model_.postGame.celebrationTimer > 0.0f;
        // A panel opened from the end menu stands in its place, as the
        // pause menu gives way to its panels.
        if (!delayRunning && !screen_.overlayOpen) {
            if (model_.pause.gameOverMenuOpen) RenderEndMenu();
            else RenderThreeStars();
        }
        if (!model_.lan.endNotice.empty()) {
            // A joiner's host has gone: the final stands, and says why nothing follows.
            DrawPromptBand(model_.lan.endNotice);
        } else if (delayRunning && !(model_.control.homeCpu && model_.control.awayCpu)) {
            // Only the winners' scene leads to the stars; under a panel of
            // the end menu the keys close the panel.
            DrawHintBand({ui::HintFor("A / B", "THREE STARS")});
        }
    }
    if (model_.celebration.celebrating) {
        RenderGoalHud();
        // Once the cheering has run its time, the match waits for the person.
        const std::string prompt = PlayOnPrompt();
        if (!prompt.empty()) DrawPromptBand(prompt);
    }
}

void RinkState::RenderOverlayPanel(Overlay id) {
    switch (id) {
        case Overlay::GameStats: RenderStats(); break;
        case Overlay::Rosters: RenderRosters(); break;
        case Overlay::ControlsHelp: RenderControlsHelp(); break;
        case Overlay::ThreeStars: RenderThreeStars(); break;
        case Overlay::ScoringSummary: RenderScoringSummary(); break;
        case Overlay::PenaltySummary: RenderPenaltySummary(); break;
        case Overlay::StarPlayers: RenderStarPlayers(); break;
        case Overlay::LeagueStars: RenderLeagueStars(); break;
        case Overlay::PlayerStats: RenderPlayerStats(); break;
        case Overlay::PlayerSettings: RenderPlayerSettings(); break;
        case Overlay::Settings: RenderSettings(); break;
        case Overlay::LineSelect: break;  // drawn with the heads-up display
    }
}

void RinkState::RenderRink() {
    SDL_Texture* rinkTexture = store_ != nullptr ? store_->GetTexture(model_.rinkTextureKey) : nullptr;
    const SDL_Rect dst{RoundHalfAway(model_.rinkOffsetX), RoundHalfAway(-model_.cameraY),
                       static_cast<int>(model_.rinkPixelWidth), static_cast<int>(model_.rinkPixelHeight)};
    if (rinkTexture != nullptr && RenderBackdrop(rinkTexture, dst)) return;
    SetDrawColour(renderer_, ui::kBlack);
    SDL_RenderClear(renderer_);
    if (rinkTexture == nullptr) return;
    SDL_RenderCopy(renderer_, rinkTexture, nullptr, &dst);
    RenderBenchesAndBoxes(dst);
    RenderArenaLight();
}

void RinkState::RenderNet(const GoalNet& net) {
    const float sx = model_.renderScale[0], sy = model_.renderScale[1];
    const float top = net.facesDown ? net.goalLineY - rink::markings::kNetDepth : net.goalLineY;
    const SDL_Rect dst{
        static_cast<int>(net.leftPostX * sx + model_.rinkOffsetX), RoundHalfAway(top * sy - model_.cameraY),
        static_cast<int>((net.rightPostX - net.leftPostX) * sx), static_cast<int>(rink::markings::kNetDepth * sy)};
    if (SDL_Texture* nets = store_ != nullptr ? store_->GetTexture("goal_nets") : nullptr) {
        const rink::markings::GridRect& r = rink::markings::kNetSrc[net.facesDown ? 0 : 1];
        const SDL_Rect src{r.x, r.y, r.w, r.h};
        SDL_RenderCopy(renderer_, nets, &src, &dst);
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SetDrawColour(renderer_, ui::WithAlpha(ui::kGrey235, 90));
    SDL_RenderFillRect(renderer_, &dst);
    SetDrawColour(renderer_, ui::WithAlpha(ui::kGrey235, 220));
    SDL_RenderDrawRect(renderer_, &dst);
}

RinkState::PuckDisc RinkState::PuckOnScreen() const {
    return PuckDisc{model_.world.puck.pos.x * model_.renderScale[0] + model_.rinkOffsetX,
                    model_.world.puck.pos.y * model_.renderScale[1] - model_.cameraY,
                    std::max(model_.renderScale[0] * model_.world.puck.radius * model_.spriteScale * 0.8f, 2.0f)};
}

void RinkState::RenderPuck() {
    const auto [sx, sy, g] = PuckOnScreen();
    const int R = static_cast<int>(g);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    const float speed = std::sqrt(model_.world.puck.vel.x * model_.world.puck.vel.x +
                                  model_.world.puck.vel.y * model_.world.puck.vel.y);
    if (speed > 180.0f) {
        for (int k = 1; k <= 3; ++k) {
            const float back = g * 2.2f * static_cast<float>(k);
            const int r = std::max(1, static_cast<int>((1.0f - 0.125f * static_cast<float>(k)) * g));
            const Uint8 fade = static_cast<Uint8>((1.0f - 0.25f * static_cast<float>(k)) * 110.0f);
            SetDrawColour(renderer_, ui::WithAlpha(ui::kPuckTrail, fade));
            FillDisc(renderer_, RoundHalfAway(sx - model_.world.puck.vel.x / speed * back),
                     RoundHalfAway(sy - model_.world.puck.vel.y / speed * back), r);
        }
    }
    SetDrawColour(renderer_, ui::Veil(90));
    FillDisc(renderer_, RoundHalfAway(sx + 0.35f * g), RoundHalfAway(sy + 0.55f * g), static_cast<int>(0.95f * g));
    SetDrawColour(renderer_, ui::kPuckRim);
    FillDisc(renderer_, RoundHalfAway(sx), RoundHalfAway(sy), R + 1);
    SetDrawColour(renderer_, ui::kPuck);
    FillDisc(renderer_, RoundHalfAway(sx), RoundHalfAway(sy), R);
    const float a = (model_.world.puck.pos.x + model_.world.puck.pos.y) * 0.18f;
    SetDrawColour(renderer_, ui::kPuckShine);
    FillDisc(renderer_, static_cast<int>(sx + std::cos(a) * g * 0.4f), static_cast<int>(sy + std::sin(a) * g * 0.4f),
             std::max(1, static_cast<int>(0.28f * g)));
}

void RinkState::RenderDrillBox() {
    const int h = logicalHeight();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SetDrawColour(renderer_, ui::kPanelShade);
    const SDL_Rect box{10, h - 114, 340, 96};
    SDL_RenderFillRect(renderer_, &box);
    ::DrawTextA(renderer_, hudFonts[1], std::string("PRACTICE: ") + DrillName(model_.setup.practiceDrill), 22, h - 104,
                ui::kGold);
    int y = h - 72;
    char buffer[96];
    if (model_.setup.practiceDrill == 1 || model_.setup.practiceDrill == 9) {
        const int pct = model_.drill.shots > 0
                            ? static_cast<int>(static_cast<long long>(model_.drill.saves) * 100 / model_.drill.shots)
                            : 0;
        std::snprintf(buffer, sizeof buffer, "SHOTS %d   GOALS %d   SV%% %d", model_.drill.shots, model_.drill.goals,
                      pct);
        ::DrawTextA(renderer_, hudFonts[0], buffer, 22, y, ui::kGrey235);
        y = h - 46;
    }
    if (model_.setup.practiceDrill == 9) {
        std::snprintf(buffer, sizeof buffer, "CLOSE %d   MID %d   FAR %d", model_.drill.close, model_.drill.mid,
                      model_.drill.far);
        ::DrawTextA(renderer_, hudFonts[0], buffer, 22, y, ui::kGrey235);
        y = h - 20;
    }
    ::DrawTextA(renderer_, hudFonts[0], "PAUSE FOR RESTART DRILL", 22, y, ui::kGrey235);
}
