// Telling look-alike jerseys apart by the two colours each side shows.
#include "match/art/jerseyClash.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "match/art/spriteRecolor.h"

namespace rink {

namespace {

// Below this weighted distance two sides read as the same team at a
// glance: white against the road white, navy against navy, navy and white
// against white and navy.
constexpr float kClashDistance = 110.0f;

// How much of a skater sprite each colour covers: the body's three shades
// against the trim's two, by their pixels in the base sprites.
constexpr float kBodyShare = 7.0f / 13.0f;
constexpr float kTrimShare = 6.0f / 13.0f;

constexpr float kUnknown = std::numeric_limits<float>::max();

const char* const kHomeOrder[3] = {"Home", "Away", "Alternate"};
const char* const kAwayOrder[3] = {"Away", "Home", "Alternate"};

const TeamJerseyColors* BaseScheme() {
    for (const TeamJerseyColors& s : JerseyTable())
        if (s.name == "base") return &s;
    return nullptr;
}

// Green weighs most and blue least in how different two colours look.
float Distance(Rgb a, Rgb b) {
    const float dr = static_cast<float>(a.r) - static_cast<float>(b.r);
    const float dg = static_cast<float>(a.g) - static_cast<float>(b.g);
    const float db = static_cast<float>(a.b) - static_cast<float>(b.b);
    return std::sqrt(2.0f * dr * dr + 4.0f * dg * dg + 3.0f * db * db);
}

// Each colour of one look against the nearest colour of the other, by the
// part of the skater it covers, both ways and averaged.
float PairDistance(Rgb bodyA, Rgb trimA, Rgb bodyB, Rgb trimB) {
    const auto nearest = [](Rgb c, Rgb x, Rgb y) { return std::min(Distance(c, x), Distance(c, y)); };
    const float ab = kBodyShare * nearest(bodyA, bodyB, trimB) + kTrimShare * nearest(trimA, bodyB, trimB);
    const float ba = kBodyShare * nearest(bodyB, bodyA, trimA) + kTrimShare * nearest(trimB, bodyA, trimA);
    return (ab + ba) / 2.0f;
}

// The bodies of the two looks differ, whatever the trims do.
bool BodiesApart(const std::string& homeId, const std::string& homeJersey, const std::string& awayId,
                 const std::string& awayJersey) {
    Rgb home, away;
    if (!JerseyBodyColour(homeId, homeJersey, home) || !JerseyBodyColour(awayId, awayJersey, away)) return false;
    return Distance(home, away) >= kClashDistance;
}

// The side's first jersey, in its own order, whose body differs from the
// other side's; empty when none does.
std::string BodiesApartFirst(bool home, const std::string& clubId, const std::string& otherId,
                             const std::string& otherJersey) {
    for (const char* option : home ? kHomeOrder : kAwayOrder) {
        const bool apart = home ? BodiesApart(clubId, option, otherId, otherJersey)
                                : BodiesApart(otherId, otherJersey, clubId, option);
        if (apart) return option;
    }
    return {};
}

}  // namespace

bool JerseyColours(const std::string& clubId, const std::string& jersey, Rgb& body, Rgb& trim) {
    const TeamJerseyColors* base = BaseScheme();
    const TeamJerseyColors* club = FindJerseyScheme(clubId);
    if (base == nullptr || club == nullptr || base->primary.empty() || base->secondary.empty()) return false;
    bool haveBody = false, haveTrim = false;
    for (const ColorSwap& swap : JerseyRemapBetween(*base, *club, jersey)) {
        if (!haveBody && swap.from == base->primary.front()) {
            body = swap.to;
            haveBody = true;
        } else if (!haveTrim && swap.from == base->secondary.front()) {
            trim = swap.to;
            haveTrim = true;
        }
    }
    return haveBody && haveTrim;
}

bool JerseyBodyColour(const std::string& clubId, const std::string& jersey, Rgb& colour) {
    Rgb trim;
    return JerseyColours(clubId, jersey, colour, trim);
}

float JerseyDifference(const std::string& homeId, const std::string& homeJersey, const std::string& awayId,
                       const std::string& awayJersey) {
    Rgb homeBody, homeTrim, awayBody, awayTrim;
    if (!JerseyColours(homeId, homeJersey, homeBody, homeTrim) || !JerseyColours(awayId, awayJersey, awayBody, awayTrim))
        return kUnknown;
    return std::min(Distance(homeBody, awayBody), PairDistance(homeBody, homeTrim, awayBody, awayTrim));
}

bool JerseysClash(const std::string& homeId, const std::string& homeJersey, const std::string& awayId,
                  const std::string& awayJersey) {
    return JerseyDifference(homeId, homeJersey, awayId, awayJersey) < kClashDistance;
}

std::string JerseyAvoidingClash(bool home, const std::string& clubId, const std::string& jersey,
                                const std::string& otherId, const std::string& otherJersey) {
    const auto clashes = [&](const std::string& mine) {
        return home ? JerseysClash(clubId, mine, otherId, otherJersey) : JerseysClash(otherId, otherJersey, clubId, mine);
    };
    if (!clashes(jersey)) return jersey;
    for (const char* option : home ? kHomeOrder : kAwayOrder)
        if (option != jersey && !clashes(option)) return option;
    // Two clubs of the same two colours: at least the bodies tell them apart.
    const std::string mine = BodiesApartFirst(home, clubId, otherId, otherJersey);
    return mine.empty() ? jersey : mine;
}

std::string JerseyDifferingMost(bool home, const std::string& clubId, const std::string& otherId,
                                const std::string& otherJersey) {
    const char* const* order = home ? kHomeOrder : kAwayOrder;
    std::string best = order[0];
    float most = -1.0f;
    for (int i = 0; i < 3; ++i) {
        const float d = home ? JerseyDifference(clubId, order[i], otherId, otherJersey)
                             : JerseyDifference(otherId, otherJersey, clubId, order[i]);
        if (d > most) {
            most = d;
            best = order[i];
        }
    }
    if (most >= kClashDistance) return best;
    // Nothing clear of a clash: a jersey whose body differs, if any.
    const std::string apart = BodiesApartFirst(home, clubId, otherId, otherJersey);
    return apart.empty() ? best : apart;
}

}  // namespace rink
