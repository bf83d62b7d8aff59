// The device bindings a season keeps, merged with the seats a match was left with.
#include <gtest/gtest.h>

#include <vector>

#include "franchise/season/clubSlotMerge.h"

namespace {

TEST(ClubSlotMerge, TheMatchsSeatsReplaceTheDevicesItSawAndTheRestStay) {
    using S = ClubSlot;
    struct Case {
        const char* what;
        std::vector<ClubSlot> kept, match;
        int32_t devices;
        std::vector<ClubSlot> merged;
    };
    const Case cases[] = {
        {"a device the match saw takes its seat", {S{0, true, -1}}, {S{0, true, 3}}, 2, {S{0, true, 3}}},
        {"one the match saw but left free goes", {S{0, true, -1}, S{1, false, 2}}, {S{0, true, -1}}, 2, {S{0, true, -1}}},
        {"a controller unplugged for the match stays", {S{5, false, 2}, S{0, true, 1}}, {S{0, true, 1}}, 2,
         {S{5, false, 2}, S{0, true, 1}}},
        {"new seats follow", {S{0, true, 1}}, {S{0, true, 1}, S{1, false, -2}}, 2, {S{0, true, 1}, S{1, false, -2}}},
        {"a device listed twice is kept once", {S{0, true, 1}, S{0, false, 2}}, {S{0, true, 1}}, 1, {S{0, true, 1}}},
    };
    for (const Case& c : cases) EXPECT_EQ(MergeClubSlots(c.kept, c.match, c.devices), c.merged) << c.what;

    // Fifteen kept, two of them seen by the match: past twelve the unseen go
    // first, from the back.
    std::vector<ClubSlot> many;
    for (int32_t d = 0; d < 15; ++d) many.push_back(S{10 + d, true, -1});
    const std::vector<ClubSlot> seen = {S{10, true, 2}, S{24, false, 1}};
    const std::vector<ClubSlot> merged = MergeClubSlots(many, seen, 0);
    ASSERT_EQ(merged.size(), 12u);
    EXPECT_EQ(merged.front().device, 11) << "device 10 is the match's, listed after the kept";
    EXPECT_EQ(merged.back(), (S{24, false, 1}));
    EXPECT_EQ(merged[merged.size() - 2], (S{10, true, 2}));
    // More seats of the match alone than twelve: cut to twelve.
    std::vector<ClubSlot> crowd;
    for (int32_t d = 0; d < 14; ++d) crowd.push_back(S{d, d % 2 == 0, -1});
    EXPECT_EQ(MergeClubSlots({}, crowd, 14), std::vector<ClubSlot>(crowd.begin(), crowd.begin() + 12));
}

}  // namespace
