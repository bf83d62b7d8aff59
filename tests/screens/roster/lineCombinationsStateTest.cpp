// The line editor and its player picker on a hidden window with scripted
// keys: a swap, a pick through the real picker and the automatic lines
// change the caller's line set and roster in place; the picker writes its
// key and pops, B leaves the key 0; the frame shows the title, the tabs, the
// cells and the status line; without a font, background or logo the screens
// still take their keys.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/logger.h"
#include "franchise/franchise.h"
#include "screens/lineClub.h"
#include "screens/roster/lineCombinationsState.h"
#include "screens/roster/playerSelectState.h"
#include "support/screenFixture.h"
#include "ui/screenArgument.h"

namespace {

namespace fs = std::filesystem;

// The tests send these as keyboard keys: left shift arms a cell and, pressed again, swaps; e opens
// a player's card; tab moves to the next tab.
constexpr SDL_Keycode kX = SDLK_LSHIFT;
constexpr SDL_Keycode kY = SDLK_e;
constexpr SDL_Keycode kLb = SDLK_q;
constexpr SDL_Keycode kRb = SDLK_TAB;

// The club lives in the fixture and the editor gets pointers into it, so a test reads the result
// of a key press straight from club_.
class LineEditorScreen : public testsupport::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The log is shared by the whole program, so it is emptied for each test; otherwise Count
        // would also find entries left by earlier tests.
        norvik::Logger::messages.clear();
    }

    // Only the id follows the argument. The shown name stays "Anaheim", and the roster and lines
    // are always those of club_, even for another id.
    LineEditorTarget Target(const std::string& club = "anaheim") {
        LineEditorTarget target;
        target.roster = &club_.roster;
        target.lines = &club_.lines;
        target.clubName = "Anaheim";
        target.clubId = club;
        target.league = "TOP_LEAGUE";
        return target;
    }
    // Runs one input frame before returning, so the keys a test presses come after the screen's
    // first poll.
    LineCombinationsState* Open(const std::string& club = "anaheim") {
        auto* editor = Show(new LineCombinationsState(Context(), Target(club)));
        editor->processInput();
        return editor;
    }
    // An empty stack gives an empty string, so a comparison fails with a readable message instead
    // of reading through a null pointer.
    std::string TopId() const { return machine_.top() == nullptr ? "" : machine_.top()->getStateID(); }
    // Matches part of a message and counts entries, not occurrences: an entry that holds the text
    // twice still counts once.
    static int Count(const std::string& text) {
        return static_cast<int>(std::count_if(norvik::Logger::messages.begin(), norvik::Logger::messages.end(),
                                              [&](const norvik::LogEntry& e) {
                                                  return e.message.find(text) != std::string::npos;
                                              }));
    }
    // Without the font the editor records no drawn texts, so tests that look for texts skip
    // themselves when it is missing.
    bool HaveFont() const { return fs::exists(base() / "assets/gfx/fonts/GF-VarkoNarrow.TTF"); }
    template <class Screen>
    static bool Drew(const Screen& s, const std::string& text) {
        // The whole text must match. A line that was wrapped into pieces is not found by its full
        // wording.
        return std::any_of(s.drawnTexts().begin(), s.drawnTexts().end(),
                           [&](const auto& d) { return d.text == text; });
    }

    lineclub::Club club_ = lineclub::DressedClub();
};

TEST_F(LineEditorScreen, XSwapsTwoCellsOfTheCallersLines) {
    LineCombinationsState* s = Open();
    EXPECT_EQ(s->getStateID(), "LINE_COMBINATIONS");
    Press(s, {kX});
    Press(s, {SDLK_RIGHT});
    Press(s, {kX});
    // The first press armed the left wing (key 1), the cursor moved to the centre (key 2), and the
    // second press exchanged them.
    EXPECT_EQ(club_.lines.lines[0][0], 2u);
    EXPECT_EQ(club_.lines.lines[0][1], 1u);
    // Across tabs: line 1's RW into pair 1's LD is refused and stays armed.
    Press(s, {SDLK_RIGHT});
    Press(s, {kX});
    Press(s, {kRb});
    Press(s, {kX});
    EXPECT_EQ(club_.lines.pairs[0][0], 21u);
    EXPECT_TRUE(s->model().armed());
    // The refusal starts a countdown of 180, and each update takes one off it.
    EXPECT_EQ(s->model().flashFrames(), 180);
    s->update();
    EXPECT_EQ(s->model().flashFrames(), 179);
}

TEST_F(LineEditorScreen, APickThroughTheRealPickerTakesTheCell) {
    LineCombinationsState* s = Open();
    Press(s, {SDLK_DOWN});  // line 2, LW (key 4)
    Press(s, {SDLK_RETURN});
    ASSERT_EQ(TopId(), "PLAYER_SELECT");
    auto* picker = dynamic_cast<PlayerSelectState*>(machine_.top());
    ASSERT_NE(picker, nullptr);
    picker->processInput();  // the top screen's frame: the editor polled after it opened
    EXPECT_EQ(picker->model().pick().heading, "SELECT LEFT WING \u00b7 LINE 2");
    // Twelve rows, as many as the status line counts forwards: players who already hold a place
    // are offered too.
    EXPECT_EQ(picker->model().rows().size(), 12u);
    // The second row of the list, whoever it is, takes line 2's LW.
    Press(picker, {SDLK_DOWN});
    // The key is read before the pick, because the picker pops itself on Return and must not be
    // used afterwards.
    const uint64_t second = picker->model().rows()[1].key;
    Press(picker, {SDLK_RETURN});
    machine_.sweepDefunct();
    ASSERT_EQ(TopId(), "LINE_COMBINATIONS");
    EXPECT_EQ(club_.lines.lines[1][0], second);
    // The editor sets the key back to 0, meaning no pick, once it has used it; a key left there
    // could be applied a second time.
    EXPECT_EQ(s->model().pickedKey(), 0u);
    // He left any other forward-line place he held, and the player he
    // displaced (key 4) took it: every forward still dresses.
    int places = 0;
    int displaced = 0;
    for (const auto& line : club_.lines.lines) {
        places += static_cast<int>(std::count(line.begin(), line.end(), second));
        displaced += static_cast<int>(std::count(line.begin(), line.end(), uint64_t{4}));
    }
    EXPECT_EQ(places, 1);
    EXPECT_EQ(displaced, 1);
    EXPECT_EQ(s->model().StatusLine(), "ACTIVE 20/20  |  12F 6D 2G  |  VALID");
}

TEST_F(LineEditorScreen, BackFromThePickerLeavesTheLinesAsTheyWere) {
    LineCombinationsState* s = Open();
    // A copy, not a reference: the editor works on club_.lines in place, so a reference would
    // compare the lines with themselves.
    const LineAssignment before = club_.lines;
    Press(s, {SDLK_RETURN});
    auto* picker = dynamic_cast<PlayerSelectState*>(machine_.top());
    ASSERT_NE(picker, nullptr);
    picker->processInput();
    Press(picker, {SDLK_BACKSPACE});
    machine_.sweepDefunct();
    EXPECT_EQ(TopId(), "LINE_COMBINATIONS");
    EXPECT_EQ(club_.lines, before);
    // Back on the editor pops it.
    s = ShowOver(new LineCombinationsState(Context(), Target()));
    s->processInput();
    Press(s, {SDLK_BACKSPACE});
    machine_.sweepDefunct();
    // ShowOver put the editor on top of a parked screen, so a successful pop is seen as that
    // screen's id coming back to the top.
    EXPECT_EQ(TopId(), "PARKED");
}

TEST_F(LineEditorScreen, StartBuildsBestLinesAndScratchesTheRosterInPlace) {
    // A seventh defenceman makes 21 players on the main roster for 20 places, so the automatic
    // lines have to scratch one.
    club_.roster.mainSkaters.push_back(lineclub::Skater(27, LineupRole::LeftDefence, "Def 27", 8));
    // With no strategy set, the automatic lines also choose the club's style and set the flag.
    club_.lines.strategySet = false;
    LineCombinationsState* s = Open("florida");
    Press(s, {SDLK_ESCAPE});
    EXPECT_TRUE(club_.lines.strategySet);
    EXPECT_EQ(club_.lines.style, PlayStyle::Cycle);  // florida's own style
    // Asserted rather than expected, since the next line reads the first element.
    ASSERT_EQ(club_.roster.scratchedSkaters.size(), 1u);
    EXPECT_EQ(club_.roster.scratchedSkaters[0].player.key, 27u);
    EXPECT_EQ(s->StatusLine(), "ACTIVE 20/20  |  12F 6D 2G  |  VALID");
}

TEST_F(LineEditorScreen, TheFrameShowsTitleTabsCellsAndStatus) {
    if (!HaveFont()) GTEST_SKIP() << "no font";
    // No player has key 555, so the right side of pair 3 (indexes 2 and 1) points at nobody. The
    // cell must then read [UNRESOLVED] and the status must name that pair.
    club_.lines.pairs[2][1] = 555;
    LineCombinationsState* s = Open();
    s->render();
    EXPECT_TRUE(Drew(*s, "LINE COMBINATIONS"));
    EXPECT_TRUE(Drew(*s, "Anaheim"));
    for (const char* tab : {"FORWARDS", "DEFENSE", "POWER PLAY", "PENALTY KILL"}) EXPECT_TRUE(Drew(*s, tab)) << tab;
    EXPECT_TRUE(Drew(*s, "LINE 1"));
    EXPECT_TRUE(Drew(*s, "LW  Fwd 1"));
    EXPECT_TRUE(Drew(*s, "C  2WF  OVR 60"));
    // The first finding, in orange, wrapped to the width (wrapping joins
    // the words with single blanks).
    std::string status;
    // The status is picked out by its colour and its pieces are joined in drawing order; the
    // double blanks around the bars are lost in wrapping.
    for (const auto& d : s->drawnTexts())
        if (d.colour.r == 255 && d.colour.g == 150 && d.colour.b == 60) status += (status.empty() ? "" : " ") + d.text;
    EXPECT_EQ(status, "ACTIVE 20/20 | 12F 6D 2G | Cannot dress this roster. Defense pair 3 is holding a slot "
                      "for a player who is not on the main roster.");
    Press(s, {kRb});
    // Up from the row where the tab opens reaches the goalie row, where Return flashes a hint.
    Press(s, {SDLK_UP});
    s->render();
    EXPECT_TRUE(Drew(*s, "RD  [UNRESOLVED]"));
    EXPECT_TRUE(Drew(*s, "G1  Goalie 31"));
    EXPECT_TRUE(std::any_of(s->drawnTexts().begin(), s->drawnTexts().end(),
                            [](const auto& d) { return d.text.rfind("GOALIES", 0) == 0; }));
    // A flash line is drawn in red while it lasts.
    Press(s, {SDLK_RETURN});
    s->render();
    bool red = false;
    // The colour is needed as well as the prefix, because the GOALIES heading also starts with
    // "GOALIE".
    for (const auto& d : s->drawnTexts()) red = red || (d.colour.r == 230 && d.colour.g == 90 && d.text.rfind("GOALIE", 0) == 0);
    EXPECT_TRUE(red);
}

// Every pair of texts the frame drew that share a pixel, as "a / b".
template <class Screen>
std::vector<std::string> Touching(const Screen& s) {
    std::vector<std::string> out;
    const auto& texts = s.drawnTexts();
    // The inner loop starts one past the outer, so no text is compared with itself and each pair
    // is reported once.
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j)
            if (SDL_HasIntersection(&texts[i].box, &texts[j].box))
                out.push_back(texts[i].text + " / " + texts[j].text);
    return out;
}

// One window size per test: the UI fonts are opened once per run, at the
// size of the first screen that asks, as the game opens them at its one size.
class LineEditorAtSize : public LineEditorScreen, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(LineEditorAtSize, TheTitleTabsGridStatusAndFlashKeepApart) {
    if (!HaveFont()) GTEST_SKIP() << "no font";
    const auto [w, h] = GetParam();
    // Four players over the organisation's ceiling: the status names the
    // ceiling, and the goalie row's hint flashes below it.
    for (uint64_t key = 41; key <= 44; ++key)
        club_.roster.scratchedSkaters.push_back(lineclub::Skater(key, LineupRole::Center, "Extra " + std::to_string(key)));
    auto* s = Show(new LineCombinationsState(Context(w, h), Target()));
    s->processInput();
    Press(s, {kRb});
    Press(s, {SDLK_UP});
    Press(s, {SDLK_RETURN});
    s->render();
    // Both asserts make sure the long status and the flash are really on screen; without them the
    // overlap check could pass on an emptier frame.
    ASSERT_TRUE(std::any_of(s->drawnTexts().begin(), s->drawnTexts().end(), [](const auto& d) {
        return d.text.find("organisation may carry") != std::string::npos;
    }));
    ASSERT_TRUE(Drew(*s, "GOALIE DRESS ORDER, BENCH INCLUDED -- SHIFT TO ARM, SHIFT AGAIN TO SWAP"));
    // Comparing with an empty list makes a failure print the texts that collide.
    EXPECT_EQ(Touching(*s), std::vector<std::string>{});
    // Nothing reaches the hint footer's band.
    const int footerTop = h - (26 * h + 540) / 1080;
    for (const auto& d : s->drawnTexts()) EXPECT_LE(d.box.y + d.box.h, footerTop) << d.text;
}

// The generator names the cases by size, such as 1280x720; gtest allows only letters, digits and
// underscores there.
INSTANTIATE_TEST_SUITE_P(CommonWindowSizes, LineEditorAtSize,
                         ::testing::Values(std::pair{1920, 1080}, std::pair{1600, 900}, std::pair{1280, 720}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

TEST_F(LineEditorScreen, TheArrowsMoveTheCursorAsWSAAndDDo) {
    for (const auto& [arrow, letter] : {std::pair{SDLK_DOWN, SDLK_s}, std::pair{SDLK_UP, SDLK_w},
                                        std::pair{SDLK_RIGHT, SDLK_d}, std::pair{SDLK_LEFT, SDLK_a}}) {
        LineCombinationsState* byArrow = Open();
        byArrow->model().SetCursor(ui::LineTab::Forwards, 1, 1);
        Press(byArrow, {arrow});
        // The position is copied out before the second Open puts another editor up.
        const int row = byArrow->model().row();
        const int col = byArrow->model().col();
        LineCombinationsState* byLetter = Open();
        byLetter->model().SetCursor(ui::LineTab::Forwards, 1, 1);
        Press(byLetter, {letter});
        // Without this check, an arrow and a letter that both did nothing would agree and pass.
        EXPECT_FALSE(row == 1 && col == 1) << SDL_GetKeyName(arrow);
        EXPECT_EQ(byLetter->model().row(), row) << SDL_GetKeyName(arrow);
        EXPECT_EQ(byLetter->model().col(), col) << SDL_GetKeyName(arrow);
    }
}

TEST_F(LineEditorScreen, YOpensTheCardOfTheCellAndBackReturnsToTheEditor) {
    LineCombinationsState* s = Open();
    Press(s, {kY});
    ASSERT_EQ(TopId(), "PLAYER_CARD");
    EXPECT_EQ(s->cardOpener().opened(), 1);
    // Shows that a real card was opened and not just a logged notice in its place.
    EXPECT_EQ(Count("the player card opens a screen this build does not have yet"), 0);
    norvik::GameState* card = machine_.top();
    card->processInput();  // the card's first frame after the editor's
    Press(card, {SDLK_BACKSPACE});
    EXPECT_EQ(TopId(), "LINE_COMBINATIONS");
}

TEST_F(LineEditorScreen, WithoutFontOrBackgroundTheEditorStillTakesItsKeys) {
    // Removed before Open, because the failed load is already logged when Open returns.
    fs::remove(base() / "assets/gfx/fonts/GF-VarkoNarrow.TTF");
    LineCombinationsState* s = Open();
    EXPECT_EQ(Count("LineCombinationsState: failed to load font - "), 1);
    EXPECT_EQ(Count("LineCombinationsState: no background image"), 1);
    s->render();
    EXPECT_TRUE(s->drawnTexts().empty());
    Press(s, {kX});
    Press(s, {SDLK_DOWN});
    Press(s, {kX});
    EXPECT_EQ(club_.lines.lines[0][0], 4u);
    // Resuming does not try the missing picture again.
    s->resume();
    EXPECT_EQ(Count("no background image"), 1);
}

TEST_F(LineEditorScreen, ThePickersFrameListsHeadersAndAnEmptyList) {
    if (!HaveFont()) GTEST_SKIP() << "no font";
    // The picker writes the choice through a pointer to this variable, so 0 at the end proves that
    // neither picker chose anyone.
    uint64_t chosen = 0;
    PlayerPick pick;
    pick.roster = &club_.roster;
    pick.role = LineupRole::LeftDefence;
    pick.group = LineCompetition::DefencePairs;
    pick.chosen = &chosen;
    pick.heading = "SELECT LEFT DEFENSE \u00b7 PAIR 1";
    auto* picker = ShowOver(new PlayerSelectState(Context(), pick));
    picker->render();
    EXPECT_TRUE(Drew(*picker, "SELECT LEFT DEFENSE \u00b7 PAIR 1"));
    EXPECT_TRUE(Drew(*picker, "6 ELIGIBLE"));
    EXPECT_TRUE(Drew(*picker, "DEF v"));
    EXPECT_TRUE(Drew(*picker, "DIST"));
    EXPECT_TRUE(Drew(*picker, "Def 21"));
    // In the picker the same key turns the sort order round, which the mark after DEF shows.
    Press(picker, {kX});
    picker->render();
    EXPECT_TRUE(Drew(*picker, "DEF ^"));

    FranchiseRoster none;
    pick.roster = &none;
    auto* empty = ShowOver(new PlayerSelectState(Context(), pick));
    empty->processInput();
    empty->render();
    EXPECT_TRUE(Drew(*empty, "0 ELIGIBLE"));
    EXPECT_TRUE(Drew(*empty, "NO ELIGIBLE PLAYERS"));
    // Return on an empty list neither writes a key nor closes the picker; only Back leaves it.
    Press(empty, {SDLK_RETURN});
    EXPECT_EQ(TopId(), "PLAYER_SELECT");
    Press(empty, {SDLK_BACKSPACE});
    machine_.sweepDefunct();
    EXPECT_EQ(TopId(), "PARKED");
    EXPECT_EQ(chosen, 0u);
}

TEST_F(LineEditorScreen, TheSeasonsArgumentsReachTheEditorAndItsCards) {
    Franchise franchise;
    franchise.league = "WOMEN_TOP_LEAGUE";
    LineEditorTarget target = Target();
    target.fromSeason = true;
    target.runId = 17;
    target.franchise = &franchise;
    target.form = {SeasonFormEntry{5, "Fwd 5", FormLine{-2}}};
    auto* s = Show(new LineCombinationsState(Context(), std::move(target)));
    EXPECT_TRUE(s->model().fromSeason());
    EXPECT_EQ(s->model().runId(), 17);
    EXPECT_EQ(s->model().franchise(), &franchise);
    ASSERT_EQ(s->model().form().size(), 1u);
    // Reports every text as zero wide, so the slot view can be worked out without a font.
    const ui::PointMeasure none = [](const std::string&, int) { return 0; };
    EXPECT_EQ(LineSlotViewFor(s->model(), s->model().ResolveSlot(ui::LineTab::Forwards, 1, 1),
                              SlotBox{0, 0, 400, 92, 1080}, none)
                  .form,
              2);
    CardFacts facts;
    ASSERT_TRUE(s->model().CardFactsFor(s->model().ResolveSlot(ui::LineTab::Forwards, 0, 0), facts));
    const CardSubject card = ResolveCardSubject(s->model().CardRecordsOfScreen(), facts);
    EXPECT_EQ(card.runId, 17);
    // The league comes from the editor's target, not from the franchise, which was given a
    // different one to tell them apart.
    EXPECT_EQ(card.league, "TOP_LEAGUE");
    EXPECT_FALSE(card.bioKnown) << "with a franchise, only the franchise's records are read";
    // The franchise had no club rosters until now. Filed under the target's club id, the roster is
    // found when the records are asked for again, and the value becomes known.
    franchise.clubRosters["anaheim"] = club_.roster;
    EXPECT_TRUE(ResolveCardSubject(s->model().CardRecordsOfScreen(), facts).valueKnown);
}

TEST_F(LineEditorScreen, AMissingLogoIsTriedOnce) {
    LineCombinationsState* s = Open();
    // Three frames but one log entry: the failed load is remembered and not repeated on each
    // frame.
    for (int i = 0; i < 3; ++i) s->render();
    EXPECT_EQ(Count("clubcrests/anaheim"), 1);
}

TEST_F(LineEditorScreen, RoutesWithoutTheLinesOrTheChoiceBuildNothing) {
    // A default target names no roster or lines, so the route logs the reason and returns null
    // instead of a screen with nothing to edit.
    EXPECT_EQ(BuildScreen(ScreenRoute::LineCombinations, Context(), LineEditorTarget{}), nullptr);
    EXPECT_EQ(BuildScreen(ScreenRoute::PlayerSelect, Context(), PlayerPick{}), nullptr);
    EXPECT_EQ(Count("ScreenRoutes: LINE_COMBINATIONS needs the club's roster and lines"), 1);
    EXPECT_EQ(Count("ScreenRoutes: PLAYER_SELECT needs the club's roster and where the choice goes"), 1);
}

}  // namespace
