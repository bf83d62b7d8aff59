// Reading the nation out of a national team id.
#include "league/nationalTeamId.h"

std::string NationCodeFromTeamId(const std::string& teamId) {
    std::string rest;
    if (teamId.rfind("intlw_", 0) == 0) rest = teamId.substr(6);
    else if (teamId.rfind("intl_", 0) == 0) rest = teamId.substr(5);
    else return std::string();
    for (char& c : rest)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return rest;
}
