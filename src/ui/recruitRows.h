// The recruiting table without a window: which candidates are listed and in
// which order (a few who will say no, the rest who will say yes, best level
// first), what a row shows, the line that names the holes in the user's
// lineup and the subtitle. The answer a row shows is the one the
// off-season's recruiting gives, by the same willingness test.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "franchise/development/recruiting.h"

struct FranchiseRoster;

// The players the user's organisation still lacks; none below 0.
struct RecruitNeeds {
    int32_t forwards = 0;
    int32_t defense = 0;
    int32_t goalies = 0;
};

// Against 12 forwards, 6 defencemen and 2 goalies over the main, scratched
// and farm lists, the injured included.
RecruitNeeds RecruitNeedsOf(const FranchiseRoster& roster);

namespace ui {

struct RecruitRow {
    uint64_t id = 0;
    std::string name;
    std::string position;
    std::string type;
    int32_t age = 0;
    int32_t overall = 0;
    int32_t level = 0;
    std::string fromLabel;  // "POOL" for a free agent, else the label of his club
    std::string club;       // his club's id, "" for a free agent
    bool willing = false;
};

// At most a quarter of the limit (1 for a limit of 7 or less) of recruits
// who would refuse, in their order, then willing ones up to the limit;
// sorted by level, higher first, ties kept in that order.
std::vector<RecruitRow> RecruitRowsFor(const std::vector<Recruit>& recruits, int32_t prestige,
                                       const std::function<std::string(const std::string&)>& clubLabel,
                                       int32_t limit);

// "YOUR ROSTER NEEDS: 2 FORWARDS, 1 GOALIE", or the no-holes line.
std::string RecruitNeedsLine(const RecruitNeeds& needs);

// "<rows> PROSPECTS   -   PRESTIGE <p>   -   <chosen> OF <open> SLOTS CHOSEN".
std::string RecruitSubtitle(int32_t prestige, int32_t openSlots, int32_t chosen, int32_t rows);

}  // namespace ui
