// What the pregame board and the in-match overlays show of a club before a
// played game: its season lines, its players' recent form and its record.
#pragma once

#include <string>
#include <vector>

#include "franchise/season.h"
#include "franchise/season/formRecords.h"
#include "franchise/seasonStats.h"

struct ClubPregameFacts {
    SeasonTeamLines lines;                // valid; windows extended by the prior table when given
    std::vector<SeasonFormEntry> form;    // skaters in line order, then goalies
    TeamRecordFacts record;               // copied unchanged
};

// The club's skater and goalie lines of `season` (club id equal, table
// order); with a `prior` table (the regular season behind a playoff table)
// their recent-game windows reach back into it before the form is decided.
ClubPregameFacts ClubPregameFactsFor(const SeasonStatTable& season, const SeasonStatTable* prior,
                                     const std::string& club, const TeamRecordFacts& record);

// The form alone, as a simulated game plays with it: the club's lines of
// `season` (and `prior`) decided into hot, cold and neutral entries.
std::vector<SeasonFormEntry> ClubFormFor(const SeasonStatTable& season, const SeasonStatTable* prior,
                                         const std::string& club);
