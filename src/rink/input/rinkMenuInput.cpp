// The pause menu's and the end of the game's frame: the pressed edges handed
// to the match, and the leaving the match cannot do itself.
#include <utility>

#include "engine/inputReader.h"
#include "match/overlays/lineEdit.h"
#include "rink/screen/rinkState.h"
#include "ui/screenArgument.h"
#include "match/slotTable.h"
#include "match/rinkModelBuild.h"

void RinkState::ProcessPauseInput(const InputState& in) {
    switch (rink::ApplyPauseKeys(screen_, model_, FrameButtonsOf(in))) {
        case rink::MenuAction::LeaveMatch: LeaveRink(); break;
        case rink::MenuAction::PickDrill:
            // The picker starts the chosen drill with this match's clubs,
            // controls and jerseys.
            ChangeTo(ScreenRoute::PracticeDrillPicker, model_.setup.config);
            break;
        case rink::MenuAction::EditLines: OpenLineCombinations(rink::HumanBenchIsHome(model_.control)); break;
        case rink::MenuAction::None: break;
    }
}

void RinkState::OpenLineCombinations(bool side) {
    rink::PrepareLineEdit(screen_, model_, side);
    LineEditorTarget target;
    target.roster = &screen_.editRoster;
    target.lines = &screen_.editLines;
    target.clubName = side ? model_.setup.config.homeName : model_.setup.config.awayName;
    target.clubId = side ? model_.setup.homeClubId : model_.setup.awayClubId;
    target.league = rink::LeagueOfSide(model_.setup, side);
    target.form = side ? model_.setup.config.homeForm : model_.setup.config.awayForm;
    PushTo(ScreenRoute::LineCombinations, std::move(target));
}

void RinkState::ProcessGameOverInput(const InputState& in) {
    if (rink::ApplyGameOverKeys(screen_, model_, FrameButtonsOf(in)) == rink::MenuAction::LeaveMatch) LeaveRink();
}
