// A side's tactics: a preset by style, or a custom play found by its id.
#include "match/rinkModelTactics.h"

#include "match/rinkModel.h"

#include "match/plays/playLibrary.h"

namespace rink {

// Keeps three things per side in step: the style, the strategy values and the name of a custom
// play. The preset overload clears the custom name, the other leaves it alone, and
// StrategyNameForSide shows the style's name whenever the custom one is empty. SetStrategyName
// picks between them by looking for a preset first and a saved play second.
void SetStrategy(MatchSetup& setup, bool side, PlayStyle style) {
    (side ? setup.homePlayStyle : setup.awayPlayStyle) = style;
    (side ? setup.homeStrategy : setup.awayStrategy) = StrategyFor(style);
    (side ? setup.homeStrategyName : setup.awayStrategyName).clear();
}

void SetStrategy(MatchSetup& setup, bool side, const Strategy& strategy, PlayStyle style) {
    (side ? setup.homePlayStyle : setup.awayPlayStyle) = style;
    (side ? setup.homeStrategy : setup.awayStrategy) = strategy;
}

std::string StrategyNameForSide(const MatchSetup& setup, bool side) {
    const std::string& custom = side ? setup.homeStrategyName : setup.awayStrategyName;
    return custom.empty() ? PlayStyleName(side ? setup.homePlayStyle : setup.awayPlayStyle) : custom;
}

void SetStrategyName(MatchSetup& setup, bool side, const std::string& name) {
    if (name.empty()) return;
    PlayStyle preset = PlayStyle::Balanced;
    // A preset wins over a custom play whose id is the same.
    if (PresetStyleForName(name, preset)) {
        SetStrategy(setup, side, preset);
        return;
    }
    // Read afresh every time, so a play saved meanwhile is found.
    std::vector<playlib::PlayEntry> plays;
    playlib::LoadCustomPlays(plays);
    const playlib::PlayEntry* found = nullptr;
    for (const playlib::PlayEntry& play : plays) {
        if (play.id == name) {
            found = &play;
            break;
        }
    }
    if (found != nullptr) {
        SetStrategy(setup, side, found->strategy, found->templateStyle);
    } else {
        // An id that matches no saved play falls back to Balanced, and the name stays empty so the
        // side shows as the preset.
        SetStrategy(setup, side, StrategyFor(PlayStyle::Balanced), PlayStyle::Balanced);
    }
    std::string& custom = side ? setup.homeStrategyName : setup.awayStrategyName;
    custom.clear();
    if (found != nullptr) custom = name;
}

}  // namespace rink
