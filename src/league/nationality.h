// The 62 nations a player can come from, and their three-letter codes.
#pragma once

#include <cstdint>
#include <string_view>

// Values are stored in memory; the database and save files hold the code.
// The order never changes: saves and generated players depend on it.
enum class Nationality : std::int32_t {
    CAN = 0, USA, SWE, FIN, RUS, CZE, SVK, GER, SUI, NOR,
    DEN, LAT, BLR, UKR, FRA, AUT, GBR, JPN, KOR, CHN,
    MEX, IND, BRA, EGY, BAN, PAK, TUR, ARG, PHI, NGR,
    IRN, IRQ, KSA, CIV, GHA, AFG, COL, KEN, VIE, ARM,
    POL, ITA, DOM, CHI, THA, TUN, SUD, BUL, MLI, YEM,
    SEN, ZAM, KUW, ETH, MAR, UGA, ECU, ESP, MYA, ALG,
    TAN, PRK,
};

inline constexpr int kNationalityCount = 62;

// The three-letter code ("CAN" .. "PRK"); "---" for a value outside 0..61.
// Points at static text the caller does not own.
const char* NationalityCode(Nationality nation);

// The display name ("Canada" .. "North Korea"); "" for a value outside 0..61.
// Points at static text the caller does not own.
const char* NationalityName(Nationality nation);

// Inverse of NationalityCode: exact, case-sensitive match in value order;
// any text that is no code gives CAN.
Nationality NationalityFromCode(std::string_view code);

// True when the text is exactly one of the 62 codes; `out` then holds it.
bool TryNationalityFromCode(std::string_view code, Nationality& out);

inline constexpr int NationalityIndex(Nationality nation) { return static_cast<int>(nation); }
