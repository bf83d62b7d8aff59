// What a player card says of a player's honours and moves, read once from
// the history archive: whether the hall of fame inducts him, his trophies
// and international-cup honours, the titles his clubs won in his seasons
// there, his trades and other moves, and one row per archived transaction;
// and the rows of the HONOURS tab built from them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "history/hallOfFame.h"
#include "history/honoursRecords.h"
#include "league/database.h"

struct CardSubject;

struct CardHonours {
    bool hallOfFamer = false;  // a retired player the hall-of-fame board inducts
    std::vector<std::string> trophySentences;  // every honour sentence
    std::vector<std::string> honourSentences;  // at most three and a closing one: the biography's
    std::vector<std::string> ringSentences;    // at most two and a closing one
    std::vector<std::string> tradeSentences;   // at most three and a closing one: the biography's
    std::string movementSentence;
    std::vector<std::string> transactionLines;  // the TRANSACTIONS tab's rows, oldest first
};

// The name of a personal award id in the card's sentences ("TOP POINTS",
// "PLAYERS' CHOICE"); empty for the team titles, the cup's ids and an
// unknown one.
const char* CardAwardName(int32_t awardId);

// The one candidate the hall-of-fame board judges for a card: its career
// seasons are the subject's seasons played, else his age less 17 (at least 1).
hallOfFameArchive::Candidate HallOfFameCandidateFor(const CardSubject& subject, bool goalieCard);

// The honours of the subject's run from the open archive. seasonClubs are
// the seasons and clubs of the card's season rows, then of its feeder rows
// (a title is a ring only when the player was at that club that season).
// The thresholds are the hall-of-fame scores of the settings; the board is
// asked only for a retired subject. Nothing for a run id of 0 or less.
CardHonours LoadCardHonours(Database& db, const CardSubject& subject, bool goalieCard,
                            const std::vector<honours::SeasonClub>& seasonClubs, int32_t skaterThreshold,
                            int32_t goalieThreshold);

// One row of the HONOURS tab: a section title or a line of a sentence
// (an empty body row keeps the gap after a section).
struct HonourRow {
    std::string text;
    bool header = false;

    bool operator==(const HonourRow&) const = default;
};

// Whether the tab has anything to show besides "NO HONOURS RECORDED".
bool HasHonours(const CardHonours& honours, const CardSubject& subject);

// TROPHIES, RINGS, CAPTAINCY and DRAFT, each with its sentences wrapped to
// width and an empty row after, then the movement sentence's lines; the
// trade sentences are the biography's alone.
std::vector<HonourRow> BuildHonourRows(const CardHonours& honours, const CardSubject& subject, int width,
                                       const std::function<int(const std::string&)>& measure);
