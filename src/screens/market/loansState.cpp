// The loans screen's construction, keys and drawing, on the decision grid.
#include "screens/market/loansState.h"

#include "engine/gameSettings.h"
#include "franchise/franchise.h"
#include "league/teamRepository.h"
#include "ui/confirmDialog.h"
#include "ui/legend.h"
#include "ui/palette.h"
#include "ui/textDraw.h"
#include "ui/textFormat.h"
#include "ui/tradeLabels.h"

// Puts the loans model on the screen: the model handles each frame's keys, and the window then
// opens a card or pops itself as the outcome asks. The model is built in the callback given to
// FinishFrame and must exist before keys are handled or rows drawn. Drawing copies the open tab's
// rows into one common shape, so a single loop lays out both lists. It also tells the model how
// many rows fit, because the scroll position depends on the height of the window.
LoansState::LoansState(const ScreenContext& context, Franchise& franchise, int32_t seasonYear, int32_t day)
    : DecisionScreen(context, DecisionScreenKind::Loans),
      franchise_(franchise),
      seasonYear_(seasonYear),
      day_(day),
      columns_{{"CLUB", 0.01f}, {"PLAYER", 0.0673f}, {"POS", 0.3538f},
               {"AGE", 0.3997f}, {"OVR", 0.4456f},   {"SALARY", 0.4915f}} {
    FinishFrame([this] {
        model_.emplace(franchise_, seasonYear_, day_, CapSwitchFrom(GameSettings().salaryCap));
    });
}

void LoansState::processInput() {
    FrameButtons keys;
    if (!PollKeys(keys)) return;
    // Any loan or release is already done when this returns; the outcome carries only what needs
    // the window.
    const LoansOutcome out = model_->Handle(keys);
    // The model returns as soon as it asks for a card, so a card and a pop never come together.
    if (out.openCard) {
        OpenCardForCursor();
        return;
    }
    if (out.pop) machine_.popState();
}

// Fills the same facts from either tab's row; apart from the row type, only the club differs. The
// range is tested first, since an empty list still has a cursor at 0.
void LoansState::OpenCardForCursor() {
    const LoansModel& m = *model_;
    const int c = m.Cursor();
    if (c < 0 || c >= m.RowCount()) return;
    CardFacts facts;
    if (m.tab() == LoansModel::kBorrow) {
        const LoanCandidate& row = m.candidates()[static_cast<size_t>(c)];
        facts.key = row.key;
        facts.name = row.name;
        facts.position = row.position;
        facts.clubId = row.lender;
    } else {
        const LoanedIn& row = m.loanedIn()[static_cast<size_t>(c)];
        facts.key = row.key;
        facts.name = row.name;
        facts.position = row.position;
        facts.clubId = franchise_.playerTeam;  // where the borrowed player plays now
    }
    facts.runId = franchise_.runId;
    OpenCard(facts, &franchise_);
}

void LoansState::render() {
    if (renderer_ == nullptr) return;
    BeginFrame();
    // The frame is ended even when there is no font to draw with, so BeginFrame is always matched.
    if (body_ == nullptr) {
        EndFrame();
        return;
    }
    const DecisionGrid grid = DecisionGridFor(width_, height_);
    const LoansModel& m = *model_;
    const int w = width_;
    const int h = height_;
    if (title_ != nullptr) DrawTextCentered(renderer_, title_, "LOANS", w / 2, grid.titleTop, ui::kWhite);
    // Measures with the font the text is drawn in, so fitted text keeps to its width.
    auto measure = [this](const std::string& s) { return TextWidth(body_, s); };
    DrawTextCentered(renderer_, body_, ui::FitWidth(m.Subtitle(), grid.footerWidth, measure), w / 2, grid.subtitleTop,
                     ui::kMoneyCyan);

    const std::string borrow = "BORROW";
    const std::string onLoan = "ON LOAN (" + std::to_string(m.loanedIn().size()) + ")";
    const int gap = S(60);
    // Centres both labels and the gap as one block. Labels of 90 and 110 with a gap of 60 make
    // 260, so at a width of 1280 the first starts at 640 - 130 = 510 and the second at 510 + 90 +
    // 60 = 660, ending at 770, as far from the centre as the start.
    int tabX = w / 2 - (measure(borrow) + measure(onLoan) + gap) / 2;
    const int tabY = h / 20 + S(80);
    ::DrawTextA(renderer_, body_, borrow, tabX, tabY, m.tab() == LoansModel::kBorrow ? ui::kPanelGold : ui::kColumnLabel);
    tabX += measure(borrow) + gap;
    ::DrawTextA(renderer_, body_, onLoan, tabX, tabY, m.tab() == LoansModel::kOnLoan ? ui::kPanelGold : ui::kColumnLabel);

    // A copy, because the first heading changes on ON LOAN while columns_ must keep CLUB for the
    // other tab.
    std::vector<GridColumn> columns = columns_;
    if (m.tab() == LoansModel::kOnLoan) columns.front().label = "FROM";
    DrawGridHeader(grid, columns);
    if (m.RowCount() == 0)
        DrawTextCentered(renderer_, body_,
                         m.tab() == LoansModel::kOnLoan ? "NOBODY IS ON LOAN TO YOUR CLUB"
                                                        : "NOBODY IS AVAILABLE - THE LEAGUE BELOW HAS NOBODY TO SPARE",
                         w / 2, grid.firstRow + 2 * grid.rowHeight, ui::kColumnLabel);

    // The lines of this frame's rows.
    struct Line {
        std::string club, name, position;
        int32_t age = 0;
        int32_t overall = 0;
        int64_t salary = 0;
    };
    // The two lists hold different row types; these lines give the loop below one type to draw.
    // They are rebuilt each frame, so they cannot lag behind a loan or a release.
    std::vector<Line> lines;
    if (m.tab() == LoansModel::kBorrow) {
        for (const LoanCandidate& r : m.candidates())
            lines.push_back({ClubAbbrFor(r.lender), r.name, r.position, r.age, r.overall, r.salary});
    } else {
        for (const LoanedIn& r : m.loanedIn())
            lines.push_back({ClubAbbrFor(r.owner), r.name, r.position, r.age, r.overall, r.salary});
    }
    const int visible = grid.VisibleRows(148);
    // Must run before FirstVisible() is read below, or the rows would be drawn from the old scroll
    // position.
    model_->ScrollToCursor(visible);
    auto x = [&](size_t column) { return grid.ColumnX(columns[column].x); };
    auto fit = [&](const std::string& text, size_t column) {
        // A cell may reach to the start of the next column, and the last one to the window's edge,
        // less S(8). Columns at 100 and 180 with S(8) equal to 8 leave 72 for the text.
        const int right = column + 1 < columns.size() ? x(column + 1) : w;
        return ui::FitWidth(text, right - x(column) - S(8), measure);
    };
    const int first = m.FirstVisible();
    // Stops at the end of the list or of the window's rows, whichever comes first: from 5 with 10
    // visible, a list of 12 draws rows 5 to 11.
    for (int i = first; i < static_cast<int>(lines.size()) && i < first + visible; ++i) {
        const Line& line = lines[static_cast<size_t>(i)];
        const int y = grid.firstRow + (i - first) * grid.rowHeight;
        // Drawn ahead of the row's text so that it lies behind it.
        if (i == m.Cursor()) DrawGridCursorBar(grid, columns, y);
        ::DrawTextA(renderer_, body_, fit(line.club, 0), x(0), y, ui::kColumnLabel);
        ::DrawTextA(renderer_, body_, fit(line.name, 1), x(1), y, ui::kGrey225);
        ::DrawTextA(renderer_, body_, fit(line.position, 2), x(2), y, ui::kGrey225);
        ::DrawTextA(renderer_, body_, fit(std::to_string(line.age), 3), x(3), y, ui::kGrey225);
        ::DrawTextA(renderer_, body_, fit(std::to_string(line.overall), 4), x(4), y, ui::kPanelGold);
        ::DrawTextA(renderer_, body_, fit(TradeMoneyLabel(line.salary), 5), x(5), y, ui::kMoneyCyan);
    }

    const int statusY = h - S(122);
    // The status and the warning share one line and the status wins. The model also gives no
    // warning while a status stands, so the two agree.
    if (!m.status().empty()) {
        DrawTextCentered(renderer_, body_, m.status(), w / 2, statusY,
                         m.StatusRed() ? ui::kMessageRed : ui::kStatusOkColour);
    } else if (const auto warning = m.CapWarning()) {
        DrawTextCentered(renderer_, body_, *warning, w / 2, statusY, ui::kMessageRed);
    }
    DrawHintFooter(renderer_, body_, m.Hints(), w / 2, grid.footerTop, grid.footerStep, grid.footerWidth,
                   ui::kPanelGold);
    // Last, so the question covers the table and the footer.
    if (m.dialogOpen()) ui::DrawConfirmDialog(renderer_, w, h, title_, body_, m.question());
    EndFrame();
}
