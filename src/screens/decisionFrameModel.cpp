// The decision screens' table and cursor wrap.
#include "screens/decisionFrameModel.h"

#include <array>
#include <cstddef>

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

constexpr bool InKindOrder() {
    for (size_t i = 0; i < kSpecs.size(); ++i)
        if (static_cast<size_t>(kSpecs[i].kind) != i) return false;
    return true;
}
static_assert(InKindOrder(), "one row per kind, in DecisionScreenKind order");

}  // namespace

const DecisionFrameSpec& DecisionFrameFor(DecisionScreenKind kind) {
    const auto i = static_cast<size_t>(kind);
    return i < kSpecs.size() ? kSpecs[i] : kSpecs[0];
}

int WrapCursor(int cursor, int rows, bool up, bool down) {
    if (rows <= 0) return cursor;
    if (up) cursor = ((cursor % rows) + 2 * rows - 1) % rows;
    if (down) cursor = ((cursor % rows) + rows + 1) % rows;
    return cursor;
}
