// Which rink a match is played on, from its home club.
#pragma once

#include <string>

#include "match/rinkGeometry.h"

// International for a national team ("intl_" or "intlw_" and a code) and for
// a club the built-in table places in "EURO" or "WOMEN_EURO"; North American
// otherwise, an unknown id included.
RinkType RinkTypeForHome(const std::string& homeId);
