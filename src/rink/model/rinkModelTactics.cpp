// A side's tactics: a preset by style, or a custom play found by its id.
#include "rink/model/rinkModel.h"

#include "rink/model/plays/playLibrary.h"

void RinkModel::SetStrategy(bool side, PlayStyle style) {
    (side ? setup.homePlayStyle : setup.awayPlayStyle) = style;
    (side ? setup.homeStrategy : setup.awayStrategy) = StrategyFor(style);
    (side ? setup.homeStrategyName : setup.awayStrategyName).clear();
}

void RinkModel::SetStrategy(bool side, const Strategy& strategy, PlayStyle style) {
    (side ? setup.homePlayStyle : setup.awayPlayStyle) = style;
    (side ? setup.homeStrategy : setup.awayStrategy) = strategy;
}

std::string RinkModel::StrategyNameForSide(bool side) const {
    const std::string& custom = side ? setup.homeStrategyName : setup.awayStrategyName;
    return custom.empty() ? PlayStyleName(side ? setup.homePlayStyle : setup.awayPlayStyle) : custom;
}

void RinkModel::SetStrategyName(bool side, const std::string& name) {
    if (name.empty()) return;
    PlayStyle preset = PlayStyle::Balanced;
    if (PresetStyleForName(name, preset)) {
        SetStrategy(side, preset);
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
        SetStrategy(side, found->strategy, found->templateStyle);
    } else {
        SetStrategy(side, StrategyFor(PlayStyle::Balanced), PlayStyle::Balanced);
    }
    std::string& custom = side ? setup.homeStrategyName : setup.awayStrategyName;
    custom.clear();
    if (found != nullptr) custom = name;
}
