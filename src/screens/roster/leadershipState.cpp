// The captaincy screen: construction, keys and drawing the two columns.
#include "screens/roster/leadershipState.h"

#include <algorithm>
#include <utility>

#include "engine/gameStateMachine.h"
#include "ui/legend.h"
#include "ui/palette.h"
#include "ui/textDraw.h"
#include "ui/textFormat.h"

namespace {

// The model is drawn as two columns, seats on the left and candidates on the right, and buttons
// are passed to it without any seat rule being applied here. Each frame reads letters, cursors and
// mode anew from the model, so an edit shows the next time the screen is drawn. The render method
// fixes the vertical layout and hands the same top and row height to both column methods, which
// keeps their rows level. The mode decides which column carries the gold cursor.
constexpr const char* kCursorMark = ">";

}  // namespace

LeadershipState::LeadershipState(const ScreenContext& context, FranchiseRoster& roster, std::string clubName,
                                 std::string clubId, int32_t seasonYear, SeasonStatTable seasonStats)
    : ReportState(context, "LeadershipState"),
      model_(roster, std::move(clubName), std::move(clubId), seasonYear, std::move(seasonStats)) {
    LoadBackground();
    LoadFonts(22, 44);
    // This font is optional: render falls back to the small font when it is missing.
    hintFont_ = ScaledFont(16, height_, store_);
    // One line for any missing font: LoadFonts has told of the other two.
    if (hintFont_ == nullptr && smallFont_ != nullptr && largeFont_ != nullptr)
        logger_.Err(className_ + ": failed to load font - " + SDL_GetError());
}

LeadershipState::~LeadershipState() = default;

bool LeadershipState::onEnter() {
    DropHeldButtons();
    return true;
}

void LeadershipState::processInput() {
    const LeadershipOutcome out = model_.Handle(PollKeys());
    if (out.quit) {
        running_ = false;
        return;
    }
    if (out.leave) machine_.popState();
}

void LeadershipState::DrawBackground() { DrawReportBackground(225, model_.clubId()); }

void LeadershipState::render() {
    BeginFrame();
    if (smallFont_ == nullptr) {
        SDL_RenderPresent(renderer_);
        return;
    }
    const int W = width_;
    const int H = height_;
    const int T = H / 14;
    DrawTextCentered(renderer_, largeFont_, "TEAM LEADERSHIP", W / 2, T, ui::kGrey225);
    const int nameY = T + S(62);
    DrawTextCentered(renderer_, smallFont_, model_.clubName(), W / 2, nameY, ui::kSlate160);

    // The layout is worked out from both ends: the list starts below the club name, the message
    // line stands above the footer, and the rows get what lies between.
    const int rh = S(40);
    const int y0 = nameY + S(70);
    const int messageY = H - S(60) - rh;
    // Room for one line of text, never under 12 pixels: height 1080 gives 22, while height 540
    // gives 11 and is raised to 12. A height of zero or less takes 22.
    const int lineRoom = H > 0 ? std::max(12, 22 * H / 1080) : 22;
    // Only whole rows count: 630 pixels at a row height of 40 give 15. The inner maximum prevents
    // a division by zero, and the outer one turns a negative space into no rows.
    const int visible = std::max(0, (messageY - y0 - lineRoom) / std::max(1, rh));
    DrawSeats(y0, rh);
    DrawCandidates(y0, rh, visible);

    const leadershipui::MessageLine line = model_.Message();
    if (!line.text.empty()) {
        // The last colour is for the vacancy count. LineKind::None comes with an empty text, so it
        // does not get here.
        const SDL_Color colour = line.kind == leadershipui::LineKind::Refusal ? ui::kStatusErrorColour
                                 : line.kind == leadershipui::LineKind::Cpu   ? ui::kLinesEdited
                                                                              : ui::kOffSide;
        DrawTextCentered(renderer_, smallFont_, line.text, W / 2, messageY, colour);
    }
    const ui::ReportLayout layout = ui::StandardReportLayout(W, H);
    DrawHintFooter(renderer_, hintFont_ != nullptr ? hintFont_ : smallFont_, model_.Hints(), W / 2, layout.footerY,
                   layout.footerStep, layout.footerWidth, ui::kSlate160);
    SDL_RenderPresent(renderer_);
}

void LeadershipState::DrawSeats(int top, int rowHeight) {
    const int W = width_;
    const int labelX = W / 16;
    const int holderX = W / 6 + W / 16;
    const int markWidth = TextWidth(smallFont_, "> ");
    // The left column ends exactly where DrawCandidates puts its cursor mark, so the two columns
    // must keep the same expression.
    const int right = W / 2 + W / 32 - markWidth;
    const std::vector<leadershipui::Row> rows = model_.SeatRows();
    for (size_t i = 0; i < rows.size(); ++i) {
        const int32_t seat = rows[i].seat;
        const int y = top + static_cast<int>(i) * rowHeight;
        bool marked = false;
        SDL_Color colour = ui::kGrey225;
        // In mode 0 the gold mark is the cursor. In mode 1 the cursor is among the candidates, and
        // the seat being filled keeps a mark in another colour.
        if (model_.mode() == 0 && static_cast<int>(i) == model_.seatCursor()) {
            colour = ui::kPanelGold;
            marked = true;
        } else if (model_.mode() == 1 && seat == model_.seatFilling()) {
            colour = ui::kOffSide;
            marked = true;
        }
        if (marked) DrawCell(kCursorMark, labelX - markWidth, y, colour);
        const bool formatLine = seat == leadershipui::kFormatSeat;
        const std::string label = model_.SeatLabel(seat);
        // The format line has no holder beside it, so it may run on to the column's right edge and
        // is cut there.
        DrawCell(formatLine ? FitCell(label, right - labelX - S(8), 22) : label, labelX, y, colour);
        // Neither of these rows is a seat that can be held; SeatKey would give 0 and they would
        // read VACANT.
        if (formatLine || seat == leadershipui::kCpuSeat) continue;
        const uint64_t key = model_.SeatKey(seat);
        // An empty seat stays dimmed even under the cursor, where only its label and mark take the
        // cursor's colour.
        DrawCell(FitCell(model_.HolderName(key), right - holderX - S(8), 22), holderX, y,
                 key == 0 ? ui::kSlate140 : colour);
    }
}

void LeadershipState::DrawCandidates(int top, int rowHeight, int visible) {
    const int W = width_;
    const int xc = W / 2 + W / 32;
    // The column positions are measured from sample texts in the current font, so they follow its
    // size.
    const int nameX = xc + TextWidth(smallFont_, "C  ");
    const int rightEdge = W - W / 16;
    const int positionX = rightEdge - TextWidth(smallFont_, "RW  99");
    const int markX = xc - TextWidth(smallFont_, "> ");
    const leadershipui::CandidateWindow window = model_.Window(visible);
    const std::vector<Body>& bodies = model_.bodies();
    for (int k = 0; k < window.count; ++k) {
        const int index = window.first + k;
        // The window is counted over keys_ but indexes bodies here, which works because the model
        // fills both in the same order and never changes them afterwards.
        const Body& b = bodies[static_cast<size_t>(index)];
        const int y = top + k * rowHeight;
        SDL_Color colour = b.scratched != 0 ? ui::kSlate160 : ui::kGrey225;
        if (model_.mode() == 1 && index == model_.candidateCursor()) {
            colour = ui::kPanelGold;
            DrawCell(kCursorMark, markX, y, ui::kPanelGold);
        }
        // Most rows get an empty text here: only a player who wears a letter has one. It stays
        // gold whatever the row's colour.
        DrawCell(model_.LetterOf(b.key), xc, y, ui::kPanelGold);
        DrawCell(FitCell(b.name, positionX - nameX - S(8), 22), nameX, y, colour);
        DrawCell(b.position, positionX, y, colour);
        const std::string overall = std::to_string(b.overall);
        // The rating is measured and set back from the edge, so numbers of different lengths line
        // up on the right.
        DrawCell(overall, rightEdge - TextWidth(smallFont_, overall), y, colour);
    }
    // The upper dots take the row above the list. The lower ones take the row after the last
    // drawn, in the space that lineRoom keeps free above the message.
    if (window.moreAbove) DrawCell("...", nameX, top - rowHeight, ui::kSlate140);
    if (window.moreBelow) DrawCell("...", nameX, top + window.count * rowHeight, ui::kSlate140);
}
