// The smaller heads-up panels of the match, drawn in the skin's panels the
// way the scoreboard's banners are: each side's line chip under the bar, the
// penalty chips with the box clocks, the flank panels beside the bar, the
// injury flashes and the goal panel. The words come from hudPanels.h; these
// drawers only read the match and paint.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/assetStore.h"
#include "match/overlays/flashTexts.h"
#include "match/overlays/hudLayout.h"
#include "rink/draw/hudDraw.h"
#include "match/overlays/hudPanels.h"
#include "match/overlays/hudFacts.h"
#include "rink/screen/rinkState.h"
#include "ui/palette.h"
#include "ui/textDraw.h"
#include "match/officiating/penaltyBox.h"
#include "match/overlays/pauseMenu.h"
#include "match/rinkHumans.h"
#include "match/rinkModelTactics.h"
#include "match/rinkLifecycle.h"

namespace {

// Works out what each small panel says from the match, fits the longer texts to the room there is
// and paints them in the skin's panels. Where both sides are drawn, one loop serves them, with
// false for away and true for home. PenaltyChips is the single place where penalty chips are
// measured: RenderPenaltyHud paints its boxes and TagCovers reports them, so the covered areas
// follow what is drawn. The injury and goal panels have no skin panel of their own and borrow the
// banner's, placed anew in design pixels.
hud::Rgb RgbOf(const std::uint8_t c[3]) { return hud::Rgb{c[0], c[1], c[2]}; }

// Some tones share a colour, such as Requested, You and Goalie. Plain leaves the switch for the
// white below, as would a value with no case of its own.
SDL_Color ToneColour(hud::Tone tone, Uint8 alpha = 255) {
    switch (tone) {
        case hud::Tone::Requested: return ui::WithAlpha(ui::kSkyBlue, alpha);
        case hud::Tone::Changing: return ui::WithAlpha(ui::kGold, alpha);
        case hud::Tone::Expiring: return ui::WithAlpha(ui::kToneExpiring, alpha);
        case hud::Tone::Header: return ui::WithAlpha(ui::kToneHeader, alpha);
        case hud::Tone::Star: return ui::WithAlpha(ui::kToneStar, alpha);
        case hud::Tone::Superstar: return ui::WithAlpha(ui::kGold, alpha);
        case hud::Tone::You: return ui::WithAlpha(ui::kSkyBlue, alpha);
        case hud::Tone::Injury: return ui::WithAlpha(ui::kToneInjury, alpha);
        case hud::Tone::Goalie: return ui::WithAlpha(ui::kSkyBlue, alpha);
        case hud::Tone::Plain: break;
    }
    return ui::WithAlpha(ui::kWhite, alpha);
}

// A pixel length as design pixels of the 1080-high layout, rounded up.
std::int32_t DesignOf(int pixels, int height) {
    // A height of zero or less cannot be divided by, so the length comes back unchanged. Otherwise
    // this is a ceiling: 21 pixels at height 720 are 31.5 design pixels and give (22680 + 719) /
    // 720 = 32.
    if (height <= 0) return pixels;
    return static_cast<std::int32_t>((static_cast<std::int64_t>(pixels) * 1080 + height - 1) / height);
}

// A chip centred on x, hanging from the top of the window at design y.
HudPanel CentredRow(const HudPanel& base, std::int32_t y, std::int32_t h) {
    // Works on a copy, so the skin's panel stays as loaded. The copy keeps the fill, font and ink
    // settings, while place, growth and alignment are replaced.
    HudPanel p = base;
    p.rect = HudRect{static_cast<std::int32_t>(HudAnchor::TopCenter), 0, y, 0, h};
    p.barRelative = false;
    p.growLeft = false;
    p.growCentered = true;
    p.text.align = static_cast<std::int32_t>(HudAlign::Center);
    return p;
}

// A chip row's design height: the skin's, or more to hold the font, never
// more than the whole layout.
std::int32_t RowHeight(const HudPanel& panel, TTF_Font* font, int height, int padding) {
    // With a skin height of 30, a 24 pixel font at height 720 and padding 10, the font needs 36 +
    // 10 = 46, so the row is 46 high.
    return std::clamp<std::int32_t>(std::max<std::int32_t>(panel.rect.h, DesignOf(FontHeight(font), height) + padding), 0,
                                    1080);
}

// The texture of a skin panel's image, looked up each frame; null without one.
SDL_Texture* PanelImage(norvik::AssetStore* store, const HudPanel& panel) {
    if (store == nullptr || panel.image.empty()) return nullptr;
    return store->GetTexture(hud::ImageKey(panel.image));
}

// The function returned holds the font pointer, so it must not be used after the font is closed.
// With a null font it measures any text as 0.
hud::Measure MeasureWith(TTF_Font* font) {
    return [font](const std::string& s) { return font != nullptr ? TextWidth(font, s) : 0; };
}

}  // namespace

// A side whose line text is empty gets no chip, since DrawHudChip returns before painting.
void RinkState::RenderLineHud() {
    const int W = logicalWidth(), H = logicalHeight();
    const hud::Fonts fonts{hudFonts[0], hudFonts[1], hudFonts[2]};
    const hud::Box bar = hud::Resolve(screen_.hud.bar.rect, W, H);
    for (const bool side : {false, true}) {
        const HudPanel& panel = side ? screen_.hud.lineHome : screen_.hud.lineAway;
        if (!hud::PanelShown(panel, W)) continue;
        const hud::ToneText t = hud::LineChipText(rink::LineChipOf(model_, side));
        DrawHudChip(renderer_, hudFills, panel, bar, PanelImage(store_, panel), fonts.For(panel.text.font), t.text,
                    ToneColour(t.tone), RgbOf(side ? screen_.homeHudColor : screen_.awayHudColor), H, W);
    }
}

// Gives at most one chip per side, away first, and none in a practice drill. The boxes are worked
// out afresh on each call, so painter and covers agree as long as the match, skin, fonts and
// window size do not change between their calls.
std::vector<RinkState::PenaltyChip> RinkState::PenaltyChips() const {
    std::vector<PenaltyChip> chips;
    if (model_.setup.practiceDrill != 0) return chips;
    const int W = logicalWidth(), H = logicalHeight();
    const hud::Fonts fonts{hudFonts[0], hudFonts[1], hudFonts[2]};
    const hud::Box bar = hud::Resolve(screen_.hud.bar.rect, W, H);
    for (const bool side : {false, true}) {
        const HudPanel& panel = side ? screen_.hud.penaltyHome : screen_.hud.penaltyAway;
        const PenaltyBox& box = rink::BoxOf(model_.world, side);
        if (box.entries.empty() || !hud::PanelShown(panel, W)) continue;
        const std::vector<hud::BoxedPlayer> boxed = rink::BoxedPlayersOf(model_, side);
        const std::string label = rink::AbbrOf(model_.setup, side);
        const hud::ToneText t = hud::PenaltyChipText(label, boxed);
        TTF_Font* font = fonts.For(panel.text.font);
        // A side's text gets less than half the window, so a long list of boxed players is not
        // given the other side's half.
        std::string fitted = hud::FitWidth(t.text, W / 2 - hud::Scale(40, H), MeasureWith(font));
        if (fitted.empty()) continue;
        const hud::Box chip =
            hud::ChipBox(panel, bar, font != nullptr ? TextWidth(font, fitted) : 0, FontHeight(font), H, W);
        // The chip was measured above because fitted is moved from here and must not be read
        // afterwards. An expiring penalty takes its tone's colour, the rest the common penalty
        // ink.
        chips.push_back(PenaltyChip{side, std::move(fitted),
                                    t.tone == hud::Tone::Expiring ? ToneColour(t.tone) : ui::kPenaltyChip, chip});
    }
    return chips;
}

void RinkState::RenderPenaltyHud() {
    const int H = logicalHeight();
    const hud::Fonts fonts{hudFonts[0], hudFonts[1], hudFonts[2]};
    for (const PenaltyChip& chip : PenaltyChips()) {
        const HudPanel& panel = chip.side ? screen_.hud.penaltyHome : screen_.hud.penaltyAway;
        DrawHudChipAt(renderer_, hudFills, panel, chip.box, PanelImage(store_, panel), fonts.For(panel.text.font),
                      chip.text, chip.ink, RgbOf(chip.side ? screen_.homeHudColor : screen_.awayHudColor), H);
    }
}

// Reports the areas the HUD occupies: a strip across the full width, hudTopRows high, if there is
// one, then the penalty boxes. The list can be empty.
std::vector<hud::Box> RinkState::TagCovers() const {
    std::vector<hud::Box> covers;
    if (hudTopRows > 0) covers.push_back(hud::Box{0, 0, logicalWidth(), hudTopRows});
    for (const PenaltyChip& chip : PenaltyChips()) covers.push_back(chip.box);
    return covers;
}

// For each side, lists the skaters on the ice and the goalie, turns them into rows, sizes the
// plate from the row count and then writes the rows. The plate must come first, as the text lies
// on it.
void RinkState::RenderFlankHud() {
    const int W = logicalWidth(), H = logicalHeight();
    TTF_Font* font = hudFonts[2];
    const int lineH = font != nullptr ? FontHeight(font) : hud::Scale(20, H);
    const int pad = hud::Scale(8, H);
    for (const bool side : {false, true}) {
        const HudPanel& panel = side ? screen_.hud.flankHome : screen_.hud.flankAway;
        if (!hud::PanelShown(panel, W)) continue;
        std::vector<hud::FlankPlayer> players;
        players.reserve(6);
        const OnIceSkater* team = rink::SkatersOf(model_.world, side);
        for (int i = 0; i < 5; ++i) {
            // A negative id is an empty slot. Boxed players are left out as well, so a side may
            // have fewer than five skater rows.
            if (team[i].playerId < 0 || rink::IsBoxed(model_, side, i)) continue;
            hud::FlankPlayer p;
            p.position = rink::SlotLabel(i);
            p.name = rink::PlayerName(model_, side, i);
            p.starTier = team[i].starTier;
            p.human = rink::DrivenHere(model_, side, i);
            // Id and side must both match. The loop runs on to the end, so the last matching line
            // counts; with no match p.skater keeps its initial value.
            for (const PlayerStatLine& l : model_.world.stats.skaters)
                if (l.id == team[i].playerId && l.home == side) p.skater = l;
            players.push_back(std::move(p));
        }
        const std::int32_t starter = side ? model_.goalies.homeStarterIndex : model_.goalies.awayStarterIndex;
        const Roster& roster = rink::RosterOf(model_.setup, side);
        // The starter must be 0 or 1 and lie inside the roster before it is used as an index;
        // otherwise the side simply gets no goalie row.
        if ((starter == 0 || starter == 1) && static_cast<std::size_t>(starter) < roster.goalies.size()) {
            hud::FlankPlayer g;
            g.position = "G";
            g.goalie = true;
            g.name = rink::GoalieName(model_, side);
            g.starTier = side ? model_.setup.homeGoalieStarTier : model_.setup.awayGoalieStarTier;
            const std::int32_t id = roster.goalies[static_cast<std::size_t>(starter)].id;
            for (const GoalieStatLine& l : model_.world.stats.goalies)
                if (l.id == id && l.home == side) g.keeper = l;
            players.push_back(std::move(g));
        }
        const std::string label = rink::AbbrOf(model_.setup, side);
        // The page of figures is picked from the game clock, not from a timer kept here.
        const std::vector<hud::ToneText> rows =
            hud::FlankRows(label, rink::StrategyNameForSide(model_.setup, side), players, screen_.hud.flankStats,
                           hud::FlankPage(model_.world.clock.seconds));

        // The plate grows downwards to hold every row.
        const hud::Box b = hud::FlankPlate(panel, lineH, static_cast<int>(rows.size()), W, H);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        const SDL_Rect plate{b.x, b.y, b.w, b.h};
        const hud::Rgb club = RgbOf(side ? screen_.homeHudColor : screen_.awayHudColor);
        const hud::Rgb fill = panel.teamColor ? club : hud::Rgb{panel.fill.r, panel.fill.g, panel.fill.b};
        SDL_Texture* image = PanelImage(store_, panel);
        if (image != nullptr) SDL_RenderCopy(renderer_, image, nullptr, &plate);
        else hudFills.Fill(renderer_, plate, SDL_Color{fill.r, fill.g, fill.b, panel.fill.a});
        // Without a font the plate stays empty, and the loop goes on so that the other side is
        // still drawn.
        if (font == nullptr) continue;
        // Padding comes off both sides but the text inset once: a plate 300 wide with pad 8 and
        // inset 4 leaves 300 - 16 - 4 = 280.
        const int room = b.w - 2 * pad - hud::Scale(panel.text.x, H);
        const hud::Measure measure = MeasureWith(font);
        int y = b.y + pad + hud::Scale(panel.text.y, H);
        for (const hud::ToneText& row : rows) {
            const std::string text = hud::FitWidth(row.text, room, measure);
            SDL_Color ink{panel.text.color.r, panel.text.color.g, panel.text.color.b, panel.text.color.a};
            // With gameColor each row is inked by its own tone; automatic ink is the same for the
            // whole plate, as it depends on the fill alone.
            if (panel.text.gameColor) {
                ink = ToneColour(row.tone);
            } else if (panel.text.autoColor) {
                const hud::Rgb c = hud::LegibleOn(fill);
                ink = SDL_Color{c.r, c.g, c.b, 255};
            }
            const int w = TextWidth(font, text);
            int x = b.x + pad + hud::Scale(panel.text.x, H);
            if (panel.text.align == 2) x = b.x + b.w - pad - hud::Scale(panel.text.x, H) - w;
            else if (panel.text.align == 1) x = b.x + b.w / 2 - w / 2;
            ::DrawTextA(renderer_, font, text, x, y, ink);
            // Rows advance by the same lineH the plate was sized with; changing one without the
            // other would push text off the plate.
            y += lineH;
        }
    }
}

void RinkState::RenderInjuryFlash() {
    const int W = logicalWidth(), H = logicalHeight();
    if (!hud::PanelShown(screen_.hud.banner, W)) return;
    const hud::Fonts fonts{hudFonts[0], hudFonts[1], hudFonts[2]};
    TTF_Font* font = fonts.For(screen_.hud.banner.text.font);
    const std::vector<hud::FlashShown> shown = hud::FlashesShown(model_.banners.injuryFlashes, 3);
    SDL_Texture* image = PanelImage(store_, screen_.hud.banner);
    const hud::Box bar = hud::Resolve(screen_.hud.bar.rect, W, H);
    const std::int32_t h = RowHeight(screen_.hud.banner, font, H, 10);
    // Flashes stand at least 6 design pixels apart: with h = 34, a skin step of 30 becomes 40 and
    // one of 50 stays. std::clamp needs its upper bound not below its lower, hence the inner max:
    // at h = 1080 the lower bound is already 1086.
    const std::int32_t step =
        std::clamp<std::int32_t>(screen_.hud.bannerStep, h + 6, std::max<std::int32_t>(h + 6, 1080));
    // Over the upper middle of the ice, clear of the scoreboard and its banners.
    std::int32_t y = 330;
    for (const hud::FlashShown& f : shown) {
        HudPanel panel = CentredRow(screen_.hud.banner, y, h);
        // The plate fades with its text: a fill alpha of 200 at flash alpha 128 gives 25600 / 255
        // = 100. The panel is a new copy in each round, so the fade does not build up.
        panel.fill.a = static_cast<std::uint8_t>(panel.fill.a * f.alpha / 255);
        const std::string text = hud::FitWidth(f.text, W - hud::Scale(80, H), MeasureWith(font));
        DrawHudChip(renderer_, hudFills, panel, bar, image, font, text, ToneColour(f.tone, f.alpha),
                    RgbOf(screen_.awayHudColor), H, W);
        y += step;
    }
}

// Resolves the scorer and assistants, has their texts made, then hangs up to three centred rows
// downwards from design height 640: the goal, the assists and the totals.
void RinkState::RenderGoalHud() {
    const int W = logicalWidth(), H = logicalHeight();
    if (!hud::PanelShown(screen_.hud.banner, W)) return;
    const bool side = model_.celebration.scorerSide;
    const SeasonTeamLines& lines = side ? model_.setup.config.homeSeasonLines : model_.setup.config.awaySeasonLines;
    // Follows an on-ice slot from 0 to 4 to a player id and on to the roster. On false, out is
    // left untouched, so callers must test the result before using it.
    const auto party = [&](int index, hud::GoalParty& out) {
        if (index < 0 || index > 4) return false;
        const std::int32_t id = rink::SkatersOf(model_.world, side)[index].playerId;
        const Player* p = rink::FindRosterPlayerById(model_.setup, side, id);
        if (id < 0 || p == nullptr) return false;
        PlayerStatLine game;
        for (const PlayerStatLine& l : model_.world.stats.skaters)
            if (l.id == id && l.home == side) game = l;
        out.name = p->name;
        // The season line is found by jersey and name, while the line of this game was found by id
        // and side. Without a line in this game, a fresh one is merged.
        out.shown = MergeSkaterGame(hud::FindSeasonSkater(lines, p->jersey, p->name), game);
        return true;
    };
    hud::GoalParty scorer;
    const bool hasScorer = party(model_.celebration.scorerIndex, scorer);
    std::vector<hud::GoalParty> assistants;
    // Assists count only beside a known scorer, and an index outside 0 to 4 is skipped, so an
    // unused slot adds no one.
    for (const std::int32_t a : model_.celebration.assistIndex) {
        hud::GoalParty p;
        if (hasScorer && party(a, p)) assistants.push_back(std::move(p));
    }
    const std::string label = rink::AbbrOf(model_.setup, side);
    const hud::GoalPanelText t = hud::GoalPanelTexts(label, hasScorer ? &scorer : nullptr, assistants, lines.valid);

    TTF_Font* large = hudFonts[1];
    TTF_Font* small = hudFonts[0];
    const hud::Box bar = hud::Resolve(screen_.hud.bar.rect, W, H);
    const hud::Rgb club = RgbOf(side ? screen_.homeHudColor : screen_.awayHudColor);
    SDL_Texture* image = PanelImage(store_, screen_.hud.banner);
    const int room = W - hud::Scale(80, H);
    const std::int32_t bigH = RowHeight(screen_.hud.banner, large, H, 12);
    const std::int32_t rowH = RowHeight(screen_.hud.banner, small, H, 10);
    std::int32_t y = 640;
    // The scorer's line on his club's colour, the others on the banner plate.
    HudPanel goal = CentredRow(screen_.hud.banner, y, bigH);
    goal.teamColor = screen_.hud.teamColors;
    // Half of the 12 padding passed to RowHeight above, so that the text has the same space over
    // and under it when the font sets the height.
    goal.text.y = 6;
    const hud::Rgb ink = goal.teamColor ? hud::LegibleOn(club) : hud::Rgb{255, 255, 255};
    DrawHudChip(renderer_, hudFills, goal, bar, image, large, hud::FitWidth(t.goal, room, MeasureWith(large)),
                SDL_Color{ink.r, ink.g, ink.b, 255}, club, H, W);
    y += bigH + 4;
    // An empty row is skipped without moving y, so the totals move up when there are no assists to
    // show. With bigH 60 and rowH 34, the rows hang at 640, 704 and 742.
    for (const std::string* row : {&t.assists, &t.totals}) {
        if (row->empty()) continue;
        const HudPanel panel = CentredRow(screen_.hud.banner, y, rowH);
        DrawHudChip(renderer_, hudFills, panel, bar, image, small, hud::FitWidth(*row, room, MeasureWith(small)),
                    ui::kGrey235, club, H, W);
        y += rowH + 4;
    }
}
