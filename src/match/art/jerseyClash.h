// Whether the two sides' jerseys look alike on the ice, and the jersey a
// side changes to so that they do not: the rule wherever the program, not
// the person, dresses the sides, and the warning where the person dresses
// both.
#pragma once

#include <string>

#include "league/jerseyRegistry.h"

namespace rink {

// The colour most of a skater shows in that jersey of that club: what the
// sprites' main shade turns into. Nothing when the club has no scheme.
bool JerseyBodyColour(const std::string& clubId, const std::string& jersey, Rgb& colour);

// The two sides look alike: their body colours lie close together. Never
// when either club has no scheme.
bool JerseysClash(const std::string& homeId, const std::string& homeJersey, const std::string& awayId,
                  const std::string& awayJersey);

// The jersey the side of `clubId` wears instead of `jersey` so that it no
// longer looks like the other side: the first of its own order ("Home",
// "Away", "Alternate" at home; "Away", "Home", "Alternate" away) that does
// not clash. The jersey it had when there is no clash, or when every one
// clashes.
std::string JerseyAvoidingClash(bool home, const std::string& clubId, const std::string& jersey,
                                const std::string& otherId, const std::string& otherJersey);

}  // namespace rink
