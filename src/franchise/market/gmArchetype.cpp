// General-manager archetypes of computer-run clubs.
#include "franchise/market/gmArchetype.h"

#include "franchise/standings.h"

const char* GmArchetypeLabel(GmArchetype archetype) {
    switch (archetype) {
        case GmArchetype::GoingForIt: return "GOING FOR IT";
        case GmArchetype::Rebuilding: return "REBUILDING";
        case GmArchetype::Developing: return "DEVELOPING";
        case GmArchetype::Aggressive: return "AGGRESSIVE";
    }
    return "";
}

double GmOfferFactor(GmArchetype archetype) {
    switch (archetype) {
        case GmArchetype::GoingForIt: return 1.625;
        case GmArchetype::Rebuilding: return 0.8333333333333334;
        case GmArchetype::Developing: return 0.6923076923076923;
        case GmArchetype::Aggressive: return 2.0;
    }
    return 1.0;
}

GmPersonality GmPersonalityFor(GmArchetype archetype) {
    switch (archetype) {
        case GmArchetype::GoingForIt: return {10, -8, -10, 4, 35};
        case GmArchetype::Rebuilding: return {-8, 10, 12, 2, 150};
        case GmArchetype::Developing: return {-5, 10, 6, 0, 110};
        case GmArchetype::Aggressive: return {0, 2, 0, 14, 0};
    }
    return {};
}

GmTablePlace GmPlaceOf(const Standings& standings, const std::string& club) {
    // Every signing asks this, so the club's place in the sorted table is
    // counted rather than sorted for: a row's place after a stable sort is
    // the number of rows ranked above it plus the rows ranked level with it
    // that stand before it. Of several rows of the club the highest counts.
    const std::vector<StandingsRow>& rows = standings.rows;
    GmTablePlace at;
    at.clubs = rows.size();
    at.place = at.clubs / 2;
    bool found = false;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].club != club) continue;
        size_t place = 0;
        for (size_t j = 0; j < rows.size(); ++j) {
            if (j == i) continue;
            if (StandingsBetter(rows[j], rows[i]) || (j < i && !StandingsBetter(rows[i], rows[j]))) ++place;
        }
        if (!found || place < at.place) at.place = place;
        found = true;
    }
    return at;
}

GmArchetype ArchetypeAtPlace(const GmTablePlace& at, const std::string& club, uint32_t seed) {
    const size_t n = at.clubs;
    if (n == 0) return GmArchetype::Developing;
    uint32_t h = 2166136261u;
    for (char c : club) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    const uint32_t s = seed * 1664525u + 1013904223u;
    if ((h ^ s) % 8 == 0) return GmArchetype::Aggressive;
    if (at.place < n / 3) return GmArchetype::GoingForIt;
    if (at.place < 2 * n / 3) return GmArchetype::Developing;
    return GmArchetype::Rebuilding;
}

GmArchetype ArchetypeForClub(const Standings& standings, const std::string& club, uint32_t seed) {
    return ArchetypeAtPlace(GmPlaceOf(standings, club), club, seed);
}
