// Three-letter codes and display names of the nations, in enumeration order.
#include "league/nationality.h"

#include <array>
#include <cstdint>

namespace {

// Position is the only link between a code and its nation: NationalityCode indexes by enum value,
// and the reverse search turns a position back into a value. Two swapped entries would still
// compile and silently change both nations.
constexpr std::array<const char*, kNationalityCount> kNationalityCodes = {
    "CAN", "USA", "SWE", "FIN", "RUS", "CZE", "SVK", "GER", "SUI", "NOR",
    "DEN", "LAT", "BLR", "UKR", "FRA", "AUT", "GBR", "JPN", "KOR", "CHN",
    "MEX", "IND", "BRA", "EGY", "BAN", "PAK", "TUR", "ARG", "PHI", "NGR",
    "IRN", "IRQ", "KSA", "CIV", "GHA", "AFG", "COL", "KEN", "VIE", "ARM",
    "POL", "ITA", "DOM", "CHI", "THA", "TUN", "SUD", "BUL", "MLI", "YEM",
    "SEN", "ZAM", "KUW", "ETH", "MAR", "UGA", "ECU", "ESP", "MYA", "ALG",
    "TAN", "PRK",
};

// Must run parallel to kNationalityCodes. A list that is too short still compiles and leaves null
// pointers at its end.
constexpr std::array<const char*, kNationalityCount> kNationalityNames = {
    "Canada", "USA", "Sweden", "Finland", "Russia", "Czechia", "Slovakia", "Germany", "Switzerland", "Norway",
    "Denmark", "Latvia", "Belarus", "Ukraine", "France", "Austria", "Great Britain", "Japan", "South Korea", "China",
    "Mexico", "India", "Brazil", "Egypt", "Bangladesh", "Pakistan", "Turkey", "Argentina", "Philippines", "Nigeria",
    "Iran", "Iraq", "Saudi Arabia", "Ivory Coast", "Ghana", "Afghanistan", "Colombia", "Kenya", "Vietnam", "Armenia",
    "Poland", "Italy", "Dominican Rep.", "Chile", "Thailand", "Tunisia", "Sudan", "Bulgaria", "Mali", "Yemen",
    "Senegal", "Zambia", "Kuwait", "Ethiopia", "Morocco", "Uganda", "Ecuador", "Spain", "Myanmar", "Algeria",
    "Tanzania", "North Korea",
};

}  // namespace

const char* NationalityName(Nationality nation) {
    const int index = static_cast<int>(nation);
    // An enum with a fixed 32-bit base can carry any such number, so both ends are checked before
    // the cast to an unsigned index.
    if (index < 0 || index >= kNationalityCount) return "";
    return kNationalityNames[static_cast<std::size_t>(index)];
}

const char* NationalityCode(Nationality nation) {
    const int index = static_cast<int>(nation);
    if (index < 0 || index >= kNationalityCount) return "---";
    return kNationalityCodes[static_cast<std::size_t>(index)];
}

namespace {

// Every code is three letters: as one number each, a save's code per player
// is found by comparing numbers rather than texts.
constexpr uint32_t CodeNumber(const char* code) {
    // Going through unsigned char keeps a byte above 127 from sign-extending over its neighbours.
    // "CAN" gives 0x43414E.
    return (static_cast<uint32_t>(static_cast<unsigned char>(code[0])) << 16) |
           (static_cast<uint32_t>(static_cast<unsigned char>(code[1])) << 8) |
           static_cast<uint32_t>(static_cast<unsigned char>(code[2]));
}

// Worked out at compile time from the code table, so the two cannot drift apart.
constexpr std::array<uint32_t, kNationalityCount> kCodeNumbers = [] {
    std::array<uint32_t, kNationalityCount> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) numbers[i] = CodeNumber(kNationalityCodes[i]);
    return numbers;
}();

}  // namespace

bool TryNationalityFromCode(std::string_view code, Nationality& out) {
    // Must come first: CodeNumber reads exactly three characters, and a string_view need not end
    // in a zero. It also stops "CANX" from matching by its first three letters.
    if (code.size() != 3) return false;
    const uint32_t number = CodeNumber(code.data());
    for (int i = 0; i < kNationalityCount; ++i) {
        if (number == kCodeNumbers[static_cast<std::size_t>(i)]) {
            out = static_cast<Nationality>(i);
            return true;
        }
    }
    // `out` is left untouched here; NationalityFromCode relies on that to keep its CAN default.
    return false;
}

Nationality NationalityFromCode(std::string_view code) {
    Nationality nation = Nationality::CAN;
    TryNationalityFromCode(code, nation);
    return nation;
}
