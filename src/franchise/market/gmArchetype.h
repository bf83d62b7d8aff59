// The kind of general manager a computer-run club has, from where it stands
// in its league (and one club in eight made aggressive by a seeded hash):
// its label, the factor its contract offers carry and its trading biases.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct Standings;

// 0..3; any other value is neutral.
enum class GmArchetype : int32_t {
    GoingForIt = 0,
    Rebuilding = 1,
    Developing = 2,
    Aggressive = 3,
};

// "GOING FOR IT", "REBUILDING", "DEVELOPING", "AGGRESSIVE"; "" for another value.
const char* GmArchetypeLabel(GmArchetype archetype);

// The factor on the market salary of the club's contract offers: 1.625,
// 0.8333333333333334, 0.6923076923076923, 2.0; 1.0 for another value.
double GmOfferFactor(GmArchetype archetype);

// The biases of a general manager in trades.
struct GmPersonality {
    int32_t veteranBonus = 0;      // per received player older than 30
    int32_t youthBonus = 0;        // per received player aged 23 or younger
    int32_t pickBonus = 0;         // per received draft pick
    int32_t demand = 0;            // surplus wanted; lowers both verdict thresholds
    int32_t contractWeight = 100;  // percent weight of received contracts' drag
};

// The preset of an archetype; the neutral {0, 0, 0, 0, 100} for another value.
GmPersonality GmPersonalityFor(GmArchetype archetype);

// The club's archetype in the standings: none at all gives DEVELOPING; else
// AGGRESSIVE when (FNV-1a(club) xor LCG(seed)) mod 8 is 0; else by thirds of
// the sorted table (a club not in it sits at place n / 2).
GmArchetype ArchetypeForClub(const Standings& standings, const std::string& club, uint32_t seed);

// The same in two steps, for a caller asking about one club with many seeds:
// where the club stands (its index in the sorted table, n / 2 when absent, of
// n clubs), taken once, then the archetype at that place for each seed.
struct GmTablePlace {
    size_t place = 0;
    size_t clubs = 0;
};
GmTablePlace GmPlaceOf(const Standings& standings, const std::string& club);
GmArchetype ArchetypeAtPlace(const GmTablePlace& at, const std::string& club, uint32_t seed);
