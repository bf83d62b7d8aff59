// The BIO tab of a player card without a window: the biography paragraph
// composed from what the card holds (position and age, nation and league,
// where he came from, career totals, standing, honours, moves and the
// draft), the nations' adjectives, and the identity lines above it: facts,
// club, status and the contract and value block.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "history/historyRecords.h"
#include "league/nationality.h"
#include "screens/player/playerCardModel.h"

struct CardCareer;
struct CardHonours;

struct BioInput {
    std::string name;
    std::string position;  // "C", "LW", "RW", "LD", "RD" or "G"
    int32_t age = 0;
    bool bioKnown = false;
    std::string archetypeLabel;
    std::string leagueName;  // title case with blanks ("Top League")
    std::string nationalityAdjective;
    std::string clubName;  // carried, not told
    char gender = 0;  // 'M', 'W', or 0 while unknown: the pronouns he, she or they
    int32_t starTier = 0;
    bool isGoalie = false;
    CareerSkaterLine skaterTotals;
    CareerGoalieLine goalieTotals;
    std::vector<std::string> honourSentences;
    std::vector<std::string> ringSentences;
    std::vector<std::string> tradeSentences;
    std::string movementSentence;
    int32_t draftOverall = 0;
    int32_t draftRound = 0;
    int32_t draftYear = 0;  // 0 or less: not drafted
    std::string draftLeagueName;  // title case
    std::string draftedByName;
    std::string draftedFromName;
    std::string draftedFromLeague;  // title case with blanks
    int32_t draftClassRank = 0;
    int32_t draftClassYear = 0;
    int32_t feederKind = 0;  // 0 none, 1 junior, 2 college, 3 a European league
};

// The paragraph; every piece but the first begins with a blank, and a piece
// whose facts are missing adds nothing.
std::string BuildBio(const BioInput& input);

// The words a sentence about a player uses for him: he, him, his for 'M';
// she, her, her for 'W'; they, them, their (a plural verb) while unknown.
struct PlayerPronouns {
    const char* subject;  // with a capital, for the start of a sentence
    const char* object;
    const char* possessive;
    bool plural;
};
PlayerPronouns PronounsFor(char gender);

// "Canadian" .. "North Korean"; empty for a value outside the 62.
const char* NationalityAdjective(Nationality nationality);

// The biography input of a card from its subject, its career and honours.
BioInput BioInputFor(const CardSubject& subject, bool goalieCard, const CardCareer& career,
                     const CardHonours& honours);

// The identity lines under the name, each drawn in one colour.
enum class IdentityTone { Facts, Gold, Injury, Contract, Value };
struct IdentityLine {
    std::string text;
    IdentityTone tone = IdentityTone::Facts;
    bool wrap = false;  // wrapped to the column; the others are drawn as they are
};

// "#<number>  <name>", or the name alone without a number.
std::string IdentityNameText(const CardSubject& subject);
// "C   SNP   AGE 24   L-SHOT   6'1   190 LBS   OVR 78" (no AGE part without the biography).
std::string IdentityFactsText(const CardSubject& subject);
// "TEAM <club>   <league with blanks>", either part alone, or empty.
std::string IdentityClubText(const CardSubject& subject);
// Facts, club, star, hall of fame, captaincy, injury and the contract line,
// leaving out the empty ones.
std::vector<IdentityLine> IdentityLines(const CardSubject& subject, bool hallOfFamer);

// The value block's texts: "TRADE VALUE   <n>", the contract drag ("AT
// MARKET", "+12" for a drag below 0, "-7" above) and "NET ASSET VALUE   <n>".
std::string TradeValueText(const CardSubject& subject);
std::string ContractDragText(int32_t drag);
std::string NetAssetValueText(const CardSubject& subject);
