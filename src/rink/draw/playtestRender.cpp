// The debug playtest readout: six yellow tally lines above the bottom of the
// match frame, in the small HUD font.
#include <cmath>
#include <string>

#include "match/overlays/playtestTally.h"
#include "rink/screen/rinkState.h"
#include "ui/palette.h"
#include "ui/textDraw.h"

// Draws nothing outside debug, in a practice drill or without the small font. RenderWorldAndHud
// calls it after the heads-up layer, so menus and boards drawn later cover it.
void RinkState::RenderPlaytestReadout() {
    TTF_Font* font = hudFonts[0];
    if (!model_.setup.debug || font == nullptr || model_.setup.practiceDrill != 0) return;
    const int h = logicalHeight();
    const int lh = FontHeight(font) + 4;
    // The margin is 96 pixels at a height of 1080 and scales with the frame: at 720 it is 64, so
    // bottom is 656.
    const int bottom = h > 0 ? h - static_cast<int>(std::lround(96.0 * h / 1080.0)) : 96;
    const auto n = [](std::int64_t v) { return std::to_string(v); };
    // Lines are stored from the bottom up. The goalie contacts are widened to 64 bits before they
    // are added, so the sum can't overflow an int.
    const std::string lines[6] = {
        "HOME " + n(model_.world.officiating.homeCalls) + "/" + n(model_.world.officiating.homeFouls) + "    AWAY " +
            n(model_.world.officiating.awayCalls) + "/" + n(model_.world.officiating.awayFouls) + "    SCRUM " +
            n(model_.world.officiating.homeScrumMinors) + "/" + n(model_.world.officiating.awayScrumMinors) +
            "    GOALIE " +
            n(static_cast<std::int64_t>(model_.playtestTally.home.goalieContacts) +
              model_.playtestTally.away.goalieContacts),
        rink::FoulsLine(model_.world.officiating.homeFouls + model_.world.officiating.awayFouls,
                        model_.world.officiating.homeCalls + model_.world.officiating.awayCalls,
                        model_.world.officiating.homeOffsides + model_.world.officiating.awayOffsides,
                        model_.world.clock.rules.penalties, model_.world.clock.rules.offside),
        rink::HitsLine(model_.playtestTally),
        rink::PassesLine(model_.playtestTally),
        rink::PassCausesLine(model_.playtestTally),
        rink::InjuriesLine(model_.playtestTally),
    };
    for (int i = 0; i < 6; ++i) DrawTextCentered(renderer_, font, lines[i], logicalWidth() / 2, bottom - (i + 1) * lh, ui::kPlaytestText);
}
