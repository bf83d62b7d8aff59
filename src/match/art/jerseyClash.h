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
// The two colours a skater shows in that jersey: the body and the trim (the
// sprites' second shade, almost as much of a skater as the body).
bool JerseyColours(const std::string& clubId, const std::string& jersey, Rgb& body, Rgb& trim);

// How different two sides look, the smaller of two readings: their body
// colours against each other, and their two colours as a pair whatever
// part each covers (navy with white trim against white with navy trim reads
// as alike). Very large when either club has no scheme.
float JerseyDifference(const std::string& homeId, const std::string& homeJersey, const std::string& awayId,
                       const std::string& awayJersey);

// The two sides look alike: their difference is small. Never when either
// club has no scheme.
bool JerseysClash(const std::string& homeId, const std::string& homeJersey, const std::string& awayId,
                  const std::string& awayJersey);

// The jersey the side of `clubId` wears instead of `jersey` so that it no
// longer looks like the other side: the first of its own order ("Home",
// "Away", "Alternate" at home; "Away", "Home", "Alternate" away) that does
// not clash. The jersey it had when there is no clash, or when every one
// clashes.
std::string JerseyAvoidingClash(bool home, const std::string& clubId, const std::string& jersey,
                                const std::string& otherId, const std::string& otherJersey);

// Of the three jerseys of the side of `clubId`, the one that differs most
// from the other side's; on equal differences the first of its own order,
// which is also the answer when the clubs have no schemes.
std::string JerseyDifferingMost(bool home, const std::string& clubId, const std::string& otherId,
                                const std::string& otherJersey);

}  // namespace rink
