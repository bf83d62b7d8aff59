// What a player card is built from: the facts a list screen knows of the
// chosen player (CardFacts) and everything the card shows (CardSubject), a
// plain value the card screen takes by value. Both start as a player nobody
// knows: numbers 0, texts empty, flags false, shooting right, skin tone to
// be derived and every rating 60. Below them, the card's model: the tab
// shown, each tab's scroll position and selection, the career and honours
// loaded once, and the buttons turned into moves of those positions.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/frameButtons.h"
#include "franchise/franchiseRoster.h"
#include "franchise/seasonStats.h"
#include "league/player.h"
#include "league/portraitRequest.h"
#include "screens/player/playerCareerModel.h"
#include "screens/player/playerHonoursModel.h"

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

// Who the card's portrait shows: the subject's key, name, club, skin tone,
// nationality, biography flag, sex, number, and a goalie for position "G".
PortraitRequest CardPortraitRequest(const CardSubject& subject);
// The nation whose flag stands under the portrait: the subject's nationality
// when it is one of the nations' codes, known with the biography or kept by
// a retired player's record; empty for none.
std::string CardFlagCode(const CardSubject& subject);

// The six tabs, in the order LB and RB walk them.
enum class CardTab : int32_t { Bio = 0, Career = 1, History = 2, Transactions = 3, Attributes = 4, Honours = 5 };
inline constexpr int32_t kCardTabCount = 6;
// The tab labels in tab order.
inline constexpr const char* kCardTabLabels[kCardTabCount] = {"BIO",          "CAREER",     "HISTORY",
                                                              "TRANSACTIONS", "ATTRIBUTES", "HONOURS"};

enum class CardAction { Nothing, Quit, Pop };

// How many lines or rows each tab shows at a logical height (design sizes
// scaled by height / 1080; the bare sizes for a height of 0 or less).
int32_t CareerVisibleLines(int height);
int32_t HistoryVisibleRows(int height);
int32_t TransactionVisibleRows(int height);
int32_t HonourVisibleRows(int height);

class PlayerCardModel {
public:
    explicit PlayerCardModel(CardSubject subject);

    const CardSubject& subject() const { return subject_; }
    // Position "G" exactly: a goalie card.
    bool goalieCard() const { return goalieCard_; }
    CardTab tab() const { return static_cast<CardTab>(tab_); }

    // Reads the career of the subject's run from the open archive, then his
    // honours (the hall-of-fame thresholds of the settings).
    void LoadCareer(Database& db);
    void LoadHonours(Database& db, int32_t skaterThreshold, int32_t goalieThreshold);
    const CardCareer& career() const { return career_; }
    const CardHonours& honours() const { return honours_; }
    // Rows of the HISTORY tab of the card's kind.
    int32_t historyRowCount() const;

    // LB and RB (wrapping, positions reset), the tab's up, down and Y, then B.
    // height is the logical height the tabs are laid out for.
    CardAction Handle(const FrameButtons& in, const HeldDirections& held, int height);

    // What the BIO and HONOURS tabs published when last drawn.
    void PublishBio(int32_t lines, int32_t top, int32_t lineHeight);
    void PublishHonourRows(std::vector<HonourRow> rows) { honourRows_ = std::move(rows); }
    const std::vector<HonourRow>& honourRows() const { return honourRows_; }
    int32_t BioVisibleLines(int height) const;
    // Whether the tab has more lines or rows than fit (CAREER and ATTRIBUTES
    // say so themselves: never).
    bool MoreThanFits(CardTab tab, int height) const;

    // The drawing keeps the selection in view and stores the first row.
    void KeepHistorySelectionInView(int32_t visible);

    int32_t bioScroll = 0;
    int32_t careerScroll = 0;
    int32_t historySelection = 0;
    int32_t historyTop = 0;
    int32_t historySplit = 0;  // 0 offensive, 1 defensive, 2 special teams
    int32_t transactionsScroll = 0;
    int32_t honoursScroll = 0;

private:
    void ResetPositions();

    CardSubject subject_;
    bool goalieCard_ = false;
    int32_t tab_ = 0;
    CardCareer career_;
    CardHonours honours_;
    int32_t bioLines_ = 0;
    int32_t bioTop_ = 0;
    int32_t bioLineHeight_ = 0;
    std::vector<HonourRow> honourRows_;
};
