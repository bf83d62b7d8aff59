// The player picker's model without a window: the two skill groups of every
// slot kind and style, the group values, who is listed, the sort and its
// ties, the cursor, the choice written to the caller and the card's facts.
#include "screens/roster/playerSelectModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/lineClub.h"
#include "support/frameButtonsSupport.h"

namespace {

using testsupport::Pressed;

using lineclub::Club;
using lineclub::DressedClub;
using lineclub::Skater;
using G = SkillGroup;

// The first group comes before the slash, so the order of the pair counts: FIN/DIST and DIST/FIN
// are different results in the tables below.
std::string PairText(SkillPair p) { return std::string(SkillGroupLabel(p.first)) + "/" + SkillGroupLabel(p.second); }

// Each row goes through two steps: SlotSkillWeights gives the weights for a slot and style, and
// ChooseSkillGroups reduces them to an ordered pair. The unit is zero-based within its kind, so
// forward unit 2 is the third line.
TEST(PlayerSelectModel, TheColumnPairOfEverySlotKindAndStyle) {
    struct Case {
        // Indexed by the integer value of PlayStyle, so reordering that enum would shift these
        // columns without a compile error.
        LineCompetition group;
        int unit;
        const char* byStyle[4];  // BALANCED, FORECHECK, TRAP, CYCLE
    } cases[] = {
        {LineCompetition::ForwardLines, 0, {"FIN/DIST", "FIN/DIST", "DIST/FIN", "DIST/FIN"}},
        {LineCompetition::ForwardLines, 1, {"FIN/DIST", "FIN/DIST", "DIST/FIN", "DIST/FIN"}},
        {LineCompetition::ForwardLines, 2, {"DEF/RET", "RET/DEF", "DEF/RET", "RET/DEF"}},
        {LineCompetition::ForwardLines, 3, {"RET/DEF", "RET/TRANS", "DEF/RET", "RET/DEF"}},
        {LineCompetition::DefencePairs, 0, {"DEF/DIST", "DEF/DIST", "DEF/DIST", "DIST/DEF"}},
        {LineCompetition::DefencePairs, 1, {"DEF/DIST", "DEF/RET", "DEF/DIST", "DEF/DIST"}},
        {LineCompetition::DefencePairs, 2, {"DEF/RET", "DEF/RET", "DEF/RET", "DEF/RET"}},
        {LineCompetition::PowerPlay, 0, {"FIN/DIST", "FIN/DIST", "DIST/FIN", "DIST/FIN"}},
        {LineCompetition::PowerPlay, 1, {"DIST/FIN", "DIST/FIN", "DIST/FIN", "DIST/FIN"}},
        {LineCompetition::PenaltyKill, 0, {"DEF/TRANS", "DEF/TRANS", "DEF/TRANS", "DEF/TRANS"}},
        {LineCompetition::PenaltyKill, 1, {"DEF/TRANS", "DEF/TRANS", "DEF/TRANS", "DEF/RET"}},
        {LineCompetition::Goalies, 0, {"FIN/DIST", "FIN/DIST", "FIN/DIST", "FIN/DIST"}},
    };
    for (const Case& c : cases) {
        for (int style = 0; style < 4; ++style) {
            const SkillPair p = ChooseSkillGroups(SlotSkillWeights(c.group, c.unit, static_cast<PlayStyle>(style)));
            EXPECT_EQ(PairText(p), c.byStyle[style])
                << "group " << static_cast<int>(c.group) << " unit " << c.unit << " style " << style;
        }
    }
    // A unit past the table's last row reads that row.
    EXPECT_EQ(PairText(ChooseSkillGroups(SlotSkillWeights(LineCompetition::ForwardLines, 7, PlayStyle::Forecheck))),
              "RET/TRANS");
    // A value outside the named groups gets a printable label, never a null pointer, which
    // PairText could not turn into a string.
    EXPECT_STREQ(SkillGroupLabel(static_cast<SkillGroup>(9)), "?");
}

// Pins the weights and the rounding. RET is a quarter of the sum of its four ratings and FIN a
// third of the sum of its three. ShownGroupValue rounds halves up: 72.5 shows as 73, while 289 x
// 0.25 = 72.25 shows as 72.
TEST(PlayerSelectModel, GroupValuesInSinglePrecisionAndAsShown) {
    SkaterRatings r;
    r.Endurance = 70;
    r.Checking = 71;
    r.Strength = 72;
    r.Aggression = 77;  // RET = 290 x 0.25 = 72.5
    EXPECT_FLOAT_EQ(SkillGroupValue(r, G::Ret), 72.5f);
    EXPECT_EQ(ShownGroupValue(SkillGroupValue(r, G::Ret)), 73);
    r.Aggression = 76;  // 72.25
    EXPECT_EQ(ShownGroupValue(SkillGroupValue(r, G::Ret)), 72);
    r.Offense = 80;
    r.ShotPower = 81;
    r.ShotAccuracy = 83;
    EXPECT_FLOAT_EQ(SkillGroupValue(r, G::Fin), 244.0f / 3.0f);
    // DRAW: the forward score's hundredth in double, then single precision.
    SkaterRatings d;
    // The ratings of d are left at their defaults, which the literal 60s below rely on. The
    // weights add up to 100, so the score is 6000 and its hundredth 60.
    const int score = 30 * d.Offense + 25 * d.Passing + 20 * d.PuckControl + 12 * d.Defense + 8 * d.Strength +
                      5 * d.Checking;
    const float expected = 0.5f * static_cast<float>(score / 100.0) + 0.5f * (0.4f * 60 + 0.4f * 60 + 0.2f * 60);
    // Exact equality, unlike the float comparisons around it: the model has to divide in double,
    // narrow to float and then blend. Another order of operations may differ in the last bit and
    // fail here.
    EXPECT_EQ(SkillGroupValue(d, G::Draw), expected);
    EXPECT_FLOAT_EQ(SkillGroupValue(d, G::Trans), 60.0f);
}

TEST(PlayerSelectModel, OnlyHealthyMainSquadSkatersOfTheSlotsClassAreListed) {
    Club c = DressedClub();
    c.roster.mainSkaters[0].injury.daysLeft = 1;  // Fwd 1: out
    // Zero days left counts as healthy; one day is enough to drop a player from the list.
    c.roster.mainSkaters[1].injury.daysLeft = 0;  // Fwd 2: listed
    c.roster.scratchedSkaters.push_back(Skater(40, LineupRole::Center, "Scratched 40"));
    c.roster.farmSkaters.push_back(Skater(41, LineupRole::Center, "Farm 41"));
    // These checks read keys only, so a default pair of groups will do.
    const SkillPair groups;
    const auto keys = [](const std::vector<PlayerSelectRow>& rows) {
        std::vector<uint64_t> out;
        for (const auto& r : rows) out.push_back(r.key);
        return out;
    };
    // The slot's side does not filter: a right-defence slot offers the whole defence class, left
    // and right.
    EXPECT_EQ(keys(BuildSelectRows(c.roster, LineupRole::RightDefence, groups)),
              (std::vector<uint64_t>{21, 22, 23, 24, 25, 26}));
    const auto forwards = keys(BuildSelectRows(c.roster, LineupRole::LeftWing, groups));
    // Twelve main-squad forwards less the injured one. The scratched and the farm player are both
    // centres, so letting either squad in would raise the count.
    EXPECT_EQ(forwards.size(), 11u);  // centres and wingers alike, not Fwd 1
    EXPECT_EQ(forwards.front(), 2u);
    EXPECT_EQ(keys(BuildSelectRows(c.roster, LineupRole::Center, groups)), forwards);
}

// The pick holds bare pointers to the roster and to the caller's key, so both must outlive it. The
// tests declare them before the model for that reason.
PlayerPick PickFor(const FranchiseRoster& roster, uint64_t* chosen, LineupRole role = LineupRole::Center) {
    PlayerPick pick;
    pick.roster = &roster;
    pick.role = role;
    pick.chosen = chosen;
    pick.clubId = "anaheim";
    pick.heading = "SELECT CENTER \u00b7 LINE 1";
    return pick;
}

std::vector<std::string> Names(const PlayerSelectModel& m) {
    std::vector<std::string> out;
    for (const auto& r : m.rows()) out.push_back(r.name);
    return out;
}

// Three forwards: FIN 70, 80 and 60.
FranchiseRoster ThreeForwards() {
    FranchiseRoster r;
    const int offense[] = {70, 80, 60};
    const char* names[] = {"Bo", "Al", "Cy"};
    for (int i = 0; i < 3; ++i) {
        // Keys follow the array, not the rank: Bo is 1, Al 2 and Cy 3, although Al has the best
        // FIN. All three are centres, which leaves a defence slot with no rows.
        FranchisePlayer p = Skater(static_cast<uint64_t>(i + 1), LineupRole::Center, names[i]);
        // FIN averages these three ratings, so setting them alike makes it equal the number given.
        p.player.ratings.Offense = p.player.ratings.ShotPower = p.player.ratings.ShotAccuracy = offense[i];
        r.mainSkaters.push_back(p);
    }
    return r;
}

TEST(PlayerSelectModel, TheListOpensBestFirstByTheFirstGroupAndXPutsTheWorstFirst) {
    const FranchiseRoster r = ThreeForwards();
    uint64_t chosen = 0;
    PlayerSelectModel m(PickFor(r, &chosen));
    EXPECT_EQ(m.sortColumn(), 3);
    EXPECT_FALSE(m.reverse());
    EXPECT_EQ(m.columns()[3].label, "FIN");
    EXPECT_EQ(m.columns()[4].label, "DIST");
    EXPECT_EQ(Names(m), (std::vector<std::string>{"Al", "Bo", "Cy"}));
    // Moves off the top row first; otherwise the cursor check after the sort would pass without
    // any reset.
    m.Handle(Pressed(&FrameButtons::down));
    m.Handle(Pressed(&FrameButtons::x));
    EXPECT_TRUE(m.reverse());
    EXPECT_EQ(Names(m), (std::vector<std::string>{"Cy", "Bo", "Al"}));
    EXPECT_EQ(m.cursor(), 0);  // any sort puts the cursor back on top
    // Left from column 3 twice, then to PLAYER without the reverse: Z to A.
    m.Handle(Pressed(&FrameButtons::x));
    for (int i = 0; i < 3; ++i) m.Handle(Pressed(&FrameButtons::left));
    EXPECT_EQ(m.sortColumn(), 0);
    EXPECT_EQ(Names(m), (std::vector<std::string>{"Cy", "Bo", "Al"}));
    // The columns wrap: left from 0 lands on 4, the last one, and right from there returns to 0.
    m.Handle(Pressed(&FrameButtons::left));
    EXPECT_EQ(m.sortColumn(), 4);
    m.Handle(Pressed(&FrameButtons::right));
    EXPECT_EQ(m.sortColumn(), 0);
}

TEST(PlayerSelectModel, EqualKeysPutTheLaterNameFirstInTheSortsDirection) {
    std::vector<PlayerSelectRow> rows(3);
    rows[0].name = "Able";
    rows[1].name = "Zed";
    rows[2].name = "Mid";
    for (auto& r : rows) r.overall = 70;
    // All rows tie at 70, so the name decides, descending like the key. Reversing flips the
    // tie-break as well, not just the key.
    SortSelectRows(rows, 2, false);
    EXPECT_EQ(rows[0].name, "Zed");
    EXPECT_EQ(rows[2].name, "Able");
    SortSelectRows(rows, 2, true);
    EXPECT_EQ(rows[0].name, "Able");
}

TEST(PlayerSelectModel, TheCursorWrapsBothWays) {
    const FranchiseRoster r = ThreeForwards();
    uint64_t chosen = 0;
    PlayerSelectModel m(PickFor(r, &chosen));
    m.Handle(Pressed(&FrameButtons::up));
    EXPECT_EQ(m.cursor(), 2);
    m.Handle(Pressed(&FrameButtons::down));
    EXPECT_EQ(m.cursor(), 0);
    m.KeepCursorVisible(1);
    m.Handle(Pressed(&FrameButtons::up));
    m.KeepCursorVisible(2);
    // With the cursor on row 2 and two rows in view, the window must start at 2 - 2 + 1 = 1.
    EXPECT_EQ(m.firstVisible(), 1);
}

TEST(PlayerSelectModel, AWritesTheCursorsKeyAndBLeavesTheCallersZero) {
    const FranchiseRoster r = ThreeForwards();
    uint64_t chosen = 0;
    PlayerSelectModel m(PickFor(r, &chosen));
    m.Handle(Pressed(&FrameButtons::down));
    EXPECT_EQ(m.Handle(Pressed(&FrameButtons::confirm)).kind, SelectAction::Kind::Chosen);
    EXPECT_EQ(chosen, 1u);  // Bo, second best
    // Cleared by hand, so that a write on the back button would show.
    chosen = 0;
    EXPECT_EQ(m.Handle(Pressed(&FrameButtons::back)).kind, SelectAction::Kind::Back);
    EXPECT_EQ(chosen, 0u);
}

TEST(PlayerSelectModel, AnEmptyListIgnoresAAndYButBCloses) {
    const FranchiseRoster r = ThreeForwards();
    uint64_t chosen = 0;
    PlayerSelectModel m(PickFor(r, &chosen, LineupRole::LeftDefence));
    EXPECT_TRUE(m.rows().empty());
    EXPECT_EQ(m.Handle(Pressed(&FrameButtons::confirm)).kind, SelectAction::Kind::Nothing);
    EXPECT_EQ(m.Handle(Pressed(&FrameButtons::y)).kind, SelectAction::Kind::Nothing);
    // Moving the cursor must also cope with zero rows, where there is nothing to wrap around.
    m.Handle(Pressed(&FrameButtons::down));
    EXPECT_EQ(chosen, 0u);
    EXPECT_EQ(m.Handle(Pressed(&FrameButtons::back)).kind, SelectAction::Kind::Back);
    EXPECT_EQ(m.Handle(Pressed(&FrameButtons::quit)).kind, SelectAction::Kind::Quit);
}

TEST(PlayerSelectModel, TheCardIsFilledFromTheRosterWithTheClubsRatingsAndLetter) {
    FranchiseRoster r = ThreeForwards();
    // Holds Al's key in a later place than the first, so the letter has to come from searching the
    // alternates.
    r.leadership.alternates[3] = 2;
    r.mainSkaters[1].player.archetype = static_cast<Archetype>(11);
    uint64_t chosen = 0;
    PlayerSelectModel m(PickFor(r, &chosen));
    const SelectAction a = m.Handle(Pressed(&FrameButtons::y));
    ASSERT_EQ(a.kind, SelectAction::Kind::OpenCard);
    // The action carries only the card's reference; the facts come from resolving it against the
    // records the model supplies. Y takes the row under the cursor, here Al, who opens on top with
    // FIN 80.
    const CardSubject s = ResolveCardSubject(m.CardRecordsOfScreen(), a.card);
    EXPECT_EQ(s.key, 2u);
    EXPECT_EQ(s.name, "Al");
    EXPECT_EQ(s.position, "C");
    EXPECT_EQ(s.clubId, "anaheim");
    EXPECT_EQ(s.clubName, "Anaheim");  // from the club table
    EXPECT_EQ(s.league, "TOP_LEAGUE");
    EXPECT_EQ(s.gender, 'M');
    EXPECT_EQ(s.archetypeCode, "FWD");
    EXPECT_EQ(s.archetypeLabel, "F");
    EXPECT_TRUE(s.hasRatings);
    EXPECT_EQ(s.skaterRatings.Offense, 80);
    EXPECT_EQ(s.captaincy, "ALTERNATE CAPTAIN");
}

}  // namespace
