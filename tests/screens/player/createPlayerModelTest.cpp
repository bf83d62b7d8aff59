// The create-a-player model without a window: skater templates, the rating
// budget and its clamps, targets of loaded players, the step machine, the
// name wheel, the identity rows' limits and wraps, the hints of every step
// and the texts the views show.
#include "screens/player/createPlayerModel.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "support/tempBase.h"

namespace {

using Step = CreatePlayerStep;

// Reads the ratings through their index, so the expected lists in the tests are in index order:
// Offense, for example, is the fifth number.
std::vector<int> Values(const SkaterRatings& r) {
    std::vector<int> v;
    for (int i = 0; i < SkaterRatings::kCount; ++i) v.push_back(r[i]);
    return v;
}

std::vector<int> Values(const GoalieRatings& r) {
    std::vector<int> v;
    for (int i = 0; i < GoalieRatings::kCount; ++i) v.push_back(r[i]);
    return v;
}

int Sum(const std::vector<int>& v) { return std::accumulate(v.begin(), v.end(), 0); }

enum Button { kUp, kDown, kLeft, kRight, kA, kB, kX, kStart };

// Feeds one frame per press with a single button down and returns the outcome of the last frame.
// With times 0 no frame is handled and a default outcome comes back, which Identity(0) relies on.
CreatePlayerOutcome Press(CreatePlayerModel& m, Button button, int times = 1) {
    CreatePlayerOutcome out;
    for (int i = 0; i < times; ++i) {
        // A new frame each time clears the other buttons, so no press carries over.
        FrameButtons in;
        in.up = button == kUp;
        in.down = button == kDown;
        in.left = button == kLeft;
        in.right = button == kRight;
        in.confirm = button == kA;
        in.back = button == kB;
        in.x = button == kX;
        in.menu = button == kStart;
        out = m.Handle(in);
    }
    return out;
}

// Every test runs in a folder of its own: a step back to the list reads the
// (here missing) database.
class CreatePlayerModelTest : public testsupport::TempBase {
protected:
    // A new player on the identity step, cursor on the row.
    void Identity(int row) {
        // BeginNew also resets the player, so a test that calls this helper again loses what it
        // set before and starts from the defaults.
        m.BeginNew();
        Press(m, kDown, row);
        // A failed ASSERT leaves this helper but not the calling test, which would go on from a
        // wrong row.
        ASSERT_EQ(m.cursorRow(), row);
    }
    // A new skater on the ratings step.
    void Ratings() {
        // Row 1 and not row 0, because A on the NAME row opens the name wheel instead of moving
        // on. The two presses then go by the template step to the ratings.
        Identity(1);
        Press(m, kA);
        Press(m, kA);
        ASSERT_EQ(m.step(), Step::Ratings);
    }

    CreatePlayerModel m;
};

TEST(SeedSkater, TheEightTemplatesAtTheScreensTeamRatings) {
    const std::vector<int> expected[kArchetypeCount] = {
        {70, 68, 70, 62, 90, 64, 70, 94, 94, 52, 56, 60, 50, 52}, {68, 68, 72, 64, 92, 94, 92, 64, 70, 54, 56, 58, 56, 58},
        {66, 66, 66, 86, 68, 70, 68, 66, 68, 66, 64, 64, 86, 86}, {60, 64, 54, 66, 70, 62, 66, 88, 66, 88, 92, 72, 62, 60},
        {56, 58, 52, 64, 48, 50, 52, 56, 52, 92, 94, 94, 60, 60}, {64, 62, 64, 60, 82, 86, 68, 86, 66, 58, 60, 58, 62, 64},
        {60, 60, 60, 80, 60, 64, 62, 62, 62, 66, 66, 62, 86, 86}, {56, 58, 56, 64, 46, 52, 50, 54, 50, 72, 88, 66, 90, 90},
    };
    // The sums matter to the budget tests below: the Sniper's 952 is exactly the allowance of
    // target 56, 17 x 56.
    const int sums[kArchetypeCount] = {952, 966, 990, 970, 888, 940, 936, 892};
    for (int a = 0; a < kArchetypeCount; ++a) {
        const std::vector<int> got = Values(SeedSkater(static_cast<Archetype>(a), TeamRatings{}, 0));
        EXPECT_EQ(got, expected[a]) << a;
        EXPECT_EQ(Sum(got), sums[a]) << a;
    }
}

TEST(SeedSkater, TeamRatingsLevelDropAndLimits) {
    TeamRatings strong;
    strong.scoring = 100;  // (100 - 75) x 35 / 100 + 55 = 63
    // Each rating is an offset of the archetype plus the team's level plus 21 for a signature
    // rating or 7 for another one. The default team gives a level of 55, so Offense would be 14 +
    // 55 + 21 = 90.
    const SkaterRatings sniper = SeedSkater(Archetype::Sniper, strong, 0);
    EXPECT_EQ(sniper.Offense, 14 + 63 + 21);
    EXPECT_EQ(sniper.ShotPower, 99);  // 18 + 63 + 21 = 102, held at 99
    // Each step of the level drop takes 4 points off every rating, so 20 steps take 80. The result
    // is held between 1 and 99.
    const SkaterRatings dropped = SeedSkater(Archetype::Sniper, TeamRatings{}, 20);
    EXPECT_EQ(dropped.Defense, 1);  // -12 + 55 + 7 - 80 is below 1
    EXPECT_EQ(dropped.ShotPower, 94 - 80);
    // No archetype: no offsets, the first three ratings as its signature.
    const std::vector<int> none = Values(SeedSkater(static_cast<Archetype>(12), TeamRatings{}, 0));
    EXPECT_EQ(none, (std::vector<int>{76, 76, 76, 62, 62, 62, 62, 62, 62, 62, 62, 62, 62, 62}));
}

TEST_F(CreatePlayerModelTest, ANewSkaterStartsAsTheSniperWithBudgetLeft) {
    EXPECT_EQ(Values(m.player().skaterRatings),
              (std::vector<int>{70, 68, 70, 62, 90, 64, 70, 94, 94, 52, 56, 60, 50, 52}));
    EXPECT_EQ(m.player().targetOverall, 65);
    // The overall is the mean of the 14 ratings, 952 / 14 = 68. It may lie above the target of 65,
    // since the allowance is more generous than the mean.
    EXPECT_EQ(m.CurrentOverall(), 68);
    // A skater gets 17 points for each point of the target: 17 x 65 = 1105, which leaves 1105 -
    // 952 = 153.
    EXPECT_EQ(m.Allowance(), 1105);
    EXPECT_EQ(m.BudgetLeft(), 153);
    EXPECT_EQ(Values(m.player().goalieRatings), (std::vector<int>{60, 60, 60, 60, 60}));
    EXPECT_EQ(m.step(), Step::Manage);
}

TEST_F(CreatePlayerModelTest, ClampTakesACutRoundTheRatingsAbove40) {
    // Setting the field directly skips the clamp that a press would run, so the whole cut is made
    // in one call.
    m.player().targetOverall = 50;
    m.clampToBudget();
    // The allowance is 17 x 50 = 850, so 102 points must go. They are taken one at a time in index
    // order: seven rounds of 14 make 98, and the last 4 fall on the first four ratings, which lose
    // 8 instead of 7.
    EXPECT_EQ(Values(m.player().skaterRatings),
              (std::vector<int>{62, 60, 62, 54, 83, 57, 63, 87, 87, 45, 49, 53, 43, 45}));
    EXPECT_EQ(Sum(Values(m.player().skaterRatings)), 850);

    // A rating of 40 or less is never cut: the whole cut falls on the one above.
    for (int i = 0; i < SkaterRatings::kCount; ++i) m.player().skaterRatings[i] = i == 0 ? 400 : 40;
    m.player().targetOverall = 45;
    m.clampToBudget();
    // The sum is 400 + 13 x 40 = 920 against an allowance of 17 x 45 = 765. The 155 points too
    // many all come off the first rating, which ends at 245.
    EXPECT_EQ(m.player().skaterRatings[0], 400 - (400 + 13 * 40 - 765));
    EXPECT_EQ(m.player().skaterRatings[1], 40);
}

TEST_F(CreatePlayerModelTest, LoweringTheTargetOnePressAtATime) {
    Ratings();
    const std::vector<int> start = Values(m.player().skaterRatings);
    // The cursor starts on the target row. At 56 the allowance is 952, exactly the template's sum,
    // so nothing is cut yet.
    Press(m, kLeft, 9);  // 65 down to 56: the template still fits
    EXPECT_EQ(m.player().targetOverall, 56);
    EXPECT_EQ(Values(m.player().skaterRatings), start);
    Press(m, kLeft);
    // One press less lowers the allowance by 17: a full round of 14, then 3 more from the first
    // three ratings.
    EXPECT_EQ(Values(m.player().skaterRatings),
              (std::vector<int>{68, 66, 68, 61, 89, 63, 69, 93, 93, 51, 55, 59, 49, 51}));
    Press(m, kLeft, 5);
    EXPECT_EQ(m.player().targetOverall, 50);
    // Every press starts its round at the first rating again, so six presses take 12 from the
    // first three and 6 from the others. The sum is 850 as after the single cut in the test above,
    // but spread differently.
    EXPECT_EQ(Values(m.player().skaterRatings),
              (std::vector<int>{58, 56, 58, 56, 84, 58, 64, 88, 88, 46, 50, 54, 44, 46}));
    // Raising the target never raises a rating; it stops at 99 and 45.
    Press(m, kRight, 60);
    EXPECT_EQ(m.player().targetOverall, 99);
    EXPECT_EQ(m.player().skaterRatings.Offense, 84);
    Press(m, kLeft, 70);
    EXPECT_EQ(m.player().targetOverall, 45);
    // The rule is that the sum never exceeds the allowance, so the check is an upper limit and not
    // an exact list.
    EXPECT_LE(Sum(Values(m.player().skaterRatings)), 765);
}

TEST_F(CreatePlayerModelTest, GoalieClampAndTemplate) {
    for (int i = 0; i < GoalieRatings::kCount; ++i) m.player().goalieRatings[i] = 100;
    m.player().targetOverall = 45;
    m.clampGoalieToBudget();
    // A goalie gets 8 points for each point of the target: 8 x 45 = 360. The sum of 500 loses 140,
    // which is 28 from each of the five.
    EXPECT_EQ(Values(m.player().goalieRatings), (std::vector<int>{72, 72, 72, 72, 72}));

    // This starts a new player, so the target is back at 65 and the allowance checked below is 8 x
    // 65 = 520.
    Identity(6);
    // Row 6 switches between skater and goalie, and the switch fills the goalie ratings from a
    // template of 65s in place of the 60s a new player has.
    Press(m, kRight);
    ASSERT_TRUE(m.player().isGoalie);
    EXPECT_EQ(Values(m.player().goalieRatings), (std::vector<int>{65, 65, 65, 65, 65}));
    EXPECT_EQ(m.Allowance(), 520);
    EXPECT_EQ(m.CurrentOverall(), 65);
    // Back to skater: the skater ratings are as they were.
    Press(m, kLeft);
    EXPECT_FALSE(m.player().isGoalie);
    EXPECT_EQ(m.player().skaterRatings.ShotPower, 94);
}

TEST(LoadedTargetOverall, TheSmallestTargetTheStoredRatingsFit) {
    struct Case {
        int sum;
        bool goalie;
        int target;
    } cases[] = {{748, false, 45}, {749, false, 45}, {766, false, 46}, {0, false, 45},   {1400, false, 83},
                 {352, true, 45},  {353, true, 45},  {361, true, 46},  {500, true, 63}, {-20, true, 45}};
    for (const Case& c : cases) EXPECT_EQ(LoadedTargetOverall(c.sum, c.goalie), c.target) << c.sum;
}

TEST_F(CreatePlayerModelTest, ALoadedSkaterGetsTheTargetOfHisSum) {
    Player stored;
    stored.name = "Loaded One";
    for (int i = 0; i < SkaterRatings::kCount; ++i) stored.ratings[i] = 54;
    // Fourteen ratings of 54 make 756, so the first becomes 64 to bring the sum to 766, the
    // smallest that needs a target of 46.
    stored.ratings[0] = 54 + (766 - 14 * 54);
    stored.archetype = Archetype::TwoWayDefence;
    stored.role = LineupRole::RightDefence;
    // The last two arguments are the skin tone and the gender. 'F' is read as the 'W' that the
    // model uses.
    m.LoadSkater(stored, 9, 'F');
    EXPECT_EQ(m.player().targetOverall, 46);
    EXPECT_EQ(m.player().templateArchetype, 6);
    EXPECT_EQ(m.player().positionIndex, 4);  // the stored place
    EXPECT_EQ(m.player().skinTone, -1);      // a tone outside -1..5 reads as none
    EXPECT_EQ(m.player().gender, 'W');
    EXPECT_TRUE(m.WithinBudget());
}

TEST_F(CreatePlayerModelTest, ARatingThatBreaksTheBudgetStaysAndSaysOverBudget) {
    Ratings();
    m.player().targetOverall = 56;  // allowance 952: the Sniper exactly
    Press(m, kDown);                // Speed
    Press(m, kRight);
    // One more point would make 953 against 952, so the press is undone and Speed keeps its 70.
    EXPECT_EQ(m.player().skaterRatings.Speed, 70);
    EXPECT_EQ(m.message(), kMsgOverBudget);
    EXPECT_TRUE(m.messageIsError());
    Press(m, kLeft);  // lowering another does not clear it
    EXPECT_EQ(m.player().skaterRatings.Speed, 69);
    EXPECT_EQ(m.message(), kMsgOverBudget);
    Press(m, kA);  // nor does moving on to the review
    EXPECT_EQ(m.step(), Step::Review);
    EXPECT_EQ(m.message(), kMsgOverBudget);
}

TEST_F(CreatePlayerModelTest, ARatingAt100IsHeldSilently) {
    Ratings();
    // Speed at 100 brings the sum to 982, still below 1105, so it is the limit of a rating that
    // stops the press and not the budget.
    m.player().skaterRatings.Speed = 100;
    Press(m, kDown);
    Press(m, kRight);
    EXPECT_EQ(m.player().skaterRatings.Speed, 100);
    EXPECT_TRUE(m.message().empty());
    // Editing allows 0 to 100, while the templates are held between 1 and 99.
    m.player().skaterRatings.Speed = 0;
    Press(m, kLeft);
    EXPECT_EQ(m.player().skaterRatings.Speed, 0);
    EXPECT_TRUE(m.message().empty());
}

TEST_F(CreatePlayerModelTest, ASkaterWalksEveryStepAndBack) {
    m.BeginNew();
    EXPECT_EQ(m.step(), Step::Identity);
    // The template is set by hand so that the next step has to open on row 3 and not on the first
    // row.
    m.player().templateArchetype = 3;
    // The cursor leaves the NAME row first, where A would open the wheel.
    Press(m, kDown);
    Press(m, kA);
    EXPECT_EQ(m.step(), Step::Template);
    EXPECT_EQ(m.cursorRow(), 3);  // on the template the ratings came from
    Press(m, kA);
    EXPECT_EQ(m.step(), Step::Ratings);
    Press(m, kA);
    EXPECT_EQ(m.step(), Step::Review);
    Press(m, kB);
    EXPECT_EQ(m.step(), Step::Ratings);
    Press(m, kB);
    EXPECT_EQ(m.step(), Step::Template);
    Press(m, kB);
    EXPECT_EQ(m.step(), Step::Identity);
    Press(m, kB);
    EXPECT_EQ(m.step(), Step::Manage);
    // B on the list cannot go back a step, so the request to leave is reported in the outcome
    // instead.
    EXPECT_TRUE(Press(m, kB).backToMenu);
}

TEST_F(CreatePlayerModelTest, AGoalieNeverSeesTheTemplateStep) {
    Identity(6);
    Press(m, kRight);
    Press(m, kA);
    EXPECT_EQ(m.step(), Step::Ratings);
    // The six rows are the target and the five goalie ratings.
    EXPECT_EQ(m.StepRowCount(), 6);
    Press(m, kA);
    EXPECT_EQ(m.step(), Step::Review);
    Press(m, kB);
    EXPECT_EQ(m.step(), Step::Ratings);
    Press(m, kB);
    // The template step is skipped on the way back as well, and the cursor returns to the first
    // row, not to the row it left.
    EXPECT_EQ(m.step(), Step::Identity);
    EXPECT_EQ(m.cursorRow(), 0);
}

TEST_F(CreatePlayerModelTest, BackFromASavedReviewGoesToTheList) {
    Ratings();
    Press(m, kA);
    // The id is set by hand in place of a real save. With it set, B goes to the list, where an
    // unsaved review would go back to the ratings.
    m.player().savedPlayerId = 4;
    Press(m, kB);
    EXPECT_EQ(m.step(), Step::Manage);
    EXPECT_EQ(m.cursorRow(), 0);
    EXPECT_TRUE(m.message().empty());
}

TEST_F(CreatePlayerModelTest, TheTemplateStepAppliesTheHighlightedTemplateAtOnce) {
    Identity(1);
    Press(m, kA);
    Press(m, kA);
    m.player().skaterRatings.Speed = 41;  // an edit made on the ratings step
    Press(m, kB);
    // A template is applied when the cursor moves, not on A. Otherwise coming back and confirming
    // would overwrite the edit.
    Press(m, kA);  // confirm without moving keeps it
    EXPECT_EQ(m.player().skaterRatings.Speed, 41);
    Press(m, kB);
    // This move writes the Playmaker's ratings over all the edits, including the Speed of 41.
    Press(m, kDown);  // Sniper to Playmaker
    EXPECT_EQ(m.player().templateArchetype, 1);
    EXPECT_EQ(m.player().skaterRatings.Passing, 94);
    // The first press goes from 1 to 0, the second from 0 round to the last template, 7.
    Press(m, kUp, 2);  // wraps to Def. D
    EXPECT_EQ(m.player().templateArchetype, 7);
    EXPECT_EQ(m.player().skaterRatings.Defense, 90);
}

TEST_F(CreatePlayerModelTest, IdentityRowsHoldOrWrapTheirValues) {
    struct Case {
        int row;
        Button button;
        int presses;
        // A pointer to member lets one table cover different fields: each case sets its field
        // directly, close to a limit, and then needs just a few presses.
        int CustomPlayer::*field;
        int start;
        int end;
    } cases[] = {
        {1, kRight, 1, &CustomPlayer::jerseyNumber, 97, 97},  {1, kLeft, 3, &CustomPlayer::jerseyNumber, 3, 2},
        {2, kRight, 2, &CustomPlayer::age, 44, 45},           {2, kLeft, 1, &CustomPlayer::age, 16, 16},
        {3, kRight, 1, &CustomPlayer::heightInches, 82, 82}, {3, kLeft, 1, &CustomPlayer::heightInches, 60, 60},
        {4, kRight, 1, &CustomPlayer::weightPounds, 260, 260}, {4, kLeft, 1, &CustomPlayer::weightPounds, 140, 140},
        {8, kRight, 1, &CustomPlayer::positionIndex, 4, 0},   {8, kLeft, 1, &CustomPlayer::positionIndex, 0, 4},
        {9, kRight, 1, &CustomPlayer::nationality, 61, 0},    {9, kLeft, 1, &CustomPlayer::nationality, 0, 61},
        {10, kRight, 1, &CustomPlayer::skinTone, 5, -1},      {10, kLeft, 1, &CustomPlayer::skinTone, -1, 5},
        {10, kRight, 3, &CustomPlayer::skinTone, -1, 2},
    };
    for (const Case& c : cases) {
        Identity(c.row);
        m.player().*c.field = c.start;
        Press(m, c.button, c.presses);
        EXPECT_EQ(m.player().*c.field, c.end) << "row " << c.row;
    }
    Identity(5);
    // The hand has two values, so either direction switches it, and a second press the same way
    // brings it back.
    Press(m, kLeft);
    EXPECT_EQ(m.player().hand, 'R');
    Press(m, kLeft);
    EXPECT_EQ(m.player().hand, 'L');
    Identity(7);
    Press(m, kRight);
    EXPECT_EQ(m.player().gender, 'W');
    Press(m, kRight);
    EXPECT_EQ(m.player().gender, 'M');
}

TEST_F(CreatePlayerModelTest, TheKindOfAnEditedPlayerCannotChange) {
    Identity(6);
    // An id here means that a stored player is being edited. The press is refused with an error
    // message and the kind stays as it was.
    m.player().editingId = 12;
    Press(m, kRight);
    EXPECT_FALSE(m.player().isGoalie);
    EXPECT_EQ(m.message(), kMsgKindLocked);
    EXPECT_TRUE(m.messageIsError());
}

TEST_F(CreatePlayerModelTest, TheNameWheelTypesErasesWrapsAndCloses) {
    Identity(0);
    Press(m, kX);  // X opens it as A does
    ASSERT_TRUE(m.nameEntryOpen());
    // While the wheel is open B belongs to it, even with an empty text, so it must not fall
    // through and leave the identity step.
    Press(m, kB);  // nothing to erase: the wheel stays open
    EXPECT_TRUE(m.nameEntryOpen());
    EXPECT_EQ(m.step(), Step::Identity);
    // The wheel is a ring with the space just before A, so one step left and one step right end
    // where they began.
    Press(m, kLeft);  // from A to the space
    EXPECT_EQ(m.nameWheel().selectedChar(), ' ');
    Press(m, kRight);
    EXPECT_EQ(m.nameWheel().selectedChar(), 'A');
    Press(m, kRight, 2);
    // The text holds at most 32 letters, so the last 8 of the 40 presses add nothing.
    Press(m, kA, 40);
    EXPECT_EQ(m.nameWheel().text, std::string(32, 'C'));
    Press(m, kB);
    EXPECT_EQ(m.nameWheel().text.size(), 31u);
    EXPECT_TRUE(m.player().name.empty());  // only done hands the text over
    Press(m, kStart);
    EXPECT_FALSE(m.nameEntryOpen());
    EXPECT_EQ(m.player().name, std::string(31, 'C'));
    // Reopened, the wheel starts from the name and keeps its letter.
    Press(m, kA);
    EXPECT_EQ(m.nameWheel().text, std::string(31, 'C'));
    EXPECT_EQ(m.nameWheel().selectedChar(), 'C');
    Press(m, kX);
    EXPECT_FALSE(m.nameEntryOpen());
    // X on any other row does nothing.
    Press(m, kDown);
    Press(m, kX);
    EXPECT_FALSE(m.nameEntryOpen());
    EXPECT_EQ(m.step(), Step::Identity);
}

TEST_F(CreatePlayerModelTest, TheHintsOfEveryStep) {
    using H = std::vector<std::string>;
    EXPECT_EQ(m.HintParts(), (H{"D-PAD U/D  MOVE", "A  MAKE A PLAYER", "B  BACK"}));
    m.BeginNew();
    EXPECT_EQ(m.HintParts(), (H{"D-PAD U/D  MOVE", "D-PAD L/R  CHANGE", "X  TYPE NAME", "A  NEXT", "B  BACK"}));
    // A on the NAME row would open the wheel, so the cursor goes down a row before moving on.
    Press(m, kDown);
    Press(m, kA);
    EXPECT_EQ(m.HintParts(), (H{"D-PAD U/D  MOVE", "A  USE THIS", "B  BACK"}));
    Press(m, kA);
    EXPECT_EQ(m.HintParts(), (H{"D-PAD U/D  MOVE", "D-PAD L/R  ADJUST", "A  NEXT", "B  BACK"}));
    Press(m, kA);
    EXPECT_EQ(m.HintParts(), (H{"A  SAVE", "B  BACK"}));
    // Once the player has an id there is nothing left to save, and the hint for A goes away.
    m.player().savedPlayerId = 3;
    EXPECT_EQ(m.HintParts(), (H{"B  BACK"}));
    EXPECT_EQ(CreatePlayerModel::NameWheelHints(), (H{"A  TYPE", "B  ERASE", "X  DONE"}));
}

TEST_F(CreatePlayerModelTest, RecordsCarryTheFieldsAndTheArchetypeTheRatingsResemble) {
    m.BeginNew();
    m.player().name = "Dee Fence";
    m.player().positionIndex = 1;
    // The template is still the Sniper and the position a center, so the defensive archetype in
    // the record can come from the ratings alone.
    m.player().skaterRatings = SeedSkater(Archetype::DefensiveDefence, TeamRatings{}, 0);
    const Player skater = m.SkaterRecord();
    // -1 marks a record that has not been stored yet.
    EXPECT_EQ(skater.id, -1);
    EXPECT_EQ(skater.name, "Dee Fence");
    EXPECT_EQ(skater.jersey, 9);
    EXPECT_EQ(skater.age, 22);
    EXPECT_EQ(skater.height, 72);
    EXPECT_EQ(skater.weight, 195);
    EXPECT_EQ(skater.role, LineupRole::Center);
    EXPECT_EQ(skater.archetype, Archetype::DefensiveDefence);
    EXPECT_STREQ(ArchetypePositionLetter(skater.archetype), "D");
    const Goalie goalie = m.GoalieRecord();
    EXPECT_EQ(goalie.id, -1);
    // The goalie record is built from the same player even though he is a skater, and it takes the
    // goalie ratings as they are.
    EXPECT_EQ(goalie.ratings, m.player().goalieRatings);
}

TEST_F(CreatePlayerModelTest, TheViewsTexts) {
    Identity(1);
    std::vector<CreatePlayerRow> rows = IdentityRows(m);
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_EQ(rows[0], (CreatePlayerRow{"NAME", "TYPE A NAME"}));
    // The arrows mark the row under the cursor, here row 1. NAME never gets them, as it is typed
    // and not stepped through.
    EXPECT_EQ(rows[1], (CreatePlayerRow{"NUMBER", "< 9 >"}));
    EXPECT_EQ(rows[3].value, "72 IN");
    EXPECT_EQ(rows[4].value, "195 LB");
    EXPECT_EQ(rows[9].value, "CAN");
    EXPECT_EQ(rows[10], (CreatePlayerRow{"SKIN TONE", "FROM PLAYER ID"}));
    Press(m, kUp);  // on NAME: no arrows anywhere
    rows = IdentityRows(m);
    EXPECT_EQ(rows[0].value, "TYPE A NAME");
    EXPECT_EQ(rows[1].value, "9");
    m.player().skinTone = 2;
    // The stored tone counts from 0 and the text from 1, so 2 reads as 3 of 6. -1 gives the text
    // about the player id instead.
    EXPECT_EQ(IdentityRows(m)[10].value, "3 OF 6");

    m.player().isGoalie = true;
    const std::vector<CreatePlayerRow> review = ReviewRows(m);
    EXPECT_EQ(review[1].value, "G");
    EXPECT_EQ(review[3].value, "GOALIE");
    EXPECT_EQ(review[4].value, "GOALIE");
    m.player().isGoalie = false;
    // No name has been typed, so the text begins with the two spaces that would separate it from
    // the number.
    EXPECT_EQ(ReviewRows(m)[0].value, "  #9");
    EXPECT_EQ(ReviewRows(m)[3].value, "Sniper");

    EXPECT_EQ(ArchetypeName(7), "Def. D");
    // An index outside 0 to 7 gives the general "F" instead of reading past the names.
    EXPECT_EQ(ArchetypeName(8), "F");
    EXPECT_EQ(ArchetypeName(-1), "F");
    // 72 inches are 6 feet and 0 inches.
    EXPECT_EQ(CardBodyLine(m.player()), "6'0   195 LB");
    EXPECT_EQ(CardNumberLine(m.player()), "#9   C   AGE 22");
    EXPECT_EQ(ManageTitle(m), "CREATED PLAYERS - NONE YET");
    EXPECT_EQ(TemplateTitle(m), "PICK A STARTING POINT");
    EXPECT_EQ(ReviewTitle(m), "REVIEW");

    // This begins a new player again, so the changes made above are gone and the cursor is on the
    // target row.
    Ratings();
    // Equal ratings make the mean plain: 14 x 61 / 14 = 61, shown beside the target of 65.
    for (int i = 0; i < SkaterRatings::kCount; ++i) m.player().skaterRatings[i] = 61;
    EXPECT_EQ(TargetOverallText(m), "< 65 >   NOW 61");
    Press(m, kDown);
    EXPECT_EQ(TargetOverallText(m), "65   NOW 61");
}

}  // namespace
