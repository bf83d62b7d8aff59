// The in-match settings panel on the match screen: rule rows change the match
// and leave the settings file alone, sound rows reach the audio system and
// rewrite the file whole, a file that cannot be replaced stays as it was and
// the failure is logged, every match starts at five minutes, and the panel
// draws at 1920x1080 and 1280x720 with and without fonts.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/announcer.h"
#include "engine/audio.h"
#include "engine/gameSettings.h"
#include "engine/logger.h"
#include "match/overlays/matchSettingsPanel.h"
#include "rink/screen/rinkState.h"
#include "rinkScreenFixture.h"
#include "ui/textFormat.h"

namespace {

using rinkscreen::Size;

// Everything here runs through one match screen, screen_, with its settings overlay already open.
// Presses go straight to the overlay, and the results are read back from four places: the match's
// own rules, GameSettings(), the audio and announcer systems, and the settings file. A test may
// call Open twice to see what a second match inherits from the first.
class RinkSettingsTest : public rinkscreen::PanelScreenTest {
protected:
    // No window is opened here, because its size and fonts are only known when Open calls
    // ShowMatch.
    void SetUp() override {
        MatchTest::SetUp();
        AudioSystem().apply(AudioSettings{});
    }
    void TearDown() override {
        // The audio system and the announcer are process-wide as well.
        AudioSystem().apply(AudioSettings{});
        // A voice loaded by the voice row would otherwise still be loaded when the next test
        // starts.
        AnnouncerSystem().release();
        PanelScreenTest::TearDown();
    }

    // The league matters because it decides which rows the panel lists, so a row index holds for
    // that league only. The cursor starts on row 0.
    RinkState* Open(const std::string& league, Size size = {1920, 1080}, bool withFonts = false) {
        ExhibitionConfig c = CalmConfig();
        c.homeId = "carolina";
        c.awayId = "florida";
        c.league = league;
        ShowMatch(std::move(c), size, withFonts);
        screen_->Screen().settingsCursor = 0;
        screen_->Screen().OpenOverlay(Overlay::Settings);
        return screen_;
    }

    // The row index of a kind in this match's list.
    int RowOf(ui::RuleItem item) const {
        const std::vector<ui::RuleItem> rows = rink::MatchSettingsRows(screen_->Model().setup.config.league);
        // An item the league does not list yields the row count, one past the last row, not -1.
        return static_cast<int>(std::find(rows.begin(), rows.end(), item) - rows.begin());
    }

    // Each press starts from a blank InputState, so nothing stays held from one call to the next.
    // The setter is a plain function pointer, so the lambdas passed in cannot capture.
    void Press(void (*set)(InputState&)) {
        InputState in;
        set(in);
        screen_->ProcessOverlayInput(in);
    }
    void Right() {
        Press([](InputState& in) { in.rightPressed = true; });
    }
    void Left() {
        Press([](InputState& in) { in.leftPressed = true; });
    }

    // This is the text of the row's value, taken without drawing, so it needs no font.
    std::string Shown(ui::RuleItem item) const { return rink::RuleItemValue(item, screen_->SettingsPanelValues()); }

    // The message list is shared by the process and may hold older entries, so callers compare
    // counts from before and after. An entry counts once however often the text occurs in it.
    static int Logged(const std::string& text) {
        int n = 0;
        for (const norvik::LogEntry& e : norvik::Logger::messages) n += e.message.find(text) != std::string::npos;
        return n;
    }

};

// The hand-written comment line is the marker: a rewrite from GameSettings() cannot reproduce it,
// so a byte comparison reveals any save.
constexpr const char* kUserFile = "soundLevel=6\nmusicVolume=40\n# kept as the user wrote it\n";

TEST_F(RinkSettingsTest, RuleRowChangesTheMatchAndLeavesTheFileByteForByte) {
    WriteFile("data/settings.cfg", kUserFile);
    Open("TOP_LEAGUE");
    ASSERT_EQ(RowOf(ui::RuleItem::Offside), 0);
    Right();
    // Only the match's copy of the rule flips; the process-wide value stays on for later matches.
    EXPECT_FALSE(screen_->Model().world.clock.rules.offside);
    EXPECT_TRUE(GameSettings().offside);
    EXPECT_EQ(ReadFile("data/settings.cfg"), kUserFile);
    EXPECT_FALSE(Exists("data/settings.cfg.tmp"));
    EXPECT_TRUE(screen_->Screen().overlayOpen);
}

TEST_F(RinkSettingsTest, MusicRewritesTheWholeFileAndReachesTheAudioSystem) {
    WriteFile("data/settings.cfg", kUserFile);
    GameSettings().fighting = false;  // a process setting the file must carry too
    Open("TOP_LEAGUE");
    screen_->Screen().settingsCursor = RowOf(ui::RuleItem::Music);
    Right();
    EXPECT_EQ(GameSettings().musicVolume, 80);
    EXPECT_EQ(AudioSystem().settings().musicVolume, 80);
    EXPECT_EQ(Shown(ui::RuleItem::Music), "80");
    EXPECT_EQ(ReadFile("data/settings.cfg"), SerializeSettings(GameSettings()));
    // The comparison above uses the same serializer on both sides, so it would not notice a
    // setting left out of the file. Parsing into a fresh RuleSettings does, once that setting
    // differs from its default, which is why fighting was switched off first.
    RuleSettings reread;
    ParseSettings(ReadFile("data/settings.cfg"), reread);
    EXPECT_EQ(reread, GameSettings());
}

TEST_F(RinkSettingsTest, MusicClampsAtBothEnds) {
    Open("EURO");
    AudioSettings sound;
    sound.musicVolume = 100;
    // Only the audio system gets the end value, not GameSettings(): the panel steps from what the
    // audio system holds and then copies the result over.
    AudioSystem().apply(sound);
    screen_->Screen().settingsCursor = RowOf(ui::RuleItem::Music);
    Right();
    // Confirm steps upward like right, and at 100 it must stop too instead of wrapping to 0.
    Press([](InputState& in) { in.confirmPressed = true; });
    EXPECT_EQ(AudioSystem().settings().musicVolume, 100);
    sound.musicVolume = 0;
    AudioSystem().apply(sound);
    Left();
    EXPECT_EQ(AudioSystem().settings().musicVolume, 0);
    EXPECT_EQ(GameSettings().musicVolume, 0);
}

TEST_F(RinkSettingsTest, UnreplaceableFileStaysAndTheFailureIsLogged) {
    WriteFile("data/settings.cfg", kUserFile);
    // A folder where the temporary file must go: no write can get through.
    WriteFile("data/settings.cfg.tmp/blocker", "x");
    Open("TOP_LEAGUE");
    const int before = Logged("Settings not saved");
    screen_->Screen().settingsCursor = RowOf(ui::RuleItem::Sfx);
    Left();
    // The save goes through the temporary file, so failing there leaves the old file untouched.
    EXPECT_EQ(ReadFile("data/settings.cfg"), kUserFile);
    EXPECT_EQ(ReadFile("data/settings.cfg.tmp/blocker"), "x");
    EXPECT_EQ(Logged("Settings not saved"), before + 1);
    // The change stays in force for the process.
    EXPECT_EQ(GameSettings().sfxVolume, 80);
    EXPECT_EQ(AudioSystem().settings().sfxVolume, 80);
}

TEST_F(RinkSettingsTest, VoiceStepsInMenuOrderAndLoadsTheVoice) {
    Open("INTL");
    AudioSettings sound;
    sound.announcerVoice = 1;
    AudioSystem().apply(sound);
    GameSettings().announcerVoice = 1;
    screen_->Screen().settingsCursor = RowOf(ui::RuleItem::AnnouncerVoice);
    Right();
    // Menu order is not numeric order: from voice 1 the next is 17, and only then 2.
    EXPECT_EQ(Shown(ui::RuleItem::AnnouncerVoice), "FRENCH MALE");
    EXPECT_EQ(GameSettings().announcerVoice, 17);
    EXPECT_EQ(AnnouncerSystem().voiceLoaded(), 17);
    Right();
    EXPECT_EQ(Shown(ui::RuleItem::AnnouncerVoice), "FRENCH FEMALE");
    EXPECT_EQ(GameSettings().announcerVoice, 2);
    EXPECT_EQ(AnnouncerSystem().voiceLoaded(), 2);
    EXPECT_EQ(ReadFile("data/settings.cfg"), SerializeSettings(GameSettings()));
}

TEST_F(RinkSettingsTest, TwoLinePassRowByLeague) {
    Open("EURO");
    ASSERT_EQ(RowOf(ui::RuleItem::TwoLinePass), 8);
    screen_->Screen().settingsCursor = 8;
    Right();
    EXPECT_FALSE(screen_->Model().world.clock.rules.twoLinePass);
    // In a top-league match the ninth row is the game speed.
    Open("TOP_LEAGUE");
    // The same index 8 now lands on another row, since this league lists no two-line pass. The
    // rule switched off in the first match is on again in this one.
    screen_->Screen().settingsCursor = 8;
    Right();
    EXPECT_TRUE(screen_->Model().world.clock.rules.twoLinePass);
    EXPECT_EQ(screen_->Model().world.clock.realSecondsPerPeriod, 600);
}

TEST_F(RinkSettingsTest, EveryMatchStartsAtFiveMinutes) {
    Open("TOP_LEAGUE");
    screen_->Screen().settingsCursor = RowOf(ui::RuleItem::GameSpeed);
    Right();
    EXPECT_EQ(Shown(ui::RuleItem::GameSpeed), "10 MIN");
    // Clock rate times real seconds is a 20-minute period: 2 x 600 = 1200, and at five minutes 4 x
    // 300 = 1200.
    EXPECT_FLOAT_EQ(screen_->Model().world.clock.clockRate, 2.0f);
    EXPECT_FALSE(Exists("data/settings.cfg"));
    Open("TOP_LEAGUE");
    EXPECT_EQ(Shown(ui::RuleItem::GameSpeed), "5 MIN");
    EXPECT_EQ(screen_->Model().world.clock.realSecondsPerPeriod, 300);
    EXPECT_FLOAT_EQ(screen_->Model().world.clock.clockRate, 4.0f);
}

TEST_F(RinkSettingsTest, BackOrMenuClosesWithoutChanging) {
    Open("TOP_LEAGUE");
    // With both pressed in one frame, back wins: the cursor is on the offside row, and right must
    // not flip it.
    Press([](InputState& in) {
        in.backPressed = true;
        in.rightPressed = true;
    });
    EXPECT_FALSE(screen_->Screen().overlayOpen);
    EXPECT_TRUE(screen_->Model().world.clock.rules.offside);
    screen_->Screen().OpenOverlay(Overlay::Settings);
    Press([](InputState& in) { in.menuPressed = true; });
    EXPECT_FALSE(screen_->Screen().overlayOpen);
}

TEST_F(RinkSettingsTest, CursorWrapsOverTheRows) {
    Open("TOP_LEAGUE");
    Press([](InputState& in) { in.upPressed = true; });
    // Thirteen rows in this league, so up from 0 lands on 12.
    EXPECT_EQ(screen_->Screen().settingsCursor, 12);
    Press([](InputState& in) { in.downPressed = true; });
    EXPECT_EQ(screen_->Screen().settingsCursor, 0);
}

struct DrawCase {
    Size size;
    bool fonts;
};

class RinkSettingsDrawTest : public RinkSettingsTest, public testing::WithParamInterface<DrawCase> {
protected:
    // Only the panel is drawn, over plain white, so the veil's strength can be read from a pixel.
    // A failed ASSERT leaves just this helper, so callers must check HasFatalFailure before using
    // pixels_.
    void Draw() {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 255);
        SDL_RenderClear(renderer_);
        screen_->RenderOverlayPanel(Overlay::Settings);
        pixels_.assign(static_cast<std::size_t>(size_.w) * static_cast<std::size_t>(size_.h), 0u);
        ASSERT_EQ(SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA8888, pixels_.data(), size_.w * 4), 0);
    }
    Uint32 At(int x, int y) const {
        return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(size_.w) + static_cast<std::size_t>(x)];
    }
    // The corner pixel lies in the veil outside the panel, so this counts what the panel itself
    // drew.
    int Marked() const {
        return static_cast<int>(std::count_if(pixels_.begin(), pixels_.end(), [&](Uint32 v) { return v != At(0, 0); }));
    }
    std::vector<Uint32> pixels_;
};

TEST_P(RinkSettingsDrawTest, DimsTheWindowAndFramesTheRowUnderTheCursor) {
    const DrawCase c = GetParam();
    Open("EURO", c.size, c.fonts);
    screen_->Screen().settingsCursor = 2;
    Draw();
    if (HasFatalFailure()) return;
    // Red is the top byte in RGBA8888. A black veil of alpha 215 over white leaves 255 - 215 = 40,
    // with 2 allowed for rounding.
    EXPECT_NEAR(static_cast<int>(At(0, 0) >> 24), 255 - 215, 2);
    EXPECT_NEAR(static_cast<int>(At(c.size.w - 1, c.size.h - 1) >> 24), 255 - 215, 2);
    EXPECT_GT(Marked(), 1000);
    if (!c.fonts) {
        // Without fonts the panel is 62 wide: its gold outline on the third row.
        const rink::SettingsRowsLayout at = rink::LayOutSettingsRows(c.size.h, 14);
        // Half of 62 is 31, so the outline's left edge is at x = 929 in the 1920 window and 609 in
        // the 1280 one.
        const int x0 = c.size.w / 2 - 31;
        EXPECT_EQ(At(x0, at.top + 2 * at.pitch), 0xFFDC00FFu);
        EXPECT_NE(At(x0, at.top + at.pitch), 0xFFDC00FFu);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, RinkSettingsDrawTest,
                         testing::Values(DrawCase{{1920, 1080}, true}, DrawCase{{1280, 720}, true},
                                         DrawCase{{1920, 1080}, false}, DrawCase{{1280, 720}, false}));

}  // namespace
