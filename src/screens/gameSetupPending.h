// Stand-ins for the line-session file, the strategy rows and the roster
// check that arrive with the lines work; removed at that merge.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "franchise/franchiseRoster.h"
#include "franchise/lineAssignment.h"
#include "franchise/rosterIssue.h"
#include "league/roster.h"
#include "rink/exhibitionConfig.h"
#include "rink/playLibrary.h"

// Declares what game setup calls to load and save line assignments, check a roster, apply a named
// strategy and derive special units, so callers can compile against these signatures.
inline constexpr const char* kLineSessionPath = "./data/custom/exhibition-lines.cfg";
std::map<std::string, LineAssignment> ParseLineSession(const std::string& text);
void SaveLineSessionFile(const std::map<std::string, LineAssignment>& session);

// Every limit starts at 0, so a caller has to fill in the ones it means.
struct RosterRules {
    int minForwards = 0, minDefence = 0, goaliesRequired = 0, maxGoalies = 0, minDressed = 0, maxDressed = 0,
        maxOrganisation = 0;
};
std::vector<RosterIssue> ValidateRoster(const FranchiseRoster& roster, const LineAssignment& lines,
                                        const RosterRules& rules);

namespace ui {
// Results come back through the three references, which each call overwrites: playId is emptied
// and chosen becomes true.
void ApplyStrategyToSetup(const std::string& name, const std::vector<playlib::PlayEntry>& plays, PlayStyle& style,
                          bool& chosen, std::string& playId);
}
SpecialUnits ResolveSpecialUnitsFromAssignment(const Roster& roster, const LineAssignment& lines);
