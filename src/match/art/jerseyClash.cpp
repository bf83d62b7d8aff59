// Telling look-alike jerseys apart by the colour each side shows most of.
#include "match/art/jerseyClash.h"

#include <cmath>

#include "match/art/spriteRecolor.h"

namespace rink {

namespace {

// Below this weighted distance two body colours read as the same team at a
// glance: white against the road white, navy against navy.
constexpr float kClashDistance = 110.0f;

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

}  // namespace

bool JerseyBodyColour(const std::string& clubId, const std::string& jersey, Rgb& colour) {
    const TeamJerseyColors* base = BaseScheme();
    const TeamJerseyColors* club = FindJerseyScheme(clubId);
    if (base == nullptr || club == nullptr || base->primary.empty()) return false;
    for (const ColorSwap& swap : JerseyRemapBetween(*base, *club, jersey)) {
        if (swap.from == base->primary.front()) {
            colour = swap.to;
            return true;
        }
    }
    return false;
}

bool JerseysClash(const std::string& homeId, const std::string& homeJersey, const std::string& awayId,
                  const std::string& awayJersey) {
    Rgb home, away;
    if (!JerseyBodyColour(homeId, homeJersey, home) || !JerseyBodyColour(awayId, awayJersey, away)) return false;
    return Distance(home, away) < kClashDistance;
}

std::string JerseyAvoidingClash(bool home, const std::string& clubId, const std::string& jersey,
                                const std::string& otherId, const std::string& otherJersey) {
    const auto clashes = [&](const std::string& mine) {
        return home ? JerseysClash(clubId, mine, otherId, otherJersey) : JerseysClash(otherId, otherJersey, clubId, mine);
    };
    if (!clashes(jersey)) return jersey;
    static const char* const kHomeOrder[3] = {"Home", "Away", "Alternate"};
    static const char* const kAwayOrder[3] = {"Away", "Home", "Alternate"};
    for (const char* option : home ? kHomeOrder : kAwayOrder)
        if (option != jersey && !clashes(option)) return option;
    return jersey;
}

}  // namespace rink
