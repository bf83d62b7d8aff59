// Player faces without a window: the file name of a player's own photo, the
// key colours the three avatar images are painted in (the asset generator
// paints with these very values), the colour swaps that dress an avatar in a
// club's jersey and a skin tone, and the recipe that picks the image, the
// tone and the width of a player's avatar portrait. The match sprites and the
// portraits share one table of skin tones (kSkinTones).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "league/jerseyRegistry.h"
#include "league/portraitRequest.h"
#include "match/art/spriteRecolor.h"

// The folder of the authored photos, and the three avatar images.
inline constexpr const char* kPortraitPhotoFolder = "./assets/gfx/photos/players/";
inline constexpr const char* kSkaterAvatarPath = "./assets/gfx/hockey_player_avatar.png";
inline constexpr const char* kFemaleSkaterAvatarPath = "./assets/gfx/hockey_player_avatar_female.png";
inline constexpr const char* kGoalieAvatarPath = "./assets/gfx/hockey_goalie_avatar.png";

// The colours painted into the avatar images: the jersey's main colour, its
// trim, and the skin. Every pixel of exactly these colours is recoloured.
inline constexpr Rgb kPortraitJerseyKey{245, 140, 49};
inline constexpr Rgb kPortraitTrimKey{61, 80, 140};
inline constexpr Rgb kPortraitSkinKey{246, 197, 138};

// The scheme "portrait": the jersey key colours as a scheme's two shade lists.
const TeamJerseyColors& PortraitAssetJersey();
// The skin key colours (one).
const std::vector<Rgb>& PortraitSkinFrom();
// The six skin tones, lightest (0) to darkest (5): the match's own table.
inline constexpr const std::array<Rgb, 6>& PortraitSkinTones() { return kSkinTones; }

// "<key>_<surname>_<given names>.png": the key in decimal, then the name's
// ASCII letters (lower case) and digits, split at its last blank; a part left
// empty is left out with its "_" ("7_kl.png"), and "7_.png" when nothing of
// the name is left.
std::string PortraitFileName(std::uint64_t key, const std::string& name);

// The swaps that dress an avatar in the club's home colours (none when no
// scheme of that name is registered), then the skin key to the tone, which is
// held within 0..5.
std::vector<ColorSwap> PortraitRemap(const std::string& scheme, int skinTone);

// The skin tone a portrait shows: a tone of 0..5 as it is; otherwise, with the
// player's nationality known, a draw from his nation's weights by the hashed
// key (a code that is none of the 62 draws as Canada's), and without it the
// hashed key mod 6.
int PortraitToneFor(std::uint64_t key, int skinTone, const std::string& nationality, bool bioKnown);

// How an avatar is made wider or narrower in the band of its shoulders.
struct AvatarShape {
    bool enabled = false;
    float widthScale = 1.0f;
};
inline constexpr float kAvatarBandTop = 0.31f;
inline constexpr float kAvatarBandBottom = 0.79f;

// Everything that decides a player's avatar portrait.
struct AvatarRecipe {
    const char* image = kSkaterAvatarPath;
    int tone = 0;
    AvatarShape shape;
    std::vector<ColorSwap> swaps;
};

// Men a little wider, goalies who are women a little narrower; the goalie
// image for goalies, the women's skater image for women, else the men's; the
// swaps of the club in request.clubId and the player's tone.
AvatarRecipe AvatarRecipeFor(const PortraitRequest& request);
