// LAN match configurations.
#include "screens/online/lanLaunchModel.h"

#include "league/teamRepository.h"

// Fills an ExhibitionConfig for a networked match from two club ids, looking up their names and
// abbreviations; the launch function calls it with fixed clubs and the request's role and port.
// Fields not set here keep the config's defaults.
ExhibitionConfig LanMatchConfig(NetRole role, const std::string& firstId, const std::string& secondId,
                                const std::string& league, std::uint16_t port, const std::string& host) {
    ExhibitionConfig c;
    c.homeId = firstId;
    c.awayId = secondId;
    c.homeName = ClubNameFor(firstId);
    c.awayName = ClubNameFor(secondId);
    c.homeAbbr = ClubAbbrFor(firstId);
    c.awayAbbr = ClubAbbrFor(secondId);
    c.homeJersey = "Home";
    c.awayJersey = "Home";
    c.homeControl = "Keyboard";
    c.awayControl = "Keyboard";
    c.league = league;
    c.netRole = role;
    c.port = port;
    c.host = host;
    return c;
}

ExhibitionConfig LanLaunchConfig(const norvik::LanLaunchRequest& request) {
    // Both roles pass the same clubs in the same order, so host and client agree on who is at
    // home.
    if (request.hostRole)
        return LanMatchConfig(NetRole::Host, kLanLaunchHome, kLanLaunchAway, kLanLaunchLeague, request.port, "");
    return LanMatchConfig(NetRole::Client, kLanLaunchHome, kLanLaunchAway, kLanLaunchLeague, request.port,
                          request.hostAddress);
}
