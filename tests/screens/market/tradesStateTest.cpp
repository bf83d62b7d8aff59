// The trades screen on a hidden window: built through the routes table, keys
// through the model, back, the card stand-in, the history archive on disk,
// a missing font; and its drawing read back from the software renderer: row
// heights, the not-owned suffix, the offer cut, the cap change's colour, the
// prompt box and the faint logo.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/logger.h"
#include "history/historyArchive.h"
#include "history/transactionArchive.h"
#include "screens/logoWatermark.h"
#include "screens/market/tradesState.h"
#include "support/screenFixture.h"
#include "screens/market/tradesWorld.h"
#include "ui/palette.h"
#include "ui/screenArgument.h"
#include "ui/textDraw.h"

namespace {

namespace fs = std::filesystem;
using namespace tradesworld;
using Model = TradesModel;

// One pixel's colour without its alpha; the defaulted comparison lets a pixel be matched against a
// palette colour.
struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    bool operator==(const Rgb&) const = default;
};

class TradesScreenTest : public testsupport::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The log is shared by the whole process. Without this, Logged would also count messages
        // left by earlier tests.
        norvik::Logger::messages.clear();
        franchise_ = World();
    }

    static int Logged(const std::string& text) {
        int n = 0;
        // Adds 1 for each entry containing the text, however often it occurs there.
        for (const norvik::LogEntry& e : norvik::Logger::messages) n += e.message.find(text) != std::string::npos;
        return n;
    }

    // Width and height go only into the context the screen lays itself out by. The captures still
    // read kWidth by kHeight pixels, so a smaller layout fills just part of the picture.
    TradesState* Open(int width = kWidth, int height = kHeight, int32_t day = 10) {
        norvik::GameState* built =
            BuildScreen(ScreenRoute::Trades, Context(width, height), TradeDesk{&franchise_, Calendar(), day});
        auto* screen = dynamic_cast<TradesState*>(built);
        EXPECT_NE(screen, nullptr);
        return ShowOver(screen);
    }

    // Draws one frame and copies it into pixels_, replacing the last capture; keep a copy of that
    // one if two frames are to be compared.
    void Capture(TradesState* screen) {
        screen->render();
        pixels_.assign(static_cast<size_t>(kWidth) * kHeight, 0u);
        ASSERT_EQ(SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA8888, pixels_.data(), kWidth * 4), 0)
            << SDL_GetError();
    }
    Rgb At(int x, int y) const {
        // In RGBA8888 red is the top byte of the 32-bit value: 0xFF8000FF gives 255, 128, 0. A
        // capture has to come first, and x and y have to lie inside kWidth by kHeight.
        const Uint32 v = pixels_[static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)];
        return {static_cast<int>(v >> 24), static_cast<int>((v >> 16) & 0xff), static_cast<int>((v >> 8) & 0xff)};
    }
    bool Uniform() const {
        for (Uint32 p : pixels_)
            if (p != pixels_.front()) return false;
        return true;
    }
    // The rows of one column where two captures differ.
    static std::vector<int> DifferingRows(const std::vector<Uint32>& a, const std::vector<Uint32>& b, int x, int y0,
                                          int y1) {
        // Rows are collected from y0 up to but not including y1, so the front one is the topmost
        // difference.
        std::vector<int> rows;
        for (int y = y0; y < y1; ++y) {
            const size_t i = static_cast<size_t>(y) * kWidth + static_cast<size_t>(x);
            if (a[i] != b[i]) rows.push_back(y);
        }
        return rows;
    }

    Franchise franchise_;
    std::vector<Uint32> pixels_;
};

}  // namespace

TEST_F(TradesScreenTest, TheRouteBuildsItAndRefusesNoFranchise) {
    TradesState* screen = Open(kWidth, kHeight, 12);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getStateID(), "TRADES");
    EXPECT_EQ(screen->model().day(), 12);
    EXPECT_EQ(screen->model().calendar().gameDays, 100);
    EXPECT_EQ(screen->model().opponent(), "boston");
    // Together these leave the tabs the band from 329 to 900, 571 pixels high.
    EXPECT_EQ(screen->ContentTop(), 108 + 77 + 54 + 90);
    EXPECT_EQ(screen->ContentBottom(), 1080 - 180);

    EXPECT_EQ(BuildScreen(ScreenRoute::Trades, Context(), TradeDesk{nullptr, Calendar(), 0}), nullptr);
    EXPECT_EQ(Logged("ScreenRoutes: TRADES was given no franchise"), 1);
    // An argument of another kind is refused as well, with a message of its own instead of the one
    // about the franchise.
    EXPECT_EQ(BuildScreen(ScreenRoute::Trades, Context(), SaveSlot{1}), nullptr);
    EXPECT_EQ(Logged("ScreenRoutes: TRADES takes a trade desk, not a save slot"), 1);
}

TEST_F(TradesScreenTest, KeysReachTheTabsShiftDeclinesAndBackLeavesFromAListedIncomingTab) {
    // Boston gives the player with key 11, Gray, and asks for key 1, Ames.
    franchise_.incomingOffers = {TradeProposal{"boston", "anaheim", {TradeAsset{0, 11, "", 0, 0}},
                                               {TradeAsset{0, 1, "", 0, 0}}, kYear, 9}};
    TradesState* screen = Open();
    Press(screen, {SDLK_DOWN});
    EXPECT_EQ(screen->model().ownPane().cursor, 1);
    Press(screen, {SDLK_RIGHT});
    EXPECT_FALSE(screen->model().ownPaneActive());
    Press(screen, {SDLK_LSHIFT});
    EXPECT_EQ(screen->model().opponent(), "chicago");
    // Escape steps the filter here and does not leave the screen; Backspace is the way back.
    Press(screen, {SDLK_ESCAPE});
    EXPECT_EQ(screen->model().filter(), 1);
    // The tabs run propose, block, incoming, so two presses reach the offers.
    Press(screen, {SDLK_TAB});
    Press(screen, {SDLK_TAB});
    ASSERT_EQ(screen->model().tab(), Model::kIncoming);
    Press(screen, {SDLK_LSHIFT});
    EXPECT_EQ(machine_.top(), screen) << "X declines the listed offer and stays";
    // Declining removes the offer from the franchise itself, not just from the list on screen.
    EXPECT_TRUE(franchise_.incomingOffers.empty());
    franchise_.incomingOffers = {TradeProposal{"boston", "anaheim", {TradeAsset{0, 11, "", 0, 0}},
                                               {TradeAsset{0, 1, "", 0, 0}}, kYear, 9}};
    // The tab is already showing, but it has to be entered again to list the offer just added.
    screen->SwitchTab(Model::kIncoming);
    Press(screen, {SDLK_BACKSPACE});
    EXPECT_NE(machine_.top(), screen) << "back leaves";
    EXPECT_EQ(franchise_.incomingOffers.size(), 1u) << "and answers nothing";
}

TEST_F(TradesScreenTest, YOpensTheCardBackReturnsAndAWindowCloseEndsTheFrame) {
    TradesState* screen = Open();
    Press(screen, {SDLK_e});
    machine_.sweepDefunct();
    ASSERT_EQ(machine_.top()->getStateID(), "PLAYER_CARD");
    {
        // From here the frames are run by hand, because the key has to be held for the card and
        // released again before the trades screen gets its turn.
        norvik::GameState* card = machine_.top();
        card->processInput();  // the card's first frame after the screen's
        input_.keys.insert(SDLK_BACKSPACE);
        card->processInput();  // B pops the card and the trades screen resumes
        // Let go before the trades screen's next frame; were Backspace still down there, that
        // screen could take it as its own back and leave too.
        input_.keys.erase(SDLK_BACKSPACE);
        machine_.sweepDefunct();
        screen->processInput();  // the screen's frame with B let go
    }
    EXPECT_EQ(machine_.top(), screen);
    CloseWindow(screen);
    EXPECT_FALSE(running_);
}

TEST_F(TradesScreenTest, TheHistoryReadsTheArchiveOnDiskAndListsALoggedTradeOnce) {
    franchise_.runId = 4;
    // Trade 6 is in both the log and the archive, 7 only in the log and 5 only in the archive.
    // Four records therefore make three rows, listed from day 14 down to day 3.
    franchise_.transactions = {Traded(6, 12, "Gray", "boston", "anaheim"), Traded(7, 14, "Lund", "chicago", "anaheim")};
    Database db;
    ASSERT_TRUE(OpenHistoryArchive(db));
    // The run number has to be franchise_.runId, as the archive is read for that run.
    ASSERT_TRUE(TransactionRepository::RecordTransactions(
        db, 4, {Traded(6, 12, "Gray", "boston", "anaheim"), Traded(5, 3, "Hart", "anaheim", "boston")}));
    // Closed before the screen opens the same archive for itself.
    db.close();
    TradesState* screen = Open();
    const auto& rows = screen->model().historyRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].youGet, "Lund");
    EXPECT_EQ(rows[1].youGet, "Gray");
    EXPECT_EQ(rows[2].youGave, "Hart");
}

TEST_F(TradesScreenTest, AnArchiveThatDoesNotOpenIsToldOnceAndTheLogIsListed) {
    franchise_.transactions = {Traded(7, 14, "Lund", "chicago", "anaheim")};
    fs::create_directories(base() / "data/custom/history.db");  // a folder where the file should be
    TradesState* screen = Open();
    ASSERT_EQ(screen->model().historyRows().size(), 1u);
    // Entering the tab must not bring a second message, so the count below is taken after it.
    screen->SwitchTab(Model::kHistory);
    EXPECT_EQ(Logged("TradesState: the history archive did not open"), 1);
}

TEST_F(TradesScreenTest, WithoutTheBodyFontOnlyTheBackgroundIsDrawnAndTheKeysWork) {
    // Removed before the screen is built, since the failure is already logged by the time Open
    // returns.
    fs::remove(base() / "assets/gfx/fonts/GF-VarkoNarrow.TTF");
    if (ScaledFont(22, kHeight, nullptr) != nullptr)
        GTEST_SKIP() << "an earlier test of this process opened the 22-point font";
    TradesState* screen = Open();
    EXPECT_EQ(Logged("TradesState: failed to load font - "), 1);
    Capture(screen);
    EXPECT_TRUE(Uniform()) << "the cleared screen under the veil, and nothing else";
    // Input does not depend on the font: Tab still moves on to the next tab.
    Press(screen, {SDLK_TAB});
    EXPECT_EQ(screen->model().tab(), Model::kBlock);
}

TEST_F(TradesScreenTest, WithTheFontTheFrameDrawsMoreThanTheBackground) {
    TradesState* screen = Open();
    Capture(screen);
    // The counterpart of the test without the font: a screen that drew nothing in either case
    // would fail here.
    EXPECT_FALSE(Uniform());
}

TEST_F(TradesScreenTest, APaneRowIs33HighAt1080And16At543) {
    // The figures fit a thirty-second of the height, rounded down, and no less than 16: 1080 gives
    // 33, 544 gives 17, 543 gives 16, and 300 is raised from 9 to 16.
    EXPECT_EQ(Model::PaneRowHeight(1080), 33);
    EXPECT_EQ(Model::PaneRowHeight(544), 17);
    EXPECT_EQ(Model::PaneRowHeight(543), 16);
    EXPECT_EQ(Model::PaneRowHeight(300), 16);
    // The cursor row's highlight is a row less two pixels high: compare the
    // frame with the cursor on the first row and on the action row, in a
    // column of the pane that no text reaches.
    for (const int h : {1080, 543}) {
        TradesState* screen = Open(kWidth, h);
        // The middle of the left pane, whose margin is a fortieth of the width. At a width of 1920
        // that is 48 + (960 - 96) / 2 = 480.
        const int x = kWidth / 40 + (kWidth / 2 - 2 * (kWidth / 40)) / 2;
        Capture(screen);
        // A real copy, as the next Capture overwrites pixels_.
        const std::vector<Uint32> onFirst = pixels_;
        // Up from the first row wraps to the action row, so the highlight leaves the first row and
        // shows up as the difference.
        Press(screen, {SDLK_UP});
        Capture(screen);
        const int r = Model::PaneRowHeight(h);
        const int listTop = screen->ContentTop() + r + r / 2;
        // The search starts four pixels above the list, so a highlight that began too early would
        // be seen. At 1080 the list starts at 329 + 33 + 16 = 378, and the highlight covers 376 to
        // 406, 31 rows.
        const std::vector<int> rows = DifferingRows(onFirst, pixels_, x, listTop - 4, listTop + 2 * r);
        ASSERT_FALSE(rows.empty()) << h;
        EXPECT_EQ(rows.front(), listTop - 2) << h;
        EXPECT_EQ(static_cast<int>(rows.size()), r - 2) << h;
    }
}

TEST_F(TradesScreenTest, ANotOwnedRowKeepsItsWholeSuffixWhileTheNameIsShortened) {
    TradesState* screen = Open();
    ASSERT_NE(screen, nullptr);
    TTF_Font* font = ScaledFont(15, kHeight, nullptr);
    ASSERT_NE(font, nullptr);
    auto measure = [font](const std::string& s) { return TextWidth(font, s); };
    Model::AssetRow row;
    row.name = "Maximilian Alexander Hohenzollern-Sigmaringen";
    row.position = "C";
    row.overall = 71;
    row.notOwned = true;
    const std::string fitted = Model::FitRowText(row, 260, measure);
    // The suffix is 13 characters long with its two leading spaces. A shorter text would make
    // size() - 13 wrap round in the next line.
    ASSERT_GE(fitted.size(), 13u);
    EXPECT_EQ(fitted.substr(fitted.size() - 13), "  (NOT OWNED)");
    EXPECT_NE(fitted.find(".."), std::string::npos) << fitted;
    EXPECT_LE(measure(fitted), 260);
    // Narrower than the suffix itself: the whole line is fitted as one.
    const int narrow = measure("  (NOT OWNED)") - 1;
    const std::string squeezed = Model::FitRowText(row, narrow, measure);
    EXPECT_LE(measure(squeezed), narrow);
    EXPECT_EQ(squeezed.find("(NOT OWNED)"), std::string::npos);
}

TEST_F(TradesScreenTest, TheCapChangeIsWhiteAtZeroOrMoreAndRedBelow) {
    franchise_.roster.mainSkaters[0].contract = Contract{1, 2, 1};  // Ames: $1K
    const struct {
        const char* what;
        bool give;   // Ames offered
        bool get;    // Gray asked for (no salary)
        bool red;
    } cases[] = {{"zero", false, true, false}, {"plus one", true, true, false}};
    for (const auto& c : cases) {
        TradesState* screen = Open();
        const Model& m = screen->model();
        if (c.give) Press(screen, {SDLK_RETURN});
        if (c.get) {
            // The opponent pane opens with its cursor on Gray, so confirming at once asks for him.
            Press(screen, {SDLK_RIGHT});
            Press(screen, {SDLK_RETURN});
        }
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        // The line is drawn alone on black, so that the pixels counted below belong to its text
        // and not to the rest of the screen.
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        screen->RenderOfferCapDelta(m.offerGive(), m.offerGet(), 10, 10);
        pixels_.assign(static_cast<size_t>(kWidth) * kHeight, 0u);
        ASSERT_EQ(SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA8888, pixels_.data(), kWidth * 4), 0);
        int reddish = 0;
        int whitish = 0;
        for (int y = 10; y < 40; ++y)
            for (int x = 10; x < 600; ++x) {
                const Rgb p = At(x, y);
                // White text has green as high as red, red text does not. Dark edge pixels from
                // smoothing count as neither, because both tests want red above 150.
                reddish += p.r > 150 && p.g < 120;
                whitish += p.r > 150 && p.g > 150;
            }
        EXPECT_GT(whitish, 0) << c.what;
        EXPECT_EQ(reddish, 0) << c.what;
        const std::string text = m.CapDeltaText(m.offerGive(), m.offerGet()).text;
        // The plus sign appears only for a real gain; a change of exactly zero is white but
        // carries no plus.
        EXPECT_EQ(text.find("d +") != std::string::npos, c.give) << text;
    }
    // The other way round more comes in than goes out: red.
    TradesState* screen = Open();
    Press(screen, {SDLK_RETURN});
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const Model& m = screen->model();
    // The lists are swapped: nothing goes out and Ames's $1K comes in, so the change is one
    // thousand below zero, the smallest loss there is.
    screen->RenderOfferCapDelta(m.offerGet(), m.offerGive(), 10, 10);
    ASSERT_EQ(SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA8888, pixels_.data(), kWidth * 4), 0);
    int reddish = 0;
    int whitish = 0;
    for (int y = 10; y < 40; ++y)
        for (int x = 10; x < 600; ++x) {
            const Rgb p = At(x, y);
            reddish += p.r > 150 && p.g < 120;
            whitish += p.r > 150 && p.g > 150;
        }
    EXPECT_GT(reddish, 0);
    EXPECT_EQ(whitish, 0);
}

TEST_F(TradesScreenTest, AnUnknownRequestedPlayerShowsDashesUnderCpuWants) {
    // The CPU WANTS cell of a loan request, drawn for the player the request names.
    auto wantsCell = [&](uint64_t key, const std::string& name) {
        // The world is rebuilt for each call, so two cells can differ only through the key
        // requested and the name given to player 5.
        franchise_ = World();
        franchise_.roster.scratchedSkaters[0].player.name = name;  // key 5
        franchise_.loanRequests = {IncomingLoan{"chicago", key, 10}};
        TradesState* screen = Open();
        screen->SwitchTab(Model::kIncoming);
        Capture(screen);
        const auto& columns = screen->model().incomingTable().columns;
        // Column positions are fractions of the screen's width; the cell runs from the third
        // column's start to the fourth's.
        const int x0 = static_cast<int>(static_cast<double>(kWidth) * static_cast<double>(columns[2].x));
        const int x1 = static_cast<int>(static_cast<double>(kWidth) * static_cast<double>(columns[3].x));
        // The first row of the table starts 54 pixels below the content's top and is 26 high.
        const int top = screen->ContentTop() + 24 + 30;
        std::vector<Uint32> cell;
        for (int y = top; y < top + 26; ++y)
            for (int x = x0; x < x1; ++x) cell.push_back(pixels_[static_cast<size_t>(y) * kWidth + x]);
        return cell;
    };
    const std::vector<Uint32> unknown = wantsCell(999, "Eddy");
    // Key 999 is on no roster. Comparing pixels with a player really named "--" checks the drawn
    // text without reading it, and the next check shows that the cell does change with the name.
    EXPECT_EQ(unknown, wantsCell(5, "--")) << "as if the player were called --";
    EXPECT_NE(unknown, wantsCell(5, "Eddy")) << "a known player's name is drawn there";
}

TEST_F(TradesScreenTest, TheOfferIsCutInCodePointsMidLabelWithoutAnEllipsis) {
    const struct {
        const char* labels;
        // The width divided by the width of a character gives the number kept: 180 / 15 = 12
        // leaves "Anderson, Be". At 540 half of 15 is raised to 12, so 15 fit. Accented letters
        // take two bytes but count once: 90 / 15 = 6 keeps all of the first name, where counting
        // bytes would cut it short.
        int width;
        int h;
        const char* shown;
    } cases[] = {
        {"Anderson, Berglund", 180, 1080, "Anderson, Be"},  // 15 pixels a character
        {"Anderson, Berglund", 180, 540, "Anderson, Bergl"},  // 12 a character, never fewer
        {"Anderson, Berglund", 150, 2160, "Ander"},          // 30 at twice the height
        {"Anderson, Berglund", 180, 0, "Anderson, Be"},     // 15 without a height
        {"Anderson", 3, 1080, "A"},                          // at least one
        {"\xC3\x85str\xC3\xB6m, \xC3\x98" "berg", 90, 1080, "\xC3\x85str\xC3\xB6m"},
        {"", 300, 1080, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Model::CutOffer(c.labels, c.width, c.h), c.shown) << c.labels << " " << c.h;
}

TEST_F(TradesScreenTest, APromptWrapsAndItsBoxNeverGoesBelowAFifthOfTheHeight) {
    // One line needs 32 + 40 + 48 = 120, so the fifth of the height, 216, takes over. Five lines
    // need 248 and exceed it.
    EXPECT_EQ(Model::PromptBoxHeight(1, 32, 1080), 216);
    EXPECT_EQ(Model::PromptBoxHeight(5, 32, 1080), 5 * 32 + 40 + 48);
    EXPECT_EQ(Model::PromptBoxHeight(0, 32, 0), 0 + 40 + 48) << "unscaled without a height";

    // The box's extent in a column just inside its left edge.
    auto boxRows = [&](int w) {
        int top = -1;
        int bottom = -1;
        // The box is ten twelfths of the width and centred, so its left edge is at w / 2 - 5w /
        // 12. For 300 that is 25, and column 26 lies inside the box but clear of the text.
        const int x = w / 2 - 5 * w / 12 + 1;
        for (int y = 0; y < kHeight; ++y)
            if (At(x, y) == Rgb{ui::kTradePromptBox.r, ui::kTradePromptBox.g, ui::kTradePromptBox.b}) {
                if (top < 0) top = y;
                bottom = y;
            }
        // Both ends count, hence the + 1; with no pixel of the box's colour the height is 0.
        return bottom < 0 ? 0 : bottom - top + 1;
    };
    TradesState* wide = Open();
    wide->ShowClosedWindow();
    Capture(wide);
    EXPECT_EQ(boxRows(kWidth), kHeight / 5) << "one line: a fifth of the height";

    franchise_.roster.mainSkaters[0].player.name = "Maximilian Alexander Hohenzollern-Sigmaringen";
    franchise_.incomingOffers = {TradeProposal{"boston", "anaheim", {TradeAsset{0, 11, "", 0, 0}},
                                               {TradeAsset{0, 1, "", 0, 0}, TradeAsset{0, 2, "", 0, 0}}, kYear, 9}};
    // Only the layout is 300 wide; the window keeps its size, so boxRows has to be told this
    // width.
    TradesState* narrow = Open(300, kHeight);
    narrow->SwitchTab(Model::kIncoming);
    // Confirming a listed offer asks before it trades, and that question names the players. Three
    // players, one with a very long name, need many lines at this width.
    Press(narrow, {SDLK_RETURN});
    ASSERT_EQ(narrow->model().promptKind(), Model::kConfirm);
    Capture(narrow);
    EXPECT_GT(boxRows(300), kHeight / 5) << "many lines grow the box";
}

TEST_F(TradesScreenTest, TheLogoWatermarkIsFaintAndHeldInsideTheScreen) {
    // Ten times as wide as high and fully opaque white, so the brightness read back over black is
    // the watermark's own alpha.
    SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 100, 10, 32, SDL_PIXELFORMAT_RGBA8888);
    ASSERT_NE(white, nullptr);
    SDL_FillRect(white, nullptr, SDL_MapRGBA(white->format, 255, 255, 255, 255));
    SDL_Texture* logo = SDL_CreateTextureFromSurface(renderer_, white);
    // The texture has its own copy of the pixels, so the surface can go now.
    SDL_FreeSurface(white);
    ASSERT_NE(logo, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    // A wide logo on a 200 x 100 screen: 92 % of the width (184) and its
    // proportions (18 high), centred on y 50.
    DrawClubLogoWatermark(renderer_, logo, 200, 100, 50, 78);
    pixels_.assign(static_cast<size_t>(kWidth) * kHeight, 0u);
    ASSERT_EQ(SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA8888, pixels_.data(), kWidth * 4), 0);
    EXPECT_NEAR(At(100, 50).r, 46, 2) << "alpha 46 over black";
    // The logo covers x 8 to 191 and y 41 to 58. This is its top left pixel, and the four checks
    // after it lie one pixel outside each side.
    EXPECT_NEAR(At(8, 41).r, 46, 2);
    EXPECT_EQ(At(7, 50).r, 0);
    EXPECT_EQ(At(192, 50).r, 0);
    EXPECT_EQ(At(100, 40).r, 0);
    EXPECT_EQ(At(100, 59).r, 0);
    Uint8 alpha = 0;
    // A texture keeps its alpha setting between draws, so one left at 46 would make a later draw
    // of the same logo faint.
    SDL_GetTextureAlphaMod(logo, &alpha);
    EXPECT_EQ(alpha, 255) << "put back";
    SDL_RenderClear(renderer_);
    // A logo centred near the top is held a eighteenth of the height down.
    DrawClubLogoWatermark(renderer_, logo, 200, 180, 0, 10);
    ASSERT_EQ(SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA8888, pixels_.data(), kWidth * 4), 0);
    // An eighteenth of 180 is 10: row 9 stays black and row 10 is the logo's first. Centred on 0,
    // half of it would lie above the screen.
    EXPECT_EQ(At(100, 9).r, 0);
    EXPECT_NEAR(At(100, 10).r, 46, 2);
    // No logo, or no height to draw it in: both calls simply have to return, and nothing is read
    // back.
    DrawClubLogoWatermark(renderer_, nullptr, 200, 100, 50, 78);
    DrawClubLogoWatermark(renderer_, logo, 200, 100, 50, 0);
    SDL_DestroyTexture(logo);
}

TEST_F(TradesScreenTest, EveryTabSavedForALookByEye) {
    const char* out = std::getenv("VELMORA_TRADES_SHOTS");
    // Saves pictures only on request; an ordinary run skips here, before any file is copied.
    if (out == nullptr || *out == '\0') GTEST_SKIP() << "set VELMORA_TRADES_SHOTS to a folder to save every tab";
    const fs::path built = fs::path(VELMORA_BUILD_DIR) / "assets/gfx";
    for (const char* file : {"default-bkg.jpg", "clubcrests/anaheim.png", "clubcrests/boston.png",
                             "clubcrests/chicago.png"}) {
        // A picture missing from the build folder is left out, and the tabs are saved without it.
        if (!fs::exists(built / file)) continue;
        fs::create_directories((base() / "assets/gfx" / file).parent_path());
        fs::copy_file(built / file, base() / "assets/gfx" / file);
    }
    franchise_.roster.mainSkaters[0].contract = Contract{1, 3, 4200};
    franchise_.roster.mainSkaters[1].contract = Contract{2, 1, 950};
    franchise_.roster.mainSkaters[1].injury = testworld::Hurt(20, 20);
    franchise_.clubRosters["boston"].mainSkaters[0].contract = Contract{11, 2, 2500};
    franchise_.clubRosters["boston"].mainSkaters[1].player.age = 33;
    // A player on loan has to stand on the roster of the club that uses him: 22 belongs to chicago
    // and plays here, 7 belongs to anaheim and plays there.
    franchise_.roster.mainSkaters.push_back(Named(22, "Borrowed", LineupRole::RightWing));
    franchise_.clubRosters["chicago"].scratchedSkaters.push_back(Named(7, "Lent"));
    franchise_.loans = {Loan{22, "chicago", "anaheim", kYear, 1}, Loan{7, "anaheim", "chicago", kYear, 2}};
    franchise_.incomingOffers = {TradeProposal{"boston", "anaheim", {TradeAsset{0, 11, "", 0, 0}},
                                               {TradeAsset{0, 2, "", 0, 0}}, kYear, 6}};
    franchise_.loanRequests = {IncomingLoan{"chicago", 5, 8}};
    // The first two share the number 3 and make up the two sides of one trade with boston.
    franchise_.transactions = {Traded(3, 4, "Nolan", "boston", "anaheim"), Traded(3, 4, "Oakes", "anaheim", "boston"),
                               Traded(2, -2, "Pike", "anaheim", "chicago")};
    auto save = [&](const std::string& name) {
        // The surface and the read use the same pixel format, so the bytes can be written straight
        // into it with the surface's own pitch.
        SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(shot, nullptr);
        ASSERT_EQ(SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch), 0);
        EXPECT_EQ(SDL_SaveBMP(shot, (fs::path(out) / name).c_str()), 0) << SDL_GetError();
        SDL_FreeSurface(shot);
    };
    TradesState* screen = Open();
    Press(screen, {SDLK_RETURN});  // Ames offered
    Press(screen, {SDLK_RIGHT});
    Press(screen, {SDLK_RETURN});  // Gray asked for
    screen->render();
    save("trades-propose.bmp");
    Press(screen, {SDLK_LEFT});
    // Confirming Ames left the own cursor on the first row, so one step up wraps to the action
    // row.
    Press(screen, {SDLK_UP});
    Press(screen, {SDLK_RETURN});  // PROPOSE TRADE
    screen->render();
    save("trades-verdict.bmp");
    // Closes the verdict first, as an open prompt takes every key and the Tabs below would not get
    // through.
    Press(screen, {SDLK_BACKSPACE});
    // In the order Tab visits them after the propose tab; another order would save pictures under
    // the wrong names.
    const char* tabs[] = {"trades-block.bmp", "trades-incoming.bmp", "trades-history.bmp", "trades-loans.bmp"};
    for (const char* tab : tabs) {
        Press(screen, {SDLK_TAB});
        screen->render();
        save(tab);
    }
}
