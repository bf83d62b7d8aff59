// The configuration of a LAN match started from the network lobby or the
// command line: two clubs, both in their home jerseys and on the keyboard,
// and the role, port and host text the match's networking starts from.
#pragma once

#include <cstdint>
#include <string>

#include "engine/commandLine.h"
#include "match/exhibitionConfig.h"

// The clubs of a match started by "--host" or "--join".
inline constexpr const char* kLanLaunchHome = "carolina";
inline constexpr const char* kLanLaunchAway = "vegas";
inline constexpr const char* kLanLaunchLeague = "TOP_LEAGUE";

// firstId plays at home; names and abbreviations come from the club list.
ExhibitionConfig LanMatchConfig(NetRole role, const std::string& firstId, const std::string& secondId,
                                const std::string& league, std::uint16_t port, const std::string& host);

// The match of a launch request: a host listens on the request's port with
// no host text; a client joins the request's host and port.
ExhibitionConfig LanLaunchConfig(const norvik::LanLaunchRequest& request);
