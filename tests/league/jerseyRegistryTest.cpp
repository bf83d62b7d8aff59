// Tests of the jersey scheme tables, colour parsing and club schemes.
#include "league/jerseyRegistry.h"

#include <gtest/gtest.h>

TEST(JerseyRegistry, BaseTableHoldsTheSpritePalette) {
    const std::vector<TeamJerseyColors>& table = JerseyTable();
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table[0].name, "base");
    EXPECT_EQ(table[0].primary, (std::vector<Rgb>{{248, 0, 0}, {176, 0, 0}, {104, 0, 0}}));
    EXPECT_EQ(table[0].secondary, (std::vector<Rgb>{{30, 30, 30}, {20, 20, 20}}));
    // Compares addresses: a second call must return the same table, not an equal copy.
    EXPECT_EQ(&JerseyTable(), &table);
}

TEST(JerseyRegistry, StartsAsTheBaseTableAndReplacesOrAppends) {
    // The registry is process-wide; this test owns its own names.
    ASSERT_NE(FindJerseyScheme("base"), nullptr);
    // Measured at run time, since other tests in the same process may already have added schemes.
    // New entries are then expected at before and before + 1.
    const size_t before = JerseyRegistry().size();
    RegisterJerseySchemes({{"jtest_a", {{1, 2, 3}}, {{4, 5, 6}}}, {"jtest_b", {{7, 7, 7}}, {}}});
    ASSERT_EQ(JerseyRegistry().size(), before + 2);
    EXPECT_EQ(JerseyRegistry()[before].name, "jtest_a");
    EXPECT_EQ(JerseyRegistry()[before + 1].name, "jtest_b");

    // Registering a known name replaces its colour lists whole and in place: the secondary list
    // grows from one shade to two while the registry keeps its size.
    RegisterJerseySchemes({{"jtest_a", {{9, 9, 9}}, {{8, 8, 8}, {7, 7, 7}}}});
    EXPECT_EQ(JerseyRegistry().size(), before + 2);
    const TeamJerseyColors* a = FindJerseyScheme("jtest_a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->primary, (std::vector<Rgb>{{9, 9, 9}}));
    EXPECT_EQ(a->secondary, (std::vector<Rgb>{{8, 8, 8}, {7, 7, 7}}));
    // Names are matched with regard to case.
    EXPECT_EQ(FindJerseyScheme("JTEST_A"), nullptr);
    // The base palette itself is never touched by club registrations.
    EXPECT_EQ(JerseyTable()[0].primary.size(), 3u);
}

TEST(JerseyRegistry, ADuplicatedNameReplacesOnlyTheFirstEntry) {
    // Pushed straight into the registry, because RegisterJerseySchemes would replace the first
    // entry instead of adding a second one of the same name.
    JerseyRegistry().push_back({"jtest_dup", {{1, 1, 1}}, {}});
    JerseyRegistry().push_back({"jtest_dup", {{2, 2, 2}}, {}});
    const size_t size = JerseyRegistry().size();
    RegisterJerseySchemes({{"jtest_dup", {{3, 3, 3}}, {}}});
    ASSERT_EQ(JerseyRegistry().size(), size);
    EXPECT_EQ(JerseyRegistry()[size - 2].primary[0], (Rgb{3, 3, 3}));
    EXPECT_EQ(JerseyRegistry()[size - 1].primary[0], (Rgb{2, 2, 2}));
}

TEST(JerseyRegistry, HexColoursParseStrictly) {
    struct Case {
        const char* text;
        bool ok;
        // Not compared when ok is false.
        Rgb rgb;
    };
    // The '#' is optional and either case is accepted, but exactly six hex digits must follow. F4
    // is 15 * 16 + 4 = 244, 7A is 122 and 38 is 56.
    const Case cases[] = {
        {"#F47A38", true, {244, 122, 56}}, {"f47a38", true, {244, 122, 56}}, {"#111111", true, {17, 17, 17}},
        {"#FFFFFF", true, {255, 255, 255}}, {"000000", true, {0, 0, 0}},      {"", false, {}},
        {"#", false, {}},                   {"#F47A3", false, {}},            {"#F47A38A", false, {}},
        {"#G47A38", false, {}},             {"##F47A38", false, {}},          {" F47A38", false, {}},
        {"#F47A3 ", false, {}},             {"0x47A38", false, {}},
    };
    for (const Case& c : cases) {
        const auto rgb = ParseHexColor(c.text);
        EXPECT_EQ(rgb.has_value(), c.ok) << "'" << c.text << "'";
        // Dereferences only a parsed value, so a wrong refusal is reported once above and the loop
        // goes on.
        if (rgb && c.ok) {
            EXPECT_EQ(*rgb, c.rgb) << c.text;
        }
    }
}

TEST(JerseyRegistry, ClubSchemeShadesTruncateTowardZero) {
    const auto scheme = ClubJerseyScheme("anaheim", "#111111", "#F47A38");
    ASSERT_TRUE(scheme.has_value());
    EXPECT_EQ(scheme->name, "anaheim");
    // The first shade is the club colour itself, followed by two darker ones; the secondary colour
    // gets only one.
    EXPECT_EQ(scheme->primary, (std::vector<Rgb>{{17, 17, 17}, {12, 12, 12}, {7, 7, 7}}));
    EXPECT_EQ(scheme->secondary, (std::vector<Rgb>{{244, 122, 56}, {158, 79, 36}}));
    const auto white = ClubJerseyScheme("w", "#FFFFFF", "#FFFFFF");
    ASSERT_TRUE(white.has_value());
    EXPECT_EQ(white->primary[1], (Rgb{181, 181, 181}));
    EXPECT_EQ(white->primary[2], (Rgb{107, 107, 107}));
    // The darker secondary shade has its own strength: white gives 165 here but 181 as the second
    // primary shade.
    EXPECT_EQ(white->secondary[1], (Rgb{165, 165, 165}));
    // One malformed colour, primary or secondary, yields no scheme at all rather than half of one.
    EXPECT_FALSE(ClubJerseyScheme("x", "#11111", "#F47A38").has_value());
    EXPECT_FALSE(ClubJerseyScheme("x", "#111111", "").has_value());
}
