// The one money text of the game, shared by the domain's sentences and every
// screen: amounts are held in thousands of dollars.
#pragma once

#include <string>

// "$0", "$250K" below a million, "$1.9M" (one truncated decimal) from a
// million, negatives with a leading "-".
std::string MoneyLabel(long long amountThousands);
