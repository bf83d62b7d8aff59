// Choosing a club's tactic for a game.
#include "franchise/season/chosenStrategy.h"

#include "league/generatorHash.h"

namespace {

// Hashed clubs pick by two bits of the id's hash, in this order.
constexpr PlayStyle kHashedStyles[4] = {PlayStyle::Forecheck, PlayStyle::Cycle, PlayStyle::Trap,
                                        PlayStyle::Balanced};

bool PresetNamed(const std::string& name, PlayStyle& style) {
    for (PlayStyle s : {PlayStyle::Balanced, PlayStyle::Forecheck, PlayStyle::Trap, PlayStyle::Cycle}) {
        if (name == PlayStyleName(s)) {
            style = s;
            return true;
        }
    }
    return false;
}

}  // namespace

PlayStyle TeamDefaultStyle(const std::string& club) {
    if (club == "carolina") return PlayStyle::Forecheck;
    if (club == "vegas") return PlayStyle::Balanced;
    if (club == "florida") return PlayStyle::Cycle;
    if (club == "anaheim") return PlayStyle::Trap;
    if (club.empty()) return PlayStyle::Cycle;
    return kHashedStyles[(gen::Fnv1a32(club) >> 8) & 3u];
}

ChosenStrategy ChosenStrategyFor(const LineAssignment& lines, const std::string& club) {
    ChosenStrategy out;
    if (!lines.strategySet) {
        out.style = TeamDefaultStyle(club);
        return out;
    }
    if (!lines.customStrategy.empty()) {
        if (!PresetNamed(lines.customStrategy, out.style)) out.customPlay = lines.customStrategy;
        return out;
    }
    // A style read from a damaged save may hold any number.
    switch (static_cast<int32_t>(lines.style)) {
        case 1: out.style = PlayStyle::Forecheck; break;
        case 2: out.style = PlayStyle::Trap; break;
        case 3: out.style = PlayStyle::Cycle; break;
        default: out.style = PlayStyle::Balanced; break;
    }
    return out;
}
