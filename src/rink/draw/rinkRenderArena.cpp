// The arena around the play: the seated figures on the two benches and in
// the two penalty boxes, the star decals under star players, the two
// goalies turned and tilted toward the puck, and the arena light over the ice.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/assetStore.h"
#include "engine/gameSettings.h"
#include "match/art/arenaLight.h"
#include "match/goaliePose.h"
#include "match/rinkMarkings.h"
#include "match/skating.h"
#include "rink/screen/rinkState.h"
#include "ui/palette.h"
#include "ui/textDraw.h"
#include "match/officiating/penaltyBox.h"

namespace {

namespace mk = rink::markings;

// Adding 0.5 and truncating rounds to the nearest pixel for positive values. The rectangle's own
// corner is added after the rounding, so a figure lands on the same pixel of the rink whether R
// sits at the screen position or at 0,0, which BakeBackdrop relies on.
int FracX(const SDL_Rect& r, float f) { return static_cast<int>(f * static_cast<float>(r.w) + 0.5f) + r.x; }
int FracY(const SDL_Rect& r, float f) { return static_cast<int>(f * static_cast<float>(r.h) + 0.5f) + r.y; }
int FracW(const SDL_Rect& r, float f) { return static_cast<int>(f * static_cast<float>(r.w) + 0.5f); }
int FracH(const SDL_Rect& r, float f) { return static_cast<int>(f * static_cast<float>(r.h) + 0.5f); }

// The row is 2 for the home side plus 1 while a save runs, and the column is 1 for the front view.
// RenderGoalies works out both as numbers, so the order of the entries matters.
constexpr const char* kGoalieIds[4][2] = {{"goalie_away_idle_back", "goalie_away_idle_front"},
                                          {"goalie_away_save_back", "goalie_away_save_front"},
                                          {"goalie_home_idle_back", "goalie_home_idle_front"},
                                          {"goalie_home_save_back", "goalie_home_save_front"}};

}  // namespace

void RinkState::RenderBenchesAndBoxes(const SDL_Rect& R) { BenchesAndBoxes(R, true, nullptr); }

// One walk both draws the seats and describes them. With a plan, every fill, figure and strip
// appends a tagged run of numbers (1, 2 or 3 first). RenderBackdrop compares that list with the
// one its baked rink was made from, so anything that changes the picture here must also be noted,
// or a stale rink stays on screen.
void RinkState::BenchesAndBoxes(const SDL_Rect& R, bool draw, std::vector<long long>* plan) {
    auto note = [&](std::initializer_list<long long> v) {
        if (plan != nullptr) plan->insert(plan->end(), v);
    };
    // Home is index 0 here, as in leavingIds below, while the loop in RenderStarDecals counts the
    // away side as 0.
    const std::array<int, 5> tones[2] = {rink::TopUnitTones(model_.setup.homeRoster),
                                         rink::TopUnitTones(model_.setup.awayRoster)};
    // Tones 1 to 5 ask for a recoloured figure first, so home with tone 3 tries
    // "bench_home#tone3". Any other tone, -1 included, or a recolour that yields nothing falls
    // back to the plain figure.
    auto benchTexture = [&](bool home, int tone) -> SDL_Texture* {
        const std::string key = home ? "bench_home" : "bench_away";
        if (tone >= 1 && tone <= 5)
            if (SDL_Texture* t = Recolored(key + "#tone" + std::to_string(tone))) return t;
        return Recolored(key);
    };
    // One figure sets the seat size for both sides, with the away one standing in when the home
    // one can't be had. Without either, nothing is drawn or noted, not even the bench fills.
    SDL_Texture* seat = benchTexture(true, tones[0][0]);
    if (seat == nullptr) seat = benchTexture(false, tones[1][0]);
    int sw = 0, sh = 0;
    if (seat == nullptr || !TexelSize(seat, sw, sh) || sw < 1 || sh < 1) return;
    // Seat height as a fraction of the rink's height, which is also the step from one seat to the
    // next. A figure 20 texels high on a grid 400 high would give 0.05.
    const float U = static_cast<float>(sh) / static_cast<float>(mk::kGridHeight);
    const float seatFracW = static_cast<float>(sw) / static_cast<float>(mk::kGridWidth);
    const int seatW = static_cast<int>(seatFracW * static_cast<float>(R.w) + 0.5f);
    const int seatH = static_cast<int>(static_cast<float>(R.h) * U + 0.5f);

    if (draw) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SetDrawColour(renderer_, ui::kBenchFill);
    }
    for (const mk::GridBox& b : {mk::kHomeBench, mk::kAwayBench}) {
        const SDL_Rect fill{FracX(R, b.x), FracY(R, b.y), FracW(R, b.w), FracH(R, b.h)};
        note({1, fill.x, fill.y, fill.w, fill.h});
        if (draw) SDL_RenderFillRect(renderer_, &fill);
    }
    // Whole seats that fit, but at least one: a bench 0.33 high with seats of 0.05 holds 6.
    const int nHome = U > 0.0f ? std::max(1, static_cast<int>(mk::kHomeBench.h / U)) : 1;
    const int nAway = U > 0.0f ? std::max(1, static_cast<int>(mk::kAwayBench.h / U)) : 1;
    // Centres the figure across the bench, or starts it at the left edge when it is wider than the
    // bench. The figures of both benches use this x, taken from the home bench.
    const float benchSpare = mk::kHomeBench.w - seatFracW;
    const float seatX = mk::kHomeBench.x + (benchSpare > 0.0f ? benchSpare * 0.5f : 0.0f);
    // Every figure is drawn at the common seat size, whatever the size of its own texture. The
    // texture's address goes into the note, so a change of tone alone is enough to have the rink
    // baked again.
    auto drawFigure = [&](SDL_Texture* t, float fx, float fy, bool flip) {
        if (t == nullptr) return;
        int w = 0, h = 0;
        if (!TexelSize(t, w, h)) return;
        const SDL_Rect src = SourceOn(t, SDL_Rect{0, 0, w, h});
        const SDL_Rect dst{FracX(R, fx), FracY(R, fy), seatW, seatH};
        note({2, reinterpret_cast<long long>(t), src.x, src.y, src.w, src.h, dst.x, dst.y, dst.w, dst.h, flip ? 1 : 0});
        if (draw) SDL_RenderCopyEx(renderer_, t, &src, &dst, 0.0, nullptr, flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    };
    // The home seat count drives both benches. Five tones repeat down the row, so seat 5 wears
    // tone 0 again, and the away seat is held at its last place once i passes it: with 4 away
    // seats, i = 5 lands on seat 3.
    for (int i = 0; i < nHome; ++i) {
        drawFigure(benchTexture(true, tones[0][i % 5]), seatX, mk::kHomeBench.y + static_cast<float>(i) * U, false);
        drawFigure(benchTexture(false, tones[1][i % 5]), seatX,
                   mk::kAwayBench.y + static_cast<float>(std::min(i, nAway - 1)) * U, false);
    }

    const BoxWalk walk = rink::BoxWalkNow(model_.world.officiating);
    // Picks the tone of the player the slot stands for. While leavingIds names someone other than
    // the skater now in that slot, the tone comes from the leaving player's roster entry. A result
    // of -1 makes benchTexture use the plain figure.
    auto boxTone = [&](bool home, int slot) {
        if (slot < 0 || slot > 4) return -1;
        const OnIceSkater& s = rink::SkatersOf(model_.world, home)[slot];
        const std::int32_t leaving = model_.world.skaters.leavingIds[home ? 0 : 1][slot];
        if (leaving != 0 && leaving != s.playerId) {
            const Player* p = rink::FindRosterPlayerById(model_.setup, home, leaving);
            return p != nullptr && !p->IsEmpty() ? rink::PlayerSkinTone(*p) : -1;
        }
        return s.skinTone >= 0 && s.skinTone <= 5 ? s.skinTone : -1;
    };
    // Up to four figures are spread so that the first touches the top of the box and the last its
    // bottom. With 0.06 to spare and three seated, the step is 0.03. A lone figure sits at the
    // top, and with no room to spare they all share the top place.
    auto drawBox = [&](bool home) {
        const PenaltyBox& box = rink::BoxOf(model_.world, home);
        const mk::GridBox& place = home ? mk::kHomeBox : mk::kAwayBox;
        const int m = std::min<int>(static_cast<int>(box.entries.size()), 4);
        const float spare = place.h - U;
        const float step = m > 1 && spare > 0.0f ? spare / static_cast<float>(m - 1) : 0.0f;
        const float boxSpare = place.w - seatFracW;
        const float fx = place.x + (boxSpare > 0.0f ? boxSpare * 0.5f : 0.0f);
        for (int i = 0; i < m; ++i) {
            const int slot = box.entries[static_cast<std::size_t>(i)].skater;
            // A skater on the way to or from the box is left out of the seats. The test for slot
            // >= 0 keeps an entry without a skater from matching a negative walker index.
            const bool walking = slot >= 0 && walk.active &&
                                 ((walk.walkerHome == home && slot == walk.walkerIndex) ||
                                  (walk.nextPending && walk.nextHome == home && slot == walk.nextIndex));
            // Skipping leaves i counting, so the others keep their places instead of closing the
            // gap.
            if (walking) continue;
            drawFigure(benchTexture(home, boxTone(home, slot)), fx, place.y + static_cast<float>(i) * step, true);
        }
    };
    drawBox(true);
    drawBox(false);
    // Parts of the rink picture are copied once more after the figures, which puts those strips
    // back in front of them. Both strips are redrawn as soon as either box has an entry.
    SDL_Texture* rinkTexture = store_ != nullptr ? store_->GetTexture(model_.rinkTextureKey) : nullptr;
    if ((!model_.world.officiating.homeBox.entries.empty() || !model_.world.officiating.awayBox.entries.empty()) &&
        rinkTexture != nullptr) {
        int tw = 0, th = 0;
        SDL_QueryTexture(rinkTexture, nullptr, nullptr, &tw, &th);
        for (const mk::GridSpan& s : {mk::kHomeBoxStrip, mk::kAwayBoxStrip}) {
            // The same fractions pick the piece of the texture and its place on the rink, so the
            // strip falls exactly where it already was, up to rounding.
            const SDL_Rect src{static_cast<int>(s.x0 * static_cast<float>(tw) + 0.5f),
                               static_cast<int>(s.y0 * static_cast<float>(th) + 0.5f),
                               static_cast<int>((s.x1 - s.x0) * static_cast<float>(tw) + 0.5f),
                               static_cast<int>((s.y1 - s.y0) * static_cast<float>(th) + 0.5f)};
            const SDL_Rect dst{FracX(R, s.x0), FracY(R, s.y0), FracW(R, s.x1 - s.x0), FracH(R, s.y1 - s.y0)};
            note({3, src.x, src.y, src.w, src.h, dst.x, dst.y, dst.w, dst.h});
            if (draw) SDL_RenderCopy(renderer_, rinkTexture, &src, &dst);
        }
    }
}

void RinkState::RenderStarDecals() {
    if (!model_.setup.starDecals || store_ == nullptr) return;
    SDL_Texture* decal = store_->GetTexture("star_decal");
    int dw = 0, dh = 0;
    // The decal sheet holds two cells side by side. A width of at least 2 keeps P from being zero,
    // which E divides by below.
    if (decal == nullptr || !TexelSize(decal, dw, dh) || dw < 2 || dh <= 0) return;
    const int P = dw / 2;
    const std::string down = rink::AnimIdForDir(SkateDir::Down);
    int cellW = 0, cellH = 0;
    // Only the size of one skater cell is needed, so the first sheet that loads will do.
    for (const std::string& key : {down, "cpu_" + down}) {
        SDL_Texture* t = Recolored(key);
        int w = 0, h = 0;
        if (t != nullptr && TexelSize(t, w, h) && w > 0) {
            cellW = w / StripCells(key);
            cellH = h;
            break;
        }
    }
    if (cellW <= 0) return;
    // The decal is one and a half drawn skater cells wide and keeps its own proportions. With
    // cells 32 wide and k at 2, D is 96; a sheet 128 by 32 has P = 64, so E is 96 * 32 / 64 = 48.
    const float k = model_.renderScale[1] * model_.spriteScale * 0.9f;
    const int D = static_cast<int>(static_cast<float>(cellW) * k * 1.5f);
    if (D <= 0) return;
    const int E = D * dh / P;
    // Tier 2 uses the left cell and tier 1 the right; any other tier draws nothing, so callers may
    // pass 0.
    auto draw = [&](glm::vec2 at, int tier) {
        if (tier != 1 && tier != 2) return;
        const int cell = tier == 2 ? 0 : 1;
        const int sx = static_cast<int>(std::lround(at.x * model_.renderScale[0] + model_.rinkOffsetX));
        // Half a drawn cell is added to move the decal's centre from the skater's position down to
        // the lower edge of the figure.
        const int sy = static_cast<int>(
            std::lround(at.y * model_.renderScale[1] - model_.cameraY + static_cast<float>(cellH) * k * 0.5f));
        const SDL_Rect dst{sx + (-D / 2), sy + (-E / 2), D, E};
        const SDL_Rect src = SourceOn(decal, SDL_Rect{cell * P, 0, P, dh});
        // The decal is cached under its store name rather than its address. When the cache can't
        // serve, the ordinary copy draws the same thing.
        if (!CopyPrescaled(decal, src, dst, SDL_FLIP_NONE, 0.0, "star_decal")) SDL_RenderCopy(renderer_, decal, &src, &dst);
    };
    // The away side goes first, so home decals lie on top where they overlap. A practice drill may
    // have fewer skaters than five, and its own counts keep unused slots from getting a decal.
    for (int side = 0; side < 2; ++side) {
        const bool home = side == 1;
        const int count = model_.setup.practiceDrill != 0
                              ? (home ? model_.world.skaters.homeSkaterCount : model_.world.skaters.awaySkaterCount)
                              : 5;
        for (int i = 0; i < std::min(count, 5); ++i) {
            const OnIceSkater& s = rink::SkatersOf(model_.world, home)[i];
            if (s.starTier != 0 && !rink::SeatedInBox(model_, home, i)) draw(s.pos, s.starTier);
        }
    }
    // Goalie 0 belongs to the top end, which is the home side's while it attacks toward the
    // bottom. The star tiers therefore swap between the two goalies when the ends change.
    const bool homeKeepsTop = model_.world.clock.homeAttackDir == AttackDir::Bottom;
    draw({model_.world.skaters.goalies[0].x, model_.world.skaters.goalies[0].y},
         homeKeepsTop ? model_.setup.homeGoalieStarTier : model_.setup.awayGoalieStarTier);
    draw({model_.world.skaters.goalies[1].x, model_.world.skaters.goalies[1].y},
         homeKeepsTop ? model_.setup.awayGoalieStarTier : model_.setup.homeGoalieStarTier);
}

// Goalie 0 is always drawn from the front. Goalie 1 is seen from behind until turned is set, and
// then uses the front view too.
void RinkState::RenderGoalies() {
    const bool homeKeepsTop = model_.world.clock.homeAttackDir == AttackDir::Bottom;
    bool turned = false;
    if (model_.postGame.on) {
        const rink::PostGameState& post = model_.postGame;
        // The two sides differ only when the winner is the team at goalie 1's end, so the losing
        // goalie there never turns, and the winning one does so only after arriving.
        turned = post.winnerIsHome != homeKeepsTop ? post.goalieArrived : false;
    } else {
        // A negative product means the puck is on the far side of the goal line from the ice in
        // front. With the line at 900, outDir -1 and the puck at 920, it is 20 * -1 = -20, so the
        // goalie turns round.
        turned = (model_.world.puck.pos.y - model_.world.skaters.goalies[1].homeLineY) *
                     model_.world.skaters.goalies[1].outDir <
                 0.0f;
    }
    for (int n = 0; n < 2; ++n) {
        const GoalieComponent& g = model_.world.skaters.goalies[n];
        const bool wearsHome = n == 0 ? homeKeepsTop : !homeKeepsTop;
        const int row = (wearsHome ? 2 : 0) + (g.saveTimer > 0.0f ? 1 : 0);
        const bool front = n == 0 || turned;
        const std::string key = kGoalieIds[row][front ? 1 : 0];
        SDL_Texture* t = Recolored(key);
        int tw = 0, th = 0;
        if (t == nullptr || !TexelSize(t, tw, th)) continue;
        const int cells = StripCells(key);
        const int cw = tw / cells;
        // The texture's height cancels out, so each pose stands 32.4 units high before scaling and
        // keeps its own proportions. A cell 40 by 60 gives gh 21.6 and u 0.54 at a sprite scale of
        // 1, hence 21.6 by 32.4.
        const float gh = cw < 1 || th < 1 ? 32.4f : 32.4f * static_cast<float>(cw) / static_cast<float>(th);
        const float u = cw > 0 ? gh / static_cast<float>(cw) * model_.spriteScale : 0.0f;
        const int w = static_cast<int>(static_cast<float>(cw) * u * model_.renderScale[0]);
        const int h = static_cast<int>(u * static_cast<float>(th) * model_.renderScale[1]);
        const SDL_Rect dst{static_cast<int>(model_.renderScale[0] * g.x + model_.rinkOffsetX) - w / 2,
                           static_cast<int>(std::lround(model_.renderScale[1] * g.y - model_.cameraY)) - h / 2, w, h};
        // The second modulo brings a negative frame back into range: -1 with 4 cells becomes 3.
        const int frame = cells > 0 ? ((g.animFrame % cells) + cells) % cells : 0;
        const SDL_Rect src = SourceOn(t, SDL_Rect{cw * frame, 0, cw, th});
        SDL_RendererFlip flip = SDL_FLIP_NONE;
        double angle = 0.0;
        // The front and back views mirror on opposite sides of the puck. Only the back view leans,
        // by an angle taken from the sideways distance to the puck.
        if (n == 0 || turned) {
            if (model_.world.puck.pos.x > g.x) flip = SDL_FLIP_HORIZONTAL;
        } else {
            const float d = model_.world.puck.pos.x - g.x;
            if (d < 0.0f) flip = SDL_FLIP_HORIZONTAL;
            angle = rink::GoalieLeanDegrees(d);
        }
        if (!CopyPrescaled(t, src, dst, flip, angle)) SDL_RenderCopyEx(renderer_, t, &src, &dst, angle, nullptr, flip);
    }
}

// Builds both layers or neither, and only while the first slot is empty. Later changes to the
// strengths or the screen size don't reach these textures until the slots are cleared; a failed
// build leaves them empty and is tried again on the next call.
void RinkState::BuildArenaLight() {
    if (arenaLightTextures[0] != nullptr) return;
    const RuleSettings& s = GameSettings();
    rink::RgbaImage key, vig;
    if (!rink::BuildArenaLightPixels(logicalWidth(), logicalHeight(), s.arenaKeyStrength, s.arenaVignette, key, vig)) return;
    SDL_Texture* made[2] = {nullptr, nullptr};
    const rink::RgbaImage* images[2] = {&key, &vig};
    for (int i = 0; i < 2; ++i) {
        // The surface only borrows the image's pixels, so key and vig must outlive it. The texture
        // takes its own copy, after which the surface can go.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(images[i]->pixels.data()),
                                                                  images[i]->width, images[i]->height, 32,
                                                                  images[i]->pitch(), SDL_PIXELFORMAT_RGBA32);
        if (surface == nullptr) break;
        made[i] = SDL_CreateTextureFromSurface(renderer_, surface);
        SDL_FreeSurface(surface);
        if (made[i] == nullptr) break;
        SDL_SetTextureBlendMode(made[i], SDL_BLENDMODE_BLEND);
    }
    // A break above may leave the first texture made and the second missing, so the half pair is
    // destroyed rather than stored.
    if (made[0] == nullptr || made[1] == nullptr) {
        for (SDL_Texture* t : made)
            if (t != nullptr) SDL_DestroyTexture(t);
        return;
    }
    arenaLightTextures[0] = made[0];
    arenaLightTextures[1] = made[1];
}

// The key light goes down first and the vignette over it, the order PrepareBackdropLight folds
// into its tables. RenderBackdrop's lit frame already holds both layers, so drawing them over it
// would apply the light twice.
void RinkState::RenderArenaLight() {
    if (!GameSettings().iceEffects) return;
    BuildArenaLight();
    const SDL_Rect all{0, 0, logicalWidth(), logicalHeight()};
    for (SDL_Texture* t : arenaLightTextures)
        if (t != nullptr) SDL_RenderCopy(renderer_, t, nullptr, &all);
}
