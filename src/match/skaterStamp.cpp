// The rating arithmetic of stamping a skater. Wide sums and explicit clamps,
// so ratings from a damaged save can neither overflow nor escape 1..99.
#include "match/skaterStamp.h"

#include <algorithm>

namespace {

std::int32_t Clamp99(std::int64_t v) { return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, 1, 99)); }

// r / 100 with r capped at 100; a negative rating takes the fallback.
bool Share(std::int32_t rating, float& p) {
    // On false p is left untouched, so callers must take their fallback and not read it.
    if (rating < 0) return false;
    p = static_cast<float>(std::min(rating, 100)) / 100.0f;
    return true;
}

// The average of two ratings (integer division, capped at 100); a sum below
// -1 takes the fallback.
bool PairShare(std::int32_t a, std::int32_t b, float& p) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    // A sum of exactly -1 passes, because -1 / 2 truncates to 0. Ratings 81 and 70 give 151 / 2 =
    // 75, a share of 0.75.
    if (sum < -1) return false;
    p = static_cast<float>(std::min<std::int64_t>(sum / 2, 100)) / 100.0f;
    return true;
}

float Rated(std::int32_t rating, float base, float span) {
    float p = 0.0f;
    // A negative rating ends at base, just as 0 does. With base 190 and span 70, a rating of 80
    // gives 246; a negative span makes the value fall as the rating rises.
    return Share(rating, p) ? base + span * p : base;
}

bool Favoured(int kind, int index) {
    switch (kind) {
        case 1: return index == 4 || index == 7 || index == 8;   // Offense, ShotPower, ShotAccuracy
        case 2: return index == 4 || index == 5 || index == 6;   // Offense, Passing, PuckControl
        case 3: return index == 4 || index == 12 || index == 13;  // Offense, Defense, StickChecking
        default: return true;
    }
}

}  // namespace

int FormStep(int grade) {
    if (grade >= 3) return 11;
    if (grade == 2) return 7;
    if (grade == 1) return 4;
    if (grade == 0) return 0;
    if (grade == -1) return -4;
    if (grade == -2) return -7;
    return -11;
}

SkaterRatings FormAdjustedRatings(const SkaterRatings& ratings, int grade, int kind) {
    const int full = FormStep(grade);
    // Grade 0 returns the ratings as they came, without holding them to 1..99.
    if (full == 0) return ratings;
    // One is added away from zero before the division, which truncates toward zero: 11 becomes 6,
    // 7 becomes 4, 4 stays at 2, and the cold steps mirror these.
    const int half = full > 0 ? (full + 1) / 2 : (full - 1) / 2;
    SkaterRatings out = ratings;
    for (int i = 0; i < SkaterRatings::kCount; ++i)
        out[i] = Clamp99(static_cast<std::int64_t>(ratings[i]) + (Favoured(kind, i) ? full : half));
    return out;
}

SkaterRatings HotGroupRatings(const SkaterRatings& ratings) {
    SkaterRatings out = ratings;
    for (int i = 0; i < SkaterRatings::kCount; ++i) out[i] = Clamp99(static_cast<std::int64_t>(ratings[i]) + 2);
    return out;
}

SkaterRatings ClutchBoostedRatings(const SkaterRatings& ratings, int overall, StarThresholds t, bool late) {
    // Both thresholds are strict: an overall equal to t.low gains nothing, and one equal to t.high
    // gains 4.
    if (!(overall > t.low) || !late) return ratings;
    const int boost = overall > t.high ? 7 : 4;
    SkaterRatings out = ratings;
    for (int i = 0; i < SkaterRatings::kCount; ++i) {
        // Endurance is skipped altogether, so it is not clamped either.
        if (i == kEnduranceIndex) continue;
        out[i] = Clamp99(static_cast<std::int64_t>(ratings[i]) + boost);
    }
    return out;
}

std::int32_t BodyTypeFor(int heightInches, int weightPounds) {
    // Index 4 is the middle weight of the middle height band. Leaving here also keeps a zero
    // height out of the division below.
    if (heightInches < 55 || heightInches > 90) return 4;
    // The height picks a band starting at 0, 3 or 6, and the weight adds 0 to 2 within it. An
    // implausible weight takes the band's middle.
    std::int32_t base = heightInches <= 67 ? 0 : (heightInches <= 77 ? 3 : 6);
    if (weightPounds < 90 || weightPounds > 320) return base + 1;
    // Pounds per inch: 200 over 73 is about 2.74, between the limits, so 3 + 1 = 4; 220 over 73 is
    // about 3.01, giving 5.
    const float q = static_cast<float>(weightPounds) / static_cast<float>(heightInches);
    if (q <= 2.45f) return base;
    if (q >= 2.9f) return base + 2;
    return base + 1;
}

void StampAbilities(OnIceSkater& s, const SkaterRatings& r, const AbilityBases& b) {
    s.ratedMaxSpeed = Rated(r.Speed, 190.0f, 70.0f);
    s.ratedAccel = Rated(r.Acceleration, 500.0f, 250.0f);
    s.ratedDrag = Rated(r.Agility, 4.8f, -1.2f);
    s.shotSpeed = Rated(r.ShotPower, 460.0f, 160.0f);
    s.passSpeed = Rated(r.Passing, 280.0f, 100.0f);
    s.checkPower = Rated(r.Strength, 210.0f, 100.0f);
    float p = 0.0f;
    // Share fills p in the condition before the branch reads it. The fallback equals a share of 0;
    // the factor runs from 0.85 to 1.15, so a rating of 50 leaves the base as it is.
    s.shotReach = Share(r.Offense, p) ? b.shotReach * (0.85f + 0.3f * p) : b.shotReach * 0.85f;
    // Here a better rating shrinks the value: a base of 0.5 falls from 0.6 at rating 0 to 0.4 at
    // 100.
    s.shotSpread = Share(r.ShotAccuracy, p) ? b.shotSpread * (1.2f - 0.4f * p) : b.shotSpread * 1.2f;
    s.reactionTime = Share(r.Defense, p) ? b.reaction * (1.1f - 0.2f * p) : b.reaction * 1.1f;
    s.pokeReach = Share(r.StickChecking, p) ? b.pokeReach * (0.85f + 0.3f * p) : b.pokeReach * 0.85f;
    s.offenseSkill = Share(r.Offense, p) ? p : 0.0f;
    s.defenseRange = Rated(r.Defense, 110.0f, 90.0f);
    s.defenseSkill = Share(r.Defense, p) ? p : 0.0f;
    // Agility 80 and Defense 60 average to 70, so the loss is 95 - 21 = 74.
    s.turnLoss = PairShare(r.Agility, r.Defense, p) ? 95.0f - 30.0f * p : 95.0f;
    s.aggression = Rated(r.Aggression, 0.2f, 0.7f);
    s.carryScale = PairShare(r.Speed, r.PuckControl, p) ? 0.85f + 0.3f * p : 0.85f;
    // These copies must follow the rated values above, or the skating component would keep the
    // previous stamp's numbers.
    s.component.maxSpeed = s.ratedMaxSpeed;
    s.component.accel = s.ratedAccel;
    s.component.drag = s.ratedDrag;
}
