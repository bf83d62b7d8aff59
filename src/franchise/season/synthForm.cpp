// Synthesised streak figures.
#include "franchise/season/synthForm.h"

namespace {

// Turns a grade, a rating and a hash into streak figures by integer arithmetic alone, with
// separate shifts of the hash setting length, size and kind.
constexpr uint32_t kKindSalt = 0x9E3779B1u;

}  // namespace

FormLine SynthForm(int32_t grade, int32_t overall, uint32_t hash) {
    FormLine f;
    f.grade = grade;
    if (grade == 0) return f;
    // Gives 4 to 8 games.
    f.games = static_cast<int32_t>((hash >> 4) % 5u) + 4;
    // Saved grades may hold any int; past 3 they read as the strongest streak.
    const int32_t m = grade > 3 || grade < -3 ? 3 : (grade < 0 ? -grade : grade);
    const int32_t k = static_cast<int32_t>((hash >> 12) & 7u);
    const int32_t d = k % 3;
    if (grade < 0) {
        if (m == 1) f.plusMinus = -2 - static_cast<int32_t>((hash >> 12) & 1u);
        else if (m == 2) f.plusMinus = -4 - d;
        else f.plusMinus = -7 - d;
        return f;
    }
    int32_t points = 0;
    // Division drops the remainder: overall 85 with k = 4 gives 2 + 3 + 1 = 6 points.
    if (m == 1) points = overall / 30 + 3 + k % 3;
    else if (m == 2) points = overall / 22 + 5 + k % 4;
    else points = overall / 16 + 8 + k % 5;
    const uint32_t h = ((hash * kKindSalt) >> 22) % 10u;
    f.points = points;
    if (h <= 4) {
        f.kind = 0;
        f.goals = (points + 1) / 2;
        f.assists = points - f.goals;
    } else if (h <= 6) {
        f.kind = 1;
        f.goals = (2 * points + 1) / 3;
        f.assists = points - f.goals;
    } else if (h <= 8) {
        f.kind = 2;
        f.assists = (2 * points + 1) / 3;
        f.goals = points - f.assists;
    } else {
        f.kind = 3;
        // This kind trades points for plus-minus: 12 points become 8, split into 24 / 9 = 2 goals
        // and 6 assists, and magnitude 2 with d = 1 gives +7.
        f.points = (2 * points) / 3;
        f.goals = (2 * points) / 9;
        f.assists = f.points - f.goals;
        f.plusMinus = d + 2 * m + 2;
    }
    return f;
}
