// The draft screen's model over a small world: four top clubs and a junior
// club with a dozen prospects. The board, its filters and keys, and the live
// draft from its first computer pick to the written draft.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "franchise/development/holdDraft.h"
#include "franchise/save/franchiseFile.h"
#include "league/teamRepository.h"
#include "screens/draft/draftModel.h"
#include "screens/draftWorld.h"

namespace {

using namespace draftworld;

// Counts the picks that carry a player. A chosenKey of 0 stands both for a pick not yet made and
// for one that came after the class ran out, so the count can stay below the length of the order
// in a finished draft.
size_t PicksMade(const DraftModel& m) {
    return static_cast<size_t>(std::count_if(m.order().begin(), m.order().end(),
                                             [](const DraftPick& p) { return p.chosenKey != 0; }));
}

}  // namespace

// With neither a franchise to write to nor a table, the model is a plain view: it lists the class
// but holds no draft.
TEST(DraftModel, TheViewListsTheClassOnTheUsersBoard) {
    const Franchise f = SmallWorld();
    DraftModel m(f, true, nullptr, nullptr);
    EXPECT_FALSE(m.live());
    EXPECT_EQ(m.classSize(), 12u);
    EXPECT_EQ(m.board().size(), 12u);
    EXPECT_EQ(m.visible().size(), 12u);
    // Building the board a second time from the same class, club and year has to give an equal
    // list, so ScoutBoard must not depend on anything that changes between two calls.
    EXPECT_EQ(m.board(), ScoutBoard(m.draftClass(), "anaheim", static_cast<uint32_t>(kYear)));
    EXPECT_EQ(m.TitleText(), "DRAFT CLASS 2031");
    EXPECT_EQ(m.CountLine(), "12 ELIGIBLE PROSPECTS");
    EXPECT_EQ(m.FooterHints()[4], "") << "no DRAFT hint outside a live draft";
    EXPECT_EQ(m.FooterHints()[6], "B  BACK");
    DraftModel viewing(f, true, nullptr, nullptr);
    // In the view, back just asks the caller to leave; there is no draft to simulate or write
    // first.
    const DraftOutcome out = viewing.Handle(FrameButtons{.back = true}, 10);
    EXPECT_TRUE(out.leave);
}

TEST(DraftModel, TheBoardIsCutTo500RowsWhileTheCountNamesTheClass) {
    Franchise f = SmallWorld();
    for (uint64_t k = 0; k < 520; ++k) {
        FranchisePlayer p = Skater(5000 + k, LineupRole::Center, 45);
        // At 19 the added skaters all count as eligible: the 12 of the small world and these 520
        // make the 532 of the count line, while the board stops at 500.
        p.player.age = 19;
        f.clubRosters["barrie"].farmSkaters.push_back(p);
    }
    DraftModel m(f, true, nullptr, nullptr);
    EXPECT_EQ(m.board().size(), 500u);
    EXPECT_EQ(m.CountLine(), "532 ELIGIBLE PROSPECTS");
}

TEST(DraftModel, TheUserWithTheFirstPickIsOnTheClockWithNothingPicked) {
    Franchise f = SmallWorld();
    // The table's order is the order of picks within a round, so the user's club in front owns the
    // first pick.
    const Standings table = Table({"anaheim", "boston", "chicago", "dallas"});
    DraftModel m(f, true, &f, &table);
    ASSERT_TRUE(m.live());
    EXPECT_TRUE(m.OnTheClock());
    EXPECT_EQ(m.liveDraft()->next, 0u);
    EXPECT_EQ(PicksMade(m), 0u);
    EXPECT_EQ(m.LastPickLine(), "");
    // Four clubs in the table and seven rounds make 28 picks, more than the 12 prospects can fill.
    EXPECT_EQ(m.order().size(), 28u);
    EXPECT_EQ(m.StatusText(), "ROUND 1   PICK 1 OF 34   (1 OF 28 OVERALL)   YOU ARE ON THE CLOCK");
    EXPECT_EQ(m.TitleText(), "DRAFT 2031");
    EXPECT_EQ(m.FooterHints()[4], "A  DRAFT");
    EXPECT_EQ(m.FooterHints()[6], "B  SIM REST");
    EXPECT_FALSE(m.leaveOwed());
    EXPECT_TRUE(f.draftPicks.empty()) << "nothing is written before the draft ends";
}

// The constructor already runs the computer's picks up to the user's turn. With his club fourth,
// picks 0, 1 and 2 are made before the first key is handled, and next, which counts from 0, stands
// at 3.
TEST(DraftModel, TheUserLastInEveryRoundSeesThePickBeforeHis) {
    Franchise f = SmallWorld();
    const Standings table = Table({"boston", "chicago", "dallas", "anaheim"});
    DraftModel m(f, true, &f, &table);
    ASSERT_TRUE(m.OnTheClock());
    EXPECT_EQ(m.liveDraft()->next, 3u);
    EXPECT_EQ(PicksMade(m), 3u);
    const DraftPick& third = m.order()[2];
    std::string name;
    // The class keeps its drafted prospects, so a taken player's name can still be found here by
    // key although he has left the visible rows.
    for (const DraftProspect& p : m.draftClass())
        if (p.key == third.chosenKey) name = p.name;
    EXPECT_EQ(m.LastPickLine(), "LAST PICK   3. " + ClubAbbrFor("dallas") + "  " + name);
    EXPECT_EQ(m.visible().size(), 9u) << "the three taken prospects are off the board";

    // His pick, then the computer up to his next turn (round 2, pick 8).
    ASSERT_TRUE(m.DraftCursorRow());
    // His pick at index 3 is followed by the computer's at 4, 5 and 6, so next is 7, and 12 less 7
    // taken leaves 5 rows.
    EXPECT_EQ(m.liveDraft()->next, 7u);
    EXPECT_EQ(m.visible().size(), 5u);
}

// Boston picks first and the user last, so he starts at index 3 unless a traded pick gives him
// index 0. When two entries name the same pick, the earlier one in the list wins, which makes the
// order of futurePicks matter.
TEST(DraftModel, TradedPicksMoveTheClockAndTheFirstFuturePickDecides) {
    struct Case {
        const char* name;
        std::vector<FuturePick> futures;
        size_t userFirst;  // the pick the user is first on the clock for
    };
    const Case cases[] = {
        {"the worst club's first-rounder traded to the user", {{kYear, 1, "boston", "anaheim", true}}, 0},
        {"two for one pick: the first decides",
         {{kYear, 1, "boston", "anaheim", true}, {kYear, 1, "boston", "chicago", true}},
         0},
        {"two for one pick, the other way round",
         {{kYear, 1, "boston", "chicago", true}, {kYear, 1, "boston", "anaheim", true}},
         3},
        {"a used future pick still moves its pick", {{kYear, 1, "boston", "anaheim", false}}, 0},
        {"next year's pick moves nothing", {{kYear + 1, 1, "boston", "anaheim", true}}, 3},
    };
    for (const Case& c : cases) {
        Franchise f = SmallWorld();
        f.futurePicks = c.futures;
        const Standings table = Table({"boston", "chicago", "dallas", "anaheim"});
        DraftModel m(f, true, &f, &table);
        ASSERT_TRUE(m.OnTheClock()) << c.name;
        EXPECT_EQ(m.liveDraft()->next, c.userFirst) << c.name;
        // A trade changes who makes the pick, not whose pick it was: issuingClub stays boston in
        // each case.
        EXPECT_EQ(m.order()[0].issuingClub, "boston") << c.name;
    }
}

// Two equal worlds go through the two ways of drafting, one through the model and one through
// HoldDraft, and must end the same. Any rule changed in one of them has to be changed in the
// other.
TEST(DraftModel, SimulatingTheRestAtTheFirstPickHoldsTheSameDraftAsHoldDraft) {
    Franchise live = SmallWorld();
    Franchise held = SmallWorld();
    const Standings table = Table({"anaheim", "boston", "chicago", "dallas"});
    DraftModel m(live, true, &live, &table);
    ASSERT_TRUE(m.OnTheClock());
    // Back comes before the user has chosen anybody, so his picks are made for him too; a choice
    // of his own could make the two drafts differ.
    const DraftOutcome out = m.Handle(FrameButtons{.back = true}, 10);
    EXPECT_TRUE(out.leave);
    EXPECT_TRUE(m.finished());
    EXPECT_FALSE(m.live());

    const HeldDraft expected = HoldDraft(held, table);
    ASSERT_TRUE(expected.held);
    EXPECT_EQ(m.order(), expected.picks);
    // Comparing the serialized text covers what a save file would hold, beyond the picks compared
    // above.
    EXPECT_EQ(SerializeFranchise(live), SerializeFranchise(held)) << "the same records, rights and ranks";

    // A class smaller than the order: the picks after it carry nobody.
    EXPECT_EQ(PicksMade(m), 12u);
    // Twelve prospects fill indexes 0 to 11, so index 12 is the first pick without a player. The
    // order keeps such picks, but the franchise gets no record for them.
    EXPECT_EQ(m.order()[12].chosenKey, 0u);
    EXPECT_EQ(live.draftPicks.size(), 12u);
}

TEST(DraftModel, APickTakesTheProspectOffTheBoardAndTheCursorKeepsItsIndex) {
    Franchise f = SmallWorld();
    const Standings table = Table({"anaheim", "boston", "chicago", "dallas"});
    DraftModel m(f, true, &f, &table);
    m.Handle(FrameButtons{.down = true}, 10);
    m.Handle(FrameButtons{.down = true}, 10);
    // Each Handle call is one frame, so two frames with down held true move the cursor from 0 to
    // 2.
    ASSERT_EQ(m.cursor(), 2);
    const uint64_t chosen = m.CursorRow()->prospect.key;
    m.Handle(FrameButtons{.confirm = true}, 10);
    EXPECT_EQ(m.order()[0].chosenKey, chosen);
    EXPECT_EQ(m.liveDraft()->next, 4u) << "the three computer picks after his are made";
    // One pick of his and three by the computer leave 8 of 12 rows. The cursor keeps its number
    // and not its player, so another prospect now lies under it.
    EXPECT_EQ(m.visible().size(), 8u);
    EXPECT_EQ(m.cursor(), 2);
    for (int index : m.visible()) EXPECT_NE(m.board()[static_cast<size_t>(index)].prospect.key, chosen);

    // On the last row, the shorter list puts the cursor on its new last row.
    m.Handle(FrameButtons{.up = true}, 10);
    m.Handle(FrameButtons{.up = true}, 10);
    m.Handle(FrameButtons{.up = true}, 10);
    // Up from 2 goes to 1, then 0, then wraps to 7, the last of the eight rows.
    ASSERT_EQ(m.cursor(), 7);
    m.Handle(FrameButtons{.confirm = true}, 10);
    EXPECT_EQ(m.visible().size(), 4u);
    // Four more picks leave four rows, where index 7 would point past the end, so the cursor is
    // pulled back to 3.
    EXPECT_EQ(m.cursor(), 3);
}

TEST(DraftModel, BackInALiveDraftWritesTheWholeDraftOnce) {
    Franchise f = SmallWorld();
    const Standings table = Table({"boston", "anaheim", "chicago", "dallas"});
    DraftModel m(f, true, &f, &table);
    m.Handle(FrameButtons{.confirm = true}, 10);
    // Boston's pick, the user's, then chicago, dallas and boston again make five before his second
    // turn.
    ASSERT_EQ(PicksMade(m), 5u);
    const DraftOutcome out = m.Handle(FrameButtons{.back = true}, 10);
    EXPECT_TRUE(out.leave);
    EXPECT_EQ(f.draftPicks.size(), 12u) << "every pick, the user's later ones by his board";
    size_t rights = 0;
    for (const DraftRight& r : f.draftRights) rights += r.draftYear == kYear ? 1 : 0;
    EXPECT_EQ(rights, 12u);
    // Back has already finished the draft; a second call must add no records.
    m.FinishDraft();
    EXPECT_EQ(f.draftPicks.size(), 12u) << "written once";
}

// When no turn is left for the user, the constructor runs the draft to its end. Nobody will press
// a key to close it, so leaveOwed tells the screen to leave by itself. The other clubs still
// draft: without the user, three clubs take all 12 prospects.
TEST(DraftModel, NothingLeftForTheUserFinishesTheDraftAtOnce) {
    struct Case {
        const char* name;
        std::vector<std::string> table;
        bool emptyClass;
        size_t records;
    };
    const Case cases[] = {
        {"the user holds no pick", {"boston", "chicago", "dallas"}, false, 12},
        {"no table", {}, false, 0},
        {"an empty class", {"anaheim", "boston"}, true, 0},
    };
    for (const Case& c : cases) {
        Franchise f = SmallWorld();
        // The prospects all come from barrie, so taking that club away empties the class.
        if (c.emptyClass) f.clubRosters.erase("barrie");
        const Standings table = Table(c.table);
        DraftModel m(f, true, &f, &table);
        EXPECT_TRUE(m.finished()) << c.name;
        EXPECT_TRUE(m.leaveOwed()) << c.name;
        EXPECT_FALSE(m.live()) << c.name;
        EXPECT_EQ(f.draftPicks.size(), c.records) << c.name;
    }
}

TEST(DraftModel, TabsAndFiltersCycleByTheirRules) {
    const Franchise f = SmallWorld();
    DraftModel m(f, true, nullptr, nullptr);
    m.Handle(FrameButtons{.rb = true}, 10);
    m.Handle(FrameButtons{.rb = true}, 10);
    ASSERT_EQ(m.tab(), DraftModel::kDefensemen);
    EXPECT_EQ(m.visible().size(), 4u);
    // The defensemen tab steps through its own positions and then back to 0, which shows all of
    // them: 4, 5, 0 and 4 again.
    const int cycle[] = {4, 5, 0, 4};
    for (int expected : cycle) {
        m.Handle(FrameButtons{.menu = true}, 10);
        EXPECT_EQ(m.filter(), expected);
    }
    EXPECT_EQ(m.FilterLine(), "< LEFT DEFENSE >");
    for (int index : m.visible()) EXPECT_EQ(m.board()[static_cast<size_t>(index)].prospect.position, "LD");
    m.Handle(FrameButtons{.rb = true}, 10);
    EXPECT_EQ(m.tab(), DraftModel::kGoalies);
    EXPECT_EQ(m.filter(), 0) << "RB resets the filter";
    EXPECT_EQ(m.TabLine(), "ALL   FORWARDS   DEFENSEMEN   [ GOALIES ]");
    m.Handle(FrameButtons{.menu = true}, 10);
    EXPECT_EQ(m.filter(), 6);
    m.Handle(FrameButtons{.menu = true}, 10);
    EXPECT_EQ(m.filter(), 0) << "goalies cycle all, goalies";

    // Puts the filter on 6 first, so that the reset to 0 can be seen even though the tab does not
    // change.
    m.Handle(FrameButtons{.menu = true}, 10);
    m.Handle(FrameButtons{.lb = true, .rb = true}, 10);
    EXPECT_EQ(m.tab(), DraftModel::kGoalies) << "both together leave the tab";
    EXPECT_EQ(m.filter(), 0);
    m.Handle(FrameButtons{.lb = true}, 10);
    ASSERT_EQ(m.tab(), DraftModel::kDefensemen);
    m.Handle(FrameButtons{.menu = true}, 10);
    m.Handle(FrameButtons{.menu = true}, 10);
    ASSERT_EQ(m.filter(), 5);
    // The shoulder keys have to be handled before the menu key: they reset 5 to 0 and menu then
    // steps to 4. The other way round, the frame would end on 0.
    m.Handle(FrameButtons{.menu = true, .lb = true, .rb = true}, 10);
    EXPECT_EQ(m.filter(), 4) << "the first value after all positions the tab allows";
}

TEST(DraftModel, PageKeysStopAtTheEndsAndRowKeysWrap) {
    const Franchise f = SmallWorld();
    DraftModel m(f, true, nullptr, nullptr);
    // The second argument is the page size. Pages of 5 go from 0 to 5, to 10, and then stop at 11,
    // the last of 12 rows, where a row key would wrap.
    m.Handle(FrameButtons{.right = true}, 5);
    EXPECT_EQ(m.cursor(), 5);
    m.Handle(FrameButtons{.right = true}, 5);
    m.Handle(FrameButtons{.right = true}, 5);
    EXPECT_EQ(m.cursor(), 11);
    // This rules out paging down and then up, which would stop at 11 and fall back to 6.
    m.Handle(FrameButtons{.left = true, .right = true}, 5);
    EXPECT_EQ(m.cursor(), 11) << "left and right together page down";
    m.Handle(FrameButtons{.down = true}, 5);
    EXPECT_EQ(m.cursor(), 0);
    m.Handle(FrameButtons{.up = true}, 5);
    EXPECT_EQ(m.cursor(), 11);
    // Paging up goes from 11 to 6, to 1, and then stops at 0.
    m.Handle(FrameButtons{.left = true}, 5);
    m.Handle(FrameButtons{.left = true}, 5);
    m.Handle(FrameButtons{.left = true}, 5);
    EXPECT_EQ(m.cursor(), 0);
    // In the view a filter change puts the cursor on the first row.
    m.Handle(FrameButtons{.down = true}, 5);
    m.Handle(FrameButtons{.menu = true}, 5);
    EXPECT_EQ(m.cursor(), 0);
}

TEST(DraftModel, CellsReadHeightsLeagueCodesAndRanks) {
    // Heights are whole inches: 70 is 5 times 12 plus 10.
    EXPECT_EQ(DraftModel::HeightText(70), "5'10");
    EXPECT_EQ(DraftModel::HeightText(72), "6'0");
    EXPECT_EQ(DraftModel::HeightText(73), "6'1");
    ScoutedProspect row;
    row.prospect.league = "OTHER";
    row.prospect.club = "barrie";
    row.projection = "Long shot";
    // The index counts from 0 and the shown rank from 1, so 41 reads as 42. A league without a
    // known code shows a question mark instead of failing.
    const std::vector<std::string> cells = DraftModel::Cells(row, 41);
    EXPECT_EQ(cells[0], "42") << "the board rank";
    EXPECT_EQ(cells[7], "?");
    row.prospect.league = "JUNIOR_TIER_1";
    EXPECT_EQ(DraftModel::Cells(row, 0)[7], "JR1");
}

TEST(DraftModel, AnAmateurUserClubSeesItsOwnPlayersTinted) {
    Franchise junior = SmallWorld("barrie");
    junior.league = "JUNIOR_TIER_1";
    // The user's own club keeps its players in roster and not in clubRosters, so barrie's entry is
    // moved over; left in both places, its players would be there twice.
    junior.roster = junior.clubRosters["barrie"];
    junior.clubRosters.erase("barrie");
    DraftModel own(junior, true, nullptr, nullptr);
    ASSERT_FALSE(own.board().empty());
    EXPECT_TRUE(own.OwnClubRow(own.board()[0]));

    const Franchise top = SmallWorld();
    DraftModel topView(top, true, nullptr, nullptr);
    ScoutedProspect ownClub = topView.board()[0];
    // The row now carries the user's own club, so a match of clubs alone would tint it; the user's
    // league has to count as well.
    ownClub.prospect.club = "anaheim";
    EXPECT_FALSE(topView.OwnClubRow(ownClub)) << "a top club never sees the tint";
}
