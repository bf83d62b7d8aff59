// National team ids: "intl_" (men) or "intlw_" (women) followed by the
// nation's code in lower case.
#pragma once

#include <string>

// The upper-case nation code of a national team id (the "intlw_" prefix is
// tried first, then "intl_"); empty for every other id.
std::string NationCodeFromTeamId(const std::string& teamId);
