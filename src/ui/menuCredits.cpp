// The credits page of the main menu: a scrolling modal listing our music and
// sounds, the libraries and font we ship, and the title and version.
#include "ui/credits.h"
#include "ui/legend.h"
#include "engine/inputReader.h"
#include "ui/menuState.h"
#include "ui/palette.h"
#include "ui/textDraw.h"
#include "ui/textFormat.h"

#include <algorithm>
#include <array>

namespace {

// Shows the credits as a scrolling panel of three tables and some closing lines. CreditsModal
// works out the layout from the window height and the table sizes, and both input and drawing ask
// it, so the scroll limit and the drawn content follow the same numbers. Drawing measures the
// columns with Widest, fits them to the window, and then runs down the content with one y that
// starts shifted by creditsScroll_.
int Widest(TTF_Font* font, const ui::CreditLine* lines, size_t count, int column) {
    // Starting at 1 keeps the width positive for an empty table or a blank column.
    int w = 1;
    for (size_t i = 0; i < count; ++i) {
        const char* text = column == 0 ? lines[i].first : column == 1 ? lines[i].second : lines[i].third;
        w = std::max(w, TextWidth(font, text));
    }
    return w;
}

}  // namespace

// Worked out at each call and not stored, so a new window height or a longer table reaches the
// scroll limit and the drawing together.
ui::CreditsModal MenuState::CreditsModal() const {
    return ui::FitCreditsModal(height_, static_cast<int>(ui::kCreditsMusic.size()),
                               static_cast<int>(ui::kCreditsSfx.size()),
                               static_cast<int>(ui::kThirdPartyNotices.size()));
}

void MenuState::ProcessCreditsInput(const InputState& in) {
    if (in.backPressed || in.confirmPressed || in.menuPressed) creditsOpen_ = false;
    const int step = S(30);
    if (in.upPressed) creditsScroll_ -= step;
    if (in.downPressed) creditsScroll_ += step;
    // Runs without a press as well, so an offset left over from a smaller window is pulled back
    // when maxScroll shrinks. std::clamp needs maxScroll to be at least 0.
    creditsScroll_ = std::clamp(creditsScroll_, 0, CreditsModal().maxScroll);
}

void MenuState::RenderCredits() {
    const int W = width_, H = height_;
    FillRectBlended(renderer_, {0, 0, W, H}, ui::Veil(190));
    const ui::CreditsModal m = CreditsModal();
    TTF_Font* font = font18_;

    // Columns: name, description, licence. The software table has names and
    // licences only; its licence shares the middle column.
    ui::CreditsColumns cols;
    cols.name = std::max({Widest(font, ui::kCreditsMusic.data(), ui::kCreditsMusic.size(), 0),
                          Widest(font, ui::kCreditsSfx.data(), ui::kCreditsSfx.size(), 0),
                          Widest(font, ui::kThirdPartyNotices.data(), ui::kThirdPartyNotices.size(), 0)});
    cols.description = std::max({Widest(font, ui::kCreditsMusic.data(), ui::kCreditsMusic.size(), 1),
                                 Widest(font, ui::kCreditsSfx.data(), ui::kCreditsSfx.size(), 1),
                                 Widest(font, ui::kThirdPartyNotices.data(), ui::kThirdPartyNotices.size(), 1)});
    // The software table is left out because its third column is never drawn.
    cols.licence = std::max(Widest(font, ui::kCreditsMusic.data(), ui::kCreditsMusic.size(), 2),
                            Widest(font, ui::kCreditsSfx.data(), ui::kCreditsSfx.size(), 2));
    cols.gap = S(36);
    // The columns and gaps get the window less the panel's insets and a margin of S(24) on each
    // side. The result replaces the measured widths, so everything below must use the fitted ones.
    cols = ui::FitCreditsColumns(cols, W - 2 * m.inset - 2 * S(24));
    const int nameW = cols.name, descW = cols.description, licW = cols.licence, gap = cols.gap;

    const int panelW = nameW + descW + licW + 2 * gap + 2 * m.inset;
    const SDL_Rect panel{W / 2 - panelW / 2, H / 2 - m.viewHeight / 2, panelW, m.viewHeight};
    FillRectBlended(renderer_, panel, ui::kPanelShade);
    // The large heading font may be null; the heading then falls back to font28_.
    DrawTextCentered(renderer_, font52_ != nullptr ? font52_ : font28_, "CREDITS", W / 2, panel.y - S(64),
                     ui::kGold);

    // A column may now be narrower than its widest text, so each cell is fitted to its width
    // before drawing. FitWidth measures through the callback, which must use the font the text is
    // drawn in.
    auto fit = [font](const std::string& text, int width) {
        return ui::FitWidth(text, width, [font](const std::string& s) { return TextWidth(font, s); });
    };
    // Content scrolled beyond the panel is still drawn, and this clip cuts it off at the edges. It
    // has to be lifted again before the button hints, which lie below the panel.
    SDL_RenderSetClipRect(renderer_, &panel);
    const int x0 = panel.x + m.inset, x1 = x0 + nameW + gap, x2 = x1 + descW + gap;
    int y = panel.y + m.inset - creditsScroll_;
    // y is captured by reference and moved on by each call, so the order of the calls is the order
    // on screen.
    auto section = [&](const char* heading, const ui::CreditLine* lines, size_t count, bool threeColumns) {
        // A heading takes the small gap (the 18-point font fits in it), so the
        // drawn content is exactly the modal's content height.
        ::DrawTextA(renderer_, font, heading, x0, y, ui::kSkyBlue);
        y += m.smallGap;
        for (size_t i = 0; i < count; ++i) {
            ::DrawTextA(renderer_, font, fit(lines[i].first, nameW), x0, y, ui::kWhite);
            ::DrawTextA(renderer_, font, fit(lines[i].second, descW), x1, y, ui::kGrey160);
            if (threeColumns) ::DrawTextA(renderer_, font, fit(lines[i].third, licW), x2, y, ui::kGrey160);
            y += m.lineHeight;
        }
        y += m.sectionGap;
    };
    section("MUSIC", ui::kCreditsMusic.data(), ui::kCreditsMusic.size(), true);
    section("SOUND EFFECTS", ui::kCreditsSfx.data(), ui::kCreditsSfx.size(), true);
    section("THIRD-PARTY SOFTWARE", ui::kThirdPartyNotices.data(), ui::kThirdPartyNotices.size(), false);

    const std::string title = "VELMORA";
    const std::string version = std::string("V") + VELMORA_VERSION;
    const int spacer = TextWidth(font, "  ");
    // Title and version are centred as one pair: widths of 70, 10 and 40 make 120, so the title
    // starts 60 left of the middle.
    const int pairW = TextWidth(font, title) + spacer + TextWidth(font, version);
    const int tx = W / 2 - pairW / 2;
    ::DrawTextA(renderer_, font, title, tx, y, ui::kWhite);
    ::DrawTextA(renderer_, font, version, tx + TextWidth(font, title) + spacer, y, ui::kWhite);
    y += m.lineHeight + m.sectionGap;
    // The closing lines belong to no column and may use the panel's whole inner width.
    const int textW = panelW - 2 * m.inset;
    DrawTextCentered(renderer_, font, fit(ui::kCreditsDesignLine, textW), W / 2, y, ui::kGrey160);
    y += m.lineHeight;
    DrawTextCentered(renderer_, font, fit(ui::kCreditsBuiltWithLine, textW), W / 2, y, ui::kGrey160);
    SDL_RenderSetClipRect(renderer_, nullptr);

    std::vector<std::string> hints{ui::HintFor("A", "RETURN"), ui::kHintBack};
    // The scroll hint appears only when the content is taller than the view.
    if (m.contentHeight > m.viewHeight) hints.push_back(ui::HintFor("UP/DOWN", "SCROLL"));
    ui::DrawLegendRow(renderer_, font, hints, W / 2, panel.y + panel.h + S(44), ui::kGrey160);
}
