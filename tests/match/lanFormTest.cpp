// The host's form on the wire: what travels, what is clamped and cut, and
// what a joiner refuses.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "match/lanForm.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

RosterStreaks Sample() {
    RosterStreaks s;
    s.players = {{7, FormLine{3, 1, 6, 11, 5, 7, 4}}, {12, FormLine{-3, 3, 5, 0, -70000, 0, 0}}};
    s.hotPlayerId = 7;
    s.hotForm = s.players[0].form;
    s.coldPlayerId = 12;
    s.coldForm = s.players[1].form;
    s.hotGroup = {7, 8, 9};
    return s;
}

TEST(LanForm, ASidesFormTravelsWholeWithItsFiguresHeldTo16Bits) {
    bool home = false;
    RosterStreaks back;
    const Bytes bytes = rink::EncodeLanForm(true, Sample());
    ASSERT_TRUE(rink::DecodeLanForm(bytes.data(), static_cast<int>(bytes.size()), home, back));
    EXPECT_TRUE(home);
    RosterStreaks want = Sample();
    want.players[1].form.plusMinus = -32768;
    want.coldForm.plusMinus = -32768;
    EXPECT_EQ(back, want);
    // A whole roster of streaks still goes as one chunk.
    RosterStreaks many;
    for (int i = 0; i < 60; ++i) many.players.push_back({i, FormLine{1, 0, 3, 3, 1, 1, 2}});
    const Bytes big = rink::EncodeLanForm(false, many);
    EXPECT_LE(big.size(), 1200u);
    ASSERT_TRUE(rink::DecodeLanForm(big.data(), static_cast<int>(big.size()), home, back));
    EXPECT_FALSE(home);
    EXPECT_EQ(back.players.size(), rink::kLanFormPlayersMax);
}

TEST(LanForm, AJoinerRefusesAFormCutTooLongOrOfAnotherTag) {
    const Bytes good = rink::EncodeLanForm(true, Sample());
    const Bytes cases[] = {
        {},
        Bytes(good.begin(), good.begin() + 2),
        Bytes(good.begin(), good.end() - 1),
        [&] { Bytes b = good; b.push_back(0); return b; }(),
        [&] { Bytes b = good; b[0] = 10; return b; }(),
        [&] { Bytes b = good; b[1] = 2; return b; }(),
    };
    for (const Bytes& b : cases) {
        bool home = false;
        RosterStreaks out;
        out.hotPlayerId = 99;
        EXPECT_FALSE(rink::DecodeLanForm(b.data(), static_cast<int>(b.size()), home, out)) << b.size();
        EXPECT_EQ(out.hotPlayerId, 99);
    }
}

}  // namespace
