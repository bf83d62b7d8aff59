// The avatar portrait's recipe and the photo file name, as plain values.
#include "match/art/portraitRecipe.h"

#include <algorithm>

#include "league/generatorHash.h"
#include "league/nationality.h"
#include "league/skinTones.h"

namespace {

// Letters (made lower case) and digits of ASCII; every other byte is dropped,
// so a name never puts a separator or a multi-byte character into a path.
std::string FilteredPart(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c >= 'A' && c <= 'Z') {
            out += static_cast<char>(c - 'A' + 'a');
        } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            out += c;
        }
    }
    return out;
}

bool IsLetter(char c, char upper) { return c == upper || c == upper - 'A' + 'a'; }

// The swaps from each key shade to the scheme's shade of the same place, the
// last one standing in for places the scheme does not have.
void AppendShadeSwaps(const std::vector<Rgb>& from, const std::vector<Rgb>& to, std::vector<ColorSwap>& out) {
    if (from.empty() || to.empty()) return;
    for (std::size_t i = 0; i < from.size(); ++i) out.push_back(ColorSwap{from[i], to[std::min(i, to.size() - 1)]});
}

}  // namespace

const TeamJerseyColors& PortraitAssetJersey() {
    static const TeamJerseyColors scheme{"portrait", {kPortraitJerseyKey}, {kPortraitTrimKey}};
    return scheme;
}

const std::vector<Rgb>& PortraitSkinFrom() {
    static const std::vector<Rgb> keys{kPortraitSkinKey};
    return keys;
}

std::string PortraitFileName(std::uint64_t key, const std::string& name) {
    const std::size_t blank = name.rfind(' ');
    std::string tail;
    if (blank == std::string::npos) {
        tail = FilteredPart(name);
    } else {
        const std::string surname = FilteredPart(name.substr(blank + 1));
        const std::string given = FilteredPart(name.substr(0, blank));
        if (!surname.empty() && !given.empty()) {
            tail = surname + "_" + given;
        } else {
            tail = surname.empty() ? given : surname;
        }
    }
    return std::to_string(key) + "_" + tail + ".png";
}

std::vector<ColorSwap> PortraitRemap(const std::string& scheme, int skinTone) {
    std::vector<ColorSwap> swaps;
    if (const TeamJerseyColors* club = scheme.empty() ? nullptr : FindJerseyScheme(scheme)) {
        const TeamJerseyColors& keys = PortraitAssetJersey();
        AppendShadeSwaps(keys.primary, club->primary, swaps);
        AppendShadeSwaps(keys.secondary, club->secondary, swaps);
    }
    const int tone = std::clamp(skinTone, 0, static_cast<int>(PortraitSkinTones().size()) - 1);
    for (const Rgb& key : PortraitSkinFrom())
        swaps.push_back(ColorSwap{key, PortraitSkinTones()[static_cast<std::size_t>(tone)]});
    return swaps;
}

int PortraitToneFor(std::uint64_t key, int skinTone, const std::string& nationality, bool bioKnown) {
    if (skinTone >= 0 && skinTone < kSkinToneCount) return skinTone;
    if (!bioKnown) return static_cast<int>(gen::Fmix64(key) % static_cast<std::uint64_t>(kSkinToneCount));
    // The match draws an unlisted nation from the mixed row; a face keeps to
    // the most common one.
    Nationality nation = Nationality::CAN;
    if (!TryNationalityFromCode(nationality, nation)) nation = Nationality::CAN;
    return ToneFromNationality(nation, key);
}

AvatarRecipe AvatarRecipeFor(const PortraitRequest& request) {
    AvatarRecipe recipe;
    const bool woman = IsLetter(request.gender, 'W');
    const bool man = IsLetter(request.gender, 'M');
    if (request.goalie && woman) {
        recipe.shape = AvatarShape{true, 0.94f};
    } else if (man) {
        recipe.shape = AvatarShape{true, 1.03f};
    }
    recipe.tone = PortraitToneFor(request.key, request.skinTone, request.nationality, request.bioKnown);
    recipe.swaps = PortraitRemap(request.clubId, recipe.tone);
    recipe.image = request.goalie ? kGoalieAvatarPath : (woman ? kFemaleSkaterAvatarPath : kSkaterAvatarPath);
    return recipe;
}
