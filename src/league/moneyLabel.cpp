/*
 * Formats a signed amount held in thousands as a short dollar label; the sign is split off first,
 * so both ranges format a plain magnitude.
 */
#include "league/moneyLabel.h"

std::string MoneyLabel(long long amount) {
    if (amount == 0) return "$0";
    const std::string sign = amount < 0 ? "-" : "";
    // Unsigned magnitude so the most negative amount cannot overflow.
    const unsigned long long a =
        amount < 0 ? 0ULL - static_cast<unsigned long long>(amount) : static_cast<unsigned long long>(amount);
    // 999 gives "$999K" and 1000 is the first to give "$1.0M".
    if (a <= 999) return sign + "$" + std::to_string(a) + "K";
    // Integer division cuts the decimal instead of rounding: -1950 gives 1 and 950 / 100 = 9, so
    // "-$1.9M".
    return sign + "$" + std::to_string(a / 1000) + "." + std::to_string((a % 1000) / 100) + "M";
}
