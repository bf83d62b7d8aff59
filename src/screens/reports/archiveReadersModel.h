// The history archive as the history screens read it: the all-time career
// table of a run and its transactions. Each read opens the archive afresh
// and answers none when the archive does not open or its tables cannot be
// made ready, so a screen can tell a closed archive from an empty one.
// Tests hand the models fakes of these instead.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "franchise/transaction.h"
#include "history/historyRecords.h"

struct CareerArchiveReader {
    std::function<std::optional<CareerTable>(CareerContext context, int32_t runId)> table;
    // The regular-season totals of the leagues kept without game lines (the
    // world's other leagues), for a screen that shows whole careers; a
    // reader without it shows the game lines alone.
    std::function<std::optional<CareerTable>(int32_t runId)> feeder;
};

struct TransactionArchiveReader {
    // Season years of the run that hold records, ascending.
    std::function<std::optional<std::vector<int32_t>>(int32_t runId)> seasons;
    // Season years of the run that hold a record of that type, ascending.
    std::function<std::optional<std::vector<int32_t>>(int32_t runId, TransactionType type)> seasonsWithType;
    // One season's records, newest first (season, day, record, descending).
    std::function<std::optional<std::vector<Transaction>>(int32_t runId, int32_t season)> transactions;
};

CareerArchiveReader CareerArchiveOnDisk();
TransactionArchiveReader TransactionArchiveOnDisk();
