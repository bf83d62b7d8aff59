// A fresh league database file in a temporary working folder, with small
// readers for checking what the player store wrote.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "league/database.h"
#include "support/tempBase.h"

class PlayerStoreFixture : public testsupport::TempBase {
protected:
    void SetUp() override {
        TempBase::SetUp();
        ASSERT_TRUE(db.open("qel.db"));
    }
    void TearDown() override {
        db.close();
        TempBase::TearDown();
    }

    // The first cell of the first row, or "<none>" when no row came back.
    std::string One(const std::string& sql) {
        const DbRows rows = db.query(sql);
        return rows.empty() || rows[0].empty() ? "<none>" : rows[0][0];
    }
    int Count(const std::string& table) { return std::stoi(One("SELECT COUNT(*) FROM " + table + ";")); }

    // Every row of the player tables as one text, to show that nothing changed.
    std::string Digest() {
        std::string out;
        for (const char* table : {"Players", "PlayerAttributes", "GoalieAttributes", "TeamRosters", "RosterMeta",
                                  "LibraryKeyMark"}) {
            out += std::string("#") + table + "\n";
            for (const DbRow& row : db.query(std::string("SELECT * FROM ") + table + " ORDER BY rowid;")) {
                for (const std::string& cell : row) out += cell + "|";
                out += "\n";
            }
        }
        return out;
    }

    Database db;
};
