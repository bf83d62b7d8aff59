// The deadline day's construction, clock, keys and drawing.
#include "screens/market/deadlineDayState.h"

#include <utility>

#include "franchise/franchise.h"
#include "league/teamRepository.h"
#include "ui/legendText.h"
#include "ui/palette.h"
#include "ui/screenArgument.h"
#include "ui/textDraw.h"
#include "ui/textFormat.h"

namespace {

// Puts the deadline day model on screen: it passes the keys and frames to the model and draws what
// the model's texts, feed and phase say. Update asks for a new picture only when the clock moves,
// and render picks the intro or the day page by phase. Opening the trades screen leaves the clock
// stopped underneath, and resume then has the model pick up whatever was traded there.
constexpr int kTablePoints = 18;

// Any other text, an empty one included, gets the slate of the STANDING PAT legend.
SDL_Color StanceColour(const std::string& stance) {
    if (stance == "BUYING") return ui::kDeskBuying;
    if (stance == "SELLING") return ui::kDeskSelling;
    return ui::kSlate160;
}

}  // namespace

// The trades function holds the franchise by reference and asks it anew on each call, so the
// franchise must outlive this screen and later trades are seen. It copies the parameter day rather
// than reading day_, because model_ is built before day_ and calls the function while being
// constructed.
DeadlineDayState::DeadlineDayState(const ScreenContext& context, Franchise& franchise, DeadlineDayResult result,
                                   int32_t, SeasonCalendar calendar, int32_t day)
    : DecisionScreen(context, DecisionScreenKind::DeadlineDay),
      franchise_(franchise),
      model_(std::move(result), [](const std::string& club) { return ClubNameFor(club); },
             [&franchise, day] { return TradesOfTheDay(franchise, SeasonYear(franchise), day); }),
      calendar_(calendar),
      day_(day) {
    FinishFrame(nullptr);
}

void DeadlineDayState::resume() {
    DecisionScreen::resume();
    // This adds rows without touching the phase, so a stopped clock stays stopped until Start is
    // pressed.
    model_.TakeInNewTrades();
}

void DeadlineDayState::processInput() {
    FrameButtons keys;
    if (!PollKeys(keys)) return;
    const DeadlineDayOutcome out = model_.Handle(keys);
    // Handle sets openTrades only while the clock is stopped and pop only at the buzzer, so the
    // two never compete.
    if (out.openTrades) {
        OpenTrades();
        return;
    }
    if (out.pop) machine_.popState();
}

void DeadlineDayState::update() {
    // The model returns true once in 50 running frames, which spares a redraw for the 49 between.
    if (model_.Update()) PictureChanged();
}

// The desk gets a pointer to the same franchise the model's trades are read from, which is how a
// deal recorded there can reach the feed on return.
void DeadlineDayState::OpenTrades() { PushTo(ScreenRoute::Trades, TradeDesk{&franchise_, calendar_, day_}); }

void DeadlineDayState::render() {
    if (renderer_ == nullptr) return;
    BeginFrame();
    // Without a body font the page stays blank, but EndFrame still runs to match BeginFrame. A
    // missing title font costs only the title.
    if (body_ != nullptr) {
        if (title_ != nullptr) DrawTextCentered(renderer_, title_, "TRADE DEADLINE", width_ / 2, height_ / 20, ui::kGrey235);
        if (model_.phase() == DeadlineDayModel::kIntro)
            DrawIntro();
        else
            DrawDay();
    }
    EndFrame();
}

void DeadlineDayState::DrawIntro() {
    const int cx = width_ / 2;
    const int third = height_ / 3;
    DrawTextCentered(renderer_, body_, "THE LEAGUE DOES BUSINESS FROM 7:00 AM UNTIL THE 3:00 PM BUZZER", cx, third,
                     ui::kSlate170);
    DrawTextCentered(renderer_, body_, model_.CountsLine(), cx, third + S(40), ui::kMoneyCyan);
    DrawTextCentered(renderer_, body_, "BUY: LAST CHANCE   SELL: CASH IN BEFORE FREE AGENCY", cx, third + S(68),
                     ui::kMoneyCyan);
    DrawTextCentered(renderer_, body_, "SIT THROUGH THE DAY?", cx, height_ / 2 + S(10), ui::kPanelGold);
    // The model's KeyHints has nothing for the intro, so these two choices must match what Handle
    // does in that phase: A starts the clock, B goes straight to the buzzer.
    DrawTextCentered(renderer_, body_, ui::NameButtons("A  WATCH IT UNFOLD      B  JUST SHOW ME THE DEALS", {"A", "B"}),
                     cx, height_ / 2 + S(50),
                     ui::kGrey235);
}

void DeadlineDayState::DrawDay() {
    const int cx = width_ / 2;
    const int top = height_ / 20;
    DrawTextCentered(renderer_, body_, model_.ClockText(), cx, top + S(58),
                     model_.ClockIsBuzzer() ? ui::kPanelGold : ui::kMoneyCyan);
    DrawTextCentered(renderer_, body_, model_.CountText(), cx, top + S(88), ui::kSlate170);
    TTF_Font* small = ScaledFont(kTablePoints, height_, store_);
    // If the small font cannot be had, the legend and the table are left out, while the clock, the
    // deal count and the key line still appear.
    if (small != nullptr) {
        ::DrawTextA(renderer_, small, "BUYING", cx - S(150), top + S(116), ui::kDeskBuying);
        ::DrawTextA(renderer_, small, "SELLING", cx, top + S(116), ui::kDeskSelling);
        ::DrawTextA(renderer_, small, "STANDING PAT", cx + S(150), top + S(116), ui::kSlate160);
    }

    const DeadlineFeedLayout table = DeadlineFeedLayoutFor(width_, height_);
    const std::string empty = model_.EmptyFeedText();
    // The model returns an empty text as soon as the feed has a row, so this line and the rows
    // never overlap.
    if (!empty.empty()) DrawTextCentered(renderer_, body_, empty, cx, height_ / 2, ui::kColumnLabel);
    if (small != nullptr) {
        static constexpr const char* kHeads[5] = {"TIME", "CLUB", "GETS", "CLUB", "GETS"};
        for (int c = 0; c < 5; ++c)
            ::DrawTextA(renderer_, small, kHeads[c], table.columnX[c], table.top - table.rowHeight, ui::kColumnLabel);
        // Cells are measured in the body font, as the columns were laid out for it.
        auto fit = [&](const std::string& text, int column) {
            return ui::FitWidth(text, table.CellRoom(column), [this](const std::string& s) { return TextWidth(body_, s); });
        };
        const auto& feed = model_.feed();
        // The feed is newest first, so once it outgrows the table the oldest deals drop off the
        // bottom.
        for (int i = 0; i < table.visibleRows && i < static_cast<int>(feed.size()); ++i) {
            const FeedRow& row = feed[static_cast<size_t>(i)];
            // The latest deal is gold, the next three are bright and the older ones dim. The club
            // cells take their stance colour instead.
            const SDL_Color colour = i == 0 ? ui::kPanelGold : i <= 3 ? ui::kGrey235 : ui::kSlate170;
            const int y = table.top + i * table.rowHeight;
            ::DrawTextA(renderer_, small, fit(row.time, 0), table.columnX[0], y, colour);
            ::DrawTextA(renderer_, small, fit(row.clubB, 1), table.columnX[1], y, StanceColour(row.clubBStance));
            ::DrawTextA(renderer_, small, fit(row.clubBGets, 2), table.columnX[2], y, colour);
            ::DrawTextA(renderer_, small, fit(row.clubA, 3), table.columnX[3], y, StanceColour(row.clubAStance));
            ::DrawTextA(renderer_, small, fit(row.clubAGets, 4), table.columnX[4], y, colour);
        }
    }
    DrawTextCentered(renderer_, body_, model_.KeyLine(), cx, height_ - S(40), ui::kColumnLabel);
    if (model_.phase() == DeadlineDayModel::kStopped)
        DrawTextCentered(renderer_, body_, "-- CLOCK STOPPED --", cx, height_ - S(70), ui::kPanelGold);
}
