// The lineup letter: each player who came into the user's lineup is mailed
// with the cause the step that moved him told, and one nobody told of keeps
// the plain line of where he came from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "franchise/season/lineupMail.h"

namespace {

FranchisePlayer Skater(uint64_t key, const char* name, LineupRole role) {
    FranchisePlayer p;
    p.player.key = key;
    p.player.name = name;
    p.player.role = role;
    return p;
}

FranchiseGoalie Goalie(uint64_t key, const char* name) {
    FranchiseGoalie g;
    g.player.key = key;
    g.player.name = name;
    return g;
}

TEST(LineupMail, EachPlayerWhoCameInIsMailedWithTheCauseHisMoveTold) {
    // Before: a dressed centre and defenceman, a reserve winger, defenceman
    // and goalie. The centre went out hurt and the defenceman was released.
    FranchiseRoster before;
    before.mainSkaters = {Skater(1, "Riley Graham", LineupRole::Center),
                          Skater(2, "Jane Doe", LineupRole::LeftDefence)};
    before.scratchedSkaters = {Skater(3, "Ava Hull", LineupRole::LeftWing),
                               Skater(4, "Meghan Ryder", LineupRole::RightDefence)};
    before.scratchedGoalies = {Goalie(5, "Judith Krause")};
    const LineupPhoto photo = TakeLineupPhoto(before);
    FranchiseRoster after;
    after.scratchedSkaters = {Skater(1, "Riley Graham", LineupRole::Center)};
    after.scratchedSkaters[0].injury.daysLeft = 3;
    struct Case {
        const char* label;
        FranchisePlayer skater;  // the one who came in; key 0: the goalie
        LineupMove move;
        std::string line;
    };
    const Case cases[] = {
        {"injury", before.scratchedSkaters[0], {3, true, LineupCause::CoversInjured, 1},
         "IN: AVA HULL (LW) - FROM THE RESERVES, IN PLACE OF RILEY GRAHAM (C)"},
        {"release", before.scratchedSkaters[1], {4, true, LineupCause::ReplacesGone, 2},
         "IN: MEGHAN RYDER (RD) - FROM THE RESERVES, IN PLACE OF JANE DOE (LD), RELEASED"},
        {"empty", before.scratchedSkaters[1], {4, true, LineupCause::EmptyPlace, 0},
         "IN: MEGHAN RYDER (RD) - FROM THE RESERVES, TO FILL AN EMPTY DEFENCE PLACE"},
        {"empty goal", FranchisePlayer{}, {5, true, LineupCause::EmptyPlace, 0},
         "IN: JUDITH KRAUSE (G) - FROM THE RESERVES, TO FILL AN EMPTY GOALTENDER PLACE"},
        {"claim", Skater(6, "Tara Fields", LineupRole::RightWing), {6, true, LineupCause::WaiverClaim, 0},
         "IN: TARA FIELDS (RW) - CLAIMED OFF WAIVERS"},
        {"untold", before.scratchedSkaters[0], {}, "IN: AVA HULL (LW) - FROM THE RESERVES"},
    };
    for (const Case& c : cases) {
        FranchiseRoster now = after;
        if (c.skater.player.key != 0)
            now.mainSkaters.push_back(c.skater);
        else
            now.mainGoalies.push_back(before.scratchedGoalies[0]);
        std::vector<LineupMove> moves = {{1, false, LineupCause::Injured, 0}};
        if (c.move.playerKey != 0) moves.push_back(c.move);
        const std::vector<MailLine> mail = LineupMail(photo, moves, now, 7, 2031);
        ASSERT_FALSE(mail.empty()) << c.label;
        EXPECT_EQ(mail[0].text, "LINEUP CHANGED - 1 OUT INJURED") << c.label;
        EXPECT_EQ(mail[0].items, (std::vector<std::string>{"OUT: RILEY GRAHAM (C) - INJURED, 3 DAYS", c.line}))
            << c.label;
    }
}

// A player back from injury takes his place from the cover; when the cover
// stays dressed, for a player hurt the same day, the letter says whose place
// the healed player took on the day's balance.
TEST(LineupMail, AHealedPlayerIsMailedInPlaceOfTheCoverOrOfThePlayerTheCoverNowStandsFor) {
    FranchiseRoster before;
    before.mainSkaters = {Skater(1, "Toby Weber", LineupRole::LeftWing), Skater(2, "Per Wahlberg", LineupRole::LeftWing)};
    before.scratchedSkaters = {Skater(3, "Shane Rose", LineupRole::RightWing)};
    before.scratchedSkaters[0].injury.daysLeft = 1;
    const LineupPhoto photo = TakeLineupPhoto(before);
    const LineupMove back{3, true, LineupCause::HealthyAgain, 2};

    FranchiseRoster coverOut;
    coverOut.mainSkaters = {before.mainSkaters[0], Skater(3, "Shane Rose", LineupRole::RightWing)};
    coverOut.scratchedSkaters = {before.mainSkaters[1]};
    EXPECT_EQ(LineupMail(photo, {back}, coverOut, 7, 2031).at(0).items,
              (std::vector<std::string>{"OUT: PER WAHLBERG (LW) - TO THE SCRATCHED LIST",
                                        "IN: SHANE ROSE (RW) - HEALTHY AGAIN, IN PLACE OF PER WAHLBERG (LW)"}));

    FranchiseRoster coverStays;
    coverStays.mainSkaters = {before.mainSkaters[1], Skater(3, "Shane Rose", LineupRole::RightWing)};
    coverStays.scratchedSkaters = {before.mainSkaters[0]};
    coverStays.scratchedSkaters[0].injury.daysLeft = 3;
    const std::vector<LineupMove> moves = {{1, false, LineupCause::Injured, 0}, back,
                                           {2, true, LineupCause::CoversInjured, 1}};
    EXPECT_EQ(LineupMail(photo, moves, coverStays, 7, 2031).at(0).items,
              (std::vector<std::string>{"OUT: TOBY WEBER (LW) - INJURED, 3 DAYS",
                                        "IN: SHANE ROSE (RW) - HEALTHY AGAIN, IN PLACE OF TOBY WEBER (LW)"}));
}

}  // namespace
