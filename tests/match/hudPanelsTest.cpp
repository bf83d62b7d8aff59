// The words of the line, penalty, flank, injury and goal panels.
#include <gtest/gtest.h>

#include "match/overlays/hudPanels.h"

namespace {

using hud::Tone;
using hud::ToneText;

// The minimum width is inclusive: a panel asking for 1300 is hidden at 1280 and shown at 1300. A
// panel switched off stays hidden however wide the window is.
TEST(HudPanels, PanelShownNeedsVisibilityAndTheWindowWidth) {
    HudPanel p;
    EXPECT_TRUE(hud::PanelShown(p, 1));
    p.minWindowWidth = 1300;
    EXPECT_FALSE(hud::PanelShown(p, 1280));
    EXPECT_TRUE(hud::PanelShown(p, 1300));
    p.visible = false;
    EXPECT_FALSE(hud::PanelShown(p, 1920));
}

TEST(HudPanels, LineChipSaysTheUnitOnTheIceAndAPersonsChange) {
    struct Case {
        const char* what;
        hud::LineChipInput in;
        ToneText want;
    };
    const auto make = [](int line, int pair, int requested, int own, int other, int unit, float shortest,
                         bool changing, bool human) {
        hud::LineChipInput in;
        in.forwardLine = line;
        in.defencePair = pair;
        in.requestedLine = requested;
        in.ownMinors = own;
        in.otherMinors = other;
        in.specialUnit = unit;
        in.shortestPenalty = shortest;
        in.changing = changing;
        in.human = human;
        return in;
    };
    // Unequal minors replace the line and pair with a special unit: fewer own minors give PP, more
    // give PK. With no unit chosen (-1) the shortest penalty decides, 90 s giving the first unit
    // and 60 s the second. A chosen unit 0 keeps PK1 even with 10 s left, and a running change is
    // not mentioned on a special unit.
    const Case cases[] = {
        {"even strength", make(1, 0, -1, 0, 0, -1, 0, false, false), {"L2  D1", Tone::Plain}},
        {"computer side hides requests", make(0, 2, 3, 0, 0, -1, 0, true, false), {"L1  D3", Tone::Plain}},
        {"requested", make(0, 1, 2, 0, 0, -1, 0, false, true), {"L1  D2 > L3", Tone::Requested}},
        {"requested line already on", make(2, 1, 2, 0, 0, -1, 0, false, true), {"L3  D2", Tone::Plain}},
        {"changing", make(3, 2, -1, 0, 0, -1, 0, true, true), {"L4  D3  CHANGE", Tone::Changing}},
        {"power play, long minor", make(0, 0, -1, 0, 1, -1, 90.0f, false, true), {"PP1", Tone::Plain}},
        {"power play, a minute left", make(0, 0, -1, 0, 1, -1, 60.0f, false, true), {"PP2", Tone::Plain}},
        {"penalty kill, chosen unit", make(0, 0, -1, 2, 1, 0, 10.0f, true, true), {"PK1", Tone::Plain}},
        {"odd unit value", make(0, 0, -1, 1, 0, 7, 100.0f, false, false), {"PK1", Tone::Plain}},
    };
    for (const Case& c : cases) EXPECT_EQ(hud::LineChipText(c.in), c.want) << c.what;
}

TEST(HudPanels, LineChipNamesTheUnitsOnTheIceAndWhatTheChangeBrings) {
    struct Case {
        const char* what;
        std::uint32_t lines, pairs;
        int requested;
        bool changing, human;
        ToneText want;
    };
    // The rotation has moved on to the fourth line and third pair.
    const Case cases[] = {
        {"a mix left by a special unit", 0b0011, 0b001, -1, false, true, {"L1/L2  D1", Tone::Plain}},
        {"the mix while the change to the rotation's line runs", 0b0011, 0b001, -1, true, true,
         {"L1/L2  D1 > L4  CHANGE", Tone::Changing}},
        {"a computer side names only the ice", 0b0011, 0b001, -1, true, false, {"L1/L2  D1", Tone::Plain}},
        {"a line asked for", 0b0100, 0b010, 0, false, true, {"L3  D2 > L1", Tone::Requested}},
        {"the line asked for is the one on the ice", 0b0001, 0b010, 0, false, true, {"L1  D2", Tone::Plain}},
        {"the change is through: the rotation's units on the ice", 0b1000, 0b100, -1, true, true,
         {"L4  D3  CHANGE", Tone::Changing}},
        {"mixed pairs", 0b1000, 0b101, -1, false, false, {"L4  D1/D3", Tone::Plain}},
    };
    for (const Case& c : cases) {
        hud::LineChipInput in;
        // These zero-based values are L4 and D3. Since the masks below are non-empty, they decide
        // what is named as on the ice, and the rotation's line shows up only as the target of a
        // running change.
        in.forwardLine = 3;
        in.defencePair = 2;
        in.linesOnIce = c.lines;
        in.pairsOnIce = c.pairs;
        in.requestedLine = c.requested;
        in.changing = c.changing;
        in.human = c.human;
        EXPECT_EQ(hud::LineChipText(in), c.want) << c.what;
    }
}

TEST(HudPanels, PenaltyClockRoundsUpToWholeSeconds) {
    const std::pair<float, const char*> cases[] = {{120.0f, "2:00"}, {119.2f, "2:00"}, {100.0f, "1:40"},
                                                   {0.3f, "0:01"},   {0.0f, "0:00"},   {-4.0f, "0:00"}};
    for (const auto& [seconds, want] : cases) EXPECT_EQ(hud::PenaltyClockText(seconds), want) << seconds;
}

// An empty box gives a default ToneText, so there is no lone team label. Clocks round up as in
// PenaltyClockText, 32.5 s showing 0:33. The initial is taken as a whole letter, which matters for
// "Å" because it takes two bytes in UTF-8.
TEST(HudPanels, PenaltyChipListsTheBoxWithTheirClocks) {
    EXPECT_EQ(hud::PenaltyChipText("CAR", {}), ToneText{});
    EXPECT_EQ(hud::PenaltyChipText("CAR", {{"John Doe", 105.0f}, {"Åsa Lind", 32.5f}}),
              (ToneText{"CAR PEN J. Doe 1:45  Å. Lind 0:33", Tone::Plain}));
    // A player not found still shows his clock; ten seconds left turns it red.
    EXPECT_EQ(hud::PenaltyChipText("AWY", {{"", 10.0f}}), (ToneText{"AWY PEN 0:10", Tone::Expiring}));
}

// The stats differ from one another on purpose: if FlankRows printed one in the place of another,
// the expected text would no longer match.
hud::FlankPlayer Skater(const char* pos, const char* name, int tier, bool human) {
    hud::FlankPlayer p;
    p.position = pos;
    p.name = name;
    p.starTier = tier;
    p.human = human;
    p.skater.goals = 2;
    p.skater.assists = 1;
    p.skater.shots = 5;
    p.skater.plusMinus = -1;
    p.skater.penaltyMinutes = 4;
    p.skater.hits = 3;
    p.skater.takeaways = 6;
    p.skater.giveaways = 7;
    p.skater.blockedShots = 8;
    return p;
}

// Row 0 is the team header, so player i sits in row i + 1. Ann Lee is both a star and the person's
// skater, which shows that Tone::You wins over Tone::Star while the two stars stay in the text. A
// single name is kept whole.
TEST(HudPanels, FlankRowsNameThePlayersOrShowTheirGame) {
    hud::FlankPlayer goalie;
    goalie.position = "G";
    goalie.name = "Kari Lehto";
    goalie.goalie = true;
    goalie.keeper.saves = 27;
    goalie.keeper.shotsAgainst = 29;
    const std::vector<hud::FlankPlayer> players{Skater("LW", "John Doe", 0, false), Skater("C", "Ann Lee", 2, true),
                                                Skater("RD", "Mononym", 1, false), goalie};

    const std::vector<ToneText> names = hud::FlankRows("CAR", "BALANCED", players, false, 0);
    const std::vector<ToneText> wantNames{{"CAR  BALANCED", Tone::Header},
                                          {"LW J. Doe", Tone::Plain},
                                          {"C A. Lee** (YOU)", Tone::You},
                                          {"RD Mononym*", Tone::Star},
                                          {"G K. Lehto", Tone::Plain}};
    EXPECT_EQ(names, wantNames);

    // With no second label the header is the bare team name, without trailing spaces. The last two
    // arguments ask for stats instead of names and pick the page: 0 for scoring, 1 for physical
    // play.
    const std::vector<ToneText> scoring = hud::FlankRows("CAR", "", players, true, 0);
    ASSERT_EQ(scoring.size(), 5u);
    EXPECT_EQ(scoring[0].text, "CAR");
    EXPECT_EQ(scoring[1].text, "LW J. Doe  2 g  1 a  5 shots  -1 plus/minus  4 PIM");
    // 27 saves on 29 shots are 93.103 percent, shown with one decimal.
    EXPECT_EQ(scoring[4].text, "G K. Lehto  27 saves  93.1 sv%");
    const std::vector<ToneText> physical = hud::FlankRows("CAR", "", players, true, 1);
    EXPECT_EQ(physical[2].text, "C A. Lee** (YOU)  3 hits  6 takes  7 gives  8 blocks");
    EXPECT_EQ(physical[4].text, scoring[4].text);  // a goalie has one line
    // Plus/minus carries an explicit sign when positive, which the shared players with their -1
    // cannot show.
    std::vector<hud::FlankPlayer> even{Skater("LD", "Bo Ek", 0, false)};
    even[0].skater.plusMinus = 3;
    EXPECT_EQ(hud::FlankRows("X", "", even, true, 0)[1].text, "LD B. Ek  2 g  1 a  5 shots  +3 plus/minus  4 PIM");
}

TEST(HudPanels, SavePercentAndTheFlankPage) {
    // A goalie who has faced no shots gets 0.0 instead of a division by zero.
    EXPECT_EQ(hud::SavePercentText(0, 0), "0.0");
    EXPECT_EQ(hud::SavePercentText(9, 10), "90.0");
    EXPECT_EQ(hud::SavePercentText(2, 3), "66.7");
    // The values fit pages of eight seconds that alternate by the parity of clock / 8: 1200 / 8 =
    // 150 is even and gives page 0, while 1199 / 8 drops to 149 and gives page 1. A clock at or
    // below zero stays on page 0.
    const std::pair<float, int> pages[] = {{1200.0f, 0}, {1199.0f, 1}, {8.0f, 1}, {7.9f, 0}, {0.0f, 0}, {-3.0f, 0}};
    for (const auto& [clock, page] : pages) EXPECT_EQ(hud::FlankPage(clock), page) << clock;
}

// Blank entries are skipped without using up a place, so the limit of 3 still lets "B. TWO" in and
// cuts off "C. THREE". The second field picks the tone, 0 for injury and 1 for goalie. With 0.25 s
// left the first flash is down to alpha 128, about half of 255.
TEST(HudPanels, FlashesShowInOrderAndFadeOutAtTheEnd) {
    const std::vector<ui::FlashEntry> flashes{{"A. ONE - INJURED", 0, 0.25f},
                                              {"", 0, 3.5f},
                                              {"NEW GOALIE", 1, 3.5f},
                                              {"B. TWO - INJURED", 0, 3.5f},
                                              {"C. THREE - INJURED", 0, 3.5f}};
    const std::vector<hud::FlashShown> want{{"A. ONE - INJURED", Tone::Injury, 128},
                                            {"NEW GOALIE", Tone::Goalie, 255},
                                            {"B. TWO - INJURED", Tone::Injury, 255}};
    EXPECT_EQ(hud::FlashesShown(flashes, 3), want);
    // A flash whose time has reached zero is dropped, not returned with alpha 0.
    EXPECT_TRUE(hud::FlashesShown({{"GONE", 0, 0.0f}}, 3).empty());
    EXPECT_TRUE(hud::FlashesShown(flashes, 0).empty());
}

TEST(HudPanels, SeasonLineIsFoundByNumberAndNameOnlyWhenTheSeasonCame) {
    SeasonTeamLines lines;
    SeasonSkaterLine a;
    a.number = 9;
    a.name = "Ann Lee";
    a.goals = 1;
    // The copy shares number and name with the first line and differs only in goals, so the goals
    // found below tell which of the two was returned.
    SeasonSkaterLine b = a;
    b.goals = 2;
    lines.skaters = {a, b};
    EXPECT_EQ(hud::FindSeasonSkater(lines, 9, "Ann Lee"), nullptr);  // not handed to the match
    lines.valid = true;
    // This has to be an ASSERT: the next line dereferences the result, and a null pointer would
    // crash the test run instead of failing one test.
    ASSERT_NE(hud::FindSeasonSkater(lines, 9, "Ann Lee"), nullptr);
    EXPECT_EQ(hud::FindSeasonSkater(lines, 9, "Ann Lee")->goals, 1);  // the first one
    EXPECT_EQ(hud::FindSeasonSkater(lines, 10, "Ann Lee"), nullptr);
    EXPECT_EQ(hud::FindSeasonSkater(lines, 9, "Ann Le"), nullptr);
}

// The number in brackets is goals for the scorer but assists for the helpers. Points are their
// sum, 7 + 5 = 12. The last argument only changes the heading of the totals between SEASON and
// THIS GAME.
TEST(HudPanels, GoalPanelCreditsScorerAndAssistants) {
    hud::GoalParty scorer{"John Doe", {}};
    scorer.shown.goals = 7;
    scorer.shown.assists = 5;
    hud::GoalParty first{"Ann Lee", {}};
    first.shown.assists = 4;
    hud::GoalParty second{"Mika Ray", {}};
    second.shown.assists = 9;
    hud::GoalPanelText t = hud::GoalPanelTexts("CAR", &scorer, {first, second}, true);
    EXPECT_EQ(t.goal, " GOAL:  John Doe (7)");
    EXPECT_EQ(t.assists, "Assists:  Ann Lee (4), Mika Ray (9)");
    EXPECT_EQ(t.totals, "SEASON  7 G  5 A  12 PTS");
    t = hud::GoalPanelTexts("CAR", &scorer, {}, false);
    EXPECT_EQ(t.assists, "Unassisted");
    EXPECT_EQ(t.totals, "THIS GAME  7 G  5 A  12 PTS");
    // Without a scorer the team's name stands in for him. The assistant passed here is ignored,
    // and the totals stay empty because there is nobody to count for.
    t = hud::GoalPanelTexts("FLA", nullptr, {first}, true);
    EXPECT_EQ(t.goal, " GOAL:  FLA");
    EXPECT_EQ(t.assists, "Unassisted");
    EXPECT_TRUE(t.totals.empty());
}

// The season line holds 11 goals from before this match, and MergeSkaterGame adds the 1 from the
// game, so the panel shows 12.
TEST(HudPanels, GoalPanelWithMergedSeasonCountsThisGoal) {
    SeasonSkaterLine season;
    season.goals = 11;
    season.assists = 3;
    PlayerStatLine game;
    game.goals = 1;
    game.timeOnIce = 300.0f;
    const hud::GoalParty scorer{"John Doe", MergeSkaterGame(&season, game)};
    EXPECT_EQ(hud::GoalPanelTexts("CAR", &scorer, {}, true).goal, " GOAL:  John Doe (12)");
}

}  // namespace
