// League-stars rows from season statistics or generated rosters.
#include "match/overlays/leagueStars.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "engine/utf8Text.h"
#include "league/defaultTeams.h"
#include "league/leagueRules.h"
#include "league/rosterGenerator.h"
#include "league/starTiers.h"

namespace rink {

namespace {

// Produces the rows, texts, colours and key handling of a league's list of leading players. Rows
// come from a season's statistics when the league has some there; otherwise rosters are generated
// and players above a rating threshold are listed with projected figures, and the result is
// flagged as synthetic. Either way the final list puts skaters first by points, then goalies by
// save percentage. The display helpers hold no state: the caller passes in league, cursor and row
// count and takes back the new values.
void SortBySeason(std::vector<LeagueStar>& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const LeagueStar& a, const LeagueStar& b) {
        if (a.goalie != b.goalie) return !a.goalie;
        if (!a.goalie) return a.points > b.points;
        return a.savePercentage > b.savePercentage;
    });
}

}  // namespace

// "JOHN SMITH" becomes "J. SMITH". Only the first space splits the name, so a surname of several
// words stays whole. A name without a space, or starting with one, is returned unchanged.
std::string StarShortName(const std::string& name) {
    const std::size_t space = name.find(' ');
    if (space == std::string::npos || space == 0) return name;
    // The initial is cut by character length, not by one byte, so an accented first letter is not
    // split.
    return name.substr(0, norvik::Utf8CharLength(name, 0)) + ". " + name.substr(space + 1);
}

// The row has no club yet: team and clubId are left for the caller, as BuildLeagueStars does.
LeagueStar GeneratedGoalieStar(const Goalie& goalie, int goalieSlot, const std::string& league) {
    // The projection of an average club: no club term.
    const GoalieSeasonFigures f = ProjectedGoalieSeason(goalie.ratings, goalieSlot, league, 75);
    LeagueStar row;
    row.position = "G";
    row.name = StarShortName(goalie.name);
    row.typeCode = "GOL";
    row.rating = GoalieOverall(goalie.ratings);
    row.goalie = true;
    row.games = f.gamesPlayed;
    const float minutes = 60.0f * static_cast<float>(f.gamesPlayed);
    // Every game counts as 60 minutes here, and a goalie with no games gets 0 instead of a
    // division by zero.
    row.goalsAgainstAverage = minutes > 0.0f ? 60.0f * static_cast<float>(f.shotsAgainst - f.saves) / minutes : 0.0f;
    row.savePercentage =
        f.shotsAgainst >= 1 ? static_cast<float>(f.saves) * 100.0f / static_cast<float>(f.shotsAgainst) : 0.0f;
    return row;
}

std::vector<LeagueStar> BuildLeagueStars(const std::string& league) {
    const std::int32_t skaterThreshold = StarTierFor(league).low;
    // The goalie bar is never above the skater bar: thresholds of 80 for skaters and 83 for
    // goalies give 80, while 80 and 77 give 77.
    const std::int32_t goalieThreshold = std::min(skaterThreshold, GoalieStarTierPercentileFor(league).low);
    std::vector<LeagueStar> rows;
    for (const TeamInfo& club : DefaultTeams()) {
        if (club.League != league) continue;
        const Roster roster = GenerateRoster(club.TeamID, TeamTemplate(club.TeamID), 1, nullptr);
        // Captures by reference and appends straight to rows, so it is meant to be called only
        // within this club's iteration.
        const auto addSkater = [&](const Player& p, LineupRole role, int index) {
            const int overall = SkaterOverall(p.ratings);
            // Strictly above: a player whose overall equals the threshold is left out. The test
            // comes before the projection, so no season is computed for him.
            if (overall <= skaterThreshold) return;
            // The strength is fixed at 75 for every club and the line is not spread, so these
            // figures can differ from the leaders preview for the same player.
            const SynthSeasonLine s =
                SynthSkaterSeason(p.ratings, role, index, league, static_cast<std::uint32_t>(p.id), 75);
            LeagueStar row;
            row.position = LineupRoleLabel(role);
            row.name = StarShortName(p.name);
            row.team = club.Abbr;
            row.clubId = club.TeamID;
            row.typeCode = ArchetypeCode(p.archetype);
            row.rating = overall;
            row.games = s.gamesPlayed;
            row.goals = s.goals;
            row.assists = s.assists;
            row.points = s.goals + s.assists;
            rows.push_back(std::move(row));
        };
        // The role comes from the place in the line, not from the player's own role field, and it
        // feeds both the projection and the position label.
        for (int line = 0; line < kForwardLines; ++line)
            for (int place = 0; place < kForwardsPerLine; ++place)
                addSkater(roster.lines[static_cast<std::size_t>(line)][static_cast<std::size_t>(place)],
                          ForwardPlaceRole(place), line);
        for (int pair = 0; pair < kDefencePairs; ++pair)
            for (int place = 0; place < kDefencePerPair; ++place)
                addSkater(roster.pairs[static_cast<std::size_t>(pair)][static_cast<std::size_t>(place)],
                          DefencePlaceRole(place), pair);
        for (int slot = 0; slot < kRosterGoalies; ++slot) {
            const Goalie& g = roster.goalies[static_cast<std::size_t>(slot)];
            const int mean = GoalieOverall(g.ratings);
            if (mean <= goalieThreshold) continue;
            LeagueStar row = GeneratedGoalieStar(g, slot, league);
            // The club is filled in here because the helper above works without one.
            row.team = club.Abbr;
            row.clubId = club.TeamID;
            rows.push_back(std::move(row));
        }
    }
    // A direct caller gets the rows by rating. BuildLeagueStarsFromSeason sorts them again, and
    // because both sorts are stable, skaters level on points keep this rating order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const LeagueStar& a, const LeagueStar& b) { return a.rating > b.rating; });
    return rows;
}

LeagueStarsList BuildLeagueStarsFromSeason(const std::string& league, const SeasonStatTable& table) {
    // Holds just this league's clubs, so it serves both as the lookup for abbreviations and as the
    // league filter for the table's lines.
    std::map<std::string, std::string> abbrOf;
    for (const TeamInfo& club : DefaultTeams())
        if (club.League == league) abbrOf.emplace(club.TeamID, club.Abbr);
    LeagueStarsList out;
    for (const SeasonSkaterLine& l : table.skaters) {
        const auto club = abbrOf.find(l.club);
        // A line whose club is not in the chosen league is skipped, as is one with an unknown club
        // id.
        if (club == abbrOf.end()) continue;
        // Position, type code and rating are not set for a skater taken from the table; the goalie
        // rows below do set the first two.
        LeagueStar row;
        row.name = StarShortName(l.name);
        row.team = club->second;
        row.clubId = l.club;
        row.games = l.gamesPlayed;
        row.goals = l.goals;
        row.assists = l.assists;
        // Added in 64 bits so that the sum itself cannot overflow.
        row.points = static_cast<std::int32_t>(static_cast<std::int64_t>(l.goals) + l.assists);
        out.rows.push_back(std::move(row));
    }
    for (const SeasonGoalieLine& l : table.goalies) {
        const auto club = abbrOf.find(l.club);
        // Goalies need at least one game to be listed. Skaters above have no such condition.
        if (club == abbrOf.end() || l.gamesPlayed <= 0) continue;
        LeagueStar row;
        row.position = "G";
        row.name = StarShortName(l.name);
        row.team = club->second;
        row.clubId = l.club;
        row.typeCode = "GOL";
        row.goalie = true;
        row.games = l.gamesPlayed;
        // Uses the minutes actually recorded, unlike the generated rows: 50 goals in 1200 minutes
        // give 2.50.
        row.goalsAgainstAverage =
            l.minutesPlayed > 0.0f ? static_cast<float>(l.goalsAgainst) * 60.0f / l.minutesPlayed : 0.0f;
        row.savePercentage =
            l.shotsAgainst > 0 ? static_cast<float>(l.saves) * 100.0f / static_cast<float>(l.shotsAgainst) : 0.0f;
        out.rows.push_back(std::move(row));
    }
    // Tested after filtering, so a table holding only other leagues' players also falls back to
    // generated rows. The flag later lets LeagueStarRowColour dim rows by rating.
    if (out.rows.empty()) {
        out.rows = BuildLeagueStars(league);
        out.synthetic = true;
    }
    // Needed for both sources, since generated rows arrive ordered by rating with goalies mixed
    // in.
    SortBySeason(out.rows);
    return out;
}

std::string LeagueStarStatsText(const LeagueStar& row) {
    // snprintf is given the buffer size, so an overlong text would be cut short and still
    // terminated.
    char buffer[96];
    if (row.goalie)
        std::snprintf(buffer, sizeof buffer, "%.2f GAA   %.1f SV%%", static_cast<double>(row.goalsAgainstAverage),
                      static_cast<double>(row.savePercentage));
    else
        std::snprintf(buffer, sizeof buffer, "%dG  %dA  %dP", row.goals, row.assists, row.points);
    return buffer;
}

std::string LeagueStarsTitle(const std::string& league) {
    std::string shown = league;
    // Works on a copy, so the league code itself keeps its underscores: "A_B" is shown as "<
    // LEAGUE - A B >".
    std::replace(shown.begin(), shown.end(), '_', ' ');
    return "< LEAGUE - " + shown + " >";
}

// 172 pixels are set aside and each row takes 34. A height of 1080 leaves 908, which gives 26
// rows; a partial row is not counted.
int LeagueStarsVisibleRows(int height) { return (height - 172) / 34; }

// The list starts scrolling once the cursor passes the last visible row, and then keeps it on the
// bottom line. With 10 visible rows, cursor 9 starts at row 0 and cursor 12 at row 3.
int LeagueStarsFirstRow(int cursor, int visible) { return cursor < visible ? 0 : cursor - visible + 1; }

hud::Rgb LeagueStarRowColour(const LeagueStar& row, bool cursorRow, bool inThisGame, bool synthetic,
                             std::int32_t superstar) {
    // The order sets the priority: the cursor colour wins over the mark for players in this game,
    // and that wins over the dimming of generated rows.
    if (cursorRow) return {255, 220, 0};
    if (inThisGame) return {80, 230, 120};
    if (synthetic && row.rating <= superstar) return {170, 170, 170};
    return {235, 235, 235};
}

LeagueStarsStep StepLeagueStars(std::int32_t league, std::int32_t cursor, int rowCount, const FrameButtons& keys) {
    const int n = static_cast<int>(LeagueOrder().size());
    LeagueStarsStep out{false, league, cursor};
    if (keys.left) {
        // Wraps past the first league to the last: with four leagues, 0 goes to 3. The second + n
        // and % n bring a negative index back into range.
        out.league = ((out.league + n - 1) % n + n) % n;
        // Changing league returns the cursor to the top, since its old position belonged to
        // another list.
        out.cursor = 0;
    }
    if (keys.right) {
        out.league = ((out.league + 1) % n + n) % n;
        out.cursor = 0;
    }
    // The bounds stop the cursor at either end without wrapping, and an empty list leaves it at 0.
    if (keys.down && out.cursor < rowCount - 1) ++out.cursor;
    if (keys.up && out.cursor > 0) --out.cursor;
    // Closing is only reported; league and cursor moves from the same frame are still returned.
    out.close = keys.confirm || keys.back || keys.menu;
    return out;
}

}  // namespace rink
