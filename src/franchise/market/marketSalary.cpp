// Market salaries and the money tests of the signing rules.
#include "franchise/market/marketSalary.h"

#include <algorithm>

int32_t MarketSalary(int overall, int32_t scale) {
    // Ratings up to 60 all land on the 700 floor; 80 gives 5000 + 700 = 5700.
    const int64_t base = std::max<int64_t>(0, 250 * int64_t{overall} - 15000) + 700;  // at most ~2^39
    const int64_t magnitude = scale < 0 ? -int64_t{scale} : int64_t{scale};
    // Dividing tests the product before it is formed; base is at least 700, so the scale's sign
    // alone picks the limit.
    if (magnitude != 0 && base > INT64_MAX / magnitude) return scale > 0 ? INT32_MAX : INT32_MIN;
    return static_cast<int32_t>(std::clamp<int64_t>(base * scale / 100, INT32_MIN, INT32_MAX));
}

int32_t EmergencySalaryLimit(int32_t scale) {
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{scale} * 1000 / 100, INT32_MIN, INT32_MAX));
}

bool HeldToContract(const Contract& c, int32_t marketSalary) {
    // Pay exactly equal to the market salary does not hold him.
    return c.years > 0 && c.id != 0 && IsOrdinaryContractType(c.type) && c.salary > marketSalary;
}

int64_t ScaledAmount(int64_t amount, int32_t scale) {
    const int64_t magnitude = scale < 0 ? -int64_t{scale} : int64_t{scale};
    // INT64_MIN has no positive counterpart, so negating it would overflow.
    const int64_t amountMagnitude = amount < 0 ? (amount == INT64_MIN ? INT64_MAX : -amount) : amount;
    if (magnitude != 0 && amountMagnitude > INT64_MAX / magnitude)
        return (amount < 0) == (scale < 0) ? INT64_MAX : INT64_MIN;
    // Truncation is toward zero: -5 at scale 50 is -250 / 100 = -2.
    return amount * scale / 100;
}
