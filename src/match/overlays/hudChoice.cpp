// The heads-up skin and colours chosen when the match screen is built.
#include "match/overlays/hudChoice.h"

#include <cstdint>
#include <string>

#include "engine/hudThemeFile.h"
#include "league/jerseyRegistry.h"

namespace rink {

namespace {

// The club's first primary colour; the neutral grey without a scheme.
void ColourOf(const std::string& clubId, std::uint8_t out[3]) {
    out[0] = 40;
    out[1] = 44;
    out[2] = 54;
    if (clubId.empty()) return;
    const TeamJerseyColors* scheme = FindJerseyScheme(clubId);
    if (scheme == nullptr || scheme->primary.empty()) return;
    out[0] = scheme->primary.front().r;
    out[1] = scheme->primary.front().g;
    out[2] = scheme->primary.front().b;
}

}  // namespace

void ChooseHud(MatchScreenModel& screen, const RuleSettings& rules, const ExhibitionConfig& config,
               norvik::Logger& log) {
    hudio::HudThemeLoad load;
    screen.hud = SelectHudTheme(rules.hudSkin, &load);
    if (rules.hudSkin == 3 && load.kept > 0) log.Log(hudio::OldFormatLogLine(load));
    ColourOf(config.awayId, screen.awayHudColor);
    ColourOf(config.homeId, screen.homeHudColor);
}

}  // namespace rink
