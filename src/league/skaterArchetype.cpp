// Archetype fit: a correlation of the ratings with every shape, the best wins.
#include "league/skaterArchetype.h"

#include <cmath>
#include <cstdint>

#include "league/rosterGenerator.h"

Archetype ClassifySkater(const SkaterRatings& ratings) {
    constexpr int n = SkaterRatings::kCount;
    std::int64_t sum = 0;
    for (int k = 0; k < n; ++k) sum += ratings[k];
    const std::int64_t meanRating = sum / n;
    double best = -1e18;
    Archetype bestArchetype = Archetype::TwoWayForward;
    for (int a = 0; a < kArchetypeCount; ++a) {
        const auto shape = ArchetypeShape(static_cast<Archetype>(a));
        std::int64_t shapeSum = 0;
        for (int k = 0; k < n; ++k) shapeSum += shape[static_cast<std::size_t>(k)];
        const std::int64_t meanShape = shapeSum / n;
        double num = 0.0, den2 = 0.0;
        for (int k = 0; k < n; ++k) {
            const double p = static_cast<double>(shape[static_cast<std::size_t>(k)] - meanShape);
            num += static_cast<double>(ratings[k] - meanRating) * p;
            den2 += p * p;
        }
        // A flat shape would divide by zero; the tiny floor keeps its score finite.
        const double den = den2 > 1e-9 ? std::sqrt(den2) : 0.000031622776601683795;
        const double score = num / den;
        if (score > best) {
            best = score;
            bestArchetype = static_cast<Archetype>(a);
        }
    }
    return bestArchetype;
}
