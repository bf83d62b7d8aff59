// Ratings as named rows, in the order of the rating records.
#include "league/attributeRows.h"

#include <gtest/gtest.h>

namespace {

// Checks that skater and goalie ratings become label and value rows in a fixed order, by setting
// known ratings and comparing the rows at the matching positions.
TEST(AttributeRows, SkaterRowsNameEachRatingInRecordOrder) {
    SkaterRatings ratings;
    // Distinct values tie each row to its rating: index 6 holds 16, so the Puck Control row must
    // show 16, and two swapped ratings would be noticed.
    for (int i = 0; i < SkaterRatings::kCount; ++i) ratings[i] = 10 + i;
    const std::vector<AttributeRow> rows = SkaterAttributeRows(ratings);
    const char* const labels[] = {"Speed",      "Acceleration",  "Agility",  "Endurance", "Offense",
                                  "Passing",    "Puck Control",  "Shot Power", "Shot Accuracy", "Checking",
                                  "Strength",   "Aggression",    "Defense",  "Stick Checking"};
    ASSERT_EQ(rows.size(), 14u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].label, labels[i]);
        EXPECT_EQ(rows[i].value, static_cast<int>(10 + i));
    }
}

TEST(AttributeRows, GoalieRowsNameTheFiveRatings) {
    GoalieRatings ratings;
    ratings.ReboundControl = 91;
    const std::vector<AttributeRow> rows = GoalieAttributeRows(ratings);
    ASSERT_EQ(rows.size(), 5u);
    // Reflexes was never set, so 60 is the default of a fresh record.
    EXPECT_EQ(rows[0], (AttributeRow{"Reflexes", 60}));
    EXPECT_EQ(rows[3], (AttributeRow{"Rebound Control", 91}));
    EXPECT_EQ(rows[4].label, "Angles");
}

}  // namespace
