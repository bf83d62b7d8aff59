// The debug playtest readout: six yellow tally lines above the bottom of the
// match frame, in the small HUD font.
#include <cmath>
#include <string>

#include "rink/overlays/playtestTally.h"
#include "rink/view/rinkState.h"
#include "ui/palette.h"
#include "ui/textDraw.h"

// Turns the match's counters into six strings and draws them centred, stacked upwards from a
// height that scales with the window. Nothing is drawn unless debug is on, the small font is
// loaded and no practice drill is running.
void RinkState::RenderPlaytestReadout() {
    TTF_Font* font = hudFonts[0];
    if (!debug || font == nullptr || practiceDrill != 0) return;
    const int h = logicalHeight();
    const int lh = FontHeight(font) + 4;
    // The margin is 96 parts of 1080: a height of 720 gives 64, so bottom is 656.
    const int bottom = h > 0 ? h - static_cast<int>(std::lround(96.0 * h / 1080.0)) : 96;
    const auto n = [](std::int64_t v) { return std::to_string(v); };
    const std::string lines[6] = {
        "HOME " + n(homeCalls) + "/" + n(homeFouls) + "    AWAY " + n(awayCalls) + "/" + n(awayFouls) + "    SCRUM " +
            n(homeScrumMinors) + "/" + n(awayScrumMinors) + "    GOALIE " +
            n(static_cast<std::int64_t>(playtestTally.home.goalieContacts) + playtestTally.away.goalieContacts),
        rink::FoulsLine(homeFouls + awayFouls, homeCalls + awayCalls, homeOffsides + awayOffsides, rules.penalties,
                        rules.offside),
        rink::HitsLine(playtestTally),
        rink::PassesLine(playtestTally),
        rink::PassCausesLine(playtestTally),
        rink::InjuriesLine(playtestTally),
    };
    // The first string lands one line above bottom and each later one higher, so the injuries line
    // ends up on top.
    for (int i = 0; i < 6; ++i) DrawTextCentered(renderer_, font, lines[i], logicalWidth() / 2, bottom - (i + 1) * lh, ui::kPlaytestText);
}
