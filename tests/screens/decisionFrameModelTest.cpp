// The decision screens' shared table, cursor wrap and hand-back.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "screens/decisionFrameModel.h"

// Each row spells out a screen's whole spec by hand, so a changed table value fails here until
// this copy is changed with it.
TEST(DecisionFrameModel, EveryScreenHasItsRow) {
    struct Case {
        DecisionScreenKind kind;
        const char* stateId;
        const char* logger;
        int veil;
        bool watermark;
        bool ownResume;
        int body, title, small;
    } cases[] = {
        {DecisionScreenKind::FreeAgents, "FREE_AGENTS", "FreeAgentsState", 180, true, true, 24, 52, 0},
        {DecisionScreenKind::Resign, "RESIGN", "ResignState", 190, false, false, 22, 46, 16},
        {DecisionScreenKind::Qualify, "QUALIFY", "QualifyState", 190, false, false, 22, 46, 16},
        {DecisionScreenKind::OfferSheets, "OFFER_SHEETS", "OfferSheetsState", 190, false, false, 22, 46, 16},
        {DecisionScreenKind::FaTargets, "FA_TARGETS", "FaTargetsState", 190, false, false, 22, 46, 16},
        {DecisionScreenKind::Trades, "TRADES", "TradesState", 180, false, true, 22, 44, 15},
        {DecisionScreenKind::Draft, "DRAFT_CLASS", "DraftState", 180, true, true, 24, 52, 0},
        {DecisionScreenKind::Recruit, "RECRUIT", "RecruitState", 190, true, false, 22, 46, 16},
        {DecisionScreenKind::ProspectSigning, "PROSPECT_SIGNING", "ProspectSigningState", 190, false, true, 20, 46,
         16},
        {DecisionScreenKind::Waivers, "WAIVERS", "WaiversState", 190, false, false, 22, 46, 16},
        {DecisionScreenKind::Loans, "LOANS", "LoansState", 190, true, false, 22, 46, 16},
        {DecisionScreenKind::DeadlineDay, "DEADLINE_DAY", "DeadlineDayState", 195, false, true, 24, 52, 0},
    };
    // A new kind raises kDecisionScreenCount and stops the compile until it gets a row here. The
    // check compares counts, not kinds, so each kind has to be listed once.
    static_assert(std::size(cases) == kDecisionScreenCount);
    for (const Case& c : cases) {
        const DecisionFrameSpec& s = DecisionFrameFor(c.kind);
        // The spec was looked up by kind, so finding the same kind inside it shows that the lookup
        // and the table's order agree.
        EXPECT_EQ(s.kind, c.kind) << c.stateId;
        // Case keeps its texts as const char pointers; a std::string on one side makes this
        // compare characters and not addresses.
        EXPECT_EQ(std::string(s.stateId), c.stateId);
        EXPECT_EQ(std::string(s.loggerName), c.logger);
        EXPECT_EQ(s.veilAlpha, c.veil) << c.stateId;
        EXPECT_EQ(s.watermark, c.watermark) << c.stateId;
        EXPECT_EQ(s.ownResume, c.ownResume) << c.stateId;
        EXPECT_EQ(s.bodyPoints, c.body) << c.stateId;
        EXPECT_EQ(s.titlePoints, c.title) << c.stateId;
        EXPECT_EQ(s.smallPoints, c.small) << c.stateId;
    }
}

// Up from row 0 of 3 gives 2 and down from row 2 gives 0. With no rows the answer is 0 and not -1,
// and up with down together leaves the cursor where it was.
TEST(DecisionFrameModel, TheCursorWraps) {
    struct Case {
        int cursor, rows;
        bool up, down;
        int expected;
    } cases[] = {
        {0, 3, true, false, 2},  {2, 3, false, true, 0}, {1, 3, true, false, 0}, {1, 3, false, true, 2},
        {0, 1, true, false, 0},  {0, 1, false, true, 0}, {0, 0, true, false, 0}, {0, 0, false, true, 0},
        {5, 3, false, true, 0},  // a cursor past the end comes back inside
        {-1, 3, false, true, 0}, {1, 3, true, true, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WrapCursor(c.cursor, c.rows, c.up, c.down), c.expected)
            << c.cursor << " of " << c.rows << (c.up ? " up" : "") << (c.down ? " down" : "");
}

TEST(DecisionFrameModel, ChoicesGoOnlyWhereThePusherAsked) {
    // The old 9 is there to be replaced: had the choices been appended, the list would read 9, 1,
    // 2.
    std::vector<uint64_t> list{9};
    bool done = false;
    HandBackChoices<uint64_t>(&list, {1, 2}, &done);
    EXPECT_EQ(list, (std::vector<uint64_t>{1, 2}));
    EXPECT_TRUE(done);

    // Cleared again so that the next true can come only from the call without a list.
    done = false;
    // The key type is written out because a nullptr gives the compiler no element type to deduce.
    HandBackChoices<uint64_t>(nullptr, {3}, &done);
    EXPECT_TRUE(done);
    // The list still holds 1 and 2 from the first call, so an empty list proves that it was
    // overwritten, and the null flag is skipped.
    HandBackChoices<uint64_t>(&list, {}, nullptr);
    EXPECT_TRUE(list.empty()) << "nothing marked hands back an empty list";
}
