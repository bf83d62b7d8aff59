// The rating names, one table per kind of player.
#include "league/attributeRows.h"

#include <array>

namespace {

// Pairs each rating with its label by index, through one template shared by skaters and goalies.
// The labels must therefore stand in the index order of the rating records.
constexpr std::array<const char*, SkaterRatings::kCount> kSkaterLabels = {
    "Speed",     "Acceleration", "Agility",  "Endurance",  "Offense", "Passing", "Puck Control",
    "Shot Power", "Shot Accuracy", "Checking", "Strength", "Aggression", "Defense", "Stick Checking"};
constexpr std::array<const char*, GoalieRatings::kCount> kGoalieLabels = {"Reflexes", "Positioning", "Glove",
                                                                          "Rebound Control", "Angles"};

// N comes from the label table and also bounds the ratings read, so a table must have a label for
// each rating.
template <typename Ratings, std::size_t N>
std::vector<AttributeRow> RowsOf(const Ratings& ratings, const std::array<const char*, N>& labels) {
    std::vector<AttributeRow> rows;
    rows.reserve(N);
    for (std::size_t i = 0; i < N; ++i) rows.push_back(AttributeRow{labels[i], ratings[static_cast<int>(i)]});
    return rows;
}

}  // namespace

std::vector<AttributeRow> SkaterAttributeRows(const SkaterRatings& ratings) { return RowsOf(ratings, kSkaterLabels); }

std::vector<AttributeRow> GoalieAttributeRows(const GoalieRatings& ratings) { return RowsOf(ratings, kGoalieLabels); }
