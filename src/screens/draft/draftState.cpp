// The draft screen: construction, keys through the model, the card and drawing.
#include "screens/draft/draftState.h"

#include <algorithm>

#include "franchise/franchise.h"
#include "league/teamRepository.h"
#include "ui/legend.h"
#include "ui/palette.h"
#include "ui/textDraw.h"

namespace {

// Draws the draft table and turns frame input into calls on a DraftModel, which holds the rows,
// the cursor and the live draft. processInput hands the buttons to the model and acts on the
// outcome by opening a card or leaving. render reads the same model for its text, fits the page to
// the window height and has the model scroll before it draws rows. A draft that was over before
// the screen showed is left through a flag that both update and processInput check.
constexpr int kCellPoints = 22;

}  // namespace

DraftState::DraftState(const ScreenContext& context, const Franchise& read, bool backToCaller, Franchise* change,
                       const Standings* standings)
    : DecisionScreen(context, DecisionScreenKind::Draft),
      columns_{{"RK", 0.015f},   {"PLAYER", 0.055f}, {"POS", 0.36f}, {"AGE", 0.405f}, {"HT", 0.45f},
               {"WT", 0.52f},    {"TEAM", 0.57f},    {"LEAGUE", 0.635f}, {"OVR", 0.715f},
               {"PROJECTION", 0.77f}} {
    // The callback captures the constructor's parameters by reference, so it has to run before the
    // constructor returns. The other methods use model_ without a null check.
    FinishFrame([&] { model_ = std::make_unique<DraftModel>(read, backToCaller, change, standings); });
}

DraftState::~DraftState() = default;

std::optional<std::string> DraftState::WatermarkClub() const {
    const ScoutedProspect* row = model_->CursorRow();
    if (row == nullptr) return std::nullopt;
    return row->prospect.club;
}

// Taking S(n) as n at height 1080: (1080 - 154 - 34 - 120) / 26 gives 29 rows. Both floors of 1
// keep a tiny window from dividing by zero or paging by nothing.
int DraftState::PageSize() const {
    return std::max(1, (height_ - height_ / 7 - S(34) - 2 * S(60)) / std::max(1, S(26)));
}

void DraftState::Leave() {
    if (model_->backToCaller()) {
        machine_.popState();
        return;
    }
    ChangeTo(ScreenRoute::MainMenu);
}

// The flag is cleared before leaving, so when update and processInput both run in one frame the
// state is popped once, not twice.
bool DraftState::LeaveIfOwed() {
    if (!model_->leaveOwed()) return false;
    model_->ClearLeaveOwed();
    Leave();
    return true;
}

void DraftState::update() { LeaveIfOwed(); }

void DraftState::processInput() {
    if (LeaveIfOwed()) return;
    InputState in;
    if (!PollFrame(in)) return;
    const DraftOutcome out = model_->Handle(FrameButtonsOf(in), PageSize());
    // The card comes before leaving: a frame that asks for both opens the card and stays.
    if (out.openCard) {
        OpenCardForCursor();
        return;
    }
    if (out.leave) Leave();
}

void DraftState::OpenCardForCursor() {
    const ScoutedProspect* row = model_->CursorRow();
    if (row == nullptr) return;
    CardFacts facts;
    facts.key = row->prospect.key;
    facts.name = row->prospect.name;
    facts.position = row->prospect.position;
    facts.clubId = row->prospect.club;
    facts.clubName = ClubAbbrFor(row->prospect.club);
    facts.league = row->prospect.league;
    facts.runId = model_->read().runId;
    OpenCard(facts, &model_->read());
}

void DraftState::render() {
    if (renderer_ == nullptr) return;
    BeginFrame();
    // Without a body font nothing can be laid out, but the frame already begun is still ended.
    if (body_ == nullptr) {
        EndFrame();
        return;
    }
    const DraftModel& m = *model_;
    const int w = width_;
    const int h = height_;
    TTF_Font* cell = ScaledFont(kCellPoints, h, store_);
    // 22 pixels at height 1080 and 14 at 720; at 540 the result of 11 is raised to 12.
    const int lineGap = h > 0 ? std::max(12, 22 * h / 1080) : 22;

    DrawTextCentered(renderer_, title_ != nullptr ? title_ : body_, m.TitleText(), w / 2, h / 20, ui::kWhite);
    int tabTop = h / 20 + S(78);
    if (m.live()) {
        DrawTextCentered(renderer_, body_, m.StatusText(), w / 2, h / 20 + S(50), ui::kPanelGold);
        const std::string last = m.LastPickLine();
        if (!last.empty()) DrawTextCentered(renderer_, body_, last, w / 2, h / 20 + S(50) + S(26), ui::kColumnLabel);
        // The space for the last pick is kept even while there is none, so the table does not jump
        // down after the first pick.
        tabTop = h / 20 + S(104);
    } else {
        DrawTextCentered(renderer_, body_, m.CountLine(), w / 2, h / 20 + S(50), ui::kSlate160);
    }
    DrawTextCentered(renderer_, body_, m.TabLine(), w / 2, tabTop, ui::kMoneyCyan);
    const int filterTop = tabTop + lineGap + S(8);
    DrawTextCentered(renderer_, body_, m.FilterLine(), w / 2, filterTop, ui::kSlate160);

    // The header moves down when the lines above need the room: with S(n) as n at 1080, a live
    // draft needs 218 against 188.
    const int header = std::max(h / 7 + S(34), filterTop + lineGap + S(8));
    const int firstRow = header + S(30);
    const int rowH = S(26);
    auto columnX = [&](size_t c) { return static_cast<int>(static_cast<float>(w) * columns_[c].x); };
    for (size_t c = 0; c < columns_.size(); ++c)
        ::DrawTextA(renderer_, cell, columns_[c].label, columnX(c), header, ui::kColumnLabel);
    const int barX = columnX(0) - S(6);
    const int barW = w - columnX(0) - S(16);
    FillRectBlended(renderer_, SDL_Rect{barX, firstRow - S(6), barW, 1}, ui::kTableRule);

    const int page = std::max(1, (h - firstRow - S(60)) / std::max(1, rowH));
    // Scrolling has to come before firstVisible() is read below; m refers to the same model and
    // sees the new value.
    model_->ScrollToCursor(page);
    const std::vector<int>& visible = m.visible();
    for (int i = m.firstVisible(); i < static_cast<int>(visible.size()) && i < m.firstVisible() + page; ++i) {
        // i counts filtered rows while boardIndex is the place on the whole board. With board rows
        // 3, 8 and 12 visible, i = 1 shows row 8, and the cursor is compared with i.
        const int boardIndex = visible[static_cast<size_t>(i)];
        const ScoutedProspect& row = m.board()[static_cast<size_t>(boardIndex)];
        const int y = firstRow + rowH * (i - m.firstVisible());
        // The cursor bar wins over the own-club bar, and both are filled before the text so that
        // they lie behind it.
        if (i == m.cursor())
            FillRectBlended(renderer_, SDL_Rect{barX, y - S(2), barW, rowH - S(3)}, ui::kCursorBar);
        else if (m.OwnClubRow(row))
            FillRectBlended(renderer_, SDL_Rect{barX, y - S(2), barW, rowH - S(3)}, ui::kOwnProspectBar);
        const std::vector<std::string> cells = DraftModel::Cells(row, boardIndex);
        // One colour per column, in the order of columns_ and Cells. The loop below is not bounded
        // by this array, so a new column needs a colour here too.
        const SDL_Color colours[] = {ui::kColumnLabel, ui::kGrey225, row.prospect.isGoalie ? ui::kPanelGold : ui::kGrey225,
                                     ui::kGrey225,     ui::kSlate160, ui::kSlate160,
                                     ui::kSlate160,    ui::kSlate160, ui::kPanelGold,
                                     ui::kMoneyCyan};
        for (size_t c = 0; c < cells.size() && c < columns_.size(); ++c)
            ::DrawTextA(renderer_, cell, cells[c], columnX(c), y, colours[c]);
    }
    DrawHintFooter(renderer_, body_, m.FooterHints(), w / 2, h - S(26), S(26), w - 2 * S(24), ui::kColumnLabel);
    EndFrame();
}
