// The regional skin-tone tables and the draw from a player key.
#include "league/skinTones.h"

#include "league/generatorHash.h"

namespace {

constexpr ToneWeights kCanada{50, 24, 12, 8, 4, 2};
constexpr ToneWeights kUSA{42, 24, 14, 10, 6, 4};
constexpr ToneWeights kNordicBaltic{70, 24, 4, 2, 0, 0};
constexpr ToneWeights kCentralEastEurope{60, 32, 6, 2, 0, 0};
constexpr ToneWeights kMediterranean{30, 40, 24, 5, 1, 0};
constexpr ToneWeights kEastAsia{30, 45, 20, 4, 1, 0};
constexpr ToneWeights kMestizo{8, 18, 38, 26, 8, 2};
constexpr ToneWeights kAndean{8, 20, 36, 26, 8, 2};
constexpr ToneWeights kSouthAsia{6, 16, 32, 30, 12, 4};
constexpr ToneWeights kBrazil{20, 22, 25, 20, 9, 4};
constexpr ToneWeights kNorthAfrica{10, 24, 34, 22, 8, 2};
constexpr ToneWeights kWestAsia{18, 32, 32, 14, 3, 1};
constexpr ToneWeights kArgentina{38, 40, 17, 4, 1, 0};
constexpr ToneWeights kWestAfrica{0, 0, 2, 12, 42, 44};
constexpr ToneWeights kEastAfrica{1, 3, 10, 28, 34, 24};
constexpr ToneWeights kSoutheastAsia{14, 30, 36, 16, 3, 1};
constexpr ToneWeights kCaribbean{4, 10, 22, 30, 20, 14};

// Indexed by the Nationality value.
constexpr const ToneWeights* kByNation[kNationalityCount] = {
    &kCanada,            // CAN
    &kUSA,               // USA
    &kNordicBaltic,      // SWE
    &kNordicBaltic,      // FIN
    &kCentralEastEurope, // RUS
    &kCentralEastEurope, // CZE
    &kCentralEastEurope, // SVK
    &kCentralEastEurope, // GER
    &kCentralEastEurope, // SUI
    &kNordicBaltic,      // NOR
    &kNordicBaltic,      // DEN
    &kNordicBaltic,      // LAT
    &kCentralEastEurope, // BLR
    &kCentralEastEurope, // UKR
    &kMediterranean,     // FRA
    &kCentralEastEurope, // AUT
    &kCentralEastEurope, // GBR
    &kEastAsia,          // JPN
    &kEastAsia,          // KOR
    &kEastAsia,          // CHN
    &kMestizo,           // MEX
    &kSouthAsia,         // IND
    &kBrazil,            // BRA
    &kNorthAfrica,       // EGY
    &kSouthAsia,         // BAN
    &kSouthAsia,         // PAK
    &kWestAsia,          // TUR
    &kArgentina,         // ARG
    &kMestizo,           // PHI
    &kWestAfrica,        // NGR
    &kWestAsia,          // IRN
    &kWestAsia,          // IRQ
    &kWestAsia,          // KSA
    &kWestAfrica,        // CIV
    &kWestAfrica,        // GHA
    &kWestAsia,          // AFG
    &kAndean,            // COL
    &kEastAfrica,        // KEN
    &kSoutheastAsia,     // VIE
    &kWestAsia,          // ARM
    &kCentralEastEurope, // POL
    &kMediterranean,     // ITA
    &kCaribbean,         // DOM
    &kAndean,            // CHI
    &kSoutheastAsia,     // THA
    &kNorthAfrica,       // TUN
    &kWestAfrica,        // SUD
    &kCentralEastEurope, // BUL
    &kWestAfrica,        // MLI
    &kWestAsia,          // YEM
    &kWestAfrica,        // SEN
    &kEastAfrica,        // ZAM
    &kWestAsia,          // KUW
    &kEastAfrica,        // ETH
    &kNorthAfrica,       // MAR
    &kEastAfrica,        // UGA
    &kAndean,            // ECU
    &kMediterranean,     // ESP
    &kSoutheastAsia,     // MYA
    &kNorthAfrica,       // ALG
    &kEastAfrica,        // TAN
    &kEastAsia,          // PRK
};

}  // namespace

const ToneWeights& ToneWeightsFor(Nationality nation) {
    const int index = NationalityIndex(nation);
    if (index < 0 || index >= kNationalityCount) return kMixed;
    return *kByNation[index];
}

std::int32_t ToneFromNationality(Nationality nation, std::uint64_t key) {
    const std::int32_t r = static_cast<std::int32_t>(gen::Fmix64(key) % 100u);
    const ToneWeights& weights = ToneWeightsFor(nation);
    std::int32_t sum = 0;
    for (int t = 0; t < kSkinToneCount; ++t) {
        sum += weights[static_cast<std::size_t>(t)];
        if (r < sum) return t;
    }
    return kSkinToneCount - 1;
}

std::int32_t ResolveSkinTone(std::int32_t storedTone, Nationality nation, std::uint64_t key) {
    if (storedTone >= 0 && storedTone < kSkinToneCount) return storedTone;
    return ToneFromNationality(nation, key);
}
