// The rosters panel's pages from a built match: titles, the manpower line,
// lines on the ice, injured and empty places, star and streak marks, the
// special units and the page keys.
#include <gtest/gtest.h>

#include "matchFixture.h"
#include "match/overlays/rostersPanel.h"

namespace {

using rink::RosterLine;

// Both penalty boxes start empty, so a page reads as even strength until a test adds entries
// through Box. The home side has its second line and third pair on the ice.
class RostersPanelTest : public matchfixture::MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        ExhibitionConfig c = CalmConfig();
        c.homeId = "carolina";
        c.awayId = "florida";
        // Only the home abbreviation is set here; the away titles are expected to read AWY.
        c.homeAbbr = "CAR";
        m_ = Build(std::move(c));
        // A penalty left over from the build would turn the even-strength page into a
        // special-teams one, so both boxes are emptied before any test runs.
        m_->world.officiating.homeBox.entries.clear();
        m_->world.officiating.awayBox.entries.clear();
        m_->world.skaters.homeForwardShift.current = 1;
        m_->world.skaters.homeDefenceShift.current = 2;
    }

    // Returns the first line whose label or name equals the text in full, or null. The pointer
    // points into p.lines, so a caller that reads through it must keep the panel alive; a
    // temporary panel will do only for a null check in the same expression.
    const RosterLine* Find(const rink::RostersPanel& p, const std::string& text) const {
        for (const RosterLine& l : p.lines)
            if (l.label == text || l.name == text) return &l;
        return nullptr;
    }

    // A side of true is the home box and false the away box. Entries are added at the back, which
    // lets a test alter the newest one through back().
    void Box(bool side, float remaining) {
        BoxedPenalty e;
        e.remaining = remaining;
        rink::BoxOf(m_->world, side).entries.push_back(e);
    }

    // Googletest makes a new fixture for each test, so a test may change the match without putting
    // anything back.
    std::unique_ptr<RinkModel> m_;
};

TEST_F(RostersPanelTest, EvenStrengthMarksTheLineAndPairOnTheIce) {
    const rink::RostersPanel p = rink::BuildRostersPanel(*m_, 0, 1920);
    EXPECT_EQ(p.title, "< CAR LINES >");
    EXPECT_TRUE(p.status.empty());
    const RosterLine* line2 = Find(p, "LINE 2  (ON ICE)");
    ASSERT_NE(line2, nullptr);
    EXPECT_EQ(line2->colour, (hud::Rgb{255, 220, 0}));
    EXPECT_EQ(line2->x, 60);
    // The first block takes three player rows of 32 and a gap of 44, which is 140, so the second
    // heading stands at 96 + 140 = 236.
    EXPECT_EQ(line2->y, 96 + 3 * 32 + 44);
    ASSERT_NE(Find(p, "LINE 1"), nullptr);
    const RosterLine* pair3 = Find(p, "PAIR 3  (ON ICE)");
    ASSERT_NE(pair3, nullptr);
    EXPECT_EQ(pair3->x, 1920 / 2 + 60);
    // A pair has two player rows, so its block is 2 * 32 + 44 = 108 high and the third heading
    // stands at 96 + 216 = 312.
    EXPECT_EQ(pair3->y, 96 + 2 * (2 * 32 + 44));
    // The goalies 44 below the last pair row, the one in net marked.
    const int lastPairRow = pair3->y + 64;
    int goalies = 0;
    for (const RosterLine& l : p.lines) {
        if (l.label != "G") continue;
        // The last pair row is at 312 + 64 = 376, which puts the goalies at 420 and 452.
        EXPECT_EQ(l.y, lastPairRow + 44 + 32 * goalies);
        const bool net = l.name.find("  (NET)") != std::string::npos;
        // The count of goalies met so far serves as the roster index, so the panel has to list
        // them in roster order for the net mark to fall on the starter.
        EXPECT_EQ(net, goalies == m_->goalies.homeStarterIndex);
        EXPECT_EQ(l.colour, net ? (hud::Rgb{255, 255, 255}) : (hud::Rgb{180, 180, 180}));
        ++goalies;
    }
    EXPECT_EQ(goalies, 2);
    // Pages 0 and 1 are the home side's lines and special teams, 2 and 3 the away side's.
    EXPECT_EQ(rink::BuildRostersPanel(*m_, 2, 1920).title, "< AWY LINES >");
    EXPECT_EQ(rink::BuildRostersPanel(*m_, 3, 1920).title, "< AWY SPECIAL TEAMS >");
}

TEST_F(RostersPanelTest, PowerPlayNamesTheUnitByTheShortestPenalty) {
    struct Case {
        float remaining;
        // A chosen unit counts from 0, so 1 means PP2 and overrides the clock.
        int unitIndex;  // -1 none chosen
        const char* status;
    };
    // With no unit chosen the limit lies just above 60 seconds: 61 left still gives PP1, 60 gives
    // PP2. The third case keeps 61 on the clock but picks the second unit by hand.
    const Case cases[] = {
        {61.0f, -1, "ON THE POWER PLAY - PP1 IS ON THE ICE"},
        {60.0f, -1, "ON THE POWER PLAY - PP2 IS ON THE ICE"},
        {61.0f, 1, "ON THE POWER PLAY - PP2 IS ON THE ICE"},
    };
    for (const Case& c : cases) {
        m_->world.officiating.awayBox.entries.clear();
        Box(false, 110.0f);
        // This is the shortest away penalty in each case, and it stands between longer ones so
        // that neither the first nor the last entry can be taken for it.
        Box(false, c.remaining);
        Box(false, 100.0f);
        m_->world.officiating.awayBox.entries.back().fullStrength = true;  // a coincidental: not served short
        Box(false, 100.0f);
        // Away serves three short, home one: home on the power play.
        m_->world.officiating.homeBox.entries.clear();
        // The home side's own penalty is shorter than any away one but must not count: 20 seconds
        // would turn the first case into PP2.
        Box(true, 20.0f);
        // Index 0 holds the home side's choice and index 1 the away side's.
        m_->setup.specialUnit[0] = c.unitIndex;
        const rink::RostersPanel p = rink::BuildRostersPanel(*m_, 0, 1920);
        EXPECT_EQ(p.status, c.status) << c.remaining;
        // While a special unit is out, the lines page must mark no line or pair as on the ice,
        // although the shift numbers from SetUp are still in place.
        for (const RosterLine& l : p.lines) EXPECT_EQ(l.label.find("(ON ICE)"), std::string::npos) << l.label;
        const rink::RostersPanel units = rink::BuildRostersPanel(*m_, 1, 1920);
        const char* onIce = std::string(c.status).find("PP1") != std::string::npos ? "POWER PLAY 1  (ON ICE)"
                                                                                   : "POWER PLAY 2  (ON ICE)";
        // The units page has to agree with the status on the lines page, so the expected heading
        // is derived from the status text.
        EXPECT_NE(Find(units, onIce), nullptr) << c.remaining;
    }
    // The away side sees itself short-handed; with no unit chosen the box of
    // the penalised side itself decides.
    m_->world.officiating.awayBox.entries.clear();
    // With 90 seconds left the penalty is above the 60 second limit, so the first penalty-kill
    // unit is expected.
    Box(false, 90.0f);
    m_->world.officiating.homeBox.entries.clear();
    // Set explicitly, since a chosen unit would hide what the clock decides.
    m_->setup.specialUnit[1] = -1;
    EXPECT_EQ(rink::BuildRostersPanel(*m_, 2, 1920).status, "SHORTHANDED - PK1 IS ON THE ICE");
    EXPECT_NE(Find(rink::BuildRostersPanel(*m_, 3, 1920), "PENALTY KILL 1  (ON ICE)"), nullptr);
}

TEST_F(RostersPanelTest, InjuredAndEmptyPlaces) {
    Roster& r = m_->setup.homeRoster;
    Roster::HurtSlot hurt;
    // Both numbers count from 0: this is the second line's third place, which the panel labels RW.
    hurt.line = 1;
    hurt.slot = 2;
    hurt.player.name = "Hurt Guy";
    hurt.player.jersey = 44;
    // Three places are emptied, but only this one has a matching hurt entry. The panel should show
    // the hurt player here and report the other two as having nobody dressed.
    r.lines[1][2] = Player{};
    r.lines[2][0] = Player{};
    r.pairs[0][1] = Player{};
    r.hurt.push_back(hurt);
    Roster::HurtSlot wrongKind = hurt;  // a defence place of the same numbers
    wrongKind.defence = true;
    wrongKind.player.name = "Not Him";
    r.hurt.push_back(wrongKind);
    const rink::RostersPanel p = rink::BuildRostersPanel(*m_, 0, 1280);
    const RosterLine* injured = Find(p, "Hurt Guy  (INJURED)");
    ASSERT_NE(injured, nullptr);
    EXPECT_EQ(injured->kind, RosterLine::Kind::Injured);
    EXPECT_EQ(injured->label, "RW");
    EXPECT_EQ(injured->number, "#44");
    EXPECT_EQ(injured->colour, (hud::Rgb{235, 70, 70}));
    int nobody = 0;
    for (const RosterLine& l : p.lines)
        if (l.kind == RosterLine::Kind::Nobody) {
            ++nobody;
            EXPECT_EQ(l.label, "--");
            EXPECT_EQ(l.name, "(NOBODY DRESSED)");
        }
    // The third line's first place and the first pair's second place; the injured man's place is
    // not counted.
    EXPECT_EQ(nobody, 2);
    EXPECT_EQ(Find(p, "Not Him  (INJURED)"), nullptr);
}

TEST_F(RostersPanelTest, StarTiersAndStreakMarks) {
    Roster& r = m_->setup.homeRoster;
    // Giving a skater the same value in every rating is how the test sets his overall; the star
    // limits below rest on it coming out at exactly v.
    const auto setOverall = [](Player& p, int v) {
        for (int k = 0; k < SkaterRatings::kCount; ++k) p.ratings[k] = v;
    };
    setOverall(r.lines[0][0], 82);  // above 81: gold
    setOverall(r.lines[0][1], 78);  // above 77: light
    setOverall(r.lines[0][2], 77);  // at 77: none
    // The third skater gets no form entry, which has to read as a streak of 0.
    m_->setup.homeStreaks.players = {PlayerForm{r.lines[0][0].id, FormLine{2}},
                                     PlayerForm{r.lines[0][1].id, FormLine{-1}}};
    const rink::RostersPanel p = rink::BuildRostersPanel(*m_, 0, 1920);
    const RosterLine* a = Find(p, r.lines[0][0].name);
    const RosterLine* b = Find(p, r.lines[0][1].name);
    const RosterLine* c = Find(p, r.lines[0][2].name);
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a->starTier, 2);
    EXPECT_EQ(b->starTier, 1);
    EXPECT_EQ(c->starTier, 0);
    // Only the sign of the mark is checked: grade 2 is a hot streak, grade -1 a cold one.
    EXPECT_GT(a->streak, 0);
    EXPECT_LT(b->streak, 0);
    EXPECT_EQ(c->streak, 0);
    EXPECT_EQ(a->number, "#" + std::to_string(r.lines[0][0].jersey));
}

TEST_F(RostersPanelTest, UnitsSkipPlayersNoLongerDressed) {
    SpecialUnits& u = m_->setup.homeSpecialUnits;
    const Roster& r = m_->setup.homeRoster;
    // A power play lists three forwards and then two defencemen. No dressed player has the id
    // 9999, which stands in the third forward's place.
    u.powerPlay[0] = {r.lines[0][0].id, r.lines[0][1].id, 9999, r.pairs[0][0].id, r.pairs[0][1].id};
    u.powerPlay[1] = {r.lines[1][0].id, r.lines[1][1].id, r.lines[1][2].id, r.pairs[1][0].id, r.pairs[1][1].id};
    u.penaltyKill[0] = {r.lines[2][0].id, r.lines[2][1].id, r.pairs[2][0].id, r.pairs[2][1].id};
    const rink::RostersPanel p = rink::BuildRostersPanel(*m_, 1, 1920);
    EXPECT_EQ(p.title, "< CAR SPECIAL TEAMS >");
    std::vector<const RosterLine*> pp1;
    const RosterLine* pp2 = nullptr;
    // The rows are sorted by order of appearance: player rows in the left column belong to the
    // first unit until the second unit's heading is met.
    for (const RosterLine& l : p.lines) {
        if (l.x == 60 && l.kind == RosterLine::Kind::Player && pp2 == nullptr) pp1.push_back(&l);
        if (l.label == "POWER PLAY 2") pp2 = &l;
    }
    ASSERT_EQ(pp1.size(), 4u);  // the unknown id leaves no gap
    // The label follows the place in the unit, not the row drawn: the fourth id moves up to the
    // third row and is still LD.
    EXPECT_EQ(pp1[2]->label, "LD");
    EXPECT_EQ(pp1[2]->y, 128 + 2 * 32);
    ASSERT_NE(pp2, nullptr);
    // The first unit takes only its four remaining rows, so the second heading moves up to 128 +
    // 128 + 16 = 272.
    EXPECT_EQ(pp2->y, 128 + 4 * 32 + 16);
    // This defenceman is in neither power play set above, so the line found by his name comes from
    // the penalty kill.
    const RosterLine* pk = Find(p, r.pairs[2][0].name);
    ASSERT_NE(pk, nullptr);
    EXPECT_EQ(pk->label, "LD");  // the penalty kill's third place is a defenceman
    EXPECT_EQ(pk->x, 1920 / 2 + 60);
    EXPECT_EQ(pk->y, 128 + 2 * 32);
}

// The four pages form a ring, so a step right from 3 gives 0 and a step left from 0 gives 3. With
// no key pressed the page stays as it is.
TEST(RostersMenuKeys, PagesWrapBothWays) {
    FrameButtons right, left;
    right.right = true;
    left.left = true;
    EXPECT_EQ(rink::StepRostersPage(3, right), 0);
    EXPECT_EQ(rink::StepRostersPage(0, left), 3);
    EXPECT_EQ(rink::StepRostersPage(1, right), 2);
    EXPECT_EQ(rink::StepRostersPage(2, FrameButtons{}), 2);
}

}  // namespace
