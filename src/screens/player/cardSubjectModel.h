// Turning what a list screen knows of a player into the subject of his card,
// and completing a subject from the franchise: the living player's biography
// and club, how he was drafted or how he ranks in the coming draft, his
// ratings, trade value and contract, this season's line and his letters.
// Every function only reads the franchise; a key of 0 is never looked up.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "league/teamInfo.h"
#include "screens/player/playerCardModel.h"

struct Franchise;

// A club's display name or league code from its TeamID (ClubNameFor and
// ClubLeagueFor in every caller).
using ClubTextLookup = const std::string& (*)(const std::string& teamId);

// Fills subject (a fresh one) from the facts and, with a franchise, from what
// it knows of the living player. The franchise's ratings win over the facts';
// the facts' biography gives way to the living player's; injury and star tier
// come only from the facts; draft, value, contract, letters and the retired
// flag only from a franchise. Nothing fails.
void BuildCardSubject(CardSubject& subject, const Franchise* franchise, const CardFacts& facts,
                      ClubTextLookup nameLookup, ClubTextLookup leagueLookup);

// Whether the user's club or the franchise's own list holds a retired player
// of that key under exactly that name; false for key 0 or an empty name.
bool CardRetiredIn(const Franchise& franchise, uint64_t key, const std::string& name);
// The first such record, the user's club's list first; null when there is none.
const RetiredPlayer* CardRetiredRecord(const Franchise& franchise, uint64_t key, const std::string& name);

// Where a player stands in the coming draft.
struct DraftStanding {
    int32_t rank = 0;       // 1-based; 0 when he is not in the class
    int32_t classSize = 0;  // prospects in the class
    int32_t draftYear = 0;
    bool projected = false;  // in the class and within rounds x clubs of the draft league

    bool operator==(const DraftStanding&) const = default;
};

// Empty for key 0 and once this season's draft is held.
DraftStanding DraftStandingForPlayer(const Franchise& franchise, uint64_t key);

// The last draft pick of the key, else his projected class rank and the line
// of his latest earlier ranking.
void FillCardDraft(CardSubject& subject, const Franchise& franchise, uint64_t key, const std::vector<TeamInfo>& clubs);
// For a player found alive: his trade value, contract drag and net value,
// and his contract when it pays a salary.
void FillCardValue(CardSubject& subject, const Franchise& franchise, uint64_t key);
// This season's line from the table (his clubs' lines combined, a goalie
// line before a skater line); nothing once a line is known.
void FillCardSeasonLine(CardSubject& subject, const SeasonStatTable& table);
// His captaincy history lines, and his letter at the club he plays for now.
void FillCardCaptaincy(CardSubject& subject, const Franchise& franchise, uint64_t key,
                       const std::vector<TeamInfo>& clubs);
// His ratings from the first roster holding him: the free-agent pool, the
// user's club, then the world clubs by id.
void FillCardAttributes(CardSubject& subject, const Franchise& franchise, uint64_t key);

// Everything the franchise adds to a subject a screen filled itself: the
// retired flag, the gender, draft, ratings, value and contract, this season's
// line (the given table first, then the other leagues' in code order) and
// the letters. A null club list stands for DefaultTeams().
void FillCardFranchiseBlocks(CardSubject& subject, const Franchise& franchise, uint64_t key,
                             const SeasonStatTable* table, const std::vector<TeamInfo>* clubs);
