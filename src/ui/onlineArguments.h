// The argument record of the online league's joiner lobby, kept SDL-free.
#pragma once

#include <string>

// JOIN LEAGUE (ONLINE): the GM name typed in the network lobby.
struct OnlineJoin {
    std::string gmName;
};
