// Gathering a club's pregame facts from the season tables.
#include "franchise/season/clubPregameFacts.h"

#include <utility>

#include "franchise/season/teamForm.h"

// Filters the season table down to one club, then decides form from those lines; ClubFormFor takes
// the same path with an empty record, so both agree on form.
ClubPregameFacts ClubPregameFactsFor(const SeasonStatTable& season, const SeasonStatTable* prior,
                                     const std::string& club, const TeamRecordFacts& record) {
    ClubPregameFacts facts;
    for (const SeasonSkaterLine& line : season.skaters)
        if (line.club == club) facts.lines.skaters.push_back(line);
    for (const SeasonGoalieLine& line : season.goalies)
        if (line.club == club) facts.lines.goalies.push_back(line);
    // Has to precede TeamFormDecided, which reads the lines this replaces.
    if (prior) facts.lines = WithPriorWindow(std::move(facts.lines), *prior, club);
    // Set after the replacement above, and even for a club without lines.
    facts.lines.valid = true;
    facts.form = TeamFormDecided(facts.lines);
    facts.record = record;
    return facts;
}

std::vector<SeasonFormEntry> ClubFormFor(const SeasonStatTable& season, const SeasonStatTable* prior,
                                         const std::string& club) {
    return ClubPregameFactsFor(season, prior, club, TeamRecordFacts{}).form;
}
