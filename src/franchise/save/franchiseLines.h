// The record lines only the franchise save text carries: injuries, contracts,
// captaincy history, offer sheets, money, rights, picks, loans, waivers,
// season summaries, per-player maps, general-manager seats and club ratings.
// Each kind's fields are described once for the save line writer and reader
// (saveLine.h): a writer appends its whole line (key, "=", value, line feed);
// a reader gets the value after the "=" and takes it whole or not at all,
// silently.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "franchise/franchise.h"

// What a "fcontract" line carries besides the key.
struct ParsedContract {
    Contract contract;
    PlayerPreference preference = 0;
    int32_t topLeagueGames = 0;
    int32_t proGames = 0;

    bool operator==(const ParsedContract&) const = default;
};

// Only for an injury with days left above 0.
void AppendInjuryLine(std::string& out, uint64_t playerKey, const Injury& injury);
bool ParseInjuryLine(std::string_view value, uint64_t& playerKey, Injury& injury);

// Only when the contract's id or years are above 0, a games counter is above
// 0 or the preference is not 0; with `always`, whatever it holds.
void AppendContractLine(std::string& out, uint64_t playerKey, const ParsedContract& data, bool always = false);
bool ParseContractLine(std::string_view value, uint64_t& playerKey, ParsedContract& data);

void AppendCaptaincyHistoryLine(std::string& out, const CaptaincyRecord& record);
// Season (digits, above 0), "|", then a captain-line body; the club id is
// migrated. The record is written only on success.
bool ParseCaptaincyHistoryLine(std::string_view value, CaptaincyRecord& record);

// key, name, position, G/F, holder club, offering club, salary, years,
// pick year, age, overall, offering club name, rounds joined by "/".
void AppendOfferSheetLine(std::string& out, const PendingOfferSheet& sheet);
bool ParseOfferSheetRecord(std::string_view value, PendingOfferSheet& sheet);
// Appends the sheet to the franchise's offer sheets, or nothing.
void ParsePendingOfferSheetLine(std::string_view value, Franchise& franchise);

void AppendFinancesLine(std::string& out, const ClubFinances& finances);
bool ParseFinancesLine(std::string_view value, ClubFinances& finances);

void AppendLeagueFinancesLine(std::string& out, const std::string& league, const LeagueFinances& finances);
bool ParseLeagueFinancesLine(std::string_view value, std::string& league, LeagueFinances& finances);

void AppendContractHistoryLine(std::string& out, const ContractRecord& record);
bool ParseContractHistoryLine(std::string_view value, ContractRecord& record);

void AppendRightLine(std::string& out, const DraftRight& right);
bool ParseRightLine(std::string_view value, DraftRight& right);

void AppendLoanLine(std::string& out, const Loan& loan);
bool ParseLoanLine(std::string_view value, Loan& loan);

// "fcover": injured key, cover key, origin (0 reserves, 1 signed, 2 called
// up), the club he came from, the injured player's place and the cover's
// (-1: none), each place 0..19 as LineupPlace numbers it.
void AppendLineupCoverLine(std::string& out, const LineupCover& cover);
bool ParseLineupCoverLine(std::string_view value, LineupCover& cover);

void AppendWaiverLine(std::string& out, const PendingWaiver& waiver);
bool ParseWaiverLine(std::string_view value, PendingWaiver& waiver);
// The same fields under the key of a passed-over entry.
void AppendWaiverPassLine(std::string& out, const PendingWaiver& waiver);

void AppendFuturePickLine(std::string& out, const FuturePick& pick);
bool ParseFuturePickLine(std::string_view value, FuturePick& pick);

void AppendDraftRecordLine(std::string& out, const DraftRecord& record);
bool ParseDraftRecordLine(std::string_view value, DraftRecord& record);

void AppendSeasonSummaryLine(std::string& out, const FranchiseSeasonSummary& summary);
bool ParseSeasonSummaryLine(std::string_view value, FranchiseSeasonSummary& summary);

// "fasince" and "fcollege": key "," int.
void AppendKeyCountLine(std::string& out, std::string_view key, uint64_t playerKey, int32_t count);
bool ParseKeyCountLine(std::string_view value, uint64_t& playerKey, int32_t& count);

void AppendGmSeatLine(std::string& out, const Franchise::GmSeat& seat);
bool ParseGmSeatLine(std::string_view value, Franchise::GmSeat& seat);

void AppendTeamRatingsLine(std::string& out, const std::string& club, const TeamRatings& ratings);
bool ParseTeamRatingsLine(std::string_view value, std::string& club, TeamRatings& ratings);
