// What a player card is built from: the facts a list screen knows of the
// chosen player (CardFacts) and everything the card shows (CardSubject), a
// plain value the card screen takes by value. Both start as a player nobody
// knows: numbers 0, texts empty, flags false, shooting right, skin tone to
// be derived and every rating 60.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "franchise/franchiseRoster.h"
#include "franchise/seasonStats.h"
#include "league/player.h"

struct CardFacts {
    uint64_t key = 0;  // 0 when unknown
    std::string name;
    std::string position;  // may be empty
    std::string clubId;    // may be empty
    bool keepClub = false;  // the facts' club stays even when the player now plays elsewhere
    std::string clubName;
    std::string league;
    int32_t runId = 0;    // the history-archive run of the caller's context
    int32_t starTier = 0;  // 0, 1 or 2
    const SeasonStatTable* seasonTable = nullptr;  // read only while the card is built
    bool bioKnown = false;  // the biography below is valid
    int32_t number = 0;
    int32_t age = 0;
    int32_t heightInches = 0;
    int32_t weightLbs = 0;
    int32_t overall = 0;
    char shoots = 'R';
    std::string nationality;
    std::string archetypeLabel;
    std::string archetypeCode;
    int32_t seasonsPlayed = 0;
    int32_t skinTone = -1;
    bool hasRatings = false;  // both rating blocks are valid
    SkaterRatings skaterRatings;
    GoalieRatings goalieRatings;
    bool injured = false;
    int32_t injuryDays = 0;
    std::string injuryName;
};

struct CardSubject {
    uint64_t key = 0;  // 0: a player the franchise cannot know
    std::string name;
    std::string clubName;
    std::string league;
    std::string position;        // "LW", "C", "RW", "LD", "RD" or "G" (a goalie card)
    std::string archetypeCode;   // "GOL" for goalies
    std::string archetypeLabel;  // empty for goalies
    std::string nationality;
    std::string clubId;
    int32_t number = 0;
    int32_t age = 0;
    int32_t heightInches = 0;
    int32_t weightLbs = 0;
    int32_t overall = 0;
    int32_t starTier = 0;
    char shoots = 'R';
    char gender = 0;  // 'M', 'W', or 0 while unknown
    bool bioKnown = false;
    bool retired = false;
    int32_t seasonsPlayed = 0;
    int32_t skinTone = -1;  // 0 to 5; -1 derives it
    int32_t runId = 0;
    int32_t draftOverall = 0;  // 0: not drafted
    int32_t draftRound = 0;
    int32_t draftYear = 0;
    std::string draftLeagueName;
    std::string draftedByName;
    std::string draftedFromName;
    std::string draftedFromLeague;
    int32_t draftClassRank = 0;
    int32_t draftClassYear = 0;
    std::string draftRankLine;
    bool injured = false;
    int32_t injuryDays = 0;
    std::string injuryName;
    std::string captaincy;  // "CAPTAIN", "ALTERNATE CAPTAIN" or empty
    std::vector<std::string> captaincyLines;
    bool hasSeasonLine = false;
    int32_t seasonGames = 0;
    int32_t seasonGoals = 0;
    int32_t seasonAssists = 0;
    int32_t seasonPenaltyMinutes = 0;
    int32_t seasonPlusMinus = 0;
    int32_t seasonShots = 0;
    int32_t seasonWins = 0;
    int32_t seasonLosses = 0;
    int32_t seasonShutouts = 0;
    float seasonSavePct = 0.0f;
    float seasonGoalsAgainstAvg = 0.0f;
    bool valueKnown = false;
    int32_t tradeValue = 0;
    int32_t contractDrag = 0;  // -60 to 60
    int32_t netAssetValue = 0;
    bool hasContract = false;
    int32_t salary = 0;  // thousands a season
    int32_t contractYears = 0;
    int32_t contractThrough = 0;
    bool hasRatings = false;
    SkaterRatings skaterRatings;
    GoalieRatings goalieRatings;
};

// The letter a club's leadership gives a player: "CAPTAIN", "ALTERNATE
// CAPTAIN" or empty (also for key 0).
inline std::string CaptaincyFor(const TeamLeadership& leadership, uint64_t key) {
    if (key == 0) return std::string();
    if (leadership.captain == key) return "CAPTAIN";
    for (uint64_t alternate : leadership.alternates)
        if (alternate == key) return "ALTERNATE CAPTAIN";
    return std::string();
}
