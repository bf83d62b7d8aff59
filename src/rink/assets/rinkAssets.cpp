// Loading the match's images: the rink (baked with the home club's crowd and
// centre-ice mark, cached to disk), both sides' recoloured skater sets and
// goalies, the fall strip, decals, nets and benches. The match owns the
// textures it recolours, one for each distinct picture; the rink, nets and
// decals belong to the asset store and are looked up by key when drawn.
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <set>
#include <string>

#include "engine/assetLoaders.h"
#include "engine/assetStore.h"
#include "engine/atomicFile.h"
#include "engine/paths.h"
#include "rink/assets/iceMarkAssets.h"
#include "match/art/iceMark.h"
#include "match/phaseTimer.h"
#include "rink/screen/rinkState.h"
#include "match/skaterStrips.h"

namespace {

// Written again by every load that bakes something, then read straight back as the rink texture;
// LoadAssets does not look for one left by an earlier run.
constexpr const char* kRinkCachePath = "./data/custom/cache/rink-composited.bmp";
constexpr const char* kSkaterRoot = "./assets/gfx/skaters/";
constexpr const char* kGoalieRoot = "./assets/gfx/goalies/";
constexpr const char* kFallDownPath = "./assets/gfx/actions/fall_down.png";
constexpr const char* kStarsPath = "./assets/gfx/skaters/stars.png";
constexpr const char* kNetsPath = "./assets/gfx/goalies/nets.png";
constexpr const char* kBenchPath = "./assets/gfx/skaters/bench.png";

// One goalie strip: pose and view become part of the texture key, such as goalie_home_save_front,
// and cells is the number of frames registered for it.
struct GoaliePose {
    const char* pose;
    const char* view;
    const char* file;
    int cells;
};
constexpr GoaliePose kGoaliePoses[4] = {{"idle", "front", "idle_front.png", 3},
                                        {"idle", "back", "idle_back.png", 3},
                                        {"save", "front", "save_front.png", 4},
                                        {"save", "back", "save_back.png", 3}};

// Tone 0 and anything below it share the plain key, so only tones from 1 up get a suffix, such as
// #tone2. Every store and lookup of a toned strip has to build its key here to meet the same
// entry.
std::string ToneKey(const std::string& key, int tone) { return tone >= 1 ? key + "#tone" + std::to_string(tone) : key; }

const TeamJerseyColors* TableRow(const std::vector<TeamJerseyColors>& table, const std::string& name) {
    for (const TeamJerseyColors& row : table)
        if (row.name == name) return &row;
    return nullptr;
}

// The strip row of an animation id (the stick-up strip included), or null.
const rink::SkaterStrip* StripOf(const std::string& animId) {
    for (const rink::SkaterStrip& s : rink::kSkaterStrips)
        if (s.animId == animId) return &s;
    return animId == rink::kStickUpStrip.animId ? &rink::kStickUpStrip : nullptr;
}

// The tones (0..5) the side's dressed skaters skate with; a tone below 1
// wears tone 0, and one past 5 has no strip.
std::set<int> DressedTones(const Roster& roster) {
    // Tones of -1, 0, 3 and 7 among the dressed skaters give the set 0 and 3: the negative one
    // folds into 0 and the 7 is left out.
    std::set<int> tones;
    for (int place = 0; place < kRosterSkaters; ++place) {
        const Player& player = SkaterAtPlace(roster, place);
        if (player.IsEmpty()) continue;
        const int tone = rink::PlayerSkinTone(player);
        if (tone <= 5) tones.insert(std::max(tone, 0));
    }
    return tones;
}

// A 64-bit FNV-1a digest of a locked 32-bit surface's size and pixels.
std::uint64_t PictureDigest(const SDL_Surface* image) {
    std::uint64_t h = 14695981039346656037ULL;
    auto mix = [&h](const std::uint8_t* bytes, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) h = (h ^ bytes[i]) * 1099511628211ULL;
    };
    // The size goes in first, so pictures with the same bytes in another shape, such as 2 by 8 and
    // 4 by 4, do not start from the same state.
    const std::int32_t size[2] = {image->w, image->h};
    mix(reinterpret_cast<const std::uint8_t*>(size), sizeof size);
    // Only the w * 4 bytes of each row are mixed in. Padding up to the pitch has no defined
    // content and could make equal pictures differ.
    for (int y = 0; y < image->h; ++y)
        mix(static_cast<const std::uint8_t*>(image->pixels) + static_cast<std::size_t>(y) * image->pitch,
            static_cast<std::size_t>(image->w) * 4);
    return h;
}

// A surface of the given pixels (tightly packed RGBA), or null.
SDL_Surface* SurfaceOf(const rink::RgbaImage& image) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (s == nullptr) return nullptr;
    // The surface's pitch may be wider than the packed rows of the image, so a single copy of the
    // whole block could shear the picture.
    for (int y = 0; y < image.height; ++y)
        std::memcpy(static_cast<std::uint8_t*>(s->pixels) + static_cast<std::size_t>(y) * s->pitch,
                    image.pixels.data() + static_cast<std::size_t>(y) * image.pitch(), static_cast<std::size_t>(image.pitch()));
    return s;
}

}  // namespace

SDL_Texture* RinkState::LoadRecoloredTexture(const std::string& path, const std::vector<ColorSwap>& swaps) {
    return LoadRecoloredTexture(path, swaps, rink::BodyScale{}, 1);
}

// Loads, converts, resizes and recolours in that order, then looks the result up by its pixels
// before making a texture. The texture returned may already be in use under another key, so a
// caller hands it to StoreRecolored and does not destroy it itself.
SDL_Texture* RinkState::LoadRecoloredTexture(const std::string& path, const std::vector<ColorSwap>& swaps,
                                             rink::BodyScale bodyScale, int cellCount) {
    // A path that failed once is answered with null, without touching the store again, until
    // LoadAssets clears the set.
    if (renderer_ == nullptr || failedImagePaths.count(path) != 0) return nullptr;
    SDL_Surface* loaded = norvik::LoadSurfaceFromStore(store_, path);
    if (loaded == nullptr) {
        // One line per missing image and load, however many tones ask for it.
        failedImagePaths.insert(path);
        model_.logger.Err("RinkState: failed to load skater '" + path + "' - " + SDL_GetError());
        return nullptr;
    }
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (image == nullptr) {
        model_.logger.Err("RinkState: failed to convert surface '" + path + "' - " + SDL_GetError());
        return nullptr;
    }
    if (bodyScale.width != 1.0f || bodyScale.height != 1.0f) {
        SDL_LockSurface(image);
        const rink::RgbaImage resized = rink::ResampleBody(static_cast<const std::uint8_t*>(image->pixels), image->w,
                                                           image->h, image->pitch, cellCount, bodyScale);
        SDL_UnlockSurface(image);
        // An empty result or a failed allocation keeps the unscaled image, so a body type that
        // cannot be resized still draws at the plain size.
        if (resized.width > 0) {
            if (SDL_Surface* s = SurfaceOf(resized)) {
                SDL_FreeSurface(image);
                image = s;
            }
        }
    }
    if (!swaps.empty()) {
        SDL_LockSurface(image);
        rink::RecolorRgba(static_cast<std::uint8_t*>(image->pixels), image->w, image->h, image->pitch, swaps);
        SDL_UnlockSurface(image);
    }
    // Two recolourings that give the same pixels share one texture.
    SDL_LockSurface(image);
    // The digest is taken from the finished picture at its original size, after resizing and
    // recolouring. A tone that changes no pixel of a strip therefore ends here with the texture of
    // an earlier tone.
    const std::uint64_t digest = PictureDigest(image);
    SDL_UnlockSurface(image);
    if (auto same = recoloredByPicture.find(digest); same != recoloredByPicture.end()) {
        SDL_FreeSurface(image);
        return same->second;
    }
    SDL_Texture* texture = nullptr;
    SDL_RendererInfo info{};
    // The tripled copy is made only when the renderer's texture limits allow it. If the query, the
    // fit, the surface or the texture fails, texture stays null and the picture is uploaded at its
    // own size below.
    if (SDL_GetRendererInfo(renderer_, &info) == 0 &&
        rink::TripledFits(image->w, image->h, info.max_texture_width, info.max_texture_height)) {
        if (SDL_Surface* big = SDL_CreateRGBSurfaceWithFormat(0, image->w * 3, image->h * 3, 32, SDL_PIXELFORMAT_RGBA32)) {
            SDL_LockSurface(image);
            rink::Scale3xRgba(static_cast<const std::uint8_t*>(image->pixels), image->w, image->h, image->pitch,
                              static_cast<std::uint8_t*>(big->pixels), big->pitch);
            SDL_UnlockSurface(image);
            texture = SDL_CreateTextureFromSurface(renderer_, big);
            SDL_FreeSurface(big);
            if (texture != nullptr) {
                // Membership in this set is the only record that a texture is three times its art.
                // TexelSize and SourceOn consult it to convert between the two scales.
                supersampledTextures.insert(texture);
                SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
            }
        }
    }
    if (texture == nullptr) texture = SDL_CreateTextureFromSurface(renderer_, image);
    SDL_FreeSurface(image);
    if (texture == nullptr) {
        model_.logger.Err("RinkState: failed to create texture '" + path + "' - " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    recoloredByPicture[digest] = texture;
    return texture;
}

// Puts a texture under a key and releases the one it replaces if nothing else uses it. A null
// texture changes nothing, so after a failed reload the key keeps its earlier picture.
void RinkState::StoreRecolored(const std::string& key, SDL_Texture* texture) {
    if (texture == nullptr) return;
    SDL_Texture*& kept = recoloredTextures[key];
    SDL_Texture* replaced = kept;
    // The new texture must be in the map before the old one is checked; otherwise the scan would
    // still find the old one under this very key and never destroy it.
    kept = texture;
    if (replaced != nullptr && replaced != texture) DropRecoloredIfUnused(replaced);
}

// Several keys can hold one texture, since equal pictures are shared, so it is destroyed only when
// a scan of the whole map finds no holder left.
void RinkState::DropRecoloredIfUnused(SDL_Texture* texture) {
    for (const auto& [key, t] : recoloredTextures)
        if (t == texture) return;
    // Both records go before the texture does. A stale entry here could make a later plain texture
    // at the same address count as tripled, and a stale digest would hand out a destroyed texture.
    supersampledTextures.erase(texture);
    for (auto it = recoloredByPicture.begin(); it != recoloredByPicture.end();)
        it = it->second == texture ? recoloredByPicture.erase(it) : std::next(it);
    // Prepared pictures name their figures by address, which a new texture
    // may reuse.
    ForgetPreparedFigures();
    SDL_DestroyTexture(texture);
}

// Uses find and not the index operator, so asking for a missing key adds no empty entry to the
// map.
SDL_Texture* RinkState::Recolored(const std::string& key) const {
    auto it = recoloredTextures.find(key);
    return it == recoloredTextures.end() ? nullptr : it->second;
}

// An unregistered key counts as a single cell, and the result is never below 1.
int RinkState::StripCells(const std::string& key) const {
    auto it = spriteStrips.find(key);
    return it == spriteStrips.end() ? 1 : std::max(1, it->second.cellCount);
}

// Gives the size in pixels of the original art, whatever the texture really holds: a tripled strip
// of 1800 by 288 is reported as 600 by 96. Layout code can then ignore which textures were
// tripled.
bool RinkState::TexelSize(SDL_Texture* texture, int& w, int& h) const {
    w = h = 0;
    if (texture == nullptr || SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0) return false;
    if (supersampledTextures.count(texture) != 0) {
        w /= 3;
        h /= 3;
    }
    return true;
}

SDL_Rect RinkState::SourceOn(SDL_Texture* texture, SDL_Rect r) const {
    if (supersampledTextures.count(texture) == 0) return r;
    // The rectangle shrinks by one texel on each side so that linear filtering at its edge does
    // not pull in the neighbouring cell. A source of x 10, y 0 and 32 by 32 becomes x 31, y 1 and
    // 94 by 94.
    return SDL_Rect{r.x * 3 + 1, r.y * 3 + 1, r.w * 3 - 2, r.h * 3 - 2};
}

// Prepares one side's strips. The prefix is part of every key and also tells the sides apart:
// empty means home and picks the home roster, while the away side passes cpu_.
void RinkState::LoadSkaterSet(const std::string& set, const std::string& clubId, const std::string& prefix,
                              const std::string& jersey) {
    const std::string folder = std::string(kSkaterRoot) + set + "/";
    std::vector<ColorSwap> swaps;
    const TeamJerseyColors* from = TableRow(JerseyTable(), set);
    const TeamJerseyColors* to = FindJerseyScheme(clubId);
    // Without both palettes there is nothing to map between, so the swaps stay empty and the
    // strips keep the colours they were drawn in.
    if (from != nullptr && to != nullptr) swaps = JerseyRemapBetween(*from, *to, jersey);
    // Kept for later: BaselineSkaterTexture and EnsureSkaterTexture build missing tones and body
    // types from this folder and these swaps, and return null for a prefix that has no entry here.
    skaterSets[prefix] = SkaterSetInfo{folder, swaps};
    if (swaps.empty() && !clubId.empty())
        model_.logger.Log("skater set: no colours registered for '" + clubId +
                          "' - wearing the base palette (was LoadTeams called?)");
    // Each tripled strip set takes megabytes a tone, so only the tones the
    // side dresses are made now; any other is made the first time it is drawn.
    const std::set<int> tones = DressedTones(rink::RosterOf(model_.setup, prefix.empty()));
    auto loadStrip = [&](const rink::SkaterStrip& strip) {
        const std::string key = prefix + std::string(strip.animId);
        for (int tone : tones) {
            std::vector<ColorSwap> toned = swaps;
            toned.push_back(SkinSwap(tone));
            StoreRecolored(ToneKey(key, tone), LoadRecoloredTexture(folder + std::string(strip.file), toned));
        }
        // Registered once under the key without a tone, since all tones of a strip have the same
        // number of cells.
        spriteStrips[key] = SpriteStrip{key, strip.cells};
    };
    for (const rink::SkaterStrip& strip : rink::kSkaterStrips) loadStrip(strip);
    loadStrip(rink::kStickUpStrip);
}

void RinkState::LoadGoalieSet(const std::string& clubId, const std::string& sideWord, const std::string& jersey) {
    std::vector<ColorSwap> swaps;
    // All goalie art shares one base palette, so only the club has to be looked up; an unknown
    // club leaves the swaps empty and the art unchanged.
    if (const TeamJerseyColors* club = FindJerseyScheme(clubId)) swaps = JerseyRemapBetween(GoalieJerseyScheme(), *club, jersey);
    for (const GoaliePose& pose : kGoaliePoses) {
        const std::string key = "goalie_" + sideWord + "_" + pose.pose + "_" + pose.view;
        StoreRecolored(key, LoadRecoloredTexture(std::string(kGoalieRoot) + pose.file, swaps));
        spriteStrips[key] = SpriteStrip{key, pose.cells};
    }
}

// Returns the strip at normal body size, making it on first use if LoadSkaterSet did not. A
// picture that fails to load is remembered by key and not tried again on later draws.
SDL_Texture* RinkState::BaselineSkaterTexture(const std::string& prefix, const std::string& animId, int tone) {
    const std::string key = ToneKey(prefix + animId, tone);
    if (SDL_Texture* made = Recolored(key)) return made;
    if (tone > 5 || failedSkaterKeys.count(key) != 0) return nullptr;
    auto set = skaterSets.find(prefix);
    const rink::SkaterStrip* strip = StripOf(animId);
    // An unknown prefix or animation is not recorded as a failure, so the same request can succeed
    // once LoadSkaterSet has registered the prefix.
    if (set == skaterSets.end() || strip == nullptr) return nullptr;
    std::vector<ColorSwap> swaps = set->second.swaps;
    swaps.push_back(SkinSwap(std::max(tone, 0)));  // a tone below 1 wears tone 0
    SDL_Texture* texture = LoadRecoloredTexture(set->second.folder + std::string(strip->file), swaps);
    if (texture == nullptr) {
        failedSkaterKeys.insert(key);
        return nullptr;
    }
    StoreRecolored(key, texture);
    return texture;
}

// As BaselineSkaterTexture, but for a strip resized to a body type. Null means that no such strip
// could be made.
SDL_Texture* RinkState::EnsureSkaterTexture(const std::string& prefix, const std::string& animId, int tone,
                                            int bodyType) {
    std::string key = ToneKey(prefix + animId, tone);
    // Body type 4 is the unscaled build, so it shares the plain strips and gets no key of its own.
    if (bodyType == 4) return BaselineSkaterTexture(prefix, animId, tone);
    // The body suffix follows the tone suffix, so a key ends in, for example, #tone2#body1, and
    // each pair of tone and body type is cached separately.
    key += "#body" + std::to_string(bodyType);
    if (SDL_Texture* cached = Recolored(key)) return cached;
    if (failedSkaterKeys.count(key) != 0) return nullptr;
    auto set = skaterSets.find(prefix);
    const rink::SkaterStrip* strip = StripOf(animId);
    if (set == skaterSets.end() || strip == nullptr) return nullptr;
    std::vector<ColorSwap> swaps = set->second.swaps;
    // A tone outside 0 to 5 adds no skin swap, and the strip keeps the skin it was drawn with.
    if (tone >= 0 && tone <= 5) swaps.push_back(SkinSwap(tone));
    SDL_Texture* texture = LoadRecoloredTexture(set->second.folder + std::string(strip->file), swaps,
                                                rink::BodyScaleFor(bodyType), strip->cells);
    if (texture == nullptr) {
        // Logged once; drawing falls back to the plain strip from now on.
        failedSkaterKeys.insert(key);
        return nullptr;
    }
    StoreRecolored(key, texture);
    return texture;
}

void RinkState::LoadAssets() {
    if (store_ == nullptr || renderer_ == nullptr) return;
    // Lets this load try again the images that an earlier one could not find.
    failedImagePaths.clear();
    ReleaseBackdrop();  // made from the rink about to be replaced
    // An id in the match configuration wins over the club id of the setup, for both sides.
    const std::string homeId =
        model_.setup.config.homeId.empty() ? model_.setup.homeClubId : model_.setup.config.homeId;
    const std::string awayId =
        model_.setup.config.awayId.empty() ? model_.setup.awayClubId : model_.setup.config.awayId;

    // The rink, baked with the home club when anything changes it.
    bool rinkAdded = false;
    // SDL keeps its last error until it is replaced, so it is cleared here to stop an old message
    // from ending up in the log line below.
    SDL_ClearError();
    SDL_Surface* rinkImage = rink::ToRGBA32(norvik::LoadSurfaceFromStore(store_, model_.rinkImagePath));
    if (rinkImage == nullptr) {
        model_.logger.Err("RinkState: failed to load rink '" + model_.rinkImagePath + "' - " + SDL_GetError());
        // Only the path changes here. The default rink is loaded further down, where rinkAdded is
        // still false, and goes up without crowd or mark.
        if (model_.rinkImagePath != kRinkImagePath) model_.rinkImagePath = kRinkImagePath;
    } else {
        const TeamJerseyColors* scheme = FindJerseyScheme(homeId);
        SDL_Surface* mark = rink::LoadCenterIceLogo(homeId, model_.logger, store_);
        if (mark == nullptr) {
            // The abbreviation is drawn in the club's first primary colour, or in this dark grey
            // when no colour is registered.
            Rgb colour{40, 44, 54};
            if (scheme != nullptr && !scheme->primary.empty()) colour = scheme->primary.front();
            mark = rink::RenderCenterIceAbbr(model_.setup.config.homeAbbr, height_, colour, model_.logger, store_);
        }
        const bool stock = model_.rinkImagePath == kRinkImagePath || model_.rinkImagePath == kIntlRinkImagePath;
        int painted = 0;
        // The crowd is painted only on the two stock rinks, outside practice drills, when no
        // override replaces the picture and the club has both a primary and a secondary colour.
        if (stock && model_.setup.practiceDrill == 0 && !HasAssetOverride(model_.rinkImagePath) && scheme != nullptr &&
            !scheme->primary.empty() && !scheme->secondary.empty()) {
            SDL_LockSurface(rinkImage);
            painted = rink::PaintHomeCrowd(static_cast<std::uint8_t*>(rinkImage->pixels), rinkImage->w, rinkImage->h,
                                           rinkImage->pitch, scheme->primary.front(), scheme->secondary.front());
            SDL_UnlockSurface(rinkImage);
        }
        const bool composited = mark != nullptr && rink::CompositeCenterIceMark(rinkImage, mark);
        if (mark != nullptr) SDL_FreeSurface(mark);
        // When neither the crowd nor the mark changed a pixel, no file is written and the plain
        // picture is used.
        if (composited || painted > 0) {
            const std::string cachePath = PrepareWritablePath(kRinkCachePath);
            std::string error;
            const bool saved = norvik::ReplaceFileThroughTemp(
                cachePath,
                [&](const std::string& temp, std::string* why) {
                    // SDL's message is copied at once, before any later SDL call can replace it,
                    // and reaches the log line through error.
                    if (SDL_SaveBMP(rinkImage, temp.c_str()) == 0) return true;
                    if (why != nullptr) *why = SDL_GetError();
                    return false;
                },
                &error);
            if (saved) {
                store_->AddTexture(renderer_, model_.rinkTextureKey, cachePath);
                rinkAdded = store_->GetTexture(model_.rinkTextureKey) != nullptr;
            } else {
                model_.logger.Err("RinkState: failed to save composited rink '" + cachePath + "' - " + error);
            }
        }
        SDL_FreeSurface(rinkImage);
    }
    // Reached when the picture did not load, when nothing was baked, or when the baked file could
    // not be saved or read back. The image is loaded anew because the surface above has been
    // freed.
    if (!rinkAdded)
        store_->StoreTexture(renderer_, model_.rinkTextureKey,
                             norvik::LoadSurfaceFromStore(store_, model_.rinkImagePath));
    if (SDL_Texture* rinkTexture = store_->GetTexture(model_.rinkTextureKey)) {
        int w = 0;
        // Only a rink picture wider than 620 pixels is switched to linear filtering; a narrower
        // one keeps the scale mode it was created with.
        if (SDL_QueryTexture(rinkTexture, nullptr, nullptr, &w, nullptr) == 0 && w > 620)
            SDL_SetTextureScaleMode(rinkTexture, SDL_ScaleModeLinear);
    }

    {
        rink::PhaseTimer phase("rink-load-skaters-home");
        LoadSkaterSet("base", homeId, "", model_.setup.config.homeJersey);
    }
    {
        rink::PhaseTimer phase("rink-load-skaters-away");
        LoadSkaterSet("base", awayId, "cpu_", model_.setup.config.awayJersey);
    }
    LoadGoalieSet(homeId, "home", model_.setup.config.homeJersey);
    LoadGoalieSet(awayId, "away", model_.setup.config.awayJersey);
    LoadHatTexture();
    // The fall strip has no colours to swap, but going through the same loader gives it the
    // tripled copy and puts it among the textures the match owns.
    StoreRecolored("fall_down", LoadRecoloredTexture(kFallDownPath, {}));
    spriteStrips["fall_down"] = SpriteStrip{"fall_down", 3};
    store_->StoreTexture(renderer_, "star_decal", norvik::LoadSurfaceFromStore(store_, kStarsPath));
    store_->StoreTexture(renderer_, "goal_nets", norvik::LoadSurfaceFromStore(store_, kNetsPath));

    // The id and jersey members are references, so they must outlive the array: the ids are locals
    // of this method and the jerseys belong to the model.
    const struct {
        const char* key;
        const std::string& clubId;
        const std::string& jersey;
    } benches[2] = {{"bench_home", homeId, model_.setup.config.homeJersey},
                    {"bench_away", awayId, model_.setup.config.awayJersey}};
    for (const auto& bench : benches) {
        std::vector<ColorSwap> swaps;
        if (const TeamJerseyColors* club = FindJerseyScheme(bench.clubId))
            swaps = JerseyRemapBetween(BenchJerseyScheme(), *club, bench.jersey);
        // All six tones are made in advance, under bench_home, then bench_home#tone1 to
        // bench_home#tone5, and likewise for the away bench. Tones that come out with equal pixels
        // share one texture.
        for (int tone = 0; tone <= 5; ++tone) {
            std::vector<ColorSwap> toned = swaps;
            toned.push_back(SkinSwap(tone));
            StoreRecolored(ToneKey(bench.key, tone), LoadRecoloredTexture(kBenchPath, toned, rink::BodyScale{}, 1));
        }
    }
}
