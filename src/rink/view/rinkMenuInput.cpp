// The pause menu's and the end of the game's frame: the pressed edges handed
// to the match, and the leaving the match cannot do itself.
#include <utility>

#include "engine/inputReader.h"
#include "rink/view/rinkState.h"
#include "ui/screenArgument.h"

void RinkState::ProcessPauseInput(const InputState& in) {
    switch (ApplyPauseKeys(MenuKeysOf(in))) {
        case rink::MenuAction::LeaveMatch: LeaveRink(); break;
        case rink::MenuAction::PickDrill:
            // The picker starts the chosen drill with this match's clubs,
            // controls and jerseys.
            ChangeTo(ScreenRoute::PracticeDrillPicker, config);
            break;
        case rink::MenuAction::EditLines: OpenLineCombinations(HumanBenchIsHome()); break;
        case rink::MenuAction::None: break;
    }
}

void RinkState::OpenLineCombinations(bool side) {
    PrepareLineEdit(side);
    LineEditorTarget target;
    target.roster = &editRoster;
    target.lines = &editLines;
    target.clubName = side ? config.homeName : config.awayName;
    target.clubId = side ? homeClubId : awayClubId;
    target.league = LeagueOfSide(side);
    target.form = side ? config.homeForm : config.awayForm;
    PushTo(ScreenRoute::LineCombinations, std::move(target));
}

void RinkState::ProcessGameOverInput(const InputState& in) {
    if (ApplyGameOverKeys(MenuKeysOf(in)) == rink::MenuAction::LeaveMatch) LeaveRink();
}
