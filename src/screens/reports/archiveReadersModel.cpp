// The archive reads of the history screens, on the file under the writable
// base.
#include "screens/reports/archiveReadersModel.h"

#include "history/historyArchive.h"
#include "history/historyRepository.h"
#include "history/transactionArchive.h"

namespace {

// The archive open with its tables ready; false when either fails.
bool OpenCareers(Database& db) { return OpenHistoryArchive(db) && HistoryRepository::EnsureSchema(db); }
// The && order matters: the schema step works on the handle the open has just filled, so it is not
// tried after a failed open.
bool OpenTransactions(Database& db) { return OpenHistoryArchive(db) && TransactionRepository::EnsureSchema(db); }

}  // namespace

// The lambdas capture nothing, so the reader can be copied and kept without tying it to any
// object. Each call has its own local Database, which is destroyed when the call returns, so no
// handle is shared between reads.
CareerArchiveReader CareerArchiveOnDisk() {
    CareerArchiveReader reader;
    reader.table = [](CareerContext context, int32_t runId) -> std::optional<CareerTable> {
        Database db;
        if (!OpenCareers(db)) return std::nullopt;
        return HistoryRepository::LoadCareerTable(db, context, runId);
    };
    reader.feeder = [](int32_t runId) -> std::optional<CareerTable> {
        Database db;
        if (!OpenCareers(db)) return std::nullopt;
        return HistoryRepository::LoadFeederCareerTotals(db, runId);
    };
    return reader;
}

// Each read follows the same pattern as the career reads but prepares the transaction tables
// instead. An empty vector therefore means the archive was ready and held no matching record.
TransactionArchiveReader TransactionArchiveOnDisk() {
    TransactionArchiveReader reader;
    reader.seasons = [](int32_t runId) -> std::optional<std::vector<int32_t>> {
        Database db;
        if (!OpenTransactions(db)) return std::nullopt;
        return TransactionRepository::LoadSeasons(db, runId);
    };
    reader.seasonsWithType = [](int32_t runId, TransactionType type) -> std::optional<std::vector<int32_t>> {
        Database db;
        if (!OpenTransactions(db)) return std::nullopt;
        return TransactionRepository::LoadSeasonsWithType(db, runId, type);
    };
    // The season is a year as listed by the two season reads above.
    reader.transactions = [](int32_t runId, int32_t season) -> std::optional<std::vector<Transaction>> {
        Database db;
        if (!OpenTransactions(db)) return std::nullopt;
        return TransactionRepository::LoadTransactions(db, runId, season);
    };
    return reader;
}
