// Drawing the ten skaters: in play with their ice effects, poke sticks,
// control brackets and name tags; during a goal celebration and after the
// game with the stick-up pose. Each skater is one cell of his strip, placed
// with his feet 18 texels above the cell's bottom.
#include <cmath>
#include <string>
#include <vector>

#include "engine/assetStore.h"
#include "league/jerseyRegistry.h"
#include "match/overlays/skaterTags.h"
#include "rink/screen/rinkState.h"
#include "match/art/skaterPose.h"
#include "match/skating.h"
#include "match/skaterStrips.h"
#include "ui/palette.h"
#include "ui/textDraw.h"
#include "match/officiating/penaltyBox.h"
#include "match/rinkHumans.h"
#include "match/rinkLifecycle.h"

namespace {

// RenderSkaters picks one of three scenes, after the game, a goal celebration or play, and the
// first two return before the play code. Within a scene the drawing order is the layering: later
// sprites, marks and tags cover earlier ones. DrawSkater and DrawCelebrationPose turn a world
// position into a cell on the screen with the same scale and foot offset, and the second falls
// back on the first when its strip cannot be used. Name tags are placed as a group before any of
// them is drawn, since each must take account of those before it.
constexpr float kTexelScale = 0.9f;   // pixels per texel per view unit
constexpr float kFeetTexels = 18.0f;  // feet above the cell's bottom
constexpr float kSkaterCellTexels = 56.0f;  // the height of a skater sprite's cell
constexpr float kBladeTexels = 8.0f;        // how far the blade and the shadow reach below the feet

}  // namespace

// The position is in world units and the cell is centred on it sideways. Colour, alpha and blend
// mode are set on the texture itself, so every change made here has to be undone before the end.
void RinkState::DrawSkater(const SkaterComponent& c, glm::vec2 pos, SkateDir facing, const std::string& prefix,
                           char hand, float hitFlash, float fadeOut, float fallTimer, bool outline, int skinTone,
                           int bodyType) {
    // Both the strip and its recoloured texture must exist before the pose may be a fall.
    const bool hasFall = spriteStrips.count("fall_down") != 0 && Recolored("fall_down") != nullptr;
    const rink::SkaterPose pose = rink::ChooseSkaterPose(c, facing, hand, fallTimer, hasFall);
    SDL_Texture* texture = nullptr;
    std::string stripKey;
    std::string animId;
    if (pose.fallen) {
        // The fall strip takes neither prefix nor skin tone, so it looks the same for both sides.
        texture = Recolored("fall_down");
        stripKey = animId = "fall_down";
    } else {
        animId = rink::AnimIdForDir(pose.dir);
        stripKey = prefix + animId;
        texture = EnsureSkaterTexture(prefix, animId, skinTone, bodyType);
        // The baseline texture is the second choice when the one for this body type is not there.
        // If that fails too, the skater is not drawn.
        if (texture == nullptr) texture = BaselineSkaterTexture(prefix, animId, skinTone);
    }
    int tw = 0, th = 0;
    if (texture == nullptr || !TexelSize(texture, tw, th)) return;
    const int cells = StripCells(stripKey);
    const int cw = tw / cells;
    if (cw < 1 || th < 1) return;
    int cell = 0;
    // A fallen skater shows the last cell of the strip, a moving one the cell for his frame in
    // play order, and a standing one the first cell.
    if (pose.fallen) cell = cells - 1;
    else if (pose.moving) cell = rink::PlayOrderCell(animId, pose.frame);
    float k = model_.renderScale[1] * model_.spriteScale * kTexelScale;
    // The pulse is half a sine wave: the size is normal at 0.3, 1.15 times normal at 0.15 and
    // normal again at 0.
    if (hitFlash > 0.0f) k *= 1.0f + 0.15f * std::sin(3.14159f * (1.0f - hitFlash / 0.3f));
    const int w = static_cast<int>(static_cast<float>(cw) * k);
    const int h = static_cast<int>(static_cast<float>(th) * k);
    const int x = static_cast<int>(pos.x * model_.renderScale[0] + model_.rinkOffsetX) - w / 2;
    // The cell's bottom goes 18 texels below the skater's point, so that his feet rest on it
    // whatever the cell's height.
    const int y = static_cast<int>(k * kFeetTexels + pos.y * model_.renderScale[0] - model_.cameraY) - h;
    const SDL_Rect src = SourceOn(texture, SDL_Rect{cell * cw, 0, cw, th});
    const SDL_RendererFlip flip = pose.flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    // A hit pulses the size; only the steady sizes are worth keeping.
    auto copy = [&](const SDL_Rect& to) {
        if (hitFlash > 0.0f || !CopyPrescaled(texture, src, to, flip))
            SDL_RenderCopyEx(renderer_, texture, &src, &to, 0.0, nullptr, flip);
    };
    // Opacity falls as fadeOut rises: 0.15 gives about half. From 0.3 on it is zero, and that test
    // also keeps a negative number out of the cast.
    if (fadeOut > 0.0f)
        SDL_SetTextureAlphaMod(texture, fadeOut >= 0.3f ? 0 : static_cast<Uint8>((1.0f - fadeOut / 0.3f) * 255.0f));
    if (outline) {
        // The outline is the sprite itself, darkened and drawn four times, shifted by q to each
        // side. A window 2160 high gives 2 pixels, and smaller ones keep at least 1.
        const int q = std::max(1, static_cast<int>(std::lround(static_cast<float>(logicalHeight()) / 1080.0f)));
        SDL_SetTextureColorMod(texture, 15, 18, 30);
        const int offsets[4][2] = {{-q, 0}, {q, 0}, {0, -q}, {0, q}};
        for (const auto& o : offsets) {
            copy(SDL_Rect{x + o[0], y + o[1], w, h});
        }
        // The tint must go before the main copy, or the skater himself would come out dark.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
    }
    const SDL_Rect dst{x, y, w, h};
    copy(dst);
    // A second copy is added as light over the first. Its alpha follows the flash, 150 at 0.3 and
    // 75 at 0.15, and replaces the value set for fading.
    if (hitFlash > 0.0f) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_ADD);
        SDL_SetTextureAlphaMod(texture, static_cast<Uint8>((1.0f - (1.0f - hitFlash / 0.3f)) * 150.0f));
        SDL_RenderCopyEx(renderer_, texture, &src, &dst, 0.0, nullptr, flip);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    // Without this the next skater drawn from the same texture would inherit the fade or the
    // flash.
    SDL_SetTextureAlphaMod(texture, 255);
}

// A null prefix counts as an empty one. If no usable strip is found, the skater is drawn in his
// ordinary pose without an outline.
void RinkState::DrawCelebrationPose(const OnIceSkater& s, const char* prefix) {
    const std::string p = prefix != nullptr ? prefix : "";
    SDL_Texture* texture = EnsureSkaterTexture(p, "stick_up", s.skinTone, s.bodyType);
    if (texture == nullptr) texture = BaselineSkaterTexture(p, "stick_up", s.skinTone);
    int tw = 0, th = 0;
    if (texture == nullptr || !TexelSize(texture, tw, th) || tw / 2 < 1 || th < 1) {
        DrawSkater(s.component, s.pos, s.facing, p, s.hand, s.hitFlash, s.fadeOut, s.fallTimer, false, s.skinTone,
                   s.bodyType);
        return;
    }
    // This strip is taken to hold exactly two cells side by side.
    const int cw = tw / 2;
    const float k = model_.renderScale[1] * model_.spriteScale * kTexelScale;
    const int w = static_cast<int>(static_cast<float>(cw) * k);
    const int h = static_cast<int>(static_cast<float>(th) * k);
    const SDL_Rect dst{static_cast<int>(s.pos.x * model_.renderScale[0] + model_.rinkOffsetX) - w / 2,
                       static_cast<int>(k * kFeetTexels + s.pos.y * model_.renderScale[0] - model_.cameraY) - h, w, h};
    // The pose counter is shared by all posing skaters, so they change cells together, in the goal
    // celebration as well as after the game.
    const SDL_Rect src = SourceOn(texture, SDL_Rect{(model_.postGame.poseFrame % 2) * cw, 0, cw, th});
    // Left-handed skaters use the same cells mirrored.
    const SDL_RendererFlip flip = s.hand == 'L' ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    if (!CopyPrescaled(texture, src, dst, flip)) SDL_RenderCopyEx(renderer_, texture, &src, &dst, 0.0, nullptr, flip);
}

float RinkState::SkaterHeadPixels() const {
    // A cell is kSkaterCellTexels tall with the feet kFeetTexels above its foot.
    return (kSkaterCellTexels - kFeetTexels) * model_.renderScale[1] * model_.spriteScale * kTexelScale;
}

float RinkState::SkaterFootPixels() const {
    return kBladeTexels * model_.renderScale[1] * model_.spriteScale * kTexelScale;
}

// Positions are worked out without drawing anything. The result follows the order of SkaterTags,
// and without a font or tags it is empty.
std::vector<RinkState::PlacedTag> RinkState::PlacedTags() const {
    std::vector<PlacedTag> out;
    TTF_Font* font = hudFonts[0];
    if (font == nullptr) return out;
    const std::vector<rink::SkaterTag> tags = rink::SkaterTags(model_);
    if (tags.empty()) return out;
    const std::vector<hud::Box> covers = TagCovers();
    const hud::Box puck = PuckBox();
    std::vector<hud::Box> placed;
    const int textHeight = FontHeight(font);
    for (const rink::SkaterTag& tag : tags) {
        // Skaters in the box and empty texts are passed over before placing, so they take no room
        // from the others.
        if (rink::SeatedInBox(model_, tag.side, tag.index) || tag.text.empty()) continue;
        const OnIceSkater& s = rink::SkatersOf(model_.world, tag.side)[tag.index];
        const int cx = static_cast<int>(s.pos.x * model_.renderScale[0] + model_.rinkOffsetX);
        const int sy = static_cast<int>(s.pos.y * model_.renderScale[1] - model_.cameraY);
        // The first choice is 24 texels under the skater's point, which is 43 pixels at a view
        // scale of 2 and a sprite scale of 1.
        const int below =
            sy + static_cast<int>(model_.renderScale[1] * 32.0f * model_.spriteScale * kTexelScale * 0.75f);
        // The second choice ends where the top of the sprite's cell begins.
        const int overHead = sy - static_cast<int>(SkaterHeadPixels()) - textHeight;
        const int textWidth = TextWidth(font, tag.text);
        // Whole inside the window at the boards, off the heads-up panels, on a
        // plate that reads on the ice; and off the puck, which a dark plate
        // would swallow at a faceoff dot.
        const auto at = [&](int top) {
            return rink::TagClearOf(rink::TagBox(cx, top, textWidth, textHeight, S(6), logicalWidth(), logicalHeight()),
                                    covers, logicalHeight());
        };
        // Both candidates have already been moved clear of the panels. The choice between them
        // also weighs the puck and the plates placed so far.
        const hud::Box plate = rink::TagPlacement(at(below), at(overHead), puck, placed, logicalWidth());
        placed.push_back(plate);
        out.push_back(PlacedTag{tag, plate});
    }
    return out;
}

// The inset of S(6) and the font must match those PlacedTags measured with, or the text will not
// sit evenly on its plate.
void RinkState::DrawSkaterTag(const PlacedTag& placed) {
    FillRectBlended(renderer_, SDL_Rect{placed.plate.x, placed.plate.y, placed.plate.w, placed.plate.h},
                    ui::kPanelShade);
    ::DrawTextA(renderer_, hudFonts[0], placed.tag.text, placed.plate.x + S(6), placed.plate.y, ui::kSkaterTag);
}

hud::Box RinkState::PuckBox() const {
    // The disc RenderPuck draws, its rim and shadow, and a margin of ice.
    const auto [sx, sy, g] = PuckOnScreen();
    const int r = static_cast<int>(g) + 1 + S(3);
    const int below = static_cast<int>(std::ceil(1.5f * g)) + S(3);
    // The box reaches further down than up because of the shadow. With g at 6 and S(3) at 3 it
    // goes 10 up and 12 down, 21 wide and 23 high.
    return hud::Box{static_cast<int>(sx) - r, static_cast<int>(sy) - r, 2 * r + 1, r + below + 1};
}

// The brackets take the first primary colour of the side's club, and stay gold if the club has no
// scheme or the scheme no primary colour.
void RinkState::DrawControlIndicator(const OnIceSkater& s, bool home) {
    SDL_Color mark = ui::kGold;
    const TeamJerseyColors* scheme = FindJerseyScheme(home ? model_.setup.homeClubId : model_.setup.awayClubId);
    if (scheme != nullptr && !scheme->primary.empty()) {
        mark.r = scheme->primary.front().r;
        mark.g = scheme->primary.front().g;
        mark.b = scheme->primary.front().b;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SetDrawColour(renderer_, ui::WithAlpha(mark, 230));
    // Rounding up with a floor of 1 keeps the thin bars visible at small view scales.
    auto up = [](float v) { return std::max(1, static_cast<int>(std::ceil(v))); };
    const float sx = model_.renderScale[0], sy = model_.renderScale[1];
    // Sizes are in view units: at a scale of 2 the half width is 21, the half height 36, the arms
    // 10 long and 3 thick.
    const int hw = up(10.5f * sx), hh = up(18.0f * sy), ax = up(5.0f * sx), ay = up(5.0f * sy);
    const int tx = up(1.4f * sx), ty = up(1.4f * sy);
    const int cx = static_cast<int>(std::ceil(s.pos.x * sx + model_.rinkOffsetX));
    const int cy = static_cast<int>(std::ceil(s.pos.y * sy - model_.cameraY));
    const int l = cx - hw, rr = cx + hw, t = cy - hh, bb = cy + hh;
    // Each corner has one flat and one upright bar. Those on the right and bottom start inward by
    // their own size, so they end exactly on the frame's edge.
    const SDL_Rect bars[8] = {{l, t, ax, ty},           {l, t, tx, ay},           {rr - ax, t, ax, ty},
                              {rr - tx, t, tx, ay},     {l, bb - ty, ax, ty},     {l, bb - ay, tx, ay},
                              {rr - ax, bb - ty, ax, ty}, {rr - tx, bb - ay, tx, ay}};
    SDL_RenderFillRects(renderer_, bars, 8);
}

void RinkState::DrawPokeStick(const OnIceSkater& s) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // The stick fades with its timer, from 200 at 0.2 to 100 at 0.1. The clamp keeps a longer
    // timer within a byte.
    const float a = std::clamp(s.pokeTimer / 0.2f * 200.0f, 0.0f, 255.0f);
    SetDrawColour(renderer_, ui::WithAlpha(ui::kPokeStick, static_cast<Uint8>(a)));
    const int x = static_cast<int>(s.pos.x * model_.renderScale[0] + model_.rinkOffsetX);
    const int y = static_cast<int>(std::lround(s.pos.y * model_.renderScale[1] - model_.cameraY));
    const float len = 25.0f * model_.renderScale[0];
    SDL_RenderDrawLine(renderer_, x, y, x + static_cast<int>(s.pokeDir.x * len), y + static_cast<int>(s.pokeDir.y * len));
}

void RinkState::RenderSkaters() {
    auto plain = [&](const OnIceSkater& s, const std::string& prefix, bool outline) {
        DrawSkater(s.component, s.pos, s.facing, prefix, s.hand, s.hitFlash, s.fadeOut, s.fallTimer, outline,
                   s.skinTone, s.bodyType);
    };
    // Index 0 is home here. A practice drill may put fewer skaters out, so it uses the world's
    // counts, while a match uses five a side.
    const int count[2] = {model_.setup.practiceDrill != 0 ? model_.world.skaters.homeSkaterCount : 5,
                          model_.setup.practiceDrill != 0 ? model_.world.skaters.awaySkaterCount : 5};
    auto shown = [&](bool home, int i) { return i < count[home ? 0 : 1] && !rink::SeatedInBox(model_, home, i); };

    // This is tested before the celebration, so the closing scene wins if both are set.
    if (model_.postGame.on) {
        const bool decided = model_.world.clock.homeScore != model_.world.clock.awayScore;
        for (int side = 0; side < 2; ++side) {
            const bool home = side == 1;  // the losing side first
            // After a draw neither side counts as winners, so both are drawn here in the ordinary
            // pose and the block below is passed over.
            const bool winners = decided && (home == model_.postGame.winnerIsHome);
            if (winners) continue;
            for (int i = 0; i < 5; ++i)
                if (shown(home, i)) plain(rink::SkatersOf(model_.world, home)[i], home ? "" : "cpu_", false);
        }
        if (decided) {
            const bool home = model_.postGame.winnerIsHome;
            for (int i = 0; i < 5; ++i) {
                if (!shown(home, i)) continue;
                const OnIceSkater& s = rink::SkatersOf(model_.world, home)[i];
                // An injured winner, or one serving a penalty who is still shown, does not join
                // the stick-up pose.
                if (rink::IsInjured(model_.world, home, s.playerId) || rink::IsBoxed(model_, home, i))
                    plain(s, home ? "" : "cpu_", false);
                else DrawCelebrationPose(s, home ? "" : "cpu_");
            }
        }
        return;
    }
    // The index is checked because it picks the scorer from the array. Outside 0 to 4 the scene
    // falls through to ordinary play.
    if (model_.celebration.celebrating && model_.celebration.scorerIndex >= 0 && model_.celebration.scorerIndex < 5) {
        DrawHats();
        for (int side = 0; side < 2; ++side) {
            const bool home = side == 1;
            for (int i = 0; i < 5; ++i) {
                // The scorer is left out of the loop and drawn once afterwards, in front of
                // everyone else.
                if (home == model_.celebration.scorerSide && i == model_.celebration.scorerIndex) continue;
                if (shown(home, i)) plain(rink::SkatersOf(model_.world, home)[i], home ? "" : "cpu_", false);
            }
        }
        DrawCelebrationPose(
            rink::SkatersOf(model_.world, model_.celebration.scorerSide)[model_.celebration.scorerIndex],
            model_.celebration.scorerSide ? "" : "cpu_");
        return;
    }

    // Reflections and echoes go down before any sprite, so the skaters cover them.
    RenderSkaterReflections();
    PushEchoTrail();
    RenderSkaterEchoes();
    const bool homeHuman = rink::SideHasHuman(model_, true);
    // Away skaters come first. With slots in use, those under human control are held back for the
    // later pass.
    for (int i = 0; i < 5; ++i)
        if (shown(false, i) && !(model_.control.usesSlots && rink::IsHumanControlled(model_, false, i)))
            plain(model_.world.skaters.away[i], "cpu_", false);
    // The value -1 matches no index, so with slots in use or no human at home the loop below holds
    // nobody back on this account.
    const int controlled = homeHuman && !model_.control.usesSlots ? model_.control.controlledIndex : -1;
    for (int i = 0; i < 5; ++i) {
        if (i == controlled || (model_.control.usesSlots && rink::IsHumanControlled(model_, true, i))) continue;
        if (shown(true, i)) plain(model_.world.skaters.home[i], "", false);
    }
    if (controlled >= 0 && controlled < 5 && shown(true, controlled)) {
        // The brackets are drawn first so that the sprite lies over them. The controlled skater
        // follows the others and is the one with an outline.
        DrawControlIndicator(model_.world.skaters.home[controlled], true);
        plain(model_.world.skaters.home[controlled], "", true);
    }
    if (model_.control.usesSlots) {
        for (int side = 0; side < 2; ++side) {
            // Side 0 is home in this loop and the next, the reverse of the loops above, so an away
            // human is drawn over a home one.
            const bool home = side == 0;
            for (int i = 0; i < 5; ++i) {
                if (!rink::IsHumanControlled(model_, home, i) || !shown(home, i)) continue;
                DrawControlIndicator(rink::SkatersOf(model_.world, home)[i], home);
                plain(rink::SkatersOf(model_.world, home)[i], home ? "" : "cpu_", true);
            }
        }
    }
    // Poke sticks wait until all skaters are drawn, so no sprite hides them.
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < 5; ++i)
            if (rink::SkatersOf(model_.world, side == 0)[i].pokeTimer > 0.0f && shown(side == 0, i))
                DrawPokeStick(rink::SkatersOf(model_.world, side == 0)[i]);
    // Tags go on top of everything drawn here. The test is repeated because PlacedTags leaves out
    // seated skaters but does not apply the drill's counts.
    for (const PlacedTag& tag : PlacedTags())
        if (shown(tag.tag.side, tag.tag.index)) DrawSkaterTag(tag);
}
