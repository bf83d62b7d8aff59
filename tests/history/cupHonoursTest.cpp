// Merging a player's cup honours: squad rows, appearances and the podium
// give one entry per season and national club with its medal, without
// duplicates, ordered by season.
#include <gtest/gtest.h>

#include "history/cupHonours.h"

namespace {

using honours::CupAppearance;
using honours::CupHonour;
using honours::CupPodiumMedal;
using honours::ReconcileCupHonours;

}  // namespace

// Two ids stand for each medal, so both must give the same word. An id without a medal, including
// the unknown one, gives an empty word, which is also how the reconciled honours below mark a
// missing medal.
TEST(CupHonours, MedalWordsOfTheAwardIds) {
    using awards::AwardId;
    EXPECT_EQ(honours::MedalWord(AwardId::InternationalCup), "gold");
    EXPECT_EQ(honours::MedalWord(AwardId::GoldMedal), "gold");
    EXPECT_EQ(honours::MedalWord(AwardId::SilverMedal), "silver");
    EXPECT_EQ(honours::MedalWord(AwardId::CupSilver), "silver");
    EXPECT_EQ(honours::MedalWord(AwardId::BronzeMedal), "bronze");
    EXPECT_EQ(honours::MedalWord(AwardId::CupBronze), "bronze");
    EXPECT_EQ(honours::MedalWord(AwardId::CupSquad), "");
    EXPECT_EQ(honours::MedalWord(AwardId::TopPoints), "");
    EXPECT_EQ(honours::MedalWord(awards::kUnknownAward), "");
}

// Each row feeds the three sources to ReconcileCupHonours and compares the whole result, so order
// and the absence of extra entries are checked together with the medals.
TEST(CupHonours, ReconcileTable) {
    struct Case {
        // Printed when the comparison fails; without it nothing would tell which row of the table
        // went wrong.
        const char* what;
        std::vector<CupHonour> awards;
        std::vector<CupAppearance> appearances;
        std::vector<CupPodiumMedal> podium;
        std::vector<CupHonour> expected;
    };
    // In the row with two clubs, the podium names intl_cze alone, so intl_usa keeps an empty medal
    // although the season matches. In the ordering row the input reads a 2031, b 2029, then c
    // 2029, d 2031 from the appearances, and gives b, c, a, d: sorted by season, with award rows
    // ahead of appearances inside a season. A medal-less entry is absorbed by a medalled one of
    // the same season and club, but two different medals are not merged.
    const Case cases[] = {
        {"nothing", {}, {}, {}, {}},
        {"seasons of 0 or below", {{0, "intl_can", "gold"}, {-1, "intl_swe", ""}}, {{0, "intl_can"}}, {}, {}},
        {"a squad row and an appearance of one season and club",
         {{2030, "intl_can", ""}},
         {{2030, "intl_can"}},
         {},
         {{2030, "intl_can", ""}}},
        {"the podium gives the squad its medal",
         {{2030, "intl_can", ""}},
         {{2030, "intl_can"}},
         {{2030, "intl_can", "silver"}},
         {{2030, "intl_can", "silver"}}},
        {"a cup winner's row and his appearance", {{2030, "intl_x", "gold"}}, {{2030, "intl_x"}}, {},
         {{2030, "intl_x", "gold"}}},
        {"a medalled row stands for the one without",
         {{2030, "intl_fin", ""}, {2030, "intl_fin", "bronze"}},
         {},
         {},
         {{2030, "intl_fin", "bronze"}}},
        {"two clubs in one season, each with its own podium",
         {},
         {{2031, "intl_usa"}, {2031, "intl_cze"}},
         {{2031, "intl_cze", "bronze"}},
         {{2031, "intl_usa", ""}, {2031, "intl_cze", "bronze"}}},
        {"an appearance without a club is ignored; an honour without one stays medal-less",
         {{2030, "", ""}},
         {{2030, ""}},
         {{2030, "", "gold"}},
         {{2030, "", ""}}},
        {"a podium row without a medal word is passed over",
         {},
         {{2032, "intl_swe"}},
         {{2032, "intl_swe", ""}, {2032, "intl_swe", "gold"}},
         {{2032, "intl_swe", "gold"}}},
        {"duplicates of one season, club and medal",
         {{2030, "intl_can", "gold"}, {2030, "intl_can", "gold"}},
         {{2030, "intl_can"}, {2030, "intl_can"}},
         {},
         {{2030, "intl_can", "gold"}}},
        {"ordered by season, stable within one",
         {{2031, "intl_a", ""}, {2029, "intl_b", ""}},
         {{2029, "intl_c"}, {2031, "intl_d"}},
         {},
         {{2029, "intl_b", ""}, {2029, "intl_c", ""}, {2031, "intl_a", ""}, {2031, "intl_d", ""}}},
        {"two medals of one season and club both stay",
         {{2030, "intl_can", "gold"}, {2030, "intl_can", "silver"}},
         {},
         {},
         {{2030, "intl_can", "gold"}, {2030, "intl_can", "silver"}}},
    };
    // The sources are passed in a fixed order, and the table relies on it: award rows first, then
    // appearances, with the podium supplying medals but no entries of its own.
    for (const Case& c : cases) EXPECT_EQ(ReconcileCupHonours(c.awards, c.appearances, c.podium), c.expected) << c.what;
}
