// The player card on a hidden window with scripted keys: LB and RB wrap and
// reset the lists; CAREER scrolls while down is held and the drawing clamps
// it; HONOURS wraps; Y on a goalie's HISTORY does nothing and only a skater's
// footer offers SPLIT; B pops; without fonts only the background shows; a
// missing avatar is logged once; the BIO tab's portrait, flag and name.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/logger.h"
#include "history/historyArchive.h"
#include "history/historyRepository.h"
#include "screens/player/playerCardState.h"
#include "support/screenFixture.h"
#include "ui/screenArgument.h"

namespace {

namespace fs = std::filesystem;

// The keyboard keys that reach the card as Y, LB and RB. If the key mapping changes, these must
// follow, or the presses below no longer reach the tabs.
constexpr SDL_Keycode kY = SDLK_e;
constexpr SDL_Keycode kLb = SDLK_q;
constexpr SDL_Keycode kRb = SDLK_TAB;

// A font loader that always fails, with the signature the card's constructor takes. It drives the
// card down its path without fonts even where the font file exists.
TTF_Font* NoFont(int, int, norvik::AssetStore*) { return nullptr; }

class CardScreen : public testsupport::ScreenTest {
protected:
    // The logger's messages are shared by the whole process, so entries from an earlier test would
    // upset Count. Clearing after the base set-up also drops what that set-up logged.
    void SetUp() override {
        ScreenTest::SetUp();
        norvik::Logger::messages.clear();
    }
    // A popped screen can stay on the machine until it is swept, so the sweep comes before the
    // look at the top. An empty machine gives an empty string.
    std::string TopId() {
        machine_.sweepDefunct();
        return machine_.top() == nullptr ? "" : machine_.top()->getStateID();
    }
    // Matches a part of the message, so a prefix counts a whole family of entries. "PlayerCard: "
    // does not match "PlayerCardState: ", because the colon has to follow directly.
    static int Count(const std::string& text) {
        return static_cast<int>(std::count_if(norvik::Logger::messages.begin(), norvik::Logger::messages.end(),
                                              [&](const norvik::LogEntry& e) {
                                                  return e.message.find(text) != std::string::npos;
                                              }));
    }
    // Looks for the whole text, not a part of it, and returns the first match or null when it was
    // not drawn. The pointer leads into the card's own list, so use it before the next render.
    static const PlayerCardState::DrawnText* Find(const PlayerCardState& s, const std::string& text) {
        for (const auto& d : s.drawnTexts())
            if (d.text == text) return &d;
        return nullptr;
    }
    bool HaveFont() const { return fs::exists(base() / "assets/gfx/fonts/GF-VarkoNarrow.TTF"); }
    // Stops at the first file the build folder lacks and returns false, with the files before it
    // already copied; callers then skip. The folders are made first because copy_file does not
    // create them. Call it before Open, since the images are expected right after the card is
    // built.
    bool CopyAssets(std::initializer_list<const char*> files) {
        const fs::path from = fs::path(VELMORA_BUILD_DIR) / "assets";
        for (const char* file : files) {
            if (!fs::exists(from / file)) return false;
            fs::create_directories((base() / "assets" / file).parent_path());
            fs::copy_file(from / file, base() / "assets" / file, fs::copy_options::overwrite_existing);
        }
        return true;
    }
    // A run of `seasons` regular seasons of one game each for the key.
    int32_t ArchiveSeasons(uint64_t key, const std::string& name, int seasons, bool goalie = false) {
        Database db;
        // EXPECT is used here because gtest's ASSERT macros return without a value and so do not
        // compile in a function that returns one.
        EXPECT_TRUE(OpenHistoryArchive(db));
        const int32_t run = HistoryRepository::CreateRun(db, "franchise", "TOP_LEAGUE", "anaheim", 2000);
        // Season i is the year 2000 + i, so 30 seasons cover 2000 to 2029 and each gives a line of
        // its own on the card. The table holds either one goalie or one skater, never both.
        for (int i = 0; i < seasons; ++i) {
            SeasonStatTable t;
            if (goalie) {
                SeasonGoalieLine g;
                g.key = key;
                g.name = name;
                g.club = "anaheim";
                g.gamesPlayed = 1;
                t.goalies = {g};
            } else {
                SeasonSkaterLine s;
                s.key = key;
                s.name = name;
                s.club = "anaheim";
                s.gamesPlayed = 1;
                s.goals = 1;
                t.skaters = {s};
            }
            EXPECT_TRUE(HistoryRepository::RecordGame(db, run, 2000 + i, i + 1, false, "anaheim", "boston", 1, 0,
                                                      false, t));
        }
        return run;
    }
    // Builds the card through the screen route, with the subject as its argument, shows it over
    // the parked screen and runs one frame with no scripted key of its own. The static_cast is
    // unchecked, so the PlayerCard route has to build a PlayerCardState.
    PlayerCardState* Open(CardSubject subject) {
        auto* screen = static_cast<PlayerCardState*>(
            BuildScreen(ScreenRoute::PlayerCard, Context(), std::make_shared<CardSubject>(std::move(subject))));
        ShowOver(screen);
        screen->processInput();
        return screen;
    }
    // Keeps the key down for the given number of frames, then runs one more frame with it
    // released, so a later press of the same key starts afresh. That last frame does not scroll:
    // 100 frames move the career by 100, not 101.
    void Hold(norvik::GameState* s, SDL_Keycode key, int frames) {
        input_.keys.insert(key);
        for (int i = 0; i < frames; ++i) s->processInput();
        input_.keys.erase(key);
        s->processInput();
    }
};

// With "G" this makes a goalie's subject too. The run id is left for the test to set, and the key
// and name must match the lines it archives.
CardSubject Skater(const std::string& position = "C") {
    CardSubject s;
    s.key = 7;
    s.name = "Al Bo";
    s.position = position;
    return s;
}

TEST_F(CardScreen, LbAndRbWrapOverTheTabsAndResetTheLists) {
    PlayerCardState* card = Open(Skater());
    EXPECT_EQ(card->getStateID(), "PLAYER_CARD");
    Press(card, {kLb});
    EXPECT_EQ(card->model().tab(), CardTab::Honours);
    Press(card, {kRb});
    EXPECT_EQ(card->model().tab(), CardTab::Bio);
    Press(card, {kRb});
    Press(card, {kRb});
    EXPECT_EQ(card->model().tab(), CardTab::History);
    // LB and RB in the same frame cancel each other, so the card stays on HISTORY.
    Press(card, {kLb, kRb});
    EXPECT_EQ(card->model().tab(), CardTab::History);
    EXPECT_EQ(card->model().historySelection, 0);
}

TEST_F(CardScreen, CareerScrollsWhileHeldAndIsClampedWhenDrawn) {
    CardSubject s = Skater();
    s.runId = ArchiveSeasons(7, "Al Bo", 30);
    PlayerCardState* card = Open(s);
    ASSERT_TRUE(card->model().career().hasCareer);
    Press(card, {kRb});
    ASSERT_EQ(card->model().tab(), CardTab::Career);
    // The model adds one for each held frame and sets no upper limit, so the position runs far
    // past the last line. These checks need no font and therefore come before the skip.
    Hold(card, SDLK_DOWN, 100);
    EXPECT_EQ(card->model().careerScroll, 100);
    if (!HaveFont()) GTEST_SKIP() << "no font";
    card->render();
    // 32 lines, 24 fit: the view stops at the ninth line, a season.
    const auto lines = CareerTabLines(card->model().career(), false);
    ASSERT_EQ(lines.size(), 32u);
    EXPECT_EQ(Find(*card, lines[7].text), nullptr);
    EXPECT_NE(Find(*card, lines[8].text), nullptr);
    EXPECT_NE(Find(*card, lines[31].text), nullptr);
    EXPECT_NE(Find(*card, "ARROWS: SCROLL"), nullptr);
    EXPECT_NE(Find(*card, "CAREER SKATING"), nullptr);
    EXPECT_EQ(card->model().careerScroll, 100);  // the drawing does not write it back
    // 100 - 94 = 6, which is below the clamp of 8, so the view now starts at index 6. The first 92
    // of these frames change nothing on the screen, because the position is still at 8 or above.
    Hold(card, SDLK_UP, 94);
    card->render();
    EXPECT_NE(Find(*card, lines[6].text), nullptr);
    EXPECT_EQ(Find(*card, lines[5].text), nullptr);
}

TEST_F(CardScreen, HonoursWrapOverTheRowsThatDoNotFit) {
    if (!HaveFont()) GTEST_SKIP() << "no font";
    CardSubject s = Skater();
    // The 30 lines come to 32 rows with what the card adds, the CAPTAINCY heading among them.
    for (int i = 0; i < 30; ++i) s.captaincyLines.push_back("CAPTAIN, Club " + std::to_string(i) + ", 2020-21");
    PlayerCardState* card = Open(s);
    Press(card, {kLb});
    card->render();  // 32 rows, 25 fit: 8 first rows
    ASSERT_EQ(card->model().honourRows().size(), 32u);
    EXPECT_NE(Find(*card, "CAPTAINCY"), nullptr);
    EXPECT_EQ(card->footerHints()[2], "D-PAD U/D  SCROLL");
    // The first row runs from 0 to 32 - 25 = 7, so up from the top wraps to 7. That takes the
    // heading out of view and brings the last club into it.
    Press(card, {SDLK_UP});
    EXPECT_EQ(card->model().honoursScroll, 7);
    card->render();
    EXPECT_EQ(Find(*card, "CAPTAINCY"), nullptr);
    EXPECT_NE(Find(*card, "CAPTAIN, Club 29, 2020-21"), nullptr);
    Press(card, {SDLK_DOWN});
    EXPECT_EQ(card->model().honoursScroll, 0);
    Press(card, {kRb});  // a tab change puts it back at the top
    EXPECT_EQ(card->model().honoursScroll, 0);
}

TEST_F(CardScreen, YOnAGoaliesHistoryDoesNothingAndOnlyASkaterIsOfferedTheSplit) {
    if (!HaveFont()) GTEST_SKIP() << "no font";
    CardSubject g = Skater("G");
    g.runId = ArchiveSeasons(7, "Al Bo", 3, true);
    PlayerCardState* goalie = Open(g);
    Press(goalie, {kRb});
    Press(goalie, {kRb});
    Press(goalie, {kY});
    EXPECT_EQ(goalie->model().historySplit, 0);
    goalie->render();
    // The second footer place stays as an empty string for a goalie, so the hints after it keep
    // their index.
    EXPECT_EQ(goalie->footerHints()[1], "");
    EXPECT_NE(Find(*goalie, "SV%"), nullptr);
    EXPECT_NE(Find(*goalie, "SEASON BY SEASON"), nullptr);
    EXPECT_TRUE(goalie->selectionBars().empty());  // every row fits
    Press(goalie, {SDLK_BACKSPACE});
    ASSERT_EQ(TopId(), "PARKED");

    CardSubject s = Skater();
    // This is a second run with the same key 7. The subject's run id keeps the skater's lines
    // apart from the goalie's archived above.
    s.runId = ArchiveSeasons(7, "Al Bo", 2);
    PlayerCardState* skater = Open(s);
    Press(skater, {kRb});
    Press(skater, {kRb});
    Press(skater, {kY});
    EXPECT_EQ(skater->model().historySplit, 1);
    skater->render();
    EXPECT_EQ(skater->footerHints()[1], "Y  SPLIT");
    EXPECT_NE(Find(*skater, "< DEFENSIVE >"), nullptr);
    EXPECT_NE(Find(*skater, "FO PCT"), nullptr);
    EXPECT_NE(Find(*skater, "-"), nullptr);  // no faceoffs
}

TEST_F(CardScreen, BPopsTheCard) {
    PlayerCardState* card = Open(Skater());
    Press(card, {SDLK_BACKSPACE});
    EXPECT_EQ(TopId(), "PARKED");
}

TEST_F(CardScreen, WithoutFontsOnlyTheBackgroundShowsAndBStillCloses) {
    // Built by hand, not through Open, because the failing font loader has to go in as a
    // constructor argument.
    auto* card = new PlayerCardState(Context(), Skater(), &NoFont);
    ShowOver(card);
    card->processInput();
    EXPECT_EQ(Count("PlayerCardState: failed to load font - "), 1);
    // One RB a round takes the card over all its tabs and back to BIO. Input has to keep working
    // without fonts, or the player could not leave the card.
    for (int i = 0; i < kCardTabCount; ++i) {
        card->render();
        EXPECT_TRUE(card->drawnTexts().empty());
        EXPECT_TRUE(card->footerHints().empty());
        Press(card, {kRb});
    }
    Press(card, {SDLK_BACKSPACE});
    EXPECT_EQ(TopId(), "PARKED");
}

TEST_F(CardScreen, AMissingAvatarIsLoggedOnceAndLeavesThePortraitsPlace) {
    PlayerCardState* card = Open(Skater());
    // This test copies no image into its folder, so the avatar cannot load. Five renders with one
    // log entry show that the failure is not reported again on each frame.
    for (int i = 0; i < 5; ++i) card->render();
    EXPECT_EQ(Count("PlayerCard: avatar load failed - "), 1);
    EXPECT_FALSE(card->hasPortrait());
    EXPECT_FALSE(card->hasFlag());
}

TEST_F(CardScreen, TheBioTabShowsThePortraitFlagNameAndFacts) {
    if (!HaveFont() || !CopyAssets({"gfx/hockey_player_avatar.png", "gfx/flags/swe.png"})) GTEST_SKIP() << "no assets";
    CardSubject s = Skater();
    s.bioKnown = true;
    s.number = 91;
    s.nationality = "SWE";
    s.age = 24;
    s.heightInches = 73;
    s.weightLbs = 190;
    s.overall = 78;
    s.shoots = 'L';
    s.archetypeCode = "SNP";
    PlayerCardState* card = Open(s);
    EXPECT_TRUE(card->hasPortrait());
    // The picture copied above is the general avatar, so the card has a portrait but does not
    // count it as an authored one.
    EXPECT_FALSE(card->portraitAuthored());
    EXPECT_TRUE(card->hasFlag());
    EXPECT_EQ(Count("PlayerCard: "), 0);
    card->render();
    const auto* name = Find(*card, "#91  Al Bo");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->at.y, 216);
    EXPECT_GT(name->at.x, 48 + 48);
    // The 73 inches print as 6'1, since 6 * 12 + 1 = 73.
    EXPECT_NE(Find(*card, "C   SNP   AGE 24   L-SHOT   6'1   190 LBS   OVR 78"), nullptr);
    EXPECT_NE(Find(*card, "BIO"), nullptr);
    EXPECT_EQ(card->footerHints()[0], "LB/RB  TABS");

    // A nationality that is no nation's code names no file.
    CardSubject odd = s;
    // The rest of the subject is unchanged and the Swedish flag file is still there, so the
    // nationality alone accounts for the absent flag.
    odd.nationality = "../../x";
    Press(card, {SDLK_BACKSPACE});
    PlayerCardState* other = Open(odd);
    EXPECT_FALSE(other->hasFlag());
    other->render();
}

TEST_F(CardScreen, AnUnknownPlayerShowsEveryTabsEmptyText) {
    if (!HaveFont()) GTEST_SKIP() << "no font";
    CardSubject s;
    s.position = "g";  // not a goalie card
    s.clubId = "no-such-club";
    s.clubName = "Nowhere";
    PlayerCardState* card = Open(s);
    EXPECT_FALSE(card->model().goalieCard());
    // The entries follow the order in which RB visits the tabs, so the index and the open tab move
    // together in the loop. BIO has no empty text, and its null must be tested before use because
    // a std::string cannot be made from a null pointer.
    const char* empty[kCardTabCount] = {nullptr,
                                        "NO STATS RECORDED YET",
                                        "NO SEASON-BY-SEASON HISTORY FOR THEM",
                                        "NO TRANSACTIONS ON FILE",
                                        "NO ATTRIBUTES AVAILABLE",
                                        "NO HONOURS RECORDED"};
    for (int tab = 0; tab < kCardTabCount; ++tab) {
        card->render();
        if (empty[tab] != nullptr) {
            EXPECT_NE(Find(*card, empty[tab]), nullptr) << empty[tab];
        }
        Press(card, {kRb});
    }
    ASSERT_EQ(card->model().tab(), CardTab::Bio);
    card->render();
    // The club id matches no club, so the team line falls back on the name the subject carries.
    EXPECT_NE(Find(*card, "TEAM Nowhere"), nullptr);

    // A player whose gender the card knows is named by his own pronoun.
    s.gender = 'W';
    PlayerCardState* hers = Open(s);
    Press(hers, {kRb});
    Press(hers, {kRb});
    ASSERT_EQ(hers->model().tab(), CardTab::History);
    hers->render();
    EXPECT_NE(Find(*hers, "NO SEASON-BY-SEASON HISTORY FOR HER"), nullptr);
}

// Looking at a player before any game has been archived must leave the disk as it was. The card
// shows no career, and opening it does not create the history file.
TEST_F(CardScreen, TheCardReadsTheArchiveOnlyAndNeverMakesOne) {
    PlayerCardState* card = Open(Skater());
    EXPECT_FALSE(card->model().career().hasCareer);
    EXPECT_FALSE(Exists("data/custom/history.db"));
}

}  // namespace
