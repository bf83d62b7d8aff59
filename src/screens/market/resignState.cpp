// The re-sign screen: construction, keys through the model, the cash
// sound, the card and drawing of both views.
#include "screens/market/resignState.h"

#include <algorithm>

#include "engine/audio.h"
#include "engine/soundFiles.h"
#include "franchise/affiliations.h"
#include "franchise/franchise.h"
#include "league/moneyLabel.h"
#include "ui/legendText.h"
#include "ui/palette.h"
#include "ui/textDraw.h"

namespace {

// Drives the re-sign screen in both its views. Each frame's buttons go to the model, and the
// outcome is played out as a sound, a pop or a card; the model itself writes the renewals and sets
// the done flag. Drawing asks the model which view is current and takes texts and tones from it,
// choosing only positions and colours here.
constexpr audio::SfxImportance kCashImportance = 1;
// The decision view keeps 20 units more free than the result view, as it has the note, the
// cursor's line and the footer under the table.
constexpr int kDecisionReserve = 132;
constexpr int kResultReserve = 112;

}  // namespace

ResignState::ResignState(const ScreenContext& context, Franchise& franchise, bool* done, int32_t seasonYear)
    : ContractScreen(context, DecisionScreenKind::Resign),
      franchise_(franchise),
      model_(franchise, done, seasonYear, LoadAffiliations) {
    FinishFrame([this] { model_.BuildRows(); });
}

void ResignState::processInput() {
    InputState in;
    if (!PollFrame(in)) return;
    const ResignOutcome out = model_.Handle(FrameButtonsOf(in));
    // Requested only when at least one contract was renewed, so letting everybody go turns to the
    // result view in silence.
    if (out.cashSound) AudioSystem().play(Sfx::CashRegister, kCashImportance);
    // The model has already set the done flag by now, so the screen below can read it as soon as
    // this one is popped.
    if (out.pop) {
        machine_.popState();
        return;
    }
    if (out.openCard) OpenCardForCursor();
}

void ResignState::OpenCardForCursor() {
    const auto& rows = model_.rows();
    const int cursor = model_.cursor();
    // Locked rows pass this check like any other: they cannot be marked, but their card can be
    // opened.
    if (cursor < 0 || cursor >= static_cast<int>(rows.size())) return;
    const ExpiringEntry& e = rows[static_cast<size_t>(cursor)].entry;
    CardFacts facts;
    facts.key = e.key;
    facts.name = e.name;
    facts.position = e.position;
    OpenCard(facts, &franchise_);
}

void ResignState::render() {
    if (renderer_ == nullptr) return;
    BeginFrame();
    if (body_ == nullptr) {
        EndFrame();
        return;
    }
    const ResignModel& m = model_;
    const bool result = m.resultView();
    DrawCentred(title_, m.Title(), height_ / 20, ui::kWhite);
    DrawCentred(body_, m.Subtitle(), height_ / 20 + S(46), result ? ui::kPanelGold : ui::kMoneyCyan);
    // Left out of the result view, where the marks are settled and the warning could no longer
    // guide a choice.
    if (!result && m.OverCap()) DrawCentred(body_, "OVER THE CAP", height_ / 20 + S(72), ui::kStatusErrorColour);

    const Table table = TableLayout();
    const auto& columns = m.columns();
    for (size_t c = 0; c < columns.size(); ++c)
        DrawCell(m.HeaderLabel(c), columns[c].x, table.headerY, ui::kColumnLabel);
    DrawRule(table);
    const int visible = VisibleRows(table, result ? kResultReserve : kDecisionReserve);
    // Has to follow VisibleRows, because the two views fit different numbers of rows and the same
    // cursor may need another offset after the switch.
    model_.ScrollToCursor(visible);
    const auto& rows = m.rows();
    // Falls back to the left edge when a column is missing, so the fixed indices below cannot read
    // past the list.
    auto x = [&](size_t c) { return c < columns.size() ? columns[c].x : 0.0f; };
    for (int i = m.scroll(); i < static_cast<int>(rows.size()) && i < m.scroll() + visible; ++i) {
        const ResignModel::Row& row = rows[static_cast<size_t>(i)];
        const int y = table.firstRow + (i - m.scroll()) * table.rowH;
        if (i == m.cursor()) DrawCursorBar(table, y);
        // Locked rows are dimmed to show that they are not the user's to renew.
        const SDL_Color colour = row.entry.lock != 0 ? ui::kColumnLabel : ui::kGrey225;
        const ToneText first = m.FirstCell(row);
        DrawCell(first.text, x(0), y, ToneColour(first.tone));
        DrawCell(row.entry.name, x(1), y, colour);
        DrawCell(row.entry.position, x(2), y, colour);
        DrawCell(std::to_string(row.entry.age), x(3), y, colour);
        const ToneText status = ResignModel::StatusCell(row);
        DrawCell(status.text, x(4), y, ToneColour(status.tone));
        DrawCell(MoneyLabel(row.entry.salary), x(5), y, ui::kColumnLabel);
        DrawCell(ResignModel::AskText(row), x(6), y, colour);
        const ToneText club = m.ClubCell(row);
        DrawCell(club.text, x(7), y, ToneColour(club.tone));
    }

    // The result view replaces the cursor line and the footer with a continue prompt, as A and B
    // do the same thing there.
    if (result) {
        DrawNote(ResignModel::kResultNote, S(12));
        DrawCentred(body_, ui::NameButtons(ResignModel::kContinue, {"A / B"}), height_ - S(96) + S(48), ui::kPanelGold);
    } else {
        DrawNote(ResignModel::kNote, 0);
        const ToneText line = m.CursorLine();
        // The cursor's line goes one full line of its font below the note,
        // never less than the layout's own step, so the two never overlap.
        TTF_Font* font = small_ != nullptr ? small_ : body_;
        // If S(12) comes to 12 and the font's line skip is 18, the line goes 18 below the note;
        // with a skip of 10 it stays at 12.
        const int step = std::max(S(12), font != nullptr ? TTF_FontLineSkip(font) : 0);
        DrawCentred(font, line.text, height_ - S(96) + step, ToneColour(line.tone));
        DrawFooter(m.FooterHints());
    }
    EndFrame();
}
