// The roster rules: the count findings, the unit and goalie checks, the
// fixed order of the findings and the position tags.
#include "franchise/rosterRules.h"

#include <gtest/gtest.h>

namespace {

// Id and key get the same value and the ratings keep their defaults, since the roster checks look
// at role, injury and key. Zero injury days means healthy.
FranchisePlayer Skater(uint64_t key, LineupRole role, int injuryDays = 0) {
    FranchisePlayer p;
    p.player.id = static_cast<int32_t>(key);
    p.player.key = key;
    p.player.role = role;
    p.injury.daysLeft = injuryDays;
    return p;
}

FranchiseGoalie Goalie(uint64_t key, int injuryDays = 0) {
    FranchiseGoalie g;
    g.player.key = key;
    g.injury.daysLeft = injuryDays;
    return g;
}

// Twelve forwards (keys 1..12, by line), six defencemen (21..26), goalies
// 31 and 32, and the line set dressing all of them.
struct Club {
    // The two halves are joined by key alone, and key 0 in the line set marks an empty slot. A
    // test that removes a player from the roster must also clear or expect his slots, or they
    // point at nobody.
    FranchiseRoster roster;
    LineAssignment lines;
};

Club DressedClub() {
    Club c;
    for (int line = 0; line < 4; ++line)
        for (int place = 0; place < 3; ++place) {
            // Keys count up by line and then by place: line index 2, place 1 gives 2 * 3 + 1 + 1 =
            // 8. The place also serves as the role, with values 0 to 2 for forwards and 3 and 4
            // for defencemen below.
            const uint64_t key = static_cast<uint64_t>(line * 3 + place + 1);
            c.roster.mainSkaters.push_back(Skater(key, static_cast<LineupRole>(place)));
            c.lines.lines[line][place] = key;
        }
    for (int pair = 0; pair < 3; ++pair)
        for (int place = 0; place < 2; ++place) {
            const uint64_t key = static_cast<uint64_t>(21 + pair * 2 + place);
            c.roster.mainSkaters.push_back(Skater(key, static_cast<LineupRole>(3 + place)));
            c.lines.pairs[pair][place] = key;
        }
    c.roster.mainGoalies = {Goalie(31), Goalie(32)};
    c.lines.goalies = {31, 32};
    c.lines.powerPlay[0] = {1, 2, 3, 21, 22};
    c.lines.powerPlay[1] = {4, 5, 6, 23, 24};
    c.lines.penaltyKill[0] = {7, 8, 25, 26};
    c.lines.penaltyKill[1] = {10, 11, 21, 22};
    return c;
}

// Turning the findings into a plain list of numbers lets a case state all of them at once, so a
// missing, extra or misplaced finding fails the comparison.
std::vector<int32_t> Codes(const std::vector<RosterIssue>& issues) {
    std::vector<int32_t> codes;
    for (const auto& i : issues) codes.push_back(static_cast<int32_t>(i.code));
    return codes;
}

// This is the baseline for the cases below. Because the untouched club has no findings, whatever a
// case reports comes from its own edit.
TEST(RosterRules, ADressedClubIsValid) {
    const Club c = DressedClub();
    EXPECT_TRUE(ValidateRoster(c.roster, c.lines, GameRosterRules()).empty());
}

TEST(RosterRules, FindingsOfEachKind) {
    using Edit = void (*)(Club&);
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing. An edit that
        // needed a local variable would not convert to this type.
        Edit edit;
        std::vector<int32_t> codes;
        // Only the first finding's text is compared. It stays empty, and is not looked at, for an
        // edit that is allowed.
        const char* firstText;
    };
    // Count findings come before slot findings. Removing key 26 and clearing his pair slot gives 2
    // (too few skaters), 5 (too few defencemen), 6 (the empty pair slot) and 7 (his penalty-kill
    // slot, which still names him). Repeats are judged within one group of units: key 21 on two
    // forward lines gives one 9, though he also stands in a pair.
    const Case cases[] = {
        {"17 skaters", [](Club& c) { c.roster.mainSkaters.pop_back(); c.lines.pairs[2][1] = 0; },
         {2, 5, 6, 7}, "Cannot dress this roster. The team must dress at least 18 skaters."},
        {"19 skaters", [](Club& c) { c.roster.mainSkaters.push_back(Skater(40, LineupRole::Center)); },
         {3}, "Cannot dress this roster. The team may dress at most 18 skaters."},
        {"an injured skater still counts for the dress counts",
         [](Club& c) { c.roster.mainSkaters[0].injury.daysLeft = 3; },
         {4, 8, 8}, "Cannot dress this roster. The team must have at least 12 available forwards."},
        {"one of two goalies injured", [](Club& c) { c.roster.mainGoalies[1].injury.daysLeft = 1; },
         {0, 8}, "Cannot dress this roster. The team must have 2 available goaltender(s)."},
        {"four goalies",
         [](Club& c) { c.roster.mainGoalies.push_back(Goalie(33)); c.roster.mainGoalies.push_back(Goalie(34)); },
         {1}, "Cannot dress this roster. The team may carry at most 3 goaltender(s) on the main roster."},
        {"a defenceman on a forward line, and again in a second line",
         [](Club& c) { c.lines.lines[0][0] = 21; c.lines.lines[1][0] = 21; },
         {10, 10, 9}, "Cannot dress this roster. Forward line 1 assigns a player to a slot they cannot play."},
        {"one skater on two forward lines", [](Club& c) { c.lines.lines[1][1] = 2; },
         {9}, "Cannot dress this roster. Forward line 2 assigns one player to two slots."},
        {"a line and a power-play slot is no repeat", [](Club& c) { c.lines.powerPlay[0][0] = 12; }, {}, ""},
        {"an injured skater in two slots of one group",
         [](Club& c) { c.roster.mainSkaters[0].injury.daysLeft = 5; c.lines.lines[1][0] = 1; },
         {4, 8, 8, 8}, "Cannot dress this roster. The team must have at least 12 available forwards."},
        {"a scratched goalie dressed",
         [](Club& c) { c.roster.scratchedGoalies.push_back(Goalie(35)); c.lines.goalies[1] = 35; },
         {7}, "Cannot dress this roster. A dressed goaltender slot is holding a goaltender who is not on the main roster."},
        {"one goalie in both slots", [](Club& c) { c.lines.goalies[1] = 31; },
         {9}, "Cannot dress this roster. The same goaltender is assigned to both dressed goaltender slots."},
        {"an empty goalie slot", [](Club& c) { c.lines.goalies[0] = 0; },
         {6}, "Cannot dress this roster. A dressed goaltender slot is empty."},
        {"a skater not on the main roster", [](Club& c) { c.lines.penaltyKill[1][3] = 99; },
         {7}, "Cannot dress this roster. Penalty kill unit 2 is holding a slot for a player who is not on the main roster."},
        {"an empty pair slot", [](Club& c) { c.lines.pairs[2][0] = 0; },
         {6}, "Cannot dress this roster. Defense pair 3 has an empty slot."},
    };
    for (const Case& c : cases) {
        // Each case edits its own fresh club, so the changes of one cannot leak into the next.
        Club club = DressedClub();
        c.edit(club);
        const auto issues = ValidateRoster(club.roster, club.lines, GameRosterRules());
        EXPECT_EQ(Codes(issues), c.codes) << c.what;
        // The check avoids indexing an empty list. A finding that should be there but is not has
        // already failed the comparison of codes.
        if (!issues.empty()) {
            EXPECT_EQ(issues[0].text, c.firstText) << c.what;
        }
    }
}

TEST(RosterRules, AnEmptyLineSetFindsEveryEmptySlotAfterTheCounts) {
    const auto issues = ValidateRoster(FranchiseRoster{}, LineAssignment{}, GameRosterRules());
    const std::vector<int32_t> counts = {2, 0, 4, 5};
    // The 36 skater slots are 12 on lines, 6 in pairs, 10 on power plays and 8 on penalty kills,
    // and 2 goalie slots follow. With the four count findings that makes 42. The counts arrive as
    // 2, 0, 4, 5, so the order is fixed by the checks and not by the code values.
    ASSERT_EQ(issues.size(), counts.size() + 36 + 2);
    const std::vector<int32_t> codes = Codes(issues);
    EXPECT_EQ(std::vector<int32_t>(codes.begin(), codes.begin() + 4), counts);
    for (size_t i = counts.size(); i < issues.size(); ++i) EXPECT_EQ(issues[i].code, RosterIssueKind::EmptySlot);
    EXPECT_EQ(issues.back().text, "Cannot dress this roster. A dressed goaltender slot is empty.");
}

TEST(RosterRules, TheOrganisationLimitCountsOnlyHealthyPlayers) {
    Club c = DressedClub();
    for (uint64_t k = 50; k < 54; ++k) c.roster.scratchedSkaters.push_back(Skater(k, LineupRole::Center));
    c.roster.scratchedSkaters.push_back(Skater(60, LineupRole::Center, 10));  // injured: not counted
    c.roster.scratchedGoalies.push_back(Goalie(61));                          // scratched goalie: not counted
    // 18 + 4 + 2 = 24: over the game limit of 23, under the editor's 26.
    const auto game = ValidateRoster(c.roster, c.lines, GameRosterRules());
    ASSERT_EQ(Codes(game), std::vector<int32_t>{11});
    EXPECT_EQ(game[0].text, "The organisation may carry at most 23 players. Send one to the farm to get back under it.");
    // Only the limit is changed and the other rules keep their defaults. The same 24 players break
    // the game's limit and pass this one, which shows that the limit is taken from the rules
    // handed in.
    RosterRules editor;
    editor.maxOrganisationPlayers = 26;
    EXPECT_TRUE(ValidateRoster(c.roster, c.lines, editor).empty());
}

TEST(RosterRules, PositionTags) {
    Player p;
    // Centre score: 70 * 90 from the other ratings + 30 * Offense, against 7200.
    p.ratings.Passing = p.ratings.PuckControl = p.ratings.Defense = p.ratings.Strength = p.ratings.Checking = 90;
    struct Case {
        LineupRole role;
        int offense;
        const char* tag;
    };
    // With offense 30 the centre score is 6300 + 900 = 7200 and just reaches the limit, so a
    // winger is also tagged as a centre. With 29 it is 7170 and he gets both wings instead.
    // Centres and defencemen keep one tag whatever the score, and a role value outside the known
    // five falls back to "F".
    const Case cases[] = {
        {LineupRole::Center, 10, "C"},      {LineupRole::LeftDefence, 99, "D"},
        {LineupRole::RightDefence, 1, "D"}, {LineupRole::LeftWing, 30, "LW/C"},
        {LineupRole::RightWing, 30, "C/RW"}, {LineupRole::LeftWing, 29, "LW/RW"},
        {LineupRole::RightWing, 29, "LW/RW"}, {static_cast<LineupRole>(7), 99, "F"},
    };
    for (const Case& c : cases) {
        p.role = c.role;
        p.ratings.Offense = c.offense;
        EXPECT_EQ(PositionTag(p), c.tag) << static_cast<int>(c.role) << " " << c.offense;
    }
}

TEST(RosterRules, ScratchUnlinedMovesEveryoneWithoutAPlaceInRosterOrder) {
    Club c = DressedClub();
    // Keys 40 and 42 hold no place; 41 (injured) holds only a power-play
    // place, which keeps him; goalie 33 is undressed, 34 has key 0.
    c.roster.mainSkaters.insert(c.roster.mainSkaters.begin() + 3, Skater(40, LineupRole::Center));
    c.roster.mainSkaters.push_back(Skater(41, LineupRole::LeftWing, 6));
    c.roster.mainSkaters.push_back(Skater(42, LineupRole::RightDefence, 9));
    // This takes the place from key 4, who still stays on the main roster because his forward line
    // holds him.
    c.lines.powerPlay[1][0] = 41;
    c.roster.mainGoalies.insert(c.roster.mainGoalies.begin(), Goalie(33));
    c.roster.mainGoalies.push_back(Goalie(0));
    c.roster.scratchedSkaters.push_back(Skater(50, LineupRole::Center));
    // The copy must be made before the call, which changes the roster in place. It holds 21
    // skaters, and 19 are expected to remain.
    const FranchiseRoster before = c.roster;

    // The count covers both kinds of player: skaters 40 and 42 and two goalies. The moved skaters
    // are added behind key 50, who was scratched already, in the order they had on the main
    // roster.
    EXPECT_EQ(ScratchUnlined(c.roster, c.lines), 4);
    std::vector<uint64_t> scratched;
    for (const auto& p : c.roster.scratchedSkaters) scratched.push_back(p.player.key);
    EXPECT_EQ(scratched, (std::vector<uint64_t>{50, 40, 42}));
    ASSERT_EQ(c.roster.scratchedGoalies.size(), 2u);
    EXPECT_EQ(c.roster.scratchedGoalies[0].player.key, 33u);
    EXPECT_EQ(c.roster.scratchedGoalies[1].player.key, 0u);
    EXPECT_EQ(c.roster.mainSkaters.size(), before.mainSkaters.size() - 2);
    EXPECT_EQ(c.roster.mainSkaters[3].player.key, 4u);  // the others keep their order
    EXPECT_EQ(c.roster.mainGoalies.size(), 2u);
    // A second call finds nobody left to move.
    EXPECT_EQ(ScratchUnlined(c.roster, c.lines), 0);
}

}  // namespace
