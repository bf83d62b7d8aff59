// Stand-ins until the lines work is merged: nothing is read, written or found.
#include "screens/gameSetupPending.h"

// Answers with empty or default results and touches no file; only ApplyStrategyToSetup works
// something out, turning a strategy name into a play style.
std::map<std::string, LineAssignment> ParseLineSession(const std::string&) { return {}; }
void SaveLineSessionFile(const std::map<std::string, LineAssignment>&) {}
std::vector<RosterIssue> ValidateRoster(const FranchiseRoster&, const LineAssignment&, const RosterRules&) {
    return {};
}
namespace ui {
void ApplyStrategyToSetup(const std::string& name, const std::vector<playlib::PlayEntry>&, PlayStyle& style,
                          bool& chosen, std::string& playId) {
    chosen = true;
    playId.clear();
    // Stays in place when the name matches none of the four style names compared below.
    style = PlayStyle::Balanced;
    for (int s = 0; s < 4; ++s)
        if (name == PlayStyleName(static_cast<PlayStyle>(s))) style = static_cast<PlayStyle>(s);
}
}  // namespace ui
SpecialUnits ResolveSpecialUnitsFromAssignment(const Roster&, const LineAssignment&) { return {}; }
