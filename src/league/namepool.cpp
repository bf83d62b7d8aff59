// The nation draw of generated players and the choice of name lists.
#include "league/namepool.h"

#include <array>
#include <cmath>
#include <string>

#include "league/leagueRules.h"
#include "league/names/nameLists.h"

namespace namepool {
namespace {

using N = Nationality;

// Ids must be unique, because the lookup takes the first match and would never reach a second row.
// A women's club needs its own "_w" row, since the suffix is not stripped: "moscow_w" has none and
// falls through to the later rules of PickNationality.
constexpr CityProfile kProfiles[] = {
    {"moscow", N::RUS}, {"stpetersburg", N::RUS}, {"kazan", N::RUS}, {"magnitogorsk", N::RUS},
    {"stockholm", N::SWE}, {"gothenburg", N::SWE}, {"skelleftea", N::SWE}, {"vaxjo", N::SWE},
    {"berlin", N::GER}, {"munich", N::GER}, {"mannheim", N::GER}, {"cologne", N::GER},
    {"prague", N::CZE}, {"trinec", N::CZE}, {"helsinki", N::FIN}, {"zurich", N::SUI},
    {"tokyo", N::JPN}, {"osaka", N::JPN}, {"yokohama", N::JPN},
    {"melbourne", N::GBR}, {"nottingham", N::GBR}, {"cardiff", N::GBR}, {"belfast", N::GBR},
    {"sheffield", N::GBR}, {"mexicocity", N::MEX}, {"guadalajara", N::MEX},
    {"delhi", N::IND}, {"mumbai", N::IND}, {"bangalore", N::IND}, {"kolkata", N::IND},
    {"shanghai", N::CHN}, {"beijing", N::CHN}, {"chongqing", N::CHN},
    {"karachi", N::PAK}, {"lahore", N::PAK}, {"dhaka", N::BAN}, {"chittagong", N::BAN},
    {"istanbul", N::TUR}, {"buenosaires", N::ARG}, {"mendoza", N::ARG}, {"manila", N::PHI},
    {"lagos", N::NGR}, {"kano", N::NGR}, {"tehran", N::IRN}, {"baghdad", N::IRQ},
    {"santiago", N::CHI}, {"bangkok", N::THA},
    {"alexandria", N::EGY}, {"cairo", N::EGY}, {"giza", N::EGY},
    {"riyadh", N::KSA}, {"abidjan", N::CIV}, {"kabul", N::AFG}, {"hanoi", N::VIE},
    {"nairobi", N::KEN}, {"barcelona", N::ESP}, {"madrid", N::ESP}, {"cali", N::COL},
    {"kumasi", N::GHA}, {"accra", N::GHA}, {"yerevan", N::ARM}, {"warsaw", N::POL},
    {"milan", N::ITA}, {"tunis", N::TUN}, {"santodomingo", N::DOM},
    {"busan", N::KOR}, {"gwangju", N::KOR}, {"khartoum", N::SUD}, {"mandalay", N::MYA},
    {"algiers", N::ALG}, {"zanzibarcity", N::TAN}, {"sofia", N::BUL}, {"bamako", N::MLI},
    {"sanaa", N::YEM}, {"dakar", N::SEN}, {"lusaka", N::ZAM}, {"fes", N::MAR},
    {"kuwaitcity", N::KUW}, {"addisababa", N::ETH}, {"quito", N::ECU}, {"kampala", N::UGA},
    {"saopaulo", N::BRA}, {"riodejaneiro", N::BRA}, {"chongjin", N::PRK},
    // The women's clubs of the same cities.
    {"tokyo_w", N::JPN}, {"osaka_w", N::JPN}, {"yokohama_w", N::JPN},
    {"melbourne_w", N::GBR}, {"nottingham_w", N::GBR}, {"cardiff_w", N::GBR},
    {"sheffield_w", N::GBR}, {"mexicocity_w", N::MEX}, {"guadalajara_w", N::MEX},
    {"delhi_w", N::IND}, {"mumbai_w", N::IND}, {"bangalore_w", N::IND}, {"kolkata_w", N::IND},
    {"shanghai_w", N::CHN}, {"beijing_w", N::CHN}, {"chongqing_w", N::CHN},
    {"karachi_w", N::PAK}, {"lahore_w", N::PAK}, {"dhaka_w", N::BAN}, {"chittagong_w", N::BAN},
    {"istanbul_w", N::TUR}, {"buenosaires_w", N::ARG}, {"mendoza_w", N::ARG},
    {"manila_w", N::PHI}, {"lagos_w", N::NGR}, {"kano_w", N::NGR}, {"tehran_w", N::IRN},
    {"baghdad_w", N::IRQ}, {"santiago_w", N::CHI}, {"bangkok_w", N::THA},
    {"alexandria_w", N::EGY}, {"cairo_w", N::EGY}, {"giza_w", N::EGY},
    {"riyadh_w", N::KSA}, {"abidjan_w", N::CIV}, {"kabul_w", N::AFG}, {"hanoi_w", N::VIE},
    {"nairobi_w", N::KEN}, {"barcelona_w", N::ESP}, {"madrid_w", N::ESP}, {"cali_w", N::COL},
    {"kumasi_w", N::GHA}, {"accra_w", N::GHA}, {"yerevan_w", N::ARM}, {"warsaw_w", N::POL},
    {"milan_w", N::ITA}, {"tunis_w", N::TUN}, {"santodomingo_w", N::DOM},
    {"busan_w", N::KOR}, {"gwangju_w", N::KOR}, {"khartoum_w", N::SUD}, {"mandalay_w", N::MYA},
    {"algiers_w", N::ALG}, {"zanzibarcity_w", N::TAN}, {"sofia_w", N::BUL}, {"bamako_w", N::MLI},
    {"sanaa_w", N::YEM}, {"dakar_w", N::SEN}, {"lusaka_w", N::ZAM}, {"fes_w", N::MAR},
    {"kuwaitcity_w", N::KUW}, {"addisababa_w", N::ETH}, {"quito_w", N::ECU},
    {"kampala_w", N::UGA},
};
// Adding or removing a club stops the build until this count is changed too.
static_assert(std::size(kProfiles) == 148);

// One nation's share in percentage points. The weights of a table must add up to 100, because the
// draw they are compared with runs from 0 to 99. Reordering a table keeps the shares but changes
// which nation a given seed yields.
struct Weight {
    Nationality nation;
    int weight;
};

// Ties a league id to its table. The span only views the array, which therefore needs static
// storage, as the constexpr tables here have.
struct LeagueWeights {
    std::string_view league;
    std::span<const Weight> weights;
};

constexpr Weight kTop[] = {{N::CAN, 48}, {N::USA, 28}, {N::SWE, 8}, {N::FIN, 5}, {N::RUS, 4},
                           {N::CZE, 3},  {N::SVK, 2},  {N::GER, 1}, {N::SUI, 1}};
constexpr Weight kFarm1[] = {{N::CAN, 53}, {N::USA, 33}, {N::SWE, 4}, {N::FIN, 3},
                             {N::RUS, 3},  {N::CZE, 2},  {N::SVK, 1}, {N::LAT, 1}};
constexpr Weight kFarmLow[] = {{N::USA, 52}, {N::CAN, 42}, {N::SWE, 2}, {N::CZE, 2}, {N::GBR, 2}};
constexpr Weight kJunior1[] = {{N::CAN, 68}, {N::USA, 22}, {N::SWE, 3}, {N::RUS, 2},
                               {N::CZE, 2},  {N::SVK, 1},  {N::GER, 1}, {N::FIN, 1}};
constexpr Weight kJunior2[] = {{N::CAN, 55}, {N::USA, 42}, {N::SWE, 1}, {N::CZE, 1}, {N::GER, 1}};
constexpr Weight kCollege1[] = {{N::USA, 62}, {N::CAN, 30}, {N::SWE, 3}, {N::FIN, 2},
                                {N::GER, 1},  {N::CZE, 1},  {N::GBR, 1}};
constexpr Weight kCollege2[] = {{N::USA, 85}, {N::CAN, 13}, {N::MEX, 1}, {N::GBR, 1}};
constexpr Weight kEuro[] = {{N::SWE, 22}, {N::RUS, 18}, {N::CZE, 14}, {N::FIN, 12}, {N::GER, 10},
                            {N::SVK, 6},  {N::SUI, 6},  {N::CAN, 7},  {N::USA, 3},  {N::LAT, 2}};
constexpr Weight kOther[] = {{N::GBR, 40}, {N::CAN, 25}, {N::USA, 20}, {N::JPN, 5},
                             {N::FRA, 5},  {N::KOR, 3},  {N::CHN, 2}};
constexpr Weight kWomenOther[] = {{N::GBR, 25}, {N::JPN, 10}, {N::CHN, 8}, {N::KOR, 7},
                                  {N::IND, 7},  {N::MEX, 5},  {N::CAN, 20}, {N::USA, 18}};
constexpr Weight kWomenTop[] = {{N::CAN, 45}, {N::USA, 40}, {N::SWE, 5}, {N::FIN, 4},
                                {N::CZE, 3},  {N::RUS, 2},  {N::GER, 1}};
constexpr Weight kWomenJunior1[] = {{N::CAN, 50}, {N::USA, 48}, {N::SWE, 1}, {N::FIN, 1}};
constexpr Weight kWomenEuro[] = {{N::SWE, 25}, {N::FIN, 20}, {N::CZE, 18}, {N::GER, 15},
                                 {N::RUS, 10}, {N::SUI, 7},  {N::CAN, 3},  {N::USA, 2}};
constexpr Weight kWomenCollege1[] = {{N::USA, 85}, {N::CAN, 13}, {N::SWE, 1}, {N::FIN, 1}};
constexpr Weight kWomenCollege2[] = {{N::USA, 80}, {N::CAN, 18}, {N::GBR, 1}, {N::SWE, 1}};
// The fallback for a league id without a row in kLeagueWeights; PickNationality names it directly,
// as it does kUniversity.
constexpr Weight kAnyOther[] = {{N::CAN, 55}, {N::USA, 45}};
constexpr Weight kUniversity[] = {{N::CAN, 84}, {N::USA, 12}, {N::SWE, 2}, {N::FIN, 1}, {N::CZE, 1}};

// Ids are matched exactly, including case. Three farm tiers share kFarmLow, so an edit to that
// table shifts all three.
constexpr LeagueWeights kLeagueWeights[] = {
    {"TOP_LEAGUE", kTop},
    {"FARM_LEAGUE_TIER_1", kFarm1},
    {"FARM_LEAGUE_TIER_2", kFarmLow},
    {"FARM_LEAGUE_TIER_3", kFarmLow},
    {"FARM_LEAGUE_TIER_4", kFarmLow},
    {"JUNIOR_TIER_1", kJunior1},
    {"JUNIOR_TIER_2", kJunior2},
    {"COLLEGE_TIER_1", kCollege1},
    {"COLLEGE_TIER_2", kCollege2},
    {"EURO", kEuro},
    {"OTHER", kOther},
    {"WOMEN_OTHER", kWomenOther},
    {"WOMEN_TOP_LEAGUE", kWomenTop},
    {"WOMEN_JUNIOR_TIER_1", kWomenJunior1},
    {"WOMEN_EURO", kWomenEuro},
    {"WOMEN_COLLEGE_TIER_1", kWomenCollege1},
    {"WOMEN_COLLEGE_TIER_2", kWomenCollege2},
};

// Both import lists need exactly five entries, because they are indexed by a draw modulo 5. This
// one leaves out CAN and USA, which have bands of their own for clubs with a home nation.
constexpr Nationality kProfileImports[] = {N::SWE, N::FIN, N::CZE, N::RUS, N::SVK};
constexpr Nationality kNationalTeamImports[] = {N::CAN, N::USA, N::SWE, N::FIN, N::CZE};

// The first nation whose running weight sum exceeds b (0..99).
Nationality Cumulative(std::span<const Weight> weights, std::uint32_t b) {
    // With kTop the sums run 48, 76, 84 and so on, so b = 47 gives CAN, 48 gives USA and 80 gives
    // SWE. The strict comparison gives a weight of 48 exactly the 48 values 0 to 47.
    std::uint32_t sum = 0;
    for (const Weight& w : weights) {
        sum += static_cast<std::uint32_t>(w.weight);
        if (sum > b) return w.nation;
    }
    return weights.back().nation;  // unreachable: every table sums to 100
}

}  // namespace

// The header's extern declaration gives this const external linkage; without it the name would be
// local to this source file. Constant initialization makes it usable from other static
// initializers.
constinit const std::span<const CityProfile> kCityProfiles{kProfiles};

// Tries the rules from most to least specific: home city, Canadian college, national team, then
// league table. The first that applies decides, so a listed club never reaches its league's
// weights.
Nationality PickNationality(std::string_view clubId, std::string_view league, std::uint32_t seed) {
    // b picks the band or table row, and pick5 picks within an import list. For seed 0x00031A00,
    // 0x31A is 794, so b is 94, and pick5 is 3.
    const std::uint32_t b = (seed >> 8) % 100u;
    const std::uint32_t pick5 = (seed >> 16) % 5u;

    for (const CityProfile& profile : kCityProfiles) {
        if (clubId != profile.teamId) continue;
        // The bands are 65% home nation, 15% CAN, 10% USA and 10% imports. With b = 94 and pick5 =
        // 3, a "prague" player comes from RUS. An import can also match the home nation, as SWE
        // can for "stockholm".
        if (b <= 64) return profile.nationality;
        if (b <= 79) return N::CAN;
        if (b <= 89) return N::USA;
        return kProfileImports[pick5];
    }

    if (IsCanadianCollege(clubId)) return Cumulative(kUniversity, b);

    // The nation code is what follows the prefix in the club id. An id with neither prefix leaves
    // it empty.
    if (LeagueOf(league).kind == LeagueKind::National) {
        std::string_view rest;
        if (clubId.starts_with("intlw_")) {
            rest = clubId.substr(6);
        } else if (clubId.starts_with("intl_")) {
            rest = clubId.substr(5);
        }
        std::string code(rest);
        // Upper-cases ASCII letters only, independent of the locale, so "intl_swe" is looked up as
        // "SWE".
        for (char& c : code) {
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        }
        // CAN is only a starting value for the output argument. When the code is not recognised it
        // is not returned, and control goes on to the league tables.
        Nationality nation = N::CAN;
        if (TryNationalityFromCode(code, nation)) {
            // A national team keeps its own nation for 90 of the 100 values of b; the other ten
            // use the import list.
            return b <= 89 ? nation : kNationalTeamImports[pick5];
        }
    }

    for (const LeagueWeights& row : kLeagueWeights) {
        if (league == row.league) return Cumulative(row.weights, b);
    }
    return Cumulative(kAnyOther, b);
}

// Maps the state to u, one of 10000 steps from 0 to 0.9999, and bends it towards the front of the
// list. n must be at least 1, since n = 0 yields -1, which is no valid index.
int DrawIndex(std::uint32_t state, int n) {
    const float u = static_cast<float>((state >> 8) % 10000u) / 10000.0f;
    // u times its square root is u to the power 1.5. With n = 16, u = 0.5 gives about 5.66 and so
    // index 5, where an even draw would give 8. Index 0 takes about 16% of draws and index 15
    // about 4%.
    const float scaled = u * std::sqrt(u) * static_cast<float>(n);
    int index = static_cast<int>(scaled);
    if (index >= n) index = n - 1;
    return index;
}

}  // namespace namepool
