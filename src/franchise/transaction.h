// One entry of the franchise's transaction log and the kinds of move it names.
#pragma once

#include <cstdint>
#include <string>

enum class TransactionType : int32_t {
    CallUp = 0,
    SendDown = 1,
    Signing = 2,
    FreeAgent = 3,
    Release = 4,
    Retirement = 5,
    Promotion = 6,
    Transfer = 7,
    Draft = 8,
    Trade = 9,
    RosterMove = 10,
    Loan = 11,
    LoanEnd = 12,
    WaiverClaim = 13,
    QualOffer = 14,
    NonTender = 15,
    OfferSheet = 16,
    Compensation = 17,
    InjuryExempt = 18,
};

// The label the log screens show ("CALL-UP" .. "INJURY EXEMPT"); "" outside 0..18.
const char* TransactionTypeLabel(TransactionType type);

// The notes of the FREE AGENT entry with which a club keeps its own restricted
// player, by matching a rival's offer sheet or on the qualifying offer nobody
// bettered: he never left, and the mail says so.
inline constexpr const char* kMatchedOfferSheetNote = "MATCHED OFFER SHEET";
inline constexpr const char* kQualifyingReturnNote = "RETURNED ON QUALIFYING OFFER";
// The notes of the RELEASE entry of a player whose contract ran out at the
// year end and was not renewed: no release, and the mail says so.
inline constexpr const char* kContractExpiredNote = "CONTRACT EXPIRED";
// The same for a player of the user's organisation whose contract with the
// club's farm affiliate ran out: the user let him go on the re-sign screen,
// so he is the user's departure although the farm club released him.
inline constexpr const char* kOrganisationContractExpiredNote = "CONTRACT EXPIRED, NOT RENEWED BY THE ORGANISATION";

// The same members, in the same order, are the columns of the history
// archive's transaction table.
struct Transaction {
    int32_t seasonYear = 0;
    int32_t day = 0;          // game-day index of the move
    uint64_t playerKey = 0;   // 0 for a move that concerns no player
    std::string playerName;
    std::string position;     // "LW", "C", "RW", "LD", "RD", "G" or ""
    std::string fromClub;
    std::string toClub;
    TransactionType type = TransactionType::CallUp;
    int32_t tradeId = 0;
    int32_t contractId = 0;
    std::string notes;
};

// Whether the entry is the release of a contract that ran out at a year end.
bool ExpiredRelease(const Transaction& transaction);
// Whether the entry is a release the user's club answers for: its own, or
// the end of a contract of its organisation's that it let run out.
bool UsersRelease(const Transaction& transaction, const std::string& userClub);
