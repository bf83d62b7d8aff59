// The user's mailbox rebuilt from the transaction log: the mail of every move
// of the user's club, the news of the user's trades and waiver claims grouped
// by day, the mails kept by the caller and the trade-deadline summary.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "franchise/franchiseRecords.h"
#include "franchise/season/mailLine.h"
#include "franchise/season/mailTexts.h"
#include "franchise/transaction.h"

// Season year 0 selects every transaction and stored mail; another year
// selects that season and the previous season's off-season: its moves dated
// on `lastDay` or after, or on its own latest day when that comes earlier,
// which read as day -1, as do that season's moves dated after `lastDay`. A
// negative deadline day adds no summary.
// Sorted by day, a summary first among its day's mail, otherwise stable.
std::vector<MailLine> MailboxLines(const std::vector<Transaction>& transactions, const std::string& userClub,
                                   const ClubNameFn& clubName, int32_t seasonYear,
                                   const std::vector<MailLine>& storedMails, int32_t deadlineDay,
                                   const ContractTextFn& contract, int32_t lastDay,
                                   const std::vector<AlumniRecord>* alumni);
