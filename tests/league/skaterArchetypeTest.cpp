// The archetype a set of skater ratings resembles most.
#include <gtest/gtest.h>

#include "league/rosterGenerator.h"
#include "league/skaterArchetype.h"

namespace {

TEST(SkaterArchetype, EachShapeOnAFlatBaseIsItsOwnArchetype) {
    for (int a = 0; a < kArchetypeCount; ++a) {
        const auto shape = ArchetypeShape(static_cast<Archetype>(a));
        SkaterRatings r;
        for (int k = 0; k < SkaterRatings::kCount; ++k) r[k] = 60 + shape[static_cast<std::size_t>(k)];
        EXPECT_EQ(ClassifySkater(r), static_cast<Archetype>(a)) << a;
        // Moving every rating by the same amount keeps the fit.
        for (int k = 0; k < SkaterRatings::kCount; ++k) r[k] += 17;
        EXPECT_EQ(ClassifySkater(r), static_cast<Archetype>(a)) << a;
    }
}

TEST(SkaterArchetype, FlatRatingsTieAtZeroAndGoToTheSniper) {
    SkaterRatings r;
    for (int k = 0; k < SkaterRatings::kCount; ++k) r[k] = 71;
    EXPECT_EQ(ClassifySkater(r), Archetype::Sniper);
}

}  // namespace
