// The international cup board's drawing: banner, group tables, knockout
// bracket and the nation picker, over the geometry of ui/cupBoardLayout.h.
#include "screens/cup/cupBoardState.h"

#include <algorithm>
#include <cstdint>

#include "engine/assetStore.h"
#include "engine/paths.h"
#include "franchise/cupNextGame.h"
#include "ui/palette.h"
#include "ui/textDraw.h"

namespace {

// Draws the cup screens from the data passed in and a layout worked out again for the current
// window size. Tables, cards, banner and picker share a few helpers for boxes, text and flags;
// flags are loaded into the texture store at first use, and codes that fail are remembered. The
// backdrop goes its own way: picture, veil and emblem are composed off screen into one stored
// texture, or drawn layer by layer when that fails. ClearForCupBoard has to run before the rest,
// as a later clear would wipe what is drawn.
constexpr const char* kFlagTexturePrefix = "cupflag_";
constexpr const char* kFlagFolder = "./assets/gfx/flags/";
constexpr const char* kBackdropId = "cup_bg";
constexpr const char* kComposedId = "cup_backdrop";
constexpr const char* kBackdropPath = "./assets/gfx/default-bkg.jpg";
constexpr const char* kEmblemId = "menu_logo";
constexpr const char* kEmblemPath = "./assets/gfx/qel-emblem.png";
constexpr Uint8 kEmblemAlpha = 46;
// CupPickerGrid measures this at kNameSize to size the cells, so it should stay the widest name;
// FitName still fits each name to its cell.
constexpr const char* kLongestName = "GREAT BRITAIN";
constexpr int kNameSize = 20;
constexpr int kLabelSize = 15;
constexpr int kTitleSize = 22;
constexpr int kMainSize = 34;
constexpr Uint8 kIdleFlagAlpha = 170;
constexpr Uint8 kLoserFlagAlpha = 130;
constexpr Uint8 kBackdropVeil = 160;
// Sets the bright rows and the gold line in a group table. The bracket's waiting notice spells the
// same number out in words, so the two must change together.
constexpr int kQualifiers = 4;

SDL_Rect ToSdl(const ui::CupRect& r) { return SDL_Rect{r.x, r.y, r.w, r.h}; }

// The lower bound matters for a series stored with 0 wins needed: without it a score of 0 to 0
// would already count as decided.
int32_t WinsNeeded(const PlayoffSeries& s) { return std::clamp(s.winsNeeded, 1, 9); }

}  // namespace

// An unknown code comes out as Canada's name. The value is set again after a failed lookup, so the
// fallback does not depend on what the lookup left in it.
std::string NationName(const std::string& code) {
    Nationality nation = Nationality::CAN;
    if (!TryNationalityFromCode(code, nation)) nation = Nationality::CAN;
    return NationalityName(nation);
}

// Unlike NationName there is no fallback country: an unknown code gives an empty path, which
// CupFlag takes as no flag to load.
std::string CupFlagPath(const std::string& code) {
    Nationality nation = Nationality::CAN;
    if (!TryNationalityFromCode(code, nation)) return "";
    std::string lower = code;
    // Changes A to Z only and by plain arithmetic, so the file name does not depend on the locale.
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return std::string(kFlagFolder) + lower + ".png";
}

void CupBoardState::CupFill(const ui::CupRect& rect, SDL_Color colour) { FillRectBlended(renderer_, ToSdl(rect), colour); }

void CupBoardState::CupFrame(const ui::CupRect& rect, SDL_Color colour) {
    // Outlines use the renderer's current blend mode; without this the alpha in the colour could
    // be ignored.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SetDrawColour(renderer_, colour);
    const SDL_Rect r = ToSdl(rect);
    SDL_RenderDrawRect(renderer_, &r);
}

CupPickerGridLayout CupBoardState::CupPickerGrid() const {
    return ui::CupPickerGridFor(width_, height_, CupTextWidth(kLongestName, kNameSize));
}

// Returns null when there is no flag to draw, and DrawCupFlag then leaves the place empty. The set
// of missing codes is checked before the store, so a flag that failed once does not send every
// frame back to the disk.
SDL_Texture* CupBoardState::CupFlag(const std::string& code) {
    if (code.empty() || missingFlags.count(code) != 0 || store_ == nullptr) return nullptr;
    const std::string id = kFlagTexturePrefix + code;
    if (SDL_Texture* texture = store_->GetTexture(id)) return texture;
    // Only one of the 62 codes reaches a path: a code from a save is
    // outside text.
    const std::string path = CupFlagPath(code);
    if (!path.empty()) store_->AddTexture(renderer_, id, ReadableAssetPath(path));
    // Asking the store again catches both failures at once: a code without a path and a file that
    // did not load.
    SDL_Texture* texture = store_->GetTexture(id);
    if (texture == nullptr) missingFlags.insert(code);
    return texture;
}

void CupBoardState::DrawCupFlag(const std::string& code, int x, int y, int w, int h, Uint8 alpha) {
    SDL_Texture* flag = CupFlag(code);
    if (flag == nullptr) return;
    SDL_SetTextureAlphaMod(flag, alpha);
    SDL_SetTextureBlendMode(flag, SDL_BLENDMODE_BLEND);
    const SDL_Rect place{x, y, w, h};
    SDL_RenderCopy(renderer_, flag, nullptr, &place);
    // The alpha belongs to the stored texture, not to this one draw. Left at 130 or 170, it would
    // fade the same flag wherever it is drawn next without setting its own.
    SDL_SetTextureAlphaMod(flag, 255);
}

// y is the middle of the text line, not its top, so callers can pass the centre of a row or
// banner; x is the left edge.
void CupBoardState::CupText(const std::string& text, int x, int y, SDL_Color colour, int size) {
    TTF_Font* font = ScaledFont(size, height_, store_);
    if (font == nullptr || text.empty()) return;
    ::DrawTextA(renderer_, font, text, x, y - FontHeight(font) / 2, colour);
}

// Uses the same font lookup as CupText, so right-aligned and centred text fits only if both calls
// get the same size.
int CupBoardState::CupTextWidth(const std::string& text, int size) const {
    return TextWidth(ScaledFont(size, height_, store_), text);
}

// Measures at kNameSize, so the result suits text drawn at that size only. Without a font the
// measure stays an empty function, and FitCupName gets it like that.
std::string CupBoardState::FitName(const std::string& name, int w) const {
    TTF_Font* font = ScaledFont(kNameSize, height_, store_);
    ui::TextMeasure measure;
    if (font != nullptr) measure = [font](const std::string& text) { return TextWidth(font, text); };
    return ui::FitCupName(name, w, measure);
}

// Lays out the banner from both ends, title on the left and status on the right, and gives the
// flag slots what is left between them. Below it, one page of the nation grid is drawn, the page
// being chosen from the cursor.
void CupBoardState::DrawCupPicker(const std::vector<Nationality>& available, const std::vector<Nationality>& picked,
                                  int cursor, int fieldSize) {
    // No group table is drawn from this layout, so the row count and the least stat width are just
    // fixed at 5 and 0.
    const ui::CupBoardLayout layout = ui::CupBoardLayoutFor(width_, height_, 5, 0);
    const CupPickerGridLayout grid = CupPickerGrid();
    const ui::CupRect& banner = layout.bannerRect;
    const int p = layout.padding;
    CupFill(banner, ui::kPanelFill);
    CupFrame(banner, ui::kPanelEdge);
    const int cy = banner.y + banner.h / 2;
    const int right = banner.x + banner.w - p;

    const std::string title = "PICK " + std::to_string(fieldSize) + " NATIONS";
    CupText(title, banner.x + p, cy, ui::kCupWhite, kTitleSize);
    const int pickedCount = static_cast<int>(picked.size());
    const bool complete = pickedCount == fieldSize;
    const std::string status = ui::CupPickerStatus(pickedCount, fieldSize, ui::CurrentLegendBrand());
    const int statusWidth = CupTextWidth(status, kTitleSize);

    const int nations = static_cast<int>(available.size());
    const ui::CupPickerPage page = ui::CupPickerPageFor(nations, cursor, grid.columns * grid.rows);
    int statusY = cy;
    if (page.pageCount > 1) {
        statusY = cy - banner.h / 8;
        const std::string line = "PAGE " + std::to_string(page.page + 1) + " / " + std::to_string(page.pageCount);
        CupText(line, right - CupTextWidth(line, kLabelSize), cy + banner.h / 4, ui::kCupDim, kLabelSize);
    }
    CupText(status, right - statusWidth, statusY, complete ? ui::kCupGold : ui::kCupWhite, kTitleSize);

    // Of the three paddings one is the title's own left margin and two are the gap after it. The
    // slots end one padding before the status text.
    const int slotsLeft = banner.x + 3 * p + CupTextWidth(title, kTitleSize);
    const ui::CupPickerSlots slots =
        ui::CupPickerSlotsFor(slotsLeft, right - p - statusWidth, fieldSize, layout.flagWidth, height_);
    // On a narrow window the texts can leave no room, and then the slots are left out.
    if (slots.flagWidth >= 1 && slots.flagHeight >= 1) {
        // A third of the width is half the height of a 3:2 flag: one 30 wide is 20 high and starts
        // 10 above the centre.
        const int top = cy - slots.flagWidth / 3;
        for (int i = 0; i < fieldSize; ++i) {
            const int x = slots.start + i * slots.pitch;
            // Picks fill the slots in the order they were made, and the rest show as empty frames.
            if (i < pickedCount) {
                DrawCupFlag(NationalityCode(picked[static_cast<size_t>(i)]), x, top, slots.flagWidth,
                            slots.flagHeight, 255);
            } else {
                CupFrame(ui::CupRect{x, top, slots.flagWidth, slots.flagHeight}, ui::kPanelEdge);
            }
        }
    }

    // Sizes are scaled to the window height; the plain number stands in while no height is known,
    // here and in the functions below.
    const int inner = height_ > 0 ? ui::CupScaled(10, height_) : 10;
    // std::clamp must not get an upper bound below the lower one, so an empty list is handled
    // apart; -1 matches no cell.
    const int clamped = nations > 0 ? std::clamp(cursor, 0, nations - 1) : -1;
    for (int k = 0; k < page.count; ++k) {
        // k counts within the page and index within the whole list. The place comes from k: with 5
        // columns, k = 7 is the third cell of the second row, whatever the page.
        const int index = page.first + k;
        const Nationality nation = available[static_cast<size_t>(index)];
        const int x = grid.x + (k % grid.columns) * (grid.cellWidth + grid.gap);
        const int y = grid.y + (k / grid.columns) * (grid.cellHeight + grid.gap);
        const ui::CupRect cell{x, y, grid.cellWidth, grid.cellHeight};
        const bool isPicked = std::find(picked.begin(), picked.end(), nation) != picked.end();
        const bool underCursor = index == clamped;
        CupFill(cell, isPicked ? ui::kPanelBand : ui::kPanelFill);
        CupFrame(cell, underCursor ? ui::kCupGold : ui::kPanelEdge);
        // A second frame one pixel further in makes the cursor's border two pixels thick.
        if (underCursor) CupFrame(ui::CupRect{x + 1, y + 1, cell.w - 2, cell.h - 2}, ui::kCupGold);
        const std::string code = NationalityCode(nation);
        DrawCupFlag(code, x + inner, y + (cell.h - layout.flagHeight) / 2, layout.flagWidth, layout.flagHeight,
                    isPicked || underCursor ? 255 : kIdleFlagAlpha);
        const SDL_Color colour = isPicked ? ui::kCupGold : (underCursor ? ui::kCupWhite : ui::kCupDim);
        // Three gaps are taken off: before the flag, between flag and name, and after the name. A
        // cell of 240 with gaps of 10 and a flag of 45 leaves 165, so the name ends 10 before the
        // edge.
        const std::string name = FitName(NationName(code), cell.w - 3 * inner - layout.flagWidth);
        CupText(name, x + 2 * inner + layout.flagWidth, y + cell.h / 2, colour, kNameSize);
    }
}

// Shows one of three states, tested in this order: a champion, no next game to name, or the next
// pairing. The champion comes first so that a decided cup does not read as awaiting a result.
void CupBoardState::DrawCupBanner(const season::CupRun& run) {
    const ui::CupBoardLayout layout = ui::CupBoardLayoutFor(width_, height_, 5, 0);
    const ui::CupRect& banner = layout.bannerRect;
    const int p = layout.padding;
    CupFill(banner, ui::kPanelFill);
    CupFrame(banner, ui::kPanelEdge);
    const int a = banner.x + banner.w / 2;
    const int labelY = banner.y + (height_ > 0 ? ui::CupScaled(20, height_) : 20);
    const int mainY = banner.y + (height_ > 0 ? ui::CupScaled(64, height_) : 64);
    const int fw = layout.bannerFlagWidth;
    const int fh = layout.bannerFlagHeight;
    const auto centred = [&](const std::string& text, int y, SDL_Color colour, int size) {
        CupText(text, a - CupTextWidth(text, size) / 2, y, colour, size);
    };

    if (!run.champion.empty()) {
        centred("CHAMPION", labelY, ui::kCupGold, kLabelSize);
        const std::string line = NationName(run.champion) + " WINS THE CUP";
        const int w = CupTextWidth(line, kMainSize);
        centred(line, mainY, ui::kCupGold, kMainSize);
        DrawCupFlag(run.champion, a - w / 2 - p - fw, mainY - fh / 2, fw, fh, 255);
        // Adding w to the text's left edge, rather than w / 2 to the centre, keeps odd widths
        // exact: 101 runs from a - 50 to a + 51.
        DrawCupFlag(run.champion, a - w / 2 + w + p, mainY - fh / 2, fw, fh, 255);
        return;
    }
    const std::optional<season::CupGame> next = season::CupNextGame(run);
    if (!next) {
        centred("AWAITING RESULT", mainY, ui::kCupDim, kMainSize);
        return;
    }
    centred(next->knockout ? "NEXT GAME - KNOCKOUT" : "NEXT GAME", labelY, ui::kCupDim, kLabelSize);
    const int vsWidth = CupTextWidth("VS", kTitleSize);
    centred("VS", mainY, ui::kCupGold, kTitleSize);
    // This is the gap between VS and the names on either side, not a team; the visiting nation is
    // next->away.
    const int away = height_ > 0 ? ui::CupScaled(28, height_) : 28;
    const std::string first = NationName(next->home);
    const std::string second = NationName(next->away);
    const int firstRight = a - vsWidth / 2 - away;
    const int firstWidth = CupTextWidth(first, kMainSize);
    // The home side is built outwards from VS: the name ends at firstRight and the flag stands
    // left of it. The away side below mirrors this, so names of any length keep the same distance
    // to VS.
    CupText(first, firstRight - firstWidth, mainY, ui::kCupWhite, kMainSize);
    DrawCupFlag(next->home, firstRight - firstWidth - p - fw, mainY - fh / 2, fw, fh, 255);
    const int secondLeft = a - vsWidth / 2 + vsWidth + away;
    const int secondWidth = CupTextWidth(second, kMainSize);
    CupText(second, secondLeft, mainY, ui::kCupWhite, kMainSize);
    DrawCupFlag(next->away, secondLeft + secondWidth + p, mainY - fh / 2, fw, fh, 255);
}

// Each half of the card shows one side. firstWon has a meaning only once decided is true; until
// then both sides are drawn white with full flags.
void CupBoardState::DrawCupCard(const std::string& first, const std::string& second, int firstScore,
                                int secondScore, bool decided, bool firstWon, const ui::CupRect& rect) {
    CupFill(rect, ui::kPanelFill);
    CupFrame(rect, ui::kPanelEdge);
    const int p = height_ > 0 ? ui::CupScaled(10, height_) : 10;
    // The flag must fit its half of the card: height 60 with padding 10 allows 25, so 25 is taken
    // even where the scaled limit is 26.
    const int fh = std::min(rect.h / 2 - p / 2, height_ > 0 ? ui::CupScaled(26, height_) : 26);
    const int fw = fh * 3 / 2;
    const auto line = [&](const std::string& code, int score, bool won, int y) {
        // An empty code marks a side not known yet; it gets neither flag nor score. DrawCupBracket
        // passes two of them for a pairing that does not exist yet.
        if (code.empty()) {
            CupText("TBD", rect.x + p, y, ui::kCupDim, kLabelSize);
            return;
        }
        SDL_Color colour = ui::kCupWhite;
        Uint8 alpha = 255;
        if (decided) {
            colour = won ? ui::kCupGold : ui::kCupDim;
            alpha = won ? 255 : kLoserFlagAlpha;
        }
        DrawCupFlag(code, rect.x + p, y - fh / 2, fw, fh, alpha);
        const std::string text = std::to_string(score);
        const int scoreWidth = CupTextWidth(text, kNameSize);
        CupText(text, rect.x + rect.w - p - scoreWidth, y, colour, kNameSize);
        // The four paddings are the two outer margins, the gap between flag and name, and the gap
        // between name and score.
        const std::string name = FitName(NationName(code), rect.w - scoreWidth - 4 * p - fw);
        CupText(name, rect.x + fw + 2 * p, y, colour, kNameSize);
    };
    line(first, firstScore, firstWon, rect.y + rect.h / 4);
    line(second, secondScore, !firstWon, rect.y + 3 * rect.h / 4);
}

// Draws one column per round, the ones still to come included, so the whole way to the final is
// visible from the start of the knockout. Before that only a notice appears.
void CupBoardState::DrawCupBracket(const season::CupRun& run) {
    const ui::CupBoardLayout layout = ui::CupBoardLayoutFor(width_, height_, 5, 0);
    const ui::CupRect& body = layout.bodyRect;
    const int cx = body.x + body.w / 2;
    if (!run.knockoutStarted) {
        CupFill(ui::CupRect{body.x, body.y, body.w, height_ > 0 ? ui::CupScaled(120, height_) : 120}, ui::kPanelFill);
        const auto centred = [&](const std::string& text, int dy, SDL_Color colour, int size) {
            CupText(text, cx - CupTextWidth(text, size) / 2, body.y + (height_ > 0 ? ui::CupScaled(dy, height_) : dy),
                    colour, size);
        };
        centred("GROUPS STILL IN PROGRESS", 42, ui::kCupGold, kTitleSize);
        centred("THE TOP FOUR OF EACH GROUP GO THROUGH", 82, ui::kCupDim, kLabelSize);
        return;
    }
    const Playoffs& k = run.knockout;
    const int teams = static_cast<int>(k.seeds.size());
    const int rounds = static_cast<int>(k.rounds.size());
    if (rounds == 0 && teams < 2) return;
    // Finds the number of rounds the field needs, the smallest power of two that holds it: 8 teams
    // need 3, and so do 6. The limit of 30 keeps the shift within an int.
    int exponent = 0;
    while ((1 << exponent) < teams && exponent < 30) ++exponent;
    // With 8 teams and only the first round present there are still 3 columns, of 4, 2 and 1
    // cards, the later ones filled with TBD.
    const int columns = std::max(rounds, exponent);
    if (columns <= 0) return;
    const int columnWidth = body.w / columns;
    int slotCount = std::max(teams / 2, 1);
    for (int r = 0; r < columns; ++r) {
        const int x = body.x + r * columnWidth;
        std::string heading = "ROUND " + std::to_string(r + 1);
        // Names are counted back from the last column, so they suit any field size: four columns
        // read ROUND 1, QUARTERFINALS, SEMIFINALS, FINAL.
        if (r == columns - 1) {
            heading = "FINAL";
        } else if (r == columns - 2) {
            heading = "SEMIFINALS";
        } else if (r == columns - 3) {
            heading = "QUARTERFINALS";
        }
        CupText(heading, x, body.y + layout.roundHeaderHeight / 2, ui::kCupGold, kTitleSize);
        // Half as many slots are twice as high, and a card is centred in its slot, so it stands
        // midway between the two cards before it. In a height of 400, four slots have centres at
        // 50 and 150, and the first of two slots has its centre at 100.
        const int slotHeight = (body.h - layout.roundHeaderHeight) / slotCount;
        const int cardWidth = columnWidth - layout.cardGap;
        // Limited by the slot so that cards do not overlap when a round has many of them.
        const int cardHeight = std::min(layout.cardHeight, slotHeight - layout.cardGap);
        for (int i = 0; i < slotCount; ++i) {
            const int top = body.y + layout.roundHeaderHeight + i * slotHeight + (slotHeight - cardHeight) / 2;
            const ui::CupRect card{x, top, cardWidth, cardHeight};
            if (r < rounds && i < static_cast<int>(k.rounds[static_cast<size_t>(r)].size())) {
                const PlayoffSeries& s = k.rounds[static_cast<size_t>(r)][static_cast<size_t>(i)];
                // Either side reaching this number decides the series: at 4 needed, 4 to 2 is
                // decided and 3 to 2 is not.
                const int need = WinsNeeded(s);
                const bool decided = s.higherWins >= need || s.lowerWins >= need;
                DrawCupCard(s.higherSeed, s.lowerSeed, s.higherWins, s.lowerWins, decided, s.higherWins >= need,
                            card);
            } else {
                DrawCupCard("", "", 0, 0, false, false, card);
            }
        }
        slotCount = std::max(slotCount / 2, 1);
    }
}

// Draws a panel that is only as high as its rows need, whatever height rect has. The fills come
// before the frame and the texts, which they would otherwise cover.
void CupBoardState::DrawCupGroup(const Standings& table, const std::string& title, const ui::CupRect& rect,
                                 const ui::CupBoardLayout& layout) {
    const std::vector<StandingsRow> rows = table.Sorted();
    const int n = static_cast<int>(rows.size());
    const int p = layout.padding;
    const int sw = layout.statColumnWidth;
    const ui::CupRect panel{rect.x, rect.y, rect.w, layout.headerHeight + layout.titleHeight + n * layout.rowHeight + p / 2};
    CupFill(panel, ui::kPanelFill);
    CupFill(ui::CupRect{rect.x, rect.y, rect.w, layout.titleHeight}, ui::kPanelBand);
    CupFrame(panel, ui::kPanelEdge);
    CupText(title, rect.x + p, rect.y + layout.titleHeight / 2, ui::kCupGold, kTitleSize);

    const int headY = rect.y + layout.titleHeight + layout.headerHeight / 2;
    CupText("NATION", rect.x + p, headY, ui::kCupDim, kLabelSize);
    static const char* const kHeads[] = {"GP", "W", "L", "T", "PTS"};
    // Gives the right edge of a stat column, counted back from the last. With the inner edge at
    // 600 and columns of 50, PTS ends at 600 and GP at 400; headings and numbers both end there,
    // so digits line up.
    const auto columnRight = [&](int i) { return rect.x + rect.w - p - (4 - i) * sw; };
    for (int i = 0; i < 5; ++i)
        CupText(kHeads[i], columnRight(i) - CupTextWidth(kHeads[i], kLabelSize), headY, ui::kCupDim, kLabelSize);

    const int rowsTop = rect.y + layout.titleHeight + layout.headerHeight;
    for (int j = 0; j < n; ++j) {
        const StandingsRow& row = rows[static_cast<size_t>(j)];
        const int y = rowsTop + j * layout.rowHeight;
        const int mid = y + layout.rowHeight / 2;
        // The stripe is one pixel narrower on each side to leave the panel's frame visible.
        if (j % 2 == 0) CupFill(ui::CupRect{rect.x + 1, y, rect.w - 2, layout.rowHeight}, ui::kCupRowStripe);
        // Goes by the current place in the sorted table, so the bright rows can change while the
        // group is still being played.
        const bool through = j < kQualifiers;
        const SDL_Color colour = through ? ui::kCupWhite : ui::kCupDim;
        DrawCupFlag(row.club, rect.x + p, mid - layout.flagHeight / 2, layout.flagWidth, layout.flagHeight,
                    through ? 255 : kLoserFlagAlpha);
        const std::string name =
            FitName(NationName(row.club), rect.w - 5 * sw - layout.flagWidth - 4 * p);
        CupText(name, rect.x + layout.flagWidth + 2 * p, mid, colour, kNameSize);
        // The order must match kHeads. Points are drawn apart, since they alone turn gold for the
        // qualifying rows.
        const int32_t values[] = {row.gamesPlayed, row.wins, row.losses, row.ties};
        for (int i = 0; i < 4; ++i) {
            const std::string text = std::to_string(values[i]);
            CupText(text, columnRight(i) - CupTextWidth(text, kNameSize), mid, colour, kNameSize);
        }
        const std::string points = std::to_string(StandingsPoints(row));
        CupText(points, columnRight(4) - CupTextWidth(points, kNameSize), mid, through ? ui::kCupGold : ui::kCupDim,
                kNameSize);
    }
    // The line needs a fifth row to separate from the fourth. It is two pixels high and straddles
    // the border: with rows from 100 and 30 high, it covers 219 and 220.
    if (n > kQualifiers) {
        const int lineTop = rowsTop + kQualifiers * layout.rowHeight - 1;
        CupFill(ui::CupRect{rect.x + p, lineTop, rect.w - 2 * p, 2}, ui::kCupGold);
    }
}

void CupBoardState::DrawCupGroups(const season::CupRun& run) {
    // Both tables share one layout made for the longer group, so their rows stay level side by
    // side.
    const int rows = static_cast<int>(std::max(run.groupA.rows.size(), run.groupB.rows.size()));
    // The least column width is the PTS heading plus a gap, so that neighbouring headings do not
    // run together.
    const int minStat = CupTextWidth("PTS", kLabelSize) + (height_ > 0 ? ui::CupScaled(14, height_) : 14);
    const ui::CupBoardLayout layout = ui::CupBoardLayoutFor(width_, height_, rows, minStat);
    DrawCupGroup(run.groupA, "GROUP A", layout.groupARect, layout);
    DrawCupGroup(run.groupB, "GROUP B", layout.groupBRect, layout);
}

void CupBoardState::RegisterCupBackdrop() {
    if (store_ == nullptr || renderer_ == nullptr) return;
    store_->AddTexture(renderer_, kBackdropId, ReadableAssetPath(kBackdropPath));
}

// Asking for the composed texture may build it right here, so on such a frame the composing
// happens before anything is drawn to the screen.
void CupBoardState::ClearForCupBoard() {
    // The composed backdrop is opaque and covers the whole screen: a clear
    // under it would never be seen.
    if (ComposedCupBackdrop() != nullptr) return;
    SetDrawColour(renderer_, ui::kScreenBackdrop);
    SDL_RenderClear(renderer_);
}

// After a failed attempt this returns null at once instead of trying again on each frame, and the
// callers fall back to clearing and drawing the layers.
SDL_Texture* CupBoardState::ComposedCupBackdrop() {
    if (store_ == nullptr || composeFailed_) return nullptr;
    SDL_Texture* composed = store_->GetTexture(kComposedId);
    return composed != nullptr ? composed : ComposeCupBackdrop();
}

void CupBoardState::DrawCupBackdrop() {
    // The picture, its veil and the emblem do not change while the screen
    // lives: they are composed once into one texture of the store (a screen
    // above empties the store, and the next frame composes it again).
    if (SDL_Texture* composed = ComposedCupBackdrop()) {
        SDL_RenderCopy(renderer_, composed, nullptr, nullptr);
        return;
    }
    DrawCupBackdropLayers();
}

// Draws to whichever target is current: the screen in the fallback, the off-screen texture while
// composing. It must not switch targets itself. If the picture is missing, the veil and emblem
// still go over the cleared colour.
void CupBoardState::DrawCupBackdropLayers() {
    if (store_ != nullptr) {
        if (SDL_Texture* backdrop = store_->GetTexture(kBackdropId)) SDL_RenderCopy(renderer_, backdrop, nullptr, nullptr);
    }
    FillRectBlended(renderer_, SDL_Rect{0, 0, width_, height_}, ui::Veil(kBackdropVeil));
    DrawCupEmblem();
}

// Draws the layers into a temporary target texture, reads them back as a surface and gives that to
// the store, which then holds the finished backdrop under kComposedId.
SDL_Texture* CupBoardState::ComposeCupBackdrop() {
    // Set first so that each early return below leaves it set; only the full success at the end
    // takes it back.
    composeFailed_ = true;  // until it works
    if (renderer_ == nullptr || width_ <= 0 || height_ <= 0) return nullptr;
    // Each composition (once per emptied store) tries the two images again.
    if (store_->GetTexture(kBackdropId) == nullptr) RegisterCupBackdrop();
    emblemTried_ = false;
    SDL_Texture* target =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
    if (target == nullptr) return nullptr;
    // The earlier target is remembered and put back on both paths, before the temporary texture is
    // destroyed, so later drawing does not go to a texture that is gone.
    SDL_Texture* before = SDL_GetRenderTarget(renderer_);
    SDL_Surface* pixels = nullptr;
    if (SDL_SetRenderTarget(renderer_, target) == 0) {
        // A new target texture has undefined contents, so it needs a clear of its own before the
        // blended layers go on.
        SetDrawColour(renderer_, ui::kScreenBackdrop);
        SDL_RenderClear(renderer_);
        DrawCupBackdropLayers();
        // The pixels must be read while the temporary texture is still the target; after the
        // switch back they would come from somewhere else.
        pixels = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
        if (pixels != nullptr &&
            SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels->pixels, pixels->pitch) != 0) {
            SDL_FreeSurface(pixels);
            pixels = nullptr;
        }
    }
    SDL_SetRenderTarget(renderer_, before);
    SDL_DestroyTexture(target);
    if (pixels == nullptr) return nullptr;
    // The surface is handed over here and not used or freed in this function afterwards.
    store_->StoreTexture(renderer_, kComposedId, pixels);
    SDL_Texture* composed = store_->GetTexture(kComposedId);
    if (composed == nullptr) return nullptr;
    // Without blending the copy replaces what is beneath it, which is what ClearForCupBoard relies
    // on when it skips the clear.
    SDL_SetTextureBlendMode(composed, SDL_BLENDMODE_NONE);
    composeFailed_ = false;
    return composed;
}

void CupBoardState::DrawCupEmblem() {
    if (store_ == nullptr) return;
    // A failed load is tried once, not on each frame; composing the backdrop anew resets the flag
    // and allows another try.
    if (store_->GetTexture(kEmblemId) == nullptr && !emblemTried_) {
        emblemTried_ = true;
        store_->AddTexture(renderer_, kEmblemId, ReadableAssetPath(kEmblemPath));
    }
    SDL_Texture* emblem = store_->GetTexture(kEmblemId);
    const ui::CupRect place = ui::CupEmblemRect(width_, height_);
    if (emblem == nullptr || place.w <= 0 || place.h <= 0) return;
    // Alpha 46 of 255 shows the emblem at about 18 percent. The texture is put back to 255 after
    // the draw, so its next user finds it at full strength.
    SDL_SetTextureAlphaMod(emblem, kEmblemAlpha);
    SDL_SetTextureBlendMode(emblem, SDL_BLENDMODE_BLEND);
    const SDL_Rect r = ToSdl(place);
    SDL_RenderCopy(renderer_, emblem, nullptr, &r);
    SDL_SetTextureAlphaMod(emblem, 255);
}
