// Tests of the name lists, the nation draw and the generated names and ages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>

#include "league/generatorHash.h"
#include "league/namepool.h"
#include "league/names/nameLists.h"
#include "league/playerNames.h"

namespace {

// Expected list lengths for one nation. The rows of kExpectedSizes follow the order of the
// Nationality values, because the test turns the row index into a nation; a new nation needs its
// row at the same place.
struct ListSizes {
    const char* nation;
    int men;
    int women;
    int surnames;
};

// Every nation's list sizes: the draw picks by index, so a list of another
// length would change every generated name.
const ListSizes kExpectedSizes[] = {
    {"CAN", 546, 97, 1142}, {"USA", 546, 97, 1142}, {"SWE", 47, 48, 133}, {"FIN", 44, 49, 85},
    {"RUS", 46, 42, 135},   {"CZE", 41, 43, 87},    {"SVK", 41, 43, 60},  {"GER", 42, 45, 115},
    {"SUI", 42, 45, 70},    {"NOR", 37, 40, 68},    {"DEN", 37, 33, 68},  {"LAT", 28, 29, 59},
    {"BLR", 46, 42, 65},    {"UKR", 46, 42, 71},    {"FRA", 30, 35, 78},  {"AUT", 42, 45, 74},
    {"GBR", 546, 97, 79},   {"JPN", 30, 30, 62},    {"KOR", 23, 28, 30},  {"CHN", 29, 26, 44},
    {"MEX", 28, 20, 50},    {"IND", 16, 20, 16},    {"BRA", 16, 20, 16},  {"EGY", 16, 20, 16},
    {"BAN", 16, 20, 16},    {"PAK", 16, 20, 16},    {"TUR", 16, 20, 16},  {"ARG", 16, 20, 16},
    {"PHI", 16, 20, 16},    {"NGR", 16, 20, 16},    {"IRN", 16, 20, 16},  {"IRQ", 16, 20, 16},
    {"KSA", 16, 20, 15},    {"CIV", 16, 20, 16},    {"GHA", 16, 20, 16},  {"AFG", 16, 20, 16},
    {"COL", 16, 20, 16},    {"KEN", 16, 20, 16},    {"VIE", 16, 20, 16},  {"ARM", 16, 20, 14},
    {"POL", 16, 30, 14},    {"ITA", 16, 30, 16},    {"DOM", 16, 20, 16},  {"CHI", 16, 20, 16},
    {"THA", 16, 20, 14},    {"TUN", 16, 20, 16},    {"SUD", 16, 20, 16},  {"BUL", 16, 26, 16},
    {"MLI", 16, 20, 16},    {"YEM", 16, 20, 16},    {"SEN", 16, 20, 16},  {"ZAM", 16, 20, 16},
    {"KUW", 16, 20, 15},    {"ETH", 16, 20, 16},    {"MAR", 16, 20, 16},  {"UGA", 16, 20, 15},
    {"ECU", 16, 20, 16},    {"ESP", 16, 30, 16},    {"MYA", 16, 20, 16},  {"ALG", 16, 20, 15},
    {"TAN", 16, 20, 16},    {"PRK", 23, 20, 30},
};

// Checks one list for names of 1 to 12 characters without repeats. The caller's text is added to
// the messages, since a bare name would not tell which of the many lists failed.
void ExpectPlainNames(const namepool::NameList& list, const std::string& what) {
    std::set<std::string> seen;
    for (const char* name : list) {
        // Has to stop here, because strlen below must not get a null pointer. ASSERT leaves only
        // this helper, and the calling test goes on with its next list.
        ASSERT_NE(name, nullptr) << what;
        const std::size_t len = std::strlen(name);
        EXPECT_GE(len, 1u) << what;
        EXPECT_LE(len, 12u) << what << ": " << name;
        for (std::size_t i = 0; i < len; ++i) {
            const unsigned char c = static_cast<unsigned char>(name[i]);
            // Allows 33 to 126, the visible ASCII characters. A space fails, and so does an
            // accented letter, whose UTF-8 bytes are all 128 or more.
            EXPECT_TRUE(c > 32 && c < 127) << what << ": " << name;
        }
        // insert reports false for a name already seen. A repeat would give that name two indexes
        // and so a larger share of the draws.
        EXPECT_TRUE(seen.insert(name).second) << what << " repeats " << name;
    }
}

// Finds the smallest seed that lands on a wanted percentage b and import pick5, so the tests can
// aim at exact table edges. It needs b below 100 and pick5 below 5; the search has no other way
// out. For b 95 and pick5 1 it reaches hi 1 and mid 39: 256 + 39 = 295, which leaves 95.
std::uint32_t SeedForB(std::uint32_t b, std::uint32_t pick5 = 0) {
    // (seed >> 8) % 100 == b and (seed >> 16) % 5 == pick5.
    for (std::uint32_t hi = 0;; ++hi) {
        // The 256 values of mid cover each remainder of 100, so the search ends as soon as hi
        // equals pick5. The low byte stays zero because neither condition reads it.
        for (std::uint32_t mid = 0; mid < 256; ++mid) {
            const std::uint32_t seed = (hi << 16) | (mid << 8);
            if ((seed >> 8) % 100 == b && (seed >> 16) % 5 == pick5) return seed;
        }
    }
}

}  // namespace

TEST(NamePool, EveryNationDrawsFromListsOfTheFixedSizes) {
    // Guards the index into kExpectedSizes below and fails when a nation is added without its
    // sizes.
    ASSERT_EQ(std::size(kExpectedSizes), static_cast<std::size_t>(kNationalityCount));
    for (int i = 0; i < kNationalityCount; ++i) {
        const ListSizes& want = kExpectedSizes[i];
        const auto nation = static_cast<Nationality>(i);
        // Compares the text of the codes, which pins the order of the enum as well: if two nations
        // changed places, the sizes would be checked against the wrong lists.
        ASSERT_STREQ(NationalityCode(nation), want.nation);
        const namepool::NameLists lists = namepool::ListsFor(nation, false);
        EXPECT_EQ(static_cast<int>(lists.men.size()), want.men) << want.nation;
        EXPECT_EQ(static_cast<int>(lists.women.size()), want.women) << want.nation;
        EXPECT_EQ(static_cast<int>(lists.surnames.size()), want.surnames) << want.nation;
        ExpectPlainNames(lists.men, std::string(want.nation) + " men");
        ExpectPlainNames(lists.women, std::string(want.nation) + " women");
        ExpectPlainNames(lists.surnames, std::string(want.nation) + " surnames");
    }
}

TEST(NamePool, FrenchCanadianListsHaveTheirSizesAndOnlyCanadaUsesThem) {
    const namepool::NameLists fc = namepool::ListsFor(Nationality::CAN, true);
    EXPECT_EQ(fc.men.size(), 89u);
    EXPECT_EQ(fc.women.size(), 49u);
    EXPECT_EQ(fc.surnames.size(), 319u);
    ExpectPlainNames(fc.men, "FC men");
    ExpectPlainNames(fc.women, "FC women");
    ExpectPlainNames(fc.surnames, "FC surnames");
    // The French flag is set here too but must change nothing outside Canada. Comparing data
    // pointers shows it is the very same array, not just one of equal length.
    EXPECT_EQ(namepool::ListsFor(Nationality::USA, true).surnames.data(), namepool::kSurNA);
    EXPECT_EQ(namepool::ListsFor(Nationality::GBR, true).surnames.data(), namepool::kSurUK);
}

TEST(NamePool, SharedListsAreTheSameArrays) {
    using namepool::ListsFor;
    // These compare addresses, so a copy with the same names would fail. Nations may share one
    // list and not another: PRK takes the Korean surnames but has its own women's names.
    EXPECT_EQ(ListsFor(Nationality::SVK, false).men.data(), namepool::kFirstCZE);
    EXPECT_EQ(ListsFor(Nationality::SUI, false).surnames.data(), namepool::kSurCHE);
    EXPECT_EQ(ListsFor(Nationality::AUT, false).women.data(), namepool::kFirstWomenGER);
    EXPECT_EQ(ListsFor(Nationality::NOR, false).men.data(), namepool::kFirstNORDIC);
    EXPECT_EQ(ListsFor(Nationality::DEN, false).men.data(), namepool::kFirstNORDIC);
    EXPECT_EQ(ListsFor(Nationality::UKR, false).men.data(), namepool::kFirstRUS);
    EXPECT_EQ(ListsFor(Nationality::PRK, false).surnames.data(), namepool::kSurKOR);
    EXPECT_EQ(ListsFor(Nationality::PRK, false).women.data(), namepool::kFirstWomenPRK);
    EXPECT_EQ(ListsFor(Nationality::NGR, false).men.data(), namepool::kFirstNGA);
    EXPECT_EQ(ListsFor(Nationality::CHI, false).men.data(), namepool::kFirstCHI_N);
}

// The index is u * sqrt(u) * size, cut to a whole number, where u runs from 0 up to but not
// including 1. The power 1.5 pulls values down, so entries near the start of a list come up more
// often and the order of a list matters.
TEST(NamePool, DrawFavoursEarlyEntriesAndStaysInRange) {
    EXPECT_EQ(namepool::DrawIndex(0, 16), 0);
    // u = 0.9999 just below the top: 0.9999 * sqrt(0.9999) * 16 truncates to 15.
    EXPECT_EQ(namepool::DrawIndex(9999u << 8, 16), 15);
    // u = 0.25: 0.25 * 0.5 * 1000 = 125.
    EXPECT_EQ(namepool::DrawIndex(2500u << 8, 1000), 125);
    int below = 0;
    // Shifting by 8 skips the low byte, which the draw ignores. The loop visits each step of u
    // once, so the share counted below is exact and not a random sample.
    for (std::uint32_t v = 0; v < 10000; ++v) {
        const int idx = namepool::DrawIndex(v << 8, 100);
        ASSERT_GE(idx, 0);
        ASSERT_LT(idx, 100);
        if (idx < 50) ++below;
    }
    // (1/2)^(2/3) of the draws fall in the first half: about 63 %.
    EXPECT_NEAR(below / 10000.0, 0.63, 0.01);
}

TEST(NamePool, CityProfilesHave148RowsAndWomensTwins) {
    ASSERT_EQ(namepool::kCityProfiles.size(), 148u);
    std::map<std::string, Nationality> byId;
    for (const auto& p : namepool::kCityProfiles) {
        // emplace adds nothing when the id is already there and reports false, so this catches a
        // club listed twice.
        EXPECT_TRUE(byId.emplace(p.teamId, p.nationality).second) << p.teamId;
    }
    int twins = 0;
    for (const auto& [id, nation] : byId) {
        // The length test keeps an id that is only the suffix from counting as a twin, since
        // nothing would be left after cutting the two characters.
        if (id.size() > 2 && id.ends_with("_w")) {
            ++twins;
            const auto men = byId.find(id.substr(0, id.size() - 2));
            // Checked with ASSERT because the next line reads through the iterator.
            ASSERT_NE(men, byId.end()) << id;
            EXPECT_EQ(men->second, nation) << id;
        }
    }
    EXPECT_EQ(twins, 64);
    // Not each club has a women's twin; these two are named so that adding one by rule would be
    // noticed.
    EXPECT_EQ(byId.count("belfast_w"), 0u);
    EXPECT_EQ(byId.count("moscow_w"), 0u);
    EXPECT_EQ(byId.at("zanzibarcity_w"), Nationality::TAN);
    EXPECT_EQ(byId.at("chongjin"), Nationality::PRK);
}

// Checks both sides of each edge for a club with a home nation: b 0 to 64 gives that nation, 65 to
// 79 CAN and 80 to 89 USA. Above that the pick is an import, chosen by a different part of the
// seed than b.
TEST(NamePool, ClubProfileBands) {
    using namepool::PickNationality;
    EXPECT_EQ(PickNationality("tokyo", "OTHER", SeedForB(0)), Nationality::JPN);
    EXPECT_EQ(PickNationality("tokyo", "OTHER", SeedForB(64)), Nationality::JPN);
    EXPECT_EQ(PickNationality("tokyo", "OTHER", SeedForB(65)), Nationality::CAN);
    EXPECT_EQ(PickNationality("tokyo", "OTHER", SeedForB(79)), Nationality::CAN);
    EXPECT_EQ(PickNationality("tokyo", "OTHER", SeedForB(80)), Nationality::USA);
    EXPECT_EQ(PickNationality("tokyo", "OTHER", SeedForB(89)), Nationality::USA);
    const Nationality imports[] = {Nationality::SWE, Nationality::FIN, Nationality::CZE,
                                   Nationality::RUS, Nationality::SVK};
    for (std::uint32_t k = 0; k < 5; ++k) {
        // b stays at 95 while k goes through the five remainders, so only the import pick changes.
        // The order of the array is part of the rule.
        EXPECT_EQ(PickNationality("tokyo_w", "", SeedForB(95, k)), imports[k]) << k;
    }
    // The profile is an exact match: another spelling falls through to the league.
    EXPECT_EQ(PickNationality("Tokyo", "", SeedForB(10)), Nationality::CAN);
}

// An id with a name before "cis" uses its own shares: CAN up to 83, USA 84 to 95, then SWE, FIN
// and CZE. The league argument is not consulted, which is why TOP_LEAGUE and the empty league
// appear side by side.
TEST(NamePool, UniversityClubsUseTheirOwnTableInAnyLeague) {
    using namepool::PickNationality;
    EXPECT_EQ(PickNationality("torontocis", "TOP_LEAGUE", SeedForB(83)), Nationality::CAN);
    EXPECT_EQ(PickNationality("torontocis", "", SeedForB(84)), Nationality::USA);
    EXPECT_EQ(PickNationality("torontocis", "", SeedForB(95)), Nationality::USA);
    // The empty league would give USA for 96, so SWE proves that the club's own table was read.
    EXPECT_EQ(PickNationality("torontocis", "", SeedForB(96)), Nationality::SWE);
    EXPECT_EQ(PickNationality("torontocis", "", SeedForB(98)), Nationality::FIN);
    EXPECT_EQ(PickNationality("torontocis", "", SeedForB(99)), Nationality::CZE);
    // "cis" alone is no university club: the empty league's CAN 55 / USA 45.
    EXPECT_EQ(PickNationality("cis", "", SeedForB(99)), Nationality::USA);
}

// The part after "intl_" or "intlw_" names the nation, which takes b 0 to 89. The last ten values
// go to five imports, whose list differs from the one for city clubs: it starts with CAN and USA.
TEST(NamePool, NationalTeamsTakeTheirNationMostOfTheTime) {
    using namepool::PickNationality;
    EXPECT_EQ(PickNationality("intlw_swe", "WOMEN_INTL", SeedForB(0)), Nationality::SWE);
    EXPECT_EQ(PickNationality("intlw_swe", "WOMEN_INTL", SeedForB(89)), Nationality::SWE);
    EXPECT_EQ(PickNationality("intl_prk", "INTL", SeedForB(50)), Nationality::PRK);
    const Nationality imports[] = {Nationality::CAN, Nationality::USA, Nationality::SWE,
                                   Nationality::FIN, Nationality::CZE};
    for (std::uint32_t k = 0; k < 5; ++k) {
        EXPECT_EQ(PickNationality("intl_jpn", "INTL", SeedForB(90, k)), imports[k]) << k;
    }
    // No code after the prefix, or no prefix: the CAN 55 / USA 45 row.
    EXPECT_EQ(PickNationality("intl_xyz", "INTL", SeedForB(54)), Nationality::CAN);
    EXPECT_EQ(PickNationality("intl_xyz", "INTL", SeedForB(55)), Nationality::USA);
    EXPECT_EQ(PickNationality("sweden", "INTL", SeedForB(10)), Nationality::CAN);
    // Outside the national-team leagues the code is not read.
    EXPECT_EQ(PickNationality("intl_swe", "EURO", SeedForB(0)), Nationality::SWE);
    // This is the telling case. SWE is also the first entry of the EURO table, so "intl_swe" alone
    // could not show whether the code had been read; "intl_jpn" giving SWE does.
    EXPECT_EQ(PickNationality("intl_jpn", "EURO", SeedForB(0)), Nationality::SWE);
}

// Each table is a list of shares whose running total is compared with b. For COLLEGE_TIER_2 the
// shares are 85, 13, 1 and 1: 84 is still USA, 85 to 97 are CAN, 98 is MEX and 99 is GBR. The
// cases sit on such edges, so moving one share by a point fails.
TEST(NamePool, LeagueTablesAreReadCumulatively) {
    using namepool::PickNationality;
    struct Case {
        const char* league;
        std::uint32_t b;
        Nationality want;
    };
    const Case cases[] = {
        {"COLLEGE_TIER_2", 84, Nationality::USA}, {"COLLEGE_TIER_2", 85, Nationality::CAN},
        {"COLLEGE_TIER_2", 97, Nationality::CAN}, {"COLLEGE_TIER_2", 98, Nationality::MEX},
        {"COLLEGE_TIER_2", 99, Nationality::GBR}, {"TOP_LEAGUE", 47, Nationality::CAN},
        {"TOP_LEAGUE", 48, Nationality::USA},     {"TOP_LEAGUE", 98, Nationality::GER},
        {"TOP_LEAGUE", 99, Nationality::SUI},     {"FARM_LEAGUE_TIER_3", 0, Nationality::USA},
        {"FARM_LEAGUE_TIER_4", 99, Nationality::GBR}, {"EURO", 0, Nationality::SWE},
        {"EURO", 88, Nationality::CAN},           {"EURO", 99, Nationality::LAT},
        {"WOMEN_OTHER", 60, Nationality::MEX},    {"WOMEN_OTHER", 99, Nationality::USA},
        {"WOMEN_EURO", 99, Nationality::USA},     {"JUNIOR_TIER_1", 99, Nationality::FIN},
        {"INTL", 60, Nationality::USA},           {"", 54, Nationality::CAN},
        {"top_league", 60, Nationality::USA},     {"OTHER", 99, Nationality::CHN},
    };
    for (const Case& c : cases) {
        // "someclub" has no city profile, no "cis" ending and no national-team prefix, so the
        // league alone decides. That is also why INTL falls back to the CAN and USA shares here.
        EXPECT_EQ(PickNationality("someclub", c.league, SeedForB(c.b)), c.want) << c.league << " " << c.b;
    }
}

// The name is a pure function of club, league, slot and salt. The salt exists to try other names
// for the same player, so it must not move him to another nation.
TEST(PlayerNames, SameArgumentsGiveTheSameNameAndSaltKeepsTheNation) {
    const GeneratedName a = SynthPlayerNameInLeague("vegas", "TOP_LEAGUE", 9, 0);
    EXPECT_EQ(a, SynthPlayerNameInLeague("vegas", "TOP_LEAGUE", 9, 0));
    EXPECT_FALSE(a.first.empty());
    EXPECT_FALSE(a.last.empty());
    int differing = 0;
    for (std::uint32_t salt = 1; salt <= 8; ++salt) {
        const GeneratedName b = SynthPlayerNameInLeague("vegas", "TOP_LEAGUE", 9, salt);
        EXPECT_EQ(b.nationality, a.nationality);
        if (b.FullName() != a.FullName()) ++differing;
    }
    // Leaves room for one of the eight salts to hit the same name by chance.
    EXPECT_GE(differing, 7);
}

TEST(PlayerNames, EmptyClubHasMensNamesFromCanadaOrTheStates) {
    // The hash of no bytes is its starting value, the standard FNV-1a basis, so a club with an
    // empty id still has a fixed, nonzero hash.
    EXPECT_EQ(gen::Fnv1a32(""), 2166136261u);
    for (int slot = 0; slot < 80; ++slot) {
        const GeneratedName g = SynthPlayerName("", slot, 0);
        ASSERT_TRUE(g.nationality == Nationality::CAN || g.nationality == Nationality::USA);
        const namepool::NameLists en = namepool::ListsFor(Nationality::CAN, false);
        const namepool::NameLists fc = namepool::ListsFor(Nationality::CAN, true);
        // Both Canadian sets are searched because a Canadian may have a French given name. Players
        // from the USA are checked against the same lists, so their given names have to be in them
        // too.
        const bool man = std::find(en.men.begin(), en.men.end(), g.first) != en.men.end() ||
                         std::find(fc.men.begin(), fc.men.end(), g.first) != fc.men.end();
        EXPECT_TRUE(man) << g.first;
    }
}

TEST(PlayerNames, WomensLeaguesUseWomensGivenNames) {
    const namepool::NameLists en = namepool::ListsFor(Nationality::USA, false);
    int found = 0;
    for (int slot = 0; slot < 40; ++slot) {
        const GeneratedName g = SynthPlayerNameInLeague("x", "WOMEN_COLLEGE_TIER_1", slot, 0);
        // Only the USA lists are compared below, so players of other nations are passed over.
        if (g.nationality != Nationality::USA) continue;
        ++found;
        EXPECT_NE(std::find(en.women.begin(), en.women.end(), g.first), en.women.end()) << g.first;
    }
    // Without a minimum the test would also pass if no player from the USA came up and nothing had
    // been compared.
    EXPECT_GT(found, 10);
}

// Given name and surname have to come from the same language group. Only one direction is in the
// name of the test, but the English pairing is checked as well.
TEST(PlayerNames, FrenchCanadianGivenNameAlwaysComesWithAFrenchSurname) {
    const namepool::NameLists fc = namepool::ListsFor(Nationality::CAN, true);
    const namepool::NameLists en = namepool::ListsFor(Nationality::CAN, false);
    auto has = [](const namepool::NameList& l, const std::string& n) {
        return std::find(l.begin(), l.end(), n) != l.end();
    };
    int french = 0;
    int english = 0;
    for (int slot = 0; slot < 600; ++slot) {
        // Seven club ids take turns, so the sample does not hang on the draws of one club.
        const GeneratedName g = SynthPlayerNameInLeague("junior" + std::to_string(slot % 7), "JUNIOR_TIER_1", slot, 0);
        if (g.nationality != Nationality::CAN) continue;
        // Some names may be on both lists and cannot tell which one was used, so only names found
        // on exactly one side are counted.
        const bool fcFirst = has(fc.men, g.first) && !has(en.men, g.first);
        const bool enFirst = has(en.men, g.first) && !has(fc.men, g.first);
        if (fcFirst) {
            ++french;
            EXPECT_TRUE(has(fc.surnames, g.last)) << g.FullName();
        }
        if (enFirst) {
            ++english;
            EXPECT_TRUE(has(en.surnames, g.last)) << g.FullName();
        }
    }
    EXPECT_GT(french, 30);
    // Both groups must occur, and the French one must stay the smaller.
    EXPECT_GT(english, french);
}

TEST(PlayerNames, UniqueNameAvoidsTheUsedSet) {
    const std::set<std::string> none;
    const GeneratedName plain = SynthPlayerNameInLeague("boston", "TOP_LEAGUE", 3, 0);
    // A name whose two parts are equal is not required to come back unchanged, so the comparison
    // is made only when they differ.
    if (plain.first != plain.last) {
        EXPECT_EQ(SynthUniquePlayerNameInLeague("boston", "TOP_LEAGUE", 3, none), plain);
    }
    std::set<std::string> used{plain.FullName()};
    // With the first name taken, the search has to move on to another salt; the nation stays
    // because no salt changes it.
    const GeneratedName next = SynthUniquePlayerNameInLeague("boston", "TOP_LEAGUE", 3, used);
    EXPECT_NE(next.FullName(), plain.FullName());
    EXPECT_EQ(next.nationality, plain.nationality);
    // With every candidate taken, the salt-64 candidate comes back untested.
    std::set<std::string> all;
    // Includes 64, which makes 65 names. Were the last one left out, its return below could mean
    // that it was free, not that the search had run out.
    for (std::uint32_t salt = 0; salt <= 64; ++salt) {
        all.insert(SynthPlayerNameInLeague("boston", "TOP_LEAGUE", 3, salt).FullName());
    }
    EXPECT_EQ(SynthUniquePlayerNameInLeague("boston", "TOP_LEAGUE", 3, all),
              SynthPlayerNameInLeague("boston", "TOP_LEAGUE", 3, 64));
}

// The bands belong to the age generator and are not the ages of the league table: EURO is 17 to 34
// here but 19 to 36 in the table test. The empty code gets the same band as the top league.
TEST(PlayerNames, AgesStayInTheirLeagueBands) {
    struct Band {
        const char* league;
        int lo;
        int hi;
    };
    const Band bands[] = {
        {"WOMEN_JUNIOR_TIER_1", 15, 18}, {"WOMEN_COLLEGE_TIER_1", 18, 24}, {"WOMEN_COLLEGE_TIER_2", 18, 24},
        {"WOMEN_EURO", 17, 34},          {"WOMEN_OTHER", 19, 34},          {"JUNIOR_TIER_1", 16, 21},
        {"JUNIOR_TIER_2", 16, 21},       {"COLLEGE_TIER_1", 18, 24},       {"FARM_LEAGUE_TIER_2", 20, 34},
        {"EURO", 17, 34},                {"OTHER", 19, 34},                {"INTL", 19, 34},
        {"WOMEN_INTL", 19, 34},          {"TOP_LEAGUE", 19, 35},           {"WOMEN_TOP_LEAGUE", 19, 35},
        {"", 19, 35},
    };
    for (const Band& band : bands) {
        std::set<int> seen;
        for (std::uint32_t i = 0; i < 4000; ++i) {
            // The multiplier is odd, so the wrapping 32-bit product is different for each i and
            // the seeds are spread over the whole range.
            const int age = SynthAge(band.league, i * 2654435761u);
            ASSERT_GE(age, band.lo) << band.league;
            ASSERT_LE(age, band.hi) << band.league;
            seen.insert(age);
        }
        // The set is sorted, so its ends are the youngest and oldest age seen. Both must reach the
        // band's limits; staying inside a narrower band would fail as well.
        EXPECT_EQ(*seen.begin(), band.lo) << band.league;
        EXPECT_EQ(*seen.rbegin(), band.hi) << band.league;
    }
    // The farm leagues skip 24 and 25: prospects or veterans.
    for (std::uint32_t i = 0; i < 4000; ++i) {
        const int age = SynthAge("FARM_LEAGUE_TIER_1", i * 2654435761u);
        EXPECT_TRUE(age != 24 && age != 25) << age;
    }
}

TEST(PlayerNames, AgeDrawFollowsTheGeneratorSteps) {
    // Top league: 19 + ((x1 >> 8) % 17 + (x2 >> 8) % 17) / 2 with x1, x2 the
    // first two LCG steps of the seed.
    for (std::uint32_t seed : {0u, 1u, 12345u, 0xFFFFFFFFu}) {
        const std::uint32_t x1 = gen::Lcg(seed);
        const std::uint32_t x2 = gen::Lcg(x1);
        // Each remainder is 0 to 16, so half their sum is 0 to 16 and the age 19 to 35. Averaging
        // two draws makes the middle ages more common than the ends. The seed is stepped before
        // its first use, so x1 and not the seed itself gives the first draw.
        EXPECT_EQ(SynthAge("TOP_LEAGUE", seed), 19 + static_cast<int>(((x1 >> 8) % 17 + (x2 >> 8) % 17) / 2));
    }
}

TEST(PlayerNames, ClubsLeagueDecidesNationAndGender) {
    // "intlw_swe" is a women's national team: Swedish women's names, apart
    // from the one draw in ten that takes an import.
    const namepool::NameLists swe = namepool::ListsFor(Nationality::SWE, false);
    int swedes = 0;
    for (int slot = 0; slot < 100; ++slot) {
        const GeneratedName g = SynthPlayerName("intlw_swe", slot, 0);
        // The short form looks up the club's league itself, so it must give exactly what the long
        // form gives when told the league.
        EXPECT_EQ(g, SynthPlayerNameInLeague("intlw_swe", "WOMEN_INTL", slot, 0));
        if (g.nationality != Nationality::SWE) continue;
        ++swedes;
        EXPECT_NE(std::find(swe.women.begin(), swe.women.end(), g.first), swe.women.end()) << g.first;
        EXPECT_NE(std::find(swe.surnames.begin(), swe.surnames.end(), g.last), swe.surnames.end()) << g.last;
    }
    // About 90 of 100 are expected, so 75 leaves a wide margin for chance and still fails if the
    // nation were drawn from a general table.
    EXPECT_GT(swedes, 75);
}

// Runs the two ways side by side, each on its own set. The sets are kept from club to club, so
// names taken earlier also limit the later ones.
TEST(PlayerNames, ClaimingANameEqualsPickingThenRecordingIt) {
    std::set<std::string> a;
    std::set<std::string> b;
    for (const char* club : {"boston", "tokyo_w", "intl_kor", "torontocis", ""}) {
        // Slots repeat after 30, so each is asked four times per club. From the second round on
        // the first choice is already taken and the search for another salt is exercised.
        for (int slot = 0; slot < 120; ++slot) {
            const GeneratedName picked = SynthUniquePlayerName(club, slot % 30, a);
            a.insert(picked.FullName());
            EXPECT_EQ(ClaimUniquePlayerName(club, slot % 30, b), picked) << club << " " << slot;
            // Comparing the whole sets after each step stops at the first difference; once they
            // differ, all later picks could differ for that reason alone.
            ASSERT_EQ(a, b);
        }
    }
}
