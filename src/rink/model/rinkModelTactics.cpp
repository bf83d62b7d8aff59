// A side's tactics: a preset by style, or a custom play found by its id.
#include "rink/model/rinkModelTactics.h"

#include "rink/model/rinkModel.h"

#include "rink/model/plays/playLibrary.h"

namespace rink {

// Stores a side's play style, its strategy and the name of a custom play, which must agree with
// one another. An empty name means that the style's own name is shown. This overload sets a preset
// and clears the name; the one taking a strategy leaves the name alone, so its caller has to
// settle it. SetStrategyName does that after looking a name up.
void SetStrategy(RinkModel& match, bool side, PlayStyle style) {
    (side ? match.setup.homePlayStyle : match.setup.awayPlayStyle) = style;
    (side ? match.setup.homeStrategy : match.setup.awayStrategy) = StrategyFor(style);
    (side ? match.setup.homeStrategyName : match.setup.awayStrategyName).clear();
}

void SetStrategy(RinkModel& match, bool side, const Strategy& strategy, PlayStyle style) {
    (side ? match.setup.homePlayStyle : match.setup.awayPlayStyle) = style;
    (side ? match.setup.homeStrategy : match.setup.awayStrategy) = strategy;
}

std::string StrategyNameForSide(const RinkModel& match, bool side) {
    const std::string& custom = side ? match.setup.homeStrategyName : match.setup.awayStrategyName;
    return custom.empty() ? PlayStyleName(side ? match.setup.homePlayStyle : match.setup.awayPlayStyle) : custom;
}

// An empty name changes nothing. Presets are tried first, so a custom play whose id matches a
// preset name is not reached.
void SetStrategyName(RinkModel& match, bool side, const std::string& name) {
    if (name.empty()) return;
    PlayStyle preset = PlayStyle::Balanced;
    if (PresetStyleForName(name, preset)) {
        SetStrategy(match, side, preset);
        return;
    }
    // Read afresh every time, so a play saved meanwhile is found.
    std::vector<playlib::PlayEntry> plays;
    playlib::LoadCustomPlays(plays);
    const playlib::PlayEntry* found = nullptr;
    // If two plays share an id, the first loaded wins.
    for (const playlib::PlayEntry& play : plays) {
        if (play.id == name) {
            found = &play;
            break;
        }
    }
    if (found != nullptr) {
        // A custom play brings its template style along, so code that goes by style, such as
        // SelectSpecialUnits, still has one.
        SetStrategy(match, side, found->strategy, found->templateStyle);
    } else {
        SetStrategy(match, side, StrategyFor(PlayStyle::Balanced), PlayStyle::Balanced);
    }
    std::string& custom = side ? match.setup.homeStrategyName : match.setup.awayStrategyName;
    // The name survives only when a play was found. ChooseTactics relies on this to report an
    // unknown play.
    custom.clear();
    if (found != nullptr) custom = name;
}

}  // namespace rink
