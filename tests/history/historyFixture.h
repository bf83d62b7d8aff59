// Shared helpers of the history archive tests: a fixture with the archive open
// in its own temporary base, schema dumps, a trigger that makes the nth
// insert fail, and small builders of season lines.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "franchise/seasonStats.h"
#include "history/historyArchive.h"
#include "league/database.h"
#include "support/tempBase.h"

namespace historytest {

class ArchiveTest : public testsupport::TempBase {
protected:
    void SetUp() override {
        TempBase::SetUp();
        ASSERT_TRUE(OpenHistoryArchive(db));
    }
    void TearDown() override {
        db.close();
        TempBase::TearDown();
    }

    // One cell of a query, "" when there is no row.
    std::string One(const std::string& sql) {
        const DbRows rows = db.query(sql);
        return rows.empty() || rows[0].empty() ? std::string() : rows[0][0];
    }
    int Count(const std::string& table) { return std::stoi(One("SELECT COUNT(*) FROM " + table + ";")); }

    // Columns of a table as "name type default" lines, in table order.
    std::vector<std::string> Columns(const std::string& table) {
        std::vector<std::string> out;
        for (const DbRow& row : db.query("PRAGMA table_info(" + table + ");")) {
            std::string line = row[1] + " " + row[2];
            if (!row[4].empty()) line += " DEFAULT " + row[4];
            if (row[5] != "0") line += " PK";
            out.push_back(line);
        }
        return out;
    }

    // The whole schema as SQLite keeps it, for "nothing changed" checks.
    DbRows Schema() { return db.query("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY type, name;"); }

    // The file's bytes; a statement that wrote nothing leaves them as they were.
    std::string FileBytes() { return ReadFile("data/custom/history.db"); }

    // Makes the nth insert into the table from now on fail (n = 1 is the next).
    void FailNthInsert(const std::string& table, int n) {
        const int failAt = Count(table) + n - 1;
        ASSERT_TRUE(db.exec("CREATE TRIGGER FailNth" + table + " BEFORE INSERT ON " + table +
                            " WHEN (SELECT COUNT(*) FROM " + table + ") >= " + std::to_string(failAt) +
                            " BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
    }
    void DropFailTrigger(const std::string& table) { ASSERT_TRUE(db.exec("DROP TRIGGER FailNth" + table + ";")); }

    Database db;
};

// A season line of either kind with just its identity.
template <class Line>
Line LineOf(const std::string& club, int number, const std::string& name, uint64_t key) {
    Line line;
    line.club = club;
    line.number = number;
    line.name = name;
    line.key = key;
    return line;
}

// The same, having played one game.
inline SeasonSkaterLine Skater(const std::string& club, int number, const std::string& name, uint64_t key) {
    SeasonSkaterLine s = LineOf<SeasonSkaterLine>(club, number, name, key);
    s.gamesPlayed = 1;
    return s;
}

inline SeasonGoalieLine Goalie(const std::string& club, int number, const std::string& name, uint64_t key) {
    SeasonGoalieLine g = LineOf<SeasonGoalieLine>(club, number, name, key);
    g.gamesPlayed = 1;
    return g;
}

// A one-game table with the given skater and goalie lines.
inline SeasonStatTable GameLines(std::vector<SeasonSkaterLine> skaters, std::vector<SeasonGoalieLine> goalies = {}) {
    SeasonStatTable t;
    t.skaters = std::move(skaters);
    t.goalies = std::move(goalies);
    return t;
}

}  // namespace historytest
