// A player card's archived career: the player's seasons of the card's run
// read once from the history archive, the league each belongs to, the career
// total over every league and the career grouped by league with a total per
// group; and the texts the CAREER tab lists (one block per league, then the
// all-leagues total), or this season's line when there is no archive.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "history/historyRecords.h"
#include "league/database.h"

struct CardSubject;

// One league's part of a career: its seasons in the order they were met and
// their sum (seasons = rows, a season at two clubs counting twice).
struct LeagueSkaterCareerGroup {
    std::string league;
    CareerSkaterLine totals;
    std::vector<CareerSkaterSeason> rows;
};

struct LeagueGoalieCareerGroup {
    std::string league;
    CareerGoalieLine totals;
    std::vector<CareerGoalieSeason> rows;
};

// Groups by exact league text in order of first appearance, the preferred
// league's group moved to the front; rows are never re-sorted.
std::vector<LeagueSkaterCareerGroup> GroupCareerByLeague(const std::vector<CareerSkaterSeason>& seasons,
                                                         const std::string& preferredLeague);
std::vector<LeagueGoalieCareerGroup> GroupCareerByLeague(const std::vector<CareerGoalieSeason>& seasons,
                                                         const std::string& preferredLeague);

// The league of a career row's club: "WOMEN_INTL" for a women's national
// team ("intlw_..."), "INTL" for a men's one ("intl_..."), else the run's.
std::string CareerLeagueFor(const std::string& clubId, const std::string& runLeague);

// The career of one kind (skater or goalie records).
template <class Season, class Line, class Group>
struct CareerOfKind {
    std::vector<Season> careerSeasons;  // regular-season rows of the run as read, by season then club
    std::vector<Season> seasonRows;     // per season, game kind and club: the HISTORY tab and the honours
    std::vector<Season> feederSeasons;  // the run's season totals in the other leagues, by season
    std::vector<Group> groups;
    Line totals;  // every league; key set, name and club empty
};

// Everything a card loads of a career; only the kind of the card is filled.
struct CardCareer {
    CareerOfKind<CareerSkaterSeason, CareerSkaterLine, LeagueSkaterCareerGroup> skater;
    CareerOfKind<CareerGoalieSeason, CareerGoalieLine, LeagueGoalieCareerGroup> goalie;
    bool hasCareer = false;  // the combined career list holds a row
};

// The career of the subject's run from the open archive (goalie records for
// a goalie card). Lines are filtered by the exact name unless the subject's
// biography is known; a run id of 0 or less reads nothing.
CardCareer LoadCardCareer(Database& db, const CardSubject& subject, bool goalieCard);

// A line of the CAREER tab.
struct CareerTabLine {
    std::string text;
    bool highlight = false;  // a league's header or the all-leagues total

    bool operator==(const CareerTabLine&) const = default;
};

// The tab's lines: per group a header ("FARM LEAGUE TIER 1", "ALL LEAGUES"
// for an empty league), its seasons and "TOTAL  GP ..."; then, with two or
// more groups, "ALL LEAGUES   GP ..." over the whole career.
std::vector<CareerTabLine> CareerTabLines(const CardCareer& career, bool goalieCard);
// The subject's line of this season, shown without an archived career.
std::string ThisSeasonLine(const CardSubject& subject, bool goalieCard);

// The first of n lines drawn when visible fit: scroll held within n - visible.
int32_t FirstCareerLine(int32_t scroll, int32_t lines, int32_t visible);

// A save percentage with one decimal ("91.2"), 0.0 without shots against.
std::string SavePercentText(int64_t saves, int64_t shotsAgainst);
// Goals against per 60 minutes with two decimals, 0.00 without time.
std::string GoalsAgainstAverageText(int64_t goalsAgainst, int64_t seconds);
