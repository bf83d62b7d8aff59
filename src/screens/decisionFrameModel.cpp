// The decision screens' table and cursor wrap.
#include "screens/decisionFrameModel.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "ui/textFormat.h"

namespace {

using K = DecisionScreenKind;

// In DecisionScreenKind order.
constexpr std::array<DecisionFrameSpec, kDecisionScreenCount> kSpecs = {{
    {K::FreeAgents, "FREE_AGENTS", "FreeAgentsState", 180, true, true, 24, 52, 0},
    {K::Resign, "RESIGN", "ResignState", 190, false, false, 22, 46, 16},
    {K::Qualify, "QUALIFY", "QualifyState", 190, false, false, 22, 46, 16},
    {K::OfferSheets, "OFFER_SHEETS", "OfferSheetsState", 190, false, false, 22, 46, 16},
    {K::FaTargets, "FA_TARGETS", "FaTargetsState", 190, false, false, 22, 46, 16},
    {K::Trades, "TRADES", "TradesState", 180, false, true, 22, 44, 15},
    {K::Draft, "DRAFT_CLASS", "DraftState", 180, true, true, 24, 52, 0},
    {K::Recruit, "RECRUIT", "RecruitState", 190, true, false, 22, 46, 16},
    {K::ProspectSigning, "PROSPECT_SIGNING", "ProspectSigningState", 190, false, true, 20, 46, 16},
    {K::Waivers, "WAIVERS", "WaiversState", 190, false, false, 22, 46, 16},
    {K::Loans, "LOANS", "LoansState", 190, true, false, 22, 46, 16},
    {K::DeadlineDay, "DEADLINE_DAY", "DeadlineDayState", 195, false, true, 24, 52, 0},
}};

// Runs at compile time for the assertion below, which lets DecisionFrameFor use the kind as an
// index. A forgotten row is caught too: the array's last element would be zero-filled, and its
// kind 0 does not equal 11.
constexpr bool InKindOrder() {
    for (size_t i = 0; i < kSpecs.size(); ++i)
        if (static_cast<size_t>(kSpecs[i].kind) != i) return false;
    return true;
}
static_assert(InKindOrder(), "one row per kind, in DecisionScreenKind order");

}  // namespace

// A kind outside the table, a negative one included since the cast makes it huge, gets the first
// row. The reference is to static data, so a screen may hold it for life.
const DecisionFrameSpec& DecisionFrameFor(DecisionScreenKind kind) {
    const auto i = static_cast<size_t>(kind);
    return i < kSpecs.size() ? kSpecs[i] : kSpecs[0];
}

// The added multiples of rows keep the sum positive even for a negative cursor. With 5 rows, up
// from 0 gives (0 + 9) % 5 = 4 and down from 4 gives (4 + 6) % 5 = 0. Both keys together cancel
// out.
int WrapCursor(int cursor, int rows, bool up, bool down) {
    if (rows <= 0) return cursor;
    if (up) cursor = ((cursor % rows) + 2 * rows - 1) % rows;
    if (down) cursor = ((cursor % rows) + rows + 1) % rows;
    return cursor;
}

int DecisionGrid::S(int designPixels) const { return ui::Scaled(designPixels, height); }

int DecisionGrid::ColumnX(float fraction) const {
    return static_cast<int>(static_cast<float>(width) * fraction);
}

int DecisionGrid::BarLeft(int firstColumnX) const { return firstColumnX - S(6); }

int DecisionGrid::BarWidth(int firstColumnX) const { return width - firstColumnX - S(16); }

// A grid that was never laid out has row height 0 and answers 1 instead of dividing by zero. At
// height 1080 with a reserve of 100 it is (1080 - 218 - 100) / 26 = 29 rows.
int DecisionGrid::VisibleRows(int reserve) const {
    if (rowHeight <= 0) return 1;
    return std::max(1, (height - firstRow - S(reserve)) / rowHeight);
}

// Height is set before the first S call, which reads it, and headerTop before firstRow, which
// builds on it. At height 1080 the labels stand at 154 + 34 = 188 and the first row at 218.
DecisionGrid DecisionGridFor(int width, int height) {
    DecisionGrid g;
    g.width = width;
    g.height = height;
    g.titleTop = height / 20;
    g.subtitleTop = height / 20 + g.S(46);
    g.headerTop = height / 7 + g.S(34);
    g.firstRow = g.headerTop + g.S(30);
    g.rowHeight = g.S(26);
    g.noteTop = height - g.S(96);
    g.footerTop = height - g.S(26);
    g.footerStep = g.S(26);
    g.footerWidth = width - 2 * g.S(24);
    return g;
}
