// The main menu and submenu rows as the saved games make them.
#include "ui/credits.h"
#include "ui/menuRows.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> Labels(const std::vector<ui::MainMenuRow>& rows) {
    std::vector<std::string> out;
    for (const auto& r : rows) out.push_back(r.label);
    return out;
}

}  // namespace

TEST(MenuRows, MainRowsInOrder) {
    using V = std::vector<std::string>;
    EXPECT_EQ(Labels(ui::MainMenuRows(false, false, true)),
              (V{"PLAY", "REPLAYS", "Create-a-Play", "Create-a-Player", "Rosters", "Team Ratings",
                 "League Leaders", "Settings", "Credits", "Quit"}));
    EXPECT_EQ(ui::MainMenuRows(true, true, false).size(), 9u);  // no REPLAYS
}

TEST(MenuRows, PlaySubmenuFollowsSavedGames) {
    using V = std::vector<std::string>;
    EXPECT_EQ(Labels(ui::PlaySubMenuRows(false, false, true)),
              (V{"Exhibition", "Network Play", "Season", "Franchise", "Playoffs", "Best of Seven", "Practice",
                 "International Teams", "International Cup"}));
    EXPECT_EQ(Labels(ui::PlaySubMenuRows(true, true, true)),
              (V{"Exhibition", "Network Play", "Continue Season", "New Season", "Continue Franchise",
                 "New Franchise", "Playoffs", "Best of Seven", "Practice", "International Teams",
                 "International Cup"}));
    const auto rows = ui::PlaySubMenuRows(true, false, true);
    EXPECT_EQ(rows[2].action, 3);
    EXPECT_EQ(rows[3].action, 4);
    EXPECT_EQ(rows[4].action, 6);
}

TEST(MenuRows, AllLabelsHoldEveryBuilderInOrder) {
    const auto all = ui::AllMenuLabels();
    // 4 combinations of (main + play) rows, then 2 + 2 submenu labels.
    size_t expected = 0;
    for (bool saved : {false, true})
        for (bool offer : {false, true})
            expected += ui::MainMenuRows(saved, saved, offer).size() + ui::PlaySubMenuRows(saved, saved, offer).size();
    EXPECT_EQ(all.size(), expected + 4);
    EXPECT_EQ(all.front(), "PLAY");
    EXPECT_EQ(all.back(), "WOMEN");
}

TEST(CreditsModal, FitsTheStandardTablesAt1080) {
    const ui::CreditsModal m = ui::FitCreditsModal(1080, 5, 6, 19);
    EXPECT_EQ(m.contentHeight, 1272);
    EXPECT_EQ(m.viewHeight, 908);
    EXPECT_EQ(m.maxScroll, 364);
    EXPECT_EQ(m.inset, 28);
    EXPECT_EQ(m.lineHeight, 30);
}

TEST(CreditsModal, UnscaledAndShortScreens) {
    const ui::CreditsModal bare = ui::FitCreditsModal(0, 5, 6, 19);
    EXPECT_EQ(bare.contentHeight, 1272);
    EXPECT_EQ(bare.viewHeight, 30);
    EXPECT_EQ(bare.maxScroll, 1242);
    // At 720: lines of 20, small gaps 15, insets 19, section gaps 27.
    const ui::CreditsModal hd = ui::FitCreditsModal(720, 5, 6, 19);
    EXPECT_EQ(hd.contentHeight, 851);
    EXPECT_EQ(hd.viewHeight, 720 - 2 * 57);
    EXPECT_EQ(hd.maxScroll, 851 - 606);
    // Content shorter than the screen does not scroll.
    const ui::CreditsModal few = ui::FitCreditsModal(1080, 1, 1, 1);
    EXPECT_EQ(few.maxScroll, 0);
    EXPECT_EQ(few.viewHeight, few.contentHeight);
}

TEST(CreditsColumns, GapGivesUpToTwoThirdsBeforeTheColumnsShrink) {
    struct Case {
        int room;
        ui::CreditsColumns want;
    };
    // Three columns of 100 with gaps of 36 need 372 pixels.
    const Case cases[] = {
        {372, {100, 100, 100, 36}},  // fits as it is
        {362, {100, 100, 100, 31}},  // the gaps give only what is missing
        {300, {100, 100, 76, 12}},   // the gaps keep a third, then the licence gives
        {200, {100, 75, 1, 12}},     // the licence stops at 1, the description follows
        {0, {1, 1, 1, 12}},          // nothing fits: every column keeps one pixel
    };
    for (const Case& c : cases) {
        const ui::CreditsColumns got = ui::FitCreditsColumns({100, 100, 100, 36}, c.room);
        EXPECT_EQ(got.name, c.want.name) << c.room;
        EXPECT_EQ(got.description, c.want.description) << c.room;
        EXPECT_EQ(got.licence, c.want.licence) << c.room;
        EXPECT_EQ(got.gap, c.want.gap) << c.room;
    }
}

TEST(MenuLayout, RowHeightIsCappedAndFloored) {
    EXPECT_EQ(ui::MenuRowHeight(1080, 10), 52);  // 67 would fit; the cap is 52
    EXPECT_EQ(ui::MenuRowHeight(720, 10), 34);   // the cap scales with the screen
    EXPECT_EQ(ui::MenuRowHeight(1080, 100), 16);
    EXPECT_EQ(ui::MenuRowHeight(0, 0), 16);
    EXPECT_EQ(ui::VisibleReplayRows(1080, 16), 42);
    EXPECT_EQ(ui::VisibleReplayRows(100, 500), 1);
}

TEST(MenuRows, ThePathToARowRunsThroughTheSubmenusThatHoldIt) {
    using ui::MenuAction;
    auto id = [](MenuAction a) { return static_cast<int>(a); };
    const struct {
        MenuAction row;
        bool saved;
        std::vector<int> path;
    } cases[] = {
        {MenuAction::Settings, false, {id(MenuAction::Settings)}},
        {MenuAction::Exhibition, false, {id(MenuAction::Play), id(MenuAction::Exhibition)}},
        {MenuAction::InternationalMen, true,
         {id(MenuAction::Play), id(MenuAction::InternationalTeams), id(MenuAction::InternationalMen)}},
        {MenuAction::CupWomen, false,
         {id(MenuAction::Play), id(MenuAction::InternationalCup), id(MenuAction::CupWomen)}},
        // A row the saved games leave out has no path.
        {MenuAction::ContinueSeason, false, {}},
        {MenuAction::ContinueSeason, true, {id(MenuAction::Play), id(MenuAction::ContinueSeason)}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::MenuPathTo(id(c.row), c.saved, c.saved, true), c.path) << id(c.row) << " saved " << c.saved;
    EXPECT_TRUE(ui::MenuPathTo(99, true, true, true).empty());
}
