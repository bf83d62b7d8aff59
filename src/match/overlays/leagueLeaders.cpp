// The preview's rows: the built-in clubs of a league, their generated
// rosters and the made-up seasons of the statistics panel.
#include "match/overlays/leagueLeaders.h"

#include <algorithm>
#include <utility>

#include "franchise/leaderQualification.h"
#include "franchise/season/mailTexts.h"
#include "league/defaultTeams.h"
#include "league/nationality.h"
#include "league/leagueTable.h"
#include "league/rosterGenerator.h"
#include "match/overlays/leaderSeasonSpread.h"

namespace rink {

namespace {

// Builds sortable statistics rows for one league from its built-in clubs and generated rosters.
// Each club is visited in turn: every player's projection is spread into a season, and that season
// is copied into a row with his identity, ratings and star tier. Qualification for the percentage
// rankings is decided while the club's rows are being built, because faceoffs are judged against
// club totals and goalies share the club's games. Sorting comes last, once all clubs are in.
char HandOf(char hand) { return hand != '\0' ? hand : 'R'; }

// On a 0 to 100 scale: 30 of 200 gives 15. A zero whole gives 0, which keeps NaN out of the rows.
float Percent(std::int32_t part, std::int32_t whole) {
    return whole >= 1 ? static_cast<float>(part) * 100.0f / static_cast<float>(whole) : 0.0f;
}

// The two qualification flags are left unset here, since one of them needs the faceoff total of
// the whole club. BuildLeagueLeaders fills them afterwards.
LeagueLeader SkaterRow(const TeamInfo& club, const Player& p, std::int32_t line, const std::string& league,
                       std::int32_t strength, StarThresholds tiers) {
    // Two stages: the projection depends on role, line, league and club strength, and the spread
    // then varies it by the player's own seed. The row must read from the spread line s, not from
    // projected, or its columns would disagree.
    const SynthSeasonLine projected =
        SynthSkaterSeason(p.ratings, p.role, line, league, static_cast<std::uint32_t>(p.id), strength);
    const SynthSeasonLine s = SpreadSkaterSeason(projected, p.role, LeagueSeasonGames(league),
                                                 SpreadSeed(p.ratings, p.id, p.key));
    LeagueLeader r;
    r.displayName = AbbrevFirstName(p.name);
    r.teamAbbr = club.Abbr;
    r.teamId = club.TeamID;
    r.position = LineupRoleLabel(p.role);
    r.fullName = p.name;
    r.gamesPlayed = s.gamesPlayed;
    r.goals = s.goals;
    r.assists = s.assists;
    // Points and both percentages are derived from the spread counts, so they match the goals,
    // shots and faceoffs shown beside them.
    r.points = s.goals + s.assists;
    r.plusMinus = s.plusMinus;
    r.penaltyMinutes = s.penaltyMinutes;
    r.shots = s.shots;
    r.hits = s.hits;
    r.blockedShots = s.blockedShots;
    r.shootingPct = Percent(s.goals, s.shots);
    r.faceoffPct = Percent(s.faceoffsWon, s.faceoffsTaken);
    r.faceoffsTaken = s.faceoffsTaken;
    r.timeOnIce = s.timeOnIcePerGame;
    r.key = p.key;
    r.jersey = p.jersey;
    r.age = p.age;
    r.height = p.height;
    r.weight = p.weight;
    r.overall = SkaterOverall(p.ratings);
    // The tier follows from the overall just stored and the league's thresholds, so overall must
    // be set first.
    r.starTier = StarTierOf(r.overall, tiers);
    r.hand = HandOf(p.hand);
    r.archetypeCode = ArchetypeCode(p.archetype);
    r.nationality = NationalityCode(p.nationality);
    const std::string label = ArchetypeLabel(p.archetype);
    // Any archetype without a label is shown as "F".
    r.archetypeLabel = label.empty() ? "F" : label;
    r.ratings = p.ratings;
    return r;
}

// Calls visit(club, roster, strength) for every built-in club of the league.
template <typename Visit>
void ForEachClub(const std::string& league, Visit&& visit) {
    for (const TeamInfo& club : DefaultTeams()) {
        if (club.League != league) continue;
        // The roster is a local that ends with each visit, so a visitor must copy what it keeps.
        // leagueStars.cpp generates its rosters with the same arguments; changing them in one
        // place would let the two previews drift apart.
        const Roster roster = GenerateRoster(club.TeamID, TeamTemplate(club.TeamID), 1, nullptr);
        visit(club, roster, ClubStrength(club.TeamID));
    }
}

}  // namespace

std::vector<LeagueLeader> BuildLeagueLeaders(const std::string& league) {
    std::vector<LeagueLeader> rows;
    const StarThresholds tiers = StarTierFor(league);
    const std::int32_t seasonGames = LeagueSeasonGames(league);
    ForEachClub(league, [&](const TeamInfo& club, const Roster& roster, std::int32_t strength) {
        // Marks where this club's rows begin. An index stays valid when push_back reallocates the
        // vector; an iterator or reference would not.
        const std::size_t first = rows.size();
        for (std::int32_t line = 0; line < kForwardLines; ++line)
            for (const Player& p : roster.lines[static_cast<std::size_t>(line)])
                rows.push_back(SkaterRow(club, p, line, league, strength, tiers));
        // The pair number goes into the same parameter as a forward line number; the player's role
        // tells the projection which is meant.
        for (std::int32_t pair = 0; pair < kDefencePairs; ++pair)
            for (const Player& p : roster.pairs[static_cast<std::size_t>(pair)])
                rows.push_back(SkaterRow(club, p, pair, league, strength, tiers));
        // The club's draws are the ones its skaters took.
        std::int32_t draws = 0;
        // The sum has to be complete before any row is judged, hence two passes. Starting at first
        // keeps other clubs' faceoffs out of it.
        for (std::size_t i = first; i < rows.size(); ++i) draws += rows[i].faceoffsTaken;
        for (std::size_t i = first; i < rows.size(); ++i) {
            rows[i].qualifiesShooting = leaders::ShooterQualifies(rows[i].shots, seasonGames);
            rows[i].qualifiesFaceoffs = leaders::FaceoffTakerQualifies(rows[i].faceoffsTaken, draws);
        }
    });
    // Must stay after the last club, because the passes above rely on a club's rows being
    // contiguous. Being stable, it leaves equal scorers in club and line order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const LeagueLeader& a, const LeagueLeader& b) { return a.points > b.points; });
    return rows;
}

std::vector<GoalieLeader> BuildGoalieLeaders(const std::string& league) {
    std::vector<GoalieLeader> rows;
    const StarThresholds tiers = StarTierFor(league);
    const std::int32_t seasonGames = LeagueSeasonGames(league);
    ForEachClub(league, [&](const TeamInfo& club, const Roster& roster, std::int32_t strength) {
        // The backup plays what the starter leaves of the club's games.
        std::int32_t gamesLeft = seasonGames;
        // Slot order matters: the starter draws first and the backup is limited to the remainder.
        // If the starter plays 60 of 82 games, the backup gets at most 22; if he plays all 82, the
        // backup's season is empty.
        for (int slot = 0; slot < kRosterGoalies; ++slot) {
            const Goalie& g = roster.goalies[static_cast<std::size_t>(slot)];
            const GoalieSeasonFigures season = SpreadGoalieSeason(ProjectedGoalieSeason(g.ratings, slot, league, strength),
                                                                  gamesLeft, SpreadSeed(g.ratings, g.id, g.key));
            gamesLeft -= season.gamesPlayed;
            GoalieLeader row = GoalieLeaderFrom(club, g, season, tiers);
            // Judged against the full season, not against the games that were left for this
            // goalie.
            row.qualifies = leaders::GoalieQualifies(row.gamesPlayed, seasonGames);
            rows.push_back(std::move(row));
        }
    });
    // Only wins count for the order. Goalies level on wins stay in club order, starter before
    // backup.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const GoalieLeader& a, const GoalieLeader& b) { return a.wins > b.wins; });
    return rows;
}

// Also usable with a season from elsewhere, as it reads just the figures passed in. The row's
// qualifies flag is not set here; the caller decides it.
GoalieLeader GoalieLeaderFrom(const TeamInfo& club, const Goalie& g, const GoalieSeasonFigures& f,
                              StarThresholds tiers) {
    GoalieLeader r;
    r.displayName = AbbrevFirstName(g.name);
    r.teamAbbr = club.Abbr;
    r.teamId = club.TeamID;
    r.fullName = g.name;
    r.gamesPlayed = f.gamesPlayed;
    r.wins = f.wins;
    r.losses = f.losses;
    r.ties = f.ties;
    r.shutouts = f.shutouts;
    r.saves = f.saves;
    r.shotsAgainst = f.shotsAgainst;
    // Each game counts as a full 60 minutes, so the average equals goals against per game: 1500
    // shots and 1365 saves over 50 games give 135 x 60 / 3000 = 2.70. The minutes held in f are
    // not read.
    const float minutes = 60.0f * static_cast<float>(f.gamesPlayed);
    r.goalsAgainstAvg =
        minutes > 0.0f ? static_cast<float>(f.shotsAgainst - f.saves) * 60.0f / minutes : 0.0f;
    r.savePct = Percent(f.saves, f.shotsAgainst);
    r.key = g.key;
    r.jersey = g.jersey;
    r.age = g.age;
    r.height = g.height;
    r.weight = g.weight;
    r.overall = GoalieOverall(g.ratings);
    r.starTier = StarTierOf(r.overall, tiers);
    r.hand = HandOf(g.hand);
    r.nationality = NationalityCode(g.nationality);
    r.ratings = g.ratings;
    return r;
}

}  // namespace rink
