// The prospect signing screen: construction, keys through the model, the
// card, the cash sound and drawing.
#include "screens/draft/prospectSigningState.h"

#include <algorithm>

#include "engine/audio.h"
#include "engine/soundFiles.h"
#include "franchise/franchise.h"
#include "ui/legend.h"
#include "ui/legendText.h"
#include "ui/palette.h"
#include "ui/textDraw.h"

namespace {

// Runs the signing screen around ProspectSigningModel, which owns the rows, the cursor and the
// phase. processInput passes each polled frame to the model and acts on the outcome: the cash
// sound, a player card or a pop. render draws two phases from one table, marks and expected
// effects before signing and each row's result afterwards, told apart by the model's applied(). It
// also tells the model how many rows fit, so the scroll position is settled while drawing.
constexpr audio::SfxImportance kCashImportance = 1;

}  // namespace

// The franchise is held by reference and changed in place by the model, so it must outlive the
// screen. The columns supply the left edges; the header texts drawn come from the model, since the
// first and last change with the phase.
ProspectSigningState::ProspectSigningState(const ScreenContext& context, Franchise& franchise,
                                           AffiliationMap affiliations, int32_t year, int32_t day)
    : DecisionScreen(context, DecisionScreenKind::ProspectSigning),
      franchise_(franchise),
      columns_{{"SIGN", 0.0100f}, {"PLAYER", 0.0634f}, {"POS", 0.3251f}, {"AGE", 0.3681f},
               {"OVR", 0.4111f},  {"FROM", 0.4541f},   {"TO", 0.6742f},  {"EFFECT", 0.8943f}},
      model_(std::make_unique<ProspectSigningModel>(franchise, std::move(affiliations), year, day)) {
    // The model already exists at this point, having been made in the initialiser list, so the
    // callback can fill its rows.
    FinishFrame([this] { model_->BuildRows(); });
}

ProspectSigningState::~ProspectSigningState() = default;

// For callers that sign without a key press. The key path gets its sound from cashSound in
// processInput instead, so one signing doesn't play it twice.
void ProspectSigningState::Apply() {
    if (model_->Apply()) AudioSystem().play(Sfx::CashRegister, kCashImportance);
}

void ProspectSigningState::processInput() {
    InputState in;
    // A frame that PollFrame turns down never reaches the model.
    if (!PollFrame(in)) return;
    const ProspectSigningOutcome out = model_->Handle(FrameButtonsOf(in));
    // Set only in the frame in which Apply signed at least one prospect; a round of passes or
    // refusals stays silent.
    if (out.cashSound) AudioSystem().play(Sfx::CashRegister, kCashImportance);
    if (out.openCard) {
        OpenCardForCursor();
        return;
    }
    if (out.pop) machine_.popState();
}

void ProspectSigningState::OpenCardForCursor() {
    const auto& rows = model_->rows();
    const int cursor = model_->cursor();
    // Covers an empty list, where the cursor rests on 0 with no row behind it.
    if (cursor < 0 || cursor >= static_cast<int>(rows.size())) return;
    const Row& row = rows[static_cast<size_t>(cursor)];
    CardFacts facts;
    facts.key = row.offer.key;
    facts.name = row.name;
    facts.position = row.position;
    // The id is the offer's raw club, empty for a free agent, while the name is the label made for
    // display, "FREE AGENT" in that case.
    facts.clubId = row.offer.currentClub;
    facts.clubName = row.fromLabel;
    facts.league = row.offer.currentLeague;
    facts.keepClub = true;
    OpenCard(facts, &franchise_);
}

void ProspectSigningState::render() {
    if (renderer_ == nullptr) return;
    BeginFrame();
    // Without the body font no table can be drawn, but the frame that was begun is still ended.
    // The title and small fonts are optional and checked where they are used.
    if (body_ == nullptr) {
        EndFrame();
        return;
    }
    const ProspectSigningModel& m = *model_;
    const int w = width_;
    const int h = height_;
    const bool results = m.applied();
    if (title_ != nullptr) DrawTextCentered(renderer_, title_, m.TitleText(), w / 2, h / 20, ui::kWhite);
    DrawTextCentered(renderer_, body_, m.SummaryText(), w / 2, h / 20 + S(46),
                     results ? ui::kPanelGold : ui::kMoneyCyan);

    const int header = h / 7 + S(34);
    const std::vector<std::string> labels = m.HeaderLabels();
    // Turns a column's fraction into pixels and drops the remainder: at a width of 1280, POS at
    // 0.3251 starts at pixel 416.
    auto columnX = [&](size_t c) { return static_cast<int>(static_cast<float>(w) * columns_[c].x); };
    for (size_t c = 0; c < columns_.size(); ++c)
        ::DrawTextA(renderer_, body_, labels[c], columnX(c), header, ui::kColumnLabel);
    const int x0 = static_cast<int>(static_cast<float>(w) * 0.01f);
    const int firstRow = header + S(30);
    const int rowH = std::max(1, S(26));
    FillRectBlended(renderer_, SDL_Rect{x0 - S(6), firstRow - S(6), w - x0 - S(16), 1}, ui::kTableRule);
    // The height kept free at the bottom depends on the phase. At height 720 with S leaving
    // numbers unchanged, the first row is at 166, so marking has (720 - 166 - 132) / 26 = 16 rows.
    // At least one row is shown in any window.
    const int visible = std::max(1, (h - firstRow - S(results ? 122 : 132)) / rowH);
    // Must come before the loop reads m.scroll(). m refers to the same model, so it sees the new
    // position at once.
    model_->ScrollToCursor(visible);

    const auto& rows = m.rows();
    for (int i = m.scroll(); i < static_cast<int>(rows.size()) && i < m.scroll() + visible; ++i) {
        const Row& row = rows[static_cast<size_t>(i)];
        const int y = firstRow + (i - m.scroll()) * rowH;
        if (i == m.cursor())
            FillRectBlended(renderer_, SDL_Rect{x0 - S(6), y - S(2), w - x0 - S(16), rowH - S(3)}, ui::kCursorBar);
        // The first column is filled only while marking; afterwards its header is blank as well.
        if (!results)
            ::DrawTextA(renderer_, body_, row.marked ? "[X]" : "[ ]", columnX(0), y,
                        row.marked ? ui::kStatusOkColour : ui::kColumnLabel);
        ::DrawTextA(renderer_, body_, row.name, columnX(1), y, ui::kGrey225);
        ::DrawTextA(renderer_, body_, row.position, columnX(2), y, row.goalie ? ui::kPanelGold : ui::kGrey225);
        ::DrawTextA(renderer_, body_, std::to_string(row.age), columnX(3), y, ui::kGrey225);
        ::DrawTextA(renderer_, body_, std::to_string(row.overall), columnX(4), y, ui::kPanelGold);
        ::DrawTextA(renderer_, body_, row.fromLabel, columnX(5), y, ui::kSlate160);
        ::DrawTextA(renderer_, body_, row.toLabel, columnX(6), y, ui::kGrey225);
        if (results) {
            // Indexed by the result, so the order must follow the Result enum: signed, no room,
            // already, gone, passed. The clamp keeps any other value inside the array.
            const SDL_Color colours[] = {ui::kStatusOkColour, ui::kStatusErrorColour, ui::kMoneyCyan,
                                         ui::kStatusErrorColour, ui::kSlate160};
            ::DrawTextA(renderer_, body_, ProspectSigningModel::ResultText(row.result), columnX(7), y,
                        colours[std::clamp(row.result, 0, 4)]);
        } else {
            ::DrawTextA(renderer_, body_, ProspectSigningModel::EffectText(row.effect), columnX(7), y,
                        row.effect == ProspectSigningModel::kDisplaces ? ui::kProspectAmber : ui::kSlate160);
        }
    }
    if (rows.empty()) DrawTextCentered(renderer_, body_, "NO PROSPECTS TO SIGN THIS SUMMER", w / 2, h / 2, ui::kSlate160);

    if (!results) {
        // These explanations are dropped when the small font is missing; the key hints below use
        // the body font and still appear.
        if (small_ != nullptr) {
            DrawTextCentered(renderer_, small_,
                             "ACTIVE = AN OPEN SPOT    SCRATCHED = THE SCRATCHED LIST    DISPLACES = A TEAMMATE DROPS A TIER",
                             w / 2, h - S(96), ui::kColumnLabel);
            // The line follows the cursor row, and with no rows there is none to index.
            if (!rows.empty())
                DrawTextCentered(renderer_, small_, m.PassConsequence(rows[static_cast<size_t>(m.cursor())]), w / 2,
                                 h - S(78), ui::kProspectAmber);
        }
        DrawHintFooter(renderer_, body_, m.FooterHints(), w / 2, h - S(26), S(26), w - 2 * S(24), ui::kSlate160);
    } else {
        if (small_ != nullptr) {
            // Each explanation appears only if its count is above 0, so a round in which everyone
            // signed shows neither.
            if (m.alreadyCount() > 0)
                DrawTextCentered(renderer_, small_,
                                 "ALREADY = THEY HAD REACHED YOUR ORGANISATION ON THEIR OWN THIS OFF-SEASON. NOTHING WAS LOST.",
                                 w / 2, h - S(102), ui::kMoneyCyan);
            if (m.failedCount() > 0) {
                DrawTextCentered(renderer_, small_,
                                 "NO ROOM = THE CLUB HAD NOWHERE TO PUT THEM.   GONE = SIGNED AWAY OR RELEASED BEFORE YOU ANSWERED.",
                                 w / 2, h - S(82), ui::kProspectAmber);
                DrawTextCentered(renderer_, small_, "BOTH KEEP YOUR RIGHTS AND ARE OFFERED AGAIN NEXT OFF-SEASON.", w / 2,
                                 h - S(62), ui::kProspectAmber);
            }
        }
        // The hint names B alone, though the model also closes this phase on confirm.
        ui::DrawLegendText(renderer_, body_, ui::HintFor("B", "BACK TO THE HUB"), w / 2, h - S(40), ui::kSlate160, true);
    }
    EndFrame();
}
