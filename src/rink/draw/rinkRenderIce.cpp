// Ice effects under the skaters: each skater's faded, upside-down reflection
// below his feet, and the echo trail of three ghosts a bursting skater leaves
// at the places he stood a few frames earlier.
#include <algorithm>
#include <string>

#include "engine/gameSettings.h"
#include "rink/screen/rinkState.h"
#include "match/art/skaterPose.h"
#include "match/skating.h"
#include "match/officiating/penaltyBox.h"

namespace {

// One skater's sprite as the effects draw it: the cell and where the sprite
// would stand.
struct EffectSprite {
    SDL_Texture* texture = nullptr;
    int cell = 0, cw = 0, ch = 0;
    int w = 0, h = 0, left = 0, bottom = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
};

EffectSprite ChooseEffectSprite(RinkState& st, const SkaterComponent& c, glm::vec2 pos, SkateDir facing,
                                const std::string& prefix, char hand, float fallTimer, int tone, int body) {
    EffectSprite e;
    const bool hasFall = st.Recolored("fall_down") != nullptr;
    const rink::SkaterPose pose = rink::ChooseSkaterPose(c, facing, hand, fallTimer, hasFall);
    std::string stripKey, animId;
    if (pose.fallen) {
        e.texture = st.Recolored("fall_down");
        stripKey = animId = "fall_down";
    } else {
        animId = rink::AnimIdForDir(pose.dir);
        stripKey = prefix + animId;
        e.texture = st.EnsureSkaterTexture(prefix, animId, tone, body);
        if (e.texture == nullptr) e.texture = st.BaselineSkaterTexture(prefix, animId, tone);
    }
    int tw = 0, th = 0;
    if (e.texture == nullptr || !st.TexelSize(e.texture, tw, th)) {
        e.texture = nullptr;
        return e;
    }
    const int n = st.StripCells(stripKey);
    e.cw = tw / n;
    e.ch = th;
    e.cell = pose.fallen ? n - 1 : (pose.moving ? rink::PlayOrderCell(animId, pose.frame) : 0);
    e.flip = pose.flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    if (e.cw < 1 || e.ch < 1) return e;
    const float k = st.Model().renderScale[1] * st.Model().spriteScale * 0.9f;
    e.w = static_cast<int>(static_cast<float>(e.cw) * k);
    e.h = static_cast<int>(static_cast<float>(e.ch) * k);
    e.left = static_cast<int>(pos.x * st.Model().renderScale[0] + st.Model().rinkOffsetX) - e.w / 2;
    e.bottom = static_cast<int>(k * 18.0f + pos.y * st.Model().renderScale[0] - st.Model().cameraY);
    return e;
}

}  // namespace

void RinkState::RenderSkaterReflections() {
    if (!GameSettings().iceEffects) return;
    for (int i = 0; i < 5; ++i) {
        const bool drill = model_.setup.practiceDrill != 0;
        if (!rink::SeatedInBox(model_, false, i) && !(drill && i >= model_.world.skaters.awaySkaterCount)) {
            const OnIceSkater& s = model_.world.skaters.away[i];
            DrawSkaterReflection(s.component, s.pos, s.facing, "cpu_", s.hand, s.fallTimer, s.skinTone, s.bodyType);
        }
        if (!rink::SeatedInBox(model_, true, i) && !(drill && i >= model_.world.skaters.homeSkaterCount)) {
            const OnIceSkater& s = model_.world.skaters.home[i];
            DrawSkaterReflection(s.component, s.pos, s.facing, "", s.hand, s.fallTimer, s.skinTone, 4);
        }
    }
}

void RinkState::DrawSkaterReflection(const SkaterComponent& c, glm::vec2 pos, SkateDir facing,
                                     const std::string& prefix, char hand, float fallTimer, int skinTone,
                                     int bodyType) {
    const EffectSprite e = ChooseEffectSprite(*this, c, pos, facing, prefix, hand, fallTimer, skinTone, bodyType);
    if (e.texture == nullptr || e.w <= 0 || e.h <= 0) return;
    const float s = static_cast<float>(GameSettings().reflectionSquash) / 100.0f;
    if (s <= 0.0f) return;
    const int r = static_cast<int>(std::min(s, 1.0f) * static_cast<float>(e.h));
    if (r <= 0) return;
    const int alphaTop = GameSettings().reflectionAlpha;
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    if (SDL_Texture* rows = PreparedReflection(e.texture, e.cell, e.cw, e.ch, e.flip, r, alphaTop, e.w)) {
        const SDL_Rect dst{e.left, e.bottom, e.w, r};
        SDL_RenderCopy(renderer_, rows, nullptr, &dst);
        return;
    }
    for (int i = 0; i < r; ++i) {
        const int a = (r - i) * alphaTop / r;
        if (a <= 0) continue;
        SDL_SetTextureAlphaMod(e.texture, static_cast<Uint8>(std::min(a, 255)));
        const SDL_Rect src = SourceOn(e.texture, SDL_Rect{e.cell * e.cw, (e.ch - 1) - (e.ch * i) / r, e.cw, 1});
        const SDL_Rect dst{e.left, e.bottom + i, e.w, 1};
        SDL_RenderCopyEx(renderer_, e.texture, &src, &dst, 0.0, nullptr, e.flip);
    }
    SDL_SetTextureAlphaMod(e.texture, 255);
}

void RinkState::PushEchoTrail() {
    if (++model_.echoTrail.tick <= 6) return;
    model_.echoTrail.tick = 0;
    for (int i = 0; i < 5; ++i) {
        model_.echoTrail.points[0][i][model_.echoTrail.next] = model_.world.skaters.home[i].pos;
        model_.echoTrail.points[1][i][model_.echoTrail.next] = model_.world.skaters.away[i].pos;
    }
    model_.echoTrail.next = (model_.echoTrail.next + 1) % 3;
    if (model_.echoTrail.next == 0) model_.echoTrail.full = true;
}

void RinkState::RenderSkaterEchoes() {
    if (!GameSettings().iceEffects || !model_.echoTrail.full) return;
    for (int side = 0; side < 2; ++side) {
        const bool home = side == 0;
        const int count = home ? model_.world.skaters.homeSkaterCount : model_.world.skaters.awaySkaterCount;
        for (int i = 0; i < 5; ++i) {
            const OnIceSkater& s = rink::SkatersOf(model_.world, home)[i];
            if (!s.bursting || (model_.setup.practiceDrill != 0 && i >= count) || rink::SeatedInBox(model_, home, i))
                continue;
            for (int j = 0; j < 3; ++j) {
                const glm::vec2 at = model_.echoTrail.points[side][i][(model_.echoTrail.next + j) % 3];
                DrawSkaterGhost(s, at, home ? "" : "cpu_", static_cast<std::uint8_t>(120 * (j + 1) / 4));
            }
        }
    }
}

void RinkState::DrawSkaterGhost(const OnIceSkater& s, glm::vec2 at, const std::string& prefix, std::uint8_t alpha) {
    const EffectSprite e =
        ChooseEffectSprite(*this, s.component, at, s.facing, prefix, s.hand, s.fallTimer, s.skinTone, s.bodyType);
    if (e.texture == nullptr || e.w <= 0 || e.h <= 0) return;
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(e.texture, alpha);
    const SDL_Rect src = SourceOn(e.texture, SDL_Rect{e.cell * e.cw, 0, e.cw, e.ch});
    const SDL_Rect dst{e.left, e.bottom - e.h, e.w, e.h};
    SDL_RenderCopyEx(renderer_, e.texture, &src, &dst, 0.0, nullptr, e.flip);
    SDL_SetTextureAlphaMod(e.texture, 255);
}
