// The transaction archive: every roster move of a franchise, stored after
// each day and read back by the transactions log, the mailbox, the trade
// history and the player card.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "franchise/transaction.h"
#include "league/database.h"

class TransactionRepository {
public:
    TransactionRepository() = delete;

    // Table HistoryTransactions and its two indexes; stops at the first
    // failing statement. The player key is kept as signed decimal TEXT.
    static bool EnsureSchema(Database& db);
    // Appends the records in one transaction; true for an empty list.
    static bool RecordTransactions(Database& db, int32_t runId, const std::vector<Transaction>& records);
    // Seasons that hold records of the run (of that type), ascending.
    static std::vector<int32_t> LoadSeasonsWithType(Database& db, int32_t runId, TransactionType type);
    static std::vector<int32_t> LoadSeasons(Database& db, int32_t runId);
    // One player's records, oldest first; with a name, records stored under
    // another non-empty name are left out.
    static std::vector<Transaction> LoadPlayerTransactions(Database& db, int32_t runId, uint64_t key,
                                                           const std::string& name);
    // One season's records, or every season's for year 0, newest first.
    static std::vector<Transaction> LoadTransactions(Database& db, int32_t runId, int32_t seasonYear);
};
