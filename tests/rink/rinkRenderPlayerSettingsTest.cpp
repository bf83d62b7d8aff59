// The player settings panel, the LAN client's waiting screen and the line
// select on the software renderer at 1920x1080 and 1280x720, with and
// without fonts: the dimmed window, the cursor's gold bar on the first row,
// texts only with a font, the waiting screen's seat grid below its texts,
// and the panel's keys through the match input.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "match/overlays/playerSettings.h"
#include "rink/screen/rinkState.h"
#include "rinkScreenFixture.h"
#include "ui/textFormat.h"
#include "match/rinkLifecycle.h"

namespace {

using rinkscreen::Size;

struct Case {
    Size size;
    bool fonts;
};

class RinkPlayerSettingsDraw : public rinkscreen::PanelScreenTest, public testing::WithParamInterface<Case> {
protected:
    RinkState* Open(std::vector<PlayerSlot> rows) {
        const Size size = GetParam().size;
        ExhibitionConfig c = CalmConfig();
        c.homeControl = "Keyboard";
        c.awayControl = kControlCpu;
        c.slots = std::move(rows);
        return ShowMatch(std::move(c), size, GetParam().fonts, true);
    }
};

TEST_P(RinkPlayerSettingsDraw, ThePanelDimsTheWindowAndBarsTheCursorRow) {
    RinkState* s = Open({PlayerSlot{0, true, 1, 1, -1}, PlayerSlot{1, false, -1, 1, -1}});
    s->Screen().OpenOverlay(Overlay::PlayerSettings);
    rink::OpenPlayerSettings(s->Screen(), s->Model());
    s->Screen().psetColumn = 2;
    rink::PsetEditColumn(s->Screen(), s->Model(), 1);  // a waiting change: the note row
    DrawOnWhite([&] { s->RenderOverlayPanel(Overlay::PlayerSettings); });
    if (HasFatalFailure()) return;
    const rink::PlayerSettingsLayout l = rink::PlayerSettingsLayoutFor(size_.w, size_.h);
    const Uint32 dimmed = At(0, 0);
    EXPECT_NEAR(Red(dimmed), 255 - 215, 2);
    EXPECT_EQ(At(size_.w - 1, size_.h - 1), dimmed);
    // Inside, everything stands on the framed panel.
    const Uint32 ground = PanelGround();
    // The gold bar behind the first row, right of every text.
    const Uint32 bar = At(size_.w * 7 / 8 - 4, l.firstRowY + l.rowHeight / 2);
    EXPECT_GT(Red(bar), Red(ground) + 20);
    EXPECT_GT(Green(bar), Green(ground) + 20);
    EXPECT_LE(Blue(bar), Blue(ground));  // gold has no blue
    // The second row has no bar.
    EXPECT_EQ(At(size_.w * 7 / 8 - 4, l.firstRowY + l.rowHeight + l.rowHeight / 2), ground);
    const int title = InsidePanel(0, 0, size_.w, l.headerY);
    const int table = Differing(bar, l.columnX[0], l.firstRowY + 2, size_.w * 3 / 4, l.firstRowY + l.rowHeight - 2);
    const int notes = InsidePanel(0, l.notesY, size_.w, size_.h);
    if (GetParam().fonts) {
        EXPECT_GT(title, 200);
        EXPECT_GT(table, 100);
        EXPECT_GT(notes, 100);
    } else {
        EXPECT_EQ(title, 0);
        EXPECT_EQ(table, 0);
        EXPECT_EQ(notes, 0);
    }
}

TEST_P(RinkPlayerSettingsDraw, TheWaitingScreenShowsItsTextsAndTheSeatsBelowOnlyWithAFont) {
    RinkState* s = Open({PlayerSlot{0, true, -1, 1, -1}, PlayerSlot{-1, false, -1, 2, 0}});
    s->Model().lan.netRole = NetRole::Client;
    s->Model().lan.localPeerId = 1;
    s->Model().lan.slotActive[1] = true;
    DrawOnWhite([&] { s->RenderNetWaiting(); });
    if (HasFatalFailure()) return;
    const int y1 = size_.h * 22 / 100;
    const int gridTop = y1 + size_.h * 7 / 100 + size_.h / 10;
    if (!GetParam().fonts) {
        // Without the small font nothing is drawn at all.
        EXPECT_EQ(Differing(At(0, 0), 0, 0, size_.w, size_.h), 0);
        EXPECT_EQ(Red(At(0, 0)), 255);
        return;
    }
    const Uint32 dimmed = At(0, 0);
    EXPECT_NEAR(Red(dimmed), 255 - 200, 2);
    EXPECT_EQ(Differing(dimmed, 0, 0, size_.w, y1), 0);
    EXPECT_GT(Differing(dimmed, 0, y1, size_.w, gridTop), 200);
    // The two seat lines under the texts.
    EXPECT_GT(Differing(dimmed, 0, gridTop, size_.w, gridTop + size_.h / 10), 100);
}

TEST_P(RinkPlayerSettingsDraw, TheLineSelectDrawsABoxWithTheCursorBar) {
    RinkState* s = Open({});
    s->Screen().OpenOverlay(Overlay::LineSelect);
    DrawOnWhite([&] { s->RenderLineSelect(); });
    if (HasFatalFailure()) return;
    EXPECT_EQ(Red(At(0, 0)), 255);  // outside the box
    // Inside the box's left edge, beside the cursor's bar.
    const Uint32 box = At(size_.w / 2 - ui::Scaled(900, size_.h) / 2 + ui::Scaled(5, size_.h), size_.h / 2);
    EXPECT_LT(Red(box), 100);
    const int marked = Differing(At(0, 0), 0, 0, size_.w, size_.h);
    EXPECT_GT(marked, size_.w * size_.h / 10);
}

INSTANTIATE_TEST_SUITE_P(Sizes, RinkPlayerSettingsDraw,
                         testing::Values(Case{{1920, 1080}, true}, Case{{1280, 720}, true},
                                         Case{{1920, 1080}, false}, Case{{1280, 720}, false}));

class RinkPlayerSettingsInput : public rinkscreen::RinkScreenTest {};

TEST_F(RinkPlayerSettingsInput, ThePanelTakesTheFrameAndItsKeysThroughTheMatchInput) {
    ExhibitionConfig c = CalmConfig();
    c.homeControl = "Keyboard";
    c.awayControl = kControlCpu;
    auto* s = new RinkState(Context(1280, 720), std::move(c), RinkType::NorthAmerican);
    machine_.changeState(s);
    rink::CloseIntro(s->Model());
    input_.pads.assign(1, {});
    input_.ReopenControllers();
    s->processInput();  // counts the pad
    s->Screen().OpenOverlay(Overlay::PlayerSettings);
    rink::OpenPlayerSettings(s->Screen(), s->Model());
    ASSERT_EQ(rink::PsetRows(s->Model()).size(), 1u);
    EXPECT_EQ(s->Model().control.slots[0].device, 1);
    input_.keys = {SDLK_DOWN};
    s->processInput();
    EXPECT_EQ(s->Screen().psetRow, 1);  // the ADD PLAYER row after the one player
    EXPECT_TRUE(s->Screen().overlayOpen);
    input_.keys = {};
    s->processInput();
    input_.keys = {SDLK_ESCAPE};
    s->processInput();
    EXPECT_FALSE(s->Screen().overlayOpen);
    EXPECT_FALSE(s->Model().pause.paused);  // the menu key closed the panel, nothing else
    EXPECT_TRUE(s->Model().control.slots.empty());
}

}  // namespace
