// The built-in HUD skins and the skin text reader and writer.
#include "engine/hudTheme.h"
#include "engine/hudThemeFile.h"

#include <gtest/gtest.h>

TEST(HudTheme, BroadcastValues) {
    const HudTheme t = DefaultHudTheme();
    EXPECT_EQ(t.name, "Broadcast");
    EXPECT_EQ(t.bar.rect.w, 960);
    EXPECT_EQ(t.bar.fill, (HudColor{14, 16, 22, 235}));
    // The theme stores anchors and fonts as plain int32_t, hence the casts. That also lets a value
    // outside the enum occur, which EffectiveAnchor deals with.
    EXPECT_EQ(t.flankHome.rect.anchor, static_cast<int32_t>(HudAnchor::TopRight));
    EXPECT_EQ(t.flankHome.minWindowWidth, 1300);
    EXPECT_TRUE(t.lineHome.growLeft);
    EXPECT_TRUE(t.banner.growCentered);
    EXPECT_TRUE(t.banner.text.gameColor);
    EXPECT_EQ(t.penaltyAway.text.color, (HudColor{255, 176, 24, 255}));
    EXPECT_TRUE(t.awayLabel.autoColor);
    EXPECT_EQ(t.period.color, (HudColor{180, 190, 205, 255}));
    EXPECT_EQ(t.homeCap.x, 720);
    EXPECT_EQ(t.clock.font, static_cast<int32_t>(HudFont::Large));
}

TEST(HudTheme, MinimalAndClassicOverrides) {
    const HudTheme m = MinimalHudTheme();
    EXPECT_EQ(m.name, "Minimal");
    EXPECT_FALSE(m.teamColors);
    EXPECT_FALSE(m.awayCap.enabled);
    EXPECT_FALSE(m.awayLabel.autoColor);  // caps off: labels use fixed white
    EXPECT_EQ(m.homeScore.color, (HudColor{255, 220, 0, 255}));
    EXPECT_EQ(m.bar.rect.h, 84);
    const HudTheme c = ClassicHudTheme();
    EXPECT_EQ(c.name, "Classic");
    EXPECT_TRUE(c.awayLabel.autoColor);
    EXPECT_TRUE(c.homeScore.autoColor);
    EXPECT_EQ(c.homeCap.x, 450);
    EXPECT_EQ(c.lineHome.rect.y, 114);
    // Everything unlisted stays Broadcast.
    EXPECT_EQ(c.penaltyHome, DefaultHudTheme().penaltyHome);
}

// The stored number is not checked when it is set; this mapping gives 9 and -1, which name no
// anchor, a defined place on the screen.
TEST(HudTheme, AnchorOutsideRangeIsBottomRight) {
    EXPECT_EQ(EffectiveAnchor(9), HudAnchor::BottomRight);
    EXPECT_EQ(EffectiveAnchor(-1), HudAnchor::BottomRight);
    EXPECT_EQ(EffectiveAnchor(3), HudAnchor::MidLeft);
}

TEST(HudThemeFile, WriterAndReaderAgreeOnEveryKey) {
    const std::string text = hudio::SerializeHudTheme(DefaultHudTheme());
    // Starts from Minimal, not Broadcast, so a key that the writer leaves out or the reader
    // ignores would keep Minimal's value and show up as a difference.
    HudTheme t = MinimalHudTheme();
    const hudio::HudThemeLoad load = hudio::ParseHudThemeInto(text, t);
    // Even the fixed colours behind the auto-coloured scores come over.
    EXPECT_TRUE(t.awayScore.autoColor);
    EXPECT_EQ(t, DefaultHudTheme());
    // Over a fresh Broadcast the round trip is exact.
    HudTheme fresh = DefaultHudTheme();
    hudio::ParseHudThemeInto(text, fresh);
    EXPECT_EQ(fresh, DefaultHudTheme());
    int lines = 0;
    // The writer puts one key on each line, with no blank or comment lines, so the newline count
    // must equal the applied count. The formatVersion line counts as well.
    for (char c : text) lines += c == '\n';
    EXPECT_EQ(load.applied, lines);
    EXPECT_EQ(load.kept, 0);
    EXPECT_EQ(load.version, 2);
}

// A colour switch ("auto", "game") over a fixed colour of the file's own: the
// skin written from it reads back to the same skin, over any other, and writes
// the same text again. A bad colour afterwards still falls back to that colour.
TEST(HudThemeFile, AFixedColourBehindASwitchSurvivesTheRoundTrip) {
    // Order matters: the fixed colour comes first and the switch after it. The switch turns on its
    // flag but leaves the stored colour, so #102030 stays behind clock as 16, 32, 48 with alpha
    // 255.
    const std::string file =
        "formatVersion=2\n"
        "lineHome.text.color=255,176,24,255\n"
        "lineHome.text.color=game\n"
        "clock.color=#102030\n"
        "clock.color=auto\n";
    HudTheme first = DefaultHudTheme();
    hudio::ParseHudThemeInto(file, first);
    ASSERT_TRUE(first.lineHome.text.gameColor);
    ASSERT_TRUE(first.clock.autoColor);

    const std::string written = hudio::SerializeHudTheme(first);
    // Each base has its own colours and switches; ending up equal to first on all three shows that
    // the written text carries both the switch and the colour behind it.
    for (const HudTheme& base : {DefaultHudTheme(), MinimalHudTheme(), ClassicHudTheme()}) {
        HudTheme again = base;
        const hudio::HudThemeLoad load = hudio::ParseHudThemeInto(written, again);
        EXPECT_EQ(again, first) << base.name;
        EXPECT_EQ(load.kept, 0) << base.name;
        EXPECT_EQ(hudio::SerializeHudTheme(again), written) << base.name;
    }

    HudTheme broken = DefaultHudTheme();
    // Later lines win over earlier ones, so these bad values meet a theme whose switches are
    // already on. They turn the switches off and leave the fixed colours alone, which brings the
    // file's own colours back.
    hudio::ParseHudThemeInto(written + "clock.color=none\nlineHome.text.color=1,2\n", broken);
    EXPECT_FALSE(broken.clock.autoColor);
    EXPECT_EQ(broken.clock.color, (HudColor{16, 32, 48, 255}));
    EXPECT_FALSE(broken.lineHome.text.gameColor);
    EXPECT_EQ(broken.lineHome.text.color, (HudColor{255, 176, 24, 255}));
}

TEST(HudThemeFile, OneKeyChangesOneValue) {
    HudTheme t = DefaultHudTheme();
    hudio::ParseHudThemeInto("formatVersion=2\nbar.w=700\n", t);
    HudTheme expected = DefaultHudTheme();
    // Comparing whole themes, not just the width, also catches a key that changes something
    // besides its own value.
    expected.bar.rect.w = 700;
    EXPECT_EQ(t, expected);
}

TEST(HudThemeFile, OldFormatKeepsLineChipCoordinates) {
    HudTheme t = DefaultHudTheme();
    // Without a formatVersion line the text counts as version 1, where lineAway.y had another
    // meaning. The key is skipped and counted in kept, so y stays at the built-in 126, while bar.h
    // applies as usual.
    hudio::HudThemeLoad load = hudio::ParseHudThemeInto("lineAway.y=50\nbar.h=90\n", t);
    EXPECT_EQ(t.lineAway.rect.y, 126);
    EXPECT_EQ(t.bar.rect.h, 90);
    EXPECT_EQ(load.kept, 1);
    EXPECT_EQ(load.version, 1);
    EXPECT_EQ(load.applied, 1);
    // The version stands after the key it governs, yet y becomes 50: the version is looked up in
    // the whole text before the keys are applied.
    load = hudio::ParseHudThemeInto("lineAway.y=50\nformatVersion=2\n", t);
    EXPECT_EQ(t.lineAway.rect.y, 50);
    EXPECT_EQ(load.kept, 0);
}

TEST(HudThemeFile, FormatVersionMustBePositive) {
    // The first line with a positive number decides. 0, negative numbers and words are passed
    // over, and when no line qualifies the answer is 1.
    EXPECT_EQ(hudio::ScanFormatVersion("formatVersion=0\nformatVersion=2\n"), 2);
    EXPECT_EQ(hudio::ScanFormatVersion("formatVersion=-3\n"), 1);
    EXPECT_EQ(hudio::ScanFormatVersion("formatVersion=abc\nformatVersion=3\n"), 3);
    EXPECT_EQ(hudio::ScanFormatVersion("# formatVersion=2\n"), 1);
    // Numbers are read from their leading digits, so trailing letters do not spoil them.
    EXPECT_EQ(hudio::ScanFormatVersion("formatVersion=2beta\n"), 2);
    EXPECT_EQ(hudio::ScanFormatVersion("formatVersion=+2\n"), 2);
}

TEST(HudThemeFile, ColourForms) {
    // Hex takes six or eight digits, as in #0E1016EB, whose last pair EB is alpha 235; with six,
    // alpha is 255. A decimal list needs three parts, takes an optional fourth as alpha and clamps
    // each to 0..255, so 300 becomes 255 and -5 becomes 0. A refused value leaves the colour as it
    // was.
    const struct {
        const char* value;
        bool ok;
        HudColor colour;
    } cases[] = {
        {"#0E1016EB", true, {14, 16, 22, 235}},
        {"14, 16, 22, 235", true, {14, 16, 22, 235}},
        {"#0e1016", true, {14, 16, 22, 255}},
        {"300, -5, 0", true, {255, 0, 0, 255}},
        {"1,2,3,4,junk", true, {1, 2, 3, 4}},
        {"1a, 2, 3", true, {1, 2, 3, 255}},
        {"99999999999, +7, 0", true, {255, 7, 0, 255}},
        {"1, 2", false, {}},
        {"#0E10", false, {}},
        {"#GG1016", false, {}},
        {"1, x, 3", false, {}},
        {"", false, {}},
    };
    for (const auto& c : cases) {
        HudTheme t = DefaultHudTheme();
        const auto load = hudio::ParseHudThemeInto(std::string("bar.fill=") + c.value + "\n", t);
        EXPECT_EQ(load.applied, c.ok ? 1 : 0) << c.value;
        EXPECT_EQ(t.bar.fill, c.ok ? c.colour : DefaultHudTheme().bar.fill) << c.value;
    }
}

TEST(HudThemeFile, CommentsNeedABlankBeforeTheHash) {
    HudTheme t = DefaultHudTheme();
    // After "= " the hash starts a comment: empty value, refused.
    EXPECT_EQ(hudio::ParseHudThemeInto("bar.fill= #FF0000\n", t).applied, 0);
    EXPECT_EQ(t.bar.fill, DefaultHudTheme().bar.fill);
    // The first hash directly follows the equals sign and so belongs to the value; the second has
    // blanks before it and starts a comment, which also swallows the carriage return.
    EXPECT_EQ(hudio::ParseHudThemeInto("bar.fill=#FF0000   # red\r\n", t).applied, 1);
    EXPECT_EQ(t.bar.fill, (HudColor{255, 0, 0, 255}));
}

TEST(HudThemeFile, FieldColourWords) {
    HudTheme t = DefaultHudTheme();
    // Both the British spelling of the key and the word dynamic are accepted; dynamic sets the
    // same flag as game.
    hudio::ParseHudThemeInto("clock.colour=dynamic\n", t);
    EXPECT_TRUE(t.clock.gameColor);
    EXPECT_FALSE(t.clock.autoColor);
    HudTheme u = DefaultHudTheme();
    // awayLabel starts out auto-coloured in Broadcast. An unknown word still clears that flag,
    // although the line is not counted as applied, and the label falls back to this fixed colour.
    u.awayLabel.color = {1, 2, 3, 4};
    const auto load = hudio::ParseHudThemeInto("awayLabel.color=purple\n", u);
    EXPECT_EQ(load.applied, 0);
    EXPECT_FALSE(u.awayLabel.autoColor);
    EXPECT_FALSE(u.awayLabel.gameColor);
    EXPECT_EQ(u.awayLabel.color, (HudColor{1, 2, 3, 4}));
}

TEST(HudThemeFile, NameAndOverlayCounting) {
    HudTheme t = DefaultHudTheme();
    t.overlayImage = "x.png";
    // Both empty values are stored, but only the overlay line counts: an empty path is a real
    // setting (no overlay), an empty name is not.
    const auto load = hudio::ParseHudThemeInto("name=\noverlayImage=\n", t);
    EXPECT_EQ(t.name, "");
    EXPECT_EQ(t.overlayImage, "");
    EXPECT_EQ(load.applied, 1);
}

TEST(HudThemeFile, PanelTextMembersAndUnknownKeys) {
    HudTheme t = DefaultHudTheme();
    // Just the first line applies. The others fail in different ways: a panel text without a
    // member, an unknown group, an unknown member, a line with no equals sign and one with no key.
    auto load = hudio::ParseHudThemeInto("bar.text.font=flank\nbar.text=small\nnope.x=3\nbar.nope=1\nx\n=3\n", t);
    EXPECT_EQ(t.bar.text.font, static_cast<int32_t>(HudFont::Flank));
    EXPECT_EQ(load.applied, 1);
    load = hudio::ParseHudThemeInto("# only comments\n\nunknown=1\n", t);
    EXPECT_EQ(load.applied, 0);
}

TEST(HudThemeFile, IntegersTakeTheirLeadingDigitsAndStopAtTheIntRange) {
    // One sign is allowed, then digits up to the first other character; with no digit right after
    // the sign the value is refused. Too large a magnitude stops at INT32_MAX on either side, so
    // -2147483648 comes out as -2147483647.
    const struct {
        const char* value;
        bool ok;
        int32_t result;
    } cases[] = {
        {"12", true, 12},
        {"+12", true, 12},
        {"  -40  ", true, -40},  // trimmed first
        {"12px", true, 12},
        {"12 # wide", true, 12},
        {"2147483647", true, INT32_MAX},
        {"2147483648", true, INT32_MAX},
        {"99999999999999999999", true, INT32_MAX},
        {"-2147483648", true, -INT32_MAX},
        {"+-3", false, 0},
        {"px12", false, 0},
        {"-", false, 0},
        {"", false, 0},
    };
    for (const auto& c : cases) {
        HudTheme t = DefaultHudTheme();
        // The text has no final newline, so this also covers a last line that ends with the text.
        const auto load = hudio::ParseHudThemeInto(std::string("bannerStep=") + c.value, t);
        EXPECT_EQ(load.applied, c.ok ? 1 : 0) << c.value;
        // A refused value leaves the built-in step of 34.
        EXPECT_EQ(t.bannerStep, c.ok ? c.result : 34) << c.value;
    }
}

TEST(HudThemeFile, WriterSpellingsAndAnchorFallback) {
    HudTheme t = DefaultHudTheme();
    // 12 names no anchor; the writer spells it the way EffectiveAnchor would place it, so the
    // written file holds a valid word.
    t.bar.rect.anchor = 12;
    t.clock.gameColor = true;
    const std::string text = hudio::SerializeHudTheme(t);
    EXPECT_NE(text.find("bar.anchor=bottom-right\n"), std::string::npos);
    EXPECT_NE(text.find("clock.color=game\n"), std::string::npos);
    EXPECT_NE(text.find("awayLabel.color=auto\n"), std::string::npos);
    EXPECT_NE(text.find("bar.text.align=center\n"), std::string::npos);
    EXPECT_NE(text.find("capFallback=255,220,0,255\n"), std::string::npos);
    EXPECT_EQ(text.rfind("formatVersion=2\nname=Broadcast\n", 0), 0u);
    // Field order: homeScore before homeLabel.
    EXPECT_LT(text.find("homeScore.visible"), text.find("homeLabel.visible"));
}

TEST(HudThemeFile, OldFormatLogLineNamesFileVersionAndCount) {
    HudTheme t = DefaultHudTheme();
    // Both keys are line chip coordinates in a text without a version, so both are held back: that
    // gives the v1 and the count of 2 in the message.
    const auto load = hudio::ParseHudThemeInto("lineAway.x=1\nlineHome.y=2\n", t);
    EXPECT_EQ(hudio::OldFormatLogLine(load),
              "HUD skin: ./data/custom/hud/theme.cfg declares format v1; 2 key(s) changed meaning in v2 and kept the "
              "built-in value. Delete the file and re-select CUSTOM in Settings to regenerate it.");
}
