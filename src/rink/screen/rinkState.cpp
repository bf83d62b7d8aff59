// The match screen around the match record: building it with the renderer's
// steps filled in, its textures and fonts, and its place on the stack.
#include "rink/screen/rinkState.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/announcer.h"
#include "engine/assetStore.h"
#include "engine/audio.h"
#include "engine/inputReader.h"
#include "match/overlays/celebrationWait.h"
#include "match/overlays/hudChoice.h"
#include "match/overlays/hudLayout.h"
#include "match/overlays/lineEdit.h"
#include "match/overlays/pauseMenu.h"
#include "match/replay/replayViewer.h"
#include "match/rinkCamera.h"
#include "rink/draw/hudDraw.h"
#include "ui/legendText.h"
#include "ui/textDraw.h"

RinkState::RinkState(const ScreenContext& context, ExhibitionConfig cfg, RinkType rinkType,
                     std::vector<rink::Replay> replays)
    : QelState(context), model_(context.width, context.height, context.debug), input_(std::make_unique<InputReader>()) {
    model_.SetSoundSink(&screenSound_);
    const bool file = !replays.empty();
    model_.Build(std::move(cfg), rinkType, file, this);
    if (file) rink::OpenReplayFile(screen_, std::move(replays));
}

void RinkState::ChooseHud() { rink::ChooseHud(screen_, model_.world.clock.rules, model_.setup.config, model_.logger); }

RinkState::~RinkState() { onExit(); }

void RinkState::ClearAssets() {
    if (store_ != nullptr) store_->ClearAssets();
}

void RinkState::LoadHudFonts() {
    // The error line must carry this load's reason, not an older one.
    SDL_ClearError();
    hudFonts[0] = ScaledFont(screen_.hud.fontSmallPt, height_, store_);
    hudFonts[1] = ScaledFont(screen_.hud.fontLargePt, height_, store_);
    hudFonts[2] = ScaledFont(screen_.hud.fontFlankPt, height_, store_);
    smallFont = ScaledFont(20, height_, store_);
    if (hudFonts[0] == nullptr || hudFonts[1] == nullptr || hudFonts[2] == nullptr)
        model_.logger.Err(std::string("RinkState: failed to load HUD font - ") + SDL_GetError());
    // The layer over the top and the bottom of the screen, fonts and all, is
    // known now: the camera keeps the skaters at either end's boards clear
    // of it, and the name tags keep off it.
    const hud::Fonts fonts{hudFonts[0], hudFonts[1], hudFonts[2]};
    const bool withBar = model_.setup.practiceDrill == 0;
    hudTopRows = hud::HudBottom(screen_.hud, withBar, FontHeight(fonts.For(screen_.hud.lineAway.text.font)),
                                 FontHeight(hudFonts[2]), width_, height_);
    const int penaltyFont = std::max(FontHeight(fonts.For(screen_.hud.penaltyAway.text.font)),
                                     FontHeight(fonts.For(screen_.hud.penaltyHome.text.font)));
    const int floorRows = hud::HudFloorRows(screen_.hud, withBar, penaltyFont, width_, height_);
    model_.cameraFrame =
        CameraFrameFor(model_, height_, hudTopRows, floorRows, SkaterHeadPixels(), SkaterFootPixels());
}

void RinkState::ReleaseOwnedTextures() {
    for (SDL_Texture* t : ownedTextures) SDL_DestroyTexture(t);
    ownedTextures.clear();
    for (SDL_Texture*& t : arenaLightTextures) {
        if (t != nullptr) SDL_DestroyTexture(t);
        t = nullptr;
    }
    ReleaseBackdrop();
    hudFills.Clear();
    std::set<SDL_Texture*> recolored;  // keys may share a texture
    for (auto& [key, t] : recoloredTextures)
        if (t != nullptr) recolored.insert(t);
    for (SDL_Texture* t : recolored) SDL_DestroyTexture(t);
    recoloredTextures.clear();
    recoloredByPicture.clear();
    supersampledTextures.clear();
    spriteStrips.clear();
    skaterSets.clear();
    failedSkaterKeys.clear();
}

void RinkState::update() {
    model_.pause.screenHold = screen_.Hold();
    model_.Tick();
    if (rink::CelebrationHoldsStill(model_)) {
        // The waiting celebration is drawn again only where it moves.
        const std::uint64_t key = rink::CelebrationSceneKey(model_);
        if (!waitSceneKnown_ || key != waitSceneKey_) PictureChanged();
        waitSceneKey_ = key;
        waitSceneKnown_ = true;
    } else {
        waitSceneKnown_ = false;
    }
    if (screen_.replayViewerMode != 0) rink::AdvanceReplayViewer(screen_, model_.tick.lastStep);
    if (model_.pause.pauseMenuOpen && !pauseMenuWasOpen_) screen_.pauseMenuCursor = 0;
    pauseMenuWasOpen_ = model_.pause.pauseMenuOpen;
    if (model_.lan.netLeaveRequested) {
        // The LAN layer has already stopped, so this goes to the main menu.
        model_.lan.netLeaveRequested = false;
        LeaveRink();
    }
}

bool RinkState::Animating() const {
    if (screen_.replayViewerMode != 0) return true;
    return !rink::MatchStandsStill(model_) && !rink::CelebrationHoldsStill(model_);
}

std::string RinkState::PlayOnPrompt() const {
    if (!rink::CelebrationAwaitsPress(model_) || screen_.overlayOpen) return std::string();
    return ui::NameButtons(rink::kPlayOnPrompt, {"A"});
}

bool RinkState::onEnter() {
    // Buttons still held from the screen before must not count as presses.
    input_->poll();
    model_.pause.screenHold = screen_.Hold();
    model_.EnterMatch();
    return true;
}

bool RinkState::onExit() {
    model_.ExitMatch();
    ReleaseOwnedTextures();
    return true;
}

void RinkState::resume() {
    if (store_ != nullptr && store_->GetTexture(model_.rinkTextureKey) == nullptr) {
        ReleaseOwnedTextures();
        LoadAssets();
        LoadHudOverlay();
    }
    rink::ApplyLineCombinationsEdit(screen_, model_);
}

void RinkState::ScreenSound::PlaySfx(std::int32_t sfx, std::int32_t importance) {
    if (sfx < 0 || sfx >= kSfxCount) return;
    AudioSystem().play(static_cast<Sfx>(sfx), importance);
}

void RinkState::ScreenSound::PlayMusic(std::int32_t track) {
    if (track < 0 || track > kTrackCount) return;
    AudioSystem().playMusic(static_cast<Track>(track));
}

void RinkState::ScreenSound::Announce(std::int32_t line) {
    if (line < 0 || line >= kSayLimit) return;
    AnnouncerSystem().say(static_cast<Say>(line));
}

void RinkState::ScreenSound::SetLoopGain(float gain) { AudioSystem().setLoopGain(gain); }
