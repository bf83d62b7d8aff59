// What a cell of the line editor's grid shows, over a fake text measure
// (every code point 10 pixels wide at 18 points, 8 at 15): the vacant and
// unresolved lines, the off-side, bench and injury suffixes with their
// tones, the rating line, the captain's letter, names cut with the suffix
// kept, the portrait box, and the badges with their size and room test.
#include "screens/roster/lineSlotModel.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/utf8Text.h"
#include "screens/lineClub.h"

namespace {

using lineclub::Club;
using lineclub::DressedClub;
using lineclub::Goalie;
using ui::LineTab;

int FakeWidth(const std::string& text, int pt) {
    int points = 0;
    for (size_t i = 0; i < text.size(); i += norvik::Utf8CharLength(text, i)) ++points;
    return points * (pt == 18 ? 10 : (pt == 15 ? 8 : pt / 2));
}

const ui::PointMeasure kMeasure = FakeWidth;

// A cell 400 wide and 92 high on a 1080-high screen: room for a portrait.
constexpr SlotBox kWide{100, 200, 400, 92, 1080};

struct Editor {
    Club club = DressedClub();
    LineCombinationsModel model{club.roster, club.lines, "Anaheim", "anaheim", false, 0, "TOP_LEAGUE", nullptr};
    LineSlotView At(LineTab tab, int row, int col, SlotBox box = kWide) {
        return LineSlotViewFor(model, model.ResolveSlot(tab, row, col), box, kMeasure);
    }
    FranchisePlayer& Skater(uint64_t key) {
        for (FranchisePlayer& p : club.roster.mainSkaters)
            if (p.player.key == key) return p;
        return club.roster.mainSkaters.front();
    }
};

TEST(LineSlotModel, AVacantCellShowsItsLabelAndNothingElse) {
    Editor e;
    e.club.lines.lines[1][2] = 0;
    const LineSlotView v = e.At(LineTab::Forwards, 1, 2);
    EXPECT_TRUE(v.vacant);
    EXPECT_EQ(v.nameLine, "RW  -- VACANT --");
    EXPECT_EQ(v.tone, SlotTone::Vacant);
    EXPECT_TRUE(v.ratingLine.empty());
    EXPECT_FALSE(v.portrait);
    EXPECT_FALSE(v.badgesShown);
    EXPECT_TRUE(v.captain.empty());
}

TEST(LineSlotModel, AKeyNoMainPlayerHoldsIsUnresolved) {
    Editor e;
    e.club.lines.lines[0][0] = 777;
    e.club.lines.goalies[0] = 23;  // a skater's key in a goalie place
    for (const LineSlotView& v : {e.At(LineTab::Forwards, 0, 0), e.At(LineTab::Defense, 3, 0)}) {
        EXPECT_FALSE(v.vacant);
        EXPECT_FALSE(v.found);
        EXPECT_EQ(v.tone, SlotTone::Unresolved);
        EXPECT_TRUE(v.ratingLine.empty());
        EXPECT_FALSE(v.portrait);
    }
    EXPECT_EQ(e.At(LineTab::Forwards, 0, 0).nameLine, "LW  [UNRESOLVED]");
    EXPECT_EQ(e.At(LineTab::Defense, 3, 0).nameLine, "G1  [UNRESOLVED]");
}

TEST(LineSlotModel, OffSideIsADefencemansMarkInTheOtherDefenceCell) {
    Editor e;
    e.Skater(21).player.hand = 'R';  // pair 1 LD
    e.Skater(22).player.hand = 'R';  // pair 1 RD: his own side
    LineSlotView v = e.At(LineTab::Defense, 0, 0);
    EXPECT_EQ(v.nameLine, "LD  Def 21  (OFF)");
    EXPECT_EQ(v.tone, SlotTone::OffSide);
    v = e.At(LineTab::Defense, 0, 1);
    EXPECT_EQ(v.nameLine, "RD  Def 22");
    EXPECT_EQ(v.tone, SlotTone::Normal);
    // A right-handed forward in a left-defence cell is the rules' business.
    e.Skater(1).player.hand = 'R';
    e.club.lines.pairs[1][0] = 1;
    v = e.At(LineTab::Defense, 1, 0);
    EXPECT_EQ(v.nameLine, "LD  Fwd 1");
    EXPECT_EQ(v.tone, SlotTone::Normal);
}

TEST(LineSlotModel, AnInjuredBenchGoalieShowsBothSuffixesInRed) {
    Editor e;
    e.club.roster.mainGoalies.push_back(Goalie(33, "Goalie 33", 5));
    const LineSlotView v = e.At(LineTab::Defense, 3, 2, SlotBox{100, 200, 600, 92, 1080});
    EXPECT_EQ(v.nameLine, "G3  Goalie 33  (BENCH)  INJ 5D");
    EXPECT_EQ(v.tone, SlotTone::Injured);
    EXPECT_EQ(v.ratingLine, "OVR 60");
    EXPECT_TRUE(v.request.goalie);
    e.club.roster.mainGoalies.back().injury.daysLeft = 0;
    EXPECT_EQ(e.At(LineTab::Defense, 3, 2).tone, SlotTone::Bench);
}

TEST(LineSlotModel, ASkatersRatingLineAndCaptainsLetter) {
    Editor e;
    e.club.roster.leadership.captain = 5;
    e.club.roster.leadership.alternates[0] = 4;
    e.Skater(4).injury.daysLeft = 12;
    LineSlotView v = e.At(LineTab::Forwards, 1, 1);
    EXPECT_EQ(v.ratingLine, "C  2WF  OVR 60");
    EXPECT_EQ(v.captain, "C");
    EXPECT_EQ(v.captainX, kWide.x + kWide.width - (10 + 6));
    EXPECT_EQ(v.nameRight, v.captainX - 6);
    v = e.At(LineTab::Forwards, 1, 0);
    EXPECT_EQ(v.captain, "A");
    EXPECT_EQ(v.nameLine, "LW  Fwd 4  INJ 12D");
    EXPECT_EQ(v.tone, SlotTone::Injured);
    EXPECT_EQ(v.ratingLine, "LW/RW  2WF  OVR 60");
    v = e.At(LineTab::Forwards, 1, 2);
    EXPECT_TRUE(v.captain.empty());
    EXPECT_EQ(v.nameRight, kWide.x + kWide.width - 6);
}

TEST(LineSlotModel, ALongNameIsCutSoTheSuffixStaysWhole) {
    Editor e;
    e.Skater(21).player.name = "Bartholomew Alexandersson-Lindqvist";
    e.Skater(21).player.hand = 'R';
    const SlotBox box{0, 0, 280, 92, 1080};
    const LineSlotView v = e.At(LineTab::Defense, 0, 0, box);
    ASSERT_GE(v.nameLine.size(), 9u);
    EXPECT_EQ(v.nameLine.substr(v.nameLine.size() - 9), "..  (OFF)");
    EXPECT_LE(FakeWidth(v.nameLine, 18), v.nameRight - v.textX);
    // When the suffix alone does not fit, name and suffix are cut together.
    const SlotBox narrow{0, 0, 70, 92, 1080};
    const LineSlotView tight = e.At(LineTab::Defense, 0, 0, narrow);
    EXPECT_LE(FakeWidth(tight.nameLine, 18), tight.nameRight - tight.textX);
    EXPECT_EQ(tight.nameLine.rfind("LD", 0), 0u);
}

TEST(LineSlotModel, ThePortraitBoxNeedsRoomForTheSampleName) {
    Editor e;
    LineSlotView v = e.At(LineTab::Forwards, 0, 0);
    // min(S(88), 92 - 6, 400 / 4, 400 - 220 - 15) = 86.
    EXPECT_EQ(v.portraitSize, 86);
    EXPECT_TRUE(v.portrait);
    EXPECT_EQ(v.portraitX, kWide.x + 3);
    EXPECT_EQ(v.portraitY, kWide.y + (92 - 86) / 2);
    EXPECT_EQ(v.textX, kWide.x + 86 + 9);
    EXPECT_EQ(v.request.key, 1u);
    EXPECT_EQ(v.request.clubId, "anaheim");
    EXPECT_EQ(v.request.gender, 'M');
    // 230 wide leaves 230 - 220 - 15 < 20: no portrait, the text at x + 6.
    v = e.At(LineTab::Forwards, 0, 0, SlotBox{0, 0, 230, 92, 1080});
    EXPECT_EQ(v.portraitSize, 0);
    EXPECT_FALSE(v.portrait);
    EXPECT_EQ(v.textX, 6);
}

TEST(LineSlotModel, BadgesTakeTheirSizeFromTheFreeHeightAndNeedRoomAfterTheRatingLine) {
    Editor e;
    // A superstar of the top league (overall above 81) on a hot streak.
    for (int i = 0; i < SkaterRatings::kCount; ++i) e.Skater(1).player.ratings[i] = 90;
    e.model.form().push_back(SeasonFormEntry{1, "Fwd 1", FormLine{2}});
    LineSlotView v = e.At(LineTab::Forwards, 0, 0);
    EXPECT_EQ(v.star, 2);
    EXPECT_EQ(v.form, 1);
    // U = 15, Q = 22, F = 92 - 46 - 3 = 43: B = min(22, 20).
    EXPECT_EQ(v.badgeSize, 20);
    EXPECT_TRUE(v.badgesShown);
    EXPECT_EQ(v.badgeX, v.textX + FakeWidth(v.ratingLine, 15) + 8);
    EXPECT_EQ(v.badgeY, kWide.y + 92 / 2 - (20 - 15) / 2);

    // F = 20 - 10 - 3 = 7: no badges at all.
    v = e.At(LineTab::Forwards, 0, 0, SlotBox{100, 200, 400, 20, 1080});
    EXPECT_EQ(v.badgeSize, 0);
    EXPECT_FALSE(v.badgesShown);
    // F = 26 - 13 - 3 = 10 < Q: B = F.
    EXPECT_EQ(e.At(LineTab::Forwards, 0, 0, SlotBox{100, 200, 400, 26, 1080}).badgeSize, 10);

    // Too narrow for two badges after the rating line: none drawn, the
    // rating line still there.
    v = e.At(LineTab::Forwards, 0, 0, SlotBox{0, 0, 200, 92, 1080});
    EXPECT_FALSE(v.badgesShown);
    EXPECT_FALSE(v.ratingLine.empty());
    // A grade-0 entry or another jersey marks nothing.
    e.model.form() = {SeasonFormEntry{1, "Fwd 1", FormLine{0}}, SeasonFormEntry{2, "Fwd 1", FormLine{-1}}};
    EXPECT_EQ(e.At(LineTab::Forwards, 0, 0).form, 0);
    e.model.form() = {SeasonFormEntry{1, "Fwd 1", FormLine{-2}}};
    EXPECT_EQ(e.At(LineTab::Forwards, 0, 0).form, 2);
}

}  // namespace
