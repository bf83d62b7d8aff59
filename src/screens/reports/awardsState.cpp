// The awards screen: construction, keys, and drawing the tab on show.
#include "screens/reports/awardsState.h"

#include <utility>

#include "engine/gameStateMachine.h"
#include "ui/legend.h"
#include "ui/menuRows.h"
#include "ui/palette.h"
#include "ui/screenArgument.h"
#include "ui/textDraw.h"

// Connects the awards model to a report screen. The constructor moves the season, its tables and
// the archive reader into model_, then binds the public references to fields of that same model,
// so they show each rebuild without copying. Index loading comes before the row building, and
// fonts come last. On each input pass the polled keys go to the model, and the outcome it returns
// decides what the screen does.
AwardsState::AwardsState(const ScreenContext& context, Season season, SeasonStatTable regularStats,
                         SeasonStatTable playoffStats, bool pushed, std::string ownLeague, Franchise* franchise,
                         AwardsArchiveReader archive)
    : ReportState(context, "AwardsState"),
      model_(std::move(season), std::move(regularStats), std::move(playoffStats), pushed, std::move(ownLeague),
             franchise, context.width, context.height,
             [height = context.height, store = context.store](const std::string& text, int pt) {
                 // Measures with its own copies of the height and store, because the model is
                 // constructed before LoadFonts has run for this screen.
                 return TextWidth(ScaledFont(pt, height, store), text);
             },
             std::move(archive)),
      seasonYears(model_.seasonYears),
      leagues(model_.leagues),
      seasonIndex(model_.seasonIndex),
      leagueIndex(model_.leagueIndex),
      reconstructed(model_.reconstructed),
      awardRows(model_.awardRows),
      teamRows(model_.teamRows),
      hofRows(model_.hofRows),
      hofEmpty(model_.hofEmpty),
      tab(model_.tab) {
    LoadBackground();
    model_.LoadIndex();
    model_.BuildRows();
    model_.BuildHofRows();
    LoadFonts(20, 52);
    hintFont_ = ScaledFont(16, height_, store_);
    // Logged only when both main fonts loaded; render draws with smallFont_ when the hint font is
    // null.
    if (hintFont_ == nullptr && smallFont_ != nullptr && largeFont_ != nullptr)
        logger_.Err(className_ + ": failed to load font - " + SDL_GetError());
}

AwardsState::~AwardsState() { exited_ = true; }

bool AwardsState::onEnter() {
    entered_ = true;
    DropHeldButtons();
    return true;
}

bool AwardsState::onExit() {
    exited_ = true;
    return true;
}

void AwardsState::processInput() {
    AwardsOutcome out = model_.Handle(PollKeys());
    if (out.quit) {
        running_ = false;
        return;
    }
    // Quit, ceremony, card and leave are tested in that order, and each return keeps one pass to a
    // single action.
    if (out.ceremony) {
        PushTo(ScreenRoute::Ceremony, std::move(*out.ceremony));
        return;
    }
    if (out.card) {
        cardOpener_.Open(*this, std::move(out.card->subject), nullptr);
        return;
    }
    if (out.leave) Leave(model_.pushed);
}

void AwardsState::DrawBackground() { DrawReportBackground(215, model_.WatermarkClub()); }
