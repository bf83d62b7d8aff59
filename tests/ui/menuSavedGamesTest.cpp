// The main menu's saved-season and saved-franchise rows over real save files:
// labels, continuing a damaged season, and the replace-season question.
#include "ui/menuFixture.h"

#include "franchise/franchise.h"
#include "franchise/save/franchiseFile.h"
#include "franchise/save/saveSlots.h"
#include "franchise/save/seasonFile.h"
#include "history/historyRepository.h"
#include "ui/menuRows.h"
#include "ui/textDraw.h"

using menutest::MenuFixture;

namespace {

// The season comes from save text, so it goes through the same parser as a real file: two teams, a
// and b, and one game between them. The text holds no run id, which the last test here depends on.
Season SmallSeason() {
    Season s;
    ParseSeason("version=1\nleague=TOP_LEAGUE\nplayerTeam=a\nalign=a,0,0\nalign=b,0,0\ngame=0,a,b\n", s);
    return s;
}

}  // namespace

// Both saves are on disk before the menu is opened. Slot 9 counts as a saved franchise, unlike
// slot 5 further down.
TEST_F(MenuFixture, SavedSeasonAndFranchiseChangeThePlayRows) {
    ASSERT_TRUE(SaveSeasonFile(SmallSeason()));
    ASSERT_TRUE(SaveFranchiseFile(Franchise(), 9));
    MenuState* menu = Open();
    // A new menu stands on PLAY, its first row, so one Return opens the play rows without
    // SelectRow.
    Press(menu, SDLK_RETURN);
    EXPECT_EQ(Labels(menu), (std::vector<std::string>{"Exhibition", "Network Play", "Continue Season", "New Season",
                                                       "Continue Franchise", "New Franchise", "Playoffs",
                                                       "Best of Seven", "Practice", "International Teams",
                                                       "International Cup"}));
}

// With both saves present the nine play rows become eleven, because Season and Franchise split
// into Continue and New.
TEST_F(MenuFixture, TheElevenPlayRowsSitInsideAPanelWhoseEdgeShows) {
    ASSERT_TRUE(SaveSeasonFile(SmallSeason()));
    ASSERT_TRUE(SaveFranchiseFile(Franchise(), 9));
    MenuState* menu = Open();
    Press(menu, SDLK_RETURN);
    ASSERT_EQ(menu->rows().size(), 11u);
    menu->render();
    const SDL_Rect panel = menu->lastPanel();
    // Every row, the last one ("International Cup") included, lies inside.
    const int rowH = ui::MenuRowHeight(kHeight, 11);
    // The list starts a third of the way down the screen, and the eleventh row has index 10, so
    // ten row heights lie above it.
    const int lastTop = kHeight / 3 + 10 * rowH;
    // Without a font the text check is skipped; the row check below it still holds the panel to
    // the list.
    if (TTF_Font* font = ScaledFont(28, kHeight, store_.get())) {
        EXPECT_LE(lastTop + FontHeight(font), panel.y + panel.h);
    }
    EXPECT_LE(lastTop + rowH - 4, panel.y + panel.h);
    EXPECT_LE(panel.y + panel.h, kHeight);

    // The panel's edge is drawn, so where it runs over the dark rim of the
    // background it still shows where the list ends.
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(shot, nullptr);
    // The format asked for must match the surface's, or the shifts in brightness would pick the
    // wrong channels.
    ASSERT_EQ(SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch), 0);
    auto brightness = [&](int x, int y) {
        // The pitch counts bytes and a pixel takes four, so pitch / 4 is the row length in pixels,
        // padding included.
        const Uint32 p = static_cast<const Uint32*>(shot->pixels)[y * (shot->pitch / 4) + x];
        // The sum runs from 0 to 765 and leaves alpha out: 0xFF102030 gives 16 + 32 + 48 = 96.
        return static_cast<int>(((p >> 16) & 0xff) + ((p >> 8) & 0xff) + (p & 0xff));
    };
    // y + h is the first line below the panel, so the edge is one less: y 100 and h 50 give 149.
    const int bottom = panel.y + panel.h - 1;
    const int x = panel.x + 12;
    EXPECT_GT(brightness(x, bottom), brightness(x, bottom - 3));  // brighter than the panel's inside
    EXPECT_GT(brightness(x, bottom), brightness(x, bottom + 3));  // and than what lies below it
    EXPECT_GT(brightness(panel.x, panel.y + panel.h / 2), brightness(panel.x + 3, panel.y + panel.h / 2));
    SDL_FreeSurface(shot);
}

TEST_F(MenuFixture, OnlineLeagueSlotIsNoSavedFranchise) {
    ASSERT_TRUE(SaveFranchiseFile(Franchise(), 5));
    MenuState* menu = Open();
    Press(menu, SDLK_RETURN);
    EXPECT_EQ(IndexOf(menu, "Continue Franchise"), -1);
    // IndexOf compares whole labels, so "Continue Franchise" could not satisfy this check.
    EXPECT_GE(IndexOf(menu, "Franchise"), 0);
}

TEST_F(MenuFixture, TheOlderSingleFranchiseSaveIsMovedToSlotOneWhenTheMenuIsBuilt) {
    std::string older = SerializeFranchise(Franchise());
    // Swaps the first line for an older version number and keeps its newline; the rest stays as
    // the serializer wrote it.
    older.replace(0, older.find('\n'), "fversion=12");
    WriteFile("data/custom/franchise.sav", older);
    MenuState* menu = Open();
    Press(menu, SDLK_RETURN);
    EXPECT_GE(IndexOf(menu, "Continue Franchise"), 0);
    EXPECT_TRUE(Exists("data/saves/games/franchise-1.sav"));
    EXPECT_FALSE(Exists("data/custom/franchise.sav"));
    // A move that works is silent; the next test shows the message for one that fails.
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
    // The file's presence is enough for the Continue Season row. Its content matters when the row
    // is chosen, and then the read fails.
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
    // A second copy in the custom folder has to go together with the save when the question is
    // confirmed.
    WriteFile("data/custom/season.sav", "older copy");
    MenuState* menu = Open();
    Press(menu, SDLK_RETURN);
    SelectRow(menu, "New Season");
    Press(menu, SDLK_RETURN);
    EXPECT_EQ(menu->flashMessage(), "REPLACE THE SEASON IN PROGRESS?  A CONFIRM   B CANCEL");
    // One Back does two things: it withdraws the question and leaves the play rows, hence depth 0.
    Press(menu, SDLK_BACKSPACE);
    EXPECT_TRUE(menu->flashMessage().empty());
    EXPECT_EQ(menu->subMenuDepth(), 0u);
    Press(menu, SDLK_RETURN);  // PLAY again: the question was withdrawn, nothing is deleted
    EXPECT_TRUE(HasSavedSeason());
    SelectRow(menu, "New Season");
    Press(menu, SDLK_RETURN);
    Press(menu, SDLK_UP);  // moving withdraws it too
    EXPECT_TRUE(menu->flashMessage().empty());
    // Up moved the cursor off the row, so it is selected again. The next Return asks afresh and
    // the one after it confirms.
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
        // The ids are asserted because the season below refers to its run by number.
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
    // Run 1 has the same league and team as run 2, so its survival shows that the run is picked by
    // id.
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
    // With no run to remove, the archive file is not even created.
    EXPECT_FALSE(Exists("data/custom/history.db"));
}
