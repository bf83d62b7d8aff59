// The short league labels, and the records' skater columns.
#include <gtest/gtest.h>

#include <string>

#include "league/leagueTable.h"
#include "ui/leagueCodeLabel.h"
#include "ui/recordsColumns.h"

// Labels are compared as text, and "?" is the answer for any code without one, including the empty
// code.
TEST(LeagueCodeLabel, EveryLabelledLeagueAndNothingElse) {
    const struct {
        const char* code;
        const char* label;
    } cases[] = {
        {"TOP_LEAGUE", "TOP"},           {"FARM_LEAGUE_TIER_1", "FM1"},   {"FARM_LEAGUE_TIER_4", "FM4"},
        {"JUNIOR_TIER_2", "JR2"},        {"COLLEGE_TIER_1", "COL1"},      {"EURO", "EURO"},
        {"WOMEN_TOP_LEAGUE", "WTOP"},    {"WOMEN_JUNIOR_TIER_1", "WJR1"}, {"WOMEN_JUNIOR_TIER_2", "WJR2"},
        {"WOMEN_COLLEGE_TIER_2", "WCL2"}, {"WOMEN_EURO", "WEUR"},
        // Whole codes only, byte for byte.
        {"TOP", "?"},                    {"top_league", "?"},             {"TOP_LEAGUE ", "?"},
        {"", "?"},                       {"OTHER", "?"},                  {"INTL", "?"},
        {"WOMEN_OTHER", "?"},            {"WOMEN_INTL", "?"},
    };
    for (const auto& c : cases) EXPECT_EQ(ui::LeagueCode(c.code), c.label) << c.code;
    // Every league of the table but the four without a label has one.
    int labelled = 0;
    // The comparison adds 1 for a league with a label. The expected total follows the table's
    // size, so a league added there without a label fails this test even if the cases above are
    // left alone.
    for (const std::string& code : LeagueOrder()) labelled += ui::LeagueCode(code) != "?";
    EXPECT_EQ(labelled, static_cast<int>(LeagueOrder().size()) - 4);
}

// The size is an ASSERT because the checks below index up to 8. Headers are C strings, so
// EXPECT_STREQ compares their text and not their addresses.
TEST(RecordsColumns, TheSkaterTabsNineColumns) {
    const auto columns = ui::RecordsSkaterColumns();
    ASSERT_EQ(columns.size(), 9u);
    EXPECT_STREQ(columns[0].header, "PLAYER");
    EXPECT_FLOAT_EQ(columns[2].x, 0.4714f);
    EXPECT_STREQ(columns[6].header, "PTS");
    EXPECT_FLOAT_EQ(columns[8].x, 0.888f);
}
