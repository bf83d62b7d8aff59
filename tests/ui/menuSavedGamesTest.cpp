// The main menu's saved-season and saved-franchise rows over real save files:
// labels, continuing a damaged season, and the replace-season question.
#include "ui/menuFixture.h"

#include "franchise/save/franchiseFile.h"
#include "franchise/save/saveSlots.h"
#include "franchise/save/seasonFile.h"
#include "history/historyRepository.h"

using menutest::MenuFixture;

namespace {

Season SmallSeason() {
    Season s;
    ParseSeason("version=1\nleague=TOP_LEAGUE\nplayerTeam=a\nalign=a,0,0\nalign=b,0,0\ngame=0,a,b\n", s);
    return s;
}

}  // namespace

TEST_F(MenuFixture, SavedSeasonAndFranchiseChangeThePlayRows) {
    ASSERT_TRUE(SaveSeasonFile(SmallSeason()));
    ASSERT_TRUE(SaveFranchiseFile(Franchise(), 9));
    MenuState* menu = Open();
    Press(menu, SDLK_RETURN);
    EXPECT_EQ(Labels(menu), (std::vector<std::string>{"Exhibition", "Network Play", "Continue Season", "New Season",
                                                       "Continue Franchise", "New Franchise", "Playoffs",
                                                       "Best of Seven", "Practice", "International Teams",
                                                       "International Cup"}));
}

TEST_F(MenuFixture, OnlineLeagueSlotIsNoSavedFranchise) {
    ASSERT_TRUE(SaveFranchiseFile(Franchise(), 5));
    MenuState* menu = Open();
    Press(menu, SDLK_RETURN);
    EXPECT_EQ(IndexOf(menu, "Continue Franchise"), -1);
    EXPECT_GE(IndexOf(menu, "Franchise"), 0);
}

TEST_F(MenuFixture, TheOlderSingleFranchiseSaveIsMovedToSlotOneWhenTheMenuIsBuilt) {
    std::string older = SerializeFranchise(Franchise());
    older.replace(0, older.find('\n'), "fversion=12");
    WriteFile("data/custom/franchise.sav", older);
    MenuState* menu = Open();
    Press(menu, SDLK_RETURN);
    EXPECT_GE(IndexOf(menu, "Continue Franchise"), 0);
    EXPECT_TRUE(Exists("data/saves/games/franchise-1.sav"));
    EXPECT_FALSE(Exists("data/custom/franchise.sav"));
    EXPECT_TRUE(menu->flashMessage().empty());
}

TEST_F(MenuFixture, AnOlderFranchiseSaveThatDoesNotReadIsReportedAndStays) {
    WriteFile("data/saves/games/franchise.sav", "fversion=99\nversion=1\n");
    MenuState* menu = Open();
    EXPECT_EQ(menu->flashMessage(), "SAVED FRANCHISE COULD NOT BE READ");
    EXPECT_TRUE(Exists("data/saves/games/franchise.sav"));
    Press(menu, SDLK_RETURN);
    EXPECT_EQ(IndexOf(menu, "Continue Franchise"), -1);
    EXPECT_EQ(machine_.top(), menu);
}

TEST_F(MenuFixture, DamagedSavedSeasonIsReportedAndTheMenuStays) {
    WriteFile("data/saves/games/season.sav", "league=x\n");
    MenuState* menu = Open();
    Press(menu, SDLK_RETURN);
    SelectRow(menu, "Continue Season");
    Press(menu, SDLK_RETURN);
    EXPECT_EQ(menu->flashMessage(), "SAVED SEASON COULD NOT BE READ");
    EXPECT_EQ(machine_.top(), menu);
}

TEST_F(MenuFixture, NewSeasonAsksBeforeReplacingAndConfirmDeletesTheSave) {
    ASSERT_TRUE(SaveSeasonFile(SmallSeason()));
    WriteFile("data/custom/season.sav", "older copy");
    MenuState* menu = Open();
    Press(menu, SDLK_RETURN);
    SelectRow(menu, "New Season");
    Press(menu, SDLK_RETURN);
    EXPECT_EQ(menu->flashMessage(), "REPLACE THE SEASON IN PROGRESS?  A CONFIRM   B CANCEL");
    Press(menu, SDLK_BACKSPACE);
    EXPECT_TRUE(menu->flashMessage().empty());
    EXPECT_EQ(menu->subMenuDepth(), 0u);
    Press(menu, SDLK_RETURN);  // PLAY again: the question was withdrawn, nothing is deleted
    EXPECT_TRUE(HasSavedSeason());
    SelectRow(menu, "New Season");
    Press(menu, SDLK_RETURN);
    Press(menu, SDLK_UP);  // moving withdraws it too
    EXPECT_TRUE(menu->flashMessage().empty());
    SelectRow(menu, "New Season");
    Press(menu, SDLK_RETURN);
    Press(menu, SDLK_RETURN);
    EXPECT_FALSE(HasSavedSeason());
    EXPECT_FALSE(Exists("data/custom/season.sav"));
}

TEST_F(MenuFixture, ReplacingTheSavedSeasonRemovesItsArchiveRun) {
    {
        Database archive;
        ASSERT_TRUE(OpenHistoryArchive(archive));
        ASSERT_EQ(HistoryRepository::CreateRun(archive, "season", "TOP_LEAGUE", "a", 2030), 1);
        ASSERT_EQ(HistoryRepository::CreateRun(archive, "season", "TOP_LEAGUE", "a", 2031), 2);
    }
    Season saved = SmallSeason();
    saved.runId = 2;
    ASSERT_TRUE(SaveSeasonFile(saved));
    MenuState* menu = Open();
    Press(menu, SDLK_RETURN);
    SelectRow(menu, "New Season");
    Press(menu, SDLK_RETURN);
    Press(menu, SDLK_RETURN);
    EXPECT_FALSE(HasSavedSeason());
    Database archive;
    ASSERT_TRUE(OpenHistoryArchive(archive));
    EXPECT_EQ(HistoryRepository::ListRunIds(archive), (std::vector<int32_t>{1}));
}

TEST_F(MenuFixture, ReplacingASeasonWithoutARunLeavesTheArchiveAlone) {
    ASSERT_TRUE(SaveSeasonFile(SmallSeason()));
    MenuState* menu = Open();
    Press(menu, SDLK_RETURN);
    SelectRow(menu, "New Season");
    Press(menu, SDLK_RETURN);
    Press(menu, SDLK_RETURN);
    EXPECT_FALSE(HasSavedSeason());
    EXPECT_FALSE(Exists("data/custom/history.db"));
}
